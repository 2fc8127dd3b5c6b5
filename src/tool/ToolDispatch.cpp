#include "KvError.h"
#include "ToolCommand.h"
#include "ToolOutput.h"

namespace {

QString usageLine(const ToolCommand& command)
{
    return QStringLiteral("KV_QX9Tool %1 %2")
        .arg(QString::fromUtf8(command.name), QString::fromUtf8(command.arguments));
}

QString usageText()
{
    QString text = QStringLiteral("使い方: KV_QX9Tool コマンド [引数...]\n");
    for (const ToolCommand& command : toolCommands())
        text += QStringLiteral("  %1\n      %2\n")
                    .arg(usageLine(command), QString::fromUtf8(command.summary));
    return text;
}

} // namespace

int runTool(const QStringList& arguments)
{
    if (arguments.isEmpty()) {
        toolErr(usageText());
        return ToolExitUsage;
    }
    const QString name = arguments.first();
    if (name == u"help" || name == u"--help" || name == u"-h") {
        toolOut(usageText().toUtf8());
        return ToolExitOk;
    }
    for (const ToolCommand& command : toolCommands()) {
        if (name != QString::fromUtf8(command.name))
            continue;
        const QStringList rest = arguments.mid(1);
        if (command.argumentCount >= 0 && rest.size() != command.argumentCount) {
            toolErr(QStringLiteral("使い方: ") + usageLine(command));
            return ToolExitUsage;
        }
        try {
            return command.run(rest);
        } catch (const KvError& e) {
            toolErr(e.message());
            return ToolExitFailure;
        }
    }
    toolErr(QStringLiteral("不明なコマンドです: %1\n").arg(name) + usageText());
    return ToolExitUsage;
}
