#pragma once

#include <QByteArray>
#include <QString>

// The tool's two streams. Text goes out as UTF-8; CR LF of the program's messages
// becomes a plain line break.
void toolOut(const QByteArray& utf8);
void toolErr(const QString& message);
