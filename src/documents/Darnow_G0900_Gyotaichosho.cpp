// 業態調書（測量）: the business form survey of consultants, one page of 58
// kinds of service in five groups, marked 登録 (registered) and 希望 (desired)
// from the business types page.
#include "documents/ConsultantCategories.h"
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "shell/LocalFunc.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The row count is tied to the category list. The rules below hard-code row numbers up to 57 and a
// frame bottom of 2503, which is where row 58 ends.
constexpr int kRows = kConsultantCategoryCount;
constexpr int kRowH = 37;

int rowTop(int n)
{
    // The top of row n. rowTop(0) = 320 is the head row (320–357), row 1 spans 357–394, and row 58
    // spans 2466–2503.
    return 320 + kRowH * n;
}

} // namespace

void TDoc_Darnow_marsk::G0900_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontSize(10);
    c.TextRectLC(220, 700, 120, 160, QStringLiteral("様式第３号（測）"));
    c.FontSize(16);
    c.TextRectCT(220, 1810, 190, 290, QStringLiteral("業　　態　　調　　書　（測量）"));

    // The kinds of surveying, and 不動産鑑定, which need a registration, are
    // shaded.
    c.BrushStyle(bsSolid);
    // The first fill covers rows 1–18 (357 to rowTop(19) = 1023) across the full width. The second
    // covers only row 57 (2429–2466), from x 530.
    c.BrushColor(QColor(0xF5, 0xF5, 0xF5));
    c.FillRect(290, 1810, 357, 1023);
    c.FillRect(530, 1810, 2429, 2466);
    c.BrushStyle(bsClear);

    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(4);
    c.RectLine(290, 1810, 320, 2503);
    // These verticals start under the head row at 357. The 1470 and 1640 lines split off the 登録
    // and 希望 columns and run through the head row as well.
    for (const int x : {370, 530, 660})
        c.Line(x, x, 357, 2503);
    // The x 740 line exists only beside rows 19–39 (1023–1800) and rows 50–56 (2170–2429), the two
    // stretches that carry a sub-group column.
    c.Line(740, 740, 1023, 1800);
    c.Line(740, 740, 2170, 2429);
    for (const int x : {1470, 1640})
        c.Line(x, x, 320, 2503);
    for (int n = 1; n <= kRows; ++n) {
        const int y = rowTop(n);
        // A rule at rowTop(n) is the top of row n. Thick rules at rows 1, 4, 19, 49 and 50 close
        // off the head and the five groups: rows 1–3, 4–18, 19–48, 49 and 50–58.
        if (n == 1 || n == 4 || n == 19 || n == 49 || n == 50) {
            c.PenWidth(4);
            c.Line(290, 1810, y, y);
        } else if ((n >= 20 && n <= 40) || (n >= 51 && n <= 57)) {
            // The sub-group column (x 660–740) stays undivided inside its group.
            c.PenWidth(2);
            // Thin rules here start at 530, so the group number and title columns (290–530) stay
            // one cell down the whole group.
            c.Line(530, 660, y, y);
            c.Line(740, 1810, y, y);
            if (n == 40 || n == 57) {
                c.PenWidth(4);
                // The thick stroke at the top of rows 40 and 57 closes the merged sub-group cell.
                // These rows match the ends of the x 740 lines.
                c.Line(660, 740, y, y);
            }
        } else {
            c.PenWidth(2);
            // Rows outside the sub-group stretches are divided from 530 across.
            c.Line(530, 1810, y, y);
        }
    }

    c.FontName(KvFace::Mincho);
    c.FontSize(9);
    for (int n = 1; n <= kRows; ++n) {
        // kRowH / 2 + 1 = 19, so row 1's number is centred at y 376 in the 530–660 column.
        const int mid = rowTop(n) + kRowH / 2 + 1;
        c.TextOutCC(600, mid, QString::number(n));
        DrawFit(KvAnchor::LC, 745, 1465, rowTop(n), rowTop(n) + kRowH,
                consultantCategoryName(n, DocEdition::Darnow));
    }
    c.TextOutLB(290, 300, QStringLiteral("登録部門及び希望業務の確認（○印）"));
    c.TextOutCC(880, 338, QStringLiteral("登録部門及び希望業種"));
    c.TextOutCC(1555, 338, QStringLiteral("登録"));
    c.TextOutCC(1725, 338, QStringLiteral("希望"));
    const struct
    {
        const char* text;
        int y;
    } groups[] = {{"1", 412}, {"2", 745}, {"3", 1578}, {"4", 2151}, {"5", 2336}};
    for (const auto& g : groups)
        c.TextOutCC(330, g.y, QString::fromLatin1(g.text));
    // The vertical titles sit inside their groups' spans with some margin. 測量 sits within rows
    // 1–3, and the construction titles sit within rows 4–18 and 19–48.
    c.TextRectJustTate(370, 530, 377, 448, QStringLiteral("測量"));
    c.TextRectJustTate(370, 530, 498, 993, QStringLiteral("建築関係コンサルタント業務"));
    c.TextRectJustTate(370, 530, 1319, 1837, QStringLiteral("土木関係コンサルタント業務"));
    c.TextRectJustTate(660, 740, 1208, 1615, QStringLiteral("建設コンサルタント"));
    // The two compensation titles are set in 7 point to fit the shorter span of rows 50–58.
    c.FontSize(7);
    c.TextRectJustTate(370, 530, 2170, 2503, QStringLiteral("補償関係コンサルタント業務"));
    c.TextRectJustTate(660, 740, 2170, 2429, QStringLiteral("補償コンサルタント"));

    c.FontName(KvFace::PMincho);
    c.FontSize(9);
    const char* const numbers[] = {"1.", "2.", "3."};
    // The note numbers are placed on their own at fixed heights 80 apart, not taken from how the
    // notes wrap below.
    const int numberY[] = {2565, 2645, 2725};
    for (int i = 0; i < 3; ++i)
        c.TextOutLC(300, numberY[i], QString::fromLatin1(numbers[i]));
    QStringList notes = {
        QStringLiteral("「測量業務」における「測量一般」、「地図の調整」及び「航空測量」を希"
                       "望す"
                       "る方は、測量法第55条による登録がなければ希望することはできません。"),
        QStringLiteral("「建築関係コンサルタント業務」を希望する方は、建築士法第2"
                       "3条による登録"
                       "がなければ希望することはできません。"),
        QStringLiteral("「補償関係コンサルタント業務」における「不動産鑑定」を希望する方は、"
                       "不"
                       "動産の鑑定評価に関する法律第22条による登録がなければ希望することはで"
                       "きません。")};
    c.StringListOut(notes, foJustify, 350, 1800, 2550, 2750, 40, 0);
}

void TDoc_Darnow_marsk::G0900_Gyotaichosho()
{
    RunDocument(
        poPortrait, [this] { G0900_DrawForm(); },
        [this](TXMLIniFile& xml) {
            KvCanvas& c = Canvas();
            c.FontName(KvFace::PMincho);
            c.FontSize(9);
            for (const DocListItem& item :
                 DocReadListItems(xml, qx9::list::ShinseiGyoshuList(GyoshuCategory::Gyomu))) {
                // No2 is the form row the business type belongs to. An entry without a numeric row
                // is skipped and marks nothing.
                const QString no = DocTrim(item.value(QStringLiteral("No2")));
                if (!IsNumericText(no))
                    continue;
                // Only the form's own rows: a number outside them has no row to mark.
                const int row = no.toInt();
                if (row < 1 || row > kRows)
                    continue;
                // rowTop(row) + 18 is the row's middle, the same as the head captions at 338 for
                // row 0. For example, row 1 gives 375.
                const int y = 338 + kRowH * row;
                // Both flags are printed as stored, centred in 登録 (1470–1640, centre 1555) and 希望
                // (1640–1810, centre 1725).
                c.TextOutCC(1555, y, item.value(QStringLiteral("TorokuFlag")));
                c.TextOutCC(1725, y, item.value(QStringLiteral("ShinseiFlag")));
            }
        });
}
