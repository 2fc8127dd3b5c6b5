// The Quell and Darnow track record pages: construction, consultants, goods.
#include "pagerows/JissekiLayout.h"
#include "storage/FileKeys.h"

namespace jissekicolumns {

namespace {

const QString kNotice = QStringLiteral("　【注意事項】");
const QString kKoji = QStringLiteral("工事実績");
const QString kGyomu = QStringLiteral("業務実績");
const QString kCodeCaption = QStringLiteral("業種区分コード");
// Appended to Darnow's date column captions, on a new line under the caption text.
const QString kDay1 = QStringLiteral("\n（日付は1日で可）");
// Worked example appended to the Darnow notes about dates.
const QString kDay1Note = QStringLiteral("（2018年12月の場合は「2018/12/1」）");
// Shared by the Darnow construction and consultant notes.
const QString kOwnForm = QStringLiteral(
    "　・町内・県内の主な経歴をシステム入力し、数が多く書ききれない場合は任意様式の経歴書を添付。");

// The construction grid of both towns: Velmar's columns under the town's captions, the
// code chosen from the business types of the working copy.
JissekiLayout marskKoji(const WorksCaptions& captions, int codeWidth)
{
    JissekiLayout l;
    l.category = GyoshuCategory::Koji;
    l.groupCaption = kKoji;
    // The contract column starts with no input method in both towns.
    l.columns = worksColumns(captions, codeWidth, ImeMode::Disabled);
    l.codeColumn = 2;
    // The combo fills the cell, and No1 becomes the integer of its first two characters; for
    // example, "05…" gives No1 = 5, and the cell is rewritten as "05".
    l.code = JissekiCode::TwoDigits;
    l.comboName = QStringLiteral("cbxInput_Jisseki_Koji2");
    // master stays empty, since the items come from the business types chosen in the working copy.
    l.comboFromChosenTypes = true;
    l.emptySokatsuNode = true;
    return l;
}

JissekiLayout quellGyomu()
{
    JissekiLayout l;
    l.category = GyoshuCategory::Gyomu;
    l.groupCaption = kGyomu;
    l.notes = {kNotice, QStringLiteral("　・直近１ヶ年での主な業務実績を登録してください。"),
               QStringLiteral("　・Quell町以外の様式（県または国土交通省様式）で測量等実績調書の"
                              "提出を希望する場合は、業務実績の入力を省略可。"),
               QStringLiteral("　・総括表の入力は省略不可。")};
    WorksCaptions captions;
    captions.code = kCodeCaption;
    captions.place = QStringLiteral("業務実施箇所");
    captions.amount = QStringLiteral("請負代金額\n（千円）");
    // Unlike construction, the contract column here starts with Japanese input on.
    l.columns = worksColumns(captions, 4, ImeMode::Hiragana);
    l.codeColumn = 2;
    l.code = JissekiCode::TwoDigitsZero;
    l.comboName = QStringLiteral("cbxInput_Jisseki_Gyomu1");
    // Each item is the No padded to two digits, then "0 ", then the Meisho; for example, No 5
    // appears as "050 …". TwoDigitsZero reads "05" back as 5 and rewrites the cell as "050".
    l.master = {mst::list::GyoshuDaiList(GyoshuCategory::Gyomu), 2, QStringLiteral("0 ")};
    l.summary = JissekiSummaryKind::MarskGyomu;
    return l;
}

JissekiLayout quellBuppin()
{
    JissekiLayout l;
    l.category = GyoshuCategory::Buppin;
    l.groupCaption = kGyomu;
    l.notes = {kNotice,
               QStringLiteral("　・直近決算期間（１年間）での主な実績を入力してください。"),
               QStringLiteral("　・Quell町以外の様式（県または国土交通省様式）で業務経歴書の提出を"
                              "希望する場合は、業務実績の入力を省略可。"),
               QStringLiteral("　・総括表の入力は省略不可。")};
    // Row number and delete mark use widths 48 and 49 instead of 53 and 44. There is no contract
    // or place column, quantity is a numeric column, and the delivery date is stored under the
    // Kanseinengatsu key.
    l.columns = {
        GridColumn::rowNumber(48),
        GridColumn::deleteMark(49),
        code(QStringLiteral("業種区分コード"), 99, 4),
        hira(QStringLiteral("発　注　者"), QStringLiteral("Hatchusha"), 124),
        hira(QStringLiteral("件　　名"), QStringLiteral("Kemmei"), 199),
        amount(QStringLiteral("数量"), QStringLiteral("Suryo"), 74),
        amount(QStringLiteral("請負代金の額\n（千円）"), QStringLiteral("Ukeoikingaku"), 99),
        day(QStringLiteral("納入年月日"), QStringLiteral("Kanseinengatsu"), 124),
        hira(QStringLiteral("備考"), QStringLiteral("Biko"), 124),
    };
    l.codeColumn = 2;
    l.code = JissekiCode::Goods3;
    l.comboName = QStringLiteral("cbxInput_Jisseki_Buppin1");
    // Items show the three-digit No, a space and the Meisho. Picking No 123 gives No2 = 123, No1 =
    // 1 (its first digit) and the cell "123".
    l.master = {mst::list::GyoshuShoList(GyoshuCategory::Buppin), 3, QStringLiteral(" ")};
    l.summary = JissekiSummaryKind::MarskBuppin;
    // The list is written to the file ahead of the summary.
    l.listBeforeSummary = true;
    return l;
}

// There is no code column, so codeColumn, code, comboName and master keep their defaults (-1,
// None, empty). The page therefore sets up no code combo.
JissekiLayout darnowGyomu()
{
    JissekiLayout l;
    l.category = GyoshuCategory::Gyomu;
    l.groupCaption = kGyomu;
    l.notes = {
        kNotice, QStringLiteral("　・直近１ヶ年での主な業務実績を登録してください。"), kOwnForm,
        QStringLiteral("　・総括表の入力は省略不可。"),
        QStringLiteral("　・「着手年月日」「完成（予定）年月日」は、年・月まで解れば良いので、"
                       "日付けは１日と入力で可とする。") +
            kDay1Note};
    l.columns = {
        GridColumn::rowNumber(53),
        GridColumn::deleteMark(44),
        hira(QStringLiteral("発　注　者"), QStringLiteral("Hatchusha"), 124),
        hira(QStringLiteral("件　　名"), QStringLiteral("Kemmei"), 199),
        hira(QStringLiteral("履行場所のある\n都道府県市町村名"), QStringLiteral("Basho"), 174),
        amount(QStringLiteral("業務委託料\n（千円/税抜）"), QStringLiteral("Ukeoikingaku"), 99),
        day(QStringLiteral("着手年月日") + kDay1, QStringLiteral("Chakkonengatsu"), 124),
        day(QStringLiteral("完成（予定）年月日") + kDay1, QStringLiteral("Kanseinengatsu"), 124),
    };
    l.summary = JissekiSummaryKind::MarskGyomu;
    return l;
}

// Same shape as the Darnow consultant grid, differing only in the amount and end-date captions. It
// has a one-row summary, and the list is written before it.
JissekiLayout darnowBuppin()
{
    JissekiLayout l;
    l.category = GyoshuCategory::Buppin;
    l.groupCaption = kGyomu;
    l.notes = {
        kNotice, QStringLiteral("　・直近決算期間（１年間）での主な実績を入力してください。"),
        QStringLiteral("　・業務経歴書の記載量が多く、業務実績の入力が困難な場合は、Darnow町"
                       "様式と同様の項目の記載がある任意様式での提出も可とする。"),
        QStringLiteral("　・総括表の入力は省略不可。"),
        QStringLiteral("　・「着手年月日」「完成（予定）年月日」は、年・月まで解れば良いので、"
                       "日付けは１日と入力で可とする。") +
            kDay1Note};
    l.columns = {
        GridColumn::rowNumber(48),
        GridColumn::deleteMark(49),
        hira(QStringLiteral("発　注　者"), QStringLiteral("Hatchusha"), 124),
        hira(QStringLiteral("件　　名"), QStringLiteral("Kemmei"), 199),
        hira(QStringLiteral("履行場所のある\n都道府県市町村名"), QStringLiteral("Basho"), 174),
        amount(QStringLiteral("請負代金の額\n（千円/税抜）"), QStringLiteral("Ukeoikingaku"), 99),
        day(QStringLiteral("着手年月日") + kDay1, QStringLiteral("Chakkonengatsu"), 124),
        day(QStringLiteral("完了(予定)年月日") + kDay1, QStringLiteral("Kanseinengatsu"), 124),
    };
    l.summary = JissekiSummaryKind::MarskBuppin;
    l.listBeforeSummary = true;
    return l;
}

} // namespace

// Building management falls through to the goods layout here, but jissekiLayout rejects that pair
// before calling this.
JissekiLayout quell(GyoshuCategory category)
{
    switch (category) {
    case GyoshuCategory::Koji: {
        WorksCaptions captions;
        captions.code = kCodeCaption;
        // Code width 2 for Quell; Darnow passes 0 for the same grid.
        JissekiLayout l = marskKoji(captions, 2);
        l.notes = {kNotice, QStringLiteral("　・直近１ヶ年での主な工事実績を登録してください。"),
                   QStringLiteral("　・Quell町以外の様式（県または国土交通省様式）で工事経歴書の"
                                  "提出を希望する場合は、工事実績の入力を省略可。")};
        return l;
    }
    case GyoshuCategory::Gyomu:
        return quellGyomu();
    case GyoshuCategory::Tatemono:
    case GyoshuCategory::Buppin:
        break;
    }
    return quellBuppin();
}

// As with Quell, the building management case is never reached through jissekiLayout.
JissekiLayout darnow(GyoshuCategory category)
{
    switch (category) {
    case GyoshuCategory::Koji: {
        // Darnow's combo writes the whole chosen item into the cell.
        WorksCaptions captions;
        captions.code = kCodeCaption;
        captions.name = QStringLiteral("工事名");
        captions.place = QStringLiteral("工事場所のある\n都道府県市町村名");
        captions.amount = QStringLiteral("請負代金の額\n（千円/税抜）");
        // Appends to the default captions, giving "着工年月日" and "完成（予定）年月日" each followed by the
        // one-day note on its own line.
        captions.start += kDay1;
        captions.end += kDay1;
        JissekiLayout l = marskKoji(captions, 0);
        // Only the Darnow construction page turns this on.
        l.skipSubKinds = true;
        l.notes = {kNotice, QStringLiteral("　・直近１ヶ年での主な工事実績を登録してください。"),
                   kOwnForm,
                   QStringLiteral("　・「着工年月日」「完成（予定）年月日」は、年・月まで解れば"
                                  "良いので、日付けは１日と入力で可とする。") +
                       kDay1Note};
        return l;
    }
    case GyoshuCategory::Gyomu:
        return darnowGyomu();
    case GyoshuCategory::Tatemono:
    case GyoshuCategory::Buppin:
        break;
    }
    return darnowBuppin();
}

} // namespace jissekicolumns
