#pragma once

#include <QByteArray>
#include <QString>

// The program's one way of writing a file. The bytes go to a temporary copy
// ("NAME.kvsave-XXXXXX") in the same folder, are written without buffering and synced, and
// the copy then replaces the target, so a crash or a full disk in the middle of the write
// leaves the old file whole. Any failure (missing folder, read-only file, not a regular
// file, no space) raises KvError naming the path and the cause; nothing that failed looks
// like success. Copies that a killed save of the same file left behind are removed first.
void kvWriteFileAtomic(const QString& path, const QByteArray& bytes);
