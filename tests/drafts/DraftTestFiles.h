#pragma once

#include "storage/TXMLIniFile.h"
#include "support/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <ostream>

// A submission data file with the header keys, the trade name and one value of the
// entry, as a page change leaves it.
inline QString writeEntry(const QString& path, const QString& tradeName, const QString& gyoshuType,
                          const QString& value = QString(), int tabPosition = 3)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    TXMLIniFile ini(path);
    ini.OpenNode("/", true);
    ini.WriteString("ShinseikikanNo", "990017");
    ini.WriteString("Haifunendo", "2027");
    ini.WriteString("GyoshuType", gyoshuType);
    ini.WriteInteger("TabPosition", tabPosition);
    ini.WriteString("ShogoMeisho", tradeName);
    ini.WriteString("Daihyosha", value);
    ini.UpdateFile();
    return path;
}

inline QString readValue(const QString& path, const QString& key = "Daihyosha")
{
    TXMLIniFile ini(path);
    ini.OpenNode("/", false);
    return ini.ReadString(key, "<none>");
}
