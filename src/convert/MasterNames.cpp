/*
 * Loads one master list of an installation, indexed by code and by width-folded name, and
 * optionally the names of its parents, so that a code in one installation can be found by name in
 * another's list. The constructor builds every index once; name, parent and parentName look up by
 * code, and find looks up by name and uses the parent's name to tell apart items of one name.
 */
#include "convert/MasterNames.h"

#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"

namespace {

// The trimmed field as an integer; ok is false when it is empty or not a number.
int codeOf(const ListRow& item, const QString& field, bool* ok)
{
    return item.value(field).trimmed().toInt(ok);
}

} // namespace

QString masterMatchName(const QString& name)
{
    // Compatibility decomposition folds full-width letters and digits to their plain
    // forms and half-width katakana to full width; every kind of blank goes.
    const QString folded = name.normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(folded.size());
    for (QChar c : folded)
        if (!c.isSpace())
            out += c;
    // "Ａ 社" becomes "A社": the full-width letter folds to plain and the blank is dropped.
    return out;
}

// Items whose No is not a number are dropped, and of two items with one code only the first is
// indexed; m_byName can hold several indexes for one folded name.
MasterList::MasterList(const TXMLIniFile& master, const QString& listPath,
                       const QString& parentPath)
    : m_path(listPath)
{
    const QString kNo = QStringLiteral("No");
    const QString kName = QStringLiteral("Meisho");
    for (const ListRow& row : listitems::read(master, listPath)) {
        bool ok = false;
        Item item;
        item.code = codeOf(row, kNo, &ok);
        if (!ok)
            continue; // an item without a code can never be chosen
        item.name = row.value(kName);
        if (!parentPath.isEmpty()) {
            bool parentOk = false;
            const int parent = codeOf(row, QStringLiteral("ParentNo"), &parentOk);
            // A ParentNo that is not a number leaves the item without a parent (-1).
            item.parent = parentOk ? parent : -1;
        }
        if (m_byCode.contains(item.code))
            continue; // the first of a code is the one the pages find
        // The index is taken before the append, so it is the item's position in m_items.
        m_byCode.insert(item.code, int(m_items.size()));
        m_byName[masterMatchName(item.name)].append(int(m_items.size()));
        m_items.append(item);
    }
    if (parentPath.isEmpty())
        return;
    // In the parent list too, the first name of a code is the one kept.
    for (const ListRow& row : listitems::read(master, parentPath)) {
        bool ok = false;
        const int code = codeOf(row, kNo, &ok);
        if (ok && !m_parentNames.contains(code))
            m_parentNames.insert(code, row.value(kName));
    }
}

QString MasterList::name(int code) const
{
    const auto it = m_byCode.constFind(code);
    return it == m_byCode.constEnd() ? QString() : m_items.at(*it).name;
}

// -1 both for a code the list lacks and for an item without a parent.
int MasterList::parent(int code) const
{
    const auto it = m_byCode.constFind(code);
    return it == m_byCode.constEnd() ? -1 : m_items.at(*it).parent;
}

QString MasterList::parentName(int code) const
{
    return m_parentNames.value(parent(code));
}

// An empty folded name finds nothing. Two items named "舗装" under parents "土木" and "建築", asked with
// parent "土木", narrow to one and set code; a parent name that matches none keeps both as
// candidates with code -1.
MasterList::Match MasterList::find(const QString& name, const QString& parentName) const
{
    Match match;
    const QString key = masterMatchName(name);
    if (key.isEmpty())
        return match;
    QList<int> found = m_byName.value(key);
    if (found.size() > 1 && !parentName.isEmpty()) {
        const QString parentKey = masterMatchName(parentName);
        QList<int> under;
        for (int index : std::as_const(found))
            if (masterMatchName(m_parentNames.value(m_items.at(index).parent)) == parentKey)
                under.append(index);
        if (!under.isEmpty())
            found = under;
    }
    for (int index : std::as_const(found))
        match.candidates.append(m_items.at(index).code);
    // candidates lists every item left, the single match included.
    if (found.size() == 1)
        match.code = m_items.at(found.first()).code;
    return match;
}
