// 使用印鑑届: the seal registration, one A4 portrait page, always in the company's own name.
#include "documents/DarnowCategory.h"
#include "documents/DocCompose.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/TXMLIniFile.h"

void TDoc_Darnow_marsk::C0300_Shiyoinkantodoke()
{
    RunDocument(
        poPortrait, [this] { C0300_DrawForm(); },
        [this](TXMLIniFile& xml) { C0300_DrawData(xml); });
}

void TDoc_Darnow_marsk::C0300_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontStyle({});
    c.FontColor(clBlack);

    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    // The mark follows the category code: any code other than 02 or 03 counts as construction (建).
    c.TextRectLC(
        220, 670, 250, 300,
        QStringLiteral("様式第５号（%1）").arg(darnowFormMark(darnowKindOrKoji(CategoryCode()))));
    c.FontSize(16);
    c.TextRectCC(220, 1900, 410, 500, QStringLiteral("使　 用　 印　 鑑　 届"));

    c.FontName(KvFace::Mincho);
    c.FontSize(10);
    c.PenColor(clBlack);
    c.PenWidth(2);
    // Only the two seal boxes are dotted; the style returns to solid right after them, so later
    // lines are not dotted.
    c.PenStyle(psDot);
    c.TextRectJust(600, 850, 650, 980, QStringLiteral("使用印"));
    c.RectLine(1000, 1380, 650, 980);
    c.TextRectJust(600, 850, 1150, 1490, QStringLiteral("登記印・実印"));
    c.RectLine(1000, 1380, 1150, 1490);
    c.PenStyle(psSolid);

    // The sentence is shrunk to fit its row, and its last words get a row of their own below.
    DrawFit(KvAnchor::LC, 320, 1900, 1660, 1710,
            QStringLiteral("　上記の印鑑を見積り、入札への参加、契約の締結並びに代金の請求及"
                           "び受領のために使用したいので"));
    c.TextRectLC(320, 1900, 1710, 1760, QStringLiteral("届け出ます。"));
    c.TextRectLC(390, 750, 2050, 2100, QStringLiteral("Darnow 町 長　様"));
    c.TextRectJust(730, 970, 2220, 2260, QStringLiteral("住所"));
    c.TextRectJust(730, 970, 2310, 2350, QStringLiteral("商号または名称"));
    c.TextRectJust(730, 970, 2400, 2440, QStringLiteral("氏名"));
    c.FontSize(8);
    // The caption starts at 1700, the x where the representative's name stops.
    DrawFit(KvAnchor::RC, 1700, 1900, 2450, 2500, QStringLiteral("（登記印・実印）"));
    c.FontSize(10);
    c.TextRectLC(390, 1900, 2610, 2660, QStringLiteral("※　使用印は、実印と同じでも可とする。"));
}

void TDoc_Darnow_marsk::C0300_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Mincho);
    c.FontSize(10);
    // The date is right-aligned under the declaration; an empty date prints the blank era form.
    c.TextRectRT(1350, 1850, 1880, 1930,
                 DocDateText(xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), {}), 3,
                             kDocBlankEraDate));
    // The address wraps in rows of 40 within the 住所 row and the gap beneath it, right of the
    // captions at 1030.
    DrawWrappedBox(DocAddress(xml), 1030, 1900, 2220, 2300, 40);
    DrawSplitRows(DocTradeNameLine(xml), 24, 35, 850, 1030, 2310, 35);
    // Title and name fill consecutive 50-high rows from the 氏名 caption, both top-anchored.
    DrawFit(KvAnchor::LT, 1030, 1900, 2400, 2450, DocRepresentativeTitle(xml));
    // The name ends where the seal caption begins.
    DrawFit(KvAnchor::LT, 1030, 1700, 2450, 2500, DocRepresentativeName(xml));
}
