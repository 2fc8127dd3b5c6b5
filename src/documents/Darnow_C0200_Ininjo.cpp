// 委任状: the power of attorney, one A4 portrait page. The principal (委任者) is the company,
// the agent (受任者) its delegate office; the delegation period comes from the master list
// by the file's category.
#include "documents/DarnowCategory.h"
#include "documents/DocCompose.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/TXMLIniFile.h"

namespace {

const QString kBlankDate = QStringLiteral("　　　　年　　月　　日");

// The rows of one party's block; the agent's stand 850 units below the principal's.
struct PartyRows
{
    int postcode;  // 〒 row
    int address;   // two rows of 40
    int tradeName; // two split rows of 35
    int kana;      // reading of the title and name, 8 pt
    int name;      // title and name
    int tel;
    int fax;
};

constexpr PartyRows kPrincipal = {850, 920, 1030, 1100, 1150, 1220, 1280};
constexpr PartyRows kAgent = {1700, 1770, 1880, 1950, 2000, 2070, 2130};

QString title(DarnowKind kind)
{
    switch (kind) {
    case DarnowKind::Gyomu:
        return QStringLiteral("委　　　任　　　状　（測量等）");
    case DarnowKind::Buppin:
        return QStringLiteral("委　　　任　　　状　（物品等）");
    case DarnowKind::Koji:
        break;
    }
    return QStringLiteral("委　　　任　　　状　（建設工事）");
}

} // namespace

void TDoc_Darnow_marsk::C0200_Ininjo()
{
    RunDocument(
        poPortrait, [this] { C0200_DrawForm(); },
        [this](TXMLIniFile& xml) { C0200_DrawData(xml); });
}

void TDoc_Darnow_marsk::C0200_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontStyle({});
    c.FontColor(clBlack);

    // Header and title depend on the category alone, so they print with or without the
    // master list.
    const DarnowKind kind = darnowKindOrKoji(CategoryCode());
    c.FontName(KvFace::Gothic);
    c.FontSize(10);
    c.TextRectLC(220, 670, 230, 280, QStringLiteral("様式第２号（%1）").arg(darnowFormMark(kind)));
    c.FontSize(16);
    c.TextRectCC(350, 1800, 350, 450, title(kind));

    c.FontName(KvFace::Mincho);
    c.FontSize(10);
    c.TextRectLC(300, 670, 650, 700, QStringLiteral("Darnow 町 長　様"));

    const struct
    {
        const PartyRows& rows;
        const char* role;
        const char* office;
    } parties[] = {{kPrincipal, "(委任者)", "本店(主たる営業所)"},
                   {kAgent, "(受任者)", "本店又は営業所"}};
    for (const auto& p : parties) {
        const PartyRows& r = p.rows;
        c.FontSize(10);
        c.TextRectLC(300, 670, r.postcode - 60, r.postcode - 10, QString::fromUtf8(p.role));
        c.TextRectJust(330, 670, r.postcode, r.postcode + 50, QString::fromUtf8(p.office));
        c.TextRectJust(330, 670, r.address, r.address + 50, QStringLiteral("所在地"));
        c.TextRectJust(330, 670, r.tradeName, r.tradeName + 40, QStringLiteral("商号又は名称"));
        c.TextRectLC(770, 850, r.postcode, r.postcode + 50, QStringLiteral("〒"));
        c.FontSize(8);
        c.TextRectJust(330, 670, r.kana, r.kana + 50, QStringLiteral("(フリガナ)"));
        c.TextRectRC(1600, 1800, r.name, r.name + 50, QStringLiteral("(印)"));
        c.FontSize(10);
        c.TextRectJust(330, 670, r.name, r.name + 50, QStringLiteral("代表者 役職・氏名"));
        c.TextRectLC(770, 850, r.tel, r.tel + 50, QStringLiteral("TEL"));
        c.TextRectLC(770, 850, r.fax, r.fax + 50, QStringLiteral("FAX"));
    }

    c.TextRectLC(330, 1800, 1400, 1450,
                 QStringLiteral("私は下記のとおり代理人を定め、権限を委任します。"));
    c.TextRectCC(300, 1800, 1500, 1550, QStringLiteral("記"));
    c.TextRectLC(300, 670, 2190, 2240, QStringLiteral("(委任事項)"));
    const QString items[] = {
        QStringLiteral("１．入札および見積もりに関すること。"),
        QStringLiteral("２．契約の締結に関すること。"),
        QStringLiteral("３．保証金の納付ならびに代金の請求および受領に関すること。"),
        QStringLiteral("４．契約の履行に関すること。"),
        QStringLiteral("５．復代理人の選任に関すること。"),
        QStringLiteral("６．期間"),
    };
    for (int i = 0; i < 6; ++i)
        c.TextRectLC(330, 1900, 2250 + 50 * i, 2300 + 50 * i, items[i]);
}

void TDoc_Darnow_marsk::C0200_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Mincho);
    c.FontSize(10);

    // The period after "６．期間", only from the master list.
    if (const auto master = OpenMaster()) {
        const DarnowKind kind = darnowKindOrKoji(CategoryCode());
        const DocAgency agency = DocReadAgency(*master, darnowPeriodCategory(kind));
        const QString pattern = QStringLiteral("yyyy 年 m 月 d 日");
        c.TextRectLC(650, 1800, 2500, 2550,
                     QStringLiteral("（　") +
                         DocDatePatternText(agency.IninkikanKaishi, pattern, kBlankDate) +
                         QStringLiteral(" ～ ") +
                         DocDatePatternText(agency.IninkikanShuryo, pattern, kBlankDate) +
                         QStringLiteral(" ）"));
    }

    c.TextRectRT(1250, 1800, 500, 550,
                 DocDatePatternText(xml.ReadString(QStringLiteral("ShinseishosakuseiDate"), {}),
                                    QStringLiteral("ggg e 年 m 月 d 日"), kBlankDate));

    auto party = [&](const PartyRows& r, DocParty who) {
        const auto key = [who](const char* name) {
            return (who == DocParty::Delegate ? QStringLiteral("Inin_") : QString()) +
                   QString::fromLatin1(name);
        };
        const auto value = [&](const char* name) { return xml.ReadString(key(name), {}); };
        c.FontSize(10);
        c.TextRectLC(850, 1800, r.postcode, r.postcode + 50,
                     DocPostcodeText(value("Yubimbango"), QString()));
        DrawWrappedBox(DocAddress(xml, who), 770, 1800, r.address, r.address + 80, 40);
        DrawSplitRows(DocTradeNameLine(xml, who), 29, 35, 1030, 770, r.tradeName, 35);
        c.FontSize(8);
        DrawFit(KvAnchor::LC, 770, 1800, r.kana, r.kana + 50,
                DocTrim(value("DaihyoshaYakushokuKana") + QStringLiteral(" ") +
                        value("DaihyoshaKana")));
        c.FontSize(10);
        // The name ends where the seal mark begins, in both blocks.
        DrawFit(KvAnchor::LC, 770, 1700, r.name, r.name + 50,
                DocRepresentativeTitle(xml, who) + QStringLiteral(" ") +
                    DocRepresentativeName(xml, who));
        DrawFit(KvAnchor::LC, 850, 1800, r.tel, r.tel + 50, value("TEL"));
        DrawFit(KvAnchor::LC, 850, 1800, r.fax, r.fax + 50, value("FAX"));
    };
    party(kPrincipal, DocParty::Company);
    // The delegate's fields stay in the file after the applicant answers 無, so only the
    // flag says whether there is an agent.
    if (xml.ReadString(QStringLiteral("DairininFlag"), QStringLiteral("0")) == u"1")
        party(kAgent, DocParty::Delegate);
}
