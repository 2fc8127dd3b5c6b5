#pragma once

#include "storage/TXMLIniFile.h"

#include <QString>
#include <memory>

// Opens a data file for a subcommand. On failure the message is already on stderr, the
// result is null and *exitCode says why: a missing or unreadable file is a failure, a
// file that does not read as a data file is bad data ("データ形式が不正です").
// With createIfMissing a missing file is created, as the store does.
std::unique_ptr<TXMLIniFile> openToolStore(const QString& path, bool createIfMissing,
                                           int* exitCode);
