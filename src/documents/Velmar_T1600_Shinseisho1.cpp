// T1600 建築物管理業務競争入札参加資格審査申請書1: the building-management application,
// always five A4 portrait pages: the application, founding / staff / seals, the types
// applied for, the sales by type and the main contracts.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/DocWorkTable.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormBlocks.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "storage/WorkDatabase.h"

#include <QHash>

namespace {

// The category chosen here is also what T1600_DrawForm1 passes to DocReadAgency when it looks up
// the delegation period.
const VelmarApplicationHeader kHeader{
    QStringLiteral("建築物等管理業務競争入札参加資格審査申請書"),
    {QStringLiteral("において、Velmar市が実施する建築物の管理業務に係る競争入札に関し、競争入札"
                    "参加者"),
     QStringLiteral("の資格審査を受けたいので、関係書類を添えて申請します。"),
     QStringLiteral("　なお、この申請書及び添付書類のすべての記載事項は事実と相違ないことを誓約"
                    "するとともに、市税の"),
     QStringLiteral("納付状況についての確認を行うことに同意します。")},
    DocPeriodCategory::Gyomu};

// Page 2: the staff table's value boxes (役員, 技術職員, その他, 合計), each ending in "人".
struct CountBox
{
    int x1, x2;
    const char* key;
};
// Each value box is set 10 in from the column lines at 310, 520, 1100 and 1670 drawn by
// T1600_DrawForm2. Its key is read from the officer and employee count section.
constexpr CountBox kCountBoxes[] = {{320, 510, "YakuinSu"},
                                    {530, 1090, "Shokuinsu1"},
                                    {1110, 1660, "Shokuinsu4"},
                                    {1680, 1890, "GokeiSu"}};
// Captions fill 560..700 and the counts fill 700..830.
constexpr int kCountTop = 700;
constexpr int kCountBottom = 830;
// "人" takes the last 50 of each box and the count is fitted before it. For the first box that
// gives a value at 320..460 and "人" at 460..510.
constexpr int kPersonWidth = 50;

// Page 3: the 17 types in form order.
constexpr const auto& kTypes = kVelmarBuildingTypes;
// The number of rows on page 3; kTypes is indexed 0..16 by row.
constexpr int kTypeCount = 17;
// The type number whose item also carries the GyomuShosai description drawn in the tall row.
constexpr int kOtherMaintenance = 40;
// Rows 0..14 are 114 high starting at 500; row 15 is the tall row and row 16 is the last.
constexpr int kTypeTop = 500;
constexpr int kTypeRow = 114;
// The other maintenance work's row is tall: its name, then the work described.
constexpr int kOtherTop = kTypeTop + 15 * kTypeRow; // 2210
// Row 15 runs 2210..2610 and row 16 runs 2610..2710, where the table ends.
constexpr int kOtherBottom = 2610;
constexpr int kLastBottom = 2710;

// Rows' top and bottom on page 3.
int typeTop(int b)
{
    // For example, b = 3 gives 500 + 342 = 842, b = 15 gives 2210 and b = 16 gives 2610.
    if (b < 15)
        return kTypeTop + b * kTypeRow;
    return b == 15 ? kOtherTop : kOtherBottom;
}
int typeBottom(int b)
{
    // Row 15 ends at 2610 rather than after 114, because its description box needs the room.
    if (b < 15)
        return typeTop(b) + kTypeRow;
    return b == 15 ? kOtherBottom : kLastBottom;
}
// The tick box sits in the name line of each row.
int tickCentre(int b)
{
    // Row 15's box is centred in its first 100 (the name line, 2210..2310), so it sits at 2260.
    // Row 0's is centred at (500 + 614) / 2 = 557.
    return b == 15 ? kOtherTop + 50 : (typeTop(b) + typeBottom(b)) / 2;
}

// Page 4: the sales rows, their captions and the summary row each reads.
struct SalesRow
{
    const char* caption;
    int rowId;
};
// Array order sets the printed row, and rowId is matched against each sales item's RowID. This is
// why 電話設備, the seventh row, reads rowId 17.
constexpr SalesRow kSales[] = {{"清掃", 1},
                               {"警備", 2},
                               {"空気環境測定", 3},
                               {"飲料水貯水槽清掃", 4},
                               {"ねずみ昆虫等防除", 5},
                               {"電気設備", 6},
                               {"電話設備", 17},
                               {"空調設備", 7},
                               {"消防設備", 8},
                               {"昇降機設備", 9},
                               {"設備機器運転監視業務", 10},
                               {"廃棄物処理", 11},
                               {"浄化槽維持管理", 12},
                               {"その他の保守管理", 13},
                               {"樹木等の維持管理業", 18}};
// 15 rows of 85 from 590 end the table at 1865.
constexpr int kSalesTop = 590;
constexpr int kSalesRow = 85;
// Rows of each group caption: 管理, 点検保守, その他.
constexpr int kGroupEnds[] = {5, 11, 15};

// Page 5: two blocks of nine contracts.
constexpr int kBlockTops[] = {400, 1520};
constexpr int kContractRows = 9;
constexpr int kContractRow = 100;
constexpr int kContractHead = 150; // heading and column captions above the rows

// The column order must match the order of the values in each row built in T1600_DrawPages.
const QStringList kWorkColumns = {QStringLiteral("RowID"),
                                  QStringLiteral("No1"),
                                  QStringLiteral("GyoshuMeisho1"),
                                  QStringLiteral("Hatchusha"),
                                  QStringLiteral("MotokeshitaukeType"),
                                  QStringLiteral("Kemmei"),
                                  QStringLiteral("Ukeoikingaku")};

// Gives an empty string when the key is absent from the current node.
QString read(const TXMLIniFile& xml, const char* key)
{
    return xml.ReadString(QString::fromLatin1(key), QString());
}

// Ends with size 10.5 set, which the page's captions that follow rely on.
void drawPageTitle(KvCanvas& c, const QString& title)
{
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);
    c.FontSize(12);
    c.TextOut(170, 320, title);
    c.FontSize(10.5);
}

// The master's names of the building-management types by number.
QHash<int, QString> typeNames(TXMLIniFile* master)
{
    // Returns an empty map when there is no master, so the type names on page 5 stay blank.
    QHash<int, QString> names;
    if (!master)
        return names;
    for (const DocListItem& item :
         DocReadListItems(*master, mst::list::GyoshuDaiList(GyoshuCategory::Tatemono))) {
        const int no = VelmarFormBlocks::codeNumber(item.value(QStringLiteral("No")));
        // Negative numbers from codeNumber are skipped. On a repeated number the first master
        // entry is kept.
        if (no >= 0 && !names.contains(no))
            names.insert(no, item.value(QStringLiteral("Meisho")));
    }
    return names;
}

} // namespace

void TDoc_velmar_ostrel::T1600_Shinseisho1()
{
    // Five pages whatever the data: without the working copy each is its empty form.
    RunDocument(
        poPortrait,
        [this] {
            // The source stays open until all five pages are drawn. get() passes null when there
            // is nothing to open, and T1600_DrawPages then draws forms only.
            const auto xml = OpenSource();
            T1600_DrawPages(xml.get());
        },
        nullptr);
}

void TDoc_velmar_ostrel::T1600_DrawForm1()
{
    QString period;
    // The master is read only for the delegation period; without it the period is left empty.
    if (const auto master = OpenMaster())
        period = DocReadAgency(*master, kHeader.category).Ininkikan;
    VelmarFormBlocks(Canvas()).drawWideApplicationForm(kHeader, period,
                                                       QStringLiteral(" ◇住所・氏名等（本人）"),
                                                       QStringLiteral(" ◆代理人を選任した場合"));
}

void TDoc_velmar_ostrel::T1600_DrawForm2()
{
    KvCanvas& c = Canvas();
    VelmarFormBlocks blocks(c);
    // 250 and 350 must stay in step with drawFoundingData's arguments in T1600_DrawPages, which
    // fill this block.
    blocks.drawFoundingForm(250, 350, QStringLiteral("１　創業の時期"));

    c.FontSize(10.5);
    c.TextOut(170, 480, QStringLiteral("２　役員及び従業員数"));
    c.PenWidth(1);
    // Divides the captions from the counts. The vertical lines below run through both parts, from
    // 560 to 830.
    c.Line(170, 1910, kCountTop, kCountTop);
    for (const int x : {310, 520, 1100, 1670})
        c.Line(x, x, 560, kCountBottom);
    c.PenWidth(2);
    // The thick outline is drawn after the thin lines so that it covers their ends.
    c.RectLine(170, 1910, 560, kCountBottom);
    c.PenWidth(1);
    c.TextRectCC(170, 310, 560, kCountTop, QStringLiteral("区分"));
    c.FontSize(9);
    c.TextRectCC(170, 310, kCountTop, kCountBottom, QStringLiteral("常勤者数"));
    c.FontSize(10.5);
    c.TextRectCC(310, 520, 560, kCountTop, QStringLiteral("役員"));
    c.TextRectCC(520, 1100, 560, 630, QStringLiteral("従業員"));
    c.TextRectCC(520, 1100, 630, kCountTop, QStringLiteral("（技術職員）"));
    c.TextRectCC(1100, 1670, 560, 630, QStringLiteral("従業員"));
    c.TextRectCC(1100, 1670, 630, kCountTop, QStringLiteral("（その他）"));
    c.TextRectCC(1670, 1910, 560, kCountTop, QStringLiteral("合計"));
    // Every box gets its "人" even on an empty form, and the counts are later fitted to the left of
    // it.
    for (const CountBox& box : kCountBoxes)
        c.TextRectRC(box.x2 - kPersonWidth, box.x2, kCountTop, kCountBottom, QStringLiteral("人"));

    c.TextOut(170, 950, QStringLiteral("３　使用印鑑について"));
    blocks.drawSealForm(
        1030, {QStringLiteral(
                  "※代理人を選任した場合、使用印鑑の押印は代理人のものを押印してください。")});
}

void TDoc_velmar_ostrel::T1600_DrawForm3()
{
    KvCanvas& c = Canvas();
    drawPageTitle(c, QStringLiteral("４　申 請 業 種 表"));
    c.TextOut(170, 380, QStringLiteral("　申請する業種の□にレ点をつけてください。"));

    c.TextRectCC(170, 330, 440, kTypeTop, QStringLiteral("申請"));
    c.TextRectCC(330, 1000, 440, kTypeTop, QStringLiteral("業　　　種"));
    c.TextRectCC(1000, 1910, 440, kTypeTop, QStringLiteral("備　　　考"));
    // For each row: a top rule, a 65 × 60 tick box centred on tickCentre, and the type name.
    for (int b = 0; b < kTypeCount; ++b) {
        const int top = typeTop(b);
        c.Line(170, 1910, top, top);
        const int centre = tickCentre(b);
        c.RectLine(235, 300, centre - 30, centre + 30);
        // Row 15's name stays in its first 100, 2210..2310, so the description box fits below it.
        const int nameBottom = b == 15 ? kOtherTop + 100 : typeBottom(b);
        c.TextRectLC(360, 1000, top, nameBottom, QString::fromUtf8(kTypes[b].name));
    }
    // The 1000 line stops at 2310 and resumes at 2610, because the description box (740..1620)
    // crosses it in row 15.
    c.Line(330, 330, 440, kLastBottom);
    c.Line(1000, 1000, 440, kOtherTop + 100);
    c.Line(1000, 1000, kOtherBottom, kLastBottom);
    // The other maintenance work: what it is, in a box of its own.
    c.TextRectLC(360, 740, 2322, 2400, QStringLiteral("業務内容"));
    c.RectLine(740, 1620, 2312, 2600);

    c.FontSize(8);
    // Two-line remarks for rows 7 and 9, each split at the row's middle. Row 7 runs 1298..1412, so
    // its lines are 1308..1355 and 1355..1402.
    const struct
    {
        int row;
        const char* lines[2];
    } notes[] = {{7, {"ボイラー、空気調和装置、冷凍機、冷却塔、", "冷風機、排風機等の空調設備"}},
                 {9, {"電話設備以外の受変電、屋内・屋外配線", "非常用発電等の電気設備"}}};
    for (const auto& n : notes) {
        const int top = typeTop(n.row);
        const int middle = top + kTypeRow / 2;
        c.TextRectLC(1020, 1900, top + 10, middle, QString::fromUtf8(n.lines[0]));
        c.TextRectLC(1020, 1900, middle, top + kTypeRow - 10, QString::fromUtf8(n.lines[1]));
    }
    c.FontSize(10.5);
    c.PenWidth(2);
    // Closes the table from the head at 440 down to 2710.
    c.RectLine(170, 1910, 440, kLastBottom);
    c.PenWidth(1);
}

void TDoc_velmar_ostrel::T1600_DrawForm4()
{
    KvCanvas& c = Canvas();
    drawPageTitle(c, QStringLiteral("５　売上金額一覧表"));

    // The business year row: the period number goes on the 500..600 line between "第" and "期", and
    // the start and end dates go either side of "～" at 450..490.
    c.TextRectJust(180, 300, 390, 490, QStringLiteral("営業年度"));
    c.TextRectCC(440, 500, 390, 430, QStringLiteral("第"));
    c.TextRectCC(600, 660, 390, 430, QStringLiteral("期"));
    c.TextRectCC(700, 760, 450, 490, QStringLiteral("～"));
    c.Line(500, 600, 430, 430);

    // 590 + 85 × 15 = 1865.
    const int bottom = kSalesTop + kSalesRow * static_cast<int>(std::size(kSales));
    c.TextRectCC(170, 1300, 520, kSalesTop, QStringLiteral("区　　　分"));
    c.TextRectCC(1300, 1910, 520, kSalesTop, QStringLiteral("売上金額（千円）"));
    c.TextRectJustTate(190, 230, kSalesTop + 40, bottom - 40, QStringLiteral("申請業種の売上金額"));
    const QString groups[] = {QStringLiteral("管理"), QStringLiteral("点検保守"),
                              QStringLiteral("その他")};
    // `first` carries each group's start row, which is the previous group's end. The captions span
    // 590..1015, 1015..1525 and 1525..1865.
    int first = 0;
    for (int g = 0; g < 3; ++g) {
        const int top = kSalesTop + kSalesRow * first;
        const int end = kSalesTop + kSalesRow * kGroupEnds[g];
        c.TextRectJustTate(275, 315, top + 30, end - 30, groups[g]);
        c.Line(250, 1910, top, top);
        first = kGroupEnds[g];
    }
    for (int r = 0; r < static_cast<int>(std::size(kSales)); ++r) {
        const int top = kSalesTop + kSalesRow * r;
        // Row rules start at 340, right of the group captions; group rules start further left at
        // 250.
        c.Line(340, 1910, top, top);
        c.TextRectLC(360, 1300, top, top + kSalesRow, QString::fromUtf8(kSales[r].caption));
    }
    // The 1300 line starts at 520 to split the head captions; 250 and 340 start below the head.
    for (const int x : {250, 340, 1300})
        c.Line(x, x, x == 1300 ? 520 : kSalesTop, bottom);
    c.Line(170, 1910, kSalesTop, kSalesTop);
    c.PenWidth(2);
    c.RectLine(170, 1910, 520, bottom);
    c.PenWidth(1);
}

void TDoc_velmar_ostrel::T1600_DrawForm5()
{
    KvCanvas& c = Canvas();
    drawPageTitle(c, QStringLiteral("６　主な契約（取引）の概要"));
    for (const int top : kBlockTops) {
        // `rows` is where the nine contract rows begin, under the heading and column captions.
        const int rows = top + kContractHead;
        const int bottom = rows + kContractRows * kContractRow;
        c.FontSize(10.5);
        // The type name is written on the 530..1900 rule by leftFit(540, 1900, top, top + 60) in
        // T1600_DrawPages.
        c.TextRectLC(170, 520, top, top + 60, QStringLiteral("　事業の種類"));
        c.Line(530, 1900, top + 60, top + 60);
        c.FontSize(9);
        c.TextRectCC(170, 620, top + 70, rows, QStringLiteral("発注者"));
        c.TextRectCC(620, 900, top + 70, top + 110, QStringLiteral("元請又は"));
        c.TextRectCC(620, 900, top + 110, rows, QStringLiteral("下請の区分"));
        c.TextRectCC(900, 1560, top + 70, rows, QStringLiteral("業務の名称"));
        c.TextRectCC(1560, 1910, top + 70, top + 110, QStringLiteral("契約金額"));
        c.TextRectCC(1560, 1910, top + 110, rows, QStringLiteral("（単位：千円）"));
        // Rules at the top of each of the nine rows; the bottom edge comes from the thick
        // RectLine.
        for (int j = 0; j < kContractRows; ++j)
            c.Line(170, 1910, rows + j * kContractRow, rows + j * kContractRow);
        for (const int x : {620, 900, 1560})
            c.Line(x, x, top + 70, bottom);
        c.PenWidth(2);
        c.RectLine(170, 1910, top + 70, bottom);
        c.PenWidth(1);
    }
    c.FontSize(10.5);
}

void TDoc_velmar_ostrel::T1600_DrawPages(TXMLIniFile* xml)
{
    KvCanvas& c = Canvas();
    VelmarFormBlocks blocks(c);

    // Page 1: the application.
    T1600_DrawForm1();
    if (xml)
        blocks.drawWideApplicationData(*xml);

    // Page 2: founding, staff, seals.
    NextPage([this] { T1600_DrawForm2(); });
    if (xml) {
        blocks.drawFoundingData(*xml, 250, 350);
        // The counts are drawn at size 12, after the founding block has used its own settings.
        c.FontSize(12);
        if (xml->OpenNode(qx9::section::YakuinJugyoinsuJoho, false)) {
            for (const CountBox& box : kCountBoxes)
                blocks.rightFit(box.x1, box.x2 - kPersonWidth, kCountTop, kCountBottom,
                                DocAmountText(read(*xml, box.key), true));
        }
        xml->OpenNode(QStringLiteral("/"), false);
    }

    // Page 3: the types applied for.
    NextPage([this] { T1600_DrawForm3(); });
    if (xml) {
        const QList<DocListItem> applied =
            DocReadListItems(*xml, qx9::list::ShinseiGyoshuList(GyoshuCategory::Tatemono));
        // Goes in form order and uses the first applied item whose No1 number equals the row's
        // type number; later matches are ignored.
        for (int b = 0; b < kTypeCount; ++b) {
            for (const DocListItem& item : applied) {
                if (VelmarFormBlocks::codeNumber(item.value(QStringLiteral("No1"))) !=
                    kTypes[b].number)
                    continue;
                // The tick is two strokes of width 5, from (250, y) down to (260, y + 15) and up
                // to (285, y − 20), inside the 235..300 box.
                if (VelmarFormBlocks::marked(item.value(QStringLiteral("ShinseiFlag")))) {
                    const int y = tickCentre(b);
                    c.PenColor(clBlack);
                    c.PenStyle(psSolid);
                    c.PenWidth(5);
                    c.Line(250, 260, y, y + 15);
                    c.Line(260, 285, y + 15, y - 20);
                    c.PenWidth(1);
                }
                // The description is drawn whenever the item exists, ticked or not.
                if (kTypes[b].number == kOtherMaintenance) {
                    c.FontName(KvFace::Gothic);
                    c.FontHeight(30);
                    blocks.wrapFit(item.value(QStringLiteral("GyomuShosai")), 750, 1610, 2322, 2600,
                                   40, false);
                }
                break;
            }
        }
    }

    // Page 4: sales by type in the last business year.
    NextPage([this] { T1600_DrawForm4(); });
    if (xml) {
        // The font is set once for the business year fields and the sales amounts below.
        c.FontName(KvFace::Gothic);
        c.FontHeight(30);
        if (xml->OpenNode(qx9::section::JissekiSokatsuJoho(GyoshuCategory::Tatemono), false)) {
            blocks.centreFit(500, 600, 390, 430, read(*xml, "Ki2"));
            // Formats the stored value with the date pattern; the stored text also goes in as the
            // third argument.
            const auto yearText = [&](const char* key) {
                const QString stored = read(*xml, key);
                return DocDatePatternText(stored, QStringLiteral("ggge年m月d日"), stored);
            };
            const QString start = yearText("EigyonendoKaishi2");
            const QString end = yearText("EigyonendoShuryo2");
            // An empty date leaves its side of "～" blank.
            if (!start.isEmpty())
                c.TextRectJust(320, 700, 450, 490, start);
            if (!end.isEmpty())
                c.TextRectJust(760, 1140, 450, 490, end);
        }
        // Returns to the root so the sales list is read from there.
        xml->OpenNode(QStringLiteral("/"), false);
        const QList<DocListItem> sales =
            DocReadListItems(*xml, qx9::list::JissekiSokatsuList(GyoshuCategory::Tatemono));
        // As on page 3, form order decides the row, and only the first item with a matching RowID
        // is printed.
        for (int r = 0; r < static_cast<int>(std::size(kSales)); ++r) {
            for (const DocListItem& item : sales) {
                if (VelmarFormBlocks::codeNumber(item.value(QStringLiteral("RowID"))) !=
                    kSales[r].rowId)
                    continue;
                const int top = kSalesTop + kSalesRow * r;
                blocks.rightFit(
                    1310, 1900, top, top + kSalesRow,
                    DocAmountText(item.value(QStringLiteral("HeikinJissekidaka")), true));
                break;
            }
        }
    }

    // Page 5: the main contracts of the first two business types.
    NextPage([this] { T1600_DrawForm5(); });
    // Page 5 is added even without a source, so the document always has five pages.
    if (!xml)
        return;
    QHash<int, QString> names;
    {
        // The master is opened in its own scope and released as soon as the names are read.
        const auto master = OpenMaster();
        names = typeNames(master.get());
    }
    QList<QStringList> rows;
    // Holds each distinct No1 once, in order of first appearance; an empty No1 forms a group too.
    QStringList groups; // in the order the user listed them
    const QList<DocListItem> works =
        DocReadListItems(*xml, qx9::list::JissekiShosaiList(GyoshuCategory::Tatemono));
    for (int i = 0; i < works.size(); ++i) {
        const DocListItem& w = works.at(i);
        const QString no1 = w.value(QStringLiteral("No1"));
        if (!groups.contains(no1))
            groups << no1;
        const int no = VelmarFormBlocks::codeNumber(no1);
        // RowID is the contract's 1-based position in the list. The name is blank when No1 gives
        // no number or the master has no name for it.
        rows << QStringList{QString::number(i + 1),
                            no1,
                            no >= 0 ? names.value(no) : QString(),
                            w.value(QStringLiteral("Hatchusha")),
                            w.value(QStringLiteral("MotokeshitaukeType")),
                            w.value(QStringLiteral("Kemmei")),
                            w.value(QStringLiteral("Ukeoikingaku"))};
    }
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    DocWorkTable table(*db, QStringLiteral("JissekiShosai"));
    // The rows are staged in JissekiShosai so that each type's contracts can be read back with
    // GroupRows by No1.
    table.Refill(kWorkColumns, rows);

    // What the two blocks cannot hold is counted on the last row of the block it belongs
    // to; the types that have no block are named on the last row of the second, so that
    // their contracts do not read as more of its own ("ほか 機械警備業 1 件").
    QStringList otherTypes;
    // Groups from the third on get no block. Each becomes "name N 件": the name comes from the
    // first row's master name, else the trimmed code, else it is left out.
    for (int g = 2; g < groups.size(); ++g) {
        const WorkRows group = table.GroupRows(QStringLiteral("No1"), groups.at(g));
        // A code the master list does not name stands for its type.
        QString name = DocTrim(group.Field(0, QStringLiteral("GyoshuMeisho1")));
        if (name.isEmpty())
            name = DocTrim(groups.at(g));
        otherTypes << (name.isEmpty() ? QString() : name + QStringLiteral(" ")) +
                          QStringLiteral("%1 件").arg(group.Count());
    }
    // Draws at most two blocks, one per first-listed type, at kBlockTops[0] and kBlockTops[1].
    for (int g = 0; g < std::min<int>(2, static_cast<int>(groups.size())); ++g) {
        const WorkRows group = table.GroupRows(QStringLiteral("No1"), groups.at(g));
        const int top = kBlockTops[g];
        const int rowsTop = top + kContractHead;
        c.FontName(KvFace::Gothic);
        c.FontStyle({});
        c.FontHeight(30);
        blocks.leftFit(540, 1900, top, top + 60, group.Field(0, QStringLiteral("GyoshuMeisho1")));
        // For example, 12 contracts give 9 rows plus moreText(3) appended on the ninth row.
        const int shown = std::min(group.Count(), kContractRows);
        QStringList notes;
        if (group.Count() > shown)
            notes << VelmarFormBlocks::moreText(group.Count() - shown);
        // Only the second block carries the other types, and it exists whenever a third group
        // does.
        if (g == 1 && !otherTypes.isEmpty())
            notes << QStringLiteral("ほか ") + otherTypes.join(QStringLiteral("、"));
        // All nine rows are visited so the notes can land on the ninth row even when fewer
        // contracts are shown.
        for (int j = 0; j < kContractRows; ++j) {
            const int y1 = rowsTop + j * kContractRow;
            const int y2 = y1 + kContractRow;
            QString name;
            if (j < shown) {
                blocks.wrapFit(group.Field(j, QStringLiteral("Hatchusha")), 180, 610, y1, y2, 40);
                blocks.centreFit(620, 900, y1, y2,
                                 group.Field(j, QStringLiteral("MotokeshitaukeType")));
                blocks.rightFit(
                    1570, 1890, y1, y2,
                    DocAmountText(group.Field(j, QStringLiteral("Ukeoikingaku")), true));
                name = group.Field(j, QStringLiteral("Kemmei"));
            }
            // On the ninth row the notes follow the contract name after a full-width space, or
            // stand alone when the row is empty. Example: three contracts of a second type and one
            // other type give a ninth row of "ほか 機械警備業 1 件".
            if (j == kContractRows - 1 && !notes.isEmpty())
                name += (name.isEmpty() ? QString() : QStringLiteral("　")) +
                        notes.join(QStringLiteral("　"));
            blocks.wrapFit(name, 910, 1550, y1, y2, 40);
        }
    }
}
