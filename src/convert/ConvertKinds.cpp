// Desired business types. Their rows are the kinds of a master list, so the new entry
// gets one row per kind of the target's list, each filled from the source's row of the
// kind with the same name; a kind the source wished for that the target does not know is
// named in the report.
#include "convert/ConvertParts.h"

#include "convert/ListConversion.h"
#include "convert/MasterNames.h"
#include "pagerows/GridTables.h"
#include "pagerows/KibogyoshuKojiLayout.h"
#include "pagerows/PageRegistry.h"
#include "pagerows/SalesRatio.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The row key of the wish column. A carried row counts as wished when this cell, trimmed, equals
// kMark. It is also the key that the empty-list report points at.
const QString kWish = QStringLiteral("ShinseiFlag");
const QString kMark = QStringLiteral("○");

// How an edition's desired types list of a category keys its rows.
struct KindsShape
{
    // The page name that report places use.
    QString page;
    // Where the rows are read from the source and written to the target.
    QString listPath;
    // The kinds, in the order that gives the target its rows: one row per item.
    MasterList master;
    // The code column is in neither before nor after, because rows write it themselves between the
    // two.
    QString codeKey; // the key of the code: No1 (kinds) or No2 (sub-kinds)
    // When set, each row also gets No1, holding the parent code of its sub-kind.
    bool subKinds = false;
    QStringList before; // the columns written before the codes
    QStringList after;  // and after them
};

// Splits an edition's columns around the code column. For construction, the split is at the column
// keyed No1 in the construction layout. For the other categories, the split is at the grid's
// read-only columns: each one switches to after and is itself left out, and keyless columns are
// skipped. Sub-kinds are used except in Velmar and for Tatemono. So Darnow's Buppin list is keyed
// No2 over a master built from both GyoshuShoList and GyoshuDaiList.
KindsShape kindsShape(Edition edition, GyoshuCategory category, const TXMLIniFile& master)
{
    KindsShape s;
    const QString word = categoryWord(category);
    s.page = pageRow(categoryPage(PageId::Kibogyoshu_Koji, category)).name;
    if (category == GyoshuCategory::Koji) {
        s.listPath = qx9::list::KeishinList;
        s.master = MasterList(master, mst::list::KeishinList);
        s.codeKey = QStringLiteral("No1");
        bool afterCode = false;
        for (const GridColumn& c : KibogyoshuKojiLayout::forEdition(edition).columns()) {
            if (c.key == s.codeKey) {
                afterCode = true;
                continue;
            }
            (afterCode ? s.after : s.before) << c.key;
        }
        return s;
    }
    s.listPath = qx9::list::ShinseiGyoshuList(category);
    s.subKinds = edition != Edition::Velmar && category != GyoshuCategory::Tatemono;
    s.master = s.subKinds ? MasterList(master, mst::list::GyoshuShoList(category),
                                       mst::list::GyoshuDaiList(category))
                          : MasterList(master, mst::list::GyoshuDaiList(category));
    s.codeKey = s.subKinds ? QStringLiteral("No2") : QStringLiteral("No1");
    bool afterCode = false;
    for (const GridColumn& c : gridtables::kibogyoshuColumns(category, edition)) {
        if (c.kind == GridColumn::Kind::ReadOnly) {
            afterCode = true;
            continue;
        }
        if (!c.key.isEmpty())
            (afterCode ? s.after : s.before) << c.key;
    }
    return s;
}

// The typed columns without the code. They decide whether a row is in use, and they are paired
// between the editions.
QStringList dataKeys(const KindsShape& s)
{
    return s.before + s.after;
}

// Velmar and Darnow name the goods' sales classes alike but spell the key differently.
QHash<QString, QString> salesClassAliases(Edition from, Edition to)
{
    // Each entry maps the target's spelling to the source's, for classes 1 to 4. For example,
    // Velmar to Darnow gives EigyoKubun1 -> Eigyokubun1. Any other pair of editions gets an empty
    // map.
    QHash<QString, QString> aliases;
    for (int n = 1; n <= 4; ++n) {
        const QString velmar = QStringLiteral("Eigyokubun%1").arg(n);
        const QString darnow = QStringLiteral("EigyoKubun%1").arg(n);
        if (from == Edition::Velmar && to == Edition::Darnow)
            aliases.insert(darnow, velmar);
        if (from == Edition::Darnow && to == Edition::Velmar)
            aliases.insert(velmar, darnow);
    }
    return aliases;
}

// The code column is not among the keys, so a row holding only its code is not in use.
bool inUse(const ListRow& row, const QStringList& keys)
{
    for (const QString& key : keys)
        if (!isBlankValue(row.value(key)))
            return true;
    return false;
}

// The code of a source row: its stored code, else the kind at its position (the pages
// that build their rows from the master list write one item per kind, in its order).
int rowCode(const ListRow& row, const QString& codeKey, int index, const MasterList& master)
{
    // A row that has the key keeps its stored code, even when that code is 0. Only a row lacking
    // the key takes its code from the master item at its position. For example, the third row
    // without No1 gets the code of items().at(2), and a row past the list's end gets 0.
    const int code = storedCode(row.value(codeKey));
    if (code > 0 || row.contains(codeKey))
        return code;
    return index < master.items().size() ? master.items().at(index).code : 0;
}

// Used for the report, where a sub-kind shows as "[parent] name". The bare name is used when the
// parent has no name or withParent is false.
QString kindName(const MasterList& master, int code, bool withParent)
{
    const QString name = master.name(code);
    if (!withParent || master.parentName(code).isEmpty())
        return name;
    return QStringLiteral("[%1] %2").arg(master.parentName(code), name);
}

// Darnow's share of sales outside goods: 100 minus the typed shares, as its page shows it.
void writeOtherSales(ConvertContext& cx, const QList<ItemValues>& rows)
{
    // Gathers the text of every EigyoHiritsu cell of every row, in row order. It then writes their
    // complement, rounded to one decimal, under SonotaEigyohiritsu in the Buppin section.
    QStringList cells;
    for (const ItemValues& row : rows)
        for (const ItemValue& v : row)
            if (v.key.startsWith(QLatin1String("EigyoHiritsu")))
                cells << v.text;
    cx.target.OpenNode(qx9::section::ShinseiGyoshuJoho(GyoshuCategory::Buppin), true);
    cx.target.WriteString(QStringLiteral("SonotaEigyohiritsu"),
                          salesratio::oneDecimal(salesratio::otherSales(cells)));
}

// Still lists every kind of the target, one row each with its code and empty typed cells, so the
// page shows the full list with nothing chosen.
void writeEmptyKinds(ConvertContext& cx, const KindsShape& to)
{
    QList<ItemValues> rows;
    for (int i = 0; i < to.master.items().size(); ++i) {
        const MasterList::Item& item = to.master.items().at(i);
        // RowID counts from 0 here.
        ItemValues values{{QStringLiteral("RowID"), QString::number(i)}};
        for (const QString& key : to.before)
            values.append({key, QString()});
        values.append({to.codeKey, QString::number(item.code)});
        if (to.subKinds)
            values.append({QStringLiteral("No1"), QString::number(std::max(0, item.parent))});
        for (const QString& key : to.after)
            values.append({key, QString()});
        rows.append(values);
    }
    // Darnow's Buppin page gets its other-sales figure even when every share is empty.
    if (cx.to == Edition::Darnow && cx.toCategory == GyoshuCategory::Buppin)
        writeOtherSales(cx, rows);
    writeItems(cx.target, to.listPath, rows);
}

} // namespace

void convertKinds(ConvertContext& cx)
{
    // Each side is shaped from its own edition, category and master, so a row's code is read
    // against the source's list and written against the target's list.
    const KindsShape from = kindsShape(cx.from, cx.fromCategory, cx.fromMaster);
    const KindsShape to = kindsShape(cx.to, cx.toCategory, cx.toMaster);
    const QList<ListRow> sourceRows = cx.sourceRows(from.listPath);
    const QStringList sourceKeys = dataKeys(from);
    const GridInfo sourceGrids = gridsOf(cx.from, cx.fromCategory);
    const GridInfo targetGrids = gridsOf(cx.to, cx.toCategory);
    const ReviewGrid* sourceGrid = sourceGrids.find(from.listPath);
    const ReviewGrid* targetGrid = targetGrids.find(to.listPath);
    // Captions of the code columns, for the report lines.
    const QString kindCaption = columnCaption(targetGrid, to.codeKey);
    const QString sourceKindCaption = columnCaption(sourceGrid, from.codeKey);

    // The construction kinds of work and the other categories' kinds are lists of two
    // different things: between them nothing passes.
    const bool sameKind =
        (cx.fromCategory == GyoshuCategory::Koji) == (cx.toCategory == GyoshuCategory::Koji);
    if (!sameKind) {
        // Only rows in use are counted, and they are reported together in one line with their
        // number.
        int wished = 0;
        for (const ListRow& row : sourceRows)
            wished += inUse(row, sourceKeys) ? 1 : 0;
        if (wished > 0)
            cx.add(
                ConversionOutcome::LeftOut,
                cx.sourcePlace(from.page, columnCaption(sourceGrid, from.codeKey)),
                QStringLiteral("この業種区分では希望業種の一覧が異なります（%1行）").arg(wished));
        writeEmptyKinds(cx, to);
        cx.add(ConversionOutcome::Empty,
               cx.targetPlace(to.page, QString(), kindCaption, 0, to.listPath, kWish),
               QStringLiteral("希望する業種を選択してください"));
        return;
    }

    const QList<ColumnPair> pairs =
        pairColumns(sourceKeys, dataKeys(to), salesClassAliases(cx.from, cx.to));
    // Records which source row fills each target code. The first source row that reaches a code
    // wins it.
    QHash<int, int> sourceOfCode; // target code -> source row
    QList<ListRow> carried;
    int wished = 0;
    int leftOut = 0;
    for (int i = 0; i < sourceRows.size(); ++i) {
        const ListRow& row = sourceRows.at(i);
        if (!inUse(row, sourceKeys))
            continue;
        // The row's index i is passed so that a row without a stored code takes the source
        // master's kind at that position.
        const int code = rowCode(row, from.codeKey, i, from.master);
        const QString name = from.master.name(code);
        // Matching is by name and parent name, since codes differ between editions. A negative
        // code means no single match; more than one candidate means the name is ambiguous.
        const MasterList::Match match = to.master.find(name, from.master.parentName(code));
        const QString shown = kindName(from.master, code, from.subKinds);
        if (match.code < 0) {
            // An empty name means the stored code is not in the source's own list.
            QString why = name.isEmpty()
                              ? QStringLiteral("変換元の一覧にない業種コードです（%1）").arg(code)
                              : QStringLiteral("この申請先の一覧に同じ名称の業種がありません");
            if (match.candidates.size() > 1)
                why = QStringLiteral("この申請先の一覧に同じ名称の業種が%1つあり、"
                                     "どれか決められません")
                          .arg(match.candidates.size());
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, sourceKindCaption, i), why,
                   shown);
            ++leftOut;
            continue;
        }
        // A later row that reaches the same kind is reported but not counted in leftOut, so it
        // does not trigger the totals warning below.
        if (sourceOfCode.contains(match.code)) {
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, sourceKindCaption, i),
                   QStringLiteral("同じ業種の行が先にあります"), shown);
            continue;
        }
        sourceOfCode.insert(match.code, i);
        carried.append(row);
        wished += row.value(kWish).trimmed() == kMark ? 1 : 0;
    }

    QList<ItemValues> rows;
    // Rows follow the target master's order, not the source's. A kind with no source row gets
    // empty typed cells.
    for (int i = 0; i < to.master.items().size(); ++i) {
        const MasterList::Item& item = to.master.items().at(i);
        const int source = sourceOfCode.value(item.code, -1);
        const ListRow row = source >= 0 ? sourceRows.at(source) : ListRow();
        // Finds the source column paired with a target key, through the aliases as well. An
        // unpaired key, or a pair without a source, gives an empty cell.
        const auto valueOf = [&](const QString& key) {
            for (const ColumnPair& p : pairs)
                if (p.target == key && !p.source.isEmpty())
                    return row.value(p.source);
            return QString();
        };
        // RowID counts from 0, as in writeEmptyKinds.
        ItemValues values{{QStringLiteral("RowID"), QString::number(i)}};
        for (const QString& key : to.before)
            values.append({key, valueOf(key)});
        values.append({to.codeKey, QString::number(item.code)});
        if (to.subKinds)
            values.append({QStringLiteral("No1"), QString::number(std::max(0, item.parent))});
        for (const QString& key : to.after)
            values.append({key, valueOf(key)});
        rows.append(values);
    }
    // Computed from the rows just built, before they are written.
    if (cx.to == Edition::Darnow && cx.toCategory == GyoshuCategory::Buppin)
        writeOtherSales(cx, rows);
    writeItems(cx.target, to.listPath, rows);

    // The wished count only covers carried rows.
    if (!carried.isEmpty())
        cx.add(ConversionOutcome::Carried,
               cx.targetPlace(to.page, QString(), kindCaption, -1, to.listPath),
               QStringLiteral("%1業種の入力を引き継ぎました（うち希望%2業種）")
                   .arg(carried.size())
                   .arg(wished));
    else
        cx.add(ConversionOutcome::Empty,
               cx.targetPlace(to.page, QString(), kindCaption, 0, to.listPath, kWish),
               QStringLiteral("希望する業種を選択してください"));
    // Reports the typed columns of the carried rows that have no place on the target.
    noteColumns(cx, carried, pairs, sourceKeys, sourceGrid, targetGrid, from.page);
    // The totals below the construction grid were typed over the source's rows.
    if (leftOut > 0 && cx.toCategory == GyoshuCategory::Koji)
        cx.add(ConversionOutcome::Empty,
               cx.targetPlace(to.page, QStringLiteral("plKEdtMotokeKanseikojidakaNenheikinGokei"),
                              QStringLiteral("合計欄"), -1, qx9::section::KeishinJoho,
                              QStringLiteral("MotokeKanseikojidakaNenheikinGokei")),
               QStringLiteral("引き継げなかった業種の数値が合計に含まれています。"
                              "合計を確認してください"));
}
