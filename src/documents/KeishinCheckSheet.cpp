/*
 * Lays out a fixed one-page check sheet: a title block, a captioned table of 30 trade rows with a
 * totals row, and a small score table, all placed on the coordinate grid of the constants below.
 * keishinCheckSheetForm gives the texts, the rules and the slots. keishinCheckSheetTotals,
 * keishinCheckSheetRow and keishinCheckSheetMore fill a value hash under the slot names that
 * addSlots makes, and drawKeishinCheckSheetValues draws that hash. The slot names and boxes come
 * only from addSlots, so the form and the value drawing agree on them.
 */
#include "documents/KeishinCheckSheet.h"

#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/FormPainter.h"
#include "documents/KvFonts.h"
#include "documents/TextLayout.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// Page coordinates of the table: the outer edges, the header top, the rule under the group
// captions and the header bottom.
constexpr int kLeft = 140;
constexpr int kRight = 1970;
constexpr int kTop = 780;
constexpr int kGroupRule = 830;
constexpr int kHeadBottom = 950;
constexpr int kRows = 30;
// Each row is 50 high, so row i starts at 950 + (i - 1) * 50: row 1 at 950 and row 30 at 2400.
constexpr int kRowHeight = 50;
constexpr int kRowsBottom = kHeadBottom + kRows * kRowHeight; // 2450
// The totals row starts 50 below the last row rule, and the rule at kTotalsTop closes that blank
// band.
constexpr int kTotalsTop = 2500;
constexpr int kTotalsBottom = 2600;

// Column edges.
constexpr int kPermitX2 = 240;
constexpr int kTradeX2 = 600;
constexpr int kPX2 = 730;
constexpr int kAverageX2 = 960;
constexpr int kX1X2 = 1080;
constexpr int kPrimeX2 = 1270;
// Seven edges make six staff columns, each 100 wide; the last edge opens the Z column, which runs
// to kRight.
constexpr int kStaffX[] = {1270, 1370, 1470, 1570, 1670, 1770, 1870};

// One caption per row, in row order: row i shows kTrades[i - 1].
const char* const kTrades[kRows] = {
    "土木一式", "建築一式", "大工",     "左官",       "とび・土工・コンクリート",
    "石",       "屋根",     "電気",     "管",         "タイル・れんが・ブロック",
    "鋼構造物", "鉄筋",     "ほ装",     "しゅんせつ", "板金",
    "ガラス",   "塗装",     "防水",     "内装仕上",   "機械器具設置",
    "熱絶縁",   "電気通信", "造園",     "さく井",     "建具",
    "水道施設", "消防施設", "清掃施設", "解体工事",   "その他"};

// Gothic 8 is the font of every text built with text() or point() unless another font is passed.
const FormFont kFont{KvFace::Gothic, 8};

FormText text(const FormBox& box, const QString& value, FormPlace place,
              const FormFont& font = kFont)
{
    return FormText{box, value, font, place};
}

// A text written at a point, standing by `anchor`.
FormText point(int x, int y, KvAnchor anchor, const QString& value, const FormFont& font = kFont)
{
    // The box shrinks to the point, so the anchor alone decides how the text stands around it.
    FormText t{{x, x, y, y}, value, font, FormPlace::Point};
    t.fit.anchor = anchor;
    return t;
}

double widthOf(const QString& value)
{
    KvFontSpec spec;
    spec.name = kFont.face;
    spec.height = -kvPointsToUnits(kFont.points);
    // Widths are always measured in kFont, the font the captions built from them are drawn in.
    return TextLayout(KvFonts::font(spec)).width(value);
}

// A caption with a subscript: "評点(X )" with the digit set small into its gap.
void withSubscript(QList<FormText>& texts, int X1, int X2, int Y1, int Y2, const QString& head,
                   const QString& sub, const QString& tail)
{
    const int headW = static_cast<int>(widthOf(head));
    const int gapW = static_cast<int>(widthOf(QStringLiteral(" ")));
    const int tailW = static_cast<int>(widthOf(tail));
    // Head, one space and tail are centred together in X1..X2. The subscript goes at the middle of
    // the space, anchored by its top centre on the line's middle, so it hangs below the caption's
    // centre.
    const int x = (X1 + X2 - headW - gapW - tailW) / 2;
    const int middle = (Y1 + Y2) / 2;
    texts << point(x, middle, KvAnchor::LC, head)
          << point(x + headW + gapW, middle, KvAnchor::LC, tail)
          << point(x + headW + gapW / 2, middle, KvAnchor::CT, sub, {KvFace::Gothic, 5});
}

// Two caption lines, one in each half of the box.
void twoLines(QList<FormText>& texts, int x1, int x2, int y1, int y2, const QString& a,
              const QString& b)
{
    // Each line takes half the box, less a margin of 10 at its outer edge.
    const int m = (y1 + y2) / 2;
    texts << text({x1, x2, y1 + 10, m}, a, FormPlace::Centre)
          << text({x1, x2, m, y2 - 10}, b, FormPlace::Centre);
}

// A right-aligned figure ending at x, vertically centred on `middle`; compressed into the
// space left of it when it is too wide.
FormSlot figure(const QString& name, int leftEdge, int x, int middle)
{
    // The box is 30 high, centred on middle, and begins at leftEdge, which limits how far a wide
    // figure may spread.
    FormSlot slot{name, text({leftEdge, x, middle - 15, middle + 15}, {}, FormPlace::PointFit),
                  FormFormat::Amount};
    slot.cell.fit.anchor = KvAnchor::RC;
    return slot;
}

const char* const kStaff[] = {"Gijutsushokuin1",         "GijutsushokuinKoshujuko",
                              "GijutsushokuinKanrihosa", "GijutsushokuinKikan",
                              "Gijutsushokuin2",         "GijutsushokuinSonota"};
const char* const kRowFigures[] = {"P", "KanseikojidakaNenheikin", "X1",
                                   "MotokeKanseikojidakaNenheikin"};

QString rowKey(int row, const char* key)
{
    // Row 3 with "P" gives "Row3.P"; keishinCheckSheetRow writes its values under the same keys.
    return QStringLiteral("Row%1.%2").arg(row).arg(QLatin1String(key));
}

void addSlots(QList<FormSlot>& out)
{
    // X2, Y and W sit at the centres of the score table's three rows (2650 to 2800 in steps of
    // 50). The two totals sit at 2550, the middle of the totals row.
    out << figure(QStringLiteral("X2"), 610, 725, 2675)
        << figure(QStringLiteral("Y"), 610, 725, 2725)
        << figure(QStringLiteral("W"), 610, 725, 2775)
        << figure(QStringLiteral("KanseikojidakaNenheikinGokei"), kPX2 + 5, 955, 2550)
        << figure(QStringLiteral("MotokeKanseikojidakaNenheikinGokei"), kX1X2 + 5, 1265, 2550);
    // Staff totals go at 2575, in the lower half of the totals row, because their caption takes
    // the upper half.
    for (int k = 0; k < 6; ++k)
        out << figure(QLatin1String(kStaff[k]) + QStringLiteral("Gokei"), kStaffX[k] + 5,
                      kStaffX[k] + 95, 2575);
    out << FormSlot{QStringLiteral("ShinsaKijumDate"),
                    text({1550, 1970, 440, 470}, {}, FormPlace::LeftFit), FormFormat::EraDate}
        << FormSlot{QStringLiteral("Permit"), text({1550, 1970, 500, 530}, {}, FormPlace::LeftFit)}
        << FormSlot{QStringLiteral("KensetsugyoKyokaDate1"),
                    text({1550, 1970, 540, 570}, {}, FormPlace::LeftFit), FormFormat::EraDate};
    for (int row = 1; row <= kRows; ++row) {
        const int top = kHeadBottom + (row - 1) * kRowHeight;
        const int middle = top + kRowHeight / 2;
        // Row 30 gets no TokuhanNo slot, because the permit column ends above it.
        if (row < kRows)
            out << FormSlot{rowKey(row, "TokuhanNo"),
                            text({kLeft, kPermitX2, top, top + kRowHeight}, {}, FormPlace::Centre)};
        // These are the limits of the four figure columns, inset 5 from the rule on the left and
        // ending a little before the next rule. For example, P runs from 605 to 725 between the
        // rules at 600 and 730.
        const int edges[][2] = {
            {kTradeX2 + 5, 725}, {kPX2 + 5, 950}, {kAverageX2 + 5, 1070}, {kX1X2 + 5, 1265}};
        for (int k = 0; k < 4; ++k)
            out << figure(rowKey(row, kRowFigures[k]), edges[k][0], edges[k][1], middle);
        for (int k = 0; k < 6; ++k)
            out << figure(rowKey(row, kStaff[k]), kStaffX[k] + 5, kStaffX[k] + 95, middle);
        out << figure(rowKey(row, "Z"), kStaffX[6] + 5, 1965, middle);
    }
    // More takes the band between the last row rule (2450) and the totals row (2500), starting
    // right of the code column.
    out << FormSlot{QStringLiteral("More"),
                    text({330, kTradeX2 - 10, kRowsBottom, kTotalsTop}, {}, FormPlace::LeftFit)};
}

} // namespace

FormDescription keishinCheckSheetForm(const QString& name, const KeishinCheckSheetWording& wording)
{
    FormDescription f;
    f.name = name;
    f.orientation = poPortrait;
    QList<FormText>& t = f.texts;
    // The header is added only when the wording gives one, so an empty header leaves that corner
    // blank.
    if (!wording.header.isEmpty())
        t << text({kLeft, 770, 120, 300}, wording.header, FormPlace::LeftTop, {KvFace::Gothic, 10});
    // x = 1055 is the middle of the table: (140 + 1970) / 2.
    t << point(1055, 240, KvAnchor::CT, QStringLiteral("経 審 確 認 表"), {KvFace::Gothic, 16});

    t << point(140, 440, KvAnchor::LT, QStringLiteral("申請者"));
    const auto just = [&t](int x1, int x2, int y1, int y2, const QString& value) {
        t << text({x1, x2, y1, y2}, value, FormPlace::Just);
    };
    just(140, 340, 500, 530, QStringLiteral("所在地"));
    just(140, 340, 570, 600, QStringLiteral("商号または名称"));
    just(140, 340, 640, 670, QStringLiteral("代表者職氏名"));
    just(1260, 1520, 440, 470, QStringLiteral("審査基準日"));
    just(1260, 1520, 500, 530, QStringLiteral("建設業許可番号"));
    just(1260, 1520, 540, 570, QStringLiteral("建設業許可年月日"));
    just(1260, 1520, 600, 630, wording.capitalCaption);
    just(1260, 1520, 640, 670, QStringLiteral("自己資本"));
    just(1260, 1520, 680, 710, QStringLiteral("営業年数"));

    // The formula, its two subscripts set into the gaps after the X's.
    t << point(140, 765, KvAnchor::LC,
               QStringLiteral("P = 0.25 X  + 0.15 X  + 0.2 Y + 0.25 Z + 0.15 W"));
    {
        // These are the widths of the formula up to each X. Each small digit is centred on the
        // first of the two spaces that follow its X.
        const int first = static_cast<int>(widthOf(QStringLiteral("P = 0.25 X")));
        const int second = static_cast<int>(widthOf(QStringLiteral("P = 0.25 X  + 0.15 X")));
        const int space = static_cast<int>(widthOf(QStringLiteral(" ")));
        const FormFont small{KvFace::Gothic, 5};
        t << point(140 + first + space / 2, 765, KvAnchor::CT, QStringLiteral("1"), small)
          << point(140 + second + space / 2, 765, KvAnchor::CT, QStringLiteral("2"), small);
    }
    t << point(kRight, 765, KvAnchor::RC, QStringLiteral("[金額単位:千円]"));

    // Header.
    twoLines(t, kLeft, kPermitX2, kTop, kHeadBottom, QStringLiteral("許可"),
             QStringLiteral("区分"));
    t << text({kPermitX2, kTradeX2, kTop, kHeadBottom}, QStringLiteral("建設工事の種類"),
              FormPlace::Centre);
    twoLines(t, kTradeX2, kPX2, kTop, kHeadBottom, QStringLiteral("総合評点"),
             QStringLiteral("(Ｐ)"));
    t << text({kPX2, kX1X2, kTop, kGroupRule}, QStringLiteral("完成工事高"), FormPlace::Centre)
      << text({kPX2, kAverageX2, kGroupRule, kHeadBottom}, wording.averageCaption,
              FormPlace::Centre);
    withSubscript(t, kAverageX2, kX1X2, kGroupRule, kHeadBottom, QStringLiteral("評点(X"),
                  QStringLiteral("1"), QStringLiteral(")"));
    t << text({kX1X2, kPrimeX2, kTop + 10, (kTop + kHeadBottom) / 2},
              QStringLiteral("元請完成工事高"), FormPlace::Centre, {KvFace::Gothic, 7})
      << text({kX1X2, kPrimeX2, (kTop + kHeadBottom) / 2, kHeadBottom - 10}, wording.averageCaption,
              FormPlace::Centre)
      << text({kStaffX[0], kStaffX[6], kTop, kGroupRule}, QStringLiteral("技術職員数"),
              FormPlace::Centre)
      << text({kStaffX[0], kStaffX[1], kGroupRule, kHeadBottom}, QStringLiteral("一級"),
              FormPlace::Centre);
    twoLines(t, kStaffX[1], kStaffX[2], kGroupRule, kHeadBottom, QStringLiteral("講習"),
             QStringLiteral("受講"));
    twoLines(t, kStaffX[2], kStaffX[3], kGroupRule, kHeadBottom, QStringLiteral("監理"),
             QStringLiteral("補佐"));
    t << text({kStaffX[3], kStaffX[4], kGroupRule, kHeadBottom}, QStringLiteral("基幹"),
              FormPlace::Centre)
      << text({kStaffX[4], kStaffX[5], kGroupRule, kHeadBottom}, QStringLiteral("二級"),
              FormPlace::Centre)
      << text({kStaffX[5], kStaffX[6], kGroupRule, kHeadBottom}, QStringLiteral("その他"),
              FormPlace::Centre)
      << text({kStaffX[6], kRight, kTop, kHeadBottom}, QStringLiteral("評点(Z)"),
              FormPlace::Centre);

    // Rows: code and trade.
    for (int i = 1; i <= kRows; ++i) {
        // Row codes count in tens and are zero-padded to three digits: row 1 shows 010 and row 30
        // shows 300.
        const int y = kHeadBottom + (i - 1) * kRowHeight;
        t << text({kPermitX2, 310, y, y + kRowHeight},
                  QStringLiteral("%1").arg(i * 10, 3, 10, QLatin1Char('0')), FormPlace::Right)
          << text({330, 580, y + 10, y + kRowHeight - 10}, QString::fromUtf8(kTrades[i - 1]),
                  FormPlace::Just);
    }

    // Totals row.
    t << point(485, 2550, KvAnchor::CC, QStringLiteral("完成工事高合計"))
      << point(1590, 2525, KvAnchor::CC, QStringLiteral("技術職員数合計"));

    // Rules: inner width 2, the frame width 4.
    QList<FormRule>& r = f.rules;
    const auto line = [&r](int x1, int x2, int y1, int y2, int width) {
        r << FormRule{{x1, x2, y1, y2}, width};
    };
    // Rules under the two group captions, each spanning only the columns its caption heads.
    line(kPX2, kX1X2, kGroupRule, kGroupRule, 2);
    line(kStaffX[0], kStaffX[6], kGroupRule, kGroupRule, 2);
    for (int i = 0; i <= kRows; ++i) {
        const int y = kHeadBottom + i * kRowHeight;
        // Rule 0 is the header bottom. Rule 30, at 2450, starts at kPermitX2 because the permit
        // column has already closed at 2400.
        line(i == kRows ? kPermitX2 : kLeft, kRight, y, y, 2);
    }
    // The rows close into the totals row with a blank band, so the table has no gap.
    line(kPermitX2, kRight, kTotalsTop, kTotalsTop, 2);
    // In the totals row the caption "完成工事高合計" spans the first three columns and
    // "技術職員数合計" the upper half of the staff columns.
    line(kTradeX2, kTradeX2, kTop, kTotalsTop, 2);
    // These edges run through the totals row. The edge at 600 stops at kTotalsTop, so the caption
    // centred at 485, the middle of 240..730, spans the first three columns.
    for (const int x : {kPX2, kX1X2, kPrimeX2})
        line(x, x, kTop, kTotalsBottom, 2);
    // The two sub-columns under "完成工事高" part below its caption, as the staff columns
    // under theirs.
    line(kAverageX2, kAverageX2, kGroupRule, kTotalsBottom, 2);
    // Each staff edge breaks between 2500 and 2550, where the shared totals caption runs, and
    // resumes below it. The rule at 2550 then closes that caption off.
    for (int k = 1; k < 6; ++k) {
        line(kStaffX[k], kStaffX[k], kGroupRule, kTotalsTop, 2);
        line(kStaffX[k], kStaffX[k], 2550, kTotalsBottom, 2);
    }
    line(kStaffX[6], kStaffX[6], kTop, kTotalsBottom, 2);
    line(kStaffX[0], kStaffX[6], 2550, 2550, 2);
    // The X1 cell of the totals row takes no figure.
    line(kAverageX2, kX1X2, kTotalsBottom, kTotalsTop, 2);
    // The outer frame; the permit column ends above row 30.
    const int row30 = kRowsBottom - kRowHeight;
    // The frame rules are 4 wide. The left side steps in from kLeft to kPermitX2 at row 30's top,
    // 2400, following the permit column's end.
    line(kLeft, kRight, kTop, kTop, 4);
    line(kLeft, kLeft, kTop, row30, 4);
    line(kLeft, kPermitX2, row30, row30, 4);
    line(kPermitX2, kPermitX2, row30, kTotalsBottom, 4);
    line(kRight, kRight, kTop, kTotalsBottom, 4);
    line(kPermitX2, kRight, kTotalsBottom, kTotalsBottom, 4);

    // The small table of the X2, Y and W scores.
    r << FormRule{{240, 730, 2650, 2800}, 4, psSolid, true};
    // These are the score table's inner rules: two row rules, and the edge at x = 600 between the
    // captions (340..500) and the figures (610..725).
    line(240, 730, 2700, 2700, 2);
    line(240, 730, 2750, 2750, 2);
    line(600, 600, 2650, 2800, 2);
    withSubscript(t, 340, 500, 2650, 2700, QStringLiteral("評点(X"), QStringLiteral("2"),
                  QStringLiteral(")"));
    just(340, 500, 2710, 2740, QStringLiteral("評点(Y)"));
    just(340, 500, 2760, 2790, QStringLiteral("評点(W)"));

    // The slots come from addSlots, the same list drawKeishinCheckSheetValues draws with, so the
    // names and boxes match.
    addSlots(f.fields);
    return f;
}

void keishinCheckSheetTotals(QHash<QString, QString>& values, TXMLIniFile& xml)
{
    // The caller's current path is kept so the reader can be put back there at the end.
    const QString previous = xml.CurrentXPath();
    // If the section cannot be opened, nothing is inserted and the function returns at once.
    if (!xml.OpenNode(qx9::section::KeishinJoho, false))
        return;
    const auto v = [&xml](const QString& key) { return xml.ReadString(key, QString()); };
    QStringList figures = {QStringLiteral("X2"), QStringLiteral("Y"), QStringLiteral("W"),
                           QStringLiteral("KanseikojidakaNenheikinGokei"),
                           QStringLiteral("MotokeKanseikojidakaNenheikinGokei")};
    for (const char* staff : kStaff)
        figures << QLatin1String(staff) + QStringLiteral("Gokei");
    // Figures are trimmed with DocTrim; the dates and the permit parts below are stored as they
    // are read.
    for (const QString& key : figures)
        values.insert(key, DocTrim(v(key)));
    values.insert(QStringLiteral("ShinsaKijumDate"), v(QStringLiteral("ShinsaKijumDate")));
    // Joins KensetsugyoKyokaDaijinChiji1, " 許可", KensetsugyoKyokaBangoNo1 and "号" into one value;
    // if both keys are empty it still reads " 許可号".
    values.insert(QStringLiteral("Permit"),
                  v(QStringLiteral("KensetsugyoKyokaDaijinChiji1")) + QStringLiteral(" 許可") +
                      v(QStringLiteral("KensetsugyoKyokaBangoNo1")) + QStringLiteral("号"));
    values.insert(QStringLiteral("KensetsugyoKyokaDate1"),
                  v(QStringLiteral("KensetsugyoKyokaDate1")));
    // Goes back to the node the caller had open.
    xml.OpenNode(previous, false);
}

void keishinCheckSheetRow(QHash<QString, QString>& values, const DocListItem& item, int row)
{
    // Rows outside 1..30 have no slots, so they are ignored.
    if (row < 1 || row > kRows)
        return;
    const auto v = [&item](const char* key) {
        return DocTrim(item.value(QString::fromLatin1(key)));
    };
    // Row 30 takes no TokuhanNo, because the form has no slot for it.
    if (row < kRows)
        values.insert(rowKey(row, "TokuhanNo"), v("TokuhanNo"));
    // Every value is trimmed and stored under its rowKey; row 2, for example, writes Row2.P,
    // Row2.X1 and so on.
    for (const char* key : kRowFigures)
        values.insert(rowKey(row, key), v(key));
    for (const char* key : kStaff)
        values.insert(rowKey(row, key), v(key));
    values.insert(rowKey(row, "Z"), v("Z"));
}

void keishinCheckSheetMore(QHash<QString, QString>& values, int leftOut)
{
    // A leftOut of zero or less leaves More unset.
    if (leftOut > 0)
        values.insert(QStringLiteral("More"), kvMoreText(leftOut));
}

void drawKeishinCheckSheetValues(KvCanvas& c, const QHash<QString, QString>& values)
{
    // This description is built once, on the first call, and then reused. It holds only the slots,
    // so this call draws the values without the texts and rules that keishinCheckSheetForm
    // supplies.
    static const FormDescription sheet = [] {
        FormDescription f;
        addSlots(f.fields);
        return f;
    }();
    FormPainter(c).drawSlots(sheet, values);
}
