// 様式第１号の３（建）: page 3 of the construction set. The 31 kinds of work in
// the order of the construction business types page (the two sub-kinds of 管 at
// rows 10 and 11), the desired ones marked, with their yearly average completed
// works.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// Thirty-one rows, but only 29 numbered kinds. Rows 10 and 11 are the unnumbered sub-kinds of 管.
constexpr int kRows = 31;
// Indexed by row − 1. This order must match the order of KeishinList, because K0403_DrawData fills
// rows by position.
constexpr const char* kKinds[kRows] = {"土木一式",
                                       "建築一式",
                                       "大工",
                                       "左官",
                                       "とび・土工・コンクリート",
                                       "石",
                                       "屋根",
                                       "電気",
                                       "管",
                                       "給排水",
                                       "空調",
                                       "タイル・れんが・ブロック",
                                       "鋼構造物",
                                       "鉄筋",
                                       "ほ装",
                                       "しゅんせつ",
                                       "板金",
                                       "ガラス",
                                       "塗装",
                                       "防水",
                                       "内装仕上",
                                       "機械器具設置",
                                       "熱絶縁",
                                       "電気通信",
                                       "造園",
                                       "さく井",
                                       "建具",
                                       "水道施設",
                                       "消防施設",
                                       "清掃施設",
                                       "解体工事"};

int rowTop(int n)
{
    // Rows are 70 high. Row 1 starts at 530, under the heading rule, and row 31 ends at 2700,
    // where the column verticals stop.
    return 460 + 70 * n;
}

// The sub-kinds of 管 are chosen with 管 and have no amount of their own: their
// number and amount cells are struck through.
bool isSubKind(int n)
{
    return n == 10 || n == 11;
}

} // namespace

TKV_Docs_Base::DocPage TDoc_Darnow_marsk::K0403_Shinseisho()
{
    // The page is returned as a pair of drawers, the blank form and the figures, so the caller
    // decides when each one runs.
    return {[this] { K0403_DrawForm(); }, [this](TXMLIniFile& xml) { K0403_DrawData(xml); }};
}

void TDoc_Darnow_marsk::K0403_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    c.TextRectLC(220, 700, 180, 230, QStringLiteral("様式第１号の３（建）"));

    c.FontName(KvFace::Mincho);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(4);
    c.RectLine(280, 750, 310, 360);
    c.TextRectJust(300, 730, 310, 360, QStringLiteral("競争参加資格希望工種区分"));

    // The frame runs 380–2780. The rule at 530 ends the heading, and the one at 2710 opens the
    // totals row, leaving a 10-unit band that reads as a double rule.
    c.RectLine(280, 1880, 380, 2780);
    c.Line(280, 1880, 530, 530);
    c.Line(280, 1880, 2710, 2710);
    c.Line(380, 380, 530, 2700);
    // In the totals row only the 380 and 1230 verticals come back, because 合計 spans the number,
    // kind and 希望工種 columns (380–1230).
    c.Line(380, 380, 2710, 2780);
    c.Line(1050, 1050, 380, 2700);
    c.Line(1230, 1230, 380, 2700);
    c.Line(1230, 1230, 2710, 2780);

    c.TextRectJust(310, 1020, 380, 430, QStringLiteral("競争参加資格希望工種区分"));
    c.FontSize(8);
    DrawFit(KvAnchor::LC, 310, 1020, 430, 460,
            QStringLiteral("参加希望工事に○を付け、年間平均工事高を記入すること"));
    DrawFit(KvAnchor::LC, 310, 1020, 460, 490,
            QStringLiteral("（尚委任先のある場合は委任先の希望工種を記入すること）"));
    DrawFit(KvAnchor::LC, 310, 1020, 490, 520,
            QStringLiteral("※管を希望する場合、小分類も１つ以上選択すること"));
    c.FontSize(10);
    c.TextRectJust(1070, 1210, 380, 530, QStringLiteral("希望工種"));
    c.TextRectJust(1310, 1730, 380, 455, QStringLiteral("年間平均完成工事高"));
    c.TextRectCC(1730, 1880, 380, 455, QStringLiteral("（千円）"));
    c.TextRectCC(1230, 1880, 455, 530, QStringLiteral("２年平均・３年平均　（何れか○）"));

    for (int n = 1; n <= kRows; ++n) {
        const int y1 = rowTop(n);
        const int y2 = y1 + 70;
        c.PenWidth(4);
        c.Line(280, 1880, y2, y2);
        if (isSubKind(n)) {
            // The two diagonals strike through the number cell (280–380) and the whole amount area
            // (1230–1880) of a sub-kind row.
            c.Line(280, 380, y1, y2);
            c.Line(1230, 1880, y1, y2);
        } else {
            // The printed number skips the two sub-kinds. Rows 1–9 show 1–9, row 12 shows 10, and
            // row 31 shows 29.
            c.TextRectRC(280, 350, y1, y2, QString::number(n < 10 ? n : n - 2));
        }
        // The ※ on 管's number points to the heading note that 管 needs at least one sub-kind
        // chosen.
        if (n == 9) {
            c.FontSize(8);
            c.TextRectLC(290, 350, y1, y2, QStringLiteral("※"));
            c.FontSize(10);
        }
        c.TextRectJust(440, 990, y1, y2, QString::fromUtf8(kKinds[n - 1]));
    }
    c.TextRectCC(380, 1230, 2710, 2780, QStringLiteral("合　　　　　計"));
}

void TDoc_Darnow_marsk::K0403_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(8);
    c.PenWidth(2);

    const QString heikin =
        SectionValue(xml, qx9::section::KeishinJoho, QStringLiteral("HeikinFlag"));
    // A HeikinFlag of "3" circles 3年平均 and "2" circles 2年平均. Any other value leaves both
    // uncircled.
    if (heikin == u"3")
        c.Ellipse(1525, 492, 160, 50);
    else if (heikin == u"2")
        c.Ellipse(1350, 492, 160, 50);

    const QList<DocListItem> items = DocReadListItems(xml, qx9::list::KeishinList);
    // Items are matched to rows by position, so the nth list item fills row n. Items past 31 are
    // ignored, and a shorter list leaves the last rows blank.
    for (int n = 1; n <= kRows && n <= items.size(); ++n) {
        const DocListItem& item = items.at(n - 1);
        const int y1 = rowTop(n);
        c.TextRectCC(1050, 1230, y1, y1 + 70, item.value(QStringLiteral("ShinseiFlag")));
        if (!isSubKind(n))
            c.TextOutRC(
                1850, y1 + 35,
                DocAmountText(item.value(QStringLiteral("KanseikojidakaNenheikin")), false));
    }
    // The total is the stored section value, not a sum of the rows, printed in the middle of the
    // totals row (2710–2780).
    c.TextOutRC(1850, 2745,
                DocAmountText(SectionValue(xml, qx9::section::KeishinJoho,
                                           QStringLiteral("KanseikojidakaNenheikinGokei")),
                              false));
}
