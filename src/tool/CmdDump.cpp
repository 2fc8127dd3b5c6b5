// dump FILE: prints the whole document as UTF-8 text.
#include "tool/ToolCommand.h"
#include "tool/ToolOutput.h"
#include "tool/ToolStore.h"

int runDump(const QStringList& arguments)
{
    int exitCode = ToolExitOk;
    const auto store = openToolStore(arguments[0], false, &exitCode);
    if (!store)
        return exitCode;
    toolOut(store->SaveToUtf8());
    return ToolExitOk;
}
