#include "DocListItems.h"

#include "TXMLIniFile.h"

QList<DocListItem> DocReadListItems(TXMLIniFile& xml, const QString& listXPath)
{
    QList<DocListItem> items;
    const QString previous = xml.CurrentXPath();
    if (!xml.OpenNode(listXPath, false))
        return items;
    const TXMLIniFile::Node list = xml.CurrentNode();
    for (TXMLIniFile::Node item = list.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        DocListItem row;
        for (TXMLIniFile::Node field = item.first_child(); field; field = field.next_sibling()) {
            if (field.type() != pugi::node_element)
                continue;
            // A nested element is a section of its own, not a value of the row.
            if (field.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }))
                continue;
            const QString name = TXMLIniFile::nodeName(field);
            if (!row.values.contains(name))
                row.values.insert(name, xml.ReadString(name, QString(), item));
        }
        items.append(row);
    }
    xml.OpenNode(previous, false);
    return items;
}
