// G1100 測量・建設コンサルタント等競争入札参加資格審査申請書: the consultants' application
// form, one A4 portrait page with the applicant, the delegate office, the services applied
// for and the registrations held.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormParts.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The lower table: rows of 70 from its top; the services on the left, the
// registrations on the right.
constexpr int kTableTop = 2150;
// Seven service rows end at rowTop(7) = 2640. Eight registration slots reach 2710, and the frame
// runs on to 2740.
constexpr int kTableBottom = 2740;
constexpr int kRow = 70;
constexpr int kServiceRows = 7;
// Rows 0 to 4 hold the named registrations and rows 6 and 7 hold the others. Row 5 is only filled
// when a sixth registration name matches.
constexpr int kRegistrationRows = 8;
// The first two registrations that are none of the named five go in these rows.
constexpr int kOtherRows[] = {6, 7};

// Service number of each row of the left part; 0 stands for the unlabelled row and
// matches no service.
constexpr int kServiceNumbers[kServiceRows] = {1, 2, 3, 4, 5, 0, 42};

// The captions are indexed by row, in step with kServiceNumbers, and row 5 stays uncaptioned.
const QStringList kServiceCaptions = {QStringLiteral("測量"),
                                      QStringLiteral("建設コンサルタント"),
                                      QStringLiteral("建築（設備）設計"),
                                      QStringLiteral("地質調査"),
                                      QStringLiteral("補償コンサルタント"),
                                      QString(),
                                      QStringLiteral("その他")};
// There are only seven entries, so registration row 7 has no caption. The printed "補償コンサルタント"
// differs from the name matched in kRegistrationNames.
const QStringList kRegistrationCaptions = {QStringLiteral("測量"),
                                           QStringLiteral("建設コンサルタント"),
                                           QStringLiteral("建築士事務所"),
                                           QStringLiteral("地質業者"),
                                           QStringLiteral("補償コンサルタント"),
                                           QString(),
                                           QStringLiteral("その他")};
// The registration page's names of the five registrations the form has rows for.
const QStringList kRegistrationNames = {
    QStringLiteral("測量"), QStringLiteral("建設コンサルタント"), QStringLiteral("建築士事務所"),
    QStringLiteral("地質業者"), QStringLiteral("補償関係コンサルタント")};

// Its category picks the delegation period that G1100_Shinseisho reads from the master list.
const VelmarApplicationHeader kHeader{
    QStringLiteral("測量・建設ｺﾝｻﾙﾀﾝﾄ等競争入札参加資格審査申請書"),
    {QStringLiteral("において、Velmar市が実施する測量・建設コンサルタント等業務の競争入札に関"
                    "し、競争"),
     QStringLiteral("入札参加者の資格審査を受けたいので、関係書類を添えて申請します。"),
     QStringLiteral("　なお、この申請書及び添付書類のすべての記載事項は事実と相違ないことを誓約"
                    "するとともに、市税の"),
     QStringLiteral("納付状況についての確認を行うことに同意します。")},
    DocPeriodCategory::Gyomu};

int rowTop(int row)
{
    // Row 0 starts at 2150 and row 3 starts at 2150 + 210 = 2360.
    return kTableTop + kRow * row;
}

// The slot of a value in row `row` of the lower table.
QString rowKey(const char* key, int row)
{
    // The same key names the slot in G1100_Form and the value in G1100_Data, for example
    // "Service0" or "RegistrationDate6".
    return QString::fromLatin1(key) + QString::number(row);
}

QString registrationNumber(const DocListItem& item)
{
    // Only an empty number is replaced by a space, so a missing number still prints as "第   号". A
    // number such as 15 gives "第 15 号".
    QString number = item.value(QStringLiteral("TorokuNo"));
    if (number.isEmpty())
        number = QStringLiteral(" ");
    return QStringLiteral("第 ") + number + QStringLiteral(" 号");
}

QString registrationDate(const DocListItem& item)
{
    // A registration without a date prints the blank era template instead of nothing.
    return DocDateText(item.value(QStringLiteral("Torokunengappi")), 3,
                       QStringLiteral("令和　年　月　日"));
}

} // namespace

const FormDescription& TDoc_velmar_ostrel::G1100_Form()
{
    static const FormDescription form = [] {
        FormDescription f;
        f.name = QStringLiteral("G1100_Shinseisho");
        f.orientation = poPortrait;
        // The header, then the applicant and the delegate blocks; the delegate's values are keyed
        // under "Delegate", as G1100_Data fills them.
        formAppend(f, velmarApplicationHeaderForm(kHeader));
        formAppend(f, velmarPartyBlockForm(kVelmarG1100Applicant,
                                           QStringLiteral(" ◇住所・氏名等（本人）"), QString()));
        formAppend(f, velmarPartyBlockForm(kVelmarG1100Delegate,
                                           QStringLiteral(" ◆代理人を選任した場合"),
                                           QStringLiteral("Delegate")));

        // The services and registrations table.
        for (int row = 1; row <= kServiceRows; ++row)
            f.rules << formLine(250, 800, rowTop(row), rowTop(row));
        // The registration half gets seven inner rules, for its eight rows.
        for (int row = 1; row < kRegistrationRows; ++row)
            f.rules << formLine(890, 1910, rowTop(row), rowTop(row));
        // The mark column's edge at 320 stops at rowTop(7), under the last service row. The
        // heavier line at 800 parts services from registrations.
        f.rules << formLine(250, 250, kTableTop, kTableBottom)
                << formLine(320, 320, kTableTop, rowTop(kServiceRows))
                << formLine(890, 890, kTableTop, kTableBottom)
                << formLine(1270, 1270, kTableTop, kTableBottom)
                << formLine(1540, 1540, kTableTop, kTableBottom)
                << formLine(800, 800, kTableTop, kTableBottom, 4)
                << FormRule{.box = {170, 1910, kTableTop, kTableBottom},
                            .width = 4,
                            .shape = FormRule::Shape::Frame};

        const FormFont gothic{KvFace::Gothic, 10.5};
        const FormFont small{KvFace::Gothic, 8};
        // Both vertical captions stand in the narrow strips left of each half, 190 to 230 and 810
        // to 870.
        f.texts << FormText{{190, 230, 2240, 2650},
                            QStringLiteral("資格審査を申請する業務"),
                            gothic,
                            FormPlace::JustTate}
                << FormText{{810, 870, 2240, 2650},
                            QStringLiteral("登録番号及び登録年月日"),
                            gothic,
                            FormPlace::JustTate};
        // Both caption lists have seven entries, so one loop over kServiceRows sets the captions
        // of both halves.
        for (int row = 0; row < kServiceRows; ++row)
            f.texts << FormText{{330, 790, rowTop(row), rowTop(row + 1)},
                                kServiceCaptions.at(row),
                                small,
                                FormPlace::Left}
                    << FormText{{910, 1260, rowTop(row), rowTop(row + 1)},
                                kRegistrationCaptions.at(row),
                                small,
                                FormPlace::Left};
        // The contact block starts at 2750, just under the table's bottom at 2740.
        formAppend(f, velmarContactForm(2750));

        // The values.
        const FormFont values{KvFace::Gothic, 10.5, {}, 30};
        FormSlot date{QStringLiteral("Date"),
                      {{1450, 1900, 730, 770}, {}, values, FormPlace::Rect},
                      FormFormat::EraDate};
        // The date is set against the right edge of its box.
        date.cell.fit.anchor = KvAnchor::RT;
        f.fields << date;
        // Each service's slot is the narrow column from 250 to 320, left of its caption, where the
        // data puts "○".
        for (int row = 0; row < kServiceRows; ++row)
            f.fields << FormSlot{rowKey("Service", row),
                                 {{250, 320, rowTop(row), rowTop(row + 1)}, {}, values}};
        const auto fit = [&](const QString& name, FormBox box, KvAnchor anchor) {
            FormSlot slot{name, {box, {}, values, FormPlace::Fit}};
            slot.cell.fit.anchor = anchor;
            return slot;
        };
        // Every registration row gets all three slots, but names are only supplied for the rows of
        // the others.
        for (int row = 0; row < kRegistrationRows; ++row) {
            const int top = rowTop(row);
            f.fields << fit(rowKey("RegistrationName", row), {1010, 1260, top, top + kRow},
                            KvAnchor::LC)
                     << fit(rowKey("RegistrationNumber", row), {1280, 1530, top, top + kRow},
                            KvAnchor::CC)
                     << fit(rowKey("RegistrationDate", row), {1550, 1900, top, top + kRow},
                            KvAnchor::CC);
        }
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::G1100_Shinseisho()
{
    // The header values come from the master list's period for the consultant category and read
    // nothing from the file; without the master list, the period stays empty.
    RunForm(G1100_Form(), FormSource{[](TXMLIniFile& xml) { return G1100_Data(xml); },
                                     [this] {
                                         QString period;
                                         if (const auto master = OpenMaster())
                                             period =
                                                 DocReadAgency(*master, kHeader.category).Ininkikan;
                                         return velmarApplicationHeaderValues(kHeader, period);
                                     }});
}

FormData TDoc_velmar_ostrel::G1100_Data(TXMLIniFile& xml)
{
    FormData data;
    data.values.insert(QStringLiteral("Date"),
                       xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString()));
    // The empty prefix and "Delegate" match the keys of the two party blocks in G1100_Form.
    velmarPartyBlockValues(data, xml, DocParty::Company, QString());
    velmarPartyBlockValues(data, xml, DocParty::Delegate, QStringLiteral("Delegate"));
    velmarContactValues(data, xml);

    // Services applied for: a blank pick is no application.
    const QList<DocListItem> services =
        DocReadListItems(xml, qx9::list::ShinseiGyoshuList(GyoshuCategory::Gyomu));
    // Each service row takes the first listed service whose number matches. Row 5 (number 0) is
    // skipped, and row 6 matches service 42.
    for (int row = 0; row < kServiceRows; ++row) {
        if (kServiceNumbers[row] == 0)
            continue;
        for (const DocListItem& item : services) {
            if (VelmarFormBlocks::codeNumber(item.value(QStringLiteral("No1"))) !=
                kServiceNumbers[row])
                continue;
            // The loop stops at the first match whether or not it is marked, so a later item with
            // the same number is never looked at.
            if (VelmarFormBlocks::marked(item.value(QStringLiteral("ShinseiFlag"))))
                data.values.insert(rowKey("Service", row), QStringLiteral("○"));
            break;
        }
    }

    // Registrations: the five named ones in their rows, then the first two others.
    const QList<DocListItem> registrations =
        DocReadListItems(xml, qx9::list::TorokuKyokaNoList_Gyomu);
    // For each named registration, only the first item with that exact name is used. Its number
    // and date fill the row with that name's index.
    for (int row = 0; row < kRegistrationNames.size(); ++row) {
        for (const DocListItem& item : registrations) {
            if (item.value(QStringLiteral("TorokuMei")) != kRegistrationNames.at(row))
                continue;
            data.values.insert(rowKey("RegistrationNumber", row), registrationNumber(item));
            data.values.insert(rowKey("RegistrationDate", row), registrationDate(item));
            break;
        }
    }
    // The others skip items with a blank (trimmed) number and any with a named type, even one with
    // a blank number that gave the named row its value.
    QList<DocListItem> others;
    for (const DocListItem& item : registrations) {
        if (DocTrim(item.value(QStringLiteral("TorokuNo"))).isEmpty() ||
            kRegistrationNames.contains(item.value(QStringLiteral("TorokuMei"))))
            continue;
        others << item;
    }
    // At most two others are shown, one per entry of kOtherRows.
    const int shown = std::min<int>(static_cast<int>(others.size()), std::size(kOtherRows));
    for (int k = 0; k < shown; ++k) {
        const DocListItem& item = others.at(k);
        // The first other goes in row 6 and the second in row 7.
        const int row = kOtherRows[k];
        data.values.insert(rowKey("RegistrationName", row),
                           item.value(QStringLiteral("TorokuMei")));
        data.values.insert(rowKey("RegistrationNumber", row), registrationNumber(item));
        QString date = registrationDate(item);
        // The form has two rows for the others; the rest is counted on the last one.
        if (k == shown - 1 && others.size() > shown)
            date += QStringLiteral("　") +
                    VelmarFormBlocks::moreText(static_cast<int>(others.size()) - shown);
        data.values.insert(rowKey("RegistrationDate", row), date);
    }
    return data;
}
