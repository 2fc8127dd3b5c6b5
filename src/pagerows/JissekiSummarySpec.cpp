/*
 * Builds the layout descriptions for the performance summary blocks. jissekiSummarySpec picks one
 * builder per kind, and each builder fills a JissekiSummarySpec with its category, caption, list
 * name, business-year periods, headings, amount columns and rows. Both Marsk kinds start from
 * marsk, which sets the shared four-period, five-column layout and, for Darnow, disables the
 * second period of each year. The Gyomu and Buppin builders then set only the kind and rows.
 * Editor names are derived later from the spec: periodStartName and periodEndName combine the
 * period number with the category, and editName puts the row number into a column's pattern.
 */
#include "pagerows/JissekiSummarySpec.h"

#include "storage/FileKeys.h"

QString JissekiSummarySpec::periodStartName(int k) const
{
    // The first arg fills %1 with k and the second fills %2 with the category, so k = 2 and
    // category "Gyomu" give "jvdbdpedtEigyonendoKaishi2_Gyomu".
    return QStringLiteral("jvdbdpedtEigyonendoKaishi%1_%2").arg(k).arg(category);
}

QString JissekiSummarySpec::periodEndName(int k) const
{
    // Same scheme as periodStartName, for the end of the period.
    return QStringLiteral("jvdbdpedtEigyonendoShuryo%1_%2").arg(k).arg(category);
}

namespace {

// Shared by the average heading of every block that has one; the line break splits the caption
// over two lines.
const QString kAverage = QStringLiteral("直前２年度の\n年間平均");

JissekiSummarySpec velmarGyomu()
{
    JissekiSummarySpec s;
    s.kind = JissekiSummaryKind::VelmarGyomu;
    s.category = QStringLiteral("Gyomu");
    s.caption = QStringLiteral("総括表");
    s.listName = qx9::listname::JissekiSokatsuList(GyoshuCategory::Gyomu);
    // Periods 1 and 2 stand over amount columns 0 and 1; the average in column 2 has no period
    // above it.
    s.periods = {1, 2};
    s.periodColumns = {0, 1};
    // The yearly average is kept in the file but not asked for.
    s.headings = {{QStringLiteral("前々の営業年度"), 0, 1},
                  {QStringLiteral("直前の営業年度"), 1, 1},
                  {kAverage, 2, 1, true, true}};
    // editName puts the row number into %1, so row 3 of the second column is
    // "plKEdtChokuzenJissekidaka3_Gyomu". The trailing true hides the average column, matching its
    // hidden heading.
    s.columns = {{QStringLiteral("plKEdtZenzennenJissekidaka%1_Gyomu"),
                  QStringLiteral("ZenzennenJissekidaka")},
                 {QStringLiteral("plKEdtChokuzenJissekidaka%1_Gyomu"),
                  QStringLiteral("ChokuzenJissekidaka")},
                 {QStringLiteral("plKEdtHeikinJissekidaka%1_Gyomu"),
                  QStringLiteral("HeikinJissekidaka"), true}};
    const QStringList captions = {QStringLiteral("測量"),
                                  QStringLiteral("建設コンサルタント"),
                                  QStringLiteral("建築（設備）設計"),
                                  QStringLiteral("－"),
                                  QStringLiteral("地質調査"),
                                  QStringLiteral("補償コンサルタント"),
                                  QStringLiteral("その他"),
                                  QStringLiteral("計")};
    for (int i = 0; i < captions.size(); ++i) {
        // The aggregate initialiser sets n and caption, so row n is captions[n - 1] and sits on
        // line n - 1.
        JissekiSummaryRow row{i + 1, captions[i]};
        row.line = i;
        // Row 4, the "－" placeholder, is shown but cannot be edited; row 8, the total, is not
        // shown.
        row.disabled = row.n == 4;
        row.hidden = row.n == 8;
        s.rows.append(row);
    }
    return s;
}

// Quell and Darnow: two periods per business year; Darnow asks for one only.
JissekiSummarySpec marsk(const QString& category, Edition edition)
{
    JissekiSummarySpec s;
    s.category = category;
    s.caption = QStringLiteral("総括表");
    // The list name here is the prefix plus the category, not JissekiSokatsuList as in the Velmar
    // builders.
    s.listName = qx9::listname::JissekiSokatsuListPrefix + category;
    s.periods = {1, 2, 3, 4};
    s.periodColumns = {0, 1, 2, 3};
    // Each business year spans two amount columns: columns 0–1 and 2–3. The average column 4
    // reaches down over the period row but stays visible.
    s.headings = {{QStringLiteral("直前２年度分決算"), 0, 2},
                  {QStringLiteral("直前１年度分決算"), 2, 2},
                  {kAverage, 4, 1, true}};
    // Each pattern gets the category suffix, so row 3 of column 0 becomes
    // "plKEdtZenzennenJissekidaka1_3_Gyomu".
    const QString end = QStringLiteral("_") + category;
    s.columns = {
        {QStringLiteral("plKEdtZenzennenJissekidaka1_%1") + end,
         QStringLiteral("ZenzennenJissekidaka")},
        {QStringLiteral("plKEdtZenzennenJissekidaka2_%1") + end,
         QStringLiteral("ZenzennenJissekidaka2")},
        {QStringLiteral("plKEdtChokuzenJissekidaka1_%1") + end,
         QStringLiteral("ChokuzenJissekidaka")},
        {QStringLiteral("plKEdtChokuzenJissekidaka2_%1") + end,
         QStringLiteral("ChokuzenJissekidaka2")},
        {QStringLiteral("plKEdtHeikinJissekidaka%1") + end, QStringLiteral("HeikinJissekidaka")},
    };
    // Through periodColumns, period 2 sits over column 1 and period 4 over column 3, so the second
    // half of each year is disabled both in its period editors and in its amount column.
    if (edition == Edition::Darnow) {
        s.disabledPeriods = {2, 4};
        s.columns[1].disabled = true;
        s.columns[3].disabled = true;
    }
    return s;
}

JissekiSummarySpec marskGyomu(Edition edition)
{
    JissekiSummarySpec s = marsk(QStringLiteral("Gyomu"), edition);
    s.kind = JissekiSummaryKind::MarskGyomu;
    const QStringList captions = {QStringLiteral("測量業務"),
                                  QStringLiteral("建築関係コンサルタント"),
                                  QStringLiteral("土木関係コンサルタント"),
                                  QStringLiteral("地質調査業務"),
                                  QStringLiteral("補償関係コンサルタント"),
                                  QStringLiteral("その他"),
                                  QStringLiteral("合計")};
    for (int i = 0; i < captions.size(); ++i) {
        JissekiSummaryRow row{i + 1, captions[i]};
        row.line = i;
        s.rows.append(row);
    }
    return s;
}

JissekiSummarySpec marskBuppin(Edition edition)
{
    JissekiSummarySpec s = marsk(QStringLiteral("Buppin"), edition);
    s.kind = JissekiSummaryKind::MarskBuppin;
    // Its one item carries no RowID.
    s.rowIds = false;
    // One row, n = 1, with an empty caption.
    s.rows = {JissekiSummaryRow{1, QString()}};
    return s;
}

JissekiSummarySpec velmarTatemono()
{
    JissekiSummarySpec s;
    s.kind = JissekiSummaryKind::VelmarTatemono;
    s.category = QStringLiteral("Tatemono");
    s.caption = QStringLiteral("売上金額一覧（総括表）");
    s.listName = qx9::listname::JissekiSokatsuList(GyoshuCategory::Tatemono);
    // Marks the block as using the business term "第 n 期".
    s.ki2 = true;
    s.periods = {2};
    // A single period, k = 2, with no amount column under it (-1).
    s.periodColumns = {-1};
    s.columns = {{QStringLiteral("plKEdtHeikinJissekidaka%1_Tatemono"),
                  QStringLiteral("HeikinJissekidaka")}};
    struct Place
    {
        int n;
        const char* caption;
        int half;
        int line;
        const char* group;
    };
    // The order of the form: two halves of nine lines; the totals are not asked for.
    static const Place places[] = {
        {1, "清掃", 0, 0, "管理"},
        {2, "警備", 0, 1, "管理"},
        {3, "空気環境測定", 0, 2, "管理"},
        {4, "飲料水貯水槽清掃", 0, 3, "管理"},
        {5, "ねずみ昆虫等防除", 0, 4, "管理"},
        {6, "電気設備", 0, 5, "点検保守"},
        {7, "空調設備", 0, 7, "点検保守"},
        {8, "消防設備", 0, 8, "点検保守"},
        {9, "昇降機設備", 1, 0, "点検保守"},
        {10, "設備機器運転監視業務", 1, 1, "点検保守"},
        {11, "廃棄物処理", 1, 2, "その他"},
        {12, "浄化槽維持管理", 1, 3, "その他"},
        {13, "その他の保守管理", 1, 4, "その他"},
        {14, "申請業種売上金額の合計", 1, 6, ""},
        {15, "申請業種以外の業務", 1, 7, ""},
        {16, "合計", 1, 8, ""},
        {17, "電話設備", 0, 6, "点検保守"},
        {18, "樹木等の維持管理", 1, 5, "その他"},
    };
    for (const Place& p : places) {
        // The table holds plain char literals, so captions and groups are converted from UTF-8.
        JissekiSummaryRow row{p.n, QString::fromUtf8(p.caption)};
        row.half = p.half;
        row.line = p.line;
        row.group = QString::fromUtf8(p.group);
        // Rows 14 to 16 are the totals and are kept but not shown.
        row.hidden = p.n >= 14 && p.n <= 16;
        s.rows.append(row);
    }
    return s;
}

} // namespace

// For None, or any value not listed, the result is a default spec with no rows, columns or
// periods. The edition is used only by the Marsk kinds.
JissekiSummarySpec jissekiSummarySpec(JissekiSummaryKind kind, Edition edition)
{
    switch (kind) {
    case JissekiSummaryKind::VelmarGyomu:
        return velmarGyomu();
    case JissekiSummaryKind::VelmarTatemono:
        return velmarTatemono();
    case JissekiSummaryKind::MarskGyomu:
        return marskGyomu(edition);
    case JissekiSummaryKind::MarskBuppin:
        return marskBuppin(edition);
    case JissekiSummaryKind::None:
        break;
    }
    return {};
}
