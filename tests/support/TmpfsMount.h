#pragma once

// A small tmpfs mounted on a folder for the life of the object, to fill up on purpose.
// Mounting needs root (as in CI); elsewhere isMounted() is false and the test skips.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class TmpfsMount
{
public:
    TmpfsMount(const QString& folder, int kilobytes) : m_folder(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        m_mounted = ::geteuid() == 0 && ::mount("tmpfs", m_folder.constData(), "tmpfs",
                                                MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;
    ~TmpfsMount()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }

    bool isMounted() const { return m_mounted; }

    // Makes the filesystem read-only, as a program folder a user may not write to.
    bool makeReadOnly() const
    {
        return m_mounted && ::mount("tmpfs", m_folder.constData(), "tmpfs",
                                    MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    // Writes zeros to path until the filesystem refuses; true when it ended full.
    static bool fill(const QString& path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0)
            return false;
        static const char zeros[4096] = {};
        ssize_t written = 0;
        do
            written = ::write(fd, zeros, sizeof zeros);
        while (written > 0);
        const bool full = written < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};
