#pragma once

#include <QString>

// An exclusive lock on a file that lives as long as the object, for work shared between
// running instances of the program (also of other users of a shared program folder).
// Built on flock(): the operating system drops the lock of a process that dies, so a
// lock nobody holds means nobody is at work. The lock file itself stays; it is never
// removed, since a lock on a removed file would not be seen by the next one to open it.
class FileLock
{
public:
    enum class Mode
    {
        Try,  // give up at once when another holds it
        Wait, // wait until the other lets go
    };

    // Opens (creating if need be) the file at path and locks it. locked() tells whether
    // the lock is held; error() names the cause when the file could not be opened.
    FileLock(const QString& path, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return m_locked; }
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
    bool m_locked = false;
};
