#include "ToolCommand.h"

int runGet(const QStringList& arguments);
int runSet(const QStringList& arguments);
int runDump(const QStringList& arguments);
int runCheck(const QStringList& arguments);

const QList<ToolCommand>& toolCommands()
{
    static const QList<ToolCommand> commands = {
        {"get", "FILE XPATH KEY", "値を表示します", 3, runGet},
        {"set", "FILE XPATH KEY VALUE", "値を書き込みます", 4, runSet},
        {"dump", "FILE", "文書全体を UTF-8 で表示します", 1, runDump},
        {"check", "FILE [--systemdata DIR]", "提出データをこのシステムで受理できるか確認します", -1, runCheck},
    };
    return commands;
}
