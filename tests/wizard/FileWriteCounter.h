#pragma once

#include <QString>

// Counts the writes of one file as the file system reports them (inotify on its folder):
// a replacement by rename, which is how the atomic write lands, or a close after writing
// in place. It sees every write whichever code makes it, so a routine that saves behind
// the caller's back is counted too. Available on Linux only (see available()).
class FileWriteCounter
{
public:
    explicit FileWriteCounter(const QString& path);
    ~FileWriteCounter();
    FileWriteCounter(const FileWriteCounter&) = delete;
    FileWriteCounter& operator=(const FileWriteCounter&) = delete;

    bool available() const { return m_fd >= 0; }
    // The writes since the counter was made or last asked.
    int take();

private:
    int m_fd = -1;
    QByteArray m_name;
};
