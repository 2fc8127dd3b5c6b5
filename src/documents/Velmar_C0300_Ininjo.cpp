// 委任状: the power of attorney, one A4 portrait page. The principal is the company, the
// agent its delegate office; the delegation period comes from the master list by the
// file's category.
#include "documents/DocCompose.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormParts.h"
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

// The slots of one party's block: address in two rows, trade name, title, and the name
// one row under the title, left of the seal mark. `prefix` names the party's values.
QList<FormSlot> partySlots(const QString& prefix, const int (&tops)[3], const FormFont& font)
{
    const auto slot = [&](const char* name, FormBox box, FormPlace place) {
        return FormSlot{prefix + QString::fromLatin1(name), {box, {}, font, place}};
    };
    FormSlot tradeName =
        slot("TradeName", {kDataX1, kDataX2, tops[1], tops[1] + kRow}, FormPlace::FitOwnLine);
    tradeName.cell.fit.anchor = KvAnchor::LT;
    return {
        slot("Address", {kDataX1, kDataX2, tops[0], tops[0] + 2 * kRow}, FormPlace::WrappedTopFit),
        tradeName, slot("Title", {kDataX1, kDataX2, tops[2], tops[2] + kRow}, FormPlace::LeftTop),
        slot("Name", {kDataX1, kNameX2, tops[2] + kRow, tops[2] + 2 * kRow}, FormPlace::LeftTop)};
}

} // namespace

const FormDescription& TDoc_velmar_ostrel::C0300_Form()
{
    static const FormDescription form = [] {
        const FormFont gothic{KvFace::Gothic, 10.5};
        const FormFont gothic12{KvFace::Gothic, 12};
        const FormFont gothic9{KvFace::Gothic, 9};
        const FormFont gothic7{KvFace::Gothic, 7};
        FormDescription f;
        f.name = QStringLiteral("C0300_Ininjo");
        f.orientation = poPortrait;
        f.texts = {
            {{820, 1190, 350, 410},
             QStringLiteral("委任状"),
             {KvFace::Gothic, 18},
             FormPlace::Just},
            formAt(290, 510,
                   QStringLiteral("　私は下記の者を代理人と定め、貴市との間における下記事項に関する"
                                  "権限を委任します。"),
                   gothic),
            {{870, 1150, 630, 670}, QStringLiteral("委任事項"), gothic, FormPlace::Just},
        };
        const struct
        {
            int top;
            const char* text;
        } items[] = {
            {690, "・入札・見積りに関する件"},
            {750, "・契約締結又は解除に関する件"},
            {820, "・契約金、保証金及び前払金の請求金額に関する件"},
            {880, "・契約の履行に関する件"},
            {940, "・復代理人選任に関する件"},
            {1000, "・上記各号に付帯する一切の件"},
        };
        for (const auto& item : items)
            f.texts << formAt(290, item.top, QString::fromUtf8(item.text), gothic);
        f.texts << formAt(290, 1120, QStringLiteral("委任期間"), gothic)
                << FormText{{930, 1030, 1120, 1160}, QStringLiteral("から"), gothic}
                << FormText{{1480, 1580, 1120, 1160}, QStringLiteral("まで"), gothic}
                << formAt(290, 1420, QStringLiteral("（あて先）Velmar市長"), gothic12)
                << formAt(290, kPrincipalTops[0], QStringLiteral("委任者"), gothic)
                << formAt(290, kAgentTops[0], QStringLiteral("受任者"), gothic);
        const QString captions[] = {QStringLiteral("所在地"), QStringLiteral("商号又は名称"),
                                    QStringLiteral("代表者職氏名")};
        for (int i = 0; i < 3; ++i) {
            f.texts << FormText{{430, 650, kPrincipalTops[i], kPrincipalTops[i] + kRow},
                                captions[i],
                                gothic,
                                FormPlace::Just}
                    << FormText{{430, 650, kAgentTops[i], kAgentTops[i] + kRow},
                                captions[i],
                                gothic,
                                FormPlace::Just};
        }
        f.texts
            << formAt(290, 2450, QStringLiteral("注意事項"), gothic9)
            << formPoint(290, 2520,
                         QStringLiteral("１　代表者名で入札、契約等をされる場合は必要ありません。"),
                         gothic9, KvAnchor::LC)
            << formPoint(
                   290, 2560,
                   QStringLiteral("２　上記委任事項に追加・変更がある場合は訂正してください。"),
                   gothic9, KvAnchor::LC)
            // The two gaps of note 3 take a seal mark each (below).
            << formPoint(290, 2600,
                         QStringLiteral("３　委任者の　は、申請書に押印したもの、受任者の　は使用"
                                        "印鑑に押印したものをそれぞれ押印してく"),
                         gothic9, KvAnchor::LC)
            << formPoint(290, 2640, QStringLiteral("　　ださい。"), gothic9, KvAnchor::LC);
        // Seal marks: beside both names and in note 3.
        for (const QPoint m :
             {QPoint(1200, 1910), QPoint(1200, 2330), QPoint(500, 2600), QPoint(1076, 2600)}) {
            f.texts << formPoint(m.x(), m.y(), QStringLiteral("印"), gothic7, KvAnchor::CC);
            f.rules << formCircle(m.x(), m.y(), 28);
        }

        // The period, top-centred in the gaps before "から" and "まで".
        FormSlot from{QStringLiteral("PeriodFrom"),
                      {{480, 930, 1120, 1160}, {}, gothic, FormPlace::Rect},
                      FormFormat::EraDate};
        from.cell.fit.anchor = KvAnchor::CT;
        FormSlot to = from;
        to.name = QStringLiteral("PeriodTo");
        to.cell.box = {1030, 1480, 1120, 1160};
        f.fields = {from, to};
        f.fields << partySlots(QStringLiteral("Principal"), kPrincipalTops, gothic)
                 << partySlots(QStringLiteral("Agent"), kAgentTops, gothic);
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::C0300_Ininjo()
{
    RunForm(C0300_Form(), [this](TXMLIniFile& xml) { return C0300_Data(xml); });
}

FormData TDoc_velmar_ostrel::C0300_Data(TXMLIniFile& xml)
{
    FormData data;
    // The period: without the master list it stays blank, template included.
    if (const auto master = OpenMaster()) {
        const QString gyoshuType = ReadGyoshuType(xml, DataModule().FGyoshuType);
        const DocAgency agency = DocReadAgency(*master, periodCategory(gyoshuType));
        data.values.insert(QStringLiteral("PeriodFrom"), agency.IninkikanKaishi);
        data.values.insert(QStringLiteral("PeriodTo"), agency.IninkikanShuryo);
    }
    // The principal: the company itself.
    velmarPartyValues(data, xml, DocParty::Company, QStringLiteral("Principal"));
    // The agent: the delegate office. Its fields stay in the file when the applicant
    // answers that there is no delegate, so the flag decides, not the values.
    if (xml.ReadString(QStringLiteral("DairininFlag"), QString()) == u"1")
        velmarPartyValues(data, xml, DocParty::Delegate, QStringLiteral("Agent"));
    return data;
}
