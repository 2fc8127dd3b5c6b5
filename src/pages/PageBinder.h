#pragma once

#include "pages/PageForm.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// Reads and writes the stored fields of a built page, each by its mapping, and puts
// the page back into the state an empty section reads as. Values are always text.
//
// Fields are read and written in the order of the page's table, or in the order given
// by setKeyOrder. Each field's node is opened before its key (with creation when
// writing); a node missing from the file reads as all defaults.
class PageBinder
{
public:
    PageBinder() = default;
    explicit PageBinder(const PageForm& form);

    // The keys in the order in which they are written; keys not named keep their table
    // order after the named ones.
    void setKeyOrder(const QStringList& keys);

    // Reads every master list a field names from the master file. A missing file or
    // list leaves that list empty.
    void loadLists(const QString& masterPath);
    QStringList listItems(const QString& list) const { return m_lists.value(list); }

    // Every field as after reading an empty section, combos refilled; copies and
    // placeholders emptied; fields with a fixed text keep it.
    void reset();
    void read(TXMLIniFile& ini);
    void write(TXMLIniFile& ini);

    // The stored fields in read/write order.
    const QList<BuiltField>& storedFields() const { return m_stored; }
    // The text a field writes.
    QString storedValue(const BuiltField& field) const;
    // Shows a stored text in a field the way reading does.
    void showStored(const BuiltField& field, const QString& stored);
    // Master lookup: the name itself when the list holds it, else empty.
    QString lookup(const QString& list, const QString& name) const;

private:
    QList<BuiltField> m_all;
    QList<BuiltField> m_stored;
    QHash<QString, QStringList> m_lists;
};
