// 営業所一覧表: the list of offices, one A4 landscape page of ten ruled rows, printed by
// every category. Only a delegate office is filled in (row 1); the applicant adds any
// other office by hand.
#include "DocCompose.h"
#include "QuellDraw.h"
#include "TDoc_quell_marsk.h"
#include "TXMLIniFile.h"

namespace {

// Column edges: number, office name, postcode, address, telephone/fax.
constexpr int kCol[] = {150, 240, 1000, 1250, 2270, 2820};
constexpr int kTop = 420;
constexpr int kHeadBottom = 540;
constexpr int kRows = 10;
constexpr int kRowHeight = 140;
constexpr int kBottom = kHeadBottom + kRows * kRowHeight; // 1940
constexpr int kInset = 10;

} // namespace

void TDoc_quell_marsk::C0200_Eigyoshoichiran()
{
    RunDocument(
        poLandscape, [this] { C0200_DrawForm(); },
        [this](TXMLIniFile& xml) { C0200_DrawData(xml); });
}

void TDoc_quell_marsk::C0200_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);

    c.FontSize(18);
    c.TextRectCC(150, 2820, 300, 380, QStringLiteral("営　業　所　一　覧　表"));

    c.PenStyle(psSolid);
    c.PenWidth(2);
    c.RectLine(kCol[0], kCol[5], kTop, kBottom);
    for (int i = 1; i < 5; ++i)
        c.Line(kCol[i], kCol[i], kTop, kBottom);
    for (int r = 0; r < kRows; ++r) {
        const int y = kHeadBottom + r * kRowHeight;
        c.Line(kCol[0], kCol[5], y, y);
    }
    // Telephone above fax in the last column.
    c.PenWidth(1);
    c.PenStyle(psDot);
    for (int r = 0; r < kRows; ++r) {
        const int y = kHeadBottom + r * kRowHeight + kRowHeight / 2;
        c.Line(kCol[4], kCol[5], y, y);
    }
    c.PenStyle(psSolid);

    c.FontHeight(30);
    c.TextRectJustTate(kCol[0], kCol[1], kTop + 15, kHeadBottom - 15, QStringLiteral("番　号"));
    c.TextRectCC(kCol[1], kCol[2], kTop, kHeadBottom, QStringLiteral("営 業 所 名 称"));
    c.TextRectCC(kCol[2], kCol[3], kTop + 15, kTop + 60, QStringLiteral("郵　便"));
    c.TextRectCC(kCol[2], kCol[3], kTop + 60, kHeadBottom - 15, QStringLiteral("番　号"));
    c.TextRectCC(kCol[3], kCol[4], kTop, kHeadBottom, QStringLiteral("所 在 地"));
    c.TextRectCC(kCol[4], kCol[5], kTop, kHeadBottom, QStringLiteral("電話・ＦＡＸ番号"));
    c.FontSize(10.5);
}

void TDoc_quell_marsk::C0200_DrawData(TXMLIniFile& xml)
{
    // Only a delegate office has a row; the delegate page keeps its values after 無.
    if (xml.ReadString(QStringLiteral("DairininFlag"), QString()) != u"1")
        return;
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontHeight(30);

    const int y1 = kHeadBottom;
    const int y2 = y1 + kRowHeight;
    const int middle = y1 + kRowHeight / 2;
    c.TextRectCC(kCol[0], kCol[1], y1, y2, QStringLiteral("1"));
    // Four rows of 30, centred in the row.
    MyTextRectJust(8, 25, kCol[2] - kCol[1] - 2 * kInset, 4, 30, kCol[1] + kInset, y1 + 10,
                   DocTradeNameLine(xml, DocParty::Delegate));
    c.FontHeight(30);
    c.TextRectCC(kCol[2], kCol[3], y1, y2,
                 QuellPostcodeText(xml.ReadString(QStringLiteral("Inin_Yubimbango"), QString())));
    DrawWrappedInRow(DocAddress(xml, DocParty::Delegate), kCol[3] + kInset, kCol[4] - kInset, y1,
                     y2, 30);
    DrawLeftFit(kCol[4] + kInset, kCol[5] - kInset, y1, middle,
                QStringLiteral("TEL ") + xml.ReadString(QStringLiteral("Inin_TEL"), QString()));
    DrawLeftFit(kCol[4] + kInset, kCol[5] - kInset, middle, y2,
                QStringLiteral("FAX ") + xml.ReadString(QStringLiteral("Inin_FAX"), QString()));
    c.FontSize(10.5);
}
