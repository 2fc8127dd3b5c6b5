// A Velmar program that starts a construction entry, types on three pages the way a user
// does and then waits, its entry in progress, for the test to kill it.
//
//     crash_entry PROGRAM_FOLDER DOCUMENTS_FOLDER
//
// It prints "READY" once the typing is done. Any message box is answered with its
// default and printed to stderr, since nobody is there to see it.
#include "CrashEntry.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/MenuPage.h"
#include "wizard/TMainFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

namespace {

bool type(TMainFrame& window, const char* field, const char* text)
{
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(field));
    if (!edit)
        return false;
    edit->setText(QString::fromUtf8(text));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 64;
    kvmsg::setHandler([](const kvmsg::Message& m) {
        std::fprintf(stderr, "MESSAGE %s\n", m.text.toUtf8().constData());
        return m.defaultAnswer;
    });
    const QString program = QString::fromLocal8Bit(argv[1]);
    Tfrm_DataModule1 module(program + QStringLiteral("/KV_QX9"), QString::fromLocal8Bit(argv[2]));
    TMainFrame window(Tfrm_Main_Velmar_Ostrel::Tables());
    window.show();

    window.menuPage()->plBtnNew()->click();
    window.menuPage()->categoryButton(GyoshuCategory::Koji)->click();
    const bool typed = type(window, "plKEdtShogoMeisho1", crashentry::kTradeName) &&
                       type(window, "plKEdtDaihyosha", crashentry::kDaihyosha);
    window.plBtnNext()->click();
    const bool typed2 = type(window, "plKEdtInin_Eigyosho", crashentry::kEigyosho);
    window.plBtnNext()->click();
    const bool typed3 = type(window, "plKEdtISOType1", crashentry::kIsoType);
    if (!typed || !typed2 || !typed3 || window.activePageIndex() != 3) {
        std::fprintf(stderr, "the entry could not be typed (page %d)\n", window.activePageIndex());
        return 1;
    }
    std::printf("%s\n", crashentry::kReady);
    std::fflush(stdout);
    return QApplication::exec();
}
