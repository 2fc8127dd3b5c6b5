#pragma once

#include "storage/TXMLIniFile.h"

#include <QString>
#include <QVector>

// Writes a list section of the submission data file: the node listName below parentPath
// with one "Item" per row. The document ends exactly as a whole rewrite leaves it (the
// list deleted and created again as the last child of its parent, each Item holding its
// values in the order written), but items that already hold those values are left
// alone. Every page change writes all lists of the entry and most rows have not changed
// since the last one; rebuilding thousands of elements for nothing was most of its time.
//
//     ListSectionWriter list(ini, "/Section", "List");
//     for (each row) { list.beginItem(); list.writeString("RowID", ...); ... }
//     list.finish();
//
// Until finish() has run the list may hold a mix of old and new items. Errors are
// raised as KvError, as the store raises them.
class ListSectionWriter
{
public:
    ListSectionWriter(TXMLIniFile& ini, const QString& parentPath, const QString& listName);
    ListSectionWriter(const ListSectionWriter&) = delete;
    ListSectionWriter& operator=(const ListSectionWriter&) = delete;

    // Starts the next Item; the values written until the next call go into it.
    void beginItem();
    void writeString(const QString& key, const QString& value);
    void writeInteger(const QString& key, int value);
    // Settles the last Item, drops the items beyond it and leaves the list as the
    // store's current node.
    void finish();

    // How many Items were built or rebuilt (the rest were already right).
    int rewrittenItems() const { return m_rewritten; }

private:
    struct Value
    {
        QString key;
        QString text; // as given: WriteString escapes it
        int number = 0;
        bool integer = false;
    };

    // Whether the list node can be kept: nothing a rewrite would change but its items.
    static bool reusable(TXMLIniFile::Node list);
    bool itemHolds(TXMLIniFile::Node item) const;
    void settleItem();
    void writeValues(TXMLIniFile::Node item);

    TXMLIniFile& m_ini;
    QString m_listPath;
    TXMLIniFile::Node m_list;
    TXMLIniFile::Node m_existing; // the old Item the current row is set against
    QVector<Value> m_values;
    int m_used = 0;
    bool m_inItem = false;
    int m_rewritten = 0;
};
