// 委任状: the powers of attorney of the three categories, one A4 portrait page each. One
// body; the forms differ only in their title and the fourth power. The principal is the
// company, the agent its delegate office; the period comes from the master list by the
// file's category.
#include "documents/DocCompose.h"
#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

namespace {

constexpr int kCaptionX1 = 400;
constexpr int kCaptionX2 = 680;
constexpr int kDataX = 720;
constexpr int kDataWidth = 900; // up to x 1620, clear of the seal mark
constexpr int kPrincipalTop = 540;
constexpr int kAgentTop = 1790;
constexpr int kSentenceTop = 1000;

// Rows of a block from its top: the postcode, the address and trade name over two rows
// each, the reading, the title and the name.
constexpr int kPostcodeRow = 0;
constexpr int kAddressRow = 40;
constexpr int kTradeRow = 130;
constexpr int kKanaRow = 220;
constexpr int kTitleRow = 270;
constexpr int kNameRow = 310;

DocPeriodCategory periodCategory(const QString& GyoshuType)
{
    const DocPeriodCategory category = DocPeriodCategoryOf(GyoshuType);
    return category == DocPeriodCategory::Gyomu || category == DocPeriodCategory::Buppin
               ? category
               : DocPeriodCategory::Koji;
}

} // namespace

void TDoc_quell_marsk::K1000_Shinseisho7()
{
    Ininjo(IninKind::Koji);
}

void TDoc_quell_marsk::G1700_Shinseisho6()
{
    Ininjo(IninKind::Gyomu);
}

void TDoc_quell_marsk::B2200_Shinseisho5()
{
    Ininjo(IninKind::Buppin);
}

void TDoc_quell_marsk::Ininjo(IninKind kind)
{
    RunDocument(
        poPortrait,
        [this, kind] {
            switch (kind) {
            case IninKind::Koji:
                K1000_DrawForm();
                break;
            case IninKind::Gyomu:
                G1700_DrawForm();
                break;
            case IninKind::Buppin:
                B2200_DrawForm();
                break;
            }
        },
        [this](TXMLIniFile& xml) { Ininjo_DrawData(xml); });
}

void TDoc_quell_marsk::K1000_DrawForm()
{
    Ininjo_DrawForm(IninKind::Koji);
}

void TDoc_quell_marsk::G1700_DrawForm()
{
    Ininjo_DrawForm(IninKind::Gyomu);
}

void TDoc_quell_marsk::B2200_DrawForm()
{
    Ininjo_DrawForm(IninKind::Buppin);
}

void TDoc_quell_marsk::Ininjo_DrawForm(IninKind kind)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);

    c.FontSize(18);
    const QString title = kind == IninKind::Koji ? QStringLiteral("委　任　状（建設工事）")
                          : kind == IninKind::Gyomu ? QStringLiteral("委　任　状（測量等）")
                                                    : QStringLiteral("委　任　状（物品等）");
    c.TextRectCC(150, 1950, 320, 400, title);

    c.FontSize(12);
    c.TextOut(250, 440, QStringLiteral("Quell町長　殿"));

    // The two blocks: principal (委任者) and agent (受任者).
    c.FontSize(10.5);
    for (const int top : {kPrincipalTop, kAgentTop}) {
        c.TextOut(250, top + kAddressRow + 20,
                  top == kPrincipalTop ? QStringLiteral("委任者") : QStringLiteral("受任者"));
        c.TextRectJust(kCaptionX1, kCaptionX2, top + kAddressRow + 20, top + kAddressRow + 60,
                       QStringLiteral("住所"));
        c.TextRectJust(kCaptionX1, kCaptionX2, top + kTradeRow + 20, top + kTradeRow + 60,
                       QStringLiteral("商号又は名称"));
        c.TextRectJust(kCaptionX1, kCaptionX2, top + kKanaRow, top + kKanaRow + 40,
                       QStringLiteral("（フリガナ）"));
        c.TextRectJust(kCaptionX1, kCaptionX2, top + kNameRow, top + kNameRow + 40,
                       QStringLiteral("氏名"));
        c.TextOutCC(1780, top + kNameRow + 20, QStringLiteral("印"));
        c.Circle(1780, top + kNameRow + 20, 60);
    }
    c.FontSize(9);
    c.TextRectCC(1640, 1920, kPrincipalTop + kNameRow + 55, kPrincipalTop + kNameRow + 95,
                 QStringLiteral("（登録印・実印）"));
    c.FontSize(10.5);
    c.TextOut(kCaptionX1, kAgentTop + 400, QStringLiteral("Tel"));
    c.TextOut(1100, kAgentTop + 400, QStringLiteral("Fax"));

    // The operative sentence is the form's and always prints; only the period needs the
    // master list, and without it (or without dates in it) the blank template stands.
    QString start = kDocBlankEraDate;
    QString end = kDocBlankEraDate;
    if (const auto master = OpenMaster()) {
        const auto source = OpenSource();
        const QString gyoshuType =
            source ? ReadGyoshuType(*source, DataModule().FGyoshuType) : DataModule().FGyoshuType;
        const DocAgency agency = DocReadAgency(*master, periodCategory(gyoshuType));
        start = DocDateText(agency.IninkikanKaishi, 3, kDocBlankEraDate);
        end = DocDateText(agency.IninkikanShuryo, 3, kDocBlankEraDate);
    }
    c.FontSize(10.5);
    DrawLeftFit(250, 1950, kSentenceTop, kSentenceTop + 45,
                QStringLiteral("　私は、次の者を代理人と定め、 ") + start +
                    QStringLiteral(" から ") + end + QStringLiteral(" まで"));
    c.TextRectLC(250, 1950, kSentenceTop + 45, kSentenceTop + 90,
                 QStringLiteral("下記の権限を委任します。"));

    c.FontSize(12);
    c.TextRectJust(800, 1300, 1150, 1200, QStringLiteral("委 任 事 項"));
    c.FontSize(10.5);
    const QString items[] = {
        QStringLiteral("１．入札及び見積に関する一切の件"),
        QStringLiteral("２．契約の締結に関する一切の件"),
        QStringLiteral("３．代金の請求及び受領に関する一切の件"),
        kind == IninKind::Buppin ? QStringLiteral("４．物品等の納入に関する一切の件")
                                 : QStringLiteral("４．建設工事の施行に関する一切の件"),
        QStringLiteral("５．契約の履行に関する一切の件"),
        QStringLiteral("６．復代理人選任の件"),
        QStringLiteral("７．その他本件に関し、請書、願書、届書及び必要書類提出の件"),
        QStringLiteral("８．上記に関連した付随事項に関する件"),
    };
    for (int i = 0; i < 8; ++i)
        c.TextOut(330, 1250 + 60 * i, items[i]);
}

void TDoc_quell_marsk::Ininjo_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(10.5);

    const auto block = [&](int top, DocParty party) {
        const QString prefix = party == DocParty::Delegate ? QStringLiteral("Inin_") : QString();
        const auto read = [&](const char* key) {
            return xml.ReadString(prefix + QString::fromLatin1(key), QString());
        };
        c.FontSize(10.5);
        const QString postcode = QuellPostcodeText(read("Yubimbango"));
        if (!postcode.isEmpty())
            c.TextRectLC(kDataX, kDataX + kDataWidth, top + kPostcodeRow, top + kPostcodeRow + 40,
                         postcode);
        MyTextRectJust(10, 35, kDataWidth, 2, 40, kDataX, top + kAddressRow,
                       DocAddress(xml, party));
        MyTextRectJust(10, 35, kDataWidth, 2, 40, kDataX, top + kTradeRow,
                       DocTradeNameLine(xml, party));
        MyTextRectJust(10, 35, kDataWidth, 1, 40, kDataX, top + kKanaRow, read("DaihyoshaKana"));
        MyTextRectJust(10, 35, kDataWidth, 1, 40, kDataX, top + kTitleRow,
                       read("DaihyoshaYakushoku"));
        MyTextRectJust(10, 35, kDataWidth, 1, 40, kDataX, top + kNameRow, read("Daihyosha"));
    };
    block(kPrincipalTop, DocParty::Company);

    // The delegate page keeps its values when the user answers that there is no delegate,
    // so the flag decides whether an agent is named.
    if (xml.ReadString(QStringLiteral("DairininFlag"), QString()) == u"1") {
        block(kAgentTop, DocParty::Delegate);
        c.FontSize(10.5);
        DrawLeftFit(kCaptionX1 + 80, 1080, kAgentTop + 400, kAgentTop + 440,
                    xml.ReadString(QStringLiteral("Inin_TEL"), QString()));
        DrawLeftFit(1180, 1900, kAgentTop + 400, kAgentTop + 440,
                    xml.ReadString(QStringLiteral("Inin_FAX"), QString()));
    }
    c.FontSize(10.5);
}
