// 営業所一覧: the list of offices, one A4 portrait page of 15 ruled rows. The construction
// and the consultant print pages each have a row for it; both draw this same list. Only
// a delegate office is filled in (the first row); the applicant adds others by hand.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

namespace {

// The table: column edges (name, applied trades, address, telephone/fax), the heading
// and 15 rows of 126 units that fill the frame down to y 2540.
constexpr int kCol[] = {210, 660, 1040, 1600, 1960};
constexpr int kTop = 530;
constexpr int kHeadBottom = 650;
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
    const QList<DocListItem> items = DocReadListItems(xml, qx9::list::KeishinList);
    QStringList names;
    for (const DocListItem& item : items) {
        // The grid's pick list offers a blank to take a wish back: that is no wish.
        if (DocTrim(item.value(QStringLiteral("ShinseiFlag"))).isEmpty() ||
            item.value(QStringLiteral("P")).isEmpty())
            continue;
        const QString name =
            dm.KV_XMLDataSearch(*master, mst::list::KeishinList, QStringLiteral("No"),
                                item.value(QStringLiteral("No1")), QStringLiteral("Ryakumei"));
        if (!name.isEmpty())
            names << name;
    }
    return names.join(u',');
}

FormCell topWrapped(const QString& key, int kinsoku = 0)
{
    return FormCell{key,    FormPlace::WrappedTopFit, FormFormat::Text, kInset, kInset, kPad, 0,
                    kinsoku};
}

} // namespace

const FormDescription& TDoc_velmar_ostrel::K0400_Form()
{
    static const FormDescription form = [] {
        FormDescription f;
        f.name = QStringLiteral("K0400_Eigyoshoichiran");
        f.orientation = poPortrait;
        const FormFont note{KvFace::Gothic, 8};
        f.texts = {
            {{810, 1290, 400, 470},
             QStringLiteral("営業所一覧"),
             {KvFace::Gothic, 18},
             FormPlace::Just},
            {{kCol[0], kCol[0], 2560, 2560},
             QStringLiteral("１　本表は申請日現在で作成すること。"),
             note,
             FormPlace::At},
            {{kCol[0], kCol[0], 2595, 2595},
             QStringLiteral("２　「名称」欄には、商号又は名称に続けて営業所名（支店名等）を記入す"
                            "ること。"),
             note,
             FormPlace::At},
            {{kCol[0], kCol[0], 2630, 2630},
             QStringLiteral("３　「申請業種」欄には、当該営業所で申請する許可業種を略称で記入する"
                            "こと。"),
             note,
             FormPlace::At},
            {{kCol[0] + 2 * kvPointsToUnits(8), 0, 2665, 2665},
             QStringLiteral("例　土木→「土」　建設→「建」　とび・土工コンクリート→「と」"),
             note,
             FormPlace::At},
        };
        // Telephone above fax in the heading too.
        const int middle = (kTop + kHeadBottom) / 2;
        f.rules = {{{kCol[3], kCol[4], middle, middle}, 1, psDot}};

        FormListBlock list;
        list.X1 = kCol[0];
        list.X2 = kCol[4];
        list.headTop = kTop;
        list.firstRowTop = kHeadBottom;
        list.rowHeight = 126;
        list.rowsPerPage = 15;
        list.frameWidth = 5;
        list.captionFont = {KvFace::Gothic, 10.5};
        list.cellFont = {KvFace::Gothic, 8, {}, kLine};
        list.wrapRowHeight = kLine;

        FormColumn name;
        name.X1 = kCol[0];
        name.X2 = kCol[1];
        name.captions = {{QStringLiteral("名称")}};
        name.cell = topWrapped(QStringLiteral("TradeName"));
        FormColumn trades;
        trades.X1 = kCol[1];
        trades.X2 = kCol[2];
        trades.captions = {{QStringLiteral("申請業種")}};
        trades.cell = topWrapped(QStringLiteral("Trades"), 2);
        FormColumn address;
        address.X1 = kCol[2];
        address.X2 = kCol[3];
        address.captions = {{QStringLiteral("所在地")}};
        FormColumn phone;
        phone.X1 = kCol[3];
        phone.X2 = kCol[4];
        phone.captions = {{QStringLiteral("電話番号")}, {QStringLiteral("ＦＡＸ番号")}};
        phone.cell =
            FormCell{QStringLiteral("TEL"), FormPlace::Left, FormFormat::Text, kInset, kInset};
        phone.lower =
            FormCell{QStringLiteral("FAX"), FormPlace::Left, FormFormat::Text, kInset, kInset};
        list.columns = {name, trades, address, phone};
        // The postcode line, then the address under it in the rows left.
        const int left = kCol[2] + kInset;
        const int right = kCol[3] - kInset;
        FormCell postcode{QStringLiteral("Postcode"), FormPlace::Rect};
        postcode.fit.anchor = KvAnchor::LT;
        list.rowParts = {
            {{left, right, kPad, kPad + kLine}, postcode},
            {{left, right, kPad + kLine, kPad + 4 * kLine},
             {QStringLiteral("Address"), FormPlace::WrappedTopFit}},
        };
        f.list = list;
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::K0400_Eigyoshoichiran()
{
    RunForm(K0400_Form(), [this](TXMLIniFile& xml) { return Eigyoshoichiran_Data(xml); });
}

FormData TDoc_velmar_ostrel::Eigyoshoichiran_Data(TXMLIniFile& xml)
{
    FormData data;
    // Only a delegate office has a row of its own; the rows stay blank otherwise.
    if (xml.ReadString(QStringLiteral("DairininFlag"), QString()) != u"1")
        return data;
    const auto master = OpenMaster();
    // A postcode never typed is stored as seven blanks and prints nothing.
    const QString postcode = xml.ReadString(QStringLiteral("Inin_Yubimbango"), QString());
    data.records << FormRecord{
        {QStringLiteral("TradeName"), DocTradeNameLine(xml, DocParty::Delegate)},
        {QStringLiteral("Trades"), appliedTrades(xml, master.get(), DataModule())},
        // A postcode prints only with its seven characters.
        {QStringLiteral("Postcode"),
         DocTrim(postcode).isEmpty() ? QString() : DocPostcodeText(postcode)},
        {QStringLiteral("Address"), DocAddress(xml, DocParty::Delegate)},
        {QStringLiteral("TEL"),
         QStringLiteral("TEL ") + xml.ReadString(QStringLiteral("Inin_TEL"), QString())},
        {QStringLiteral("FAX"),
         QStringLiteral("FAX ") + xml.ReadString(QStringLiteral("Inin_FAX"), QString())},
    };
    return data;
}
