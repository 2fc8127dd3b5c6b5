// 物品等希望品目表: the desired goods items, nine marked items a page, each with its large
// and small category, the goods handled, the business kinds and their share of sales. The
// share of other business and the 100 % total stand on the last page only.
#include "DocCompose.h"
#include "DocListItems.h"
#include "LocalFunc.h"
#include "TDoc_Darnow_marsk.h"
#include "TXMLIniFile.h"

#include <QVariant>

namespace {

constexpr int kPerPage = 9;
constexpr int kBlockH = 220;
constexpr int kKindLines[] = {417, 472, 527, 582};

} // namespace

void TDoc_Darnow_marsk::B1000_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10);
    c.TextRectLC(220, 700, 140, 180, QStringLiteral("様式第３号（物）"));
    c.FontSize(16);
    c.TextRectCT(220, 1920, 190, 290, QStringLiteral("物　品　等　希　望　品　目　表"));

    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(4);
    c.RectLine(280, 1920, 280, 2530);
    c.Line(280, 1920, 390, 390);
    c.Line(280, 1920, 2450, 2450);
    c.PenWidth(2);
    c.Line(280, 1920, 335, 335);
    for (const int x : {850, 1410, 1710})
        c.Line(x, x, 280, 390);
    for (const int x : {380, 950, 1580})
        c.Line(x, x, 335, 390);
    c.Line(1710, 1710, 2370, 2530);

    c.FontName(KvFace::Mincho);
    c.FontSize(9);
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
        c.TextOutCC(t.x, t.y, QString::fromUtf8(t.text));
    c.TextOutCC(995, 2410, QStringLiteral("製造・販売・リース・役務の提供以外（工事関係等）"));
    c.TextOutCC(995, 2490, QStringLiteral("合　　　　計"));

    const char* const kinds[] = {"製造", "販売", "リース", "役務の提供"};
    for (int i = 0; i < kPerPage; ++i) {
        const int l = kBlockH * i;
        c.PenWidth(2);
        for (const int x : {380, 850, 950})
            c.Line(x, x, 390 + l, 500 + l);
        c.Line(480, 480, 500 + l, 610 + l);
        for (const int x : {1410, 1580, 1710})
            c.Line(x, x, 390 + l, 610 + l);
        c.Line(280, 1920, 500 + l, 500 + l);
        c.Line(1410, 1920, 445 + l, 445 + l);
        c.Line(1410, 1920, 555 + l, 555 + l);
        c.PenWidth(4);
        c.Line(280, 1920, 610 + l, 610 + l);
        c.FontSize(7);
        c.TextOutCB(380, 555 + l, QStringLiteral("主要取扱商品"));
        c.TextOutCT(380, 555 + l, QStringLiteral("(業務)例"));
        c.FontSize(9);
        for (int k = 0; k < 4; ++k)
            c.TextOutCC(1495, kKindLines[k] + l, QString::fromUtf8(kinds[k]));
    }

    QStringList notes = {
        QStringLiteral("様式第３号の１（物）の物品営業品目表から取引を希望するものを選び「大分類」"
                       "および「小分類」欄に該当番号および品目を記入すること。"),
        QStringLiteral("営業比率は、直前の２年分の平均実績額をもとに算出し、合計が１００％になる"
                       "ように記入すること。"),
        QStringLiteral("許可の必要な業種については、許可書等写しを添付すること。"),
        QStringLiteral("書ききれない場合は、用紙を複写して使用して下さい。")};
    for (const int y : {2580, 2660, 2700, 2740})
        c.TextOutLC(300, y, QStringLiteral("・"));
    c.StringListOut(notes, foJustify, 350, 1870, 2560, 2760, 40, 0);
}

void TDoc_Darnow_marsk::B1000_Kibohimmokuhyo()
{
    const QHash<int, QString> large = MasterNames(QStringLiteral("/GyoshuDaiList_Buppin"));
    const QHash<int, QString> small = MasterNames(QStringLiteral("/GyoshuShoList_Buppin"));
    QString others;
    int marked = 0;
    int index = 0;
    RunListPages(
        [&](TXMLIniFile& xml) {
            others = SectionValue(xml, QStringLiteral("/ShinseiGyoshuJoho_Buppin"),
                                  QStringLiteral("SonotaEigyohiritsu"));
            // Only marked items are applied for: a lone blank is the pick list's "none".
            QList<FormRecord> items;
            for (const DocListItem& item : DocReadListItems(
                     xml, QStringLiteral("/ShinseiGyoshuJoho_Buppin/ShinseiGyoshuList_Buppin"))) {
                if (!DocTrim(item.value(QStringLiteral("ShinseiFlag"))).isEmpty())
                    items << item.values;
            }
            marked = static_cast<int>(items.size());
            return items;
        },
        kPerPage, QString(), 2805, [&] { B1000_DrawForm(); },
        [&](const FormRecord& r, int slot) {
            KvCanvas& c = Canvas();
            const auto value = [&r](const char* key) { return r.value(QString::fromLatin1(key)); };
            if (slot == 0) {
                // The bottom rows sum up the whole application: on its last page only,
                // struck through on the others.
                const bool last = index / kPerPage == (marked - 1) / kPerPage;
                c.FontName(KvFace::Mincho);
                c.FontSize(9);
                if (last) {
                    c.TextOutRC(1900, 2410, others + QStringLiteral("%"));
                    c.TextOutRC(1900, 2490, QStringLiteral("100%"));
                } else {
                    c.PenWidth(2);
                    c.Line(1710, 1920, 2370, 2450);
                    c.Line(1710, 1920, 2450, 2530);
                }
            }
            ++index;
            const int l = kBlockH * slot;
            c.FontName(KvFace::Gothic);
            c.FontSize(9);
            const int no1 = VarToIntDef(QVariant(DocTrim(value("No1"))), 0);
            const int no2 = VarToIntDef(QVariant(DocTrim(value("No2"))), 0);
            DrawFit(KvAnchor::CC, 285, 375, 420 + l, 470 + l, DocCodeText(value("No1")));
            DrawWrappedBox(large.value(no1), 385, 845, 395 + l, 495 + l, 40);
            const QString four = QStringLiteral("%1").arg(no2, 4, 10, QLatin1Char('0'));
            DrawFit(KvAnchor::CC, 855, 945, 420 + l, 470 + l,
                    no2 > 0 ? QString::number(four.mid(2, 2).toInt()) : QString());
            DrawWrappedBox(small.value(no2), 955, 1405, 395 + l, 495 + l, 40);
            c.FontSize(8);
            DrawWrappedBox(value("ToriatsukaiHimmoku"), 485, 1405, 505 + l, 605 + l, 33);
            c.FontSize(9);
            for (int k = 0; k < 4; ++k) {
                const int y = kKindLines[k] + l;
                c.TextOutCC(1645, y, r.value(QStringLiteral("EigyoKubun%1").arg(k + 1)));
                QString ratio = r.value(QStringLiteral("EigyoHiritsu%1").arg(k + 1));
                if (ratio.isEmpty())
                    ratio = QStringLiteral("0");
                DrawFit(KvAnchor::RC, 1720, 1900, y - 27, y + 27, ratio + QStringLiteral("%"));
            }
        });
}
