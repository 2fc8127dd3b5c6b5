// G1300 技術職員名簿（総括表）: the consultants' staff summary, one A4 portrait page with
// the results per service type, the own capital, the years in business and the qualified
// staff by qualification, whose counts add up into the grade sums ① … ⑨.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormBlocks.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

#include <array>

namespace {

// The upper table: eight rows of 66 under a two-line header.
constexpr int kUpperHead = 440;
// The two header lines fill 440 to 570, 65 units each, and the eight rows then run down to 570 + 8
// × 66 = 1098.
constexpr int kUpperTop = 570;
constexpr int kUpperRow = 66;
constexpr int kUpperRows = 8;

// Grade sums ① … ⑨ (1 … 9); 0 is a dash (no sum), -1 an empty row.
struct ResultRow
{
    const char* caption;
    // The grade sum printed in the １級等 column of this row. For example, 補償コンサルタント has 0 here, so
    // it shows a dash, and 9 in the second slot, so it shows ⑨.
    int first;
    int second;
};
// Row i of this table is matched with the result item whose RowID is i + 1. The two blank rows (4
// and 8) print no marks and read no data.
constexpr ResultRow kResults[kUpperRows] = {
    {"測量", 1, 2},     {"建設コンサルタント", 3, 4}, {"建築（設備）設計", 5, 6}, {"", -1, -1},
    {"地質調査", 7, 8}, {"補償コンサルタント", 0, 9}, {"その他", 0, 0},           {"", -1, -1}};

// The 32 qualifications with the grade sums they feed (up to two).
struct Qualification
{
    const char* name;
    // A 0 in either slot feeds no sum. Only 建設部門 and 地質調査 feed two sums, ③ and ⑦.
    int sums[2];
};
// Entry n - 1 is qualification number n, the number that ShikakuNo is matched against. Entries
// with {0, 0} print and count but add to no grade sum.
constexpr Qualification kQualifications[32] = {{"一級建築士", {5, 0}},
                                               {"二級建築士", {6, 0}},
                                               {"建築設備資格者", {5, 0}},
                                               {"建築積算資格者", {6, 0}},
                                               {"一級土木施工管理技士", {4, 0}},
                                               {"二級土木施工管理技士", {0, 0}},
                                               {"測量士", {1, 0}},
                                               {"測量士補", {2, 0}},
                                               {"環境計量士", {4, 0}},
                                               {"不動産鑑定士", {9, 0}},
                                               {"不動産鑑定士補", {0, 0}},
                                               {"土地家屋調査士", {9, 0}},
                                               {"司法書士", {9, 0}},
                                               {"第一種電気主任技術者", {4, 0}},
                                               {"第一種伝送交換主任技術者", {4, 0}},
                                               {"路線主任技術者", {4, 0}},
                                               {"ＡＰＥＣエンジニア", {3, 0}},
                                               {"ＲＣＣＭ", {4, 0}},
                                               {"地質調査技士", {8, 0}},
                                               {"補償業務管理士", {9, 0}},
                                               {"公共用地経験者", {0, 0}},
                                               {"総合技術監理部門", {3, 0}},
                                               {"建設部門", {3, 7}},
                                               {"農業部門", {3, 0}},
                                               {"林業部門", {3, 0}},
                                               {"水産部門", {3, 0}},
                                               {"上下水道部門", {0, 0}},
                                               {"衛生工学部門", {0, 0}},
                                               {"電気・電子部門", {3, 0}},
                                               {"機械部門", {3, 0}},
                                               {"情報工学部門", {3, 0}},
                                               {"地質調査", {3, 7}}};
// Number 22 (総合技術監理部門) is the first of the last eleven rows. These are indented on the right half
// to leave room for the vertical 技術士 label.
constexpr int kFirstEngineer = 22; // 技術士 from here on

// The qualification rows: number n (from 1) in the left half up to 16, else the right.
constexpr int kQualHead = 1560;
int qualCentre(int n)
{
    // The left half gives n = 1 → 1659 and n = 16 → 2649. The right half starts over so that n =
    // 17 → 537 + 1122 = 1659, which puts row 17 level with row 1.
    return n <= 16 ? 1593 + 66 * n : 537 + 66 * n;
}

QString marker(int sum)
{
    static const QString markers = QStringLiteral("①②③④⑤⑥⑦⑧⑨");
    // The marker is taken by position: sum 3 → mid(2, 1) → "③". Any value outside 1 … 9, such as 0
    // or -1, gives an empty string.
    return sum >= 1 && sum <= 9 ? markers.mid(sum - 1, 1) : QString();
}

// A count as an integer, or nothing when it is no number.
std::optional<long long> countOf(const QString& value)
{
    QString digits = DocTrim(value);
    // Removing thousands separators lets "1,200" parse as 1200. An empty or non-numeric string
    // makes toLongLong fail, and the result is then nullopt.
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const long long n = digits.toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

} // namespace

void TDoc_velmar_ostrel::G1300_Gijutsushokuimmeibo_Sokatsuhyo()
{
    // The fixed form and the data filling are handed over as two separate callbacks on a portrait
    // page.
    RunDocument(
        poPortrait, [this] { G1300_DrawForm(); },
        [this](TXMLIniFile& xml) { G1300_DrawData(xml); });
}

void TDoc_velmar_ostrel::G1300_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);

    c.FontSize(16);
    c.TextRectCC(170, 1990, 330, 400, QStringLiteral("技 術 職 員 名 簿（総 括 表）"));

    // Results and engineers per service type.
    const int upperBottom = kUpperTop + kUpperRows * kUpperRow;
    // headMiddle = 505 splits the header in two. The first column's caption spans both lines; the
    // other captions sit one per line.
    const int headMiddle = (kUpperHead + kUpperTop) / 2;
    c.FontSize(9);
    c.TextRectCC(170, 670, kUpperHead, kUpperTop, QStringLiteral("希望業種区分"));
    c.TextRectCC(670, 1320, kUpperHead, headMiddle, QStringLiteral("実績高（千円）"));
    c.TextRectCC(670, 1000, headMiddle, kUpperTop, QStringLiteral("前々の営業年度"));
    c.TextRectCC(1000, 1320, headMiddle, kUpperTop, QStringLiteral("直前の営業年度"));
    c.TextRectCC(1320, 1990, kUpperHead, headMiddle, QStringLiteral("技術者数"));
    c.TextRectCC(1320, 1800, headMiddle, kUpperTop, QStringLiteral("１級等"));
    c.TextRectCC(1800, 1990, headMiddle, kUpperTop, QStringLiteral("２級等"));
    // The rule between the header lines starts at x 670 because 希望業種区分 fills both lines.
    c.Line(670, 1990, headMiddle, headMiddle);
    for (int i = 0; i < kUpperRows; ++i) {
        const int top = kUpperTop + i * kUpperRow;
        c.Line(170, 1990, top, top);
        const ResultRow& row = kResults[i];
        c.TextRectLC(190, 660, top, top + kUpperRow, QString::fromUtf8(row.caption));
        // One mark sits at the left end of the １級等 column (1320–1800) and one at the left end of
        // the ２級等 column (1800–1990).
        const int markX[] = {1340, 1815};
        const int sums[] = {row.first, row.second};
        for (int k = 0; k < 2; ++k) {
            // A 0 prints a dash. A -1 falls through to marker(), which returns an empty string, so
            // blank rows stay empty.
            if (sums[k] == 0)
                c.TextRectLC(markX[k], markX[k] + 40, top, top + kUpperRow, QStringLiteral("－"));
            else
                c.TextRectLC(markX[k], markX[k] + 40, top, top + kUpperRow, marker(sums[k]));
        }
    }
    for (const int x : {670, 1000, 1320, 1800})
        c.Line(x, x, x == 1000 || x == 1800 ? headMiddle : kUpperHead, upperBottom);
    c.PenWidth(2);
    c.RectLine(170, 1990, kUpperHead, upperBottom);
    c.PenWidth(1);

    // Own capital and years in business.
    c.FontSize(9);
    c.TextRectCC(170, 500, 1260, 1310, QStringLiteral("（直前決算期に係る）"));
    c.FontSize(10.5);
    c.TextRectJust(190, 480, 1310, 1350, QStringLiteral("自己資本額"));
    c.Line(500, 790, 1355, 1355);
    c.TextRectLC(800, 900, 1300, 1350, QStringLiteral("千円"));
    c.TextRectJust(190, 480, 1430, 1490, QStringLiteral("営業年数"));
    c.Line(620, 860, 1495, 1495);
    c.TextRectLC(870, 960, 1430, 1490, QStringLiteral("年（"));
    c.Line(960, 1150, 1495, 1495);
    c.TextRectLC(1160, 1400, 1430, 1490, QStringLiteral("年創業）"));

    // Qualified staff: two halves of 16 rows.
    c.TextOut(170, kQualHead - 60, QStringLiteral("有資格者数（人）"));
    // The header row is 1560–1626, which is also the top of the first data row, because
    // qualCentre(1) - 33 = 1626.
    const int qualTop = kQualHead + 66;
    // Both halves end at 2649 + 33 = 2682, since row 16 and row 32 share a centre.
    const int qualBottom = qualCentre(16) + 33;
    c.FontSize(9);
    c.TextRectCC(170, 870, kQualHead, qualTop, QStringLiteral("資　　格"));
    c.TextRectCC(870, 1070, kQualHead, qualTop, QStringLiteral("人数"));
    c.TextRectCC(1090, 1790, kQualHead, qualTop, QStringLiteral("資　　格"));
    c.TextRectCC(1790, 1990, kQualHead, qualTop, QStringLiteral("人数"));
    for (int n = 1; n <= 32; ++n) {
        const int top = qualCentre(n) - 33;
        const int bottom = top + 66;
        const bool left = n <= 16;
        // The 技術士 rows (22 to 32) start at 1160 instead of 1090. This leaves a 70-unit strip for
        // the vertical label.
        const int lineLeft = left ? 170 : (n >= kFirstEngineer ? 1160 : 1090);
        c.Line(lineLeft, left ? 1070 : 1990, top, top);
        const Qualification& q = kQualifications[n - 1];
        const int nameX = left ? 190 : (n >= kFirstEngineer ? 1180 : 1110);
        c.TextRectLC(nameX, left ? 800 : 1720, top, bottom, QString::fromUtf8(q.name));
        // Two markers are joined, so 建設部門 shows "③⑦" and a row with {0, 0} shows nothing.
        QString marks = marker(q.sums[0]) + marker(q.sums[1]);
        c.TextRectLC(left ? 800 : 1720, left ? 870 : 1790, top, bottom, marks);
    }
    // The label runs from the 技術士 rows' centre line (537 + 66 × 22 = 1989, less 20) down to just
    // above the bottom of the table.
    c.TextRectJustTate(1100, 1150, qualCentre(kFirstEngineer) - 20, qualBottom - 20,
                       QStringLiteral("技術士"));
    // The rule separating the label strip starts at the top of row 22 (1989 - 33 = 1956).
    c.Line(1160, 1160, qualCentre(kFirstEngineer) - 33, qualBottom);
    for (const int x : {870, 1070, 1090, 1790})
        c.Line(x, x, kQualHead, qualBottom);
    c.Line(170, 1070, qualTop, qualTop);
    c.Line(1090, 1990, qualTop, qualTop);
    c.PenWidth(2);
    c.RectLine(170, 1070, kQualHead, qualBottom);
    c.RectLine(1090, 1990, kQualHead, qualBottom);
    c.PenWidth(1);

    c.FontSize(10.5);
    c.TextRectRC(1000, 1160, 2750, 2800, QStringLiteral("申請者"));
    c.Line(1170, 1900, 2805, 2805);
}

void TDoc_velmar_ostrel::G1300_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    VelmarFormBlocks blocks(c);
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontHeight(30);

    // Qualified staff first: the grade sums above are made of them.
    std::array<long long, 10> sums{};
    const QList<DocListItem> counts =
        DocReadListItems(xml, qx9::list::GijutsushokuinsokatsuList(GyoshuCategory::Gyomu));
    for (int n = 1; n <= 32; ++n) {
        QString value;
        for (const DocListItem& item : counts) {
            // The items are searched linearly for each number, and the first one whose ShikakuNo
            // equals n wins. Later duplicates are ignored, and a number with no item prints an
            // empty amount.
            if (VelmarFormBlocks::codeNumber(item.value(QStringLiteral("ShikakuNo"))) == n) {
                value = item.value(QStringLiteral("Shokuinsu"));
                break;
            }
        }
        const int y = qualCentre(n);
        // The count is right-aligned 10 units inside the right edge of the matching 人数 column
        // (1070 or 1990).
        const int x2 = n <= 16 ? 1060 : 1980;
        blocks.rightFit(x2 - 180, x2, y - 33, y + 33, DocAmountText(value, true));
        // Only counts that parse are summed. For example, 建設部門 with "3" adds 3 to both sums[3] and
        // sums[7], while a blank count adds nothing.
        if (const auto count = countOf(value)) {
            for (const int s : kQualifications[n - 1].sums) {
                if (s > 0)
                    sums[s] += *count;
            }
        }
    }

    const QList<DocListItem> results =
        DocReadListItems(xml, qx9::list::JissekiSokatsuList(GyoshuCategory::Gyomu));
    for (int i = 0; i < kUpperRows; ++i) {
        const ResultRow& row = kResults[i];
        // The two blank rows (first == -1) are skipped entirely.
        if (row.first < 0)
            continue;
        const int top = kUpperTop + i * kUpperRow;
        const int bottom = top + kUpperRow;
        for (const DocListItem& item : results) {
            // Rows match on RowID = i + 1, so RowIDs 4 and 8 are never read.
            if (VelmarFormBlocks::codeNumber(item.value(QStringLiteral("RowID"))) != i + 1)
                continue;
            blocks.rightFit(
                680, 990, top, bottom,
                DocAmountText(item.value(QStringLiteral("ZenzennenJissekidaka")), true));
            blocks.rightFit(1010, 1310, top, bottom,
                            DocAmountText(item.value(QStringLiteral("ChokuzenJissekidaka")), true));
            break;
        }
        // The sum prints even when no qualification contributed to it. Dash rows (0) and blank
        // rows print nothing.
        if (row.first > 0)
            blocks.rightFit(1390, 1790, top, bottom,
                            DocAmountText(QString::number(sums[row.first]), true));
        if (row.second > 0)
            blocks.rightFit(1860, 1980, top, bottom,
                            DocAmountText(QString::number(sums[row.second]), true));
    }

    if (xml.OpenNode(qx9::section::JikoshihonJoho, false))
        blocks.rightFit(
            500, 780, 1300, 1350,
            DocAmountText(xml.ReadString(QStringLiteral("Gokei_Kei"), QString()), true));
    // The reads below come from the root node, so the position goes back there whether or not the
    // capital section opened.
    xml.OpenNode(QStringLiteral("/"), false);
    blocks.rightFit(620, 860, 1430, 1490,
                    DocAmountText(xml.ReadString(QStringLiteral("Eigyonensu"), QString()), true));
    const QString founded = xml.ReadString(QStringLiteral("SogyoDate"), QString());
    // Only the part before the first slash is kept, so "1985/04/01" gives "1985". It prints only
    // if it parses as a number.
    const QString year = founded.section(QLatin1Char('/'), 0, 0);
    if (countOf(year))
        blocks.rightFit(960, 1150, 1430, 1490, DocTrim(year));

    blocks.leftFit(1170, 1900, 2750, 2800, DocTradeNameLine(xml));
}
