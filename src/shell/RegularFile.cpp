/*
 * Reads a whole file through a raw descriptor. It opens the file without blocking, uses fstat to
 * refuse anything that is not a regular file or is already larger than the cap, switches back to
 * blocking reads, then reads 64 KiB chunks until end of file. Descriptor closes the descriptor on
 * every exit, including each KvError throw.
 */
#include "shell/RegularFile.h"

#include "shell/KvError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString tooLarge(qint64 maxBytes)
{
    return QStringLiteral("ファイルが大きすぎます (上限 %1 バイト)").arg(maxBytes);
}

} // namespace

QByteArray kvReadRegularFile(const QString& path, qint64 maxBytes)
{
    // Opened without blocking: a FIFO with no writer would otherwise hang us here.
    const Descriptor fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        throw KvError(QStringLiteral("ファイルを開けません\r\n%1").arg(systemError()));
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0)
        throw KvError(QStringLiteral("ファイルを開けません\r\n%1").arg(systemError()));
    if (!S_ISREG(st.st_mode))
        throw KvError(QStringLiteral("通常のファイルではないため読み込めません"));
    if (st.st_size > maxBytes)
        throw KvError(tooLarge(maxBytes));
    // Clearing O_NONBLOCK matters only for the reads below. If F_GETFL fails the flag simply stays
    // set, and reads of a regular file behave the same either way.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    // The size is only a hint (a file may grow while we read); the cap counts what arrives.
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A read that a signal interrupts before any data arrives is retried.
            if (errno == EINTR)
                continue;
            throw KvError(QStringLiteral("ファイルを読めません\r\n%1").arg(systemError()));
        }
        if (got == 0)
            return bytes;
        // Example: with maxBytes 100000 and 70000 bytes held, a further 65536 makes 135536, so the
        // whole read fails instead of returning a truncated file.
        if (bytes.size() + got > maxBytes)
            throw KvError(tooLarge(maxBytes));
        bytes.append(buffer, qsizetype(got));
    }
}
