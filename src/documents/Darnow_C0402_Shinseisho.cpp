// 様式第１号の２: page 2 of every application set. The business figures, the
// staff counts of the company and of its delegate office, and the
// certifications the office holds.
#include "documents/DarnowCategory.h"
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The certification rows, each between its rules; 有 and 無 are the two cells
// right of the captions.
struct CertRow
{
    // Top and bottom rules of the row: the form draws the caption, 有 and 無 in this band, and
    // C0402_DrawData draws its ○ in the same band.
    int y1;
    int y2;
    const char* caption;
};
// The order must match marks[] in C0402_DrawData, whose entry i is drawn on kCertRows[i], so a new
// row needs a new mark there. Each y2 is the next row's y1, and these bounds sit on the table
// rules at 2150 to 2500.
constexpr CertRow kCertRows[] = {{2150, 2230, "ＩＳＯ９００１"},
                                 {2230, 2320, "ＩＳＯ１４００１"},
                                 {2320, 2410, "ＩＳＭＳ／Ｐマーク"},
                                 {2410, 2500, "その他（資格名を下記記載）"}};
// 有 is the cell kHaveX1..kHaveX2 and 無 is kHaveX2..kLackX2. Vertical rules are drawn only at the
// first two, so 無 is closed by the table's right edge at 1700.
constexpr int kHaveX1 = 1070;
constexpr int kHaveX2 = 1390;
constexpr int kLackX2 = 1700;

// A stored value that means "leave both cells blank". For SonotaShikaku1 it also keeps the text
// off the free lines.
const QString kEmptyData = QStringLiteral("empty-data");

// Which cell of a certification row takes the mark.
enum class CertMark
{
    None,
    Have,
    Lack
};

// An empty number circles 無, the marker circles neither cell, and any other text circles 有. For
// example, "" gives Lack and "A-123" gives Have.
CertMark isoMark(const QString& number)
{
    if (number.isEmpty())
        return CertMark::Lack;
    if (number == kEmptyData)
        return CertMark::None;
    return CertMark::Have;
}

} // namespace

// Pairs the ruled form with the data drawer that fills it, as one page of the set.
TKV_Docs_Base::DocPage TDoc_Darnow_marsk::C0402_Shinseisho()
{
    return {[this] { C0402_DrawForm(); }, [this](TXMLIniFile& xml) { C0402_DrawData(xml); }};
}

void TDoc_Darnow_marsk::C0402_DrawForm()
{
    KvCanvas& c = Canvas();
    // The kind picks the mark in the header and the third caption of the business table.
    const DarnowKind kind = darnowKindOrKoji(CategoryCode());
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(4);

    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    c.TextRectLC(220, 670, 240, 290,
                 QStringLiteral("様式第１号の２（%1）").arg(darnowFormMark(kind)));

    // Business table.
    c.RectLine(400, 1700, 370, 860);
    // The rules split the 370..860 box into a header band of 370..510 and four value rows:
    // 510..600, 600..690, 690..780 and 780..860.
    for (const int y : {510, 600, 690, 780})
        c.Line(400, 1700, y, y);
    // Separates the captions from the values below the header band only.
    c.Line(1070, 1070, 510, 860);
    c.TextRectCC(400, 1700, 370, 510, QStringLiteral("経　　　　営　　　　の　　　　概　　　　況"));
    // Only the goods category says sales; every other kind says completed works.
    const QString business[] = {QStringLiteral("資本金"), QStringLiteral("自己資本"),
                                kind == DarnowKind::Buppin ? QStringLiteral("平均売上高")
                                                           : QStringLiteral("平均完成高"),
                                QStringLiteral("営業年数")};
    // Five bounds for four rows: row i spans businessRows[i] to businessRows[i + 1].
    const int businessRows[] = {510, 600, 690, 780, 860};
    for (int i = 0; i < 4; ++i) {
        c.TextRectJust(470, 1000, businessRows[i], businessRows[i + 1], business[i]);
        // The first three rows are amounts in thousands of yen; the fourth is years.
        c.TextRectCC(1560, 1700, businessRows[i], businessRows[i + 1],
                     i < 3 ? QStringLiteral("(千円)") : QStringLiteral("年"));
    }

    // Staff table.
    c.RectLine(400, 1700, 980, 1880);
    // 1350/1360 and 1440/1450 are close pairs of rules, giving double lines under the total and
    // the 事務 rows.
    for (const int y : {1130, 1240, 1350, 1360, 1440, 1450})
        c.Line(400, 1700, y, y);
    // The thin pen is used for the breakdown rows under 技術職員数.
    c.PenWidth(2);
    c.Line(400, 1700, 1530, 1530);
    for (const int y : {1620, 1720, 1800})
        c.Line(530, 1700, y, y);
    // This rule at x 530 sets off the vertical 内訳 caption column from 1530 downward.
    c.Line(530, 530, 1530, 1880);
    c.PenWidth(4);
    // The columns are captions up to 1070, the whole company 1070..1390 and the delegate office
    // 1390..1700.
    c.Line(1070, 1070, 1130, 1880);
    c.Line(1390, 1390, 1130, 1880);
    // A diagonal across the empty corner cell above the captions, from (400,1130) to (1070,1240).
    c.Line(400, 1070, 1130, 1240);
    c.Line(530, 1700, 1880, 1800);
    c.TextRectCC(400, 1700, 980, 1130, QStringLiteral("従　　　　業　　　　員　　　　数　（人）"));
    c.TextRectCC(1070, 1390, 1130, 1240, QStringLiteral("全　　社"));
    c.TextRectCB(1390, 1700, 1130, 1190, QStringLiteral("委任先がある"));
    c.TextRectCT(1390, 1700, 1190, 1240, QStringLiteral("場合のみ記入"));
    c.TextRectJust(470, 1000, 1240, 1300, QStringLiteral("従業員数"));
    c.TextRectJust(470, 1000, 1300, 1350, QStringLiteral("（事務職員、技術職員合計の計）"));
    c.TextRectJust(470, 1000, 1360, 1440, QStringLiteral("事務職員数"));
    c.TextRectJust(470, 1000, 1450, 1530, QStringLiteral("技術職員数"));
    c.TextRectJustTate(400, 530, 1620, 1800, QStringLiteral("内訳"));
    c.TextRectJust(590, 1000, 1530, 1620, QStringLiteral("一級"));
    c.TextRectJust(590, 1000, 1620, 1720, QStringLiteral("二級"));
    c.TextRectJust(590, 1000, 1720, 1800, QStringLiteral("その他"));

    // Certification table.
    c.RectLine(400, 1700, 2000, 2760);
    // 2150..2500 hold the four certification rows. The three bands 2500..2590, 2590..2670 and
    // 2670..2760 are free lines whose centres (2545, 2630, 2715) C0402_DrawData writes into.
    for (const int y : {2150, 2230, 2320, 2410, 2500, 2590, 2670})
        c.Line(400, 1700, y, y);
    // The vertical rules stop at 2500, so the three free lines stay full width.
    c.Line(kHaveX1, kHaveX1, 2150, 2500);
    c.Line(kHaveX2, kHaveX2, 2150, 2500);
    c.TextRectCC(400, 1700, 2050, 2100,
                 QStringLiteral("事　業　所　と　し　て　取　得　し　て　い　る　"
                                "資　格　の　有　無"));
    // Bold only for the note to attach copies; the style is reset before the row captions.
    c.FontStyle({fsBold});
    c.TextRectCC(400, 1700, 2100, 2150,
                 QStringLiteral("（資格証等の写しを様式第1号の2の次貢に添付）"));
    c.FontStyle({});
    for (const CertRow& r : kCertRows) {
        c.TextRectJust(470, 1000, r.y1, r.y2, QString::fromUtf8(r.caption));
        c.TextRectCC(kHaveX1, kHaveX2, r.y1, r.y2, QStringLiteral("有"));
        c.TextRectCC(kHaveX2, kLackX2, r.y1, r.y2, QStringLiteral("無"));
    }
}

void TDoc_Darnow_marsk::C0402_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    const DarnowKind kind = darnowKindOrKoji(CategoryCode());
    // Reads a top-level key, empty when absent; amount formats it through DocAmountText with false
    // as its second argument.
    const auto value = [&](const QString& key) { return xml.ReadString(key, QString()); };
    const auto amount = [](const QString& v) { return DocAmountText(v, false); };

    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    // Years of business at 820, the middle of the last row (780..860), ending at 1560 where the
    // unit cell starts.
    c.TextOutRC(1560, 820, amount(value(QStringLiteral("Eigyonensu"))));
    c.FontName(KvFace::Mincho);

    QString average;
    // The average comes from a different source per kind. For consultants it is row index 6 of the
    // summary list, for goods the first row, and for any other kind the 経審 section total. It stays
    // empty when the list is too short.
    if (kind == DarnowKind::Gyomu) {
        // The seventh row of the consultants' summary is its total.
        const QList<DocListItem> rows =
            DocReadListItems(xml, qx9::list::JissekiSokatsuList(GyoshuCategory::Gyomu));
        if (rows.size() >= 7)
            average = rows.at(6).value(QStringLiteral("HeikinJissekidaka"));
    } else if (kind == DarnowKind::Buppin) {
        const QList<DocListItem> rows =
            DocReadListItems(xml, qx9::list::JissekiSokatsuList(GyoshuCategory::Buppin));
        if (!rows.isEmpty())
            average = rows.first().value(QStringLiteral("HeikinJissekidaka"));
    } else {
        average = SectionValue(xml, qx9::section::KeishinJoho,
                               QStringLiteral("KanseikojidakaNenheikinGokei"));
    }
    // 555, 645 and 735 are the middles of the first three business rows, for example (510 + 600) /
    // 2 = 555.
    c.TextOutRC(1560, 555,
                amount(SectionValue(xml, qx9::section::JikoshihonJoho,
                                    QStringLiteral("Chokuzenkessanji_Shihonkin"))));
    c.TextOutRC(
        1560, 645,
        amount(SectionValue(xml, qx9::section::JikoshihonJoho, QStringLiteral("Gokei_Kei"))));
    c.TextOutRC(1560, 735, amount(average));

    // Each entry is a company key, the delegate office's key and the y of its row. 1300 is the
    // total, 1400 事務, 1485 技術, and 1575, 1670 and 1760 are 一級, 二級 and その他.
    const struct
    {
        const char* company;
        const char* delegate;
        int y;
    } staff[] = {{"GokeiSu", "GokeiSu_2", 1300},
                 {"Shokuinsu3", "Shokuinsu3_2", 1400},
                 {"Shokuinsu1", "Shokuinsu1_2", 1485},
                 {"Shokuinsu1Uchiwake1", "Shokuinsu1_2Uchiwake1", 1575},
                 {"Shokuinsu1Uchiwake2", "Shokuinsu1_2Uchiwake2", 1670},
                 {"Shokuinsu1Uchiwake3", "Shokuinsu1_2Uchiwake3", 1760}};
    const QString section = qx9::section::YakuinJugyoinsuJoho;
    // The column 「委任先がある場合のみ記入」 is filled only when there is a
    // delegate.
    const bool delegated = Delegated(xml);
    // Values end at 1380 and 1690, just left of the rules at 1390 and 1700.
    for (const auto& s : staff) {
        c.TextOutRC(1380, s.y, amount(SectionValue(xml, section, QString::fromLatin1(s.company))));
        if (delegated)
            c.TextOutRC(1690, s.y,
                        amount(SectionValue(xml, section, QString::fromLatin1(s.delegate))));
    }

    const QString other1 = value(QStringLiteral("SonotaShikaku1"));
    const QString other2 = value(QStringLiteral("SonotaShikaku2"));
    const QString other3 = value(QStringLiteral("SonotaShikaku3"));
    const QString isms = value(QStringLiteral("ISMSPMarkFlag"));
    // The marks are in kCertRows order. The ISMS flag "1" circles 有, "0" circles 無, and anything
    // else, empty included, leaves both blank. The fourth row starts as 有 and is adjusted below.
    CertMark marks[4] = {isoMark(value(QStringLiteral("ISONo1"))),
                         isoMark(value(QStringLiteral("ISONo2"))),
                         isms == u"1"   ? CertMark::Have
                         : isms == u"0" ? CertMark::Lack
                                        : CertMark::None,
                         CertMark::Have};
    // The three other names are joined and then trimmed, so blanks only count as none and give 無.
    // The marker in the first slot gives no mark, and any other text keeps 有; for example, other1
    // "" and other2 "X" gives 有.
    if (DocTrim(other1 + other2 + other3).isEmpty())
        marks[3] = CertMark::Lack;
    else if (other1 == kEmptyData)
        marks[3] = CertMark::None;
    c.FontSize(20);
    for (int i = 0; i < 4; ++i) {
        const CertRow& r = kCertRows[i];
        // A None mark draws nothing in either cell.
        if (marks[i] == CertMark::Have)
            c.TextRectCC(kHaveX1, kHaveX2, r.y1, r.y2, QStringLiteral("○"));
        else if (marks[i] == CertMark::Lack)
            c.TextRectCC(kHaveX2, kLackX2, r.y1, r.y2, QStringLiteral("○"));
    }

    c.FontSize(10);
    // The marker never prints; the second and third names print as stored.
    const QString others[] = {other1 == kEmptyData ? QString() : other1, other2, other3};
    // Centres of the three free lines; each name is fitted to an 80-unit band between 410 and
    // 1690.
    const int middles[] = {2545, 2630, 2715};
    for (int i = 0; i < 3; ++i)
        DrawFit(KvAnchor::LC, 410, 1690, middles[i] - 40, middles[i] + 40, others[i]);
}
