// 使用印鑑届: the seal registration, one A4 portrait page. The company's own data are
// printed even when a delegate office is registered; the note at the foot tells the
// applicant to press the delegate's seals then.
#include "documents/DocCompose.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/TXMLIniFile.h"

namespace {

// The captions' box and the data column beside it.
constexpr int kCaptionX1 = 780;
constexpr int kCaptionX2 = 1040;
constexpr int kDataX1 = 1070;
constexpr int kDataX2 = 1900;

} // namespace

void TDoc_velmar_ostrel::C0200_ShiyoinkanTodoke()
{
    RunDocument(
        poPortrait, [this] { C0200_DrawForm(); },
        [this](TXMLIniFile& xml) { C0200_DrawData(xml); });
}

void TDoc_velmar_ostrel::C0200_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontStyle({});
    c.FontColor(clBlack);

    c.FontName(KvFace::Gothic);
    c.FontSize(20);
    c.TextRectJust(810, 1310, 420, 480, QStringLiteral("使用印鑑届"));

    c.FontName(KvFace::Mincho);
    c.FontSize(12);
    c.TextOutCT(630, 770, QStringLiteral("《社印》"));
    c.TextOutCT(1520, 770, QStringLiteral("《代表者印》"));

    c.FontName(KvFace::Gothic);
    c.FontSize(12);
    c.TextOut(280, 1480,
              QStringLiteral("　上記の印鑑は、入札・見積りに参加し、契約の締結並びに代金の請求及"
                             "び受領の"));
    c.TextOut(280, 1540, QStringLiteral("ために使用したいのでお届けします。"));
    c.TextRectJust(kCaptionX1, kCaptionX2, 2050, 2090, QStringLiteral("住所"));
    c.TextRectJust(kCaptionX1, kCaptionX2, 2200, 2240, QStringLiteral("商号又は名称"));
    c.TextRectJust(kCaptionX1, kCaptionX2, 2350, 2390, QStringLiteral("代表者"));

    // The seal mark beside the representative, with the pen the mark routine left.
    c.FontSize(9);
    c.TextOutCC(1920, 2420, QStringLiteral("印"));
    c.Circle(1920, 2420, 35);
    c.TextOut(280, 2680,
              QStringLiteral("※代表者が代理人を選任した場合、社印・代表者印は代理人（Tarsel営業所"
                             "など）のものを押印してください。"));
    c.TextOut(280, 2720, QStringLiteral("　また、届出者は代表者（本社、本店など）となります。"));

    // Where the two seals are pressed.
    c.PenColor(clBlack);
    c.PenWidth(1);
    c.PenStyle(psDot);
    c.RectLine(410, 850, 840, 1220);
    c.Circle(1520, 1020, 310);
    c.PenStyle(psSolid);
}

void TDoc_velmar_ostrel::C0200_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(12);
    c.TextRectLT(280, 780, 1670, 1710,
                 DocDateText(xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString()), 3,
                             kDocBlankEraDate));
    DrawWrappedFit(DocAddress(xml), kDataX1, kDataX2, 2050, 2090, 40);
    DrawLeftTopFit(kDataX1, kDataX2, 2200, 2240, DocTradeNameLine(xml));
    c.TextRectLT(kDataX1, kDataX2, 2350, 2390, DocRepresentativeTitle(xml));
    c.TextRectLT(kDataX1, kDataX2, 2395, 2435, DocRepresentativeName(xml));
}
