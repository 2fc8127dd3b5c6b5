#pragma once

#include <QHash>
#include <QList>
#include <QString>

class TXMLIniFile;

// One child element of a list section (an "Item" row): its named values as text.
struct DocListItem
{
    QHash<QString, QString> values;

    // Missing values read as empty, as everywhere in the documents.
    QString value(const QString& key) const { return values.value(key); }
};

// The items of a list section in document order, read with the store's text form.
// A missing section gives no items. The store's current node is left where it was.
QList<DocListItem> DocReadListItems(TXMLIniFile& xml, const QString& listXPath);
