// get FILE XPATH KEY: prints the value as the store reads it.
#include "tool/ToolCommand.h"
#include "tool/ToolOutput.h"
#include "tool/ToolStore.h"

int runGet(const QStringList& arguments)
{
    // The list is indexed directly, so FILE, XPATH and KEY must all be present.
    const QString& xpath = arguments[1];
    const QString& key = arguments[2];
    int exitCode = ToolExitOk;
    const auto store = openToolStore(arguments[0], false, &exitCode);
    if (!store)
        return exitCode;
    if (!store->OpenNode(xpath, false)) {
        toolErr(QStringLiteral("ノードが見つかりません: %1").arg(xpath));
        return ToolExitFailure;
    }
    // Checked first, so a missing key is an error and not the empty default ReadString would
    // return.
    if (!store->ValueExists(key)) {
        toolErr(QStringLiteral("キーが見つかりません: %1").arg(key));
        return ToolExitFailure;
    }
    // A trailing newline ends the value.
    toolOut(store->ReadString(key, QString()).toUtf8() + '\n');
    return ToolExitOk;
}
