// check FILE [--systemdata DIR]: the file check that opening a file for correction or
// printing runs, against the installation. Exit 0 when the file would be accepted, 2 when
// it is read and refused (see ToolExit).
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "tool/ToolCommand.h"
#include "tool/ToolInstallation.h"
#include "tool/ToolOutput.h"
#include "tool/ToolStore.h"

#include <QFileInfo>
#include <memory>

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

    std::unique_ptr<ToolInstallation> installation;
    try {
        installation = std::make_unique<ToolInstallation>(systemdata);
    } catch (const KvError& e) {
        toolErr(e.message());
        return ToolExitFailure;
    }
    // The same exit codes as every subcommand that reads a file: one that cannot be read
    // is a failure, one that is read and refused is bad data.
    if (!QFileInfo::exists(file)) {
        toolErr(QStringLiteral("読込ファイルが見つかりません"));
        return ToolExitFailure;
    }
    int exitCode = ToolExitFailure;
    const auto store = openToolStore(file, false, &exitCode);
    if (!store)
        return exitCode;
    try {
        if (installation->dataModule().KV_IsQX9XML(*store, true)) {
            toolOut(QStringLiteral("受理できるデータです\n").toUtf8());
            return ToolExitOk;
        }
        toolErr(said.join(QLatin1Char('\n')));
    } catch (const KvError& e) {
        toolErr(e.message());
    }
    return ToolExitBadData;
}
