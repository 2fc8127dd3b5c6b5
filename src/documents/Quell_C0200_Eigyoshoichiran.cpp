// 営業所一覧表: the list of offices, one A4 landscape page of ten ruled rows, printed by
// every category. Only a delegate office is filled in (row 1); the applicant adds any
// other office by hand.
#include "documents/DocCompose.h"
#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/TXMLIniFile.h"

namespace {

// Column edges: number, office name, postcode, address, telephone/fax.
constexpr int kCol[] = {150, 240, 1000, 1250, 2270, 2820};
constexpr int kTop = 420;
constexpr int kHeadBottom = 540;
constexpr int kInset = 10;

FormCell insetCell(const QString& key, FormPlace place)
{
    FormCell cell{key, place};
    cell.insetLeft = kInset;
    cell.insetRight = kInset;
    return cell;
}

} // namespace

const FormDescription& TDoc_quell_marsk::C0200_Form()
{
    static const FormDescription form = [] {
        FormDescription f;
        f.name = QStringLiteral("C0200_Eigyoshoichiran");
        f.orientation = poLandscape;
        f.texts = {{{150, 2820, 300, 380},
                    QStringLiteral("営　業　所　一　覧　表"),
                    {KvFace::Gothic, 18},
                    FormPlace::Centre}};
        FormListBlock list;
        list.X1 = kCol[0];
        list.X2 = kCol[5];
        list.headTop = kTop;
        list.firstRowTop = kHeadBottom;
        list.rowHeight = 140;
        list.rowsPerPage = 10;
        list.frameWidth = 2;
        list.ruleWidth = 2;
        list.captionFont = {KvFace::Gothic, 10.5, {}, 30};
        list.cellFont = list.captionFont;
        list.wrapRowHeight = 30;

        FormColumn number =
            QuellColumn(kCol[0], kCol[1], {}, FormCell{kFormRowNumber, FormPlace::Centre});
        number.captions = {{QStringLiteral("番　号"),
                            FormPlace::JustTate,
                            {kCol[0], kCol[1], kTop + 15, kHeadBottom - 15}}};
        // The name in four justified rows of 30, 25 units a character, from 10 below the
        // row's top.
        FormCell name = insetCell(QStringLiteral("Name"), FormPlace::JustRows);
        name.insetTop = 10;
        name.font = FormFont{KvFace::Gothic, 8};
        name.fit.rows = 4;
        name.fit.charWidth = 25;
        FormColumn postcode = QuellColumn(kCol[2], kCol[3], {},
                                          FormCell{QStringLiteral("Postcode"), FormPlace::Centre});
        postcode.captions = {
            {QStringLiteral("郵　便"), FormPlace::Centre, {kCol[2], kCol[3], kTop + 15, kTop + 60}},
            {QStringLiteral("番　号"),
             FormPlace::Centre,
             {kCol[2], kCol[3], kTop + 60, kHeadBottom - 15}}};
        // Telephone above fax in the last column.
        FormColumn phone = QuellColumn(kCol[4], kCol[5], {QStringLiteral("電話・ＦＡＸ番号")},
                                       insetCell(QStringLiteral("TEL"), FormPlace::LeftFit));
        phone.lower = insetCell(QStringLiteral("FAX"), FormPlace::LeftFit);
        list.columns = {number,
                        QuellColumn(kCol[1], kCol[2], {QStringLiteral("営 業 所 名 称")}, name),
                        postcode,
                        QuellColumn(kCol[3], kCol[4], {QStringLiteral("所 在 地")},
                                    insetCell(QStringLiteral("Address"), FormPlace::Wrapped)),
                        phone};
        f.list = list;
        return f;
    }();
    return form;
}

void TDoc_quell_marsk::C0200_Eigyoshoichiran()
{
    RunForm(C0200_Form(), [](TXMLIniFile& xml) {
        FormData data;
        // Only a delegate office has a row; the delegate page keeps its values after 無.
        if (xml.ReadString(QStringLiteral("DairininFlag"), QString()) != u"1")
            return data;
        const auto value = [&xml](const char* key) {
            return xml.ReadString(QString::fromLatin1(key), QString());
        };
        data.records << FormRecord{
            {QStringLiteral("Name"), DocTradeNameLine(xml, DocParty::Delegate)},
            {QStringLiteral("Postcode"), QuellPostcodeText(value("Inin_Yubimbango"))},
            {QStringLiteral("Address"), DocAddress(xml, DocParty::Delegate)},
            {QStringLiteral("TEL"), QStringLiteral("TEL ") + value("Inin_TEL")},
            {QStringLiteral("FAX"), QStringLiteral("FAX ") + value("Inin_FAX")}};
        return data;
    });
}
