// K0600: the qualified technical staff counts, A4 portrait, three pages of the shared
// staff-count table. A figure's page follows from its line (1–56, 57–112, 113–142), so a
// summary list without some codes, or in another order, still puts every figure on its own
// line; the certificate holders and the totals always go to the foot of page 3.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/QuellDraw.h"
#include "documents/StaffCountTable.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

#include <QMap>

namespace {

constexpr int kValueX1 = 1815;
constexpr int kValueX2 = 1940;
// The foot of page 3: the certificate holders' row, a double rule, the two totals.
constexpr int kHoldersTop = 2240;
constexpr int kTotalsTop = 2290;

const StaffCountTable& quellTable()
{
    static const StaffCountTable table = [] {
        StaffCountTable t;
        t.laws = staffCountLaws();
        t.lines = staffCountCommonLines();
        const int sonota = static_cast<int>(t.laws.indexOf(QStringLiteral("その他")));
        int line = static_cast<int>(t.lines.size());
        t.lines << StaffCountLine{
            ++line, 7030, QStringLiteral("能力評価基準により評価が最上位に次ぐ区分に該当する者"),
            sonota};
        t.lines << StaffCountLine{
            ++line, 7040, QStringLiteral("能力評価基準により評価が最上位の区分に該当する者"),
            sonota};
        t.lines << StaffCountLine{++line, 990, QStringLiteral("その他"), sonota};
        t.totals << StaffCountLine{++line, 9980, QStringLiteral("合計（延人数）"), sonota};
        t.totals << StaffCountLine{++line, 9990, QStringLiteral("実人数"), sonota};
        t.pageFirstLines = {1, 57, 113};
        return t;
    }();
    return table;
}

StaffCountLayout quellLayout(int page)
{
    StaffCountLayout layout;
    layout.values = {{1810, 1950, QStringLiteral("人数")}};
    // Page 3 rules its 28 lines, blank lines down to the holders' row, and that row.
    layout.ruledRows = page == 3 ? (kHoldersTop - 480) / 40 + 1 : 56;
    return layout;
}

} // namespace

int TDoc_quell_marsk::k0600_Yushikakushasu(int AShikakuNo) const
{
    return quellTable().lineOf(AShikakuNo);
}

void TDoc_quell_marsk::K0600_Shinseisho3()
{
    // Without the working copy the one page carries only the mark.
    RunDocument(poPortrait, nullptr, [this](TXMLIniFile& xml) {
        KvCanvas& c = Canvas();
        const StaffCountTable& table = quellTable();

        // Every figure by its line; a code without a line, or no number at all, has none.
        QMap<int, QString> figures;
        for (const DocListItem& item :
             DocReadListItems(xml, qx9::list::GijutsushokuinsokatsuList(GyoshuCategory::Koji))) {
            int code = 0;
            if (!QuellCode(item.value(QStringLiteral("ShikakuNo")), code))
                continue;
            const int line = table.lineOf(code);
            if (line > 0 && !figures.contains(line))
                figures.insert(line, item.value(QStringLiteral("Shokuinsu")));
        }
        QString holders = QStringLiteral("0");
        if (xml.OpenNode(qx9::section::GijutsushokuimmeiboJoho(GyoshuCategory::Koji), false)) {
            holders = xml.ReadString(QStringLiteral("KanrigijutsushaSu"), QStringLiteral("0"));
            xml.OpenNode(QStringLiteral("/"), false);
        }

        for (int page = 1; page <= 3; ++page) {
            if (page == 1)
                K0600_DrawForm1();
            else
                NextPage([this, page] { K0600_DrawForm(page); });
            c.FontName(KvFace::PMincho);
            c.FontSize(8);
            for (auto it = figures.cbegin(); it != figures.cend(); ++it) {
                if (table.pageOf(it.key()) != page)
                    continue;
                int top = 0;
                if (const StaffCountLine* l = table.find(it.key()); l && table.totals.contains(*l))
                    top = kTotalsTop + 40 * static_cast<int>(table.totals.indexOf(*l));
                else
                    top = 440 + 40 * table.rowOnPage(it.key());
                QuellRightFit(c, kValueX1, kValueX2, top, top + 40,
                              DocAmountText(it.value(), true));
            }
            if (page == 3)
                QuellRightFit(c, kValueX1, kValueX2, kHoldersTop, kHoldersTop + 40,
                              DocAmountText(holders, true));
        }
    });
}

void TDoc_quell_marsk::K0600_DrawForm(int page)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(18);
    c.TextRectCC(250, 1950, 230, 330, QStringLiteral("有 資 格 技 術 職 員 数"));

    c.FontName(KvFace::PMincho);
    c.FontSize(8);
    c.TextRectLC(250, 1000, 400, 440, QStringLiteral("有資格技術職員内訳"));

    const StaffCountLayout layout = quellLayout(page);
    // On page 3 "その他" spans its lines, the blank lines and the holders' row.
    const int extra = page == 3 ? layout.ruledRows - 28 : 0;
    drawStaffCountPage(c, quellTable(), layout, page, extra);

    c.FontName(KvFace::PMincho);
    c.FontSize(8);
    int noteTop = 2730;
    if (page == 3) {
        const int tableBottom = kTotalsTop + 80;
        c.TextRectLC(475, 1805, kHoldersTop, kHoldersTop + 40,
                     QStringLiteral("監理技術者資格者証及び監理技術者講習修了証の所持者数"));
        c.PenColor(clBlack);
        c.PenStyle(psSolid);
        c.PenWidth(2);
        c.Line(250, 1950, kTotalsTop - 10, kTotalsTop - 10);
        c.Line(250, 1950, kTotalsTop, kTotalsTop);
        c.RectLine(250, 1950, kTotalsTop, tableBottom);
        c.Line(250, 1950, kTotalsTop + 40, kTotalsTop + 40);
        c.Line(1810, 1810, kTotalsTop, tableBottom);
        c.PenWidth(1);
        c.TextRectCC(250, 1810, kTotalsTop, kTotalsTop + 40, QStringLiteral("合計（延人数）"));
        c.TextRectCC(250, 1810, kTotalsTop + 40, tableBottom, QStringLiteral("実人数"));
        noteTop = tableBottom;
    }
    c.TextRectLC(
        250, 1950, noteTop, noteTop + 40,
        QStringLiteral("　※　技術士については、取得している資格について記入してください。"));
    c.FontName(KvFace::Gothic);
    c.FontSize(10.5);
    c.TextRectCC(250, 1950, 2800, 2840, QStringLiteral("- %1 -").arg(page));
    c.FontName(KvFace::PMincho);
    c.FontSize(8);
}
