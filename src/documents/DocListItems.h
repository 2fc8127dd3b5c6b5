#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// One item of a list section as the documents see it: its named values as text.
struct DocListItem
{
    QHash<QString, QString> values;

    // Missing values read as empty, as everywhere in the documents.
    QString value(const QString& key) const { return values.value(key); }
};

// The items of a list section in document order, read by the store's one list reader
// (listitems::read), so a document prints the rows a page shows. A missing section
// gives no items. The store's current node is left where it was.
QList<DocListItem> DocReadListItems(TXMLIniFile& xml, const QString& listXPath);

// The items with only the values of `keys` (a key an item lacks reads as empty, as in
// DocReadListItems): for a document that prints a few values of every item of a long list.
QList<DocListItem> DocReadListItemsOf(TXMLIniFile& xml, const QString& listXPath,
                                      const QStringList& keys);
// The items at the given places (from 0, in the order given) as DocReadListItems gives them,
// and one value of every item: for a document that draws its first page before it reads
// the whole list.
QList<DocListItem> DocReadListItemsAt(TXMLIniFile& xml, const QString& listXPath,
                                      const QList<int>& places);
QStringList DocReadListField(TXMLIniFile& xml, const QString& listXPath, const QString& key);
