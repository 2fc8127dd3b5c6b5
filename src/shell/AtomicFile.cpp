#include "shell/AtomicFile.h"

#include "shell/KvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary copy is "NAME.kvsave-XXXXXX" beside the target: a name no user picks, so
// that a copy a killed save left behind can be recognised and removed later.
const QString kTempInfix = QStringLiteral(".kvsave-");
constexpr int kRandomLength = 6;

[[noreturn]] void fail(const QString& path, const QString& cause)
{
    throw KvError(QStringLiteral("ファイルの書き込みに失敗しました: %1\r\n%2").arg(path, cause));
}

QString systemError(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return QStringLiteral("ディスクの空き容量が足りません");
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor and removes the temporary copy unless the save went through.
class TempCopy
{
public:
    TempCopy() = default;
    TempCopy(const TempCopy&) = delete;
    TempCopy& operator=(const TempCopy&) = delete;
    ~TempCopy()
    {
        if (fd >= 0)
            ::close(fd);
        if (lockFd >= 0)
            ::close(lockFd);
        if (!name.isEmpty())
            ::unlink(QFile::encodeName(name).constData());
    }

    int fd = -1;
    // A read-only descriptor holds the lock, so that the copy can be closed after writing
    // (and seen as written under its own name) and still renamed while locked.
    int lockFd = -1;
    QString name;
};

void createTemp(const QString& target, mode_t mode, TempCopy* temp)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = target + kTempInfix;
        for (int i = 0; i < kRandomLength; ++i)
            name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(62)]);
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) {
            temp->fd = fd;
            temp->name = name;
            // Held until the copy is renamed or removed: a lock nobody holds marks a
            // leftover of a save that died.
            temp->lockFd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
            if (temp->lockFd >= 0)
                ::flock(temp->lockFd, LOCK_EX);
            return;
        }
        if (errno != EEXIST)
            fail(target, systemError(errno));
    }
    fail(target, QStringLiteral("一時ファイルを作成できません"));
}

void writeAll(const QString& target, int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(target, systemError(errno));
        }
        data += written;
        left -= written;
    }
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Removes the temporary copies that saves of this file killed before their rename left
// beside it.
void removeSaveLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QDir folder = info.absoluteDir();
    const QString prefix = info.fileName() + kTempInfix;
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.size() != prefix.size() + kRandomLength || !name.startsWith(prefix))
            continue;
        const QByteArray leftover = QFile::encodeName(folder.filePath(name));
        const int fd = ::open(leftover.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st
        {
        };
        // A copy whose lock is held belongs to a save still running in another process.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(leftover.constData());
        ::close(fd);
    }
}

} // namespace

void kvWriteFileAtomic(const QString& path, const QByteArray& bytes)
{
    const QFileInfo given(path);
    // A link is followed, so that the file it names is replaced and the link stays.
    const QString target =
        given.isSymLink() && given.exists() ? given.canonicalFilePath() : given.absoluteFilePath();
    const QFileInfo info(target);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing
    {
    };
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        fail(path, QStringLiteral("通常のファイルではありません"));
    // The read-only attribute is honoured whoever runs us: the rename underneath would
    // otherwise replace a write-protected file (and root passes every access check).
    if (exists && !(existing.st_mode & S_IWUSR))
        fail(path, QStringLiteral("読み取り専用のファイルです"));

    // Space a dead save still holds is given back before this one needs it.
    removeSaveLeftovers(target);

    TempCopy temp;
    createTemp(target, exists ? (existing.st_mode & 07777) : 0666, &temp);
    if (exists) {
        // The replacement keeps the old file's owner (when we may set it) and mode; the
        // umask must not narrow a mode the user chose.
        if (::geteuid() == 0)
            (void)::fchown(temp.fd, existing.st_uid, existing.st_gid);
        ::fchmod(temp.fd, existing.st_mode & 07777);
    }
    // Every write is checked against the disk itself: a full disk shows here or in
    // fsync/close, never as a short file that looks saved.
    writeAll(path, temp.fd, bytes);
    if (::fsync(temp.fd) != 0 && errno != EINVAL)
        fail(path, systemError(errno));
    const int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0)
        fail(path, systemError(errno));
    // Renamed while still locked, so that no other save takes it for a leftover.
    if (::rename(QFile::encodeName(temp.name).constData(), targetName.constData()) != 0)
        fail(path, systemError(errno));
    temp.name.clear();
    syncFolder(info.absolutePath());
}
