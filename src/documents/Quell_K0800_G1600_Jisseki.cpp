// 工事経歴書 (K0800) and 測量等実績調書 (G1600): the track records of
// construction and of surveying, A4 landscape, eight works a page. One body:
// the works are staged in the work table JissekiShosai, grouped by business
// type in text order (1, 10, 11, 2), and every group starts a page of its own
// under its type's name.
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

// The slots start just right of the divider at 2060 and end at 2070 + 740 = 2810, inside 2820;
// kTradeWidth is used for both the slots and the values.
constexpr int kTradeX = 2070;
constexpr int kTradeWidth = 740;

// The staged columns include No1, the group key, and GyoshuMeisho1, the caption key that
// Jisseki_Data fills in from the master before staging.
const QStringList kColumns = {QStringLiteral("RowID"),
                              QStringLiteral("No1"),
                              QStringLiteral("GyoshuMeisho1"),
                              QStringLiteral("Hatchusha"),
                              QStringLiteral("MotokeshitaukeType"),
                              QStringLiteral("Kemmei"),
                              QStringLiteral("Kibo"),
                              QStringLiteral("Basho"),
                              QStringLiteral("Ukeoikingaku"),
                              QStringLiteral("Chakkonengatsu"),
                              QStringLiteral("Kanseinengatsu")};

// Surveying gets three trade-name rows and construction two; both the form and the data step call
// this, so the slots and the values always agree.
int tradeRows(bool surveying)
{
    return surveying ? 3 : 2;
}

// One builder serves both forms; only the name, the title, the first note, two column captions and
// the trade-name row count depend on surveying.
FormDescription jissekiForm(bool surveying)
{
    const FormFont title{KvFace::Gothic, 18};
    const FormFont caption{KvFace::Gothic, 10.5};
    // The notes are set with a fixed height of 30 on rows 38 apart: tops 1545, 1583, 1621 and
    // 1659. The first starts 15 below the list's end at 570 + 8 × 120 = 1530.
    FormFont note{KvFace::Gothic, 10.5};
    note.height = 30;

    FormDescription f;
    f.name = surveying ? QStringLiteral("G1600_Shinseisho5") : QStringLiteral("K0800_Shinseisho5");
    f.orientation = poLandscape;
    f.whenNoRows = FormEmpty::MarkOnly;
    f.texts = {
        {{150, 2820, 200, 280},
         surveying ? QStringLiteral("測 量 等 実 績 調 書") : QStringLiteral("工　事　経　歴　書"),
         title},
        {{150, 380, 330, 375}, QStringLiteral("（業種）"), caption, FormPlace::Left},
        {{1815, 2045, 350, 390}, QStringLiteral("商号又は名称"), caption, FormPlace::Just},
    };
    // The loop below draws exactly four notes, so adding or removing a note means changing its
    // bound too.
    const QString notes[] = {
        surveying ? QStringLiteral("※　申請書提出時直前の１年度分決算の、Quell町発注に"
                                   "おける委託業務"
                                   "について記入のこと。")
                  : QStringLiteral("※　申請書提出時直前の１年度分決算の、Quell町発注における工事に"
                                   "ついて記入のこと。"),
        QStringLiteral("※　Quell町発注がない場合は、県内の地方公共団体の発注があ"
                       "れば記入のこと。"),
        QStringLiteral("　　県内の地方公共団体の発注がない場合は、それ以外を記入のこと"),
        QStringLiteral("※　業種ごとに記入し、書ききれない場合はコピーして記入のこと。"),
    };
    for (int i = 0; i < 4; ++i)
        f.texts << FormText{
            {150, 2820, 1545 + 38 * i, 1583 + 38 * i}, notes[i], note, FormPlace::Left};
    // A rule at y 378 underlines the type-name caption (390–1200, 330–375); the box at 1800–2820
    // is split at 2060 between the caption and the slots.
    f.rules = {
        {{380, 1200, 378, 378}},
        {{1800, 2820, 300, 440}, 2, psSolid, true},
        {{2060, 2060, 300, 440}, 2},
        // The date column's two captions, parted as its rows are.
        {{2380, 2820, 520, 520}, 1, psDot},
    };
    // Each added row lifts the top by 20: 330 for two rows, 310 for three.
    QuellAddTradeNameSlots(f, kTradeX, 370 - 20 * tradeRows(surveying), kTradeWidth,
                           tradeRows(surveying));

    FormListBlock list;
    list.X1 = 150;
    list.X2 = 2820;
    list.headTop = 470;
    list.firstRowTop = 570;
    list.rowHeight = 120;
    list.rowsPerPage = 8;
    list.captionFont = caption;
    list.cellFont = {KvFace::Gothic, 9};
    list.frameWidth = 2;
    list.wrapRowHeight = 38; // three rows inside 120
    // The base cell has no key; the cell lambda copies it and sets the key, so the three wrapped
    // columns share one style.
    const FormCell wrapped{QString(), FormPlace::Wrapped, FormFormat::Text, 10, 10};
    auto cell = [](const FormCell& base, const char* key) {
        FormCell c = base;
        c.key = QString::fromLatin1(key);
        return c;
    };
    // The column edges run 150, 600, 780, 1600, 2000, 2380, 2820, each column starting where the
    // previous one ends.
    FormColumn client =
        QuellColumn(150, 600, {{QStringLiteral("発　注　者")}}, cell(wrapped, "Hatchusha"));
    FormColumn prime =
        QuellColumn(600, 780, {{QStringLiteral("元請又は")}, {QStringLiteral("下請の別")}},
                    FormCell{QStringLiteral("MotokeshitaukeType"), FormPlace::Centre});
    FormColumn name = QuellColumn(
        780, 1600,
        {{surveying ? QStringLiteral("業　　務　　名") : QStringLiteral("工　　事　　名")}},
        cell(wrapped, "Kemmei"));
    FormColumn place = QuellColumn(
        1600, 2000, {{surveying ? QStringLiteral("業務実施箇所") : QStringLiteral("工事場所")}},
        cell(wrapped, "Basho"));
    FormColumn amount = QuellColumn(2000, 2380, {{QStringLiteral("請 負 代 金 額")}},
                                    FormCell{QStringLiteral("Ukeoikingaku"), FormPlace::Right,
                                             FormFormat::AmountOrBlank, 10, 10});
    // The date column stacks the start month above the completion month, matching its two captions
    // and the dotted rule.
    FormColumn dates = QuellColumn(
        2380, 2820, {{QStringLiteral("着手年月")}, {QStringLiteral("完成（予定）年月")}},
        FormCell{QStringLiteral("Chakkonengatsu"), FormPlace::Just, FormFormat::EraYearMonth, 30,
                 30});
    dates.lower = FormCell{QStringLiteral("Kanseinengatsu"), FormPlace::Just,
                           FormFormat::EraYearMonth, 30, 30};
    list.columns = {client, prime, name, place, amount, dates};
    // Groups split on the code in No1, not on the name, so two codes that map to the same master
    // name still form two groups.
    list.groupKey = QStringLiteral("No1");
    list.groupCaptionKey = QStringLiteral("GyoshuMeisho1");
    list.groupCaption = FormText{{390, 1200, 330, 375}, QString(), caption, FormPlace::LeftFit};
    f.list = list;
    return f;
}

} // namespace

// Each form has its own static, built once by the shared builder with its own flag.
const FormDescription& TDoc_quell_marsk::K0800_Form()
{
    static const FormDescription form = jissekiForm(false);
    return form;
}

const FormDescription& TDoc_quell_marsk::G1600_Form()
{
    static const FormDescription form = jissekiForm(true);
    return form;
}

void TDoc_quell_marsk::K0800_Shinseisho5()
{
    RunForm(K0800_Form(), [this](TXMLIniFile& xml) { return Jisseki_Data(xml, false); });
}

void TDoc_quell_marsk::G1600_Shinseisho5()
{
    RunForm(G1600_Form(), [this](TXMLIniFile& xml) { return Jisseki_Data(xml, true); });
}

FormData TDoc_quell_marsk::Jisseki_Data(TXMLIniFile& xml, bool surveying)
{
    FormData data;
    const QString list = surveying ? qx9::list::JissekiShosaiList(GyoshuCategory::Gyomu)
                                   : qx9::list::JissekiShosaiList(GyoshuCategory::Koji);
    // Without the list nothing is staged, and the page carries only the mark.
    if (!QuellHasNode(xml, list))
        return data;

    // The master is opened inside this block, so it goes out of scope before the work database is
    // used.
    QHash<int, QString> names;
    {
        const auto master = OpenMaster();
        // Surveying names come from the Gyomu business-type list, construction names from
        // KeishinList.
        names = QuellMasterNames(master.get(), surveying
                                                   ? mst::list::GyoshuDaiList(GyoshuCategory::Gyomu)
                                                   : QString(mst::list::KeishinList));
    }
    QList<FormRecord> records;
    for (const DocListItem& work : DocReadListItems(xml, list)) {
        FormRecord record = work.values;
        // Quell's pages keep no scale of works.
        record.insert(QStringLiteral("Kibo"), QString());
        // QuellCode parses No1 into no; for "3" the caption is names.value(3). A code that does
        // not parse, or one absent from the master, leaves the caption empty.
        int no = 0;
        record.insert(QStringLiteral("GyoshuMeisho1"),
                      QuellCode(work.value(QStringLiteral("No1")), no) ? names.value(no)
                                                                       : QString());
        records << record;
    }
    // The work database is needed only when a list exists; without one the method returned above.
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    data.records = formStageGrouped(*db, QStringLiteral("JissekiShosai"), kColumns, records,
                                    QStringLiteral("No1"), FormGroupOrder::Text);
    // Passes the same row count as the slots got in jissekiForm.
    QuellTradeNameValues(data, xml, kTradeWidth, tradeRows(surveying));
    return data;
}
