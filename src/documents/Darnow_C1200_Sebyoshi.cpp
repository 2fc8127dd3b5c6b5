// A4個別フォルダ用ラベル: the label for the spine of the applicant's folder, one A4 portrait
// page: the period's years, the receipt number box, the category and the trade name.
#include "documents/DarnowCategory.h"
#include "documents/DocCompose.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/TXMLIniFile.h"

namespace {

QString categoryWord(DarnowKind kind)
{
    switch (kind) {
    case DarnowKind::Koji:
        return QStringLiteral("建設");
    case DarnowKind::Gyomu:
        return QStringLiteral("測量");
    case DarnowKind::Buppin:
        break;
    }
    return QStringLiteral("物品");
}

// The year of a date value shifted by `offset`, or nothing when it is no date.
QString yearOf(const QString& value, int offset)
{
    const QString year = DocDatePatternText(value, QStringLiteral("yyyy"), QString());
    return year.isEmpty() ? QString() : QString::number(year.toInt() + offset);
}

} // namespace

void TDoc_Darnow_marsk::C1200_Sebyoshi()
{
    RunDocument(
        poPortrait, [this] { C1200_DrawForm(); },
        [this](TXMLIniFile& xml) { C1200_DrawData(xml); });
}

void TDoc_Darnow_marsk::C1200_DrawForm()
{
    KvCanvas& c = Canvas();
    c.PenColor(clBlack);
    c.PenStyle(psDot);
    c.PenWidth(1);
    c.RectLine(100, 1500, 195, 345);
    c.PenStyle(psSolid);
    c.PenWidth(4);
    c.RectLine(300, 400, 220, 320);

    c.FontName(KvFace::Mincho);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(8);
    c.TextRectJustTate(240, 280, 220, 320, QStringLiteral("受付番号"));
    c.FontSize(10);
    c.TextRectJustTate(420, 460, 235, 305, categoryWord(darnowKindOrBuppin(CategoryCode())));
    c.TextRectLC(500, 1100, 205, 245, QStringLiteral("競争入札参加資格申請"));
}

void TDoc_Darnow_marsk::C1200_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Mincho);
    c.FontSize(10);
    c.FontColor(clBlack);
    // The two years of the period: the first year and the year of its last March.
    if (const auto master = OpenMaster()) {
        const DarnowKind kind = darnowKindOrKoji(CategoryCode());
        const DocAgency agency = DocReadAgency(*master, darnowPeriodCategory(kind));
        c.TextRectCC(100, 220, 230, 270, yearOf(agency.IninkikanKaishi, 0));
        c.TextRectCC(100, 220, 270, 310, yearOf(agency.IninkikanShuryo, -1));
    }
    // The folder holds the company's application, whatever office applies.
    DrawSplitRows(DocTradeNameLine(xml), 32, 30, 960, 500, 255, 40);
}
