// K0700 経審確認表: the management-examination check sheet, one A4 portrait page with the
// applicant, the permit and the examination figures of every trade.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The trades in code order; the sheet's rows carry the codes 010 … 290 and 300 その他.
const QStringList kTradeNames = {QStringLiteral("土木一式"),
                                 QStringLiteral("建築一式"),
                                 QStringLiteral("大工"),
                                 QStringLiteral("左官"),
                                 QStringLiteral("とび・土工・コンクリート"),
                                 QStringLiteral("石"),
                                 QStringLiteral("屋根"),
                                 QStringLiteral("電気"),
                                 QStringLiteral("管"),
                                 QStringLiteral("タイル・れんが・ブロック"),
                                 QStringLiteral("鋼構造物"),
                                 QStringLiteral("鉄筋"),
                                 QStringLiteral("ほ装"),
                                 QStringLiteral("しゅんせつ"),
                                 QStringLiteral("板金"),
                                 QStringLiteral("ガラス"),
                                 QStringLiteral("塗装"),
                                 QStringLiteral("防水"),
                                 QStringLiteral("内装仕上"),
                                 QStringLiteral("機械器具設置"),
                                 QStringLiteral("熱絶縁"),
                                 QStringLiteral("電気通信"),
                                 QStringLiteral("造園"),
                                 QStringLiteral("さく井"),
                                 QStringLiteral("建具"),
                                 QStringLiteral("水道施設"),
                                 QStringLiteral("消防施設"),
                                 QStringLiteral("清掃施設"),
                                 QStringLiteral("解体"),
                                 QStringLiteral("その他")};

constexpr int kRows = 30;
constexpr int kRowHeight = 50;
constexpr int kFirstRowTop = 1000;
constexpr int kTableLeft = 140;
constexpr int kTableRight = 1970;

// The figure columns of a row: key and the x the value ends at.
struct FigureColumn
{
    const char* key;
    int right;
};
const FigureColumn kFigures[] = {
    {"P", 725},
    {"KanseikojidakaNenheikin", 955},
    {"X1", 1075},
    {"MotokeKanseikojidakaNenheikin", 1305},
    {"Gijutsushokuin1", 1425},
    {"GijutsushokuinKoshujuko", 1565},
    {"GijutsushokuinKikan", 1665},
    {"Gijutsushokuin2", 1765},
    {"GijutsushokuinSonota", 1865},
    {"Z", 1965},
};

// Column rules of the table body (the frame carries the outer edges).
const int kBodyRules[] = {240, 600, 730, 960, 1080, 1310, 1430, 1570, 1670, 1770, 1870};

QString read(const TXMLIniFile& xml, const char* key)
{
    return xml.ReadString(QString::fromLatin1(key), QString());
}

// Every figure of the sheet: "#,##0" when it is a number, else as stored.
QString figure(const QString& value)
{
    return DocAmountText(value, false);
}

} // namespace

void TDoc_velmar_ostrel::K0700_KeishinKakuninhyo()
{
    RunDocument(
        poPortrait, [this] { K0700_DrawForm(); },
        [this](TXMLIniFile& xml) { K0700_DrawData(xml); });
}

void TDoc_velmar_ostrel::K0700_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);

    c.FontSize(16);
    c.TextOutCT(1055, 190, QStringLiteral("経 審 確 認 表"));

    // The applicant and the permit.
    c.FontSize(8);
    c.TextOut(kTableLeft, 400, QStringLiteral("申請者"));
    c.TextRectJust(140, 340, 450, 480, QStringLiteral("所在地"));
    c.TextRectJust(140, 340, 520, 550, QStringLiteral("商号または名称"));
    c.TextRectJust(140, 340, 590, 620, QStringLiteral("代表者職氏名"));
    for (const int y : {510, 550, 620})
        c.Line(370, 1200, y, y);
    const struct
    {
        const char* caption;
        int top;
    } right[] = {{"審査基準日", 390}, {"建設業許可番号", 450}, {"建設業許可年月日", 490},
                 {"資本金", 550},     {"自己資本", 590},       {"営業年数", 630}};
    for (const auto& r : right) {
        c.TextRectJust(1260, 1520, r.top, r.top + 30, QString::fromUtf8(r.caption));
        c.Line(1550, kTableRight, r.top + 30, r.top + 30);
    }

    c.TextOut(kTableLeft, 800, QStringLiteral("P = 0.25 X  + 0.15 X  + 0.2 Y + 0.25 Z + 0.15 W"));
    c.FontSize(5);
    c.TextOut(281, 809, QStringLiteral("1"));
    c.TextOut(422, 809, QStringLiteral("2"));
    c.FontSize(8);
    c.TextOutRT(kTableRight, 800, QStringLiteral("[金額単位:千円]"));

    // The table: a header of 170 units, then thirty rows.
    const int headTop = 830;
    const int headBottom = kFirstRowTop;
    const int tableBottom = kFirstRowTop + kRows * kRowHeight;
    for (const int x : kBodyRules)
        c.Line(x, x, x > 1310 && x < 1870 ? 910 : headTop, tableBottom);
    c.Line(1310, 1870, 910, 910);
    for (int i = 0; i < kRows; ++i) {
        const int y = kFirstRowTop + i * kRowHeight;
        c.Line(kTableLeft, kTableRight, y, y);
    }
    c.TextRectCC(kTableLeft, 240, headTop, 915, QStringLiteral("許可"));
    c.TextRectCC(kTableLeft, 240, 915, headBottom, QStringLiteral("区分"));
    c.TextRectCC(240, 600, headTop, headBottom, QStringLiteral("建設工事の種類"));
    c.TextRectCC(600, 730, headTop, 915, QStringLiteral("総合評点"));
    c.TextRectCC(600, 730, 915, headBottom, QStringLiteral("(Ｐ)"));
    c.TextRectCC(730, 960, headTop, 915, QStringLiteral("完成工事高"));
    c.TextRectCC(730, 960, 915, headBottom, QStringLiteral("2/3年平均"));
    c.TextRectCC(960, 1080, headTop, headBottom, QStringLiteral("評点(X1)"));
    c.TextRectCC(1080, 1310, headTop, 915, QStringLiteral("元請完成工事高"));
    c.TextRectCC(1080, 1310, 915, headBottom, QStringLiteral("2/3年平均"));
    c.TextRectCC(1310, 1870, headTop, 910, QStringLiteral("技術職員数"));
    c.TextRectCC(1310, 1430, 910, headBottom, QStringLiteral("一級"));
    c.TextRectCC(1430, 1570, 910, headBottom, QStringLiteral("講習受講"));
    c.TextRectCC(1570, 1670, 910, headBottom, QStringLiteral("基幹"));
    c.TextRectCC(1670, 1770, 910, headBottom, QStringLiteral("二級"));
    c.TextRectCC(1770, 1870, 910, headBottom, QStringLiteral("その他"));
    c.TextRectCC(1870, 1970, headTop, headBottom, QStringLiteral("評点(Z)"));
    for (int i = 0; i < kRows; ++i) {
        const int top = kFirstRowTop + i * kRowHeight;
        c.TextOutRC(310, top + kRowHeight / 2,
                    QStringLiteral("%1").arg((i + 1) * 10, 3, 10, QLatin1Char('0')));
        c.TextRectJust(330, 580, top, top + kRowHeight, kTradeNames.at(i));
    }
    c.PenWidth(4);
    c.RectLine(kTableLeft, kTableRight, headTop, tableBottom);

    // Totals under the table; the staff totals under their own caption band.
    c.PenWidth(1);
    for (const int x : {730, 960, 1080, 1310})
        c.Line(x, x, tableBottom, 2600);
    c.Line(1310, 1870, 2550, 2550);
    for (const int x : {1430, 1570, 1670, 1770})
        c.Line(x, x, 2550, 2600);
    c.TextOutCC(485, 2550, QStringLiteral("完成工事高合計"));
    c.TextOutCC(1590, 2525, QStringLiteral("技術職員数合計"));
    c.PenWidth(4);
    c.RectLine(240, 1870, tableBottom, 2600);

    // The scores of the whole company.
    c.PenWidth(1);
    c.Line(600, 600, 2650, 2800);
    for (const int y : {2700, 2750})
        c.Line(240, 730, y, y);
    c.TextRectLC(260, 590, 2650, 2700, QStringLiteral("評点(X2)"));
    c.TextRectLC(260, 590, 2700, 2750, QStringLiteral("評点(Y)"));
    c.TextRectLC(260, 590, 2750, 2800, QStringLiteral("評点(W)"));
    c.PenWidth(4);
    c.RectLine(240, 730, 2650, 2800);
    c.PenWidth(1);
}

void TDoc_velmar_ostrel::K0700_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontSize(8);

    // Two rows (450 and 480): a third would stand on the trade name's line at 520.
    DrawWrappedFit(DocAddress(xml), 370, 1200, 450, 480, 30);
    DrawLeftFit(370, 1200, 520, 550, DocTradeNameLine(xml));
    DrawLeftFit(
        370, 1200, 590, 620,
        DocTrim(DocRepresentativeTitle(xml) + QStringLiteral(" ") + DocRepresentativeName(xml)));
    c.TextRectRC(1550, 1870, 630, 660, figure(read(xml, "Eigyonensu")));

    if (xml.OpenNode(qx9::section::JikoshihonJoho, false)) {
        c.TextOutRC(1870, 565, figure(read(xml, "Chokuzenkessanji_Shihonkin")));
        c.TextOutRC(1870, 605, figure(read(xml, "Gokei_Kei")));
    }

    if (xml.OpenNode(qx9::section::KeishinJoho, false)) {
        c.TextRectLC(1550, 1970, 390, 420,
                     DocDateText(read(xml, "ShinsaKijumDate"), 3, kDocBlankEraDate));
        DrawLeftFit(1550, 1970, 450, 480,
                    DocTrim(read(xml, "KensetsugyoKyokaDaijinChiji1") + QStringLiteral(" 許可") +
                            read(xml, "KensetsugyoKyokaBangoNo1") + QStringLiteral("号")));
        c.TextRectLC(1550, 1970, 490, 520,
                     DocDateText(read(xml, "KensetsugyoKyokaDate1"), 3, kDocBlankEraDate));

        c.TextOutRC(955, 2550, figure(read(xml, "KanseikojidakaNenheikinGokei")));
        c.TextOutRC(1305, 2550, figure(read(xml, "MotokeKanseikojidakaNenheikinGokei")));
        c.TextOutRC(1425, 2575, figure(read(xml, "Gijutsushokuin1Gokei")));
        c.TextOutRC(1565, 2575, figure(read(xml, "GijutsushokuinKoshujukoGokei")));
        c.TextOutRC(1665, 2575, figure(read(xml, "GijutsushokuinKikanGokei")));
        c.TextOutRC(1765, 2575, figure(read(xml, "Gijutsushokuin2Gokei")));
        c.TextOutRC(1865, 2575, figure(read(xml, "GijutsushokuinSonotaGokei")));
        c.TextOutRC(725, 2675, figure(read(xml, "X2")));
        c.TextOutRC(725, 2725, figure(read(xml, "Y")));
        c.TextOutRC(725, 2775, figure(read(xml, "W")));
    }
    xml.OpenNode(QStringLiteral("/"), false);

    const QList<DocListItem> trades = DocReadListItems(xml, qx9::list::KeishinList);
    for (int k = 0; k < trades.size() && k < kRows; ++k) {
        const DocListItem& trade = trades.at(k);
        const int top = kFirstRowTop + k * kRowHeight;
        const int middle = top + kRowHeight / 2;
        c.TextRectCC(kTableLeft, 240, top, top + kRowHeight,
                     trade.value(QStringLiteral("TokuhanNo")));
        for (const FigureColumn& column : kFigures)
            c.TextOutRC(column.right, middle, figure(trade.value(QString::fromLatin1(column.key))));
    }
}
