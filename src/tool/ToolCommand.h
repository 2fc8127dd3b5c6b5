#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Exit codes of KV_QX9Tool, one per kind of failure whatever the subcommand (the usage
// text lists them).
enum ToolExit : int
{
    ToolExitOk = 0,
    // The request could not be done: a missing file, node or key, a file that is not a
    // regular file or cannot be read or written, a missing installation.
    ToolExitFailure = 1,
    // The file was read but is not a data file this installation accepts: malformed XML,
    // a broken header, another municipality or validity year.
    ToolExitBadData = 2,
    ToolExitUsage = 64,    // wrong command line
    ToolExitInternal = 70, // an unexpected error inside the tool (out of memory, ...)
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
