// G1200: the consultants' application form, A4 landscape, always three pages:
// the applicant with its registrations (the shared first page), the track
// record and the qualified staff by qualification, and the equity, accounts,
// ratios, years and staff.
#include "documents/CanvasCompose.h"
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/QuellDraw.h"
#include "documents/Quell_FirstPage.h"
#include "documents/Quell_PeriodEquity.h"
#include "documents/TDoc_quell_marsk.h"
#include "shell/TorokuNames.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

#include <QMap>

namespace {

// ---- Page 1 ----

constexpr int kNumberX1 = 150;
// The number boxes, 50 wide, start here; each caption is justified between kCaptionX1 and
// kCaptionX2 beside its box.
constexpr int kNumberX2 = 200;
constexpr int kCaptionX1 = 220;
constexpr int kCaptionX2 = 550;
// The entry boxes of items 05 to 11 start at this x and end at 1200, 1700 or 2780, depending on
// the item.
constexpr int kEntryX = 570;
// The contact's block on the right.
constexpr int kRightNumberX1 = 1500;
// These are the right column's counterparts, used for items 08, 10 and 12; the contact's entry
// boxes start at 1870.
constexpr int kRightCaptionX1 = 1570;
constexpr int kRightCaptionX2 = 1850;
constexpr int kRightEntryX = 1870;

// The registrations: three groups of name | number | date, a header and four
// rows.
constexpr int kRegTop = 1640;
// The header band runs from kRegTop to kRegHead, and four 50-high rows follow, so the table ends
// at 1690 + 4 × 50 = 1890.
constexpr int kRegHead = 1690;
constexpr int kRegRow = 50;
constexpr int kRegRows = 4;
// Each group is 350 + 250 + 250 = 850 wide, so the groups abut: 230 + 850 = 1080, 1080 + 850 =
// 1930, and 1930 + 850 = 2780, which is the frame's right edge.
constexpr int kRegGroups[] = {230, 1080, 1930};
constexpr int kRegNameW = 350;
constexpr int kRegNumberW = 250;
constexpr int kRegDateW = 250;

// The shared first page is built once, on the first call, and the form and data drawers both take
// it by reference, so its positions must match the boxes that G1200_DrawForm1 rules.
const QuellFirstPage& firstPage()
{
    static const QuellFirstPage page = [] {
        QuellFirstPage p;
        p.title =
            QStringLiteral("一般競争（指名競争）参加資格審査申請書（測量・建設コンサルタント等）");
        // Boxes are x1, x2, y1, y2 in that order, so the title spans 180–2820 across and 350–460
        // down.
        p.titleBox = {180, 2820, 350, 460};
        p.titleAtTop = true;
        // Gyomu picks the consultants' period text that opens the declaration's first line.
        p.period = DocPeriodCategory::Gyomu;
        p.declarationTail =
            QStringLiteral("において、貴 Quell町で行われる測量・建設コンサルタント等"
                           "業務に係る競争に参加する資格の審査を申請します。");
        p.declarationSecond =
            QStringLiteral("　なお、この申請書及び添付書類の内容については、事実と"
                           "相違しないことを誓約します。");
        // The two declaration lines are stacked with no gap: 450–500, then 500–540.
        p.declarationLine1 = {300, 2780, 450, 500};
        p.declarationLine2 = {300, 2780, 500, 540};
        p.declarationPoints = 10.5;
        p.addressee = {600, 980, 640, 690};
        p.addresseePoints = 10.5;
        p.dataPoints = 9;
        p.date = {380, 880, 570, 610};
        // These cells must stay in step with the postcode boxes that G1200_DrawForm1 rules for
        // item 04 (570–690 and 730–890, 750–800).
        p.postcode3 = {570, 690, 750, 800};
        p.postcode4 = {730, 890, 750, 800};
        p.namePoints = 10;
        p.nameCharWidth = 35;
        p.nameRowHeight = 40;
        // Each row sits 10 inside its entry box, and its maxWidth stops short of the next ruling:
        // 580 + 2195 = 2775 against 2780, 580 + 615 = 1195 against the seal cell at 1200, 580 +
        // 665 = 1245 against 1250, and 1880 + 615 = 2495 against 2550.
        p.names = {
            {QuellNameField::ShozaichiKana, 580, 840, 2195},
            {QuellNameField::Address, 580, 900, 2195},
            {QuellNameField::TradeNameKana, 580, 990, 2195},
            {QuellNameField::TradeName, 580, 1045, 2195},
            {QuellNameField::DaihyoshaYakushoku, 580, 1135, 1120},
            {QuellNameField::DaihyoshaKana, 580, 1220, 665},
            {QuellNameField::Daihyosha, 580, 1275, 615},
            {QuellNameField::ShinseitantoshaKana, 1880, 1220, 615},
            {QuellNameField::Shinseitantosha, 1880, 1275, 615},
        };
        return p;
    }();
    return page;
}

// ---- Page 2 ----

const char* const kTrackRows[] = {
    "測量",         "建築関係建設コンサルタント業務", "土木関係建設コンサルタント業務",
    "地質調査業務", "補償関係コンサルタント業務",     "その他",
    "合　　計"};
// The header runs from kTrackTop down to kTrackRowsTop, and the seven 84-high caption rows follow.
constexpr int kTrackTop = 300;
constexpr int kTrackRowsTop = 468;
constexpr int kTrackRow = 84;
constexpr int kTrackRowCount = 7;
constexpr int kTrackBottom = kTrackRowsTop + kTrackRowCount * kTrackRow; // 1056
// Value columns: four period sub-columns and the average.
constexpr int kTrackX[] = {620, 1040, 1460, 1880, 2300, 2800};

// The 33 staff cells: three rows of cells, each cell a caption over its count.
struct StaffRow
{
    // Cell numbers are 1-based and run on across rows: 13 + 12 + 8 = 33.
    int first; // the first cell number of the row
    int count; // cells in the row
    // On row 2, top is 1400 while the captions start at 1450, which leaves a 50-high empty band.
    int top;   // top of the row (with an empty band above the captions on row 2)
    int captionTop;
    int countTop;
    int bottom;
};
// The three rows cover cells 1–13, 14–25 and 26–33.
const StaffRow kStaffRows[] = {
    {1, 13, 1170, 1170, 1270, 1370},
    {14, 12, 1400, 1450, 1535, 1635},
    {26, 8, 1670, 1670, 1755, 1855},
};
// Cells are 203 wide from x = 150: row 2 ends at 150 + 203 × 12 = 2586, and row 3 at 150 + 203 × 8
// = 1774.
constexpr int kStaffCell = 203;
// The array is indexed by cell number minus one, and a "\n" splits a caption into lines stacked
// inside the caption band.
const char* const kStaffCaptions[33] = {"一級建築士",
                                        "二級建築士",
                                        "建築設備士",
                                        "建築積算資格者",
                                        "一級土木\n施工管理技士",
                                        "二級土木\n施工管理技士",
                                        "測量士",
                                        "測量士補",
                                        "環境計量士",
                                        "不動産鑑定士",
                                        "不動産鑑定士補",
                                        "土地家屋調査士",
                                        "司法書士",
                                        "総合技術監理部門\n（地質を除く右記科目）",
                                        "建設部門",
                                        "農業部門",
                                        "森林部門",
                                        "水産部門",
                                        "上下水道部門",
                                        "衛生工学部門",
                                        "電気･電子部門",
                                        "機械部門",
                                        "情報工学部門",
                                        "総合技術監理部門\n（地質調査）",
                                        "地質調査",
                                        "第一種電気\n主任技術者",
                                        "電送交換\n主任技術者",
                                        "線路\n主任技術者",
                                        "ＡＰＥＣ\nエンジニア",
                                        "ＲＣＣＭ",
                                        "地質調査技士",
                                        "補償業務管理士",
                                        "公共用地経験者"};

// The left and right edges of staff cell n (1 … 33).
std::pair<int, int> staffCell(int n, const StaffRow& row)
{
    // n must lie in the row's own range; it is not checked. For example, n = 14 on row 2 gives i =
    // 0, hence 150 to 353.
    const int i = n - row.first;
    const int x1 = 150 + kStaffCell * i;
    // The last cell of the first row is 214 wide.
    const int x2 = row.first == 1 && i == row.count - 1 ? 2800 : x1 + kStaffCell;
    return {x1, x2};
}

// ---- Page 3 ----

const QuellEquityTable& equityTable()
{
    // The equity table is built once and shared by G1200_DrawForm3 and G1200_DrawData3, so the
    // ruled grid and the printed values read the same positions.
    static const QuellEquityTable table = [] {
        QuellEquityTable t;
        t.itemNumber = QStringLiteral("16");
        t.itemCaption = QStringLiteral("自己資本額");
        t.left = 150;
        t.captionX1 = 260;
        t.captionX2 = 1000;
        t.captionHeading = QStringLiteral("区　　　分");
        t.headY1 = 300;
        t.headY2 = 400;
        t.columns = {{QStringLiteral("直 前 決 算 時"), 1000, 1500, 1476},
                     {QStringLiteral("剰余（欠損）金処分"), 1500, 2050, 2026},
                     {QStringLiteral("合　　　計"), 2050, 2600, 2576}};
        // Row indices count the unnumbered foreign-capital line, so ③ is row 3 in struck. An empty
        // key leaves that column's cell without a value.
        t.rows = {
            {QStringLiteral("①"),
             QStringLiteral("払 込 資 本 金"),
             400,
             455,
             {QStringLiteral("Chokuzenkessanji_Shihonkin"), QString(),
              QStringLiteral("Gokei_Shihonkin")}},
            {QString(),
             QStringLiteral("（うち外国資本）"),
             455,
             510,
             {QStringLiteral("Chokuzenkessanji_Shihonkin_Gaishi"), QString(),
              QStringLiteral("Gokei_Shihonkin_Gaishi")},
             true},
            {QStringLiteral("②"),
             QStringLiteral("準 備 金・積 立 金"),
             510,
             580,
             {QStringLiteral("Chokuzenkessanji_Tsumitatekin"),
              QStringLiteral("Joyokessonkin_Tsumitatekin"), QStringLiteral("Gokei_Tsumitatekin")}},
            {QStringLiteral("③"),
             QStringLiteral("次期繰越利益（欠損）金"),
             580,
             650,
             {QString(), QStringLiteral("Joyokessonkin_Kurikoshikin"),
              QStringLiteral("Gokei_Kurikoshikin")}},
            {QStringLiteral("④"),
             QStringLiteral("計"),
             650,
             720,
             {QStringLiteral("Chokuzenkessanji_Kei"), QStringLiteral("Joyokessonkin_Kei"),
              QStringLiteral("Gokei_Kei")}},
            {QStringLiteral("⑤"),
             QStringLiteral("　（Ｐ）　（再掲）"),
             720,
             790,
             {QStringLiteral("Gokei_Kei")},
             false,
             1500},
        };
        // 直前決算時 × ③, 剰余金処分 × ① with its foreign-capital line.
        t.struck = {{0, 3}, {1, 0}, {1, 1}};
        t.parenthesisShift = 14;
        return t;
    }();
    return table;
}

// Blocks 17–19: a caption column, a line caption with its unit, the value.
struct FigureLine
{
    // The caption is printed left-aligned from x = 510, and the unit is right-fitted up to 995,
    // before the value column that starts at 1000.
    const char* caption;
    const char* unit;
    const char* key;
    // A ratio is printed trimmed as stored, with "(%)" appended; any other line goes through
    // DocAmountText.
    bool ratio;
};
const FigureLine kAccounts[] = {
    {"　税引前当期利益", "（千円）（Ｓ）", "ZeibikimaetTokirieki", false},
    {"①流 動 資 産", "（千円）（ｍ）", "RyudoShisan", false},
    {"②流 動 負 債", "（千円）（ｎ）", "RyudoFusai", false},
    {"③固 定 資 産", "（千円）（Ｑ）", "Koteishisan", false},
    {"④総 資 本 額", "（千円）（Ｒ）", "Soshihon", false},
    {"①総資本純利益率", "（Ｓ/Ｒ×100）", "SoshihonJunriekiritsu", true},
    {"②流動比率", "（ｍ/ｎ×100）", "RyudoHiritsu", true},
    {"③自己資本固定比率", "（Ｐ/Ｑ×100）", "JikoshihonKoteihiritsu", true},
};
constexpr int kAccountsTop = 830;
constexpr int kAccountsRow = 55;
// Which lines belong to blocks 17, 18 and 19.
const struct
{
    const char* number;
    const char* caption;
    int first;
    int count;
} kAccountBlocks[] = {
    {"17", "損益計算書", 0, 1}, {"18", "貸借対照表", 1, 4}, {"19", "経営比率", 5, 3}};
// The block derivation repeats the ranges in kAccountBlocks by hand, so the two must change
// together.
int accountTop(int line)
{
    // A small gap parts the blocks.
    const int block = line == 0 ? 0 : line < 5 ? 1 : 2;
    return kAccountsTop + kAccountsRow * line + 20 * block;
}

// Block 20: years in business.
constexpr int kYearsX1 = 1550;
// The six edges bound five text rows. ② takes rows 1 and 2, and no rule is drawn between them.
constexpr int kYearsRows[] = {830, 900, 970, 1040, 1110, 1180}; // ①, ② two lines, ③, ④
// Block 21: full-time staff.
constexpr int kStaffTop = 1330;
constexpr int kStaffCountTop = 1390;
constexpr int kStaffBottom = 1450;
// The six edges make five 300-wide columns, 500–2000, one for each staff figure.
constexpr int kStaffX[] = {500, 800, 1100, 1400, 1700, 2000};

} // namespace

// The pages are given as pairs: a drawer for the blank form and a drawer that fills it from the
// store.
void TDoc_quell_marsk::G1200_Shinseisho1()
{
    RunPages(poLandscape,
             {{[this] { G1200_DrawForm1(); }, [this](TXMLIniFile& xml) { G1200_DrawData1(xml); }},
              {[this] { G1200_DrawForm2(); }, [this](TXMLIniFile& xml) { G1200_DrawData2(xml); }},
              {[this] { G1200_DrawForm3(); }, [this](TXMLIniFile& xml) { G1200_DrawData3(xml); }}});
}

// The shared first page is drawn first. The font and pen are then set here before items 04–13 are
// ruled.
void TDoc_quell_marsk::G1200_DrawForm1()
{
    KvCanvas& c = Canvas();
    FirstPage_DrawForm(firstPage());

    c.FontName(KvFace::Gothic);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    // Each call resets the font to 10.5, which undoes any FontHeight(30) set for a small label
    // before the next item.
    const auto item = [&](int numberX1, int captionX1, int captionX2, const char* number, int y1,
                          const QList<QPair<int, QString>>& captions) {
        c.FontSize(10.5);
        c.RectLine(numberX1, numberX1 + 50, y1, y1 + 50);
        c.TextRectCC(numberX1, numberX1 + 50, y1, y1 + 50, QString::fromLatin1(number));
        for (const auto& [y, text] : captions)
            c.TextRectJust(captionX1, captionX2, y, y + 50, text);
    };
    const auto left = [&](const char* number, int y1, const QList<QPair<int, QString>>& captions) {
        item(kNumberX1, kCaptionX1, kCaptionX2, number, y1, captions);
    };
    const auto right = [&](const char* number, int y1, const QList<QPair<int, QString>>& captions) {
        item(kRightNumberX1, kRightCaptionX1, kRightCaptionX2, number, y1, captions);
    };

    // The postcode boxes repeat firstPage().postcode3 and postcode4, where the data cells are
    // printed.
    left("04", 750, {{750, QStringLiteral("本社(店)郵便番号")}});
    c.RectLine(570, 690, 750, 800);
    c.RectLine(730, 890, 750, 800);
    c.TextRectCC(690, 730, 750, 800, QStringLiteral("-"));
    c.PenWidth(1);
    c.PenStyle(psDot);
    // The dotted rules split 570–690 into three 40-wide cells and 730–890 into four.
    for (const int x : {610, 650, 770, 810, 850})
        c.Line(x, x, 750, 800);
    c.PenStyle(psSolid);
    c.PenWidth(2);

    // A two-line item pairs a 55-high reading box with a 65-high main box below it.
    left("05", 830, {{830, QStringLiteral("フリガナ")}, {890, QStringLiteral("本社(店)住所")}});
    c.RectLine(kEntryX, 2780, 830, 885);
    c.RectLine(kEntryX, 2780, 885, 950);
    left("06", 980, {{980, QStringLiteral("フリガナ")}, {1040, QStringLiteral("商号又は名称")}});
    c.RectLine(kEntryX, 2780, 980, 1035);
    c.RectLine(kEntryX, 2780, 1035, 1100);
    left("07", 1130,
         {{1130, QStringLiteral("役職")},
          {1210, QStringLiteral("フリガナ")},
          {1265, QStringLiteral("代表者名")}});
    // The position box ends at 1700. The reading box runs to 1250 so that it spans the name box
    // and the 1200–1250 seal cell under it.
    c.RectLine(kEntryX, 1700, 1130, 1180);
    c.RectLine(kEntryX, 1250, 1210, 1265);
    c.RectLine(kEntryX, 1200, 1265, 1320);
    c.RectLine(1200, 1250, 1265, 1320);
    c.TextRectCC(1200, 1250, 1265, 1320, QStringLiteral("印"));
    right("08", 1210, {{1210, QStringLiteral("フリガナ")}, {1265, QStringLiteral("担当者氏名")}});
    c.RectLine(kRightEntryX, 2550, 1210, 1265);
    c.RectLine(kRightEntryX, 2550, 1265, 1320);

    left("09", 1370, {{1370, QStringLiteral("本社(店)電話番号")}});
    c.RectLine(kEntryX, 1200, 1370, 1420);
    right("10", 1370, {{1370, QStringLiteral("担当者電話番号")}});
    c.RectLine(kRightEntryX, 2500, 1370, 1420);
    // This height covers only the extension labels; the next item call restores 10.5.
    c.FontHeight(30);
    c.TextRectRC(kRightEntryX, 2075, 1420, 1460, QStringLiteral("（内線番号"));
    c.RectLine(2080, 2300, 1420, 1460);
    c.TextRectLC(2305, 2400, 1420, 1460, QStringLiteral("）"));
    left("11", 1490, {{1490, QStringLiteral("本社(店)FAX番号")}});
    c.RectLine(kEntryX, 1200, 1490, 1540);
    right("12", 1490, {{1490, QStringLiteral("メールアドレス")}});
    c.RectLine(kRightEntryX, 2780, 1490, 1540);

    // 13: the registrations held.
    left("13", 1580, {});
    c.TextRectLC(kCaptionX1, 1000, 1580, 1630, QStringLiteral("登録を受けている事業"));
    // The 30 height holds for the headers of all three groups and for the closing note, until 448.
    c.FontHeight(30);
    for (const int x : kRegGroups) {
        c.TextRectCC(x, x + kRegNameW, kRegTop, kRegHead, QStringLiteral("登録事業名"));
        c.TextRectCC(x + kRegNameW, x + kRegNameW + kRegNumberW, kRegTop, kRegHead,
                     QStringLiteral("登録番号"));
        c.TextRectCC(x + kRegNameW + kRegNumberW, x + 850, kRegTop, kRegHead,
                     QStringLiteral("登録年月日"));
        // Two inner rules split each group into name, number and date. The rules at 1080 and 1930
        // below part the groups.
        c.Line(x + kRegNameW, x + kRegNameW, kRegTop, kRegHead + kRegRows * kRegRow);
        c.Line(x + kRegNameW + kRegNumberW, x + kRegNameW + kRegNumberW, kRegTop,
               kRegHead + kRegRows * kRegRow);
    }
    c.Line(1080, 1080, kRegTop, kRegHead + kRegRows * kRegRow);
    c.Line(1930, 1930, kRegTop, kRegHead + kRegRows * kRegRow);
    // The rules at r = 0..3 fall at 1690, 1740, 1790 and 1840. The bottom at 1890 comes from the
    // frame drawn next.
    for (int r = 0; r < kRegRows; ++r)
        c.Line(230, 2780, kRegHead + r * kRegRow, kRegHead + r * kRegRow);
    c.PenWidth(4);
    // The thick frame is drawn after the thin inner rules, so its edges lie over their ends.
    c.RectLine(230, 2780, kRegTop, kRegHead + kRegRows * kRegRow);
    c.PenWidth(1);
    c.TextRectLC(220, 1500, 1900, 1950,
                 QStringLiteral("※欄については、記載しないこと（以下同じ）。"));
    c.FontSize(10.5);
}

// The shared first-page data goes first. The contact lines and registrations then print at 9 and 7
// points.
void TDoc_quell_marsk::G1200_DrawData1(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    FirstPage_DrawData(xml, firstPage());
    c.FontName(KvFace::Gothic);
    c.FontSize(9);
    // Every value read through this helper is trimmed before it is fitted.
    const auto root = [&xml](const char* key) {
        return DocTrim(xml.ReadString(QString::fromLatin1(key), QString()));
    };
    // Each value is fitted 10 inside the left edge and 5 inside the right edge of its box:
    // 580–1195 within 570–1200.
    DrawLeftFit(580, 1195, 1370, 1420, root("TEL"));
    DrawLeftFit(580, 1195, 1490, 1540, root("FAX"));
    DrawLeftFit(1880, 2495, 1370, 1420, root("ShinseitantoTEL"));
    DrawLeftFit(1880, 2775, 1490, 1540, root("Email"));
    QuellCentreFit(c, 2090, 2290, 1420, 1460, root("ShinseitantoTELNaisen"));

    // The registrations entered: the names the page offers alone are none, a name
    // typed without its number or date is one (printed with the blanks of its
    // row).
    QList<DocListItem> held;
    for (const DocListItem& item : DocReadListItems(xml, qx9::list::TorokuKyokaNoList_Gyomu)) {
        if (isEnteredRegistration(item.value(QStringLiteral("TorokuMei")),
                                  item.value(QStringLiteral("TorokuNo")),
                                  item.value(QStringLiteral("Torokunengappi"))))
            held << item;
    }
    // The registration table has 12 cells: 3 groups across and 4 rows down.
    const int cells = 3 * kRegRows;
    // With 15 held, leftOut is 3. With 12 or fewer, it is 0 and no note is added.
    const int leftOut = std::max(0, static_cast<int>(held.size()) - cells);
    c.FontSize(7);
    // The cells fill across before down: i % 3 chooses the group and i / 3 the row, so i = 4 lands
    // at x = 1080, y = 1740.
    for (int i = 0; i < held.size() && i < cells; ++i) {
        const DocListItem& item = held.at(i);
        const int x = kRegGroups[i % 3];
        const int y1 = kRegHead + kRegRow * (i / 3);
        const int y2 = y1 + kRegRow;
        // The last cell's name shares its row with "ほか n 件": the two are one
        // text, fitted as a whole, so that the name is not squeezed alone.
        QString name = item.value(QStringLiteral("TorokuMei"));
        // Only cell 11 (group 1930, last row) takes the note.
        if (leftOut > 0 && i == cells - 1)
            name += QStringLiteral("　") + kvMoreText(leftOut);
        DrawLeftFit(x + 8, x + kRegNameW - 8, y1, y2, name);
        // "第" and "号" are printed even when the number is empty.
        c.TextRectJust(x + kRegNameW + 10, x + kRegNameW + kRegNumberW - 10, y1 + 5, y2 - 5,
                       QStringLiteral("第 ") + item.value(QStringLiteral("TorokuNo")) +
                           QStringLiteral(" 号"));
        // The date is centred in the third column, and the blank era pattern is passed as the
        // third argument of DocDatePatternText.
        QuellCentreFit(c, x + kRegNameW + kRegNumberW + 5, x + 845, y1, y2,
                       DocDatePatternText(item.value(QStringLiteral("Torokunengappi")),
                                          QStringLiteral("ggge年m月d日"),
                                          QStringLiteral("令和　年　月　日")));
    }
    // The 10.5 size is restored after the 7-point registration text.
    c.FontSize(10.5);
}

void TDoc_quell_marsk::G1200_DrawForm2()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    c.FontSize(9);

    // 14: the track record.
    c.RectLine(150, 200, 240, 290);
    c.TextRectCC(150, 200, 240, 290, QStringLiteral("14"));
    c.TextRectLC(210, 700, 240, 290, QStringLiteral("測量等実績高"));
    // Both lines are fitted at 7 points into the caption column above the row captions.
    c.TextRectFit(170, 600, 320, 380, 7, QStringLiteral("①競争参加資格"));
    c.TextRectFit(170, 600, 390, 450, 7, QStringLiteral("希望業種区分"));
    c.TextRectCC(620, 1460, kTrackTop, 342, QStringLiteral("②直前２年度決算"));
    c.TextRectCC(1460, 2300, kTrackTop, 342, QStringLiteral("③直前１年度分決算"));
    c.TextRectCC(2300, 2800, kTrackTop + 20, 363, QStringLiteral("④直前２ヶ年度の"));
    c.TextRectCC(2300, 2800, 363, 426, QStringLiteral("　年間平均実績高"));
    // Each of the five value columns gets its unit label, right-aligned between the thin rule at
    // 426 and the first row at 468.
    for (int k = 0; k < 5; ++k)
        c.TextRectRC(kTrackX[k] + 10, kTrackX[k + 1] - 10, 426, kTrackRowsTop,
                     QStringLiteral("（千円）"));
    // Each caption is centred and fitted in the left column of its 84-high row.
    for (int r = 0; r < kTrackRowCount; ++r)
        QuellCentreFit(c, 160, 610, kTrackRowsTop + r * kTrackRow,
                       kTrackRowsTop + (r + 1) * kTrackRow, QString::fromUtf8(kTrackRows[r]));
    c.RectLine(150, 2800, kTrackTop, kTrackBottom);
    for (const int x : {620, 1460, 2300})
        c.Line(x, x, kTrackTop, kTrackBottom);
    // Only the two periods are split into sub-columns, from the heading rule at 342 downward; the
    // average column stays whole.
    for (const int x : {1040, 1880})
        c.Line(x, x, 342, kTrackBottom);
    c.Line(620, 2300, 342, 342);
    for (int r = 0; r < kTrackRowCount; ++r)
        c.Line(150, 2800, kTrackRowsTop + r * kTrackRow, kTrackRowsTop + r * kTrackRow);
    c.PenWidth(1);
    // The thin rule parts the band that holds the period dates from the unit labels.
    c.Line(620, 2800, 426, 426);
    c.PenWidth(2);

    // 15: qualified staff, three rows of cells, each a caption over its count.
    c.RectLine(150, 200, 1110, 1160);
    c.TextRectCC(150, 200, 1110, 1160, QStringLiteral("15"));
    c.TextRectLC(210, 700, 1110, 1160, QStringLiteral("有資格者数（人）"));
    for (const StaffRow& row : kStaffRows) {
        // The frame's right edge comes from the row's last cell: 2800 on row 1, 2586 on row 2 and
        // 1774 on row 3.
        const int right = staffCell(row.first + row.count - 1, row).second;
        c.RectLine(150, right, row.top, row.bottom);
        c.Line(150, right, row.countTop, row.countTop);
        for (int n = row.first; n < row.first + row.count; ++n) {
            const auto [x1, x2] = staffCell(n, row);
            // The first cell needs no divider, because the frame's left edge at 150 serves.
            if (n > row.first)
                c.Line(x1, x1, row.top, row.bottom);
            const QStringList lines = QString::fromUtf8(kStaffCaptions[n - 1]).split(u'\n');
            // The two "総合技術監理部門" captions print at 6 points on their first line and 5 on the
            // second; every other caption prints at 7.
            const bool small = lines.constFirst() == u"総合技術監理部門";
            // The band is shared evenly among the lines. On row 2 the band is 1535 − 1450 = 85, so
            // a two-line caption gets 42 per line, truncated.
            const int h = (row.countTop - row.captionTop) / static_cast<int>(lines.size());
            for (qsizetype k = 0; k < lines.size(); ++k) {
                c.FontSize(small ? (k == 0 ? 6 : 5) : 7);
                QuellCentreFit(c, x1 + 4, x2 - 4, row.captionTop + h * static_cast<int>(k),
                               row.captionTop + h * static_cast<int>(k + 1), lines.at(k));
            }
        }
    }
    c.FontSize(10.5);
    c.PenWidth(1);
}

// The page is filled only when the consultants' track-record section exists. The staff counts,
// which come from another list, are held back by the same check.
void TDoc_quell_marsk::G1200_DrawData2(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(8);

    if (QuellHasNode(xml, qx9::section::JissekiSokatsuJoho(GyoshuCategory::Gyomu))) {
        // The four period sub-columns are inset 10 inside the ruling, with band edges at 342, 384
        // and 426, between the heading rule and the thin unit rule.
        const QuellPeriodHeader header = {qx9::section::JissekiSokatsuJoho(GyoshuCategory::Gyomu),
                                          {630, 1050, 1470, 1890},
                                          {1030, 1450, 1870, 2290},
                                          342,
                                          384,
                                          384,
                                          426,
                                          QStringLiteral("ggg e 年 m 月から"),
                                          QStringLiteral("ggg e 年 m 月まで"),
                                          QString(),
                                          QString()};
        QuellDrawPeriodHeader(c, xml, header);
        const QList<DocListItem> rows =
            DocReadListItems(xml, qx9::list::JissekiSokatsuList(GyoshuCategory::Gyomu));
        // The keys follow kTrackX: the two older sub-columns, the two recent ones, then the
        // average.
        const char* keys[] = {"ZenzennenJissekidaka", "ZenzennenJissekidaka2",
                              "ChokuzenJissekidaka", "ChokuzenJissekidaka2", "HeikinJissekidaka"};
        // Each right edge is the next column's edge minus 10, and the average ends at 2790 against
        // the frame's 2800.
        const int right[] = {1030, 1450, 1870, 2290, 2790};
        // Rows past the seventh are not printed; the note below counts them.
        for (int r = 0; r < rows.size() && r < kTrackRowCount; ++r) {
            const int top = kTrackRowsTop + r * kTrackRow;
            for (int k = 0; k < 5; ++k)
                QuellRightFit(c, kTrackX[k] + 10, right[k], top, top + kTrackRow,
                              DocAmountText(rows.at(r).value(QString::fromLatin1(keys[k])), true));
        }
        if (rows.size() > kTrackRowCount) {
            // More rows than the form's: the note closes the last caption cell.
            const int top = kTrackRowsTop + (kTrackRowCount - 1) * kTrackRow;
            // The note is right-aligned on the bottom of row 6's caption cell (972–1056), 4 above
            // the frame.
            c.TextRectRB(160, 610, top, top + kTrackRow - 4,
                         kvMoreText(static_cast<int>(rows.size()) - kTrackRowCount));
        }
    }

    // Without the track record's section nothing of the page is filled, the staff
    // counts included: an entry that never reached the consultants' pages prints
    // a blank page rather than half of one. Codes are numbers ("07" is cell 7).
    if (!QuellHasNode(xml, qx9::section::JissekiSokatsuJoho(GyoshuCategory::Gyomu)))
        return;
    // Only the first entry for each code is kept. Codes that fail QuellCode or fall outside 1–33
    // have no cell and are dropped.
    QMap<int, QString> counts;
    for (const DocListItem& item :
         DocReadListItems(xml, qx9::list::GijutsushokuinsokatsuList(GyoshuCategory::Gyomu))) {
        int n = 0;
        if (QuellCode(item.value(QStringLiteral("ShikakuNo")), n) && n >= 1 && n <= 33 &&
            !counts.contains(n))
            counts.insert(n, item.value(QStringLiteral("Shokuinsu")));
    }
    for (const StaffRow& row : kStaffRows) {
        for (int n = row.first; n < row.first + row.count; ++n) {
            if (!counts.contains(n))
                continue;
            const auto [x1, x2] = staffCell(n, row);
            // Both edges come from x1, so x2 is not needed here.
            QuellRightFit(c, x1 + 5, x1 + 193, row.countTop, row.bottom,
                          DocAmountText(counts.value(n), true));
            Q_UNUSED(x2);
        }
    }
}

void TDoc_quell_marsk::G1200_DrawForm3()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.FontSize(9);

    // The equity grid and its captions come from the shared table. Only the "(Ｐ)" mark is added
    // here.
    QuellDrawEquityForm(c, equityTable());
    // ④'s total is (Ｐ).
    c.FontSize(8);
    // The mark sits at the left of ④'s 合計 cell (2050–2600, 650–720), which ⑤ then repeats.
    c.TextRectLC(2060, 2200, 650, 720, QStringLiteral("（Ｐ）"));
    c.FontSize(9);

    // 17–19: accounts and ratios.
    c.PenWidth(2);
    // For block 18, the top is accountTop(1) = 905 and the bottom is accountTop(4) + 55 = 1125, so
    // its caption is centred on 1015, between 995 and 1035.
    for (const auto& block : kAccountBlocks) {
        const int top = accountTop(block.first);
        const int bottom = accountTop(block.first + block.count - 1) + kAccountsRow;
        c.RectLine(150, 200, top, top + 50);
        c.TextRectCC(150, 200, top, top + 50, QString::fromLatin1(block.number));
        c.TextRectJust(210, 480, (top + bottom) / 2 - 20, (top + bottom) / 2 + 20,
                       QString::fromUtf8(block.caption));
        // The rule at 1000 parts the caption and unit from the value, which DrawData3 right-fits
        // at 1476 or 1490.
        c.RectLine(500, 1500, top, bottom);
        c.Line(1000, 1000, top, bottom);
        for (int i = 0; i < block.count; ++i) {
            const FigureLine& line = kAccounts[block.first + i];
            const int y = accountTop(block.first + i);
            // Rules are drawn only between lines; the frame closes the block's top and bottom.
            if (i > 0)
                c.Line(500, 1500, y, y);
            c.TextRectLC(510, 800, y, y + kAccountsRow, QString::fromUtf8(line.caption));
            QuellRightFit(c, 800, 995, y, y + kAccountsRow, QString::fromUtf8(line.unit));
        }
    }

    // 20: years in business.
    c.RectLine(kYearsX1, kYearsX1 + 50, kYearsRows[0], kYearsRows[0] + 50);
    c.TextRectCC(kYearsX1, kYearsX1 + 50, kYearsRows[0], kYearsRows[0] + 50, QStringLiteral("20"));
    // The caption is set vertically in the 50-wide column between the number box and the frame.
    c.TextRectJustTate(kYearsX1 + 60, kYearsX1 + 110, kYearsRows[0] + 60, kYearsRows[5] - 10,
                       QStringLiteral("営業年数等"));
    c.RectLine(kYearsX1 + 120, 2600, kYearsRows[0], kYearsRows[5]);
    c.Line(2170, 2170, kYearsRows[0], kYearsRows[5]);
    // No rule is drawn at rows 2 or 5, so ②'s two lines share one box, and the frame closes row 5.
    for (const int r : {1, 3, 4})
        c.Line(kYearsX1 + 120, 2600, kYearsRows[r], kYearsRows[r]);
    const QString years[] = {QStringLiteral("①　創業"), QStringLiteral("②　休業期間又は"),
                             QStringLiteral("　　転(廃)業の期間"),
                             QStringLiteral("③　現組織への変更"), QStringLiteral("④　営業年数")};
    for (int r = 0; r < 5; ++r)
        c.TextRectLC(kYearsX1 + 130, 2165, kYearsRows[r], kYearsRows[r + 1], years[r]);
    // "から" and "まで" sit at the right of ②'s two lines, after the date that DrawData3 prints in
    // 2175–2490.
    c.TextRectLC(2495, 2595, kYearsRows[1], kYearsRows[2], QStringLiteral("から"));
    c.TextRectLC(2495, 2595, kYearsRows[2], kYearsRows[3], QStringLiteral("まで"));

    // 21: full-time staff.
    c.RectLine(150, 200, kStaffTop, kStaffTop + 50);
    c.TextRectCC(150, 200, kStaffTop, kStaffTop + 50, QStringLiteral("21"));
    c.TextRectJust(210, 480, kStaffTop, kStaffCountTop, QStringLiteral("常勤職員の数"));
    c.TextRectRC(210, 480, kStaffCountTop, kStaffBottom, QStringLiteral("（人）"));
    c.RectLine(kStaffX[0], kStaffX[5], kStaffTop, kStaffBottom);
    c.Line(kStaffX[0], kStaffX[5], kStaffCountTop, kStaffCountTop);
    const QString staff[] = {QStringLiteral("① 技術職員"), QStringLiteral("② 事務職員"),
                             QStringLiteral("③ その他の職員"), QStringLiteral("④ 計"),
                             QStringLiteral("⑤ 役職員等")};
    // The first column needs no divider, because the frame's left edge serves.
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            c.Line(kStaffX[i], kStaffX[i], kStaffTop, kStaffBottom);
        QuellCentreFit(c, kStaffX[i] + 5, kStaffX[i + 1] - 5, kStaffTop, kStaffCountTop, staff[i]);
    }
    // The note fills the count row to the right of the five columns.
    c.TextRectLC(2020, 2600, kStaffCountTop, kStaffBottom, QStringLiteral("※　⑤は④の内数"));
    c.PenWidth(1);
    c.FontSize(10.5);
}

void TDoc_quell_marsk::G1200_DrawData3(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(8);
    QuellDrawEquityData(c, xml, equityTable());

    // Unlike the first page's helper, this one does not trim: ratios are trimmed at their use, and
    // other values go through DocAmountText or DocDatePatternText.
    const auto root = [&xml](const char* key) {
        return xml.ReadString(QString::fromLatin1(key), QString());
    };
    // The eight lines match kAccounts, and each value is printed on its line's own row from
    // accountTop.
    for (int i = 0; i < 8; ++i) {
        const FigureLine& line = kAccounts[i];
        const int y = accountTop(i);
        // A ratio prints as stored with its unit, the unit also when the ratio is
        // empty.
        const QString text = line.ratio ? DocTrim(root(line.key)) + QStringLiteral("(%)")
                                        : DocAmountText(root(line.key), false);
        // Amounts stop at 1476, while ratios with their "(%)" run to 1490, against the frame at
        // 1500.
        QuellRightFit(c, 1010, line.ratio ? 1490 : 1476, y, y + kAccountsRow, text);
    }

    // The raw stored text is passed as the fallback, so a value that is not formatted as a date
    // still prints as entered.
    const auto date = [&](const char* key) {
        const QString value = root(key);
        return DocDatePatternText(value, QStringLiteral("ggge年m月d日"), value);
    };
    // The order matches the form's rows: 創業 on row 0, the start of ② on row 1 (から), its end on row
    // 2 (まで), and 現組織への変更 on row 3.
    const QString dates[] = {date("SogyoDate"), date("KyugyoKikanKaishiDate"),
                             date("KyugyoKikanShuryoDate"), date("GenSoshikiHenkoDate")};
    for (int r = 0; r < 4; ++r) {
        // An empty date leaves its row blank.
        if (!dates[r].isEmpty())
            c.TextRectJust(2175, 2490, kYearsRows[r] + 15, kYearsRows[r + 1] - 15, dates[r]);
    }
    // The years in business go in row 4, right-fitted across the whole value side.
    QuellRightFit(c, 2180, 2580, kYearsRows[4], kYearsRows[5],
                  DocAmountText(root("Eigyonensu"), false));

    // The node is opened without creating it. Only when it opens are the five counts read relative
    // to it, one per staff column in order.
    if (xml.OpenNode(qx9::section::YakuinJugyoinsuJoho, false)) {
        // Shokuinsu2 (sales staff) has no cell on this form.
        const char* keys[] = {"Shokuinsu1", "Shokuinsu3", "Shokuinsu4", "GokeiSu", "YakuinSu"};
        for (int i = 0; i < 5; ++i)
            QuellRightFit(
                c, kStaffX[i] + 10, kStaffX[i + 1] - 10, kStaffCountTop, kStaffBottom,
                DocAmountText(xml.ReadString(QString::fromLatin1(keys[i]), QString()), true));
        // The store is returned to its root after reading the node.
        xml.OpenNode(QStringLiteral("/"), false);
    }
}
