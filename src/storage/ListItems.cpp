#include "ListItems.h"

#include "ListSectionWriter.h"
#include "TXMLIniFile.h"
#include "XmlIniText.h"

namespace listitems {

namespace {

bool isElement(TXMLIniFile::Node node)
{
    return node.type() == pugi::node_element;
}

bool holdsElements(TXMLIniFile::Node node)
{
    for (TXMLIniFile::Node child : node.children())
        if (isElement(child))
            return true;
    return false;
}

// Opens the list for reading and puts the store's current node back afterwards, so a
// caller in the middle of a section can read a list without losing its place.
class ListCursor
{
public:
    ListCursor(TXMLIniFile& ini, const QString& listPath)
        : m_ini(ini), m_previous(ini.CurrentXPath())
    {
        if (ini.NodeExists(listPath) && ini.OpenNode(listPath, false))
            m_list = ini.CurrentNode();
    }
    ~ListCursor() { m_ini.OpenNode(m_previous, false); }
    ListCursor(const ListCursor&) = delete;
    ListCursor& operator=(const ListCursor&) = delete;

    TXMLIniFile::Node list() const { return m_list; }

private:
    TXMLIniFile& m_ini;
    QString m_previous;
    TXMLIniFile::Node m_list;
};

} // namespace

// A field reads as TXMLIniFile::ReadString would read it; the element is at hand, so
// it is not looked up again by name (a nested element of the same name may come first).
QList<ListRow> read(TXMLIniFile& ini, const QString& listPath)
{
    QList<ListRow> rows;
    const ListCursor cursor(ini, listPath);
    for (TXMLIniFile::Node item : cursor.list().children()) {
        if (!isElement(item))
            continue;
        ListRow row;
        for (TXMLIniFile::Node field : item.children()) {
            if (!isElement(field) || holdsElements(field))
                continue;
            const QString name = TXMLIniFile::nodeName(field);
            if (!row.contains(name))
                row.insert(name, XmlIniText::unescape(TXMLIniFile::nodeText(field)));
        }
        rows.append(row);
    }
    return rows;
}

int count(TXMLIniFile& ini, const QString& listPath)
{
    int items = 0;
    const ListCursor cursor(ini, listPath);
    for (TXMLIniFile::Node item : cursor.list().children())
        items += isElement(item) ? 1 : 0;
    return items;
}

void rewrite(TXMLIniFile& ini, const QString& parentPath, const QString& listName,
             const QList<ListRow>& rows, const QStringList& keys)
{
    ListSectionWriter list(ini, parentPath, listName);
    for (const ListRow& row : rows) {
        list.beginItem();
        for (const QString& key : keys)
            list.writeString(key, row.value(key));
    }
    list.finish();
    ini.CloseNode();
}

} // namespace listitems
