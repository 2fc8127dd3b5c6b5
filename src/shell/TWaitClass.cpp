/*
 * Probes a named mutex until nobody else holds it, then runs OnComplete while its own handle keeps
 * the name taken. If another holder is seen and OnMutexExists is set, that callback runs at once
 * and no waiting happens.
 */
#include "shell/TWaitClass.h"

#include "shell/KvError.h"
#include "shell/NamedMutex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

int TWaitClass::WaitforMutex(const QString& MutexName, int TimeOutMilliseconds)
{
    QElapsedTimer started;
    started.start();
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        NamedMutex mutex(MutexName);
        // The value passed to the callbacks is only a flag (1 while the mutex is open), not a
        // system handle.
        const auto handle = static_cast<quintptr>(mutex.isValid() ? 1 : 0);
        if (mutex.isValid() && mutex.alreadyExisted()) {
            if (OnMutexExists) {
                OnMutexExists(handle, MutexName);
                return 1;
            }
            if (started.elapsed() > TimeOutMilliseconds)
                throw KvError(QStringLiteral("[TWaitClass.WaitforMutex]エラー タイムアウト"));
            // Closing before the sleep drops this probe's shared lock, so it does not make another
            // process's probe fail.
            mutex.close();
            QThread::msleep(static_cast<unsigned long>(pollIntervalMs));
            continue;
        }
        // The handle stays open while OnComplete runs: the whole application lives in it.
        if (OnComplete)
            OnComplete(handle, MutexName);
        return 0;
    }
}
