// KV_QX9Tool: checks, dumps and edits data files from the command line; no window.
#include "ToolCommand.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runTool(QCoreApplication::arguments().mid(1));
}
