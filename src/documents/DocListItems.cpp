/*
 * Turns the store's list sections into DocListItem values for the documents. Each function hands
 * the reading to listitems (read, readFields, readAt or readField). Where needed, it copies each
 * returned row into an item's hash, keeping the order the reader gave. No state is kept between
 * calls.
 */
#include "documents/DocListItems.h"

#include "storage/ListItems.h"

namespace {

// Copies every key/value pair of each ListRow into a fresh item, one item per row and in the same
// order. An empty rows list gives an empty result.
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

QList<DocListItem> DocReadListItemsOf(TXMLIniFile& xml, const QString& listXPath,
                                      const QStringList& keys)
{
    QList<DocListItem> items;
    // readFields gives one QStringList per item, whose values line up by position with `keys`.
    const QList<QStringList> rows = listitems::readFields(xml, listXPath, keys);
    items.reserve(rows.size());
    for (const QStringList& row : rows) {
        DocListItem item;
        item.values.reserve(keys.size());
        // Pairs key k with row value k. For example, keys {"A","B"} and row {"1",""} give A→"1"
        // and B→"".
        for (qsizetype k = 0; k < keys.size(); ++k)
            item.values.insert(keys.at(k), row.at(k));
        // Moved, so the hash is not copied into the list.
        items.append(std::move(item));
    }
    return items;
}

QList<DocListItem> DocReadListItemsAt(TXMLIniFile& xml, const QString& listXPath,
                                      const QList<int>& places)
{
    // `places` goes through to readAt unchanged, so the items come back in the order the places
    // were given.
    return docItems(listitems::readAt(xml, listXPath, places));
}

QStringList DocReadListField(TXMLIniFile& xml, const QString& listXPath, const QString& key)
{
    return listitems::readField(xml, listXPath, key);
}
