// G1400 技術職員名簿: the consultants' technical staff list, A4 portrait, 20 staff to a
// page, with a circle under 測量士, 測量士補 and 浄化槽設備士 for the staff who hold them.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormBlocks.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// A caption line that takes its box from the column.
FormCaption line(const QString& text)
{
    // Only the text is set; the caption's box is left at its default, so the column supplies it.
    FormCaption caption;
    caption.text = text;
    return caption;
}

// Five boxes of 132 from x 770 end at 1430, exactly where the first mark column begins.
constexpr int kCodes = 5;
constexpr int kCodeLeft = 770;
constexpr int kCodeBox = 132;

// The qualifications with a column of their own, by code.
struct MarkColumn
{
    int code;
    int X1, X2;
    const char* key;
};
// Three adjacent 140-wide columns running from 1430 to the list's right edge at 1850. Each one is
// keyed by the qualification code that sets its mark.
constexpr MarkColumn kMarks[] = {
    {7, 1430, 1570, "Mark007"}, {8, 1570, 1710, "Mark008"}, {33, 1710, 1850, "Mark033"}};

} // namespace

const FormDescription& TDoc_velmar_ostrel::G1400_Form()
{
    // The description is built once, on first use, and is shared by every later call.
    static const FormDescription form = [] {
        const FormFont caption{KvFace::Gothic, 9};
        FormDescription f;
        f.name = QStringLiteral("G1400_Gijutsushokuimmeibo");
        f.orientation = poPortrait;
        f.texts = {
            {{610, 1360, 250, 330},
             QStringLiteral("技術職員名簿"),
             {KvFace::Gothic, 16},
             FormPlace::Just},
            {{1240, 1380, 390, 440},
             QStringLiteral("申請者"),
             {KvFace::Gothic, 10.5},
             FormPlace::Right},
        };
        f.rules = {{{1390, 1850, 445, 445}}};
        f.fields = {{QStringLiteral("Applicant"),
                     {{1390, 1850, 390, 440},
                      QString(),
                      {KvFace::Gothic, 10.5, {}, 30},
                      FormPlace::LeftFit},
                     FormFormat::Text}};
        // With no staff the document has no page with a form.
        f.whenNoRows = FormEmpty::MarkOnly;

        FormListBlock list;
        list.X1 = 220;
        list.X2 = 1850;
        list.headTop = 510;
        list.firstRowTop = 710;
        list.rowHeight = 80;
        // Twenty rows of 80 from 710 end at 2310, just above the page footer at 2340.
        list.rowsPerPage = 20;
        list.captionFont = caption;
        list.cellFont = {KvFace::Gothic, 10.5, {}, 30};
        list.frameWidth = 4;

        FormColumn name;
        name.X1 = 220;
        name.X2 = 580;
        name.captions = {line(QStringLiteral("氏名"))};
        name.cell =
            FormCell{QStringLiteral("Shimei"), FormPlace::LeftFit, FormFormat::Text, 10, 10};
        FormColumn born;
        born.X1 = 580;
        born.X2 = 770;
        born.captions = {line(QStringLiteral("生年月日"))};
        born.cell =
            FormCell{QStringLiteral("Seinengappi"), FormPlace::Centre, FormFormat::Text, 10, 10};
        list.columns = {name, born};
        // Five code boxes of three cells under one caption.
        for (int k = 0; k < kCodes; ++k) {
            FormColumn code;
            code.X1 = kCodeLeft + kCodeBox * k;
            code.X2 = code.X1 + kCodeBox;
            // Every box after the first joins the first box's heading, so the single head text
            // below can span all five (770–1430).
            code.joinedHeading = k > 0;
            code.dottedCells = 3;
            code.cell = FormCell{QStringLiteral("YushikakuNo%1").arg(k + 1), FormPlace::Cells,
                                 FormFormat::Code};
            code.cell->cells = 3;
            list.columns << code;
        }
        list.headTexts = {
            {{kCodeLeft, kCodeLeft + kCodeBox * kCodes, list.headTop, list.firstRowTop},
             QStringLiteral("有資格区分コード"),
             caption,
             FormPlace::Centre}};
        const QStringList markCaptions[] = {{QStringLiteral("測量士")},
                                            {QStringLiteral("測量士補")},
                                            {QStringLiteral("浄化槽"), QStringLiteral("設備士")}};
        for (int m = 0; m < 3; ++m) {
            FormColumn mark;
            mark.X1 = kMarks[m].X1;
            mark.X2 = kMarks[m].X2;
            const QStringList& lines = markCaptions[m];
            for (int l = 0; l < lines.size(); ++l) {
                // Written top to bottom, side by side when there are two lines.
                const int width = (mark.X2 - mark.X1) / static_cast<int>(lines.size());
                const int right = mark.X2 - width * l;
                mark.captions << FormCaption{
                    lines.at(l),
                    FormPlace::JustTate,
                    {right - width + 20, right - 20, list.headTop + 20, list.firstRowTop - 20}};
            }
            mark.cell =
                FormCell{QString::fromLatin1(kMarks[m].key), FormPlace::Centre, FormFormat::Text};
            list.columns << mark;
        }
        // The footer is added only when there is more than one page.
        list.footer = FormFooter::WhenSeveral;
        list.footerText = {{220, 1850, 2340, 2390},
                           QStringLiteral("%1/%2"),
                           {KvFace::Gothic, 10.5},
                           FormPlace::Point};
        // The footer point is taken as the centre-top of the text.
        list.footerText.fit.anchor = KvAnchor::CT;
        f.list = list;
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::G1400_Gijutsushokuimmeibo()
{
    RunForm(G1400_Form(), [](TXMLIniFile& xml) { return G1400_Data(xml); });
}

FormData TDoc_velmar_ostrel::G1400_Data(TXMLIniFile& xml)
{
    FormData data;
    data.values.insert(QStringLiteral("Applicant"), DocTradeNameLine(xml));
    for (const DocListItem& item :
         DocReadListItems(xml, qx9::list::GijutsushokuimmeiboList(GyoshuCategory::Gyomu))) {
        // The item's own values are copied in, so the YushikakuNo1 … 5 keys fill the code boxes
        // directly. Only the mark keys are added here.
        FormRecord record = item.values;
        // Codes compare as numbers: "7" and "007" are the same qualification.
        for (int k = 1; k <= kCodes; ++k) {
            // Parsing the code as a number means "7" and "007" match the same column.
            const int code =
                VelmarFormBlocks::codeNumber(item.value(QStringLiteral("YushikakuNo%1").arg(k)));
            for (const MarkColumn& mark : kMarks) {
                // A code held in more than one box just writes the same ○ again, and codes not
                // listed in kMarks add nothing.
                if (code == mark.code)
                    record.insert(QString::fromLatin1(mark.key), QStringLiteral("○"));
            }
        }
        data.records << record;
    }
    return data;
}
