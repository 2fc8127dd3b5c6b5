/*
 * Shared steps of the list conversions: rows are written as items, stored codes are parsed, each
 * target column is paired with a source column, and the report notes the columns that do not pass.
 * pairColumns makes the pairs, unpairedSource takes the rest, and noteColumns reports both sides.
 */
#include "convert/ListConversion.h"

#include "storage/ListSectionWriter.h"
#include "storage/TXMLIniFile.h"

// The path is split at its last '/', so "/Section/List" gives section "/Section" and list "List";
// each row opens one item, and finish closes the list after every row is written.
void writeItems(TXMLIniFile& target, const QString& listPath, const QList<ItemValues>& rows)
{
    const qsizetype cut = listPath.lastIndexOf(u'/');
    ListSectionWriter list(target, listPath.left(cut), listPath.mid(cut + 1));
    for (const ItemValues& row : rows) {
        list.beginItem();
        for (const ItemValue& v : row) {
            // Integer values go through toInt, so text that is not a number is written as 0.
            if (v.integer)
                list.writeInteger(v.key, v.text.toInt());
            else
                list.writeString(v.key, v.text);
        }
    }
    list.finish();
}

// The text is trimmed, cut to leadingDigits characters when that is positive, and then only its
// leading run of digits counts: "12:土木" gives 12, "0305" with 2 digits gives "03" and 3, "abc"
// gives 0.
int storedCode(const QString& text, int leadingDigits)
{
    QString t = text.trimmed();
    if (leadingDigits > 0)
        t = t.left(leadingDigits);
    int digits = 0;
    while (digits < t.size() && t.at(digits) >= u'0' && t.at(digits) <= u'9')
        ++digits;
    return digits == 0 ? 0 : t.left(digits).toInt();
}

// The first grid whose listPath matches; the pointer is valid while this GridInfo lives.
const ReviewGrid* GridInfo::find(const QString& listPath) const
{
    for (const ReviewGrid& g : grids)
        if (g.listPath == listPath)
            return &g;
    return nullptr;
}

GridInfo gridsOf(Edition edition, GyoshuCategory category)
{
    return {reviewGrids(edition, category)};
}

// One pair per target key, in target order; the same key wins over the alias, which counts only
// when the source has it. Source {A,B}, target {A,C}, alias C→B give (A,A),(C,B); without the
// alias C gets an empty source.
QList<ColumnPair> pairColumns(const QStringList& sourceKeys, const QStringList& targetKeys,
                              const QHash<QString, QString>& sourceOfTarget)
{
    QList<ColumnPair> pairs;
    for (const QString& t : targetKeys) {
        QString s;
        if (sourceKeys.contains(t))
            s = t;
        else if (sourceKeys.contains(sourceOfTarget.value(t)))
            s = sourceOfTarget.value(t);
        pairs.append({t, s});
    }
    return pairs;
}

// Source keys that no pair uses, in the source's order.
QStringList unpairedSource(const QStringList& sourceKeys, const QList<ColumnPair>& pairs)
{
    QStringList out;
    for (const QString& s : sourceKeys) {
        bool used = false;
        for (const ColumnPair& p : pairs)
            used = used || p.source == s;
        if (!used)
            out << s;
    }
    return out;
}

// A null grid or a key the grid does not show gives the key itself.
QString columnCaption(const ReviewGrid* grid, const QString& key)
{
    const ReviewColumn* c = grid ? grid->column(key) : nullptr;
    return c ? c->caption : key;
}

// Each unpaired source column counts its non-blank values and keeps the first as the example; a
// column blank in every row makes no line.
void noteColumns(ConvertContext& cx, const QList<ListRow>& rows, const QList<ColumnPair>& pairs,
                 const QStringList& sourceKeys, const ReviewGrid* sourceGrid,
                 const ReviewGrid* targetGrid, const QString& sourcePage)
{
    for (const QString& key : unpairedSource(sourceKeys, pairs)) {
        int filled = 0;
        QString example;
        for (const ListRow& row : rows) {
            if (isBlankValue(row.value(key)))
                continue;
            if (example.isEmpty())
                example = row.value(key);
            ++filled;
        }
        if (filled > 0)
            cx.add(ConversionOutcome::LeftOut,
                   cx.sourcePlace(sourcePage, columnCaption(sourceGrid, key)),
                   QStringLiteral("この申請先の様式にない列です（%1行）").arg(filled), example);
    }
    // Target-only columns are reported only when a target grid shows them and rows were carried.
    if (!targetGrid || rows.isEmpty())
        return;
    for (const ColumnPair& p : pairs) {
        if (!p.source.isEmpty())
            continue;
        const ReviewColumn* c = targetGrid->column(p.target);
        if (!c)
            continue; // a value the page keeps but does not show
        // The count is every carried row, since no row can fill the column; the place points at
        // the list's first row.
        cx.add(
            ConversionOutcome::Empty,
            cx.targetPlace(targetGrid->page, c->key, c->caption, 0, targetGrid->listPath, c->key),
            QStringLiteral("この申請先だけの列です。入力してください（%1行）").arg(rows.size()));
    }
}
