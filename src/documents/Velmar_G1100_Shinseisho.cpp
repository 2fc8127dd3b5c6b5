// G1100 測量・建設コンサルタント等競争入札参加資格審査申請書: the consultants' application
// form, one A4 portrait page with the applicant, the delegate office, the services applied
// for and the registrations held.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormBlocks.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The lower table: rows of 70 from its top; the services on the left, the
// registrations on the right.
constexpr int kTableTop = 2150;
constexpr int kTableBottom = 2740;
constexpr int kRow = 70;
constexpr int kServiceRows = 7;
constexpr int kRegistrationRows = 8;
// The first two registrations that are none of the named five go in these rows.
constexpr int kOtherRows[] = {6, 7};

// Service number of each row of the left part; 0 stands for the unlabelled row and
// matches no service.
constexpr int kServiceNumbers[kServiceRows] = {1, 2, 3, 4, 5, 0, 42};

const QStringList kServiceCaptions = {QStringLiteral("測量"),
                                      QStringLiteral("建設コンサルタント"),
                                      QStringLiteral("建築（設備）設計"),
                                      QStringLiteral("地質調査"),
                                      QStringLiteral("補償コンサルタント"),
                                      QString(),
                                      QStringLiteral("その他")};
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
    return kTableTop + kRow * row;
}

QString registrationNumber(const DocListItem& item)
{
    QString number = item.value(QStringLiteral("TorokuNo"));
    if (number.isEmpty())
        number = QStringLiteral(" ");
    return QStringLiteral("第 ") + number + QStringLiteral(" 号");
}

QString registrationDate(const DocListItem& item)
{
    return DocDateText(item.value(QStringLiteral("Torokunengappi")), 3,
                       QStringLiteral("令和　年　月　日"));
}

} // namespace

void TDoc_velmar_ostrel::G1100_Shinseisho()
{
    RunDocument(
        poPortrait, [this] { G1100_DrawForm(); },
        [this](TXMLIniFile& xml) { G1100_DrawData(xml); });
}

void TDoc_velmar_ostrel::G1100_DrawForm()
{
    KvCanvas& c = Canvas();
    VelmarFormBlocks blocks(c);
    QString period;
    if (const auto master = OpenMaster())
        period = DocReadAgency(*master, kHeader.category).Ininkikan;
    blocks.drawApplicationHeader(kHeader, period);
    blocks.drawPartyForm(kVelmarG1100Applicant, QStringLiteral(" ◇住所・氏名等（本人）"));
    blocks.drawPartyForm(kVelmarG1100Delegate, QStringLiteral(" ◆代理人を選任した場合"));

    // The services and registrations table.
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);
    for (int row = 1; row < kServiceRows; ++row)
        c.Line(250, 800, rowTop(row), rowTop(row));
    c.Line(250, 800, rowTop(kServiceRows), rowTop(kServiceRows));
    for (int row = 1; row < kRegistrationRows; ++row)
        c.Line(890, 1910, rowTop(row), rowTop(row));
    c.Line(250, 250, kTableTop, kTableBottom);
    c.Line(320, 320, kTableTop, rowTop(kServiceRows));
    c.Line(890, 890, kTableTop, kTableBottom);
    c.Line(1270, 1270, kTableTop, kTableBottom);
    c.Line(1540, 1540, kTableTop, kTableBottom);
    c.PenWidth(4);
    c.Line(800, 800, kTableTop, kTableBottom);
    c.RectLine(170, 1910, kTableTop, kTableBottom);
    c.PenWidth(1);

    c.FontName(KvFace::Gothic);
    c.FontSize(10.5);
    c.TextRectJustTate(190, 230, 2240, 2650, QStringLiteral("資格審査を申請する業務"));
    c.TextRectJustTate(810, 870, 2240, 2650, QStringLiteral("登録番号及び登録年月日"));
    c.FontSize(8);
    for (int row = 0; row < kServiceRows; ++row)
        c.TextRectLC(330, 790, rowTop(row), rowTop(row + 1), kServiceCaptions.at(row));
    for (int row = 0; row < kServiceRows; ++row)
        c.TextRectLC(910, 1260, rowTop(row), rowTop(row + 1), kRegistrationCaptions.at(row));

    blocks.drawContactForm(2750);
}

void TDoc_velmar_ostrel::G1100_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    VelmarFormBlocks blocks(c);
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontHeight(30);
    c.TextRectRT(1450, 1900, 730, 770,
                 DocDateText(xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), QString()), 3,
                             kDocBlankEraDate));
    blocks.drawPartyData(xml, kVelmarG1100Applicant, DocParty::Company);
    blocks.drawPartyData(xml, kVelmarG1100Delegate, DocParty::Delegate);
    blocks.drawContactData(xml, 2750);

    // Services applied for: a blank pick is no application.
    c.FontHeight(30);
    const QList<DocListItem> services =
        DocReadListItems(xml, qx9::list::ShinseiGyoshuList(GyoshuCategory::Gyomu));
    for (int row = 0; row < kServiceRows; ++row) {
        if (kServiceNumbers[row] == 0)
            continue;
        for (const DocListItem& item : services) {
            if (VelmarFormBlocks::codeNumber(item.value(QStringLiteral("No1"))) !=
                kServiceNumbers[row])
                continue;
            if (VelmarFormBlocks::marked(item.value(QStringLiteral("ShinseiFlag"))))
                c.TextRectCC(250, 320, rowTop(row), rowTop(row + 1), QStringLiteral("○"));
            break;
        }
    }

    // Registrations: the five named ones in their rows, then the first two others.
    const QList<DocListItem> registrations =
        DocReadListItems(xml, qx9::list::TorokuKyokaNoList_Gyomu);
    for (int row = 0; row < kRegistrationNames.size(); ++row) {
        for (const DocListItem& item : registrations) {
            if (item.value(QStringLiteral("TorokuMei")) != kRegistrationNames.at(row))
                continue;
            blocks.centreFit(1280, 1530, rowTop(row), rowTop(row + 1), registrationNumber(item));
            blocks.centreFit(1550, 1900, rowTop(row), rowTop(row + 1), registrationDate(item));
            break;
        }
    }
    QList<DocListItem> others;
    for (const DocListItem& item : registrations) {
        if (DocTrim(item.value(QStringLiteral("TorokuNo"))).isEmpty() ||
            kRegistrationNames.contains(item.value(QStringLiteral("TorokuMei"))))
            continue;
        others << item;
    }
    const int shown = std::min<int>(static_cast<int>(others.size()), std::size(kOtherRows));
    for (int k = 0; k < shown; ++k) {
        const DocListItem& item = others.at(k);
        const int top = rowTop(kOtherRows[k]);
        const int bottom = top + kRow;
        blocks.leftFit(1010, 1260, top, bottom, item.value(QStringLiteral("TorokuMei")));
        blocks.centreFit(1280, 1530, top, bottom, registrationNumber(item));
        QString date = registrationDate(item);
        // The form has two rows for the others; the rest is counted on the last one.
        if (k == shown - 1 && others.size() > shown)
            date += QStringLiteral("　") +
                    VelmarFormBlocks::moreText(static_cast<int>(others.size()) - shown);
        blocks.centreFit(1550, 1900, top, bottom, date);
    }
}
