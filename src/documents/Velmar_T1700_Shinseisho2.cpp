// T1700 建築物管理業務競争入札参加資格審査申請書2: A4 landscape; page 1 the staff of the
// head office and the delegate office by business type, then the qualified staff, ten to
// a page, with a mark in the column of each qualification a person holds.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/DocWorkTable.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormBlocks.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "storage/WorkDatabase.h"

#include <QHash>
#include <QSet>

namespace {

// Page 1: the type columns (17 types and 合計), 87 wide, ending at 1227 + 87i.
constexpr int kTypeLeft = 1140;
// 18 columns of 87 from 1140 (17 types and the total) end at 2706.
constexpr int kTypeWidth = 87;
constexpr int kTypeColumns = 18;
constexpr int kTableLeft = 100;
constexpr int kTableRight = kTypeLeft + kTypeWidth * kTypeColumns; // 2706
constexpr int kHeadTop = 420;
constexpr int kHeadOffice = 830; // four lines of 45
constexpr int kLine = 45;
// Each office takes 180: the head office 830..1010 and the delegate office 1010..1190.
constexpr int kOfficeRow = 4 * kLine;
constexpr int kDelegateOffice = kHeadOffice + kOfficeRow;
// The order of the four lines per office; indices 1 and 3 are the totals printed in brackets.
const char* const kCountKeys[] = {"Shokuinsu1", "Shokuinsu2", "Shokuinsu3", "Shokuinsu4"};

// The right edge of type column i: i = 0 gives 1227 and i = 17 gives 2706.
int typeRight(int i)
{
    return kTypeLeft + kTypeWidth * (i + 1);
}

// Staff pages: 21 qualification columns, then the main business.
constexpr int kStaffPerPage = 10;
constexpr int kNoLeft = 100;
constexpr int kNameLeft = 170;
constexpr int kMarkLeft = 560;
constexpr int kMarkWidth = 88;
// Columns 1..21 are 88 wide from 560, so the last ends at 2408, where the remarks start.
constexpr int kMarkColumns = 21;
constexpr int kNoteLeft = kMarkLeft + kMarkWidth * kMarkColumns; // 2408
constexpr int kNoteRight = 2870;
// The head runs 400..800. Group captions of multi-column licences end at 560, with grades below;
// ten rows of 100 run 800..1800.
constexpr int kStaffHead = 400;
constexpr int kGroupBottom = 560;
constexpr int kStaffTop = 800;
constexpr int kStaffRow = 100;
constexpr int kOtherCode = 999;

// The qualification columns: code n in column n, 999 in the last. A group caption spans
// the columns of one licence with its grades.
struct MarkGroup
{
    int first;
    int count;
    const char* caption;
    const char* grades[3];
};
// first and count tile columns 1..21 with no gaps: 1, 2–4, 5, 6, 7–9, 10–11, 12, 13–14, 15, 16,
// 17–18, 19, 20, 21.
constexpr MarkGroup kGroups[] = {{1, 1, "建築物環境衛生管理技術者", {}},
                                 {2, 3, "ボイラー技師", {"特級", "一級", "二級"}},
                                 {5, 1, "危険物取扱者", {}},
                                 {6, 1, "電話工事担任者", {}},
                                 {7, 3, "電気主任技術者", {"一種", "二種", "三種"}},
                                 {10, 2, "電気工事士", {"一種", "二種"}},
                                 {12, 1, "冷凍機械責任者", {}},
                                 {13, 2, "消防設備士", {"甲", "乙"}},
                                 {15, 1, "消防設備点検資格者", {}},
                                 {16, 1, "昇降機検査資格者", {}},
                                 {17, 2, "建築士", {"一級", "二級"}},
                                 {19, 1, "浄化槽技術管理者", {}},
                                 {20, 1, "廃棄物処理技術管理者", {}},
                                 {21, 1, "その他", {}}};

// Column 1 starts at 560. markLeft(22) gives 2408, which serves as column 21's right edge.
int markLeft(int column)
{
    return kMarkLeft + kMarkWidth * (column - 1);
}

// The column of a qualification code, 0 for a code the form has no column for.
int markColumn(const QString& code)
{
    // "7" and "007" both give 7, and 999 gives 21. Any other value outside 1..20, including 21,
    // gives 0.
    const int n = VelmarFormBlocks::codeNumber(code);
    if (n == kOtherCode)
        return kMarkColumns;
    return n >= 1 && n < kMarkColumns ? n : 0;
}

void drawStandardPen(KvCanvas& c)
{
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);
}

} // namespace

void TDoc_velmar_ostrel::T1700_Shinseisho2()
{
    RunDocument(
        poLandscape, [this] { T1700_DrawForm1(); },
        [this](TXMLIniFile& xml) { T1700_DrawData(xml); });
}

void TDoc_velmar_ostrel::T1700_DrawForm1()
{
    KvCanvas& c = Canvas();
    drawStandardPen(c);
    c.FontSize(12);
    c.TextOut(kTableLeft, 320, QStringLiteral("７　申請事業に従事する役員・従業員調"));

    // The table ends at 1010 + 180 = 1190.
    const int bottom = kDelegateOffice + kOfficeRow;
    c.FontSize(9);
    c.TextRectJustTate(115, 175, kHeadTop + 60, kHeadOffice - 60, QStringLiteral("事業所番号"));
    c.TextRectCC(190, 560, kHeadTop, (kHeadTop + kHeadOffice) / 2, QStringLiteral("事業所の名称"));
    c.TextRectCC(190, 560, (kHeadTop + kHeadOffice) / 2, kHeadOffice,
                 QStringLiteral("及び代表者名"));
    c.TextRectCC(560, 1000, kHeadTop, (kHeadTop + kHeadOffice) / 2, QStringLiteral("所在地"));
    c.TextRectCC(560, 1000, (kHeadTop + kHeadOffice) / 2, kHeadOffice,
                 QStringLiteral("及び電話番号"));
    c.TextRectCC(1000, kTypeLeft, kHeadTop, kHeadOffice, QStringLiteral("区分"));
    c.TextRectCC(kTypeLeft, kTableRight, kHeadTop, kHeadTop + 60,
                 QStringLiteral("申請業種別の従事者数（人）"));
    c.FontSize(8);
    // Names of up to two characters are set lower (600..770) than longer ones (500..810) in the
    // 420..830 head.
    for (int i = 0; i < kTypeColumns; ++i) {
        const QString name =
            i < 17 ? QString::fromUtf8(kVelmarBuildingTypes[i].name) : QStringLiteral("合計");
        const int x1 = typeRight(i) - kTypeWidth;
        if (name.size() <= 2)
            c.TextRectJustTate(x1 + 10, typeRight(i) - 10, kHeadTop + 180, kHeadOffice - 60, name);
        else
            c.TextRectJustTate(x1 + 10, typeRight(i) - 10, kHeadTop + 80, kHeadOffice - 20, name);
    }

    // Four lines per office: staff full time and in total, officers full time and in total.
    c.FontSize(7);
    VelmarFormBlocks blocks(c);
    const QString lines[] = {QStringLiteral("常用（専任）"), QStringLiteral("常用（延べ）"),
                             QStringLiteral("役員（専任）"), QStringLiteral("役員（延べ）")};
    // For both offices: four line captions, dotted separators every 45 and a solid top rule.
    for (const int top : {kHeadOffice, kDelegateOffice}) {
        for (int k = 0; k < 4; ++k)
            blocks.centreFit(1005, kTypeLeft - 5, top + kLine * k, top + kLine * (k + 1), lines[k]);
        c.PenStyle(psDot);
        for (int k = 1; k < 4; ++k)
            c.Line(1000, kTableRight, top + kLine * k, top + kLine * k);
        c.PenStyle(psSolid);
        c.Line(kTableLeft, kTableRight, top, top);
    }
    // Separates the shared "申請業種別…" caption from the type names, at 480.
    c.Line(kTypeLeft, kTableRight, kHeadTop + 60, kHeadTop + 60);
    for (const int x : {190, 560, 1000})
        c.Line(x, x, kHeadTop, bottom);
    // Only the first type column's line runs from the head top; the others start under the shared
    // caption.
    for (int i = 0; i < kTypeColumns; ++i)
        c.Line(typeRight(i) - kTypeWidth, typeRight(i) - kTypeWidth,
               i == 0 ? kHeadTop : kHeadTop + 60, bottom);
    c.PenWidth(2);
    c.RectLine(kTableLeft, kTableRight, kHeadTop, bottom);
    c.PenWidth(1);
    c.FontSize(9);
    // The note sits 30 below the table, at 1220.
    c.TextOut(kTableLeft, bottom + 30,
              QStringLiteral("※（　）内は兼務を含む延べ人数を記入してください。"));
}

void TDoc_velmar_ostrel::T1700_DrawForm2()
{
    KvCanvas& c = Canvas();
    drawStandardPen(c);
    c.FontSize(12);
    c.TextOut(kNoLeft, 320,
              QStringLiteral("８　有資格者等名簿（申請事業に従事する役員及び常用従業員のうち、"
                             "資格免許等を有するもの）"));

    // The staff table ends at 800 + 10 × 100 = 1800.
    const int bottom = kStaffTop + kStaffPerPage * kStaffRow;
    c.FontSize(9);
    c.TextRectCC(kNoLeft, kNameLeft, kStaffHead, kStaffTop, QStringLiteral("No."));
    c.TextRectCC(kNameLeft, kMarkLeft, kStaffHead, kStaffTop, QStringLiteral("氏　　名"));
    c.TextRectCC(kNoteLeft, kNoteRight, kStaffHead, kStaffTop - 60, QStringLiteral("備　　考"));
    c.FontSize(7);
    c.TextRectCC(kNoteLeft, kNoteRight, kStaffTop - 60, kStaffTop,
                 QStringLiteral("（主に従事する事業）"));
    // A single-column licence is captioned over the full head height. A group is captioned down to
    // 560, ruled, and its grades are set below.
    for (const MarkGroup& g : kGroups) {
        const int x1 = markLeft(g.first);
        const int x2 = markLeft(g.first + g.count);
        const QString caption = QString::fromUtf8(g.caption);
        if (g.count == 1) {
            c.TextRectJustTate(x1 + 15, x2 - 15, kStaffHead + 20, kStaffTop - 20, caption);
        } else {
            c.TextRectJustTate(x1 + 15, x2 - 15, kStaffHead + 10, kGroupBottom - 10, caption);
            c.Line(x1, x2, kGroupBottom, kGroupBottom);
            for (int k = 0; k < g.count; ++k)
                c.TextRectJustTate(markLeft(g.first + k) + 15, markLeft(g.first + k + 1) - 15,
                                   kGroupBottom + 30, kStaffTop - 30,
                                   QString::fromUtf8(g.grades[k]));
        }
    }
    // Rules at the top of each of the ten rows; the bottom edge comes from the thick RectLine.
    for (int m = 0; m < kStaffPerPage; ++m)
        c.Line(kNoLeft, kNoteRight, kStaffTop + m * kStaffRow, kStaffTop + m * kStaffRow);
    for (const int x : {kNameLeft, kMarkLeft, kNoteLeft})
        c.Line(x, x, kStaffHead, bottom);
    // A line inside a multi-column group starts at 560, under the group caption; all others start
    // at 400. Column 3 (ボイラー一級) starts at 560, while column 5 (危険物) starts at 400.
    for (int n = 2; n <= kMarkColumns; ++n) {
        bool inGroup = false;
        for (const MarkGroup& g : kGroups)
            inGroup = inGroup || (n > g.first && n < g.first + g.count);
        c.Line(markLeft(n), markLeft(n), inGroup ? kGroupBottom : kStaffHead, bottom);
    }
    c.PenWidth(2);
    c.RectLine(kNoLeft, kNoteRight, kStaffHead, bottom);
    c.PenWidth(1);
    c.FontSize(10.5);
}

void TDoc_velmar_ostrel::T1700_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    VelmarFormBlocks blocks(c);
    c.FontName(KvFace::Gothic);
    c.FontStyle({});

    // Page 1: the head office, and the delegate office when there is one.
    for (const DocParty party : {DocParty::Company, DocParty::Delegate}) {
        // The delegate office's lines are left blank unless DairininFlag is "1".
        if (party == DocParty::Delegate &&
            xml.ReadString(QStringLiteral("DairininFlag"), QString()) != u"1")
            continue;
        const int top = party == DocParty::Company ? kHeadOffice : kDelegateOffice;
        const int middle = top + 2 * kLine;
        const int bottom = top + kOfficeRow;
        const QString tel = xml.ReadString(party == DocParty::Company ? QStringLiteral("TEL")
                                                                      : QStringLiteral("Inin_TEL"),
                                           QString());
        c.FontHeight(30);
        // The office number 1 or 2 is centred in the 100..190 cell.
        blocks.centreFit(kTableLeft, 190, top, bottom,
                         QString::number(party == DocParty::Company ? 1 : 2));
        // The trade name fills the upper two lines and the representative the lower two; the
        // address takes three lines, leaving the last for the telephone.
        blocks.wrapFit(DocTradeNameLine(xml, party), 200, 550, top, middle, 40);
        blocks.leftFit(200, 550, middle, bottom,
                       DocTrim(DocRepresentativeTitle(xml, party) + QStringLiteral(" ") +
                               DocRepresentativeName(xml, party)));
        blocks.wrapFit(DocAddress(xml, party), 570, 990, top, bottom - kLine, 40);
        if (!tel.isEmpty())
            blocks.leftFit(570, 990, bottom - kLine, bottom, QStringLiteral("TEL ") + tel);
    }
    const QList<DocListItem> counts =
        DocReadListItems(xml, qx9::list::GijutsushokuinsokatsuList(GyoshuCategory::Tatemono));
    // The data rows' height, as every count of the forms; a bracketed value wider than its
    // cell is fitted into it.
    c.FontHeight(30);
    // Item i fills type column i, for at most 18 items. Values go only on the head office's four
    // lines, at y = 830 + 45k.
    for (int i = 0; i < counts.size() && i < kTypeColumns; ++i) {
        for (int k = 0; k < 4; ++k) {
            QString value = counts.at(i).value(QString::fromLatin1(kCountKeys[k]));
            // The totals including other duties stand in brackets, blank ones too.
            if (k % 2 == 1)
                value = value.isEmpty() ? QStringLiteral("(    )")
                                        : QStringLiteral("(") + value + QStringLiteral(")");
            const int y = kHeadOffice + kLine * k;
            // Set right between the column's left edge + 3 and its right edge − 8.
            blocks.rightFit(typeRight(i) - kTypeWidth + 3, typeRight(i) - 8, y, y + kLine, value);
        }
    }

    // The qualified staff. Each person's codes are staged with the person's row number and
    // read back for that person only.
    const QList<DocListItem> staff =
        DocReadListItems(xml, qx9::list::GijutsushokuimmeiboList(GyoshuCategory::Tatemono));
    QList<QStringList> rows;
    for (int i = 0; i < staff.size(); ++i) {
        // Each staff member gets one row per non-empty YushikakuNo1..15, keyed by their 1-based
        // position in the staff list.
        for (int k = 1; k <= 15; ++k) {
            const QString code = DocTrim(staff.at(i).value(QStringLiteral("YushikakuNo%1").arg(k)));
            if (!code.isEmpty())
                rows << QStringList{QString::number(i + 1),
                                    staff.at(i).value(QStringLiteral("Shimei")), code};
        }
    }
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    DocWorkTable table(*db, QStringLiteral("Gijutsushokuimmeib_work"));
    table.Refill({QStringLiteral("RowID"), QStringLiteral("Shimei"), QStringLiteral("YushikakuNo")},
                 rows);

    QHash<int, QString> typeNames;
    // The built-in names come first. Master entries then replace them by number, and a later
    // master entry with the same number wins.
    for (const VelmarBuildingType& t : kVelmarBuildingTypes)
        typeNames.insert(t.number, QString::fromUtf8(t.name));
    if (const auto master = OpenMaster()) {
        for (const DocListItem& item :
             DocReadListItems(*master, mst::list::GyoshuDaiList(GyoshuCategory::Tatemono))) {
            const int no = VelmarFormBlocks::codeNumber(item.value(QStringLiteral("No")));
            if (no >= 0)
                typeNames.insert(no, item.value(QStringLiteral("Meisho")));
        }
    }

    // n is 1-based, and a new form page starts for persons 1, 11, 21 and so on; with no staff, no
    // staff page is added.
    for (int n = 1; n <= staff.size(); ++n) {
        const int m = (n - 1) % kStaffPerPage;
        if (m == 0)
            NextPage([this] { T1700_DrawForm2(); });
        const DocListItem& person = staff.at(n - 1);
        const int top = kStaffTop + m * kStaffRow;
        const int bottom = top + kStaffRow;
        c.FontName(KvFace::Gothic);
        c.FontHeight(30);
        // The printed number runs on across pages rather than starting over.
        c.TextRectCC(kNoLeft, kNameLeft, top, bottom, QString::number(n));
        blocks.leftFit(kNameLeft + 10, kMarkLeft - 10, top, bottom,
                       person.value(QStringLiteral("Shimei")));
        // The main business is named in the remarks column; an unknown number gives an empty name.
        const int main = VelmarFormBlocks::codeNumber(person.value(QStringLiteral("GyoshuNo1")));
        blocks.wrapFit(main >= 0 ? typeNames.value(main) : QString(), kNoteLeft + 10,
                       kNoteRight - 10, top, bottom, 40);
        const WorkRows codes = db->Query(
            QStringLiteral("select distinct RowID,YushikakuNo from Gijutsushokuimmeib_work "
                           "where RowID=? order by YushikakuNo"),
            {QString::number(n)});
        // "7" and "007" are one qualification: one mark.
        QSet<int> marked;
        for (int r = 0; r < codes.Count(); ++r) {
            const int column = markColumn(codes.Field(r, QStringLiteral("YushikakuNo")));
            // Skips codes with no column and columns already marked for this person.
            if (column <= 0 || marked.contains(column))
                continue;
            marked.insert(column);
            // The mark is centred in the column's 88-wide cell in the person's row.
            c.TextRectCC(markLeft(column), markLeft(column + 1), top, bottom, QStringLiteral("○"));
        }
    }
}
