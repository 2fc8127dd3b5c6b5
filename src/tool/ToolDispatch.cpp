/*
 * Turns a command line into an exit code. "help" prints the usage to stdout; a known name with the
 * right argument count runs its handler; anything else prints the usage to stderr with 64.
 * Exceptions from a handler become a message and an exit code, so none leave runTool.
 */
#include "shell/KvError.h"
#include "tool/ToolCommand.h"
#include "tool/ToolOutput.h"

#include <new>

namespace {

// E.g. "KV_QX9Tool get FILE XPATH KEY"; used in the full usage text and alone after a wrong
// argument count.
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
    // The exit code list is fixed text, kept in step with the ToolExit values.
    text += QStringLiteral("終了コード:\n"
                           "  0   成功\n"
                           "  1   実行できません (ファイル・ノード・キーがない、読み書きできない、"
                           "通常のファイルではない、インストールがない、"
                           "印刷サービスがない・印刷を受け付けない、"
                           "convert で引き継げない項目があった)\n"
                           "  2   受理できないデータです (XML の形式、ヘッダー、申請先、有効年度)\n"
                           "  64  コマンドラインの誤り\n"
                           "  70  内部エラー (メモリ不足など)\n");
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
        // E.g. set given three arguments is stopped here, before runSet reads arguments[3]; rows
        // with -1 skip this check.
        if (command.argumentCount >= 0 && rest.size() != command.argumentCount) {
            toolErr(QStringLiteral("使い方: ") + usageLine(command));
            return ToolExitUsage;
        }
        // Nothing escapes as an abort: whatever a command raises ends as a message and an
        // exit code.
        try {
            return command.run(rest);
        } catch (const KvError& e) {
            toolErr(e.message());
            return ToolExitFailure;
        } catch (const std::bad_alloc&) {
            toolErr(QStringLiteral("メモリが足りません"));
            return ToolExitInternal;
        } catch (const std::exception& e) {
            toolErr(QStringLiteral("内部エラー: ") + kvErrorText(e));
            return ToolExitInternal;
        } catch (...) {
            toolErr(QStringLiteral("内部エラー: 不明なエラーが発生しました"));
            return ToolExitInternal;
        }
    }
    toolErr(QStringLiteral("不明なコマンドです: %1\n").arg(name) + usageText());
    return ToolExitUsage;
}
