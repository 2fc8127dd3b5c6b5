#include "NamedMutex.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
QString& lockFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString NamedMutex::lockFolder()
{
    if (!lockFolderOverride().isEmpty())
        return lockFolderOverride();
    // One namespace per user, like the logon-local names of the original platform.
    return QDir::tempPath() + QStringLiteral("/kv_qx9-%1").arg(::getuid());
}

void NamedMutex::setLockFolder(const QString& folder)
{
    lockFolderOverride() = folder;
}

NamedMutex::NamedMutex(const QString& name) : m_name(name)
{
    const QString folder = lockFolder();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + safe + ".lock");
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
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
