/*
 * Reads a file through the program's bounded regular-file reader into a store with no file name; a
 * parse error is raised again with the path and the parser's message on the next line, and a
 * missing file is named before any read is tried.
 */
#include "convert/ReadOnlyStore.h"

#include "shell/KvError.h"
#include "shell/RegularFile.h"
#include "storage/TXMLIniFile.h"

#include <QFileInfo>

namespace {

// As large as a store reads a file.
constexpr qint64 kMaxEntrySize = 256LL * 1024 * 1024;

} // namespace

std::unique_ptr<TXMLIniFile> readOnlyStore(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw KvError(QStringLiteral("ファイルが見つかりません: ") + path);
    const QByteArray bytes = kvReadRegularFile(path, kMaxEntrySize);
    try {
        return TXMLIniFile::fromBytes(bytes);
    } catch (const KvError& e) {
        throw KvError(QStringLiteral("データ形式が不正です: ") + path + QStringLiteral("\r\n") +
                      e.message());
    }
}
