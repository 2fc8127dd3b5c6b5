#pragma once

#include <QByteArray>
#include <QString>

// The program's one way of writing a file. The bytes go to a temporary file in the same
// folder, which then replaces the target, so a crash or a full disk in the middle of the
// write leaves the old file whole. Any failure (missing folder, read-only file, no space)
// raises KvError naming the path and the cause; nothing that failed looks like success.
void kvWriteFileAtomic(const QString& path, const QByteArray& bytes);
