/*
 * Counts writes to one file through a non-blocking inotify descriptor that watches the file's
 * folder. take() drains queued events and counts those naming the file. If setup fails, or off
 * Linux, m_fd stays -1 and take() returns 0.
 */
#include "FileWriteCounter.h"

#include <QFileInfo>

#ifdef __linux__
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>
#endif

FileWriteCounter::FileWriteCounter(const QString& path)
    : m_name(QFileInfo(path).fileName().toLocal8Bit())
{
#ifdef __linux__
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
    // Watching the folder rather than the file keeps events coming after a rename replaces the
    // file.
    if (inotify_add_watch(m_fd, folder.constData(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        ::close(m_fd);
        m_fd = -1;
    }
#endif
}

FileWriteCounter::~FileWriteCounter()
{
#ifdef __linux__
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

int FileWriteCounter::take()
{
    int writes = 0;
#ifdef __linux__
    // The kernel queues the events as the calls happen, so everything done before this
    // call is already there to read.
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        // Once the queue is empty, the non-blocking read returns -1, which ends the drain.
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && m_name == event->name)
                ++writes;
            // Each record is the fixed header followed by len bytes of padded name.
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
    }
#endif
    return writes;
}
