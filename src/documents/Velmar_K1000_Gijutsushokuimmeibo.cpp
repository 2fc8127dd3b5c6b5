// K1000 技術職員名簿: the technical staff list, A4 portrait, 30 staff to a page, with the
// number of supervising-engineer certificate holders after the last row.
#include "documents/DocListItems.h"
#include "documents/KvCanvas.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// Code boxes: five qualification codes of three cells, two trade codes of two cells and
// the certificate number in eight cells, every cell 43 wide.
constexpr int kQualificationLeft = 700;
// Five qualification boxes of three 43-wide cells each: 700 + 5 × 129 = 1345, which is exactly
// where the trade boxes begin.
constexpr int kQualificationBox = 129;
constexpr int kTradeLeft = 1345;
// Two trade boxes of two cells each: 1345 + 2 × 86 = 1517, which is where the certificate box
// begins.
constexpr int kTradeBox = 86;
constexpr int kCertificateLeft = 1517;
// The certificate box is 1861 − 1517 = 344 wide, that is eight cells of 43; the remarks column
// fills the rest up to kRight.
constexpr int kCertificateRight = 1861;
// The right edge of both the table and the certificate-holder box drawn under the last page's
// table.
constexpr int kRight = 1940;

// Builds one code box spanning X1..X1+width, whose value is laid out over `cells` cells with
// dotted dividers. Every box of a group except the first gets `joined` true, because the group's
// shared caption is drawn once through headTexts.
FormColumn codeColumn(int X1, int width, const QString& key, int cells, bool joined,
                      FormFormat format = FormFormat::Code)
{
    FormColumn c;
    c.X1 = X1;
    c.X2 = X1 + width;
    c.cell = FormCell{key, FormPlace::Cells, format, 0, 0, 0, cells};
    c.joinedHeading = joined;
    c.dottedCells = cells;
    return c;
}

} // namespace

const FormDescription& TDoc_velmar_ostrel::K1000_Form()
{
    // The lambda runs once, on the first call, and every later call returns the same description.
    static const FormDescription form = [] {
        FormDescription f;
        f.name = QStringLiteral("K1000_Gijutsushokuimmeibo");
        f.orientation = poPortrait;
        // The form comes with the first staff row: an empty list prints no form.
        f.whenNoRows = FormEmpty::MarkOnly;
        // The title sits in the 810..1290 × 220..300 rectangle, above the table head that starts
        // at 320.
        f.texts = {{{810, 1290, 220, 300},
                    QStringLiteral("技術職員名簿"),
                    {KvFace::Mincho, 20},
                    FormPlace::Just}};

        FormListBlock list;
        list.X1 = 150;
        list.X2 = kRight;
        list.headTop = 320;
        // The head is 320..460, which matches the span of the head texts. Rows of 75 run from 460,
        // so 30 rows end at 460 + 30 × 75 = 2710, above the certificate box at 2740 and the page
        // footer at 2800.
        list.firstRowTop = 460;
        list.rowHeight = 75;
        list.rowsPerPage = 30;
        list.captionFont = {KvFace::Mincho, 9};
        list.cellFont = {KvFace::Mincho, 9};

        FormColumn number;
        number.X1 = 150;
        number.X2 = 210;
        number.captions = {{QStringLiteral("No.")}};
        // Takes the row number rather than a record key.
        number.cell = FormCell{kFormRowNumber, FormPlace::Centre};
        FormColumn name;
        name.X1 = 210;
        name.X2 = 450;
        name.captions = {{QStringLiteral("氏　　名")}};
        name.cell = FormCell{QStringLiteral("Shimei"), FormPlace::LeftFit, FormFormat::Text, 5, 5};
        FormColumn birth;
        birth.X1 = 450;
        birth.X2 = kQualificationLeft;
        birth.captions = {{QStringLiteral("生　年　月　日")}};
        birth.cell = FormCell{QStringLiteral("Seinengappi"), FormPlace::Centre};
        list.columns = {number, name, birth};
        // Keys YushikakuNo1..5 at x 700, 829, 958, 1087 and 1216; the last box ends at 1345.
        for (int k = 0; k < 5; ++k)
            list.columns << codeColumn(kQualificationLeft + kQualificationBox * k,
                                       kQualificationBox,
                                       QStringLiteral("YushikakuNo%1").arg(k + 1), 3, k > 0);
        // GyoshuNo1 at 1345..1431 and GyoshuNo2 at 1431..1517.
        for (int k = 0; k < 2; ++k)
            list.columns << codeColumn(kTradeLeft + kTradeBox * k, kTradeBox,
                                       QStringLiteral("GyoshuNo%1").arg(k + 1), 2, k > 0);
        // The certificate's number is a number, not a code of a list.
        list.columns << codeColumn(kCertificateLeft, kCertificateRight - kCertificateLeft,
                                   QStringLiteral("KanrigijutsushaNo"), 8, false, FormFormat::Text);
        // Has no cell, so this column only gives the table its last strip up to kRight; its
        // caption is the vertical "備考" in headTexts.
        FormColumn remarks;
        remarks.X1 = kCertificateRight;
        remarks.X2 = kRight;
        list.columns << remarks;

        const FormFont caption{KvFace::Mincho, 9};
        // These captions replace the per-column captions over the code boxes, spanning the full
        // group widths.
        list.headTexts = {
            {{kQualificationLeft, kTradeLeft, 320, 460},
             QStringLiteral("有　資　格　区　分　コ　ー　ド"),
             caption},
            {{kTradeLeft, kCertificateLeft, 330, 373}, QStringLiteral("実務経験者"), caption},
            {{kTradeLeft, kCertificateLeft, 373, 416}, QStringLiteral("担当業種"), caption},
            {{kTradeLeft, kCertificateLeft, 416, 459}, QStringLiteral("コード"), caption},
            {{kCertificateLeft, kCertificateRight, 340, 390},
             QStringLiteral("監理技術者資格者証"),
             caption},
            {{kCertificateLeft, kCertificateRight, 390, 440}, QStringLiteral("交付番号"), caption},
            {{kCertificateRight, kRight, 345, 435},
             QStringLiteral("備考"),
             caption,
             FormPlace::JustTate},
        };
        list.footer = FormFooter::WhenSeveral;
        list.footerText = {{1050, 1050, 2800, 2800},
                           QStringLiteral("%1/%2"),
                           {KvFace::Mincho, 9},
                           FormPlace::Point};
        // Centres the "%1/%2" page text horizontally on x 1050 at y 2800.
        list.footerText.fit.anchor = KvAnchor::CT;
        f.list = list;

        // The certificate holders, under the last page's table.
        f.drawValues = [](KvCanvas& c, const FormData& data, const FormListPage& page) {
            // drawValues is handed each page, and this return limits the box to the page whose
            // number equals the page count.
            if (page.number != page.pages)
                return;
            c.FontName(KvFace::Mincho);
            c.FontStyle({});
            c.FontSize(9);
            c.PenWidth(1);
            c.PenStyle(psSolid);
            // The 1173..1940 box is split into the caption (1183..1679), the count set right
            // (1679..1880) and "名" (1880..1940).
            c.RectLine(1173, kRight, 2740, 2800);
            c.TextRectJust(1183, 1679, 2740, 2800,
                           QStringLiteral("監理技術者資格者証被交付者人数"));
            // The count comes from FormData.values, where the reader in K1000_Gijutsushokuimmeibo
            // stores it under the same key.
            c.TextRectRC(1679, 1880, 2740, 2800,
                         data.values.value(QStringLiteral("KanrigijutsushaSu")));
            c.TextRectCC(1880, kRight, 2740, 2800, QStringLiteral("名"));
        };
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::K1000_Gijutsushokuimmeibo()
{
    // The reader turns the source file into FormData: one record per staff list item, plus the one
    // summary value.
    RunForm(K1000_Form(), [](TXMLIniFile& xml) {
        FormData data;
        for (const DocListItem& person :
             DocReadListItems(xml, qx9::list::GijutsushokuimmeiboList(GyoshuCategory::Koji)))
            data.records << person.values;
        // The count lives in the list's info section, not in a list item, so the reader moves
        // there and then goes back to the root node.
        xml.OpenNode(qx9::section::GijutsushokuimmeiboJoho(GyoshuCategory::Koji), false);
        data.values.insert(QStringLiteral("KanrigijutsushaSu"),
                           xml.ReadString(QStringLiteral("KanrigijutsushaSu"), QString()));
        xml.OpenNode(QStringLiteral("/"), false);
        return data;
    });
}
