// The CD/FD label: a dashed cut-out label with the examining agency, the period, the
// category and the applicant's name, for the sleeve of the data medium.
#include "documents/DocCompose.h"
#include "documents/KvFonts.h"
#include "documents/TKV_Docs_Base.h"
#include "documents/TextLayout.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

namespace {

// Name rows: four rows of 40 units per character, 14 characters filling the 520 units.
constexpr int kNameLeft = 390;
constexpr int kNameCharWidth = 40;
constexpr int kNameMaxWidth = 520;
constexpr int kNameRowTops[] = {500, 540, 580, 620};
constexpr int kNameRowHeight = 40;

// The category name's box.
constexpr int kCategoryX1 = 390;
constexpr int kCategoryX2 = 900;

qreal widthAt(const QString& text, double points)
{
    KvFontSpec spec;
    spec.name = KvFace::Gothic;
    spec.height = -kvPointsToUnits(points);
    return TextLayout(KvFonts::font(spec)).width(text);
}

// 22 pt up to 6 characters, 18 pt for 7, 14 pt for more. A name still wider than its box
// at that size (the consultants' "測量・建設コンサルタント等" is 13 characters) would
// lose both ends to the clip, so it is set half a point smaller at a time until it fits.
double categoryPoints(const QString& name)
{
    const int length = static_cast<int>(DocCharacters(name).size());
    double points = length <= 6 ? 22 : length == 7 ? 18 : 14;
    const int box = kCategoryX2 - kCategoryX1;
    while (points > 1 && widthAt(name, points) > box)
        points -= 0.5;
    return points;
}

} // namespace

QList<int> TKV_Docs_Base::LabelNameRows(int L)
{
    if (L > 56)
        return {L / 4, L / 4, L / 4, L - 3 * (L / 4)};
    if (L >= 43)
        return {14, 14, 14, L - 42};
    if (L >= 29)
        return {14, 14, L - 28, 0};
    if (L >= 15)
        return {14, L - 14, 0, 0};
    return {std::max(L, 0), 0, 0, 0};
}

void TKV_Docs_Base::DrawLabelFrame()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);

    // The cut frame, its top edge open where "きりとり" stands.
    c.PenColor(clBlack);
    c.PenWidth(1);
    c.PenStyle(psDashDotDot);
    c.Line(350, 550, 310, 310);
    c.Line(750, 950, 310, 310);
    c.Line(350, 350, 310, 800);
    c.Line(950, 950, 310, 800);
    c.Line(350, 950, 800, 800);
    c.FontSize(7);
    c.TextRectCC(350, 950, 290, 330, QStringLiteral("きりとり"));

    c.FontSize(10.5);
    c.TextRectLC(390, 570, 680, 760, QStringLiteral("受付番号"));
    c.PenStyle(psSolid);
    c.PenWidth(2);
    c.RectLine(570, 920, 680, 760);
    c.PenWidth(1);

    c.TextOut(350, 1050,
              QStringLiteral("※上記ラベルを切り取り、CDケース（不織布）にのり付けするか、"));
    c.TextOut(350, 1090, QStringLiteral("　同様の内容を明記すること。"));
}

void TKV_Docs_Base::C0100_CDFDLabel()
{
    StartDocument(poPortrait);
    KvCanvas& c = Canvas();
    try {
        DrawLabelFrame();

        QString gyoshuType;
        if (const auto xml = OpenSource()) {
            gyoshuType = ReadGyoshuType(*xml, QString());
            const QString name = DocTradeNameLine(*xml);
            const QStringList chars = DocCharacters(name);
            const QList<int> rows = LabelNameRows(static_cast<int>(chars.size()));
            // Each row is a piece of the one name.
            const KvFitScope pieces(c, 1.0, name);
            c.FontName(KvFace::Gothic);
            c.FontSize(10.5);
            int first = 0;
            for (int k = 0; k < rows.size(); ++k) {
                const int count = rows.at(k);
                if (count > 0) {
                    const int top = kNameRowTops[k];
                    c.TextRectJust(kNameLeft,
                                   kNameLeft + std::min(kNameCharWidth * count, kNameMaxWidth), top,
                                   top + kNameRowHeight, DocMid(chars, first, count));
                }
                first += count;
            }
        }

        if (const auto master = OpenMaster()) {
            const DocAgency agency = DocReadAgency(*master, DocPeriodCategoryOf(gyoshuType));
            QString category;
            // Without a category code there is nothing to look up.
            if (!gyoshuType.isEmpty())
                category = DataModule().KV_XMLDataSearch(*master, mst::list::GyoshuTypeList,
                                                         QStringLiteral("No"), gyoshuType,
                                                         QStringLiteral("Meisho"));
            c.FontName(KvFace::Gothic);
            c.FontSize(10.5);
            c.TextOut(390, 360, agency.ShinseikikanMei + QStringLiteral(" ") + agency.Ininkikan);
            c.FontSize(categoryPoints(category));
            c.TextRectCC(kCategoryX1, kCategoryX2, 410, 480, category);
            c.FontSize(10.5);
        }
    } catch (...) {
        c.EndDoc();
        throw;
    }
    c.EndDoc();
}
