#pragma once

#include <QString>
#include <QStringList>

// Runs a program of the build as a user would and keeps what it said.
namespace kvtest {

struct ProgramRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs program with arguments and waits for it; a program that does not finish in time
// is a failure of the calling test.
ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs = 120000);
// Runs KV_QX9Tool.
ProgramRun runTool(const QStringList& arguments, int timeoutMs = 120000);

// The text without any white space: what pdftotext gives back differs in spacing only.
QString squeezed(QString text);

} // namespace kvtest
