/*
 * Writes the tool's output: stdout takes the bytes as given, stderr takes text with LF line breaks
 * and one final newline, and both are flushed at once.
 */
#include "tool/ToolOutput.h"

#include <cstdio>

void toolOut(const QByteArray& utf8)
{
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fflush(stdout);
}

void toolErr(const QString& message)
{
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!text.endsWith(u'\n'))
        text += u'\n';
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
