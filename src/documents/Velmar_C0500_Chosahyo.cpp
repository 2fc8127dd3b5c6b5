// 主観的事項調査票 (ＩＳＯ取得状況): the applicant and its two ISO certifications, under
// a fixed example. One A4 portrait page.
#include "documents/DocCompose.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/TXMLIniFile.h"

namespace {

// The applicant block: captions, then the data column.
constexpr int kCaptionX1 = 820;
constexpr int kCaptionX2 = 1020;
constexpr int kDataX1 = 1050;
constexpr int kDataX2 = 1740;
constexpr int kAddressTop = 880;
constexpr int kNameTop = 980;
constexpr int kRepresentativeTop = 1080;
constexpr int kRow = 40;

// The ISO table: column edges left to right (row label, type, number, range, date
// obtained, valid until), the heading, the two-line example and the two data rows.
constexpr int kCol[] = {200, 300, 640, 940, 1420, 1660, 1900};
constexpr int kHeadTop = 1250;
constexpr int kExampleTop = 1350;
constexpr int kExampleLine = 80;
constexpr int kDataTop = 1510;
constexpr int kDataRow = 160;
constexpr int kTableBottom = kDataTop + 2 * kDataRow;
// The range wraps in rows of 35 inside the cell, four at most.
constexpr int kRangeRow = 35;
constexpr int kRangePad = 10;

// The grey band with the note under the table.
constexpr int kNoteTop = kTableBottom + 40;
constexpr int kNoteBottom = kNoteTop + 60;

} // namespace

void TDoc_velmar_ostrel::C0500_Chosahyo()
{
    RunDocument(
        poPortrait, [this] { C0500_DrawForm(); },
        [this](TXMLIniFile& xml) { C0500_DrawData(xml); });
}

void TDoc_velmar_ostrel::C0500_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);

    c.FontSize(20);
    c.TextRectJust(650, 1450, 420, 490, QStringLiteral("主観的事項調査票"));
    c.TextRectCC(650, 1450, 510, 580, QStringLiteral("(ＩＳＯ取得状況)"));

    c.FontSize(10.5);
    c.TextRectJust(kCaptionX1, kCaptionX2, kAddressTop, kAddressTop + kRow,
                   QStringLiteral("所在地"));
    c.TextRectJust(kCaptionX1, kCaptionX2, kNameTop, kNameTop + kRow,
                   QStringLiteral("商号又は名称"));
    c.TextRectJust(kCaptionX1, kCaptionX2, kRepresentativeTop, kRepresentativeTop + kRow,
                   QStringLiteral("代表者氏名"));
    c.FontSize(9);
    c.TextOutCC(1790, kRepresentativeTop + kRow / 2, QStringLiteral("印"));
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);
    c.Circle(1790, kRepresentativeTop + kRow / 2, 35);

    // The table: a heavier frame, thin inner rules.
    c.PenWidth(3);
    c.RectLine(kCol[0], kCol[6], kHeadTop, kTableBottom);
    c.PenWidth(1);
    for (int i = 1; i < 6; ++i)
        c.Line(kCol[i], kCol[i], kHeadTop, kTableBottom);
    for (int y : {kExampleTop, kDataTop, kDataTop + kDataRow})
        c.Line(kCol[0], kCol[6], y, y);
    // The example's two certifications, parted by a dotted rule.
    c.PenStyle(psDot);
    c.Line(kCol[1], kCol[6], kExampleTop + kExampleLine, kExampleTop + kExampleLine);
    c.PenStyle(psSolid);

    c.FontSize(10.5);
    const QString heads[] = {QStringLiteral("ＩＳＯの種類"), QStringLiteral("認証登録番号"),
                             QStringLiteral("認証登録範囲"), QStringLiteral("取得年月日"),
                             QStringLiteral("有効期限")};
    for (int i = 0; i < 5; ++i)
        c.TextRectCC(kCol[i + 1], kCol[i + 2], kHeadTop, kExampleTop, heads[i]);
    c.TextRectCC(kCol[0], kCol[1], kExampleTop, kDataTop, QStringLiteral("例"));

    c.FontSize(9);
    const QString examples[2][3] = {
        {QStringLiteral("ISO(9001:2000)"), QStringLiteral("1234"),
         QStringLiteral("土木構造物の施工")},
        {QStringLiteral("ISO(14001:1996)"), QStringLiteral("9876"),
         QStringLiteral("登録組織における事業活動")},
    };
    for (int line = 0; line < 2; ++line) {
        const int y1 = kExampleTop + kExampleLine * line;
        c.TextRectLC(kCol[1] + 10, kCol[2] - 10, y1, y1 + kExampleLine, examples[line][0]);
        c.TextRectLC(kCol[2] + 10, kCol[3] - 10, y1, y1 + kExampleLine, examples[line][1]);
        c.TextRectLC(kCol[3] + 10, kCol[4] - 10, y1, y1 + kExampleLine, examples[line][2]);
    }

    c.BrushColor(clSilver);
    c.FillRect(kCol[0], kCol[6], kNoteTop, kNoteBottom);
    c.BrushStyle(bsClear);
    c.FontSize(10.5);
    c.TextRectLC(kCol[0] + 20, kCol[6], kNoteTop, kNoteBottom,
                 QStringLiteral("注）登録証等の写しを添付すること。"));
}

void TDoc_velmar_ostrel::C0500_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(10.5);
    c.TextRectRC(1330, 1740, 750, 800,
                 DocDateText(xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString()), 3,
                             kDocBlankEraDate));
    DrawWrappedFit(DocAddress(xml), kDataX1, kDataX2, kAddressTop, kAddressTop + kRow, kRow);
    DrawLeftTopFit(kDataX1, kDataX2, kNameTop, kNameTop + kRow, DocTradeNameLine(xml));
    DrawLeftTopFit(kDataX1, kDataX2, kRepresentativeTop, kRepresentativeTop + kRow,
                   DocRepresentativeTitle(xml) + QStringLiteral(" ") + DocRepresentativeName(xml));

    // The table's data are set smaller, at a cell height of 30.
    c.FontSize(10.5);
    c.FontHeight(30);
    auto read = [&xml](const char* key, int n) {
        return xml.ReadString(QString::fromLatin1(key) + QString::number(n), QString());
    };
    for (int n = 1; n <= 2; ++n) {
        const int y1 = kDataTop + kDataRow * (n - 1);
        const int y2 = y1 + kDataRow;
        DrawLeftFit(kCol[1] + 10, kCol[2] - 10, y1, y2, read("ISOType", n));
        DrawLeftFit(kCol[2] + 10, kCol[3] - 10, y1, y2, read("ISONo", n));
        DrawWrapped(read("ISOHani", n), kCol[3] + 10, kCol[4] - 10, y1 + kRangePad,
                    y1 + kRangePad + 3 * kRangeRow, kRangeRow, 2);
        c.TextRectCC(kCol[4], kCol[5], y1, y2, DocDateText(read("ISONengappi", n), 4, QString()));
        c.TextRectCC(kCol[5], kCol[6], y1, y2, DocDateText(read("ISOYukokigen", n), 4, QString()));
    }
    c.FontSize(10.5);
}
