// 業務経歴書 (goods): the goods business record, A4 landscape, ten entries a page. The
// entries are staged in the work table JissekiShosai and grouped by goods sub-kind (No2)
// in text order; every sub-kind starts a page headed "[kind] sub-kind".
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/FormStaging.h"
#include "documents/QuellDraw.h"
#include "documents/TDoc_quell_marsk.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

namespace {

// The trade-name slots start at x 2070, right of the divider rule at 2060, and span 740 units, so
// they end at 2810 inside the box that closes at 2820. B2100_Data passes the same width to
// QuellTradeNameValues, so the text is sized to the slots that are drawn.
constexpr int kTradeX = 2070;
constexpr int kTradeWidth = 740;

// These are the columns of the JissekiShosai staging table. GyoshuMeisho1 and GyoshuMeisho2 are
// not taken from the list items: B2100_Data adds them from the master before staging.
const QStringList kColumns = {QStringLiteral("RowID"),
                              QStringLiteral("No1"),
                              QStringLiteral("GyoshuMeisho1"),
                              QStringLiteral("No2"),
                              QStringLiteral("GyoshuMeisho2"),
                              QStringLiteral("Hatchusha"),
                              QStringLiteral("MotokeshitaukeType"),
                              QStringLiteral("Kemmei"),
                              QStringLiteral("Kibo"),
                              QStringLiteral("Basho"),
                              QStringLiteral("Ukeoikingaku"),
                              QStringLiteral("Chakkonengatsu"),
                              QStringLiteral("Kanseinengatsu"),
                              QStringLiteral("Suryo"),
                              QStringLiteral("Biko")};

} // namespace

// The description is built once, by a lambda that initialises a function-local static on the first
// call. Every later call returns the same object.
const FormDescription& TDoc_quell_marsk::B2100_Form()
{
    static const FormDescription form = [] {
        const FormFont caption{KvFace::Gothic, 10.5};
        FormFont note{KvFace::Gothic, 10.5};
        note.height = 30;

        FormDescription f;
        f.name = QStringLiteral("B2100_Shinseisho4");
        f.orientation = poLandscape;
        f.whenNoRows = FormEmpty::MarkOnly;
        f.texts = {
            {{150, 2820, 200, 280}, QStringLiteral("業　務　経　歴　書"), {KvFace::Gothic, 18}},
            {{150, 420, 330, 375}, QStringLiteral("（物品業種）"), caption, FormPlace::Left},
            {{1815, 2045, 350, 390}, QStringLiteral("商号又は名称"), caption, FormPlace::Just},
        };
        // There are five footnotes, and the loop below has a literal count of 5, so the array and
        // the count change together.
        const QString notes[] = {
            QStringLiteral("※　申請書提出時直前の１年度分決算の、Quell町発注の1件30万円以上の項目"
                           "について記入のこと。"),
            QStringLiteral(
                "※　Quell町発注がない場合は、県内の地方公共団体の発注があれば記入のこと。"),
            QStringLiteral("　　県内の地方公共団体の発注がない場合は、それ以外を記入のこと"),
            QStringLiteral("※　1件30万円以上の受注がなければ、それ以下のものを記入のこと"),
            QStringLiteral("※　物品種目ごとに記入し、書ききれない場合はコピーして記入のこと。"),
        };
        // Note i takes a 36-unit band from 1582+36i; for example, the last note (i=4) spans
        // 1726–1762. The bands start just below the last list row, which ends at 1570.
        for (int i = 0; i < 5; ++i)
            f.texts << FormText{
                {150, 2820, 1582 + 36 * i, 1618 + 36 * i}, notes[i], note, FormPlace::Left};
        // The rules are, in order: the underline at y 378 beneath the group caption (the caption
        // box is 430–1500, 330–375), the solid frame of the trade-name box, and the divider at
        // 2060 that separates the 商号又は名称 label (1815–2045) from the slots.
        f.rules = {
            {{420, 1500, 378, 378}},
            {{1800, 2820, 300, 440}, 2, psSolid, true},
            {{2060, 2060, 300, 440}, 2},
        };
        QuellAddTradeNameSlots(f, kTradeX, 330, kTradeWidth, 2);

        // The header runs from 470 to 570. Ten rows of 100 then run from 570, so the last row ends
        // at 570 + 10×100 = 1570.
        FormListBlock list;
        list.X1 = 150;
        list.X2 = 2820;
        list.headTop = 470;
        list.firstRowTop = 570;
        list.rowHeight = 100;
        list.rowsPerPage = 10;
        list.captionFont = caption;
        list.cellFont = {KvFace::Gothic, 9};
        list.frameWidth = 2;
        list.wrapRowHeight = 32; // three rows inside 100
        const auto wrapped = [](const char* key) {
            return FormCell{QString::fromLatin1(key), FormPlace::Wrapped, FormFormat::Text, 10, 10};
        };
        // Both quantity and amount cells are right-aligned and use the AmountOrBlank format.
        const auto amount = [](const char* key) {
            return FormCell{QString::fromLatin1(key), FormPlace::Right, FormFormat::AmountOrBlank,
                            10, 10};
        };
        // Delivery is not a staged column. B2100_Data computes it after staging, from
        // Kanseinengatsu, and it is drawn fitted and centred.
        FormCell delivery{QStringLiteral("Delivery"), FormPlace::Fit, FormFormat::Text, 10, 10};
        delivery.fit.anchor = KvAnchor::CC;
        // The column edges run without gaps from 150 to 2820, matching the block's X1 and X2.
        list.columns = {
            QuellColumn(150, 650, {QStringLiteral("発　注　者")}, wrapped("Hatchusha")),
            QuellColumn(650, 1450, {QStringLiteral("件　　　　名")}, wrapped("Kemmei")),
            QuellColumn(1450, 1700, {QStringLiteral("数　　量")}, amount("Suryo")),
            QuellColumn(1700, 2080, {QStringLiteral("請負代金額（千円）")}, amount("Ukeoikingaku")),
            QuellColumn(2080, 2420, {QStringLiteral("納 入 年 月 日")}, delivery),
            QuellColumn(2420, 2820, {QStringLiteral("備　　考")}, wrapped("Biko")),
        };
        // Grouping on No2 starts a new page for each sub-kind. The caption text comes from each
        // record's GroupCaption, which B2100_Data builds.
        list.groupKey = QStringLiteral("No2");
        list.groupCaptionKey = QStringLiteral("GroupCaption");
        list.groupCaption = FormText{{430, 1500, 330, 375}, QString(), caption, FormPlace::LeftFit};
        f.list = list;
        return f;
    }();
    return form;
}

void TDoc_quell_marsk::B2100_Shinseisho4()
{
    // RunForm takes the static description and a callback that returns the rows and values.
    RunForm(B2100_Form(), [this](TXMLIniFile& xml) { return B2100_Data(xml); });
}

FormData TDoc_quell_marsk::B2100_Data(TXMLIniFile& xml)
{
    FormData data;
    // Without the goods list node, empty data is returned and the form falls back to its
    // whenNoRows setting.
    const QString list = qx9::list::JissekiShosaiList(GyoshuCategory::Buppin);
    if (!QuellHasNode(xml, list))
        return data;

    QHash<int, QString> kinds;
    QHash<int, QString> subKinds;
    {
        const auto master = OpenMaster();
        kinds = QuellMasterNames(master.get(), mst::list::GyoshuDaiList(GyoshuCategory::Buppin));
        subKinds = QuellMasterNames(master.get(), mst::list::GyoshuShoList(GyoshuCategory::Buppin));
    }
    QList<FormRecord> records;
    for (const DocListItem& work : DocReadListItems(xml, list)) {
        FormRecord record = work.values;
        // When QuellCode fails, the name is left empty. A code that is missing from the master
        // also gives an empty name, because QHash::value returns a default QString.
        int no = 0;
        record.insert(QStringLiteral("GyoshuMeisho1"),
                      QuellCode(work.value(QStringLiteral("No1")), no) ? kinds.value(no)
                                                                       : QString());
        record.insert(QStringLiteral("GyoshuMeisho2"),
                      QuellCode(work.value(QStringLiteral("No2")), no) ? subKinds.value(no)
                                                                       : QString());
        records << record;
    }
    // A missing work database throws a KvError instead of printing.
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    // The records are staged and returned grouped by No2 in text order, so code "10" sorts before
    // "9".
    data.records = formStageGrouped(*db, QStringLiteral("JissekiShosai"), kColumns, records,
                                    QStringLiteral("No2"), FormGroupOrder::Text);
    // The caption is built per record: kind 機械 with sub-kind ポンプ gives "[機械] ポンプ", and an empty
    // kind leaves only the sub-kind name.
    for (FormRecord& record : data.records) {
        const QString kind = record.value(QStringLiteral("GyoshuMeisho1"));
        record.insert(
            QStringLiteral("GroupCaption"),
            (kind.isEmpty() ? QString() : QStringLiteral("[") + kind + QStringLiteral("] ")) +
                record.value(QStringLiteral("GyoshuMeisho2")));
        // The delivery date: "ggge年m月d日", or the blank template.
        record.insert(QStringLiteral("Delivery"),
                      DocDatePatternText(record.value(QStringLiteral("Kanseinengatsu")),
                                         QStringLiteral("ggge年m月d日"),
                                         QStringLiteral("令和　年　月　日")));
    }
    // The trade name is filled into two slots, each sized to the 740-unit width.
    QuellTradeNameValues(data, xml, kTradeWidth, 2);
    return data;
}
