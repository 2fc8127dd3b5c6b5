// 営業所一覧: the list of offices, one A4 portrait page of 15 ruled rows. The construction
// and the consultant print pages each have a row for it; both draw this same list. Only
// a delegate office is filled in (the first row); the applicant adds others by hand.
#include "DocCompose.h"
#include "DocListItems.h"
#include "TDoc_velmar_ostrel.h"
#include "TXMLIniFile.h"
#include "Tfrm_DataModule1.h"

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");

// The table: column edges (name, applied trades, address, telephone/fax), the heading
// and 15 rows of 126 units that fill the frame down to y 2540.
constexpr int kCol[] = {210, 660, 1040, 1600, 1960};
constexpr int kTop = 530;
constexpr int kHeadBottom = 650;
constexpr int kRows = 15;
constexpr int kRowHeight = 126;
constexpr int kBottom = kHeadBottom + kRows * kRowHeight; // 2540
// Text inside a cell: rows of 30, from 6 below the rule, four at most.
constexpr int kLine = 30;
constexpr int kPad = 6;
constexpr int kInset = 12;

// The short names of the trades the applicant applies for: each item of the business
// types grid that is wished (○) and has an overall score, in grid order. The names are
// the master list's; without it there are none.
QString appliedTrades(TXMLIniFile& xml, TXMLIniFile* master, Tfrm_DataModule1& dm)
{
    if (!master)
        return QString();
    const QList<DocListItem> items =
        DocReadListItems(xml, QStringLiteral("/KeishinJoho/KeishinList"));
    QStringList names;
    for (const DocListItem& item : items) {
        // The grid's pick list offers a blank to take a wish back: that is no wish.
        if (DocTrim(item.value(QStringLiteral("ShinseiFlag"))).isEmpty() ||
            item.value(QStringLiteral("P")).isEmpty())
            continue;
        const QString name =
            dm.KV_XMLDataSearch(*master, QStringLiteral("/KeishinList"), QStringLiteral("No"),
                                item.value(QStringLiteral("No1")), QStringLiteral("Ryakumei"));
        if (!name.isEmpty())
            names << name;
    }
    return names.join(u',');
}

} // namespace

void TDoc_velmar_ostrel::K0400_Eigyoshoichiran()
{
    RunDocument(
        poPortrait, [this] { K0400_DrawForm(); },
        [this](TXMLIniFile& xml) { Eigyoshoichiran_DrawData(xml); });
}

void TDoc_velmar_ostrel::K0400_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(kGothic);
    c.FontStyle({});
    c.FontColor(clBlack);

    c.FontSize(18);
    c.TextRectJust(810, 1290, 400, 470, QStringLiteral("営業所一覧"));

    // Thin rules first, the thick frame over them.
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);
    for (int i = 1; i < 4; ++i)
        c.Line(kCol[i], kCol[i], kTop, kBottom);
    c.Line(kCol[0], kCol[4], kHeadBottom, kHeadBottom);
    for (int r = 1; r < kRows; ++r) {
        const int y = kHeadBottom + r * kRowHeight;
        c.Line(kCol[0], kCol[4], y, y);
    }
    // Telephone above fax in the last column, parted by a dotted rule.
    c.PenStyle(psDot);
    c.Line(kCol[3], kCol[4], (kTop + kHeadBottom) / 2, (kTop + kHeadBottom) / 2);
    for (int r = 0; r < kRows; ++r) {
        const int y = kHeadBottom + r * kRowHeight + kRowHeight / 2;
        c.Line(kCol[3], kCol[4], y, y);
    }
    c.PenStyle(psSolid);
    c.PenWidth(5);
    c.RectLine(kCol[0], kCol[4], kTop, kBottom);
    c.PenWidth(1);

    c.FontSize(10.5);
    c.TextRectCC(kCol[0], kCol[1], kTop, kHeadBottom, QStringLiteral("名称"));
    c.TextRectCC(kCol[1], kCol[2], kTop, kHeadBottom, QStringLiteral("申請業種"));
    c.TextRectCC(kCol[2], kCol[3], kTop, kHeadBottom, QStringLiteral("所在地"));
    const int middle = (kTop + kHeadBottom) / 2;
    c.TextRectCC(kCol[3], kCol[4], kTop, middle, QStringLiteral("電話番号"));
    c.TextRectCC(kCol[3], kCol[4], middle, kHeadBottom, QStringLiteral("ＦＡＸ番号"));

    c.FontSize(8);
    const int noteX = kCol[0];
    c.TextOut(noteX, 2560, QStringLiteral("１　本表は申請日現在で作成すること。"));
    c.TextOut(noteX, 2595,
              QStringLiteral("２　「名称」欄には、商号又は名称に続けて営業所名（支店名等）を記入す"
                             "ること。"));
    c.TextOut(noteX, 2630,
              QStringLiteral("３　「申請業種」欄には、当該営業所で申請する許可業種を略称で記入する"
                             "こと。"));
    c.TextOut(noteX + 2 * kvPointsToUnits(8), 2665,
              QStringLiteral("例　土木→「土」　建設→「建」　とび・土工コンクリート→「と」"));
    c.FontSize(10.5);
}

void TDoc_velmar_ostrel::Eigyoshoichiran_DrawData(TXMLIniFile& xml)
{
    // Only a delegate office has a row of its own; the rows stay blank otherwise.
    if (xml.ReadString(QStringLiteral("DairininFlag"), QString()) != u"1")
        return;
    KvCanvas& c = Canvas();
    c.FontName(kGothic);
    c.FontSize(8);
    c.FontHeight(30);

    const int y1 = kHeadBottom;
    const int y2 = y1 + kRowHeight;
    const int top = y1 + kPad;
    // Four rows of 30 fit: StringListOut writes while 30 × k ≤ 90.
    const int fourRows = top + 3 * kLine;

    DrawWrapped(DocTradeNameLine(xml, DocParty::Delegate), kCol[0] + kInset, kCol[1] - kInset, top,
                fourRows, kLine);
    const auto master = OpenMaster();
    DrawWrapped(appliedTrades(xml, master.get(), DataModule()), kCol[1] + kInset, kCol[2] - kInset,
                top, fourRows, kLine, 2);

    // The postcode line, then the address under it. A postcode never typed is stored as
    // seven blanks and prints nothing.
    const QString postcode = xml.ReadString(QStringLiteral("Inin_Yubimbango"), QString());
    if (!DocTrim(postcode).isEmpty())
        c.TextRectLT(kCol[2] + kInset, kCol[3] - kInset, top, top + kLine,
                     DocPostcodeText(postcode));
    DrawWrapped(DocAddress(xml, DocParty::Delegate), kCol[2] + kInset, kCol[3] - kInset,
                top + kLine, fourRows, kLine);

    const int middle = y1 + kRowHeight / 2;
    c.TextRectLC(kCol[3] + kInset, kCol[4] - kInset, y1, middle,
                 QStringLiteral("TEL ") + xml.ReadString(QStringLiteral("Inin_TEL"), QString()));
    c.TextRectLC(kCol[3] + kInset, kCol[4] - kInset, middle, y2,
                 QStringLiteral("FAX ") + xml.ReadString(QStringLiteral("Inin_FAX"), QString()));
    c.FontSize(10.5);
}
