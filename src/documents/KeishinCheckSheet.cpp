#include "documents/KeishinCheckSheet.h"

#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/KvCanvas.h"
#include "documents/KvFonts.h"
#include "documents/KvTextFit.h"
#include "documents/TextLayout.h"
#include "storage/TXMLIniFile.h"

namespace {

constexpr int kLeft = 140;
constexpr int kRight = 1970;
constexpr int kTop = 780;
constexpr int kGroupRule = 830;
constexpr int kHeadBottom = 950;
constexpr int kRows = 30;
constexpr int kRowHeight = 50;
constexpr int kRowsBottom = kHeadBottom + kRows * kRowHeight; // 2450
constexpr int kTotalsTop = 2500;
constexpr int kTotalsBottom = 2600;

// Column edges.
constexpr int kPermitX2 = 240;
constexpr int kTradeX2 = 600;
constexpr int kPX2 = 730;
constexpr int kAverageX2 = 960;
constexpr int kX1X2 = 1080;
constexpr int kPrimeX2 = 1270;
constexpr int kStaffX[] = {1270, 1370, 1470, 1570, 1670, 1770, 1870};

const char* const kTrades[kRows] = {
    "土木一式", "建築一式", "大工",     "左官",       "とび・土工・コンクリート",
    "石",       "屋根",     "電気",     "管",         "タイル・れんが・ブロック",
    "鋼構造物", "鉄筋",     "ほ装",     "しゅんせつ", "板金",
    "ガラス",   "塗装",     "防水",     "内装仕上",   "機械器具設置",
    "熱絶縁",   "電気通信", "造園",     "さく井",     "建具",
    "水道施設", "消防施設", "清掃施設", "解体工事",   "その他"};

// A right-aligned figure ending at x, vertically centred on `middle`; compressed into the
// space left of it when it is too wide.
void figure(KvCanvas& c, int leftEdge, int x, int middle, const QString& value)
{
    kvFitPoint(c, KvAnchor::RC, leftEdge, x, middle - 15, middle + 15,
               DocAmountText(DocTrim(value), false));
}

// A caption with a subscript: "評点(X )" with the digit set small into its gap.
void withSubscript(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& head,
                   const QString& sub, const QString& tail)
{
    const TextLayout measure(KvFonts::font(c.GetCanvas().font));
    const int headW = static_cast<int>(measure.width(head));
    const int gapW = static_cast<int>(measure.width(QStringLiteral(" ")));
    const int tailW = static_cast<int>(measure.width(tail));
    const int x = (X1 + X2 - headW - gapW - tailW) / 2;
    const int middle = (Y1 + Y2) / 2;
    c.TextOutLC(x, middle, head);
    c.TextOutLC(x + headW + gapW, middle, tail);
    const KvFontSpec font = c.GetCanvas().font;
    c.FontSize(5);
    c.TextOutCT(x + headW + gapW / 2, middle, sub);
    c.FontHeight(font.height);
}

} // namespace

void drawKeishinCheckSheetForm(KvCanvas& c, const KeishinCheckSheetWording& wording)
{
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    if (!wording.header.isEmpty()) {
        c.FontSize(10);
        c.TextRectLT(kLeft, 770, 120, 300, wording.header);
    }
    c.FontSize(16);
    c.TextOutCT(1055, 240, QStringLiteral("経 審 確 認 表"));

    c.FontSize(8);
    c.TextOut(140, 440, QStringLiteral("申請者"));
    c.TextRectJust(140, 340, 500, 530, QStringLiteral("所在地"));
    c.TextRectJust(140, 340, 570, 600, QStringLiteral("商号または名称"));
    c.TextRectJust(140, 340, 640, 670, QStringLiteral("代表者職氏名"));
    c.TextRectJust(1260, 1520, 440, 470, QStringLiteral("審査基準日"));
    c.TextRectJust(1260, 1520, 500, 530, QStringLiteral("建設業許可番号"));
    c.TextRectJust(1260, 1520, 540, 570, QStringLiteral("建設業許可年月日"));
    c.TextRectJust(1260, 1520, 600, 630, wording.capitalCaption);
    c.TextRectJust(1260, 1520, 640, 670, QStringLiteral("自己資本"));
    c.TextRectJust(1260, 1520, 680, 710, QStringLiteral("営業年数"));

    // The formula, its two subscripts set into the gaps after the X's.
    const QString formula = QStringLiteral("P = 0.25 X  + 0.15 X  + 0.2 Y + 0.25 Z + 0.15 W");
    c.TextOutLC(140, 765, formula);
    {
        const TextLayout measure(KvFonts::font(c.GetCanvas().font));
        const int first = static_cast<int>(measure.width(QStringLiteral("P = 0.25 X")));
        const int second = static_cast<int>(measure.width(QStringLiteral("P = 0.25 X  + 0.15 X")));
        const int space = static_cast<int>(measure.width(QStringLiteral(" ")));
        c.FontSize(5);
        c.TextOutCT(140 + first + space / 2, 765, QStringLiteral("1"));
        c.TextOutCT(140 + second + space / 2, 765, QStringLiteral("2"));
        c.FontSize(8);
    }
    c.TextOutRC(kRight, 765, QStringLiteral("[金額単位:千円]"));

    // Header.
    const auto two = [&](int x1, int x2, int y1, int y2, const QString& a, const QString& b) {
        const int m = (y1 + y2) / 2;
        c.TextRectCC(x1, x2, y1 + 10, m, a);
        c.TextRectCC(x1, x2, m, y2 - 10, b);
    };
    two(kLeft, kPermitX2, kTop, kHeadBottom, QStringLiteral("許可"), QStringLiteral("区分"));
    c.TextRectCC(kPermitX2, kTradeX2, kTop, kHeadBottom, QStringLiteral("建設工事の種類"));
    two(kTradeX2, kPX2, kTop, kHeadBottom, QStringLiteral("総合評点"), QStringLiteral("(Ｐ)"));
    c.TextRectCC(kPX2, kX1X2, kTop, kGroupRule, QStringLiteral("完成工事高"));
    c.TextRectCC(kPX2, kAverageX2, kGroupRule, kHeadBottom, wording.averageCaption);
    withSubscript(c, kAverageX2, kX1X2, kGroupRule, kHeadBottom, QStringLiteral("評点(X"),
                  QStringLiteral("1"), QStringLiteral(")"));
    c.FontSize(7);
    c.TextRectCC(kX1X2, kPrimeX2, kTop + 10, (kTop + kHeadBottom) / 2,
                 QStringLiteral("元請完成工事高"));
    c.FontSize(8);
    c.TextRectCC(kX1X2, kPrimeX2, (kTop + kHeadBottom) / 2, kHeadBottom - 10,
                 wording.averageCaption);
    c.TextRectCC(kStaffX[0], kStaffX[6], kTop, kGroupRule, QStringLiteral("技術職員数"));
    c.TextRectCC(kStaffX[0], kStaffX[1], kGroupRule, kHeadBottom, QStringLiteral("一級"));
    two(kStaffX[1], kStaffX[2], kGroupRule, kHeadBottom, QStringLiteral("講習"),
        QStringLiteral("受講"));
    two(kStaffX[2], kStaffX[3], kGroupRule, kHeadBottom, QStringLiteral("監理"),
        QStringLiteral("補佐"));
    c.TextRectCC(kStaffX[3], kStaffX[4], kGroupRule, kHeadBottom, QStringLiteral("基幹"));
    c.TextRectCC(kStaffX[4], kStaffX[5], kGroupRule, kHeadBottom, QStringLiteral("二級"));
    c.TextRectCC(kStaffX[5], kStaffX[6], kGroupRule, kHeadBottom, QStringLiteral("その他"));
    c.TextRectCC(kStaffX[6], kRight, kTop, kHeadBottom, QStringLiteral("評点(Z)"));

    // Rows: code and trade.
    for (int i = 1; i <= kRows; ++i) {
        const int y = kHeadBottom + (i - 1) * kRowHeight;
        c.TextRectRC(kPermitX2, 310, y, y + kRowHeight,
                     QStringLiteral("%1").arg(i * 10, 3, 10, QLatin1Char('0')));
        c.TextRectJust(330, 580, y + 10, y + kRowHeight - 10, QString::fromUtf8(kTrades[i - 1]));
    }

    // Totals row.
    c.TextOutCC(485, 2550, QStringLiteral("完成工事高合計"));
    c.TextOutCC(1590, 2525, QStringLiteral("技術職員数合計"));

    // Rules: inner width 2, the frame width 4.
    c.PenWidth(2);
    c.Line(kPX2, kX1X2, kGroupRule, kGroupRule);
    c.Line(kStaffX[0], kStaffX[6], kGroupRule, kGroupRule);
    for (int i = 0; i <= kRows; ++i) {
        const int y = kHeadBottom + i * kRowHeight;
        c.Line(i == kRows ? kPermitX2 : kLeft, kRight, y, y);
    }
    // The rows close into the totals row with a blank band, so the table has no gap.
    c.Line(kPermitX2, kRight, kTotalsTop, kTotalsTop);
    // In the totals row the caption "完成工事高合計" spans the first three columns and
    // "技術職員数合計" the upper half of the staff columns.
    c.Line(kTradeX2, kTradeX2, kTop, kTotalsTop);
    for (const int x : {kPX2, kX1X2, kPrimeX2})
        c.Line(x, x, kTop, kTotalsBottom);
    // The two sub-columns under "完成工事高" part below its caption, as the staff columns
    // under theirs.
    c.Line(kAverageX2, kAverageX2, kGroupRule, kTotalsBottom);
    for (int k = 1; k < 6; ++k) {
        c.Line(kStaffX[k], kStaffX[k], kGroupRule, kTotalsTop);
        c.Line(kStaffX[k], kStaffX[k], 2550, kTotalsBottom);
    }
    c.Line(kStaffX[6], kStaffX[6], kTop, kTotalsBottom);
    c.Line(kStaffX[0], kStaffX[6], 2550, 2550);
    // The X1 cell of the totals row takes no figure.
    c.Line(kAverageX2, kX1X2, kTotalsBottom, kTotalsTop);
    c.PenWidth(4);
    // The outer frame; the permit column ends above row 30.
    const int row30 = kRowsBottom - kRowHeight;
    c.Line(kLeft, kRight, kTop, kTop);
    c.Line(kLeft, kLeft, kTop, row30);
    c.Line(kLeft, kPermitX2, row30, row30);
    c.Line(kPermitX2, kPermitX2, row30, kTotalsBottom);
    c.Line(kRight, kRight, kTop, kTotalsBottom);
    c.Line(kPermitX2, kRight, kTotalsBottom, kTotalsBottom);

    // The small table of the X2, Y and W scores.
    c.RectLine(240, 730, 2650, 2800);
    c.PenWidth(2);
    c.Line(240, 730, 2700, 2700);
    c.Line(240, 730, 2750, 2750);
    c.Line(600, 600, 2650, 2800);
    withSubscript(c, 340, 500, 2650, 2700, QStringLiteral("評点(X"), QStringLiteral("2"),
                  QStringLiteral(")"));
    c.TextRectJust(340, 500, 2710, 2740, QStringLiteral("評点(Y)"));
    c.TextRectJust(340, 500, 2760, 2790, QStringLiteral("評点(W)"));
    c.PenWidth(1);
}

void drawKeishinCheckSheetTotals(KvCanvas& c, TXMLIniFile& xml)
{
    const QString previous = xml.CurrentXPath();
    if (!xml.OpenNode(QStringLiteral("/KeishinJoho"), false))
        return;
    const auto v = [&xml](const char* key) {
        return xml.ReadString(QString::fromLatin1(key), QString());
    };
    figure(c, 610, 725, 2675, v("X2"));
    figure(c, 610, 725, 2725, v("Y"));
    figure(c, 610, 725, 2775, v("W"));
    figure(c, kPX2 + 5, 955, 2550, v("KanseikojidakaNenheikinGokei"));
    figure(c, kX1X2 + 5, 1265, 2550, v("MotokeKanseikojidakaNenheikinGokei"));
    const char* staff[] = {"Gijutsushokuin1Gokei",         "GijutsushokuinKoshujukoGokei",
                           "GijutsushokuinKanrihosaGokei", "GijutsushokuinKikanGokei",
                           "Gijutsushokuin2Gokei",         "GijutsushokuinSonotaGokei"};
    for (int k = 0; k < 6; ++k)
        figure(c, kStaffX[k] + 5, kStaffX[k] + 95, 2575, v(staff[k]));
    kvFitLine(c, KvAnchor::LC, 1550, 1970, 440, 470,
              DocDateText(v("ShinsaKijumDate"), 3, kDocBlankEraDate));
    kvFitLine(c, KvAnchor::LC, 1550, 1970, 500, 530,
              v("KensetsugyoKyokaDaijinChiji1") + QStringLiteral(" 許可") +
                  v("KensetsugyoKyokaBangoNo1") + QStringLiteral("号"));
    kvFitLine(c, KvAnchor::LC, 1550, 1970, 540, 570,
              DocDateText(v("KensetsugyoKyokaDate1"), 3, kDocBlankEraDate));
    xml.OpenNode(previous, false);
}

void drawKeishinCheckSheetRow(KvCanvas& c, const DocListItem& item, int row)
{
    if (row < 1 || row > kRows)
        return;
    const int top = kHeadBottom + (row - 1) * kRowHeight;
    const int middle = top + kRowHeight / 2;
    const auto v = [&item](const char* key) { return item.value(QString::fromLatin1(key)); };
    if (row < kRows)
        c.TextRectCC(kLeft, kPermitX2, top, top + kRowHeight, DocTrim(v("TokuhanNo")));
    figure(c, kTradeX2 + 5, 725, middle, v("P"));
    figure(c, kPX2 + 5, 950, middle, v("KanseikojidakaNenheikin"));
    figure(c, kAverageX2 + 5, 1070, middle, v("X1"));
    figure(c, kX1X2 + 5, 1265, middle, v("MotokeKanseikojidakaNenheikin"));
    const char* staff[] = {"Gijutsushokuin1",         "GijutsushokuinKoshujuko",
                           "GijutsushokuinKanrihosa", "GijutsushokuinKikan",
                           "Gijutsushokuin2",         "GijutsushokuinSonota"};
    for (int k = 0; k < 6; ++k)
        figure(c, kStaffX[k] + 5, kStaffX[k] + 95, middle, v(staff[k]));
    figure(c, kStaffX[6] + 5, 1965, middle, v("Z"));
}

void drawKeishinCheckSheetMore(KvCanvas& c, int leftOut)
{
    if (leftOut <= 0)
        return;
    kvFitLine(c, KvAnchor::LC, 330, kTradeX2 - 10, kRowsBottom, kTotalsTop, kvMoreText(leftOut));
}
