// 使用印鑑届: the seal registration, one A4 landscape page, the same for every category.
// The company registers its own seals; no addressee is printed on this form.
#include "documents/DocCompose.h"
#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/TXMLIniFile.h"

namespace {

// Captions of the applicant's rows and the data column beside them.
constexpr int kCaptionX1 = 1150;
// The captions sit at 1150–1450 and the data runs from 1500 for 1050 units to 2550, which keeps it
// clear of the seal circle at 2640. The title row at 1640 has no caption; it lies between the
// trade-name row (1530) and the name row (1690).
constexpr int kCaptionX2 = 1450;
constexpr int kDataX = 1500;
constexpr int kDataWidth = 1050;
constexpr int kAddressTop = 1420;
constexpr int kTradeTop = 1530;
constexpr int kTitleTop = 1640;
constexpr int kNameTop = 1690;

} // namespace

// RunDocument draws a landscape page, first with the fixed-form callback and then with the data
// callback.
void TDoc_quell_marsk::C0300_Shiyoinkantodoke()
{
    RunDocument(
        poLandscape, [this] { C0300_DrawForm(); },
        [this](TXMLIniFile& xml) { C0300_DrawData(xml); });
}

void TDoc_quell_marsk::C0300_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    // The outer frame is drawn with a pen 4 wide; the later shapes use width 1.
    c.PenWidth(4);
    c.RectLine(150, 2820, 320, 1990);

    c.FontSize(20);
    c.TextRectCC(150, 2820, 370, 460, QStringLiteral("使　用　印　鑑　届"));

    // The two seals side by side, in dotted squares.
    c.FontSize(12);
    c.TextRectCC(450, 850, 500, 550, QStringLiteral("使用印"));
    c.TextRectCC(1050, 1450, 500, 550, QStringLiteral("登記印・実印"));
    // The two seal squares are 400 by 400 and dotted. The pen returns to solid afterwards, so the
    // circle drawn around 印 is solid.
    c.PenWidth(1);
    c.PenStyle(psDot);
    c.RectLine(450, 850, 560, 960);
    c.RectLine(1050, 1450, 560, 960);
    c.PenStyle(psSolid);
    c.TextRectCC(450, 850, 970, 1020, QStringLiteral("（代表者の印）"));

    c.TextOut(250, 1100,
              QStringLiteral("　上記の印鑑は、入札見積りに参加し、契約の締結並びに代金の請求及び"
                             "受領のために使用したいので"));
    c.TextOut(250, 1160, QStringLiteral("お届けします。"));

    c.TextRectJust(kCaptionX1, kCaptionX2, kAddressTop, kAddressTop + 40, QStringLiteral("住所"));
    c.TextRectJust(kCaptionX1, kCaptionX2, kTradeTop, kTradeTop + 40,
                   QStringLiteral("商号又は名称"));
    c.TextRectJust(kCaptionX1, kCaptionX2, kNameTop, kNameTop + 40, QStringLiteral("氏名"));

    c.FontSize(9);
    c.TextOutCC(2640, kNameTop + 20, QStringLiteral("印"));
    // The circle is centred on the 印 character at (2640, kNameTop+20 = 1710).
    c.Circle(2640, kNameTop + 20, 40);
    c.TextRectCC(2490, 2810, kNameTop + 45, kNameTop + 85, QStringLiteral("（登記印・実印）"));

    c.FontSize(10.5);
    c.TextOut(250, 1900, QStringLiteral("※　使用印は、登記印・実印と同じでも可"));
}

void TDoc_quell_marsk::C0300_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(10.5);
    // The date is right-aligned in 1500–2550. When the date is blank, kDocBlankEraDate is passed
    // for it.
    c.TextRectRC(1500, 2550, 1320, 1370,
                 DocDateText(xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString()), 3,
                             kDocBlankEraDate));
    // The address and trade name get two 40-unit rows that start 20 above their caption. For
    // example, the address rows span 1400–1480 and so straddle the caption band 1420–1460. The
    // title and the name get one row each.
    MyTextRectJust(10, 35, kDataWidth, 2, 40, kDataX, kAddressTop - 20, DocAddress(xml));
    MyTextRectJust(10, 35, kDataWidth, 2, 40, kDataX, kTradeTop - 20, DocTradeNameLine(xml));
    MyTextRectJust(10, 35, kDataWidth, 1, 40, kDataX, kTitleTop,
                   DocTrim(DocRepresentativeTitle(xml)));
    MyTextRectJust(10, 35, kDataWidth, 1, 40, kDataX, kNameTop,
                   DocTrim(DocRepresentativeName(xml)));
    // The font is restored to 10.5 after the MyTextRectJust calls.
    c.FontSize(10.5);
}
