// The Velmar track record pages: construction, consultants, building management, goods.
#include "pagerows/JissekiLayout.h"
#include "storage/FileKeys.h"

namespace jissekicolumns {

namespace {

const QString kNotice = QStringLiteral("　【注意事項】");
const QString kAmount = QStringLiteral("請負代金の額\n（千円）");

// The only layout that takes the default WorksCaptions unchanged.
JissekiLayout koji()
{
    JissekiLayout l;
    l.category = GyoshuCategory::Koji;
    l.notes = {kNotice, QStringLiteral("　・直近２ヶ年での主な工事実績を登録してください。"),
               QStringLiteral("　・Velmar市以外の様式（県または国土交通省様式）で工事経歴書の提出を"
                              "希望する場合は、下記入力を省略可。")};
    l.columns = worksColumns({}, 3, ImeMode::Disabled);
    l.codeColumn = 2;
    l.code = JissekiCode::TwoDigitsZero;
    l.comboName = QStringLiteral("cbxInput_Jisseki_Koji1");
    // Items show the two-digit No, then "0 ", then the Meisho. TwoDigitsZero reads the first two
    // characters back and rewrites the cell with a trailing zero.
    l.master = {mst::list::KeishinList, 2, QStringLiteral("0 ")};
    // The only layout that asks the two yes/no questions above the list.
    l.yesNoQuestions = true;
    return l;
}

JissekiLayout gyomu()
{
    JissekiLayout l;
    l.category = GyoshuCategory::Gyomu;
    l.notes = {kNotice, QStringLiteral("　・直近２ヶ年での主な業務実績を登録してください。"),
               QStringLiteral("　・Velmar市以外の様式（県または国土交通省様式）で業務経歴書の提出を"
                              "希望する場合は、業務実績の入力を省略可"),
               QStringLiteral("　・総括表の入力は省略不可")};
    // The works grid with the size of the work after its name.
    l.columns = worksColumns({}, 3, ImeMode::Hiragana);
    // The insertion must come before the index below. After it, place is at 7, amount at 8 and the
    // dates at 9 and 10. Without it, position 8 would be the start date.
    l.columns.insert(6, hira(QStringLiteral("業務対象の規模等"), QStringLiteral("Kibo"), 124));
    // This page's amount editor writes back when it is left.
    l.columns[8].commit = GridColumn::Commit::OnLeave;
    l.codeColumn = 2;
    l.code = JissekiCode::TwoDigitsZero;
    l.comboName = QStringLiteral("cbxInput_Jisseki_Gyomu1");
    l.master = {mst::list::GyoshuDaiList(GyoshuCategory::Gyomu), 2, QStringLiteral("0 ")};
    l.summary = JissekiSummaryKind::VelmarGyomu;
    return l;
}

// This grid has no date, place or later columns. The separator is a plain space with TwoDigits, so
// No 3 shows as "03 …" and the cell is kept as "03".
JissekiLayout tatemono()
{
    JissekiLayout l;
    l.category = GyoshuCategory::Tatemono;
    l.notes = {kNotice,
               QStringLiteral("　・直近決算期間中（１年間）での主な実績を登録してください。")};
    l.columns = {
        GridColumn::rowNumber(53),
        GridColumn::deleteMark(44),
        code(QStringLiteral("業種コード"), 99, 3),
        hira(QStringLiteral("発　注　者"), QStringLiteral("Hatchusha"), 124),
        pick(QStringLiteral("元請下請区分"), 99, ImeMode::Hiragana),
        hira(QStringLiteral("件　　名"), QStringLiteral("Kemmei"), 199),
        amount(kAmount, QStringLiteral("Ukeoikingaku"), 99),
    };
    l.codeColumn = 2;
    l.code = JissekiCode::TwoDigits;
    l.comboName = QStringLiteral("cbxInput_Jisseki_Tatemono1");
    l.master = {mst::list::GyoshuDaiList(GyoshuCategory::Tatemono), 2, QStringLiteral(" ")};
    l.summary = JissekiSummaryKind::VelmarTatemono;
    return l;
}

// The orderer key Hatchusha is kept under the caption 相手方. The code cell's text is stored as
// typed, and this page has no summary block.
JissekiLayout buppin()
{
    JissekiLayout l;
    l.category = GyoshuCategory::Buppin;
    l.notes = {kNotice,
               QStringLiteral("　・直近決算期間中（１年間）での主な実績を登録してください。")};
    l.columns = {
        GridColumn::rowNumber(53),
        GridColumn::deleteMark(44),
        code(QStringLiteral("業種コード"), 99, 3),
        hira(QStringLiteral("相　手　方"), QStringLiteral("Hatchusha"), 124),
        hira(QStringLiteral("件　　名"), QStringLiteral("Kemmei"), 199),
        amount(kAmount, QStringLiteral("Ukeoikingaku"), 99),
    };
    l.codeColumn = 2;
    l.code = JissekiCode::Text;
    l.comboName = QStringLiteral("cbxInput_Jisseki_Buppin1");
    l.master = {mst::list::GyoshuDaiList(GyoshuCategory::Buppin), 2, QStringLiteral("0 ")};
    return l;
}

} // namespace

// Velmar is the only edition with all four categories; goods is reached by falling out of the
// switch.
JissekiLayout velmar(GyoshuCategory category)
{
    switch (category) {
    case GyoshuCategory::Koji:
        return koji();
    case GyoshuCategory::Gyomu:
        return gyomu();
    case GyoshuCategory::Tatemono:
        return tatemono();
    case GyoshuCategory::Buppin:
        break;
    }
    return buppin();
}

} // namespace jissekicolumns
