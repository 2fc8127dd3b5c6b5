// 物品等希望品目表: the desired goods items, nine marked items a page, each
// with its large and small category, the goods handled, the business kinds and
// their share of sales. The share of other business and the 100 % total stand
// on the last page only.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "shell/LocalFunc.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

#include <QVariant>

namespace {

// The frame's left and right edges; the heading, the item blocks and the summary rows all span
// them.
constexpr int kLeft = 280;
constexpr int kRight = 1920;
// The business kinds' lines, from the top of an item's block.
constexpr int kKindLines[] = {27, 82, 137, 192};

// A text pinned to one point: its box collapses to (x, y), and the anchor decides on which side of
// the point the text sits, centred both ways by default.
FormText pointText(int x, int y, const QString& text, const FormFont& font,
                   KvAnchor anchor = KvAnchor::CC)
{
    FormText t{{x, x, y, y}, text, font, FormPlace::Point};
    t.fit.anchor = anchor;
    return t;
}

// A line from (X1, Y1) to (X2, Y2) at the given pen width; equal Ys give a horizontal rule and
// equal Xs a vertical one.
FormRule rule(int X1, int X2, int Y1, int Y2, int width)
{
    return {{X1, X2, Y1, Y2}, width};
}

} // namespace

const FormDescription& TDoc_Darnow_marsk::B1000_Form()
{
    // Built by the lambda on the first call only and kept for the program's life; every later call
    // returns the same description.
    static const FormDescription form = [] {
        const FormFont mincho9{KvFace::Mincho, 9};
        FormDescription f = ListForm(QStringLiteral("B1000_Kibohimmokuhyo"),
                                     {{220, kRight, 190, 290},
                                      QStringLiteral("物　品　等　希　望　品　目　表"),
                                      {KvFace::Gothic, 16},
                                      FormPlace::Rect},
                                     {220, 700, 140, 180}, QStringLiteral("様式第３号（物）"));
        // Moves the first of ListForm's texts to the top centre of its box instead of the middle.
        f.texts.first().fit.anchor = KvAnchor::CT;
        // The frame, the heading's two rows and the summary rows under the items.
        FormRule frame = rule(kLeft, kRight, 280, 2530, 4);
        frame.frame = true;
        // The full-width rules at 2370 and 2450 bound the others row and the total row. The
        // vertical rule at 1710 divides their captions from the share column.
        f.rules = {frame, rule(kLeft, kRight, 2370, 2370, 4), rule(kLeft, kRight, 2450, 2450, 4),
                   rule(kLeft, kRight, 335, 335, 2), rule(1710, 1710, 2370, 2530, 2)};
        // Heading columns: 850, 1410 and 1710 run through both heading rows (280 to 390). The
        // columns at 380, 950 and 1580 run only through the lower row (335 to 390), where the
        // number and name subcaptions sit.
        for (const int x : {850, 1410, 1710})
            f.rules << rule(x, x, 280, 390, 2);
        for (const int x : {380, 950, 1580})
            f.rules << rule(x, x, 335, 390, 2);
        const struct
        {
            int x;
            int y;
            const char* text;
        } captions[] = {{565, 307, "大分類"},    {1130, 307, "小分類"},     {1560, 307, "営業区分"},
                        {1815, 307, "営業比率"}, {330, 362, "番号"},        {615, 362, "品目名"},
                        {900, 362, "番号"},      {1180, 362, "品目名"},     {1495, 362, "区分"},
                        {1645, 362, "希望欄"},   {1815, 362, "(売上構成)%"}};
        for (const auto& t : captions)
            f.texts << pointText(t.x, t.y, QString::fromUtf8(t.text), mincho9);
        f.texts << pointText(995, 2410,
                             QStringLiteral("製造・販売・リース・役務の提供以外（工事関係等）"),
                             mincho9)
                << pointText(995, 2490, QStringLiteral("合　　　　計"), mincho9);
        // Four bullets for the notes below, spaced 80 and then 40 apart.
        for (const int y : {2580, 2660, 2700, 2740})
            f.texts << pointText(300, y, QStringLiteral("・"), mincho9, KvAnchor::LC);
        // The notes wrap from the top of a box under the table, and each \n starts a new line.
        FormText notes{{350, 1870, 2560, 2760},
                       QStringLiteral("様式第３号の１（物）の物品営業品目表から取引を希望するもの"
                                      "を選び「大分類」および「小分類」欄に該当番号および品目を記"
                                      "入すること。\n"
                                      "営業比率は、直前の２年分の平均実績額をもとに算出し、合計が"
                                      "１００％になるように記入すること。\n"
                                      "許可の必要な業種については、許可書等写しを添付すること。\n"
                                      "書ききれない場合は、用紙を複写して使用して下さい。"),
                       mincho9,
                       FormPlace::WrappedTop};
        f.texts << notes;

        // Nine blocks of 220, each ruled within and closed by the next one's top
        // rule.
        FormListBlock list = ListBlock(kRight, 280, 390, 220, 9, 4, 2805);
        // The outer frame already encloses the list. Its nine blocks run from 390 to 390 + 9 × 220
        // = 2370, the top rule of the summary rows, so the block draws no outline of its own.
        list.outline = false;
        // Row rules use block coordinates, with y measured from the block's top. The upper half (0
        // to 110) holds the large and small categories. The lower half (110 to 220) holds the
        // goods handled, right of the caption column that ends at 480.
        for (const int x : {380, 850, 950})
            list.rowRules << rule(x, x, 0, 110, 2);
        list.rowRules << rule(480, 480, 110, 220, 2);
        // The kind, mark and share columns run the full block height. The rules at 55, 110 and 165
        // from 1410 rightward split them into four lines of 55.
        for (const int x : {1410, 1580, 1710})
            list.rowRules << rule(x, x, 0, 220, 2);
        list.rowRules << rule(kLeft, kRight, 110, 110, 2) << rule(1410, kRight, 55, 55, 2)
                      << rule(1410, kRight, 165, 165, 2);
        // Both halves of the caption meet at y 165, the middle of the lower half: one sits on it
        // and the other hangs from it.
        list.rowTexts << pointText(380, 165, QStringLiteral("主要取扱商品"), {KvFace::Mincho, 7},
                                   KvAnchor::CB)
                      << pointText(380, 165, QStringLiteral("(業務)例"), {KvFace::Mincho, 7},
                                   KvAnchor::CT);
        const char* const kinds[] = {"製造", "販売", "リース", "役務の提供"};
        // Each kind is centred on its line: 27, 82, 137 and 192 are the middles of the four
        // 55-high strips, rounded down (55 / 2 = 27.5).
        for (int k = 0; k < 4; ++k)
            list.rowTexts << pointText(1495, kKindLines[k], QString::fromUtf8(kinds[k]), mincho9);

        // Name fields wrap from the top of their box, with each row rowHeight high. For example,
        // 40-high rows give the 100-high name boxes room for two full rows.
        const auto wrapped = [](FormBox box, const char* key, double points, int rowHeight) {
            FormRowPart part = ListPart(box, QString::fromLatin1(key), KvAnchor::LT, points);
            part.cell.place = FormPlace::WrappedTopFit;
            part.cell.rowHeight = rowHeight;
            return part;
        };
        FormRowPart large = ListPart({285, 375, 30, 80}, QStringLiteral("No1"), KvAnchor::CC);
        large.cell.format = FormFormat::Code;
        list.rowParts = {large, wrapped({385, 845, 5, 105}, "LargeName", 9, 40),
                         ListPart({855, 945, 30, 80}, QStringLiteral("SmallNo"), KvAnchor::CC),
                         wrapped({955, 1405, 5, 105}, "SmallName", 9, 40),
                         wrapped({485, 1405, 115, 215}, "ToriatsukaiHimmoku", 8, 33)};
        // For each kind there is a mark at the centre of the 希望欄 column and the share,
        // right-aligned in a 54-high box centred on the same line. The keys EigyoKubun1 to 4 and
        // Ratio1 to 4 pair with the kinds in order.
        for (int k = 0; k < 4; ++k) {
            const int y = kKindLines[k];
            FormRowPart mark = ListPart({1645, 1645, y, y},
                                        QStringLiteral("EigyoKubun%1").arg(k + 1), KvAnchor::CC);
            mark.cell.place = FormPlace::Point;
            list.rowParts << mark
                          << ListPart({1720, 1900, y - 27, y + 27},
                                      QStringLiteral("Ratio%1").arg(k + 1), KvAnchor::RC);
        }
        f.list = list;

        // The bottom rows sum up the whole application: on its last page only,
        // struck through on the others.
        f.drawValues = [](KvCanvas& c, const FormData& data, const FormListPage& page) {
            // The totals print only when the page number equals the page count, that is, on the
            // last page.
            if (page.number == page.pages) {
                c.FontName(KvFace::Mincho);
                c.FontStyle({});
                c.FontSize(9);
                c.FontColor(clBlack);
                // Others is the stored share of non-goods business with % appended; a missing
                // value prints as a bare %.
                c.TextOutRC(1900, 2410,
                            data.values.value(QStringLiteral("Others")) + QStringLiteral("%"));
                // The total is a fixed 100%; it is not summed from the items.
                c.TextOutRC(1900, 2490, QStringLiteral("100%"));
            } else {
                c.PenColor(clBlack);
                c.PenStyle(psSolid);
                c.PenWidth(2);
                // Strikes out the share cells of both summary rows with diagonals, from (1710,
                // 2370) to (1920, 2450) and from (1710, 2450) to (1920, 2530).
                c.Line(1710, kRight, 2370, 2450);
                c.Line(1710, kRight, 2450, 2530);
            }
        };
        return f;
    }();
    return form;
}

void TDoc_Darnow_marsk::B1000_Kibohimmokuhyo()
{
    RunForm(B1000_Form(), [this](TXMLIniFile& xml) {
        // Number-to-name maps for the goods categories: large names are looked up by No1, small
        // names by the whole No2.
        const QHash<int, QString> large =
            MasterNames(mst::list::GyoshuDaiList(GyoshuCategory::Buppin));
        const QHash<int, QString> small =
            MasterNames(mst::list::GyoshuShoList(GyoshuCategory::Buppin));
        FormData data;
        data.values.insert(QStringLiteral("Others"),
                           SectionValue(xml,
                                        qx9::section::ShinseiGyoshuJoho(GyoshuCategory::Buppin),
                                        QStringLiteral("SonotaEigyohiritsu")));
        for (const DocListItem& item :
             DocReadListItems(xml, qx9::list::ShinseiGyoshuList(GyoshuCategory::Buppin))) {
            // Only marked items are applied for: a lone blank is the pick list's
            // "none".
            if (DocTrim(item.value(QStringLiteral("ShinseiFlag"))).isEmpty())
                continue;
            FormRecord r = item.values;
            // Trimmed and parsed, with 0 as the fallback for a blank number. A number with no
            // master entry looks up an empty name.
            const int no1 = VarToIntDef(QVariant(DocTrim(item.value(QStringLiteral("No1")))), 0);
            const int no2 = VarToIntDef(QVariant(DocTrim(item.value(QStringLiteral("No2")))), 0);
            // No2 is padded to four digits, and its last two digits print without a leading zero.
            // For example, 1203 becomes "1203", then "03", then 3; 5 becomes "0005", then 5. A No2
            // of 0 leaves the small number blank.
            const QString four = QStringLiteral("%1").arg(no2, 4, 10, QLatin1Char('0'));
            r.insert(QStringLiteral("LargeName"), large.value(no1));
            r.insert(QStringLiteral("SmallNo"),
                     no2 > 0 ? QString::number(four.mid(2, 2).toInt()) : QString());
            r.insert(QStringLiteral("SmallName"), small.value(no2));
            // A blank share prints as 0%, so every kind line carries a figure.
            for (int k = 1; k <= 4; ++k) {
                QString ratio = item.value(QStringLiteral("EigyoHiritsu%1").arg(k));
                if (ratio.isEmpty())
                    ratio = QStringLiteral("0");
                r.insert(QStringLiteral("Ratio%1").arg(k), ratio + QStringLiteral("%"));
            }
            data.records << r;
        }
        return data;
    });
}
