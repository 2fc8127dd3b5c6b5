// 委任状: the power of attorney, one A4 portrait page. The principal is the company, the
// agent its delegate office; the delegation period comes from the master list by the
// file's category.
#include "documents/DocCompose.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QPoint>

namespace {

// The data column of both blocks, and the narrower name box left of the seal mark.
constexpr int kDataX1 = 680;
constexpr int kDataX2 = 1800;
constexpr int kNameX2 = 1150;
// Tops of the address, trade name and title rows of the principal (委任者) and the
// agent (受任者); the name stands one row under the title.
constexpr int kPrincipalTops[] = {1590, 1720, 1850};
constexpr int kAgentTops[] = {2010, 2140, 2270};
constexpr int kRow = 40;

// The delegation period's category: consultants (building management too) and goods
// have their own; everything else is construction's.
DocPeriodCategory periodCategory(const QString& GyoshuType)
{
    const DocPeriodCategory category = DocPeriodCategoryOf(GyoshuType);
    return category == DocPeriodCategory::Gyomu || category == DocPeriodCategory::Buppin
               ? category
               : DocPeriodCategory::Koji;
}

} // namespace

void TDoc_velmar_ostrel::C0300_Ininjo()
{
    RunDocument(
        poPortrait, [this] { C0300_DrawForm(); },
        [this](TXMLIniFile& xml) { C0300_DrawData(xml); });
}

void TDoc_velmar_ostrel::C0300_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);

    c.FontSize(18);
    c.TextRectJust(820, 1190, 350, 410, QStringLiteral("委任状"));

    c.FontSize(10.5);
    c.TextOut(290, 510,
              QStringLiteral("　私は下記の者を代理人と定め、貴市との間における下記事項に関する権"
                             "限を委任します。"));
    c.TextRectJust(870, 1150, 630, 670, QStringLiteral("委任事項"));
    const QString items[] = {
        QStringLiteral("・入札・見積りに関する件"),
        QStringLiteral("・契約締結又は解除に関する件"),
        QStringLiteral("・契約金、保証金及び前払金の請求金額に関する件"),
        QStringLiteral("・契約の履行に関する件"),
        QStringLiteral("・復代理人選任に関する件"),
        QStringLiteral("・上記各号に付帯する一切の件"),
    };
    const int itemTops[] = {690, 750, 820, 880, 940, 1000};
    for (int i = 0; i < 6; ++i)
        c.TextOut(290, itemTops[i], items[i]);
    c.TextOut(290, 1120, QStringLiteral("委任期間"));
    c.TextRectCC(930, 1030, 1120, 1160, QStringLiteral("から"));
    c.TextRectCC(1480, 1580, 1120, 1160, QStringLiteral("まで"));

    c.FontSize(12);
    c.TextOut(290, 1420, QStringLiteral("（あて先）Velmar市長"));

    c.FontSize(10.5);
    const QString captions[] = {QStringLiteral("所在地"), QStringLiteral("商号又は名称"),
                                QStringLiteral("代表者職氏名")};
    c.TextOut(290, kPrincipalTops[0], QStringLiteral("委任者"));
    c.TextOut(290, kAgentTops[0], QStringLiteral("受任者"));
    for (int i = 0; i < 3; ++i) {
        c.TextRectJust(430, 650, kPrincipalTops[i], kPrincipalTops[i] + kRow, captions[i]);
        c.TextRectJust(430, 650, kAgentTops[i], kAgentTops[i] + kRow, captions[i]);
    }

    c.FontSize(9);
    c.TextOut(290, 2450, QStringLiteral("注意事項"));
    c.TextOutLC(290, 2520,
                QStringLiteral("１　代表者名で入札、契約等をされる場合は必要ありません。"));
    c.TextOutLC(290, 2560,
                QStringLiteral("２　上記委任事項に追加・変更がある場合は訂正してください。"));
    // The two gaps of note 3 take a seal mark each (below).
    c.TextOutLC(290, 2600,
                QStringLiteral("３　委任者の　は、申請書に押印したもの、受任者の　は使用印鑑に押"
                               "印したものをそれぞれ押印してく"));
    c.TextOutLC(290, 2640, QStringLiteral("　　ださい。"));

    // Seal marks: beside both names and in note 3.
    c.FontSize(7);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(1);
    const QPoint marks[] = {{1200, 1910}, {1200, 2330}, {500, 2600}, {1076, 2600}};
    for (const QPoint& m : marks) {
        c.TextOutCC(m.x(), m.y(), QStringLiteral("印"));
        c.Circle(m.x(), m.y(), 28);
    }
    c.FontSize(10.5);
}

void TDoc_velmar_ostrel::C0300_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(10.5);

    // The period: without the master list it stays blank, template included.
    if (const auto master = OpenMaster()) {
        const QString gyoshuType = ReadGyoshuType(xml, DataModule().FGyoshuType);
        const DocAgency agency = DocReadAgency(*master, periodCategory(gyoshuType));
        c.TextRectCT(480, 930, 1120, 1160,
                     DocDateText(agency.IninkikanKaishi, 3, kDocBlankEraDate));
        c.TextRectCT(1030, 1480, 1120, 1160,
                     DocDateText(agency.IninkikanShuryo, 3, kDocBlankEraDate));
    }

    // The principal: the company itself.
    DrawWrappedFit(DocAddress(xml), kDataX1, kDataX2, kPrincipalTops[0], kPrincipalTops[0] + kRow,
                   kRow);
    DrawLeftTopFit(kDataX1, kDataX2, kPrincipalTops[1], kPrincipalTops[1] + kRow,
                   DocTradeNameLine(xml));
    c.TextRectLT(kDataX1, kDataX2, kPrincipalTops[2], kPrincipalTops[2] + kRow,
                 DocRepresentativeTitle(xml));
    c.TextRectLT(kDataX1, kNameX2, kPrincipalTops[2] + kRow, kPrincipalTops[2] + 2 * kRow,
                 DocRepresentativeName(xml));

    // The agent: the delegate office. Its fields stay in the file when the applicant
    // answers that there is no delegate, so the flag decides, not the values.
    if (xml.ReadString(QStringLiteral("DairininFlag"), QString()) != u"1")
        return;
    DrawWrappedFit(DocAddress(xml, DocParty::Delegate), kDataX1, kDataX2, kAgentTops[0],
                   kAgentTops[0] + kRow, kRow);
    DrawLeftTopFit(kDataX1, kDataX2, kAgentTops[1], kAgentTops[1] + kRow,
                   DocTradeNameLine(xml, DocParty::Delegate));
    c.TextRectLT(kDataX1, kDataX2, kAgentTops[2], kAgentTops[2] + kRow,
                 DocRepresentativeTitle(xml, DocParty::Delegate));
    c.TextRectLT(kDataX1, kNameX2, kAgentTops[2] + kRow, kAgentTops[2] + 2 * kRow,
                 DocRepresentativeName(xml, DocParty::Delegate));
}
