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

// The items of the list at listPath, in document order. Every child element that holds
// a field is an item, whatever its name (the program writes "Item", master lists may
// not). A field is read with the store's text form; the first of a name wins, and a
// field that holds elements instead of text is a section of its own and is passed over.
// An element with no field at all is no item: the program never writes one (an empty
// row is written with its fields empty, and stays a row). A missing list gives nothing
// (check with TXMLIniFile::NodeExists where "missing" and "empty" differ). The store's
// current node is left where it was.
QList<ListRow> read(const TXMLIniFile& ini, const QString& listPath);

// One field of every item, read as read() reads it (empty where an item lacks it), in
// document order: for a reader that needs one value of each item to choose the few items
// it then reads whole.
QStringList readField(const TXMLIniFile& ini, const QString& listPath, const QString& key);

// The given fields of every item, in the order of keys, read as read() reads them (empty
// where an item lacks one), in document order: for a reader that puts every item's fields
// in columns of its own.
QList<QStringList> readFields(const TXMLIniFile& ini, const QString& listPath,
                              const QStringList& keys);

// The items at the given places (from 0, counted as read() counts them) in the order
// given, each as read() gives it; a place past the end gives nothing.
QList<ListRow> readAt(const TXMLIniFile& ini, const QString& listPath, const QList<int>& places);

// How many items read() would give.
int count(const TXMLIniFile& ini, const QString& listPath);

// One child element of a section, for readers that go through a section without knowing
// what it holds (the entry check reads every value of the file).
struct SectionEntry
{
    QString name;
    QString text;           // a value's text, read as read() reads a field; empty for a section
    bool isSection = false; // it holds elements: a section (or a list) of its own
};

// The child elements of the section at sectionPath, in document order; text, comments
// and the like between them are passed over. Every element is listed, a repeated name
// too. A missing section gives nothing; the current node is left where it was.
QList<SectionEntry> entries(const TXMLIniFile& ini, const QString& sectionPath);

// Writes one field of the row-th item of the list, counted as read() counts them, as
// TXMLIniFile::WriteString writes a value (the first field of that name is replaced,
// a missing one added). False, and nothing written, when the list has no such item.
bool writeField(TXMLIniFile& ini, const QString& listPath, int row, const QString& key,
                const QString& value);

// Rewrites listName below parentPath (created when missing) with one "Item" per row,
// the keys in the given order; a key the row lacks is written empty. The list comes out
// as deleting and recreating it would leave it, though items that already hold their
// values are left in place (see ListSectionWriter). Raises KvError when a node cannot
// be made.
void rewrite(TXMLIniFile& ini, const QString& parentPath, const QString& listName,
             const QList<ListRow>& rows, const QStringList& keys);

} // namespace listitems
