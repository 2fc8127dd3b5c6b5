/*
 * Loads an existing file as a store that is only read: a size-capped regular-file read, then
 * parsing, with each stage's failure rewrapped in a KvError under its own heading.
 */
#include "storage/StoreFile.h"

#include "shell/KvError.h"
#include "shell/RegularFile.h"
#include "storage/TXMLIniFile.h"

std::unique_ptr<TXMLIniFile> readStoreFile(const QString& path)
{
    QByteArray bytes;
    try {
        bytes = kvReadRegularFile(path, kMaxStoreFileSize);
    } catch (const KvError& e) {
        throw KvError(QStringLiteral("%1 を読み込めません\r\n%2").arg(path, e.message()));
    }
    try {
        // fromBytes leaves the store without a file name, so UpdateFile returns early and nothing
        // is written back.
        return TXMLIniFile::fromBytes(bytes);
    } catch (const KvError& e) {
        throw KvError(QStringLiteral("データ形式が不正です\r\n") + e.message());
    }
}
