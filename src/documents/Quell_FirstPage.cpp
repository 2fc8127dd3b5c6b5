/*
 * Draws the shared first page of the application forms in two passes over one QuellFirstPage
 * layout. FirstPage_DrawForm draws the fixed parts: three code boxes, the title, the two-line
 * declaration and the addressee. FirstPage_DrawData then fills in the circled code items, the
 * date, the postcode and the name rows. Both passes take their boxes and point sizes from the
 * QuellFirstPage, so the same code can serve pages with different layouts. kCodeBoxes is shared by
 * both passes: the form pass uses its edges and captions, and the data pass uses its keys and
 * circle positions. QuellNameText turns each name row's field into its text.
 */
#include "documents/Quell_FirstPage.h"

#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/TXMLIniFile.h"

namespace {

// This returns an empty string when the key is absent.
QString read(const TXMLIniFile& xml, const char* key)
{
    return xml.ReadString(QString::fromLatin1(key), QString());
}

// The code boxes along the top: number | item 1 | item 2, and where each item's circle
// goes (centre x, width).
struct CodeBox
{
    const char* number;
    const char* first;
    const char* second;
    int x[4];
    const char* key;
    int circleX[2];
    int circleW[2];
};

// Each box has edges number|item 1|item 2, and each circle is centred in its item cell and is 5
// narrower than it. For example, box 01 has cells 200–350 and 350–550, so its circles are at x 275
// and 450 with widths 145 and 195.
const CodeBox kCodeBoxes[] = {
    {"01", "1:定期", "2:随時", {150, 200, 350, 550}, "TeikiZuijiFlag", {275, 450}, {145, 195}},
    {"02", "1:新規", "2:更新", {600, 650, 800, 950}, "ShinkikeizokuFlag", {725, 875}, {145, 145}},
    {"03",
     "1:法人",
     "2:個人",
     {1000, 1050, 1200, 1350},
     "KojinHojinKubun",
     {1125, 1275},
     {145, 145}},
};
constexpr int kCodeTop = 200;
constexpr int kCodeBottom = 250;

} // namespace

// Only the trade-name kana joins two values, with one space between them even when either is
// empty. That result and ShozaichiKana are not trimmed, while the title, representative and
// contact fields pass through DocTrim.
QString QuellNameText(const TXMLIniFile& xml, QuellNameField field)
{
    switch (field) {
    case QuellNameField::ShozaichiKana:
        return read(xml, "ShozaichiKana");
    case QuellNameField::Address:
        return DocAddress(xml);
    case QuellNameField::TradeNameKana:
        return read(xml, "ShogoMeishoKana") + QStringLiteral(" ") + read(xml, "EigyoshoKana");
    case QuellNameField::TradeName:
        return DocTradeNameLine(xml);
    case QuellNameField::DaihyoshaYakushokuKana:
        return DocTrim(read(xml, "DaihyoshaYakushokuKana"));
    case QuellNameField::DaihyoshaYakushoku:
        return DocTrim(read(xml, "DaihyoshaYakushoku"));
    case QuellNameField::DaihyoshaKana:
        return DocTrim(read(xml, "DaihyoshaKana"));
    case QuellNameField::Daihyosha:
        return DocTrim(read(xml, "Daihyosha"));
    case QuellNameField::ShinseitantoshaKana:
        return DocTrim(read(xml, "ShinseitantoshaKana"));
    case QuellNameField::Shinseitantosha:
        return DocTrim(read(xml, "Shinseitantosha"));
    }
    // This return is reached only for a value outside the listed enumerators.
    return QString();
}

void TDoc_quell_marsk::FirstPage_DrawForm(const QuellFirstPage& page)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);

    c.FontSize(10.5);
    for (const CodeBox& box : kCodeBoxes) {
        c.RectLine(box.x[0], box.x[3], kCodeTop, kCodeBottom);
        c.Line(box.x[1], box.x[1], kCodeTop, kCodeBottom);
        c.Line(box.x[2], box.x[2], kCodeTop, kCodeBottom);
        c.TextRectCC(box.x[0], box.x[1], kCodeTop, kCodeBottom, QString::fromUtf8(box.number));
        c.TextRectCC(box.x[1], box.x[2], kCodeTop, kCodeBottom, QString::fromUtf8(box.first));
        c.TextRectCC(box.x[2], box.x[3], kCodeTop, kCodeBottom, QString::fromUtf8(box.second));
    }

    c.FontSize(18);
    const QuellBox& t = page.titleBox;
    // titleAtTop chooses top alignment instead of vertical centring in the title box.
    if (page.titleAtTop)
        c.TextRectCT(t.x1, t.x2, t.y1, t.y2, page.title);
    else
        c.TextRectCC(t.x1, t.x2, t.y1, t.y2, page.title);

    // The period is the master list's; without the list the sentence stands without it.
    QString period;
    // When OpenMaster succeeds, the period is the Ininkikan of the page.period entry.
    if (const auto master = OpenMaster())
        period = DocReadAgency(*master, page.period).Ininkikan;
    c.FontSize(page.declarationPoints);
    const QuellBox& d1 = page.declarationLine1;
    const QuellBox& d2 = page.declarationLine2;
    // The first declaration line begins with a full-width space as an indent.
    DrawLeftFit(d1.x1, d1.x2, d1.y1, d1.y2, QStringLiteral("　") + period + page.declarationTail);
    DrawLeftFit(d2.x1, d2.x2, d2.y1, d2.y2, page.declarationSecond);

    c.FontSize(page.addresseePoints);
    const QuellBox& a = page.addressee;
    c.TextRectJust(a.x1, a.x2, a.y1, a.y2, QStringLiteral("Quell町長　殿"));
    c.FontSize(10.5);
    // The font and pen are reset to 10.5 and width 1 before the data pass.
    c.PenWidth(1);
}

void TDoc_quell_marsk::FirstPage_DrawData(TXMLIniFile& xml, const QuellFirstPage& page)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(page.dataPoints);

    // The circles: a missing flag is the first item; any other value circles nothing.
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    for (const CodeBox& box : kCodeBoxes) {
        const QString value = xml.ReadString(QString::fromLatin1(box.key), QStringLiteral("1"));
        // The flag value selects the circle: "1" gives index 0, "2" gives index 1, and anything
        // else gives -1. For example, ShinkikeizokuFlag "2" circles x 875 with width 145, centred
        // at y 225 with height 45, inside the 50-high box.
        const int chosen = value == u"1" ? 0 : value == u"2" ? 1 : -1;
        if (chosen >= 0)
            c.Ellipse(box.circleX[chosen], (kCodeTop + kCodeBottom) / 2, box.circleW[chosen], 45);
    }
    c.PenWidth(1);

    const QuellBox& d = page.date;
    c.TextRectLC(d.x1, d.x2, d.y1, d.y2,
                 DocDateText(read(xml, "ShinseishosakuseiDate"), 3, kDocBlankEraDate));

    const QuellBox& p3 = page.postcode3;
    const QuellBox& p4 = page.postcode4;
    // Both postcode parts are drawn in the rows of the postcode3 box. Only the x range is taken
    // from postcode4.
    DrawPostcodeCells(read(xml, "Yubimbango"), p3.x1, p3.x2, p4.x1, p4.x2, p3.y1, p3.y2);

    // Each name row is fitted to a single row within its own maxWidth.
    for (const QuellNameRow& row : page.names)
        MyTextRectJust(page.namePoints, page.nameCharWidth, row.maxWidth, 1, page.nameRowHeight,
                       row.x, row.y, QuellNameText(xml, row.field));
    c.FontSize(page.dataPoints);
}
