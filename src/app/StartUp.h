#pragma once

#include <QString>

// The program body: waits for the launcher's start phase to end, makes sure only one
// instance runs, then builds the application and runs it. Returns the exit code.
struct StartUpOptions
{
    int startTimeoutMs = 10000;
    int clientTimeoutMs = 10000;
    QString startMutexName = QStringLiteral("Korvel_QX9_Start");
    QString clientMutexName = QStringLiteral("Korvel_QX9_Client");
};

int runProgram(int& argc, char** argv, const StartUpOptions& options = StartUpOptions());

// "-内部エラーコード:" + code + step + CR LF + "-" + cause: how the two start-up handlers
// wrap what they caught.
QString innerErrorText(const QString& code, const QString& step, const QString& cause);
