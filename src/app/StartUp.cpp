#include "app/StartUp.h"

#include "app/QtTranslations.h"
#include "app/StartArguments.h"
#include "app/Tfrm_Identifier.h"
#include "app/Tfrm_Top.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "shell/TWaitClass.h"
#include "storage/Tfrm_DataModule1.h"
#include "widgets/GuiMessages.h"
#include "wizard/EditionSwitch.h"
#include "wizard/TMainFrame.h"

#include <QApplication>
#include <memory>
#include <optional>

namespace {

// Errors that escape an event handler end here, as the platform's default handler
// would show them, instead of unwinding through the event loop.
class KvApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            kvmsg::error(kvErrorText(e));
        } catch (...) {
            kvmsg::error(QStringLiteral("不明なエラーが発生しました"));
        }
        return false;
    }
};

// The entry made for this edition by the window that handed over to it: opened unless
// an entry the last run left behind was taken back first.
void openHandedOver(TMainFrame& window, const EditionSwitch& request)
{
    if (window.activePageIndex() != 0) {
        kvmsg::info(QStringLiteral("入力中のデータがあるため、作成したデータはまだ開きません。\r\n"
                                   "「中断を再開」から開いてください。"));
        return;
    }
    window.openConvertedDraft(request.draft, request.notes);
}

// Hosts the two handlers of the client mutex.
class TPrjPellumTempClass
{
public:
    void SB_MutexExists(quintptr, const QString&)
    {
        const QString code = QStringLiteral("B-PGR-002-");
        const QString step = QStringLiteral("999");
        try {
            // A second start: the running instance comes to the front (and opens the file
            // this start was given), this one ends quietly.
            const StartArguments arguments =
                StartArguments::Parse(QCoreApplication::arguments().mid(1));
            Tfrm_Identifier::requestRaise(Tfrm_Identifier::serverName(), 2000, arguments.file);
        } catch (const std::exception& e) {
            throw KvError(innerErrorText(code, step, kvErrorText(e)));
        }
    }

    void SB_Complete(quintptr, const QString&)
    {
        const QString code = QStringLiteral("B-PGR-003-");
        QString step = QStringLiteral("000");
        try {
            QApplication::setApplicationName(QStringLiteral("KV_QX9"));
            QApplication::setApplicationVersion(QStringLiteral(KV_VERSION_TEXT));
            QApplication::setQuitOnLastWindowClosed(false);

            const StartArguments arguments =
                StartArguments::Parse(QCoreApplication::arguments().mid(1));

            // The window of another edition can take over from the one that closes (an
            // entry made for that edition, EditionSwitch.h): the program goes on with that
            // edition's data module and window.
            Tfrm_Top* current = nullptr;
            Tfrm_Identifier identifier;
            identifier.onRaiseRequest = [&current] {
                if (TMainFrame* window = current ? current->mainWindow() : nullptr)
                    window->bringToFront();
            };
            identifier.onOpenRequest = [&current](const QString& file) {
                if (current)
                    current->handOver(file);
            };
            std::optional<EditionSwitch> handOver;
            do {
                step = QStringLiteral("001");
                auto dataModule =
                    handOver ? std::make_unique<Tfrm_DataModule1>(handOver->exeFilePath, QString(),
                                                                  handOver->edition)
                             : std::make_unique<Tfrm_DataModule1>(QString(), QString(),
                                                                  arguments.EditionToStart());

                step = QStringLiteral("002");
                Tfrm_Top top(dataModule->SubSystemID(), dataModule->SystemfilePath());
                if (handOver)
                    top.setOnShown([request = *handOver](TMainFrame& window) {
                        openHandedOver(window, request);
                    });
                else
                    top.setFileToOpen(arguments.file);
                QObject::connect(&top, &Tfrm_Top::finished, qApp, &QCoreApplication::quit,
                                 Qt::QueuedConnection);
                current = &top;

                step = QStringLiteral("003");
                if (!handOver)
                    identifier.listen();

                step = QStringLiteral("004");
                QApplication::exec();
                current = nullptr;
                handOver = takeEditionSwitch();
            } while (handOver);

            step = QStringLiteral("999");
        } catch (const std::exception& e) {
            throw KvError(innerErrorText(code, step, kvErrorText(e)));
        }
    }
};

} // namespace

QString innerErrorText(const QString& code, const QString& step, const QString& cause)
{
    return QStringLiteral("-内部エラーコード:") + code + step + QStringLiteral("\r\n-") + cause;
}

int runProgram(int& argc, char** argv, const StartUpOptions& options)
{
    // The application object exists from the start: the wait loop processes its events
    // and the start-up error box needs it.
    KvApplication app(argc, argv);
    installQtTranslations(app);
    installGuiMessageHandler();

    const QString code = QStringLiteral("B-PGR-001-");
    const QString step = QStringLiteral("999");
    try {
        TWaitClass wait;
        TPrjPellumTempClass handlers;
        if (wait.WaitforMutex(options.startMutexName, options.startTimeoutMs) == 0) {
            wait.OnMutexExists = [&handlers](quintptr h, const QString& name) {
                handlers.SB_MutexExists(h, name);
            };
            wait.OnComplete = [&handlers](quintptr h, const QString& name) {
                handlers.SB_Complete(h, name);
            };
            wait.WaitforMutex(options.clientMutexName, options.clientTimeoutMs);
        }
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("エラーコード:") + code + step + QStringLiteral("\r\n") +
                     kvErrorText(e));
        return 1;
    } catch (...) {
        kvmsg::error(QStringLiteral("エラーコード:") + code + step +
                     QStringLiteral("\r\n不明なエラーが発生しました"));
        return 1;
    }
    return 0;
}
