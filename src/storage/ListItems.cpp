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

bool isField(TXMLIniFile::Node node)
{
    return isElement(node) && !holdsElements(node);
}

// An item the program wrote holds its fields, if only empty ones; an element with none
// is no row of any grid or document (a file padded with them must not become pages of
// blank rows).
bool isItem(TXMLIniFile::Node node)
{
    if (!isElement(node))
        return false;
    for (TXMLIniFile::Node child : node.children())
        if (isField(child))
            return true;
    return false;
}

} // namespace

// A field reads as TXMLIniFile::ReadString would read it; the element is at hand, so
// it is not looked up again by name (a nested element of the same name may come first).
QList<ListRow> read(const TXMLIniFile& ini, const QString& listPath)
{
    QList<ListRow> rows;
    for (TXMLIniFile::Node item : ini.FindNode(listPath).children()) {
        if (!isItem(item))
            continue;
        ListRow row;
        for (TXMLIniFile::Node field : item.children()) {
            if (!isField(field))
                continue;
            const QString name = TXMLIniFile::nodeName(field);
            if (!row.contains(name))
                row.insert(name, XmlIniText::unescape(TXMLIniFile::nodeText(field)));
        }
        rows.append(row);
    }
    return rows;
}

int count(const TXMLIniFile& ini, const QString& listPath)
{
    int items = 0;
    for (TXMLIniFile::Node item : ini.FindNode(listPath).children())
        items += isItem(item) ? 1 : 0;
    return items;
}

QList<SectionEntry> entries(const TXMLIniFile& ini, const QString& sectionPath)
{
    QList<SectionEntry> out;
    for (TXMLIniFile::Node child : ini.FindNode(sectionPath).children()) {
        if (!isElement(child))
            continue;
        SectionEntry entry;
        entry.name = TXMLIniFile::nodeName(child);
        entry.isSection = holdsElements(child);
        if (!entry.isSection)
            entry.text = XmlIniText::unescape(TXMLIniFile::nodeText(child));
        out.append(entry);
    }
    return out;
}

bool writeField(TXMLIniFile& ini, const QString& listPath, int row, const QString& key,
                const QString& value)
{
    if (row < 0)
        return false;
    for (TXMLIniFile::Node item : ini.FindNode(listPath).children()) {
        if (!isItem(item) || row-- > 0)
            continue;
        ini.WriteString(key, value, item);
        return true;
    }
    return false;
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
