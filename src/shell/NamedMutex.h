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
    // handle on it was open at that moment. Raises KvError, saying why, when the lock
    // folder is not the user's own (another user's, a link, open to others it cannot be
    // closed to) or the lock file in it is not a regular file of the user's: a lock
    // someone else can plant is never obeyed.
    explicit NamedMutex(const QString& name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    bool isValid() const { return m_fd >= 0; }
    bool alreadyExisted() const { return m_existed; }
    const QString& name() const { return m_name; }
    // Drops the handle; errors are ignored, as the callers expect.
    void close();

    // Folder of the lock files, one per user with mode 0700: $XDG_RUNTIME_DIR/kv_qx9 where
    // the system gives the user a private runtime folder, else kv_qx9-<uid> in the
    // temporary folder. Tests may point it elsewhere.
    static QString lockFolder();
    static void setLockFolder(const QString& folder);

private:
    QString m_name;
    int m_fd = -1;
    bool m_existed = false;
};
