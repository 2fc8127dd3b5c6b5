#include "StartUp.h"

#include "GuiMessages.h"
#include "KvError.h"
#include "Messages.h"
#include "QtTranslations.h"
#include "StartArguments.h"
#include "TMainFrame.h"
#include "TWaitClass.h"
#include "Tfrm_DataModule1.h"
#include "Tfrm_Identifier.h"
#include "Tfrm_Top.h"

#include <QApplication>
#include <memory>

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

            step = QStringLiteral("001");
            auto dataModule = std::make_unique<Tfrm_DataModule1>(QString(), QString(),
                                                                 arguments.EditionToStart());

            step = QStringLiteral("002");
            Tfrm_Top top(dataModule->SubSystemID(), dataModule->SystemfilePath());
            top.setFileToOpen(arguments.file);
            QObject::connect(&top, &Tfrm_Top::finished, qApp, &QCoreApplication::quit,
                             Qt::QueuedConnection);

            step = QStringLiteral("003");
            Tfrm_Identifier identifier;
            identifier.onRaiseRequest = [&top] {
                if (TMainFrame* window = top.mainWindow())
                    window->bringToFront();
            };
            identifier.onOpenRequest = [&top](const QString& file) { top.handOver(file); };
            identifier.listen();

            step = QStringLiteral("004");
            QApplication::exec();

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
