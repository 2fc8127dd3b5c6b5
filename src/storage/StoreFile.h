#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class TXMLIniFile;

// The largest file the store reads. No file the program keeps comes near it; a bigger
// one is a mistake or an attack.
inline constexpr qint64 kMaxStoreFileSize = 16LL * 1024 * 1024;

// Reads an existing file into a store, for reading only: through the safe reader (a
// regular file, never more than kMaxStoreFileSize bytes) with the store's checks, and with
// no file name set, so nothing is ever written to it. A missing file is an error, where
// the store's constructor would create it. Failures raise KvError: a file that cannot be
// read with "<path> を読み込めません" and the cause, one that is read but is no document
// of the store with "データ形式が不正です" and the cause.
std::unique_ptr<TXMLIniFile> readStoreFile(const QString& path);
