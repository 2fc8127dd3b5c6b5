// 工事経歴書（建）: the record of works, 17 a page, every business type on
// pages of its own in the text order of its code (1, 10, 11, 2), the works of a
// type in list order.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/FormStaging.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

namespace {

// Right edge of the form: the title, the notes, the date rules, the list block and its last column
// all end here.
constexpr int kRight = 1930;

// The columns staged into the working database's JissekiShosai table; No1 among them is also the
// key the staged works are grouped by.
const QStringList kStaged = {QStringLiteral("RowID"),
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

// A heading caption in 8-point Mincho, centred by default; the anchor is set on the text's fit
// settings after it is built, not through the initializer.
FormText caption(FormBox box, const QString& text, FormPlace place = FormPlace::Centre,
                 KvAnchor anchor = KvAnchor::CC)
{
    FormText t{box, text, {KvFace::Mincho, 8}, place};
    t.fit.anchor = anchor;
    return t;
}

} // namespace

// Builds the layout a record-list form shares: the title, a form number box ending at
// formNumberX2, two notes naming `kind`, one column per gap between the verticals, and the row
// parts for orderer, place, amount and both dates. The caller adds its own columns' headings and
// parts. `verticals` must not be empty, since its first entry bounds the orderer's box.
FormDescription TDoc_Darnow_marsk::RecordListForm(const QString& name, const QString& formNumber,
                                                  int formNumberX2, const QString& title,
                                                  const QList<int>& verticals, const QString& kind)
{
    FormDescription f =
        ListForm(name, {{280, kRight, 310, 410}, title, {KvFace::Gothic, 18}, FormPlace::Centre},
                 {220, formNumberX2, 250, 300}, formNumber);
    const QStringList notes = {
        QStringLiteral("　※１　申請書提出日の直前１年度分決算にかかるMarsk県内の%"
                       "1実績について記入"
                       "すること。"),
        QStringLiteral("　※２　Marsk県内の発注がない場合は、それ以外の%"
                       "1実績を記入すること。")};
    // Each note sits 70 below the one before: the first fills 2560–2610, the second 2630–2680, and
    // %1 takes `kind`, so "工事" gives "…Marsk県内の工事実績…".
    for (int i = 0; i < notes.size(); ++i)
        f.texts << FormText{{280, kRight, 2560 + 70 * i, 2610 + 70 * i},
                            notes.at(i).arg(kind),
                            {KvFace::Mincho, 10},
                            FormPlace::Fit};
    // The dates' column takes two halves of each row, in the heading too.
    f.rules = {{{1580, kRight, 585, 585}, 2}};
    // The 530–640 band matches the heading captions below, and 110 the row height the row parts
    // span (0–110).
    FormListBlock list = ListBlock(kRight, 530, 640, 110, 17, 4, 2800);
    // n verticals make n + 1 columns from 280 to kRight; K0700's six give seven, from 280–550 to
    // 1580–1930.
    for (int i = 0; i <= verticals.size(); ++i) {
        FormColumn column;
        column.X1 = i == 0 ? 280 : verticals.at(i - 1);
        column.X2 = i == verticals.size() ? kRight : verticals.at(i);
        list.columns << column;
    }
    // Splits each row's date column at 55, the start date above (0–55) and the completion below
    // (55–110).
    list.rowRules = {{{1580, kRight, 55, 55}, 2}};
    list.headTexts = {
        caption({1590, 1920, 530, 585}, QStringLiteral("着手年月"), FormPlace::Just),
        caption({1590, 1920, 585, 640}, QStringLiteral("完成(予定)年月"), FormPlace::Just),
        caption({1390, 1560, 585, 620}, QStringLiteral("(千円)"), FormPlace::Right)};
    // The orderer's box stops 10 short of the first vertical, at 540 for K0700.
    const int left = verticals.first();
    FormRowPart amount =
        ListPart({1380, 1570, 30, 80}, QStringLiteral("Ukeoikingaku"), KvAnchor::RC, 8);
    amount.cell.format = FormFormat::AmountOrBlank;
    list.rowParts = {
        RecordPart({290, left - 10, 5, 95}, QStringLiteral("Hatchusha")),
        RecordPart({1190, 1360, 5, 95}, QStringLiteral("Basho")), amount,
        ListPart({1590, 1920, 0, 55}, QStringLiteral("Chakkonengatsu"), KvAnchor::CC, 8),
        ListPart({1590, 1920, 55, 110}, QStringLiteral("Kanseinengatsu"), KvAnchor::CC, 8)};
    f.list = list;
    return f;
}

// A wrapped cell anchored top-left and set in rows of 30, so the 5–95 boxes used here hold three
// rows.
FormRowPart TDoc_Darnow_marsk::RecordPart(const FormBox& box, const QString& key)
{
    FormRowPart part = ListPart(box, key, KvAnchor::LT, 8);
    part.cell.place = FormPlace::WrappedTopFit;
    part.cell.rowHeight = 30;
    return part;
}

// Copies the record and replaces both dates with their era year and month, so April 2027 reads "令和
// 9 年 4 月"; a value that is no date gets the blank of full-width spaces.
FormRecord TDoc_Darnow_marsk::WorkRecord(const FormRecord& item)
{
    const QString pattern = QStringLiteral("ggg e 年 m 月");
    const QString blank = QStringLiteral("　　　　年　　月");
    FormRecord r = item;
    for (const QString& key : {QStringLiteral("Chakkonengatsu"), QStringLiteral("Kanseinengatsu")})
        r.insert(key, DocDatePatternText(item.value(key), pattern, blank));
    return r;
}

const FormDescription& TDoc_Darnow_marsk::K0700_Form()
{
    // Built once, on the first call, and the same description is returned to every later print.
    static const FormDescription form = [] {
        FormDescription f = RecordListForm(
            QStringLiteral("K0700_Kojikeirekisho"), QStringLiteral("様式第６号（建）"), 770,
            QStringLiteral("工　事　経　歴　書"), {550, 640, 770, 1180, 1370, 1580},
            QStringLiteral("工事"));
        // Three-line headings stack in bands of 36: the first line is set to the bottom of its
        // band and the last to the top, so the three close up round the middle.
        f.list->headTexts
            << caption({280, 550, 530, 640}, QStringLiteral("発　注　者"))
            << caption({550, 640, 530, 566}, QStringLiteral("元請"), FormPlace::Rect, KvAnchor::CB)
            << caption({550, 640, 566, 602}, QStringLiteral("下請"))
            << caption({550, 640, 602, 640}, QStringLiteral("の別"), FormPlace::Rect, KvAnchor::CT)
            << caption({640, 770, 530, 585}, QStringLiteral("工事の"))
            << caption({640, 770, 585, 640}, QStringLiteral("種　類"))
            << caption({770, 1180, 530, 640}, QStringLiteral("工　　事　　名"))
            << caption({1180, 1370, 530, 566}, QStringLiteral("工事場所の"), FormPlace::Rect,
                       KvAnchor::CB)
            << caption({1180, 1370, 566, 602}, QStringLiteral("ある都道府"))
            << caption({1180, 1370, 602, 640}, QStringLiteral("県市町村名"), FormPlace::Rect,
                       KvAnchor::CT)
            << caption({1390, 1560, 550, 585}, QStringLiteral("請負代金額"), FormPlace::Just);
        f.list->rowParts << ListPart({550, 640, 0, 110}, QStringLiteral("MotokeshitaukeType"),
                                     KvAnchor::CC, 8)
                         << RecordPart({650, 760, 5, 95}, QStringLiteral("GyoshuMeisho1"))
                         << RecordPart({780, 1170, 5, 95}, QStringLiteral("Kemmei"));
        // Grouped by No1, the same key the reader stages by.
        f.list->groupKey = QStringLiteral("No1");
        return f;
    }();
    return form;
}

void TDoc_Darnow_marsk::K0700_Kojikeirekisho()
{
    RunForm(K0700_Form(), [this](TXMLIniFile& xml) {
        // A code-to-name map of the construction kinds; it is empty when the master does not open,
        // and then every kind name prints empty.
        const QHash<int, QString> kinds =
            MasterNames(mst::list::GyoshuDaiList(GyoshuCategory::Koji));
        QList<FormRecord> works;
        for (const DocListItem& item :
             DocReadListItems(xml, qx9::list::JissekiShosaiList(GyoshuCategory::Koji))) {
            FormRecord work = item.values;
            bool ok = false;
            // " 10 " trims to 10 and takes kinds.value(10); a code that is no number, or one the
            // master lacks, gives an empty name rather than failing.
            const int no = DocTrim(item.value(QStringLiteral("No1"))).toInt(&ok);
            work.insert(QStringLiteral("GyoshuMeisho1"), ok ? kinds.value(no) : QString());
            works << work;
        }
        WorkDatabase* db = DataModule().SQLiteDB();
        if (!db)
            throw KvError(QStringLiteral("作業データベースが開かれていません"));
        // Refilled even for an empty list, so no works of an earlier document stay.
        FormData data;
        // Staged by No1 compared as text, so codes 1, 2, 10 and 11 come out as 1, 10, 11, 2.
        for (const FormRecord& work :
             formStageGrouped(*db, QStringLiteral("JissekiShosai"), kStaged, works,
                              QStringLiteral("No1"), FormGroupOrder::Text))
            data.records << WorkRecord(work);
        return data;
    });
}
