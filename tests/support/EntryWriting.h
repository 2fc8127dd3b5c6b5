#pragma once

#include "storage/TXMLIniFile.h"

#include <QList>
#include <QPair>
#include <QString>

// What the test entry generators share: values written into a section, and lists
// rebuilt item by item as the pages' saves leave them.
namespace entrywriting {

using Pairs = QList<QPair<const char*, QString>>;

// Writes the values into section (created when missing) and goes back to the root.
inline void writeValues(TXMLIniFile& xml, const QString& section, const Pairs& values)
{
    xml.OpenNode(section, true);
    for (const auto& [key, value] : values)
        xml.WriteString(QString::fromLatin1(key), value);
    xml.OpenNode(QStringLiteral("/"), false);
}

// Deletes a list and opens it again empty, as the pages' saves do.
inline TXMLIniFile::Node freshList(TXMLIniFile& xml, const QString& section, const QString& list)
{
    xml.OpenNode(section, true);
    xml.DeleteNode(list);
    xml.OpenNode(section + QStringLiteral("/") + list, true);
    return xml.CurrentNode();
}

inline TXMLIniFile::Node appendItem(TXMLIniFile& xml, TXMLIniFile::Node list)
{
    xml.CreateNode(QStringLiteral("Item"), list);
    return list.last_child();
}

} // namespace entrywriting
