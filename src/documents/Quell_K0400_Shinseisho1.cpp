// K0400: the construction application form, one A4 landscape page: the shared
// first page (code boxes, title, declaration, addressee, applicant rows) with
// the contact, years in business and the staff counts.
#include "documents/DocCompose.h"
#include "documents/QuellDraw.h"
#include "documents/Quell_FirstPage.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The small boxed number at the left of each item sits between kNumberX1 and kNumberX2; its
// captions are justified between kCaptionX1 and kCaptionX2, clear of the data boxes, which start
// at x 490.
constexpr int kNumberX1 = 150;
constexpr int kNumberX2 = 220;
constexpr int kCaptionX1 = 230;
constexpr int kCaptionX2 = 450;

// The staff-count columns: box edges and the inner boxes the counts are
// right-aligned in.
constexpr int kStaffX[] = {490, 700, 910, 1240, 1460, 1700};
// kStaffKeys[i] fills the box between kStaffX[i] and kStaffX[i + 1], so the five keys pair with
// the six edges in the printed order ① to ⑤.
const char* const kStaffKeys[] = {"Shokuinsu1", "Shokuinsu3", "Shokuinsu4", "GokeiSu", "YakuinSu"};

// The first-page description is built once, on the first call, and the same object goes to both
// FirstPage_DrawForm and FirstPage_DrawData, so the shared rows print where the shared data is
// drawn.
const QuellFirstPage& firstPage()
{
    static const QuellFirstPage page = [] {
        QuellFirstPage p;
        p.title = QStringLiteral("一般競争（指名競争）参加資格審査申請書（建設工事）");
        p.titleBox = {180, 2820, 350, 460};
        p.titleAtTop = true;
        p.period = DocPeriodCategory::Koji;
        p.declarationTail = QStringLiteral("において、貴 "
                                           "Quell町で行われる建設工事に係る競争に参"
                                           "加する資格の審査を申請します。");
        p.declarationSecond =
            QStringLiteral("　なお、この申請書及び添付書類の内容については、事実と"
                           "相違しないことを誓約します。");
        p.declarationLine1 = {180, 2820, 460, 500};
        p.declarationLine2 = {180, 2820, 500, 540};
        p.declarationPoints = 10.5;
        p.addressee = {600, 980, 690, 740};
        p.addresseePoints = 10.5;
        p.dataPoints = 9;
        p.date = {350, 850, 600, 650};
        // These two rectangles are the same as the postcode boxes that K0400_DrawForm rules at
        // 490–700 and 770–1050.
        p.postcode3 = {490, 700, 830, 890};
        p.postcode4 = {770, 1050, 830, 890};
        p.namePoints = 9;
        p.nameCharWidth = 27;
        p.nameRowHeight = 35;
        // Each entry's x plus width stays inside the box drawn for it in K0400_DrawForm: for
        // example, 640 + 555 = 1195 fits in the 630–1210 title box, and 500 + 2315 = 2815 fits in
        // the 490–2820 address box.
        p.names = {
            {QuellNameField::ShozaichiKana, 500, 940, 2315},
            {QuellNameField::Address, 500, 995, 2315},
            {QuellNameField::TradeNameKana, 500, 1095, 2315},
            {QuellNameField::TradeName, 500, 1150, 2315},
            {QuellNameField::DaihyoshaYakushokuKana, 640, 1245, 555},
            {QuellNameField::DaihyoshaYakushoku, 640, 1310, 555},
            {QuellNameField::DaihyoshaKana, 1510, 1245, 695},
            {QuellNameField::Daihyosha, 1510, 1310, 695},
            {QuellNameField::ShinseitantoshaKana, 500, 1405, 695},
            {QuellNameField::Shinseitantosha, 500, 1470, 695},
        };
        return p;
    }();
    return page;
}

} // namespace

void TDoc_quell_marsk::K0400_Shinseisho1()
{
    RunDocument(
        poLandscape, [this] { K0400_DrawForm(); },
        [this](TXMLIniFile& xml) { K0400_DrawData(xml); });
}

void TDoc_quell_marsk::K0400_DrawForm()
{
    KvCanvas& c = Canvas();
    // The shared page is drawn first; the font and pen are set again afterwards because the item
    // and dotted helpers below depend on them.
    FirstPage_DrawForm(firstPage());

    c.FontName(KvFace::Gothic);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    // The number box is capped at 60 units even when the item is taller. The captions split the
    // item's height evenly using integer division: for ０８, 930–1040 with two captions gives h =
    // 55, so フリガナ takes 930–985 and 住所 takes 985–1040.
    const auto item = [&](const QString& number, int y1, int y2, const QStringList& captions) {
        c.FontSize(10.5);
        c.RectLine(kNumberX1, kNumberX2, y1, std::min(y2, y1 + 60));
        QuellCentreFit(c, kNumberX1 + 2, kNumberX2 - 2, y1, std::min(y2, y1 + 60), number);
        const int h = (y2 - y1) / static_cast<int>(captions.size());
        for (qsizetype i = 0; i < captions.size(); ++i)
            c.TextRectJust(kCaptionX1, kCaptionX2, y1 + h * static_cast<int>(i),
                           y1 + h * static_cast<int>(i + 1), captions.at(i));
    };
    // It restores the solid pen at width 2 after each dotted rule, so the frame lines drawn next
    // keep their weight.
    const auto dotted = [&](int x, int y1, int y2) {
        c.PenWidth(1);
        c.PenStyle(psDot);
        c.Line(x, x, y1, y2);
        c.PenStyle(psSolid);
        c.PenWidth(2);
    };

    item(QStringLiteral("０７"), 830, 890, {QStringLiteral("郵便番号")});
    c.RectLine(490, 700, 830, 890);
    c.RectLine(770, 1050, 830, 890);
    c.TextRectCC(700, 770, 830, 890, QStringLiteral("-"));
    // These rules split the postcode boxes into cells 70 wide: three cells in 490–700 and four in
    // 770–1050.
    for (const int x : {560, 630, 840, 910, 980})
        dotted(x, 830, 890);

    item(QStringLiteral("０８"), 930, 1040, {QStringLiteral("フリガナ"), QStringLiteral("住所")});
    c.RectLine(490, 2820, 930, 980);
    c.RectLine(490, 2820, 980, 1040);
    item(QStringLiteral("０９"), 1090, 1200,
         {QStringLiteral("フリガナ"), QStringLiteral("商号又は名称")});
    c.RectLine(490, 2820, 1090, 1130);
    c.RectLine(490, 2820, 1130, 1200);

    item(QStringLiteral("１０"), 1240, 1360,
         {QStringLiteral("フリガナ"), QStringLiteral("代表者名")});
    c.RectLine(630, 1210, 1240, 1300);
    c.RectLine(630, 1210, 1300, 1360);
    c.RectLine(1500, 2220, 1240, 1300);
    c.RectLine(1500, 2220, 1300, 1360);
    // The 30-unit height fits the bracketed labels beside the 60-high boxes. The font size is
    // reset before the seal mark.
    c.FontHeight(30);
    c.TextRectRC(490, 625, 1300, 1360, QStringLiteral("（役職）"));
    c.TextRectRC(1360, 1495, 1300, 1360, QStringLiteral("（氏名）"));
    c.FontSize(10.5);
    c.TextRectCC(2300, 2450, 1300, 1360, QStringLiteral("印"));

    item(QStringLiteral("１１"), 1400, 1520,
         {QStringLiteral("フリガナ"), QStringLiteral("担当者氏名")});
    c.RectLine(490, 1210, 1400, 1450);
    c.RectLine(490, 1210, 1450, 1520);

    item(QStringLiteral("１２"), 1560, 1620, {QStringLiteral("電話番号")});
    c.RectLine(490, 1350, 1560, 1620);
    c.RectLine(1420, 1490, 1560, 1620);
    QuellCentreFit(c, 1422, 1488, 1560, 1620, QStringLiteral("１３"));
    c.TextRectJust(1500, 1700, 1560, 1620, QStringLiteral("ＦＡＸ番号"));
    c.RectLine(1710, 2590, 1560, 1620);

    item(QStringLiteral("１４"), 1670, 1740, {QStringLiteral("営業年数")});
    c.RectLine(490, 770, 1670, 1740);
    dotted(700, 1670, 1740);
    c.TextRectCC(700, 770, 1670, 1740, QStringLiteral("年"));

    item(QStringLiteral("１５"), 1780, 1835, {QStringLiteral("常勤職員の数")});
    c.FontSize(10.5);
    c.TextRectRC(kCaptionX1, kCaptionX2, 1835, 1890, QStringLiteral("（人）"));
    // The box has a heading band at 1780–1830 and a count band at 1830–1890. RectLine draws the
    // outer edges kStaffX[0] and kStaffX[5], and the loop draws only the four inner ones.
    c.RectLine(kStaffX[0], kStaffX[5], 1780, 1890);
    c.Line(kStaffX[0], kStaffX[5], 1830, 1830);
    for (int i = 1; i < 5; ++i)
        c.Line(kStaffX[i], kStaffX[i], 1780, 1890);
    const QString staff[] = {QStringLiteral("①技術職員"), QStringLiteral("②事務職員"),
                             QStringLiteral("③その他の職員"), QStringLiteral("④計"),
                             QStringLiteral("⑤役職員等")};
    // The smaller height lets the circled labels fit in the 50-high heading band between edges
    // kept 5 units inside each column.
    c.FontHeight(30);
    for (int i = 0; i < 5; ++i)
        QuellCentreFit(c, kStaffX[i] + 5, kStaffX[i + 1] - 5, 1780, 1830, staff[i]);
    c.TextRectLC(1720, 2100, 1830, 1890, QStringLiteral("（⑤は④の内数）"));
    c.TextRectLT(220, 1240, 1910, 1960,
                 QStringLiteral("　※欄については、記載しないこと（以下同じ）。"));
    c.FontSize(10.5);
    c.PenWidth(1);
}

void TDoc_quell_marsk::K0400_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    // The shared data comes first. The rows below are specific to this form and are written in the
    // smaller 9-point size.
    FirstPage_DrawData(xml, firstPage());
    c.FontName(KvFace::Gothic);
    c.FontSize(9);
    // Values are read from the file's root node and trimmed before they are fitted into their
    // boxes.
    const auto root = [&xml](const char* key) {
        return DocTrim(xml.ReadString(QString::fromLatin1(key), QString()));
    };
    DrawLeftFit(500, 1340, 1560, 1620, root("TEL"));
    DrawLeftFit(1720, 2580, 1560, 1620, root("FAX"));
    // The number of years is right-aligned so that it ends just left of the dotted rule at 700 and
    // the 年 cell.
    QuellRightFit(c, 500, 690, 1670, 1740, root("Eigyonensu"));

    // The staff counts print only when the section opens. OpenNode("/") afterwards returns to the
    // root, as the shared code's reads expect.
    if (xml.OpenNode(qx9::section::YakuinJugyoinsuJoho, false)) {
        // Shokuinsu2 (sales staff) has no column on this form.
        for (int i = 0; i < 5; ++i)
            QuellRightFit(
                c, kStaffX[i] + 10, kStaffX[i + 1] - 10, 1830, 1890,
                DocAmountText(
                    DocTrim(xml.ReadString(QString::fromLatin1(kStaffKeys[i]), QString())), true));
        xml.OpenNode(QStringLiteral("/"), false);
    }
}
