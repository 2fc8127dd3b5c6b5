#include "documents/DocListItems.h"

#include "storage/ListItems.h"

namespace {

QList<DocListItem> docItems(const QList<ListRow>& rows)
{
    QList<DocListItem> items;
    items.reserve(rows.size());
    for (const ListRow& row : rows) {
        DocListItem item;
        item.values.reserve(row.size());
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            item.values.insert(it.key(), it.value());
        items.append(item);
    }
    return items;
}

} // namespace

QList<DocListItem> DocReadListItems(TXMLIniFile& xml, const QString& listXPath)
{
    return docItems(listitems::read(xml, listXPath));
}

QList<DocListItem> DocReadListItemsAt(TXMLIniFile& xml, const QString& listXPath,
                                      const QList<int>& places)
{
    return docItems(listitems::readAt(xml, listXPath, places));
}

QStringList DocReadListField(TXMLIniFile& xml, const QString& listXPath, const QString& key)
{
    return listitems::readField(xml, listXPath, key);
}
