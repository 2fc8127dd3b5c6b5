#include "DocListItems.h"

#include "ListItems.h"

QList<DocListItem> DocReadListItems(TXMLIniFile& xml, const QString& listXPath)
{
    QList<DocListItem> items;
    for (const ListRow& row : listitems::read(xml, listXPath)) {
        DocListItem item;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            item.values.insert(it.key(), it.value());
        items.append(item);
    }
    return items;
}
