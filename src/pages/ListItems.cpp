/*
 * Reads and rewrites list sections, each a node holding one Item element per row, turning each
 * Item into a name-to-text record and back again.
 */
#include "ListItems.h"

#include "ListSectionWriter.h"
#include "TXMLIniFile.h"

namespace listitems {

QList<GridRecord> read(TXMLIniFile& ini, const QString& listPath)
{
    QList<GridRecord> records;
    // A missing node, or one that fails to open, gives an empty list. The node is closed only when
    // it was opened.
    if (!ini.NodeExists(listPath) || !ini.OpenNode(listPath, false))
        return records;
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (TXMLIniFile::Node item = list.child("Item"); item; item = item.next_sibling("Item")) {
        GridRecord record;
        for (TXMLIniFile::Node child = item.first_child(); child; child = child.next_sibling()) {
            // Only element children count. A child name that appears twice keeps the value read
            // first.
            if (child.type() != pugi::node_element)
                continue;
            const QString name = TXMLIniFile::nodeName(child);
            if (!record.contains(name))
                record.insert(name, ini.ReadString(name, QString(), item));
        }
        records.append(record);
    }
    ini.CloseNode();
    return records;
}

void rewrite(TXMLIniFile& ini, const QString& parentPath, const QString& listName,
             const QList<GridRecord>& records, const QStringList& keys)
{
    ListSectionWriter list(ini, parentPath, listName);
    for (const GridRecord& record : records) {
        list.beginItem();
        // A key the record lacks is written as empty text.
        for (const QString& key : keys)
            list.writeString(key, record.value(key));
    }
    list.finish();
    ini.CloseNode();
}

} // namespace listitems
