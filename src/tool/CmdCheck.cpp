// check FILE [--systemdata DIR]: the file check that opening a file for correction or
// printing runs, against the installation. Exit 0 when the file would be accepted.
#include "KvError.h"
#include "Messages.h"
#include "ToolCommand.h"
#include "ToolInstallation.h"
#include "ToolOutput.h"

#include <QFileInfo>

int runCheck(const QStringList& givenArguments)
{
    QStringList arguments = givenArguments;
    bool ok = true;
    const QString systemdata = ToolInstallation::takeSystemdataOption(arguments, &ok);
    if (!ok || arguments.size() != 1) {
        toolErr(QStringLiteral("使い方: KV_QX9Tool check FILE [--systemdata DIR]"));
        return ToolExitUsage;
    }
    const QString file = QFileInfo(arguments.first()).absoluteFilePath();

    // The check's own boxes become the tool's verdict text.
    QStringList said;
    const kvmsg::Handler previous = kvmsg::setHandler([&said](const kvmsg::Message& m) {
        said << m.text;
        return m.defaultAnswer;
    });
    struct Restore
    {
        kvmsg::Handler handler;
        ~Restore() { kvmsg::setHandler(handler); }
    } restore{previous};

    try {
        ToolInstallation installation(systemdata);
        if (installation.dataModule().KV_IsQX9XML(file, true)) {
            toolOut(QStringLiteral("受理できるデータです\n").toUtf8());
            return ToolExitOk;
        }
        toolErr(said.join(QLatin1Char('\n')));
        return ToolExitFailure;
    } catch (const KvError& e) {
        toolErr(e.message());
        return ToolExitFailure;
    }
}
