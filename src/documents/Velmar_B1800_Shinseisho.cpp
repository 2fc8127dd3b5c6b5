// B1800 物品購入等競争入札参加資格審査申請書: the goods application, always three A4
// portrait pages: the application, the categories wished for, and the company with its
// main contracts and seals.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormBlocks.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The four request lines go to velmarApplicationHeaderForm/Values by way of
// drawWideApplicationForm. Only the first is prefixed by the period. `category` selects which
// agency period B1800_DrawForm1 reads from the master.
const VelmarApplicationHeader kHeader{
    QStringLiteral("物品購入等競争入札参加資格審査申請書"),
    {QStringLiteral("において、Velmar市が発注する物品の請負、物品の購入等に係る競争入札に関し、"
                    "競争"),
     QStringLiteral("入札参加者の資格審査を受けたいので、関係書類を添えて申請します。"),
     QStringLiteral("　なお、この申請書及び添付書類のすべての記載事項は事実と相違ないことを誓約"
                    "するとともに、市税"),
     QStringLiteral("の納付状況についての確認を行うことに同意します。")},
    DocPeriodCategory::Buppin};

// Page 2: the 33 categories in form order, a row of 74 each, split into an upper half
// (name, business kinds, agency) and a lower half (main products).
const QStringList kCategories = {QStringLiteral("荒物類"),
                                 QStringLiteral("印刷（一般）類"),
                                 QStringLiteral("印刷（軽印刷）類"),
                                 QStringLiteral("印判類"),
                                 QStringLiteral("運道具類"),
                                 QStringLiteral("家具類"),
                                 QStringLiteral("機械器具類"),
                                 QStringLiteral("原材料類"),
                                 QStringLiteral("写真類"),
                                 QStringLiteral("車両類"),
                                 QStringLiteral("食料類"),
                                 QStringLiteral("事務器具類"),
                                 QStringLiteral("測量機器類"),
                                 QStringLiteral("電気器具類"),
                                 QStringLiteral("時計・漆器・工芸類"),
                                 QStringLiteral("燃料類"),
                                 QStringLiteral("被服類"),
                                 QStringLiteral("文具類"),
                                 QStringLiteral("薬品類"),
                                 QStringLiteral("理科医療機器類"),
                                 QStringLiteral("紙類"),
                                 QStringLiteral("看板・標識・保安用品類"),
                                 QStringLiteral("楽器類"),
                                 QStringLiteral("企画展示広告・映画・室内デザイン類"),
                                 QStringLiteral("漁網等類"),
                                 QStringLiteral("コンピュータ関連業務類"),
                                 QStringLiteral("種苗・水槽・動物類"),
                                 QStringLiteral("消防用品類"),
                                 QStringLiteral("農薬・肥料・飼料類"),
                                 QStringLiteral("百貨店"),
                                 QStringLiteral("不用品"),
                                 QStringLiteral("リース・レンタル業類"),
                                 QStringLiteral("その他役務")};
constexpr int kRowTop = 374;
// A category row is 74 high. The upper half holds the name, kinds and agency, and the lower half
// holds the products.
constexpr int kRow = 74;
constexpr int kHeadTop = 250;
constexpr int kLeft = 170;
constexpr int kRight = 1990;
// Centres of the five business-kind boxes: 製造, 販売, リース, 役務の提供, 物品の買取.
constexpr int kKindX[] = {700, 800, 925, 1100, 1275};
// The captions run parallel to kKindX, so index k names the box centred at kKindX[k].
const QStringList kKindCaptions = {QStringLiteral("製造"), QStringLiteral("販売"),
                                   QStringLiteral("リース"), QStringLiteral("役務の提供"),
                                   QStringLiteral("物品の買取")};

// Row e starts at 374 + 74·e. Row 0 is at 374 and row 32 at 2742, and rowTop(33) = 2816 is the
// table's bottom.
int rowTop(int e)
{
    return kRowTop + kRow * e;
}

// Page 3: staff counts and the main contracts.
struct CountColumn
{
    const char* caption;
    const char* key;
};
// Keys are read inside the YakuinJugyoinsuJoho node in B1800_DrawPages. The order here is the
// column order, and 計 comes last.
constexpr CountColumn kCounts[] = {{"役員", "YakuinSu"},     {"販売員", "Shokuinsu2"},
                                   {"製造員", "Shokuinsu1"}, {"事務員", "Shokuinsu3"},
                                   {"その他", "Shokuinsu4"}, {"計", "GokeiSu"}};
constexpr int kCountLeft = 420;
constexpr int kCountWidth = 248;
constexpr int kCountHeadTop = 560;
constexpr int kCountTop = 630;
constexpr int kCountBottom = 730;
constexpr int kContractHeadTop = 860;
constexpr int kContractTop = 930;
constexpr int kContractRows = 8;
constexpr int kContractRow = 80;

// Column k starts at 420 + 248·k. countX(6) = 1908 is the table's right edge.
int countX(int k)
{
    return kCountLeft + kCountWidth * k;
}

// Converts the Latin-1 key and reads with an empty default.
QString read(const TXMLIniFile& xml, const char* key)
{
    return xml.ReadString(QString::fromLatin1(key), QString());
}

} // namespace

// When OpenSource yields nothing, B1800_DrawPages gets a null pointer and draws only the empty
// forms.
void TDoc_velmar_ostrel::B1800_Shinseisho()
{
    // Three pages whatever the data: without the working copy each is its empty form.
    RunDocument(
        poPortrait,
        [this] {
            const auto xml = OpenSource();
            B1800_DrawPages(xml.get());
        },
        nullptr);
}

void TDoc_velmar_ostrel::B1800_DrawForm1()
{
    // The period stays empty if the master cannot be opened, so the title and request then start
    // with no period.
    QString period;
    if (const auto master = OpenMaster())
        period = DocReadAgency(*master, kHeader.category).Ininkikan;
    VelmarFormBlocks(Canvas()).drawWideApplicationForm(
        kHeader, period, QStringLiteral(" １　住所・氏名等（本人）"),
        QStringLiteral(" *代理人を選任したときは代理人について下表に記載してください。"));
}

void TDoc_velmar_ostrel::B1800_DrawForm2()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);
    c.FontStyle(KvFontStyles(fsBold));
    c.FontSize(12);
    c.TextOut(kLeft, 180, QStringLiteral("２　参加を希望する業種"));
    c.FontStyle({});

    // Header: three lines over the upper half's columns and the products.
    const int bottom = rowTop(kCategories.size());
    // The header lines are 250, 291 and 333. The kind captions sit centred at 312, between line1
    // and line2.
    const int line1 = kHeadTop + 41;
    const int line2 = kHeadTop + 83;
    c.FontSize(8);
    // The three narrow columns hold vertical captions. They leave 20 at the top and bottom of the
    // header.
    c.TextRectJustTate(180, 205, kHeadTop + 20, kRowTop - 20, QStringLiteral("分類"));
    c.TextRectJustTate(225, 250, kHeadTop + 20, kRowTop - 20, QStringLiteral("番号"));
    c.TextRectJustTate(277, 303, kHeadTop + 20, kRowTop - 20, QStringLiteral("申請"));
    c.TextRectCC(320, 665, kHeadTop, line2, QStringLiteral("業       種"));
    c.TextRectCC(665, 1345, kHeadTop, line1, QStringLiteral("営 業 区 分"));
    c.FontSize(7);
    for (int k = 0; k < 5; ++k)
        c.TextOutCC(kKindX[k], (line1 + line2) / 2, kKindCaptions.at(k));
    c.FontSize(8);
    c.TextRectCC(1345, kRight, kHeadTop, line2, QStringLiteral("特約・代理店"));
    c.TextRectCC(320, kRight, line2, kRowTop, QStringLiteral("主 な 取 扱 品 目"));
    // The vertical 分類 text spans the rows with 200 left free at each end.
    c.TextRectJustTate(180, 205, kRowTop + 200, bottom - 200, QStringLiteral("物品購入等"));

    // Rows: number, name and an empty box for each business kind.
    c.FontName(KvFace::Gothic);
    for (int e = 0; e < kCategories.size(); ++e) {
        const int top = rowTop(e);
        // `middle` divides a row into its upper half (name, kinds) and its lower half (products),
        // e.g. 374 to 411 to 448 for row 0.
        const int middle = top + kRow / 2;
        c.Line(215, kRight, top, top);
        c.FontSize(8);
        // Numbers are shown from 1, while `e` counts from 0.
        c.TextRectCC(215, 260, top, top + kRow, QString::number(e + 1));
        c.FontHeight(30);
        VelmarFormBlocks(c).leftFit(330, 660, top, middle, kCategories.at(e));
        for (const int x : kKindX)
            c.TextOutCC(x, (top + middle) / 2, QStringLiteral("□"));
    }
    // The dotted half-row lines are drawn in their own pass after the row loop.
    c.PenStyle(psDot);
    for (int e = 0; e < kCategories.size(); ++e) {
        const int middle = rowTop(e) + kRow / 2;
        c.Line(320, kRight, middle, middle);
    }
    c.PenStyle(psSolid);
    c.Line(665, 665, kHeadTop, line2);
    c.Line(1345, 1345, kHeadTop, line2);
    c.Line(665, 1345, line1, line1);
    c.Line(320, kRight, line2, line2);
    c.Line(kLeft, kRight, kRowTop, kRowTop);
    for (int e = 0; e < kCategories.size(); ++e) {
        const int top = rowTop(e);
        const int middle = top + kRow / 2;
        // The two dividers cover only the upper half, so the products line runs across the full
        // width below.
        c.Line(665, 665, top, middle);
        c.Line(1345, 1345, top, middle);
    }
    for (const int x : {215, 260, 320})
        c.Line(x, x, kHeadTop, bottom);
    c.PenWidth(2);
    // The 2-wide outer frame is drawn after the inner lines.
    c.RectLine(kLeft, kRight, kHeadTop, bottom);
    c.PenWidth(1);
    c.FontSize(10.5);
}

void TDoc_velmar_ostrel::B1800_DrawForm3()
{
    KvCanvas& c = Canvas();
    VelmarFormBlocks blocks(c);
    blocks.drawFoundingForm(330, 430, QStringLiteral("（１）創業の時期"));

    c.TextOut(kLeft, 500, QStringLiteral("（２）役員及び従業員数"));
    // 1908: the count table ends at the sixth column's right edge.
    const int right = countX(6);
    c.PenWidth(1);
    c.Line(kLeft, right, kCountTop, kCountTop);
    for (int k = 0; k < 6; ++k) {
        // Each line is a column's left edge. Column 0's line at 420 also closes the 常勤者数 label
        // box.
        c.Line(countX(k), countX(k), kCountHeadTop, kCountBottom);
        c.TextRectCC(countX(k), countX(k + 1), kCountHeadTop, kCountTop,
                     QString::fromUtf8(kCounts[k].caption));
        // The 人 unit takes the last 50 to 5 of each column. The count is fitted to end at
        // countX(k+1) − 55, so the two do not overlap.
        c.TextRectRC(countX(k + 1) - 50, countX(k + 1) - 5, kCountTop, kCountBottom,
                     QStringLiteral("人"));
    }
    c.TextRectCC(kLeft, kCountLeft, kCountTop, kCountBottom, QStringLiteral("常勤者数"));
    c.PenWidth(2);
    c.RectLine(kLeft, right, kCountHeadTop, kCountBottom);
    c.PenWidth(1);

    c.TextOut(kLeft, 800, QStringLiteral("（３）主な契約（取引）の概要"));
    // Eight rows of 80 from 930 end at 1570.
    const int contractBottom = kContractTop + kContractRows * kContractRow;
    c.TextRectCC(kLeft, 1050, kContractHeadTop, kContractTop, QStringLiteral("件　　　名"));
    c.TextRectCC(1050, 1600, kContractHeadTop, kContractTop, QStringLiteral("相　手　方"));
    c.TextRectCC(1600, 1910, kContractHeadTop, kContractTop, QStringLiteral("金額（千円）"));
    // Each row draws only its top line. Row 0's line at 930 closes the header, and the frame gives
    // the bottom.
    for (int j = 0; j < kContractRows; ++j) {
        const int y = kContractTop + j * kContractRow;
        c.Line(kLeft, 1910, y, y);
    }
    for (const int x : {1050, 1600})
        c.Line(x, x, kContractHeadTop, contractBottom);
    c.PenWidth(2);
    c.RectLine(kLeft, 1910, kContractHeadTop, contractBottom);
    c.PenWidth(1);

    c.TextOut(kLeft, 1640, QStringLiteral("（４）使用する印鑑"));
    c.FontSize(9);
    c.TextOut(kLeft, 1700,
              QStringLiteral("　　　入札書、見積書、契約書、請書、請求書、領収書等に使用する印鑑を"
                             "押印してください。"));
    c.TextOut(kLeft, 1745,
              QStringLiteral("　　　（代理人を選任したときは、代理人が使用する印鑑を押印してくだ"
                             "さい。）"));
    blocks.drawSealForm(
        1810, {QStringLiteral("*社印及び代表者印を使用している場合は両方とも押印してください。")});
}

// Page 1, then page 2 and page 3 through NextPage, always in this order. Each data step draws only
// when `xml` is non-null, over the form just drawn.
void TDoc_velmar_ostrel::B1800_DrawPages(TXMLIniFile* xml)
{
    KvCanvas& c = Canvas();
    VelmarFormBlocks blocks(c);

    // Page 1: the application.
    B1800_DrawForm1();
    if (xml)
        blocks.drawWideApplicationData(*xml);

    // Page 2: the categories, by position in the list.
    NextPage([this] { B1800_DrawForm2(); });
    if (xml) {
        const QList<DocListItem> kinds =
            DocReadListItems(*xml, qx9::list::ShinseiGyoshuList(GyoshuCategory::Buppin));
        // Items are matched to rows by position only. Item e fills row e, and items past the 33rd
        // are dropped.
        for (int e = 0; e < kinds.size() && e < kCategories.size(); ++e) {
            const DocListItem& item = kinds.at(e);
            // A category whose ShinseiFlag is unmarked gets no mark, kinds, agency or products,
            // even if those values are set.
            if (!VelmarFormBlocks::marked(item.value(QStringLiteral("ShinseiFlag"))))
                continue;
            const int top = rowTop(e);
            const int middle = top + kRow / 2;
            c.FontName(KvFace::Mincho);
            c.FontHeight(30);
            // The ○ goes in the 申請 column (260–320), over the full row height.
            c.TextRectCC(260, 320, top, top + kRow, QStringLiteral("○"));
            c.FontName(KvFace::Gothic);
            for (int k = 0; k < 5; ++k) {
                // Eigyokubun1 to Eigyokubun5 map to kKindX[0] to kKindX[4], the 製造 to 物品の買取 boxes.
                if (VelmarFormBlocks::marked(item.value(QStringLiteral("Eigyokubun%1").arg(k + 1))))
                    c.TextOutCC(kKindX[k], (top + middle) / 2, QStringLiteral("■"));
            }
            blocks.leftFit(1360, 1980, top, middle, item.value(QStringLiteral("Dairiten")));
            blocks.leftFit(330, 1980, middle, top + kRow,
                           item.value(QStringLiteral("ToriatsukaiHimmoku")));
        }
    }

    // Page 3: the company, its main contracts and its seals.
    NextPage([this] { B1800_DrawForm3(); });
    if (!xml)
        return;
    blocks.drawFoundingData(*xml, 330, 430);
    c.FontName(KvFace::Gothic);
    c.FontSize(12);
    // If the node cannot be opened, the counts stay blank.
    if (xml->OpenNode(qx9::section::YakuinJugyoinsuJoho, false)) {
        for (int k = 0; k < 6; ++k)
            blocks.rightFit(countX(k) + 10, countX(k + 1) - 55, kCountTop, kCountBottom,
                            DocAmountText(read(*xml, kCounts[k].key), true));
    }
    // The read position returns to the root in either case, before the contract list is read.
    xml->OpenNode(QStringLiteral("/"), false);

    c.FontHeight(30);
    const QList<DocListItem> works =
        DocReadListItems(*xml, qx9::list::JissekiShosaiList(GyoshuCategory::Buppin));
    // For example, 11 contracts give shown = 8 and more = 3. Eight rows are filled, and the last
    // also names the three left out.
    const int shown = std::min<int>(static_cast<int>(works.size()), kContractRows);
    const int more = static_cast<int>(works.size()) - shown;
    for (int j = 0; j < kContractRows; ++j) {
        const int y1 = kContractTop + j * kContractRow;
        const int y2 = y1 + kContractRow;
        QString name;
        if (j < shown) {
            const DocListItem& w = works.at(j);
            name = w.value(QStringLiteral("Kemmei"));
            blocks.wrapFit(w.value(QStringLiteral("Hatchusha")), 1060, 1590, y1, y2, 40);
            blocks.rightFit(1610, 1895, y1, y2,
                            DocAmountText(w.value(QStringLiteral("Ukeoikingaku")), true));
        }
        // The note follows the last row's name after a full-width space, or stands alone when that
        // name is empty.
        if (j == kContractRows - 1 && more > 0)
            name += (name.isEmpty() ? QString() : QStringLiteral("　")) +
                    VelmarFormBlocks::moreText(more);
        // The name is drawn on every row, empty or not, so the last row can carry the note even
        // with fewer than eight contracts.
        blocks.wrapFit(name, 180, 1040, y1, y2, 40);
    }
}
