#pragma once

#include <QByteArray>
#include <QString>

// Reads a whole file that must be a regular file (a link to one is followed). A FIFO, a
// device or a folder is refused without blocking on it, and no more than maxBytes are
// ever read, whatever size the file claims. Failures raise KvError with the cause.
QByteArray kvReadRegularFile(const QString& path, qint64 maxBytes);
