#pragma once

#include <QString>
#include <functional>

// Waits for a named mutex to be free, then lets the caller run while holding it.
class TWaitClass
{
public:
    using TOnMutexExists = std::function<void(quintptr hMutex, const QString& MutexName)>;
    using TOnCompleteProc = std::function<void(quintptr hMutex, const QString& MutexName)>;

    TOnMutexExists OnMutexExists;
    TOnCompleteProc OnComplete;

    // 0: the name was free (OnComplete has run while the handle was held);
    // 1: the name existed and OnMutexExists has run;
    // otherwise raises "[TWaitClass.WaitforMutex]エラー タイムアウト" once the time-out passed.
    int WaitforMutex(const QString& MutexName, int TimeOutMilliseconds);

    // Pause between two probes; the original spun, which burns a core for nothing.
    int pollIntervalMs = 20;
};
