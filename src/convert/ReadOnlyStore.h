#pragma once

#include <QString>
#include <memory>

class TXMLIniFile;

// A file read into a store of its own that has no file name, so that nothing can ever be
// written back to it. Regular files only, bounded like every read of the program. Raises
// KvError: a missing file says so, one the store cannot read is "データ形式が不正です".
std::unique_ptr<TXMLIniFile> readOnlyStore(const QString& path);
