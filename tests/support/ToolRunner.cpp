/*
 * Runs a build program to the end and keeps its exit code and both output streams; a timeout is
 * recorded as a failure of the calling test, but the result is still returned.
 */
#include "ToolRunner.h"

#include "TestPaths.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kvtest {

ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(timeoutMs))
        << program.toStdString() << " " << arguments.join(u' ').toStdString();
    // An abnormal exit such as a crash is reported as -1, so it never passes as a success.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

ProgramRun runTool(const QStringList& arguments, int timeoutMs)
{
    return runProgram(toolPath(), arguments, timeoutMs);
}

QString squeezed(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s"));
    text.remove(space);
    return text;
}

} // namespace kvtest
