#include "storage/ListItems.h"

#include "storage/ListSectionWriter.h"
#include "storage/TXMLIniFile.h"
#include "storage/XmlIniText.h"

#include <QHash>
#include <utility>
#include <vector>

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

// A field reads as TXMLIniFile::ReadString would read it; the element is at hand, so
// it is not looked up again by name (a nested element of the same name may come first).
//
// The items of a list hold the same fields in the same order: the names of the item before
// are kept by place (`names`), so that a field's name is compared, not converted again.
using FieldNames = std::vector<std::pair<QByteArray, QString>>;

ListRow rowOf(TXMLIniFile::Node item, FieldNames& names)
{
    ListRow row;
    std::size_t place = 0;
    for (TXMLIniFile::Node field : item.children()) {
        if (!isField(field))
            continue;
        if (place == names.size())
            names.emplace_back();
        auto& [utf8, name] = names[place++];
        if (utf8 != field.name()) {
            utf8 = field.name();
            name = TXMLIniFile::nodeName(field);
        }
        if (!row.contains(name))
            row.insert(name, XmlIniText::unescape(TXMLIniFile::nodeText(field)));
    }
    return row;
}

} // namespace

QList<ListRow> read(const TXMLIniFile& ini, const QString& listPath)
{
    QList<ListRow> rows;
    FieldNames names;
    for (TXMLIniFile::Node item : ini.FindNode(listPath).children())
        if (isItem(item))
            rows.append(rowOf(item, names));
    return rows;
}

QStringList readField(const TXMLIniFile& ini, const QString& listPath, const QString& key)
{
    const QByteArray name = key.toUtf8();
    QStringList values;
    for (TXMLIniFile::Node item : ini.FindNode(listPath).children()) {
        if (!isItem(item))
            continue;
        QString value;
        for (TXMLIniFile::Node field : item.children()) {
            if (field.type() == pugi::node_element && name == field.name() && isField(field)) {
                value = XmlIniText::unescape(TXMLIniFile::nodeText(field));
                break;
            }
        }
        values.append(value);
    }
    return values;
}

QList<QStringList> readFields(const TXMLIniFile& ini, const QString& listPath,
                              const QStringList& keys)
{
    // Which key a field at each place is, kept by place as rowOf keeps names: -1 for a
    // field no key asks for.
    std::vector<std::pair<QByteArray, qsizetype>> keyAt;
    QList<QStringList> rows;
    std::vector<bool> filled;
    for (TXMLIniFile::Node item : ini.FindNode(listPath).children()) {
        if (!isItem(item))
            continue;
        QStringList values(keys.size());
        filled.assign(std::size_t(keys.size()), false);
        std::size_t place = 0;
        for (TXMLIniFile::Node field : item.children()) {
            if (!isField(field))
                continue;
            if (place == keyAt.size())
                keyAt.emplace_back(QByteArray(), -1);
            auto& [utf8, key] = keyAt[place++];
            if (utf8 != field.name()) {
                utf8 = field.name();
                key = keys.indexOf(TXMLIniFile::nodeName(field));
            }
            if (key < 0 || filled[std::size_t(key)])
                continue;
            filled[std::size_t(key)] = true;
            values[key] = XmlIniText::unescape(TXMLIniFile::nodeText(field));
        }
        rows.append(std::move(values));
    }
    return rows;
}

QList<ListRow> readAt(const TXMLIniFile& ini, const QString& listPath, const QList<int>& places)
{
    QHash<int, ListRow> found;
    for (const int place : places)
        found.insert(place, {});
    int place = 0;
    qsizetype left = found.size();
    FieldNames names;
    for (TXMLIniFile::Node item : ini.FindNode(listPath).children()) {
        if (left == 0)
            break;
        if (!isItem(item))
            continue;
        const auto it = found.find(place++);
        if (it != found.end()) {
            *it = rowOf(item, names);
            --left;
        }
    }
    QList<ListRow> rows;
    for (const int p : places)
        if (p >= 0 && p < place)
            rows.append(found.value(p));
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
