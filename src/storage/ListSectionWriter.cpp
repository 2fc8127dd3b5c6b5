/*
 * Writes a list section so that the document ends as deleting and recreating the list would leave
 * it, while keeping old Item elements whose contents already match. The constructor decides
 * whether the existing list node can be kept and, if so, points m_existing at its first child.
 * Each beginItem and its writes fill m_values. settleItem then sets those values against the next
 * old Item: it leaves the Item when itemHolds confirms a match, clears and refills it otherwise,
 * or appends a new Item once the old ones run out. Calls run constructor, then beginItem and
 * writes per row, then finish.
 */
#include "storage/ListSectionWriter.h"

#include "shell/KvError.h"
#include "storage/XmlIniText.h"

#include <QAnyStringView>
#include <charconv>
#include <cstring>

namespace {

const char* const kItem = "Item";

bool sameName(TXMLIniFile::Node node, const char* name)
{
    // Only element nodes are compared by name, so text or comment children never count as an Item.
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// The text WriteString stores for a value, compared without building it where the
// value holds nothing to escape (the usual case).
bool sameStoredText(const char* stored, const QString& value)
{
    // Only these four characters make the stored text differ from the value, so only then is the
    // escaped form built; "AB" is compared directly with the stored UTF-8 bytes, while "A&B" is
    // compared with escape's output.
    for (QChar c : value)
        if (c == u'&' || c == u'<' || c == u'>' || c == u'"')
            return QAnyStringView::equal(QUtf8StringView(stored), XmlIniText::escape(value));
    return QAnyStringView::equal(QUtf8StringView(stored), value);
}

} // namespace

ListSectionWriter::ListSectionWriter(TXMLIniFile& ini, const QString& parentPath,
                                     const QString& listName)
    : m_ini(ini), m_listPath(parentPath + QLatin1Char('/') + listName)
{
    // The parent is created when missing, so a list can be written below a section that does not
    // exist yet; a failure raises KvError before anything is written.
    if (!ini.OpenNode(parentPath, true))
        throw KvError(QStringLiteral("ノード %1 を作成できません").arg(parentPath));
    const TXMLIniFile::Node parent = ini.CurrentNode();
    const QByteArray name = listName.toUtf8();
    TXMLIniFile::Node list;
    // Non-element nodes of the same name are skipped, and the first element of that name becomes
    // the candidate list.
    for (TXMLIniFile::Node child = parent.child(name.constData()); child;
         child = child.next_sibling(name.constData()))
        if (child.type() == pugi::node_element) {
            list = child;
            break;
        }
    // When the list is reused, m_existing starts at its first Item, so rows are matched in order
    // against old items. Otherwise a fresh empty list is created at the end of the parent and
    // m_existing stays null, so every row appends.
    if (list && reusable(list)) {
        ini.OpenNode(m_listPath, false);
        m_existing = list.first_child();
    } else {
        ini.DeleteNode(listName);
        if (!ini.OpenNode(m_listPath, true))
            throw KvError(QStringLiteral("ノード %1 を作成できません").arg(m_listPath));
    }
    m_list = ini.CurrentNode();
    // finish() opens the list again, wherever the caller's path was relative to.
    m_listPath = ini.CurrentXPath();
}

bool ListSectionWriter::reusable(TXMLIniFile::Node list)
{
    // A rewrite appends the list at the end of its parent, bare, holding only items.
    if (list.next_sibling() || list.first_attribute())
        return false;
    // Any child that is not a bare Item element, a text or comment node included, means a rewrite
    // would differ, so the whole list is rebuilt.
    for (TXMLIniFile::Node item = list.first_child(); item; item = item.next_sibling())
        if (!sameName(item, kItem) || item.first_attribute())
            return false;
    return true;
}

void ListSectionWriter::beginItem()
{
    // The previous row is settled here, so the caller never closes an item itself.
    if (m_inItem)
        settleItem();
    m_inItem = true;
    // m_values keeps its slots across rows, so their strings are overwritten and the vector grows
    // only to the widest row.
    m_used = 0;
}

void ListSectionWriter::writeString(const QString& key, const QString& value)
{
    // A slot is appended only when this row has more values than any row before it.
    if (m_used == m_values.size())
        m_values.append(Value{});
    Value& v = m_values[m_used++];
    v.key = key;
    v.text = value;
    v.integer = false;
}

void ListSectionWriter::writeInteger(const QString& key, int value)
{
    if (m_used == m_values.size())
        m_values.append(Value{});
    Value& v = m_values[m_used++];
    v.key = key;
    // The slot's old text may remain; the integer flag decides whether text or number counts.
    v.number = value;
    v.integer = true;
}

bool ListSectionWriter::itemHolds(TXMLIniFile::Node item) const
{
    // What writing the values into an empty Item makes of it: one element per value in
    // order, each with its Type and its text (no text node when the text is empty).
    // Anything else, a repeated key included, is rebuilt, which is always right.
    TXMLIniFile::Node element = item.first_child();
    for (int i = 0; i < m_used; ++i, element = element.next_sibling()) {
        const Value& v = m_values[i];
        if (!element || element.type() != pugi::node_element ||
            !QAnyStringView::equal(QUtf8StringView(element.name()), v.key))
            return false;
        // The store writes the Type number in decimal: xdtInteger 9, xdtString 10.
        static_assert(int(TXMLNodeType::xdtInteger) == 9 && int(TXMLNodeType::xdtString) == 10);
        const pugi::xml_attribute type = element.first_attribute();
        // The element needs exactly one attribute, named Type, holding the decimal number for the
        // value's kind: an integer needs "9", and anything else has the item rebuilt.
        if (!type || type.next_attribute() || std::strcmp(type.name(), "Type") != 0 ||
            std::strcmp(type.value(), v.integer ? "9" : "10") != 0)
            return false;
        const TXMLIniFile::Node text = element.first_child();
        if (v.integer) {
            // Sixteen bytes hold any int in decimal (at most eleven characters with the sign).
            // to_chars is given one byte less, so the terminating NUL always fits.
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits - 1, v.number).ptr;
            *end = '\0';
            if (!text || text.type() != pugi::node_pcdata || text.next_sibling() ||
                std::strcmp(text.value(), digits) != 0)
                return false;
        } else if (v.text.isEmpty()) {
            // An empty string is stored with no text node, so any child here is a mismatch.
            if (text)
                return false;
        } else if (!text || text.type() != pugi::node_pcdata || text.next_sibling() ||
                   !sameStoredText(text.value(), v.text)) {
            return false;
        }
    }
    // Children left after the last value fail the match: an old item with three fields set against
    // a row of two is rebuilt.
    return !element;
}

void ListSectionWriter::writeValues(TXMLIniFile::Node item)
{
    for (int i = 0; i < m_used; ++i) {
        const Value& v = m_values[i];
        if (v.integer)
            m_ini.WriteInteger(v.key, v.number, item);
        else
            m_ini.WriteString(v.key, v.text, item);
    }
    ++m_rewritten;
}

void ListSectionWriter::settleItem()
{
    m_inItem = false;
    if (m_existing) {
        TXMLIniFile::Node item = m_existing;
        // The cursor moves on before the decision, so the next row is set against the following
        // old Item whether this one is kept or rebuilt.
        m_existing = m_existing.next_sibling();
        if (itemHolds(item))
            return;
        // remove_child is a direct pugi call, so the store is told of the change through
        // MarkModified before the values are written as into an empty Item.
        while (const TXMLIniFile::Node child = item.first_child())
            item.remove_child(child);
        m_ini.MarkModified();
        writeValues(item);
        return;
    }
    // Once the old items run out, each row creates an Item at the end of the list; last_child is
    // that new Item.
    if (!m_ini.CreateNode(QString::fromLatin1(kItem), m_list))
        throw KvError(QStringLiteral("ノード %1/Item を作成できません").arg(m_listPath));
    writeValues(m_list.last_child());
}

void ListSectionWriter::finish()
{
    if (m_inItem)
        settleItem();
    // Old Items beyond the last row are removed: five old Items and three rows leave m_existing at
    // the fourth, and the fourth and fifth are deleted.
    while (m_existing) {
        const TXMLIniFile::Node gone = m_existing;
        m_existing = m_existing.next_sibling();
        m_list.remove_child(gone);
        m_ini.MarkModified();
    }
    // The list is left as the current node, which rewrite in ListItems then closes with CloseNode.
    m_ini.OpenNode(m_listPath, false);
}
