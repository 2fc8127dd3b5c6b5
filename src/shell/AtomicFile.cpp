#include "AtomicFile.h"

#include "KvError.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

[[noreturn]] void fail(const QString& path, const QString& cause)
{
    throw KvError(QStringLiteral("ファイルの書き込みに失敗しました: %1\r\n%2").arg(path, cause));
}

} // namespace

void kvWriteFileAtomic(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    // The read-only attribute is honoured whoever runs us: the rename underneath would
    // otherwise replace a write-protected file (and root passes every access check).
    if (info.exists() && !info.isDir() && !(info.permissions() & QFileDevice::WriteOwner))
        fail(path, QStringLiteral("読み取り専用のファイルです"));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        fail(path, cause);
    }
    if (!file.commit())
        fail(path, file.errorString());
}
