/*
 * Parses a dotted version text into four integer fields; Current parses the compiled-in
 * KV_VERSION_TEXT once and keeps it.
 */
#include "shell/TVersion.h"

#include <QStringList>

TVersion TVersion::FromText(const QString& text)
{
    TVersion version;
    version.StringVersion = text;
    const QStringList parts = text.split(QLatin1Char('.'));
    int* fields[] = {&version.Major, &version.Minor, &version.Revision, &version.Build};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        *fields[i] = parts.at(i).toInt();
    return version;
}

const TVersion& TVersion::Current()
{
    static const TVersion version = FromText(QStringLiteral(KV_VERSION_TEXT));
    return version;
}
