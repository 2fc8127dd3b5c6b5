// Track records: every work passes row by row, its business type by name; the summary
// block passes only between pages of the same form.
#include "convert/ConvertParts.h"

#include "convert/ListConversion.h"
#include "convert/MasterNames.h"
#include "pagerows/JissekiLayout.h"
#include "pagerows/JissekiSummarySpec.h"
#include "pagerows/PageRegistry.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// Numbers the list rows; summaryHolds ignores this key, so a numbered row with no other value does
// not count as data.
const QString kRowId = QStringLiteral("RowID");

// One side's track record page. When exists is false, the edition and category have no such page
// and every other field stays default.
struct WorksShape
{
    bool exists = false;
    JissekiLayout layout;
    QString page;
    QString listPath;
    QStringList dataKeys; // the typed columns, the code left out
    QString codeCaption;
    // Translates business-type codes to names and back; left default when the layout has no code
    // column.
    MasterList codes;
};

// Typed columns are the editable ones that have a key. The code column is excluded, and its title,
// with whitespace simplified and spaces removed, becomes codeCaption for notes.
WorksShape worksShape(Edition edition, GyoshuCategory category, const TXMLIniFile& master)
{
    WorksShape s;
    s.exists = hasJissekiPage(edition, category);
    if (!s.exists)
        return s;
    s.layout = jissekiLayout(edition, category);
    s.page = pageRow(categoryPage(PageId::Jisseki_Koji, category)).name;
    s.listPath = qx9::list::JissekiShosaiList(category);
    for (int c = 0; c < s.layout.columns.size(); ++c) {
        const GridColumn& column = s.layout.columns.at(c);
        if (c == s.layout.codeColumn) {
            s.codeCaption = column.title.simplified().remove(u' ');
            continue;
        }
        if (column.isEditable() && !column.key.isEmpty())
            s.dataKeys << column.key;
    }
    if (s.layout.code == JissekiCode::None)
        return s;
    // A construction work's type is a kind of work of the desired types: Velmar chooses it
    // from that list, the towns from the kinds chosen on the desired types page.
    if (category == GyoshuCategory::Koji)
        s.codes = MasterList(master, mst::list::KeishinList);
    else if (s.layout.code == JissekiCode::Goods3)
        s.codes = MasterList(master, s.layout.master.list,
                             mst::list::GyoshuDaiList(GyoshuCategory::Buppin));
    else
        s.codes = MasterList(master, s.layout.master.list);
    return s;
}

// Reads the stored code by the layout's code kind: Text from No1 with storedCode's second argument
// 2, Goods3 from No2, and both two-digit kinds from No1. None gives 0, which callers treat as no
// code.
int sourceCode(const ListRow& row, JissekiCode code)
{
    switch (code) {
    case JissekiCode::None:
        return 0;
    case JissekiCode::Text:
        return storedCode(row.value(QStringLiteral("No1")), 2);
    case JissekiCode::Goods3:
        return storedCode(row.value(QStringLiteral("No2")));
    case JissekiCode::TwoDigits:
    case JissekiCode::TwoDigitsZero:
        break;
    }
    return storedCode(row.value(QStringLiteral("No1")));
}

// Writes a code in the target's form. Text pads it to two digits and appends a '0', so 7 becomes
// "070". Goods3 writes the full code to No2 and value / 100 to No1, so 1234 gives No2 "1234" and
// No1 "12". The two-digit kinds write the plain number. An unmatched code arrives as 0 and is
// written in the same forms.
void appendCode(ItemValues& values, JissekiCode code, int value)
{
    switch (code) {
    case JissekiCode::None:
        return;
    case JissekiCode::Text:
        values.append({QStringLiteral("No1"),
                       QString::number(value).rightJustified(2, u'0') + QLatin1Char('0')});
        return;
    case JissekiCode::Goods3:
        values.append({QStringLiteral("No2"), QString::number(value), true});
        values.append({QStringLiteral("No1"), QString::number(value / 100), true});
        return;
    case JissekiCode::TwoDigits:
    case JissekiCode::TwoDigitsZero:
        values.append({QStringLiteral("No1"), QString::number(value), true});
        return;
    }
}

// A row is used when any typed column is non-blank or it has a code above 0, so a row with only a
// code still passes.
bool rowHolds(const ListRow& row, const WorksShape& s)
{
    for (const QString& key : s.dataKeys)
        if (!isBlankValue(row.value(key)))
            return true;
    return sourceCode(row, s.layout.code) > 0;
}

// Velmar's construction page asks two questions above its list.
void convertQuestions(ConvertContext& cx, const WorksShape& from, const WorksShape& to)
{
    const QString node = qx9::section::JissekiSokatsuJoho(GyoshuCategory::Koji);
    const QStringList keys = {QStringLiteral("JuchuJissekiFlag1"),
                              QStringLiteral("JuchuJissekiFlag2")};
    const QStringList captions = {QStringLiteral("直前２年間のVelmar市発注工事の有無"),
                                  QStringLiteral("直前２年間のその他の官公庁発注工事の有無")};
    // The source has answers only when its page exists and its layout asks the questions.
    const bool asked = from.exists && from.layout.yesNoQuestions;
    const ListRow values = asked ? cx.sourceValues(node) : ListRow();
    // Each answer is written as "1" only when the source had "1"; anything else, blank included,
    // becomes "0". When the source never asked, each question also gets an Empty note to check the
    // choice.
    if (to.exists && to.layout.yesNoQuestions) {
        cx.target.OpenNode(node, true);
        for (int q = 0; q < keys.size(); ++q) {
            const QString value = values.value(keys.at(q)) == QLatin1String("1")
                                      ? QStringLiteral("1")
                                      : QStringLiteral("0");
            cx.target.WriteString(keys.at(q), value);
            if (!asked)
                cx.add(ConversionOutcome::Empty,
                       cx.targetPlace(to.page,
                                      QStringLiteral("rdbtnJuchuJissekiFlag%1_").arg(q + 1),
                                      captions.at(q), -1, node, keys.at(q)),
                       QStringLiteral("この申請先だけの項目です。選択を確認してください"));
        }
        return;
    }
    // A target without the questions notes only the "1" answers as LeftOut; "0" answers drop
    // silently.
    if (!asked)
        return;
    for (int q = 0; q < keys.size(); ++q)
        if (values.value(keys.at(q)) == QLatin1String("1"))
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, captions.at(q)),
                   QStringLiteral("この申請先の様式にない項目です"), QStringLiteral("有"));
}

// True when any scalar value, or any list cell other than RowID, is non-blank.
bool summaryHolds(const ListRow& values, const QList<ListRow>& items)
{
    for (const QString& v : values)
        if (!isBlankValue(v))
            return true;
    for (const ListRow& item : items)
        for (auto it = item.constBegin(); it != item.constEnd(); ++it)
            if (it.key() != kRowId && !isBlankValue(it.value()))
                return true;
    return false;
}

// The summary block: the business years and the amounts per field of business.
void convertSummary(ConvertContext& cx, const WorksShape& from, const WorksShape& to)
{
    const JissekiSummaryKind fromKind =
        from.exists ? from.layout.summary : JissekiSummaryKind::None;
    const JissekiSummaryKind toKind = to.exists ? to.layout.summary : JissekiSummaryKind::None;
    QString sourceCaption;
    ListRow sourceValues;
    QList<ListRow> sourceItems;
    if (fromKind != JissekiSummaryKind::None) {
        const JissekiSummarySpec spec = jissekiSummarySpec(fromKind, cx.from);
        sourceCaption = spec.caption;
        sourceValues = cx.sourceValues(spec.section());
        sourceItems = cx.sourceRows(spec.section() + QLatin1Char('/') + spec.listName);
    }
    const bool sourceHolds = summaryHolds(sourceValues, sourceItems);
    // A target without a summary writes nothing and notes the source table once, only if it held
    // data.
    if (toKind == JissekiSummaryKind::None) {
        if (sourceHolds)
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, sourceCaption),
                   QStringLiteral("この申請先の様式にない表です"));
        return;
    }
    const JissekiSummarySpec spec = jissekiSummarySpec(toKind, cx.to);
    // Values carry only between identical summary kinds. Otherwise every target key is still
    // written, but blank.
    const bool same = fromKind == toKind;
    int carried = 0;
    int dropped = 0;
    cx.target.OpenNode(spec.section(), true);
    if (spec.ki2) {
        const QString ki2 = same ? sourceValues.value(QStringLiteral("Ki2")) : QString();
        carried += isBlankValue(ki2) ? 0 : 1;
        cx.target.WriteString(QStringLiteral("Ki2"), ki2);
    }
    // Each period k has a start key and an end key. Values in a period the target disables are
    // cleared and counted: a disabled period 2 with both dates set adds 2 to dropped.
    for (int k : spec.periods) {
        for (const QString& name :
             {QStringLiteral("EigyonendoKaishi%1"), QStringLiteral("EigyonendoShuryo%1")}) {
            const QString key = name.arg(k);
            QString value = same ? sourceValues.value(key) : QString();
            // A period the target's page does not let the user type stays empty.
            if (spec.disabledPeriods.contains(k) && !isBlankValue(value)) {
                ++dropped;
                value.clear();
            }
            carried += isBlankValue(value) ? 0 : 1;
            cx.target.WriteString(key, value);
        }
    }
    QList<ItemValues> rows;
    for (int r = 0; r < spec.rows.size(); ++r) {
        const JissekiSummaryRow& row = spec.rows.at(r);
        // Source rows are matched by position, not by their RowID; target rows past the source's
        // end read an empty row.
        const ListRow item = same && r < sourceItems.size() ? sourceItems.at(r) : ListRow();
        ItemValues values;
        if (spec.rowIds)
            values.append({kRowId, QString::number(row.n)});
        for (const JissekiSummaryColumn& column : spec.columns) {
            QString value = item.value(column.key);
            // A value in a disabled column or row is cleared and counted as dropped rather than
            // carried.
            if ((column.disabled || row.disabled) && !isBlankValue(value)) {
                ++dropped;
                value.clear();
            }
            carried += isBlankValue(value) ? 0 : 1;
            values.append({column.key, value});
        }
        rows.append(values);
    }
    writeItems(cx.target, spec.section() + QLatin1Char('/') + spec.listName, rows);

    if (same && carried > 0)
        cx.add(ConversionOutcome::Carried, cx.targetPlace(to.page, QString(), spec.caption),
               QStringLiteral("%1項目を引き継ぎました").arg(carried));
    if (same && dropped > 0)
        cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, spec.caption),
               QStringLiteral("この申請先では入力しない欄の値です（%1項目）").arg(dropped));
    if (!same && sourceHolds)
        cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, sourceCaption),
               QStringLiteral("この申請先とは表の区分が異なります"));
    // Differing kinds always ask the user to fill the target's table; the same kind asks only when
    // nothing was carried.
    if (!same || carried == 0)
        cx.add(ConversionOutcome::Empty, cx.targetPlace(to.page, QString(), spec.caption),
               same ? QStringLiteral("入力してください")
                    : QStringLiteral("この申請先の表の区分で入力してください"));
}

void convertList(ConvertContext& cx, const WorksShape& from, const WorksShape& to)
{
    // A missing source page gives no rows, so a new target list is written with no rows.
    const QList<ListRow> all = from.exists ? cx.sourceRows(from.listPath) : QList<ListRow>();
    QList<ListRow> used;
    for (const ListRow& row : all)
        if (rowHolds(row, from))
            used.append(row);
    if (!to.exists) {
        if (!used.isEmpty())
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, QStringLiteral("実績")),
                   QStringLiteral("この申請先のこの業種区分には実績のページがありません（%1行）")
                       .arg(used.size()));
        return;
    }
    const GridInfo sourceGrids = gridsOf(cx.from, cx.fromCategory);
    const GridInfo targetGrids = gridsOf(cx.to, cx.toCategory);
    const ReviewGrid* sourceGrid = from.exists ? sourceGrids.find(from.listPath) : nullptr;
    const ReviewGrid* targetGrid = targetGrids.find(to.listPath);
    // An empty target column list is replaced by an empty key list before pairing.
    const QList<ColumnPair> pairs =
        pairColumns(from.dataKeys, to.layout.columns.isEmpty() ? QStringList() : to.dataKeys);
    const bool codeFrom = from.exists && from.layout.code != JissekiCode::None;
    const bool codeTo = to.layout.code != JissekiCode::None;
    // Goods3 keeps its full code in No2, so notes about codes point there.
    const QString codeKey =
        to.layout.code == JissekiCode::Goods3 ? QStringLiteral("No2") : QStringLiteral("No1");

    QList<ItemValues> rows;
    int coded = 0;
    for (int r = 0; r < used.size(); ++r) {
        const ListRow& row = used.at(r);
        // RowID is renumbered from 1 in the order of used rows, so dropped empty rows close up.
        ItemValues values{{kRowId, QString::number(r + 1)}};
        int code = 0;
        // A code carries only when both sides have a code column. The stored code becomes a name
        // through the source master, and that name, together with its parent's name, is looked up
        // in the target master. Failure adds a LeftOut note at row r: one message when the source
        // master does not know the code, another when several target entries share the name, and
        // another when none do. The code stays 0 in that case.
        if (codeFrom && codeTo) {
            const int stored = sourceCode(row, from.layout.code);
            if (stored > 0) {
                const QString name = from.codes.name(stored);
                const MasterList::Match match = to.codes.find(name, from.codes.parentName(stored));
                if (match.code > 0) {
                    code = match.code;
                    ++coded;
                } else {
                    cx.add(
                        ConversionOutcome::LeftOut,
                        cx.targetPlace(to.page, codeKey, to.codeCaption, r, to.listPath, codeKey),
                        name.isEmpty()
                            ? QStringLiteral("変換元の一覧にない業種コードです（%1）").arg(stored)
                        : match.candidates.size() > 1
                            ? QStringLiteral("この申請先の一覧に同じ名称の業種が複数あります")
                            : QStringLiteral("この申請先の一覧に同じ名称の業種がありません"),
                        name.isEmpty() ? QString::number(stored) : name);
                }
            }
        }
        // Target columns are filled in layout order. The code column always gets appendCode, even
        // with code 0. Other editable columns take the value from the source column paired with
        // them, the last matching pair winning, or blank when there is none.
        for (int c = 0; c < to.layout.columns.size(); ++c) {
            if (c == to.layout.codeColumn) {
                appendCode(values, to.layout.code, code);
                continue;
            }
            const GridColumn& column = to.layout.columns.at(c);
            if (!column.isEditable() || column.key.isEmpty())
                continue;
            QString value;
            for (const ColumnPair& p : pairs)
                if (p.target == column.key && !p.source.isEmpty())
                    value = row.value(p.source);
            values.append({column.key, value});
        }
        rows.append(values);
    }
    // With no used rows, the target list is not written at all.
    if (!rows.isEmpty())
        writeItems(cx.target, to.listPath, rows);

    if (!used.isEmpty()) {
        cx.add(ConversionOutcome::Carried,
               cx.targetPlace(to.page, QString(), QStringLiteral("実績"), -1, to.listPath),
               codeTo && codeFrom ? QStringLiteral("%1行を引き継ぎました（業種コード%2行）")
                                        .arg(used.size())
                                        .arg(coded)
                                  : QStringLiteral("%1行を引き継ぎました").arg(used.size()));
        // Source codes with no target column are noted once, with the number of rows that held
        // one.
        if (codeFrom && !codeTo) {
            int withCode = 0;
            for (const ListRow& row : used)
                withCode += sourceCode(row, from.layout.code) > 0 ? 1 : 0;
            if (withCode > 0)
                cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(from.page, from.codeCaption),
                       QStringLiteral("この申請先の様式にない列です（%1行）").arg(withCode));
        }
        if (codeTo && !codeFrom)
            cx.add(ConversionOutcome::Empty,
                   cx.targetPlace(to.page, codeKey, to.codeCaption, 0, to.listPath, codeKey),
                   QStringLiteral("この申請先だけの列です。入力してください（%1行）")
                       .arg(used.size()));
    }
    // Called even when no rows were used.
    noteColumns(cx, used, pairs, from.dataKeys, sourceGrid, targetGrid, from.page);
}

} // namespace

// Neither side having the page leaves the target untouched. The list and the summary are converted
// in the target page's order, and emptySokatsuNode creates the summary node even when nothing was
// written under it.
void convertWorks(ConvertContext& cx)
{
    const WorksShape from = worksShape(cx.from, cx.fromCategory, cx.fromMaster);
    const WorksShape to = worksShape(cx.to, cx.toCategory, cx.toMaster);
    if (!from.exists && !to.exists)
        return;
    convertQuestions(cx, from, to);
    if (to.exists && to.layout.listBeforeSummary) {
        convertList(cx, from, to);
        convertSummary(cx, from, to);
    } else {
        convertSummary(cx, from, to);
        convertList(cx, from, to);
    }
    if (to.exists && to.layout.emptySokatsuNode)
        cx.target.OpenNode(qx9::section::JissekiSokatsuJoho(cx.toCategory), true);
}
