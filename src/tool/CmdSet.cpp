// set FILE XPATH KEY VALUE: writes a text value, creating the section, and saves.
#include "tool/ToolCommand.h"
#include "tool/ToolStore.h"

int runSet(const QStringList& arguments)
{
    int exitCode = ToolExitOk;
    const auto store = openToolStore(arguments[0], true, &exitCode);
    if (!store)
        return exitCode;
    store->OpenNode(arguments[1], true);
    store->WriteString(arguments[2], arguments[3]);
    store->UpdateFile();
    return ToolExitOk;
}
