// 有資格技術職員数（建）: the qualified technical staff counts, three pages of the shared
// staff-count table with the company's and the delegate office's counts. A figure's page
// follows from its line (1–56, 57–112, 113–157), so a summary without some codes, or in
// another order, still puts every figure on its own line; the certificate holders and the
// totals always stand at the foot of page 3.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/StaffCountTable.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "shell/LocalFunc.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

#include <QMap>

namespace {

// The holders' row is 2280–2320 and the totals row 2330–2370. The 10-unit gap between them is the
// double rule.
constexpr int kHoldersTop = 2280;
constexpr int kTotalsTop = 2330;

const StaffCountTable& darnowTable()
{
    // Built once: the shared laws and lines, then the extra codes added as lines under the law
    // "その他".
    static const StaffCountTable table = [] {
        StaffCountTable t;
        t.laws = staffCountLaws();
        t.lines = staffCountCommonLines();
        const int sonota = static_cast<int>(t.laws.indexOf(QStringLiteral("その他")));
        const struct
        {
            int code;
            const char* caption;
        } more[] = {{9010, "線路主任技術者"},
                    {9020, "特別管理産業廃棄物管理責任者"},
                    {9030, "特定化学物質等作業主任者"},
                    {9040, "石綿取扱い作業従事者特別教育修了者"},
                    {9050, "地質調査業者技術管理者"},
                    {9060, "浄化槽設備士"},
                    {9070, "有線放送テレビジョン放送技術者（第1級）"},
                    {9080, "排水設備工事責任技術者"},
                    {9090, "液化石油ガス設備士"},
                    {9100, "冷凍機械責任者（高圧ガス製造保安責任者）（第１種）"},
                    {9110, "冷凍機械責任者（高圧ガス製造保安責任者）（第２種）"},
                    {9120, "冷凍機械責任者（高圧ガス製造保安責任者）（第３種）"},
                    {9130, "ボイラー技士（特級）"},
                    {9140, "ボイラー技士（１級）"},
                    {9150, "ボイラー技士（２級）"},
                    {9160, "冷媒フロン類取扱技術者（第１種）"},
                    {9170, "冷媒フロン類取扱技術者（第２種）"},
                    {7030, "能力評価基準により評価が最上位に次ぐ区分に該当する者"},
                    {7040, "能力評価基準により評価が最上位の区分に該当する者"},
                    {990, "その他"}};
        // Numbering continues after the shared lines. With k shared lines, code 9010 becomes line
        // k + 1, and 990 comes last.
        int line = static_cast<int>(t.lines.size());
        for (const auto& m : more)
            t.lines << StaffCountLine{++line, m.code, QString::fromUtf8(m.caption), sonota};
        // The first line of each page. A line's page and its row on that page follow from these
        // three starts.
        t.pageFirstLines = {1, 57, 113};
        return t;
    }();
    return table;
}

StaffCountLayout darnowLayout(int page)
{
    StaffCountLayout layout;
    layout.captionX2 = 1670;
    layout.values = {{1670, 1810, QStringLiteral("全社人数")},
                     {1810, 1950, QStringLiteral("委任先人数")}};
    // Page 3 rules only 45 rows, which leaves room above the holders' and totals rows at 2280.
    layout.ruledRows = page == 3 ? 45 : 56;
    return layout;
}

// A count as printed: "#,###" when numeric, else as stored.
QString countText(const QString& value)
{
    return DocAmountText(DocTrim(value), true);
}

} // namespace

// The line a qualification code is printed on, looked up in the same table the pages are drawn
// from.
int TDoc_Darnow_marsk::k0501_Yushikakushasu(int AShikakuNo) const
{
    return darnowTable().lineOf(AShikakuNo);
}

void TDoc_Darnow_marsk::K0500_DrawForm(int page)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10);
    c.TextRectLC(220, 700, 150, 200, QStringLiteral("様式第３号（建）"));
    c.FontSize(18);
    c.TextRectCC(250, 1950, 230, 330, QStringLiteral("有 資 格 技 術 職 員 数"));
    c.FontName(KvFace::PMincho);
    c.FontSize(8);
    c.TextRectLC(250, 1950, 400, 440, QStringLiteral("有資格技術職員内訳"));

    const StaffCountLayout layout = darnowLayout(page);
    drawStaffCountPage(c, darnowTable(), layout, page);

    c.FontName(KvFace::PMincho);
    c.FontSize(8);
    int noteTop = 2720;
    // Only page 3 carries the foot, and its note moves down under the totals (to 2370). Pages 1
    // and 2 keep the note at 2720.
    if (page == 3) {
        // The holders' row and, under a double rule, the totals. The frame runs on past the
        // double rule; only the count columns' rules part there.
        c.PenColor(clBlack);
        c.PenStyle(psSolid);
        c.PenWidth(2);
        for (const int y : {kHoldersTop, kHoldersTop + 40, kTotalsTop, kTotalsTop + 40})
            c.Line(250, 1950, y, y);
        // The outer verticals run unbroken from 2280 to 2370, through the double-rule gap.
        for (const int x : {250, 1950})
            c.Line(x, x, kHoldersTop, kTotalsTop + 40);
        // The count column dividers are drawn row by row, so they break at the gap between the
        // holders' row and the totals.
        for (const int x : {1670, 1810}) {
            c.Line(x, x, kHoldersTop, kHoldersTop + 40);
            c.Line(x, x, kTotalsTop, kTotalsTop + 40);
        }
        c.PenWidth(1);
        c.TextRectLC(255, 1670, kHoldersTop, kHoldersTop + 40,
                     QStringLiteral("監理技術者資格者証及び監理技術者講習修了証の所持者数"));
        c.TextRectCC(255, 1670, kTotalsTop, kTotalsTop + 40, QStringLiteral("合計（延人数）"));
        noteTop = kTotalsTop + 40;
    }
    c.TextRectLC(
        250, 1950, noteTop, noteTop + 40,
        QStringLiteral("　※　技術士については、取得している資格について記入してください。"));
    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    c.TextRectCC(250, 1950, 2800, 2840, QStringLiteral("- %1 -").arg(page));
}

void TDoc_Darnow_marsk::K0500_Yushikakushasu()
{
    // Without the working copy the one page carries only the mark.
    RunDocument(poPortrait, nullptr, [this](TXMLIniFile& xml) {
        KvCanvas& c = Canvas();
        const StaffCountTable& table = darnowTable();

        // The figures by line; two items of one line add up where both are numbers.
        struct Figures
        {
            QString company;
            QString delegate;
        };
        // Keyed by line, so several items with one code share a line, and the lines are visited in
        // order.
        QMap<int, Figures> figures;
        double companyTotal = 0;
        double delegateTotal = 0;
        // Commas are stripped, and an empty value is ignored. A number always adds to the total,
        // but it adds to the cell only while the cell is empty or numeric. For example, "1,200"
        // then "300" gives "1500". If the cell already holds text, the text stays, and the 300
        // still counts toward the total.
        const auto add = [](QString& into, const QString& value, double& total) {
            const QString v = DocTrim(value).remove(u',');
            if (v.isEmpty())
                return;
            if (IsNumericText(v)) {
                total += v.toDouble();
                const QString before = DocTrim(into).remove(u',');
                into = before.isEmpty() || IsNumericText(before)
                           ? QString::number(before.toDouble() + v.toDouble(), 'f', 0)
                           : into;
            } else if (into.isEmpty()) {
                // Text is kept only as the first value of its cell; later text never replaces it.
                into = value;
            }
        };
        for (const DocListItem& item :
             DocReadListItems(xml, qx9::list::GijutsushokuinsokatsuList(GyoshuCategory::Koji))) {
            // A code that is not numeric becomes 0. Any item whose line comes out zero or less is
            // dropped, and its counts never reach the totals.
            const int line = table.lineOf(
                VarToIntDef(QVariant(DocTrim(item.value(QStringLiteral("ShikakuNo")))), 0));
            if (line <= 0)
                continue;
            Figures& f = figures[line];
            add(f.company, item.value(QStringLiteral("ZenshaShokuinsu")), companyTotal);
            add(f.delegate, item.value(QStringLiteral("Shokuinsu")), delegateTotal);
        }
        const QString holders =
            SectionValue(xml, qx9::section::GijutsushokuimmeiboJoho(GyoshuCategory::Koji),
                         QStringLiteral("KanrigijutsushaZenshaSu"));
        const QString holdersDelegate =
            SectionValue(xml, qx9::section::GijutsushokuimmeiboJoho(GyoshuCategory::Koji),
                         QStringLiteral("KanrigijutsushaIninsakiSu"));

        // The delegate office's counts only when there is a delegate.
        const bool delegated = Delegated(xml);
        // All three pages are drawn every time, even when a page has no figures.
        for (int page = 1; page <= 3; ++page) {
            if (page == 1) {
                K0500_DrawForm(1);
            } else {
                // Each later page is opened with its own form, so the page-specific rules and page
                // number come with it.
                NextPage([this, page] { K0500_DrawForm(page); });
            }
            c.FontName(KvFace::PMincho);
            c.FontSize(8);
            // Every figure is checked on every page, and pageOf keeps only the ones whose line
            // falls on this page.
            for (auto it = figures.cbegin(); it != figures.cend(); ++it) {
                if (table.pageOf(it.key()) != page)
                    continue;
                // Each row is 40 high, and its middle is 460 + 40 × its row on the page. The
                // figure fits in the box ±20 around that middle.
                const int middle = 460 + 40 * table.rowOnPage(it.key());
                DrawFit(KvAnchor::RC, 1675, 1800, middle - 20, middle + 20,
                        countText(it.value().company));
                if (delegated)
                    DrawFit(KvAnchor::RC, 1815, 1940, middle - 20, middle + 20,
                            countText(it.value().delegate));
            }
        }
        // The foot of page 3.
        DrawFit(KvAnchor::RC, 1675, 1800, kHoldersTop, kHoldersTop + 40,
                countText(holders.isEmpty() ? QStringLiteral("0") : holders));
        // The total is the sum of every numeric value read, including values whose cell kept
        // earlier text.
        DrawFit(KvAnchor::RC, 1675, 1800, kTotalsTop, kTotalsTop + 40,
                countText(QString::number(companyTotal, 'f', 0)));
        // Without a delegate, the delegate column stays blank down to the foot as well.
        if (!delegated)
            return;
        DrawFit(KvAnchor::RC, 1815, 1940, kHoldersTop, kHoldersTop + 40,
                countText(holdersDelegate.isEmpty() ? QStringLiteral("0") : holdersDelegate));
        DrawFit(KvAnchor::RC, 1815, 1940, kTotalsTop, kTotalsTop + 40,
                countText(QString::number(delegateTotal, 'f', 0)));
    });
}
