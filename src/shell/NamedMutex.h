#pragma once

#include <QString>

// A named mutex in the sense the program relies on: a name exists for as long as some
// process holds a handle on it. Built on flock() of a per-user lock file, so the
// operating system drops a dead process's handle and no stale lock can survive a crash.
// Nobody ever "owns" it; existence of the name is the whole signal.
class NamedMutex
{
public:
    // Opens (creating if need be) the mutex NAME. alreadyExisted() tells whether another
    // handle on it was open at that moment. isValid() is false when no handle could be had.
    explicit NamedMutex(const QString& name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    bool isValid() const { return m_fd >= 0; }
    bool alreadyExisted() const { return m_existed; }
    const QString& name() const { return m_name; }
    // Drops the handle; errors are ignored, as the callers expect.
    void close();

    // Folder of the lock files; tests may point it elsewhere.
    static QString lockFolder();
    static void setLockFolder(const QString& folder);

private:
    QString m_name;
    int m_fd = -1;
    bool m_existed = false;
};
