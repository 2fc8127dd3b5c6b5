#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// One item of a list: its fields by name, as text.
using ListRow = QMap<QString, QString>;

// Lists in the files this program keeps (the submission data file's list sections and
// the master lists): a node whose child elements are the items, each holding its
// fields as child elements with text. Pages, documents and the tool all read and write
// lists here, so that a page shows exactly the rows a document prints.
namespace listitems {

// The items of the list at listPath, in document order. Every child element is an
// item, whatever its name (the program writes "Item", master lists may not). A field
// is read with the store's text form; the first of a name wins, and a field that
// holds elements instead of text is a section of its own and is passed over. An item
// with no fields is still an item. A missing list gives nothing (check with
// TXMLIniFile::NodeExists where "missing" and "empty" differ). The store's current
// node is left where it was.
QList<ListRow> read(TXMLIniFile& ini, const QString& listPath);

// How many items read() would give.
int count(TXMLIniFile& ini, const QString& listPath);

// Rewrites listName below parentPath (created when missing) with one "Item" per row,
// the keys in the given order; a key the row lacks is written empty. The list comes out
// as deleting and recreating it would leave it, though items that already hold their
// values are left in place (see ListSectionWriter). Raises KvError when a node cannot
// be made.
void rewrite(TXMLIniFile& ini, const QString& parentPath, const QString& listName,
             const QList<ListRow>& rows, const QStringList& keys);

} // namespace listitems
