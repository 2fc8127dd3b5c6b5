// 有資格技術職員数（測）: the consultants' qualified staff counts, one page:
// twenty-three qualifications on the left, the professional engineer's fields
// and others on the right, each with the company's and the delegate office's
// count, and the two totals.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "shell/LocalFunc.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

#include <QVariant>

namespace {

// Left edges of the two count pairs: the company's count is at f..f+170 and the delegate office's
// at f+170..f+340.
constexpr int kLeft = 725;
constexpr int kRight = 1610;

int rowTop(int n)
{
    // Row 1 starts at 540, under the 500..540 column header.
    return 450 + 90 * n;
}

// The cell of a qualification code: the column's left edge and the row, or row
// 0.
struct Cell
{
    // Row 0 means the code has no cell, and the data drawer skips it.
    int column = 0;
    int row = 0;
};

// Codes 1..21 fill left rows 3..23, and 22 and 23 fill left rows 1 and 2. Codes 101..112 fill
// right rows 4..15, 10016 fills right row 16, and 10025..10027 fill right rows 1..3. For example,
// code 5 gives left row 7 and code 101 gives right row 4.
Cell cellOf(int code)
{
    if (code >= 1 && code <= 21)
        return {kLeft, code + 2};
    if (code == 22 || code == 23)
        return {kLeft, code - 21};
    if (code >= 101 && code <= 112)
        return {kRight, code - 97};
    if (code == 10016)
        return {kRight, 16};
    if (code >= 10025 && code <= 10027)
        return {kRight, code - 10024};
    return {};
}

} // namespace

void TDoc_Darnow_marsk::G0500_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10);
    c.TextRectLC(220, 700, 250, 300, QStringLiteral("様式第４号（測）"));
    c.FontSize(18);
    c.TextRectCC(250, 1950, 330, 430, QStringLiteral("有 資 格 技 術 職 員 数"));

    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    c.Line(250, 250, 540, 2710);
    for (const int x : {725, 895, 1065})
        c.Line(x, x, 500, 2610);
    // The rule at 1135 sets the 技術士 column (1065..1135) off from the right-hand captions.
    c.Line(1135, 1135, 540, 1980);
    for (const int x : {1610, 1780})
        c.Line(x, x, 500, 1980);
    c.Line(1950, 1950, 500, 2710);
    for (const int x : {1065, 1315, 1515, 1765})
        c.Line(x, x, 2620, 2710);
    c.Line(725, 1065, 500, 500);
    c.Line(1610, 1950, 500, 500);
    for (const int y : {540, 2610, 2620, 2710})
        c.Line(250, 1950, y, y);

    c.FontName(KvFace::Mincho);
    c.FontSize(8);
    for (const int f : {kLeft, kRight}) {
        c.TextRectCC(f, f + 170, 500, 540, QStringLiteral("全社人数"));
        c.TextRectCC(f + 170, f + 340, 500, 540, QStringLiteral("委任先人数"));
    }

    const char* const left[23] = {"構造設計一級建築士",
                                  "設備設計一級建築士",
                                  "一級建築士",
                                  "二級建築士",
                                  "建築設備士",
                                  "建築積算資格者",
                                  "一級土木施工管理技士",
                                  "二級土木施工管理技士",
                                  "測量士",
                                  "測量士補",
                                  "環境計量士",
                                  "不動産鑑定士",
                                  "不動産鑑定士補",
                                  "土地家屋調査士",
                                  "司法書士",
                                  "第一種電気主任技術者",
                                  "伝送交換主任技術者",
                                  "路線主任技術者",
                                  "ＡＰＥＣエンジニア",
                                  "ＲＣＣＭ",
                                  "地質調査技士",
                                  "補償業務管理士",
                                  "公共用地経験者"};
    c.FontSize(10);
    // Each left row gets its lower rule except row 23, which ends on the table rule at 2610. For
    // example, row 22's rule is at 540 + 90 * 22 = 2520.
    for (int n = 1; n <= 23; ++n) {
        if (n < 23)
            c.Line(250, 1065, rowTop(n) + 90, rowTop(n) + 90);
        // Row 20 (2250..2340) has two lines: the name on the top half and its 8 pt reading below.
        if (n == 20) {
            c.TextRectJust(270, 705, 2250, 2295, QString::fromUtf8(left[n - 1]));
            c.FontSize(8);
            DrawFit(KvAnchor::CC, 270, 705, 2295, 2340,
                    QStringLiteral("（シビルコンサルティングマネージャ）"));
            c.FontSize(10);
        } else {
            c.TextRectJust(270, 705, rowTop(n), rowTop(n) + 90, QString::fromUtf8(left[n - 1]));
        }
    }

    const char* const right[16] = {
        "地籍工程管理士", "地籍主任調査員",   "地籍調査管理技術者", "総合技術監理部門",
        "建設部門",       "農業部門",         "森林部門",           "水産部門",
        "上下水道部門",   "衛生工学部門",     "電気電子部門",       "機械部門",
        "情報工学部門",   "総合技術監理部門", "地質調査",           "その他"};
    // The rules at 810 and 1890 bound the 技術士 band, rows 4..15, where codes 101..112 land; 1980
    // closes row 16.
    c.TextRectJustTate(1065, 1135, 1110, 1590, QStringLiteral("技術士"));
    for (const int y : {810, 1890, 1980})
        c.Line(1065, 1135, y, y);
    for (int n = 1; n <= 16; ++n) {
        c.Line(1135, 1950, rowTop(n) + 90, rowTop(n) + 90);
        const QString caption = QString::fromUtf8(right[n - 1]);
        // Rows 4 and 14 share a caption and are told apart by an 8 pt subtitle on their lower
        // half.
        if (n == 4 || n == 14) {
            c.TextRectJust(1155, 1590, rowTop(n), rowTop(n) + 45, caption);
            c.FontSize(8);
            c.TextRectCC(1155, 1590, rowTop(n) + 45, rowTop(n) + 90,
                         n == 4 ? QStringLiteral("（地質を除く対象科目）")
                                : QStringLiteral("（地質調査）"));
            c.FontSize(10);
        } else {
            c.TextRectJust(1155, 1590, rowTop(n), rowTop(n) + 90, caption);
        }
    }
    // Totals row 2620..2710; the totals are drawn between these captions.
    c.TextRectJust(400, 915, 2620, 2710, QStringLiteral("合計（延人数）"));
    c.FontSize(8);
    c.TextRectCC(1065, 1315, 2620, 2710, QStringLiteral("全社人数"));
    c.TextRectCC(1515, 1765, 2620, 2710, QStringLiteral("委任先人数"));
}

void TDoc_Darnow_marsk::G0500_Yushikakushasu()
{
    RunDocument(
        poPortrait, [this] { G0500_DrawForm(); },
        [this](TXMLIniFile& xml) {
            KvCanvas& c = Canvas();
            c.FontName(KvFace::Gothic);
            c.FontSize(10);
            // Running totals of every count drawn, summed as doubles.
            double company = 0;
            double delegate = 0;
            // The delegate office's counts only when there is a delegate.
            const bool delegated = Delegated(xml);
            // Commas are stripped only for the sum. Non-numeric text is still printed but adds
            // nothing; for example, "1,234" adds 1234 and "-" adds 0.
            const auto count = [](const QString& value, double& total) {
                const QString v = DocTrim(value).remove(u',');
                if (IsNumericText(v))
                    total += v.toDouble();
                return DocAmountText(DocTrim(value), true);
            };
            for (const DocListItem& item : DocReadListItems(
                     xml, qx9::list::GijutsushokuinsokatsuList(GyoshuCategory::Gyomu))) {
                // A number that does not parse becomes 0, which cellOf maps to row 0 and the loop
                // skips.
                const Cell cell = cellOf(
                    VarToIntDef(QVariant(DocTrim(item.value(QStringLiteral("ShikakuNo")))), 0));
                if (cell.row == 0)
                    continue;
                const int top = rowTop(cell.row);
                // The count is fitted 10 units inside the 170-wide company cell.
                DrawFit(KvAnchor::RC, cell.column + 10, cell.column + 160, top, top + 90,
                        count(item.value(QStringLiteral("ZenshaShokuinsu")), company));
                // Without a delegate the delegate total stays 0 and is not printed.
                if (delegated)
                    DrawFit(KvAnchor::RC, cell.column + 180, cell.column + 330, top, top + 90,
                            count(item.value(QStringLiteral("Shokuinsu")), delegate));
            }
            // Totals print as whole numbers ('f', 0), between the 全社人数 caption (1065..1315) and
            // the 委任先人数 caption (1515..1765).
            DrawFit(KvAnchor::RC, 1325, 1505, 2620, 2710,
                    DocAmountText(QString::number(company, 'f', 0), true));
            if (delegated)
                DrawFit(KvAnchor::RC, 1775, 1940, 2620, 2710,
                        DocAmountText(QString::number(delegate, 'f', 0), true));
        });
}
