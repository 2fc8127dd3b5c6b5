#include "shell/NamedMutex.h"

#include "shell/KvError.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString& lockFolderOverride()
{
    static QString folder;
    return folder;
}

// A folder of the user's own that only they can enter: the system's per-user runtime
// folder is made for this, but it is not everywhere.
bool isOwnPrivateFolder(const QByteArray& path)
{
    struct stat st
    {
    };
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

[[noreturn]] void refuse(const QString& folder, const QString& cause)
{
    throw KvError(
        QStringLiteral("起動の確認に使うフォルダを使えません: %1\r\n%2").arg(folder, cause));
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Makes the lock folder if it is missing and opens it. It is used only when it is a
// folder (not a link to one) of this user that nobody else may enter; a lock in a folder
// someone else controls could be theirs, or a link that makes us create their files.
int openLockFolder(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        refuse(folder, systemError());
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        refuse(folder, errno == ELOOP || errno == ENOTDIR
                           ? QStringLiteral("フォルダではありません（リンクなど）")
                           : systemError());
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid()) {
        ::close(fd);
        refuse(folder, QStringLiteral("ほかのユーザーのフォルダです"));
    }
    if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        const QString cause = systemError();
        ::close(fd);
        refuse(folder, cause);
    }
    return fd;
}

} // namespace

QString NamedMutex::lockFolder()
{
    if (!lockFolderOverride().isEmpty())
        return lockFolderOverride();
    // One namespace per user, like the logon-local names of the original platform.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isOwnPrivateFolder(runtime))
        return QFile::decodeName(runtime) + QStringLiteral("/kv_qx9");
    return QDir::tempPath() + QStringLiteral("/kv_qx9-%1").arg(::getuid());
}

void NamedMutex::setLockFolder(const QString& folder)
{
    lockFolderOverride() = folder;
}

NamedMutex::NamedMutex(const QString& name) : m_name(name)
{
    const QString folder = lockFolder();
    const int dir = openLockFolder(folder);
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QByteArray file = QFile::encodeName(safe + QStringLiteral(".lock"));
    m_fd = ::openat(dir, file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    0600);
    const int openError = errno;
    ::close(dir);
    const QString path = folder + QLatin1Char('/') + QFile::decodeName(file);
    if (m_fd < 0) {
        errno = openError;
        refuse(path, openError == ELOOP ? QStringLiteral("リンクになっています") : systemError());
    }
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        close();
        refuse(path, QStringLiteral("ほかのユーザーのファイルか、通常のファイルではありません"));
    }
    // Exclusive succeeds only when nobody else holds the name. Whoever holds it keeps a
    // shared lock, so later probes see it as existing.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_existed = false;
        ::flock(m_fd, LOCK_SH);
    } else {
        m_existed = true;
        ::flock(m_fd, LOCK_SH | LOCK_NB);
    }
}

NamedMutex::~NamedMutex()
{
    close();
}

void NamedMutex::close()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}
