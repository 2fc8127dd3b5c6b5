// 受付通知票: the acceptance notice, one A4 landscape page with two copies of one form side by
// side, the municipality's (町控) and the applicant's, each with the checklist of the
// documents of the file's category. The three checklists are data; the drawing is one.
#include "documents/DarnowCategory.h"
#include "documents/DocCompose.h"
#include "documents/KvFonts.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "documents/TextLayout.h"
#include "storage/TXMLIniFile.h"

namespace {

// The applicant's copy stands this far right of the municipality's.
constexpr int kCopyShift = 1470;
// Left and right edges of the municipality's copy; the applicant's copy spans 1570..2870.
constexpr int kCopyLeft = 100;
constexpr int kCopyRight = 1400;
// The checklist's text column ends at the check columns.
constexpr int kCheckX = 1020;
constexpr int kTextRight = kCheckX - 8;
// The top of row 0, the folder row, which lies on the last header rule at 970. Row r starts at 970
// + rowHeight * r.
constexpr int kListTop = 970;
// The left edge of sub-lines and of the financial statements' underlines.
constexpr int kSubLineX = 485;

// One entry of a checklist: its first row and row count, its text, and the lines written
// beside it on its successive rows (sub-lines at 9 pt, or the financial statements' four
// lines at 8 pt).
struct CheckEntry
{
    // row counts from 0, where row 0 is the folder line. Sub-line i of lines is drawn on row + i.
    int row;
    int rows;
    const char* text;
    QList<const char*> lines = {};
    // When set, the sub-lines use 8 pt and rows 0 and 2 of the entry get an underline.
    bool smallLines = false;
};

// A note at 8 pt on the centre of a row, from x (municipality's copy).
struct CheckNote
{
    // x is given for the municipality's copy; C1100_DrawForm adds the copy's shift and may move it
    // right of a long entry.
    int row;
    int x;
    const char* text;
};

struct Checklist
{
    const char* header;   // 様式 of the notice itself
    const char* category; // the 申請業種 cell
    const char* folder;   // row 0
    // bottom = kListTop + rowHeight * rowCount; for kKoji that is 970 + 46 * 22 = 1982.
    int rowHeight;
    int rowCount; // rows from 0, folder row included
    // Added to a row's centre to place the underline below the 8 pt text.
    int underlineOffset;
    QList<CheckEntry> entries;
    QList<CheckNote> notes;
};

const char* const kTaxNational1 = "国税　　（その3の3（法人）又は";
const char* const kTaxNational2 = "　　　　　その3の2（個人））";
const char* const kTaxPrefecture = "都道府県税（事業税）";
const char* const kTaxTown1 = "市町村税（市町村民税、固定資産税";
const char* const kTaxTown2 = "　　　　　国保税（個人のみ））";
// One string per row of the four-row 財務諸表 entry.
const QList<const char*> kFinancial = {"法人の場合（決算報告書又は、貸借対照表",
                                       "及び損益計算書）（写し可）",
                                       "個人の場合（収支決算書又は確定申告添付", "の写し）"};

const char* const kNoteIso = "※資格証等の写しを添付";
const char* const kNoteAttorney = "※委任先がある場合のみ";
const char* const kNoteNotice = "※フォルダに綴らない";
const char* const kNoteEnvelope = "※郵送申請の場合のみ ※要宛名･切手";
const char* const kNoteData = "※やむを得ない場合はCDも可";

// The rows tile 1..21 under rowCount 22, with the national and municipal tax entries taking two
// rows each. The note rows are the rows of the entries they sit beside.
const Checklist kKoji = {
    "様式第８号（建）",
    "建設工事",
    "★フォルダ綴（緑色）",
    46,
    22,
    16,
    {
        {1, 1, "①申請書　　　　　　　（様式第１号）"},
        {2, 1, "②　〃　　　　　　　　（様式第１号の２）"},
        {3, 1, "③　〃　　　　　　　　（様式第１号の３）"},
        {4, 1, "④委任状　　　　　　　（様式第２号）"},
        {5, 1, "⑤経営規模等評価結果通知書・総合評定値通知書"},
        {6, 1, "⑥有資格技術職員数　　（様式第３号）"},
        {7, 1, "⑦常勤技術者調べ　　　（様式第４号）"},
        {8, 1, "⑧建設業許可書等　　　（写し可）"},
        {9, 1, "⑨商業登記簿謄本（法人）又は身分証明（個人）"},
        {10, 2, "⑩滞納のない旨の証明書", {kTaxNational1, kTaxNational2}},
        {12, 1, "⑪　　〃", {kTaxPrefecture}},
        {13, 2, "⑫　　〃", {kTaxTown1, kTaxTown2}},
        {15, 1, "⑬使用印鑑届　　　　　（様式第５号）"},
        {16, 1, "⑭印鑑証明書　　　　　（写し可）"},
        {17, 1, "⑮工事経歴書　　　　　（様式第６号）"},
        {18, 1, "⑯経審確認表　　　　　（様式第７号）"},
        {19, 1, "⑰受付通知票　　　　　（様式第８号）"},
        {20, 1, "⑱返送用封筒（受付通知票用）"},
        {21, 1, "⑲データ（メールにて送付すること）"},
    },
    {{2, 730, kNoteIso},
     {4, 710, kNoteAttorney},
     {19, 710, kNoteNotice},
     {20, 550, kNoteEnvelope},
     {21, 650, kNoteData}},
};

// 財務諸表 takes rows 18..21, pushing the later entries down; the bottom is 970 + 41 * 25 = 1995.
const Checklist kGyomu = {
    "様式第７号（測）",
    "測量等",
    "★フォルダ綴（青色）",
    41,
    25,
    16,
    {
        {1, 1, "①申請書　　　　　　　（様式第１号）"},
        {2, 1, "②　〃　　　　　　　　（様式第１号の２）"},
        {3, 1, "③　〃　　　　　　　　（様式第１号の３）"},
        {4, 1, "④委任状　　　　　　　（様式第２号）"},
        {5, 1, "⑤業態調書　　　　　　（様式第３号）"},
        {6, 1, "⑥有資格技術職員数　　（様式第４号）"},
        {7, 1, "⑦常勤技術者調べ　　　（様式第４号－Ａ）"},
        {8, 1, "⑧登録証明書　　　　　（写し可）"},
        {9, 1, "⑨商業登記簿謄本（法人）又は身分証明（個人）"},
        {10, 2, "⑩滞納のない旨の証明書", {kTaxNational1, kTaxNational2}},
        {12, 1, "⑪　　〃", {kTaxPrefecture}},
        {13, 2, "⑫　　〃", {kTaxTown1, kTaxTown2}},
        {15, 1, "⑬使用印鑑届　　　　　（様式第５号）"},
        {16, 1, "⑭印鑑証明書　　　　　（写し可）"},
        {17, 1, "⑮業務経歴書　　　　　（様式第６号）"},
        {18, 4, "⑯財務諸表", kFinancial, true},
        {22, 1, "⑰受付通知票　　　　　（様式第７号）"},
        {23, 1, "⑱返送用封筒（受付通知票用）"},
        {24, 1, "⑲データ（メールにて送付すること）"},
    },
    {{2, 730, kNoteIso},
     {4, 710, kNoteAttorney},
     {22, 710, kNoteNotice},
     {23, 550, kNoteEnvelope},
     {24, 650, kNoteData}},
};

// The bottom is 970 + 44 * 23 = 1982. Rows 5 and 6 get a note as well.
const Checklist kBuppin = {
    "様式第７号（物）",
    "物品等",
    "★フォルダ綴（桃色）",
    44,
    23,
    17,
    {
        {1, 1, "①申請書　　　　　　　（様式第１号）"},
        {2, 1, "②　〃　　　　　　　　（様式第１号の２）"},
        {3, 1, "③委任状　　　　　　　（様式第２号）"},
        {4, 1, "④物品等希望品目表　　（様式第３号）"},
        {5, 1, "⑤常勤技術者調べ　　　（様式第４号）"},
        {6, 1, "⑥登録、許可等　　　　（写し可）"},
        {7, 1, "⑦商業登記簿謄本（法人）又は身分証明（個人）"},
        {8, 2, "⑧滞納のない旨の証明書", {kTaxNational1, kTaxNational2}},
        {10, 1, "⑨　　〃", {kTaxPrefecture}},
        {11, 2, "⑩　　〃", {kTaxTown1, kTaxTown2}},
        {13, 1, "⑪使用印鑑届　　　　　（様式第５号）"},
        {14, 1, "⑫印鑑証明書　　　　　（写し可）"},
        {15, 1, "⑬業務経歴書　　　　　（様式第６号）"},
        {16, 4, "⑭財務諸表", kFinancial, true},
        {20, 1, "⑮受付通知票　　　　　（様式第７号）"},
        {21, 1, "⑯返送用封筒（受付通知票用）"},
        {22, 1, "⑰データ（メールにて送付すること）"},
    },
    {{2, 730, kNoteIso},
     {3, 710, kNoteAttorney},
     {5, 710, "※該当がある場合のみ"},
     {6, 710, "※該当がある場合のみ"},
     {20, 710, kNoteNotice},
     {21, 550, kNoteEnvelope},
     {22, 650, kNoteData}},
};

// Goods and any kind not listed in the switch get kBuppin.
const Checklist& checklistOf(DarnowKind kind)
{
    switch (kind) {
    case DarnowKind::Koji:
        return kKoji;
    case DarnowKind::Gyomu:
        return kGyomu;
    case DarnowKind::Buppin:
        break;
    }
    return kBuppin;
}

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

void TDoc_Darnow_marsk::C1100_UketsukeTsuchihyo()
{
    // The form belongs to the category, so it prints even without a working copy (then by
    // the category the wizard is on).
    const QString category = CategoryCode();
    // The category is captured by value when this runs, so the form drawer uses that code.
    RunDocument(
        poLandscape, [this, category] { C1100_DrawForm(category); },
        [this](TXMLIniFile& xml) { C1100_DrawData(xml); });
}

void TDoc_Darnow_marsk::C1100_DrawForm(const QString& category)
{
    KvCanvas& c = Canvas();
    // The list follows the category passed in, not the one read from any data.
    const Checklist& list = checklistOf(darnowKindOrBuppin(category));
    const int h = list.rowHeight;
    // The common bottom of both copies and of the dotted line between them.
    const int bottom = kListTop + h * list.rowCount;
    auto rowTop = [&](int row) { return kListTop + h * row; };
    // The centre of a band of rows. For example, h 46, row 10 and rows 2 give 970 + 460 + 46 =
    // 1476.
    auto rowCentre = [&](int row, int rows = 1) { return kListTop + h * row + h * rows / 2; };

    c.FontStyle({});
    c.FontColor(clBlack);
    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    c.TextRectLC(100, 770, 100, 140, utf8(list.header));

    c.PenColor(clBlack);
    c.PenStyle(psDot);
    c.PenWidth(1);
    // Dotted line at 1485, between the municipality's copy (ending 1400) and the applicant's
    // (starting 1570).
    c.Line(1485, 1485, 150, bottom);

    // Copy 0 is the municipality's and copy 1 the applicant's. Every x below adds dx.
    for (int copy = 0; copy < 2; ++copy) {
        const int dx = copy * kCopyShift;
        const bool town = copy == 0;

        c.PenStyle(psSolid);
        c.PenWidth(3);
        c.RectLine(kCopyLeft + dx, kCopyRight + dx, 150, bottom);
        // Header bands: title, category, trade name, receipt area, and the checklist header ending
        // at 970.
        for (const int y : {300, 400, 500, 820, 970})
            c.Line(kCopyLeft + dx, kCopyRight + dx, y, y);
        // Caption column of the header rows 300..820.
        c.Line(450 + dx, 450 + dx, 300, 820);
        c.Line(kCheckX + dx, kCheckX + dx, 820, bottom);
        c.Line(kCheckX + dx, kCopyRight + dx, 870, 870);
        c.Line(kCheckX + dx, kCopyRight + dx, 880, 880);
        c.Line(kCheckX + dx, 1220 + dx, 920, 920);
        // Only the municipality checks 整済 and 不備 separately.
        if (town)
            c.Line(1120 + dx, 1120 + dx, 920, bottom);
        // The 整済 cell is closed at 1220 above 870 and the 備考 column below 880, leaving 870..880 as
        // a double rule.
        c.Line(1220 + dx, 1220 + dx, 820, 870);
        c.Line(1220 + dx, 1220 + dx, 880, bottom);
        // A rule only at each entry's first row, so a multi-row entry reads as one cell. Row 0's
        // top is already the rule at 970.
        for (const CheckEntry& e : list.entries)
            c.Line(kCopyLeft + dx, kCopyRight + dx, rowTop(e.row), rowTop(e.row));

        c.FontName(KvFace::Gothic);
        c.FontSize(12);
        c.TextOutCB(750 + dx, 220, QStringLiteral("Marsk県Darnow町競争入札参加資格審査申請"));
        c.TextOutCT(750 + dx, 230,
                    town ? QStringLiteral("受付通知票（町控）") : QStringLiteral("受付通知票"));
        c.FontSize(22);
        c.TextOutCC(925 + dx, 350, utf8(list.category));

        c.FontName(KvFace::Mincho);
        c.FontSize(10);
        c.TextRectJust(140 + dx, 410 + dx, 300, 400, QStringLiteral("申請業種"));
        c.TextRectJust(140 + dx, 410 + dx, 400, 500, QStringLiteral("商号または名称"));
        c.TextRectJust(140 + dx, 410 + dx, 610, 650, QStringLiteral("受付印・"));
        c.TextRectJust(140 + dx, 410 + dx, 670, 710, QStringLiteral("受付番号"));
        c.TextOutCC(560 + dx, 895, QStringLiteral("提　　　出　　　書　　　類　　　等"));
        c.TextOutCC(1120 + dx, 845, QStringLiteral("整済"));
        c.TextOutCC(1310 + dx, 845, QStringLiteral("不備有"));
        c.TextOutCC(1310 + dx, 925, QStringLiteral("備考"));
        if (town) {
            c.TextOutCC(1070 + dx, 945, QStringLiteral("点検"));
            c.TextOutCC(1170 + dx, 945, QStringLiteral("不備"));
        } else {
            c.TextOutCC(1120 + dx, 945, QStringLiteral("点検"));
        }
        c.FontSize(6);
        c.TextOutCC(1120 + dx, 900,
                    town ? QStringLiteral("建設整備課点検欄") : QStringLiteral("申請者点検欄"));

        // The checklist. Every text is held to the text column, the notes also clear of
        // the entry they stand beside.
        c.FontSize(9);
        // The folder line fills row 0 and is fitted to the text column.
        DrawFit(KvAnchor::LC, 105 + dx, kTextRight + dx, rowTop(0), rowTop(1), utf8(list.folder));
        for (const CheckEntry& e : list.entries) {
            c.FontSize(9);
            const int mid = rowCentre(e.row, e.rows);
            // A band exactly one row tall around the entry's centre; h % 2 gives odd heights their
            // extra unit. For example, with h 41 the band is mid-20..mid+21.
            DrawFit(KvAnchor::LC, 105 + dx, kTextRight + dx, mid - h / 2, mid + h / 2 + h % 2,
                    utf8(e.text));
            // The sub-lines are fitted between kSubLineX and the text column's end.
            c.FontSize(e.smallLines ? 8 : 9);
            for (int i = 0; i < e.lines.size(); ++i) {
                const int top = rowTop(e.row + i);
                DrawFit(KvAnchor::LC, kSubLineX + dx, kTextRight + dx, top, top + h,
                        utf8(e.lines.at(i)));
            }
            if (e.smallLines) {
                c.PenWidth(1);
                // Rows 0 and 2 are the first lines of the corporate and individual pairs in
                // kFinancial.
                for (int i : {0, 2}) {
                    const int y = rowCentre(e.row + i) + list.underlineOffset;
                    c.Line(kSubLineX + dx, 620 + dx, y, y);
                }
                // Back to the rule width used for the copies' frames.
                c.PenWidth(3);
            }
        }
        c.FontSize(9);
        // The entry text is measured at the 9 pt it was drawn with, before the notes switch to 8
        // pt.
        const TextLayout entryFont(KvFonts::font(c.GetCanvas().font));
        c.FontSize(8);
        for (const CheckNote& n : list.notes) {
            int left = n.x;
            // A note that shares a row with a single-line entry starts at least 10 units past that
            // entry's drawn width, counted from 105 in the first copy's coordinates.
            for (const CheckEntry& e : list.entries) {
                if (e.row == n.row && e.lines.isEmpty())
                    left =
                        std::max(left, 105 + static_cast<int>(entryFont.width(utf8(e.text))) + 10);
            }
            // The note is fitted between its start and the text column's end on its single row.
            DrawFit(KvAnchor::LC, left + dx, kTextRight + dx, rowTop(n.row), rowTop(n.row + 1),
                    utf8(n.text));
        }
    }
}

void TDoc_Darnow_marsk::C1100_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Mincho);
    c.FontSize(10);
    // The notice goes to the applicant company, whatever office applies for it.
    const QString name = DocTradeNameLine(xml);
    // The trade name is drawn once per copy; 1930 is 460 moved by kCopyShift.
    for (const int x : {460, 460 + kCopyShift})
        DrawSplitRows(name, 26, 40, 930, x, 405, 40);
}
