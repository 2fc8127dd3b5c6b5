// KV_QX9Tool: checks, dumps and edits data files from the command line; no window.
#include "tool/ToolApplication.h"
#include "tool/ToolCommand.h"

int main(int argc, char** argv)
{
    const auto app = makeToolApplication(argc, argv);
    return runTool(QCoreApplication::arguments().mid(1));
}
