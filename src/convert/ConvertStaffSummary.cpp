// The technical staff summary: one row per qualification of the master list, the counts
// carried from the source's row of the same name. The editions count differently: Velmar
// and Quell type one count (Quell the applying office's, the delegate's when there is
// one), Darnow the whole company's and the delegate's.
#include "convert/ConvertStaff.h"

#include "convert/ListConversion.h"
#include "convert/MasterNames.h"
#include "pagerows/GijutsushokuinSokatsuTables.h"
#include "pagerows/PageRegistry.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// kCompany and kDelegate are the only meanings shared across editions; every other count column
// keeps its own key as its meaning, so it can only match a column with the same key on the other
// side.
const QString kCompany = QStringLiteral("company");
const QString kDelegate = QStringLiteral("delegate");

// A count column as stored, plus what it counts; source and target columns are paired by meaning,
// never by key.
struct CountColumn
{
    QString key;
    QString meaning; // what is counted: kCompany, kDelegate, or a count of the page's own
};

// ZenshaShokuinsu always means the company's count. Shokuinsu means the delegate's count for
// Darnow, and for Quell only when the entry is delegated; otherwise it means the company's. For
// example, Quell with delegated true maps Shokuinsu to kDelegate, while Velmar always maps it to
// kCompany.
QList<CountColumn> countColumns(const SokatsuVariant& v, bool delegated)
{
    QList<CountColumn> out;
    for (const SokatsuCount& c : v.counts) {
        QString meaning = c.key;
        if (c.key == QLatin1String("ZenshaShokuinsu"))
            meaning = kCompany;
        else if (c.key == QLatin1String("Shokuinsu"))
            meaning = v.edition == Edition::Darnow || (v.edition == Edition::Quell && delegated)
                          ? kDelegate
                          : kCompany;
        out.append({c.key, meaning});
    }
    return out;
}

// Returns the row's value in the first column with this meaning and reports through found, which
// must not be null. Called with an empty ListRow, it only tests whether the column list has that
// meaning.
QString countOf(const QList<CountColumn>& columns, const QString& meaning, const ListRow& row,
                bool* found)
{
    for (const CountColumn& c : columns)
        if (c.meaning == meaning) {
            *found = true;
            return row.value(c.key);
        }
    *found = false;
    return QString();
}

// Both the source and the target qualification lists are read through this path, each from its own
// master file.
QString masterListOf(GyoshuCategory category)
{
    return mst::list::YushikakuSokatsuKubunList(category);
}

} // namespace

void convertStaffSummary(ConvertContext& cx)
{
    // Either variant may be null when that edition and category have no summary. A null source
    // means nothing is read; a null target means nothing is written.
    const SokatsuVariant* from = sokatsuVariant(cx.from, cx.fromCategory);
    const SokatsuVariant* to = sokatsuVariant(cx.to, cx.toCategory);
    const QString fromPage =
        pageRow(categoryPage(PageId::GijutsushokuinSokatsu_Koji, cx.fromCategory)).name;
    const QString toPage =
        pageRow(categoryPage(PageId::GijutsushokuinSokatsu_Koji, cx.toCategory)).name;
    const QString fromList = qx9::list::GijutsushokuinsokatsuList(cx.fromCategory);
    const QString toList = qx9::list::GijutsushokuinsokatsuList(cx.toCategory);
    const QString kName = QStringLiteral("資格");

    // Stays empty when there is no source variant, so holds rejects every row.
    QList<CountColumn> fromCounts;
    if (from)
        fromCounts = countColumns(*from, cx.delegated);
    // A row is used only when one of its count columns is non-blank. Rows with just a
    // qualification name are dropped here and never produce a note.
    const auto holds = [&](const ListRow& row) {
        for (const CountColumn& c : fromCounts)
            if (!isBlankValue(row.value(c.key)))
                return true;
        return false;
    };
    QList<ListRow> used;
    if (from)
        for (const ListRow& row : cx.sourceRows(fromList))
            if (holds(row))
                used.append(row);
    // With no target page, nothing is written and a single LeftOut note gives the number of used
    // rows. With no used rows, nothing is noted.
    if (!to) {
        if (!used.isEmpty())
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(fromPage, kName),
                   QStringLiteral("この申請先のこの業種区分にはこのページがありません（%1行）")
                       .arg(used.size()));
        return;
    }

    const QList<CountColumn> toCounts = countColumns(*to, cx.delegated);
    const MasterList fromMaster(cx.fromMaster, masterListOf(cx.fromCategory));
    // The target master's rows decide how many rows are written and in what order.
    const QList<ListRow> targetItems = listitems::read(cx.toMaster, masterListOf(cx.toCategory));
    const MasterList toMaster(cx.toMaster, masterListOf(cx.toCategory));
    const GridInfo targetGrids = gridsOf(cx.to, cx.toCategory);
    const ReviewGrid* targetGrid = targetGrids.find(toList);

    // The source rows by the target's qualification they count.
    QHash<int, int> sourceOf;
    // The code in ShikakuNo is turned into a name through the source master, falling back to the
    // row's own ShikakuMei when the master has no name for it. That name is then looked up in the
    // target master. A row with no match, or whose target code an earlier row already took, is
    // left out with a note naming the qualification, so the first row for a code wins.
    for (int r = 0; r < used.size(); ++r) {
        const ListRow& row = used.at(r);
        const int code = storedCode(row.value(QStringLiteral("ShikakuNo")));
        QString name = fromMaster.name(code);
        if (name.isEmpty())
            name = row.value(QStringLiteral("ShikakuMei"));
        const MasterList::Match match = toMaster.find(name);
        if (match.code < 0 || sourceOf.contains(match.code)) {
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(fromPage, kName),
                   match.code < 0 ? QStringLiteral("この申請先の一覧に同じ名称の資格がありません")
                                  : QStringLiteral("同じ資格の行が先にあります"),
                   name);
            continue;
        }
        // Maps a target qualification code to the matching row's index in used.
        sourceOf.insert(match.code, r);
    }

    QList<ItemValues> rows;
    int carried = 0;
    // Every target master item becomes a row. An item whose No does not parse, or that no source
    // row matched, reads from an empty ListRow, so its counts are written blank.
    for (const ListRow& item : targetItems) {
        bool ok = false;
        const int code = item.value(QStringLiteral("No")).trimmed().toInt(&ok);
        const int source = ok ? sourceOf.value(code, -1) : -1;
        const ListRow row = source >= 0 ? used.at(source) : ListRow();
        ItemValues values{{QStringLiteral("ShikakuNo"), item.value(QStringLiteral("No"))},
                          {QStringLiteral("ShikakuMei"), item.value(QStringLiteral("Meisho"))}};
        bool any = false;
        // Each target count takes the source value with the same meaning, or blank when the source
        // has none. Velmar to Darnow: Darnow's ZenshaShokuinsu (company) gets Velmar's Shokuinsu,
        // and Darnow's Shokuinsu (delegate) stays blank.
        for (const CountColumn& c : toCounts) {
            bool found = false;
            const QString value = countOf(fromCounts, c.meaning, row, &found);
            any = any || !isBlankValue(value);
            values.append({c.key, value});
        }
        // Counts rows written with at least one non-blank count, for the Carried note.
        carried += any ? 1 : 0;
        if (to->codeColumn)
            values.append({QStringLiteral("Biko"), item.value(QStringLiteral("Biko"))});
        rows.append(values);
    }
    writeItems(cx.target, toList, rows);

    if (carried > 0)
        cx.add(ConversionOutcome::Carried, cx.targetPlace(toPage, QString(), kName, -1, toList),
               QStringLiteral("%1行の人数を引き継ぎました").arg(carried));
    // Counts of something the target does not count: the whole company's where the
    // target asks for the delegate office's, or the other way round.
    const ReviewGrid* sourceGrid = gridsOf(cx.from, cx.fromCategory).find(fromList);
    // Each source column whose meaning the target lacks is noted once, with the number of matched
    // rows that hold a value in it. Rows already left out by name are not counted, and a column
    // with no values is skipped.
    for (const CountColumn& c : fromCounts) {
        bool inTarget = false;
        countOf(toCounts, c.meaning, ListRow(), &inTarget);
        int filled = 0;
        for (int source : std::as_const(sourceOf))
            filled += isBlankValue(used.at(source).value(c.key)) ? 0 : 1;
        if (inTarget || filled == 0)
            continue;
        const QString why =
            c.meaning == kCompany
                ? QStringLiteral("この申請先では代理人（支店等）の人数を入力します。"
                                 "変換元の人数は全社の人数です（%1行）")
            : c.meaning == kDelegate
                ? QStringLiteral("この申請先では代理人（支店等）の人数を入力しません（%1行）")
                : QStringLiteral("この申請先の様式にない列です（%1行）");
        cx.add(ConversionOutcome::LeftOut,
               cx.sourcePlace(fromPage, columnCaption(sourceGrid, c.key)), why.arg(filled));
    }
    // When nothing was carried and no source row matched, one page-level Empty note replaces the
    // per-column notes.
    if (carried == 0 && sourceOf.isEmpty()) {
        cx.add(ConversionOutcome::Empty, cx.targetPlace(toPage, QString(), kName),
               QStringLiteral("資格ごとの人数を入力してください"));
        return;
    }
    // Target columns whose meaning the source lacks get an Empty note pointing at the first row. A
    // delegate column is skipped when the entry is not delegated.
    for (const CountColumn& c : toCounts) {
        bool inSource = false;
        countOf(fromCounts, c.meaning, ListRow(), &inSource);
        if (inSource || (c.meaning == kDelegate && !cx.delegated))
            continue;
        cx.add(ConversionOutcome::Empty,
               cx.targetPlace(toPage, c.key, columnCaption(targetGrid, c.key), 0, toList, c.key),
               c.meaning == kDelegate ? QStringLiteral("代理人（支店等）の人数を入力してください")
                                      : QStringLiteral("この申請先だけの列です。入力してください"));
    }
}

// The count of supervising-engineer certificate holders below the staff list (Darnow:
// for the company and the delegate, below the summary).
void convertHolderCounts(ConvertContext& cx)
{
    // A holder count's stored key, its meaning, and the page where it is shown, used when placing
    // notes.
    struct Holder
    {
        QString key;
        QString meaning;
        QString page;
    };
    // Only the Koji category has these counts; any other category gets an empty list, so nothing
    // is written or noted. Darnow keeps a company and a delegate count on the summary page; the
    // other editions keep one company count on the staff list page.
    const auto holders = [&](Edition edition, GyoshuCategory category) {
        QList<Holder> out;
        if (category != GyoshuCategory::Koji)
            return out;
        if (edition == Edition::Darnow) {
            out.append({QStringLiteral("KanrigijutsushaZenshaSu"), kCompany,
                        pageRow(PageId::GijutsushokuinSokatsu_Koji).name});
            out.append({QStringLiteral("KanrigijutsushaIninsakiSu"), kDelegate,
                        pageRow(PageId::GijutsushokuinSokatsu_Koji).name});
        } else {
            out.append({QStringLiteral("KanrigijutsushaSu"), kCompany,
                        pageRow(PageId::Gijutsushokuimmeibo_Koji).name});
        }
        return out;
    };
    const QString node = qx9::section::GijutsushokuimmeiboJoho(GyoshuCategory::Koji);
    const QString caption = QStringLiteral("監理技術者資格者証被交付者人数");
    const QList<Holder> from = holders(cx.from, cx.fromCategory);
    const QList<Holder> to = holders(cx.to, cx.toCategory);
    // Source values are read only when the source side has holders.
    const ListRow values = from.isEmpty() ? ListRow() : cx.sourceValues(node);
    // Every target holder is written, blank when the source has no count of the same meaning.
    for (const Holder& t : to) {
        QString value;
        bool found = false;
        for (const Holder& f : from)
            if (f.meaning == t.meaning) {
                value = values.value(f.key);
                found = true;
            }
        cx.target.OpenNode(node, true);
        cx.target.WriteString(t.key, value);
        // An Empty note is added only when no source count has that meaning (a found but blank
        // value gives none). It is always added for the company count, and for the delegate count
        // only when the entry is delegated.
        if (!found && (t.meaning == kCompany || cx.delegated))
            cx.add(ConversionOutcome::Empty,
                   cx.targetPlace(t.page, QStringLiteral("plKEdt") + t.key,
                                  t.meaning == kDelegate ? caption + QStringLiteral(" 委任先")
                                                         : caption,
                                  -1, node, t.key),
                   QStringLiteral("入力してください"));
    }
    // Source counts the target has no place for, such as Darnow's delegate count going to Velmar,
    // are noted as LeftOut only when non-blank and not "0", so a zero count is dropped silently.
    for (const Holder& f : from) {
        bool found = false;
        for (const Holder& t : to)
            found = found || t.meaning == f.meaning;
        if (!found && !isBlankValue(values.value(f.key)) && values.value(f.key) != u"0")
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(f.page, caption),
                   QStringLiteral("この申請先の様式にない項目です"), values.value(f.key));
    }
}
