#include "wizard/FileCopy.h"

#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "shell/RegularFile.h"
#include "storage/StoreFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The store's own limit: nothing it would read is bigger.
constexpr qint64 kMaxCopySize = kMaxStoreFileSize;

constexpr QFileDevice::Permissions kWritable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

[[noreturn]] void fail(const QString& text, const QString& path, const QString& cause)
{
    throw KvError(text + QStringLiteral(": ") + path + QStringLiteral("\r\n") + cause);
}

void makeWritable(const QString& path)
{
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    if ((permissions & kWritable) == kWritable)
        return;
    if (QFile::setPermissions(path, permissions | kWritable))
        return;
    // Not ours to change: a file we may remove is replaced instead.
    if (!QFile::remove(path))
        fail(QStringLiteral("読み取り専用のファイルを上書きできません"), path,
             QStringLiteral("書き込み許可を設定できませんでした"));
}

} // namespace

void kvCopyFileOver(const QString& source, const QString& target)
{
    // The source may be a file the user chose: only a regular file of sane size is copied.
    QByteArray bytes;
    try {
        bytes = kvReadRegularFile(source, kMaxCopySize);
    } catch (const KvError& e) {
        fail(QStringLiteral("ファイルの読み込みに失敗しました"), source, e.message());
    }

    const QFileInfo info(target);
    if (info.exists() && !info.isDir())
        makeWritable(target);
    kvWriteFileAtomic(target, bytes);
    const QFileDevice::Permissions permissions = QFile::permissions(target);
    if ((permissions & kWritable) != kWritable &&
        !QFile::setPermissions(target, permissions | kWritable))
        fail(QStringLiteral("書き込み許可を設定できませんでした"), target,
             QStringLiteral("コピー先が読み取り専用のままです"));
}
