// 営業用機械器具調べ: the business machinery, A4 landscape, fourteen machines a
// page. The machines are staged in the work table EigyoyoKikaikigu_work and
// grouped by the typed business-type name (text order; machines without one
// come first under an empty header).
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

// The trade-name slots start at 2070, just right of the divider rule at 2060, and run 740 to end
// at 2810, inside the frame's right edge at 2820; kTradeWidth goes both to the slots in the form
// and to QuellTradeNameValues in the data step, so the two must stay equal.
constexpr int kTradeX = 2070;
constexpr int kTradeWidth = 740;

// The columns of the staged work table: they hold GyoshuMei, which is both the group key and the
// caption key, and each key the list cells read.
const QStringList kColumns = {QStringLiteral("RowID"),           QStringLiteral("GyoshuMei"),
                              QStringLiteral("KikaikiguMeisho"), QStringLiteral("Shurui"),
                              QStringLiteral("Noryoku"),         QStringLiteral("SeizojoMei"),
                              QStringLiteral("Shutokunengappi"), QStringLiteral("Biko")};

} // namespace

const FormDescription& TDoc_quell_marsk::K0700_Form()
{
    // A function-local static is built once, on the first call, and every later call returns a
    // reference to that same description.
    static const FormDescription form = [] {
        const FormFont caption{KvFace::Gothic, 10.5};
        const FormFont note{KvFace::Gothic, 8};

        FormDescription f;
        f.name = QStringLiteral("K0700_Shinseisho4");
        f.orientation = poLandscape;
        // K0700_Data returns an empty FormData when the file has no machine list, and that is the
        // case this setting covers.
        f.whenNoRows = FormEmpty::MarkOnly;
        f.texts = {
            {{150, 2820, 200, 270},
             QStringLiteral("営 業 用 機 械 器 具 調 べ"),
             {KvFace::Gothic, 14}},
            {{170, 310, 330, 370}, QStringLiteral("業　種"), caption, FormPlace::Just},
            {{1815, 2045, 330, 370}, QStringLiteral("商号又は名称"), caption, FormPlace::Just},
            {{150, 2820, 1782, 1817},
             QStringLiteral("（注）１「業種」の欄には、土木一式工事、法面処理工事、"
                            "舗装工事、塗装工事、"),
             note,
             FormPlace::Left},
            {{150, 2820, 1817, 1852},
             QStringLiteral("さく井工事、道路清掃業務、その他いずれかを記入し、それ"
                            "ぞれ別の用紙に記入"
                            "してください。"),
             note,
             FormPlace::Left},
            {{150, 2820, 1852, 1887},
             QStringLiteral("　　　２「備考」の欄には、機械の登録番号、型式、製造番"
                            "号を記入してくだ"
                            "さい。"),
             note,
             FormPlace::Left},
        };
        // There are two header boxes. One spans 150–1100, with a rule at 330 parting the 業種
        // caption (170–330) from the group caption drawn at 350–1090. The other spans 1800–2820,
        // with a rule at 2060 parting 商号又は名称 from the trade-name slots.
        f.rules = {
            {{150, 1100, 300, 400}, 2, psSolid, true},
            {{330, 330, 300, 400}, 2},
            {{1800, 2820, 300, 400}, 2, psSolid, true},
            {{2060, 2060, 300, 400}, 2},
        };
        // The two slot rows start at y 310, inside the 300–400 box; the row count 2 must match the
        // one passed to QuellTradeNameValues.
        QuellAddTradeNameSlots(f, kTradeX, 310, kTradeWidth, 2);

        // Rows start at 510 below the 430–510 captions, and 14 rows of 90 end at 510 + 14 × 90 =
        // 1770, just above the first note at 1782; more rows or taller rows would run into the
        // notes.
        FormListBlock list;
        list.X1 = 150;
        list.X2 = 2820;
        list.headTop = 430;
        list.firstRowTop = 510;
        list.rowHeight = 90;
        list.rowsPerPage = 14;
        list.captionFont = caption;
        list.cellFont = {KvFace::Gothic, 10};
        list.frameWidth = 2;
        // Every value is one row, a long one compressed into its column.
        const auto fitted = [](const char* key, FormFormat format = FormFormat::Text) {
            return FormCell{QString::fromLatin1(key), FormPlace::LeftFit, format, 10, 10};
        };
        // The columns run edge to edge from 150 to 2820, each starting where the previous one
        // ends, matching the block's X1 and X2.
        list.columns = {
            QuellColumn(150, 750, {QStringLiteral("名　　　　称")}, fitted("KikaikiguMeisho")),
            QuellColumn(750, 1150, {QStringLiteral("種　　類")}, fitted("Shurui")),
            QuellColumn(1150, 1500, {QStringLiteral("能　　力")}, fitted("Noryoku")),
            QuellColumn(1500, 1900, {QStringLiteral("製造所名")}, fitted("SeizojoMei")),
            QuellColumn(1900, 2250, {QStringLiteral("取得年月日")}, fitted("Shutokunengappi")),
            QuellColumn(2250, 2820, {QStringLiteral("備　　　考")}, fitted("Biko")),
        };
        // Groups are split on GyoshuMei and named by the same field; the name is drawn into the
        // header box at 350–1090, right of the 業種 rule.
        list.groupKey = QStringLiteral("GyoshuMei");
        list.groupCaptionKey = QStringLiteral("GyoshuMei");
        list.groupCaption =
            FormText{{350, 1090, 330, 370}, QString(), {KvFace::Gothic, 10}, FormPlace::LeftFit};
        f.list = list;
        return f;
    }();
    return form;
}

void TDoc_quell_marsk::K0700_Shinseisho4()
{
    // RunForm gets the description and a lambda that builds the data; the lambda captures this so
    // that it can call the member K0700_Data.
    RunForm(K0700_Form(), [this](TXMLIniFile& xml) { return K0700_Data(xml); });
}

FormData TDoc_quell_marsk::K0700_Data(TXMLIniFile& xml)
{
    FormData data;
    const QString list = qx9::list::EigyoyoKikaikiguList_Koji;
    // Without the list node the method returns before it reads anything or touches the work
    // database.
    if (!QuellHasNode(xml, list))
        return data;
    QList<FormRecord> records;
    for (const DocListItem& machine : DocReadListItems(xml, list))
        records << machine.values;
    // The database is checked only after the list has been read, so a file without a machine list
    // never needs the work database.
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    // The type name travels as a bound value: "O'Brien工事" selects its own
    // machines.
    data.records = formStageGrouped(*db, QStringLiteral("EigyoyoKikaikigu_work"), kColumns, records,
                                    QStringLiteral("GyoshuMei"), FormGroupOrder::Text);
    for (FormRecord& record : data.records)
        record.insert(QStringLiteral("Shutokunengappi"),
                      DocDatePatternText(record.value(QStringLiteral("Shutokunengappi")),
                                         QStringLiteral("ggge年m月d日"),
                                         QStringLiteral("令和　年　月　日")));
    // Width and row count match the slots laid out at 68.
    QuellTradeNameValues(data, xml, kTradeWidth, 2);
    return data;
}
