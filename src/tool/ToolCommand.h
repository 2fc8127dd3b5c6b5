#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Exit codes of KV_QX9Tool.
enum ToolExit : int
{
    ToolExitOk = 0,
    ToolExitFailure = 1, // the request could not be done (missing file, node or key, ...)
    ToolExitBadData = 2, // the file is not a data file we can read
    ToolExitUsage = 64,  // wrong command line
};

// One subcommand. To add one: write its handler in a file of its own and add a row to
// the table in ToolCommands.cpp.
struct ToolCommand
{
    const char* name;
    const char* arguments; // as shown in the usage text, e.g. "FILE XPATH KEY"
    const char* summary;
    int argumentCount; // exact number of arguments after the name; -1 for any
    int (*run)(const QStringList& arguments);
};

const QList<ToolCommand>& toolCommands();

// Runs the command line (without the program name) and gives the exit code.
int runTool(const QStringList& arguments);
