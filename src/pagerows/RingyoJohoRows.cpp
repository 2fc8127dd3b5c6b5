/*
 * Describes the forestry page as data. rows() gives the on-screen order of labels, headings, count
 * fields and the afforestation table, and binds each field to one of four file sections.
 * keyOrder() gives the order in which the same keys are written, which differs from the display
 * order. careerColumns() gives the staff-careers grid. The helpers count, countRow and zorinRow
 * build every numeric field from its key, deriving the object name from that key.
 */
#include "pagerows/RingyoJohoRows.h"

#include "storage/FileKeys.h"

namespace ringyojoho {

namespace {

// These are the four sections a field can be placed in through .at(). Most counts use kNode, the
// operator counts use kSosa, the machine counts use kHoyu and the table cells use kZorin.
const QString kNode = qx9::section::RingyoJoho;
const QString kZorin = qx9::section::ZorinkojidakaJoho;
const QString kSosa = qx9::section::kikaisosaShikakushaJoho;
const QString kHoyu = qx9::section::KikaiHoyudaisuJoho;

// The object name is always "plKEdt" followed by the key, e.g. plKEdtSagyoinSu for SagyoinSu.
FieldSpec count(const QString& key, const QString& node)
{
    // 17 digits at most, no decimals, alphanumeric input (the amount field's defaults).
    return amount(QStringLiteral("plKEdt") + key, key).at(node);
}

// The row holds the label, the count field and a caption that shows the unit after it.
RowSpec countRow(const char* label, const QString& key, const QString& node, const char* unit)
{
    return row(label, {count(key, node), caption(unit)});
}

// The three cells follow the column order of the zorin table. Suffix "Kan" yields Zorin_Kan,
// Chisan_Kan and Kei_Kan, all in the afforestation section.
TableRowSpec zorinRow(const char* label, const QString& suffix)
{
    TableRowSpec r;
    r.id = QStringLiteral("rowZorin_") + suffix;
    r.label = label;
    r.labelName = QStringLiteral("lblRingyoZorin_") + suffix;
    for (const char* column : {"Zorin_", "Chisan_", "Kei_"})
        r.cells.append(count(QString::fromLatin1(column) + suffix, kZorin));
    return r;
}

} // namespace

QList<RowSpec> rows()
{
    TableSpec zorin;
    zorin.id = QStringLiteral("tblZorinkojidaka");
    zorin.title = "年間完成造林工事高";
    zorin.note = "（単位：千円）";
    // These headings must stay in the same order as the column prefixes in zorinRow.
    zorin.columns = {"造林事業", "治山事業造林工事", "計"};
    zorin.rows = {zorinRow("官公庁元請", QStringLiteral("Kan")),
                  zorinRow("民間元請", QStringLiteral("Min")),
                  zorinRow("下請", QStringLiteral("Shitauke"))};

    QList<RowSpec> r = {
        row("林業事業体",
            {radio(QStringLiteral("rdbtnRingyoJigyotaiFlag"), QStringLiteral("RingyoJigyotaiFlag"),
                   Mapping::Flag, {"該当しない", "該当する"})
                 .at(kNode)}),
        heading(QStringLiteral("lblRingyo2"), "林業認定事業体としての認定状況"),
        row("認定年月日",
            {date(QStringLiteral("jvdbdpedtNinteiNengappi"), QStringLiteral("NinteiNengappi"))
                 .at(kNode)
                 .ime(ImeMode::Closed)}),
        countRow("林業技術職員数", QStringLiteral("RingyoGijutsushokuinSu"), kNode, "人"),
        countRow("林業有資格者数", QStringLiteral("RingyoGijutsuYushikakushaSu"), kNode, "人"),
        table(zorin),
        heading(QStringLiteral("lblRingyo3"), "林業用機械操作資格者数"),
        countRow("高性能機械オペレータ", QStringLiteral("KoseinoOperatorSu"), kSosa, "人"),
        countRow("作業員", QStringLiteral("SagyoinSu"), kSosa, "人"),
        countRow("うち機械器具講習者", QStringLiteral("KoshushaSu"), kSosa, "人"),
        heading(QStringLiteral("lblRingyo4"), "林業用機械器具の保有台数"),
    };
    const char* machines[] = {"高性能林業機械", "林内作業者", "自動枝打機",
                              "集材機",         "刈払機",     "チェンソー"};
    // The bound 6 matches the six labels above. Using i + 1 makes the keys Daisu1 to Daisu6, as
    // keyOrder lists them.
    for (int i = 0; i < 6; ++i)
        r.append(countRow(machines[i], QStringLiteral("Daisu%1").arg(i + 1), kHoyu, "台"));
    r.append(heading(QStringLiteral("lblRingyo5"), "技術職員数"));
    r.append(countRow("技術職員数", QStringLiteral("GijutsushokuinSu"), kNode, "人"));
    r.append(heading(QStringLiteral("lblRingyo6"), "うち林業関係の有資格者数"));
    const char* qualifications[] = {"①基幹林業作業士", "②林業技能作業士", "③林業作業士",
                                    "④あすなろ林業士", "⑤青年林業士",     "⑥林業改良指導員"};
    // This gives RingyoshikakuSu1 to RingyoshikakuSu6, pairing the circled numbers ① to ⑥ with 1
    // to 6.
    for (int i = 0; i < 6; ++i)
        r.append(countRow(qualifications[i], QStringLiteral("RingyoshikakuSu%1").arg(i + 1), kNode,
                          "人"));
    r.append(countRow("有資格者延べ人数（①～⑥の合計）", QStringLiteral("YushikakushaNobeninzu"),
                      kNode, "人"));
    r.append(countRow("有資格者実数", QStringLiteral("ShikakushaJitsuninzu"), kNode, "人"));
    r.append(countRow("作業員数（⑦）", QStringLiteral("RingyoSagyoinSu"), kNode, "人"));
    r.append(countRow("⑦のうち刈払機又はチェンソー操作講習手帳を有する作業員（⑧）",
                      QStringLiteral("Uchi_RingyoKoshushaSu"), kNode, "人"));
    r.append(countRow("⑧のうち55才未満で年間150日以上現場作業に従事する作業員",
                      QStringLiteral("Uchi_RingyoJitsumuKeikenshaSu"), kNode, "人"));
    return r;
}

// The afforestation keys here are grouped by column, then by client: Zorin_Kan, Zorin_Min,
// Zorin_Shitauke, then Chisan_Kan and so on. The table on screen groups them by client row
// instead. Any key added to rows() must also be placed here.
QStringList keyOrder()
{
    QStringList keys = {QStringLiteral("RingyoJigyotaiFlag"), QStringLiteral("NinteiNengappi"),
                        QStringLiteral("RingyoGijutsushokuinSu"),
                        QStringLiteral("RingyoGijutsuYushikakushaSu")};
    // The outer loop is the kind and the inner loop the client, which gives nine keys.
    for (const char* kind : {"Zorin_", "Chisan_", "Kei_"})
        for (const char* client : {"Kan", "Min", "Shitauke"})
            keys.append(QString::fromLatin1(kind) + QString::fromLatin1(client));
    keys << QStringLiteral("KoseinoOperatorSu") << QStringLiteral("SagyoinSu")
         << QStringLiteral("KoshushaSu");
    for (int i = 1; i <= 6; ++i)
        keys.append(QStringLiteral("Daisu%1").arg(i));
    keys.append(QStringLiteral("GijutsushokuinSu"));
    for (int i = 1; i <= 6; ++i)
        keys.append(QStringLiteral("RingyoshikakuSu%1").arg(i));
    keys << QStringLiteral("YushikakushaNobeninzu") << QStringLiteral("ShikakushaJitsuninzu")
         << QStringLiteral("RingyoSagyoinSu") << QStringLiteral("Uchi_RingyoKoshushaSu")
         << QStringLiteral("Uchi_RingyoJitsumuKeikenshaSu");
    return keys;
}

QList<GridColumn> careerColumns()
{
    // Every free-text column opens with the hiragana input mode.
    const ImeMode hira = ImeMode::Hiragana;
    // The row-number and delete-mark columns come first. The widths are in the grid's own units.
    return {
        GridColumn::rowNumber(53),
        GridColumn::deleteMark(44),
        GridColumn::text(QStringLiteral("氏名"), QStringLiteral("Shimei"), 129, hira),
        GridColumn::number(QStringLiteral("年齢"), QStringLiteral("Nenrei"), 49),
        GridColumn::text(QStringLiteral("学校名"), QStringLiteral("GakkoMei"), 149, hira),
        GridColumn::text(QStringLiteral("専攻"), QStringLiteral("SenkoMei"), 124, hira),
        GridColumn::text(QStringLiteral("名称"), QStringLiteral("MenkyoMei"), 149, hira),
        GridColumn::date(QStringLiteral("取得年月日"), QStringLiteral("MenkyoShutokuNengappi"),
                         124),
        GridColumn::text(QStringLiteral("実務経験"), QStringLiteral("JitsumuKeiken"), 124, hira),
        GridColumn::text(QStringLiteral("経歴年月数"), QStringLiteral("JitsumukeikenNengetsuSu"),
                         124)
            .numbers()};
}

} // namespace ringyojoho
