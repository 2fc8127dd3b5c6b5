// G1200 業務経歴書: the record of services, A4 landscape, the services of each type on pages
// of their own, 14 to a page. The record of works' shape with one more column, the scale
// of each service.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/FormStaging.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/VelmarFormBlocks.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "storage/WorkDatabase.h"

#include <QHash>

namespace {

// A caption line that takes its box from the column.
FormCaption line(const QString& text)
{
    // Without a box, the caption line takes its place from its column.
    FormCaption caption;
    caption.text = text;
    return caption;
}

// These are the columns staged for the list; any value a column cell reads, including the
// GyoshuMeisho1 added in G1200_Data, has to be among them.
const QStringList kStagedColumns = {QStringLiteral("RowID"),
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

// The optional lower cell sets a second value in the same column, as the completion month does
// under the start month.
FormColumn column(int x1, int x2, QList<FormCaption> captions, std::optional<FormCell> cell,
                  std::optional<FormCell> lower = std::nullopt)
{
    FormColumn c;
    c.X1 = x1;
    c.X2 = x2;
    c.captions = std::move(captions);
    c.cell = std::move(cell);
    c.lower = std::move(lower);
    return c;
}

// A wrapped value: when it needs more rows than the row holds, it is set smaller rather
// than losing its end.
FormColumn wrappedColumn(int x1, int x2, QList<FormCaption> captions, const char* key)
{
    // Each list row of 90 holds two wrapped rows of 40.
    FormColumn c;
    c.X1 = x1;
    c.X2 = x2;
    c.captions = std::move(captions);
    // Rows count as held while their characters end inside the row, clear of its rules.
    FormCell cell{QString::fromLatin1(key), FormPlace::WrappedFit, FormFormat::Text, 10, 10};
    cell.rowHeight = 40;
    cell.fit.glyphRows = true;
    cell.fit.margin = 4;
    c.cell = cell;
    return c;
}

// The insets are kept apart from the column's edges, so a value can sit clear of the rules or away
// from a caption such as "千円".
FormCell placed(const char* key, FormPlace place, FormFormat format, int left, int right)
{
    FormCell cell;
    cell.key = QString::fromLatin1(key);
    cell.place = place;
    cell.format = format;
    cell.insetLeft = left;
    cell.insetRight = right;
    return cell;
}

} // namespace

const FormDescription& TDoc_velmar_ostrel::G1200_Form()
{
    static const FormDescription form = [] {
        const FormFont caption{KvFace::Mincho, 8};
        FormDescription f;
        f.name = QStringLiteral("G1200_JissekiAnken");
        f.orientation = poLandscape;
        f.texts = {
            {{1170, 1780, 210, 270},
             QStringLiteral("業務経歴書"),
             {KvFace::Gothic, 20},
             FormPlace::Just},
            {{160, 440, 340, 380}, QStringLiteral("（委託業務の種類）"), caption, FormPlace::At},
            {{960, 1040, 340, 380}, QStringLiteral("業務"), caption, FormPlace::At},
        };
        // The rule underlines the group caption's box (450 to 960), where each page's service type
        // is printed.
        f.rules = {{{440, 955, 380, 380}}};
        // Without services the one page stays blank, as the record of works does.
        f.whenNoRows = FormEmpty::MarkOnly;

        FormListBlock list;
        list.X1 = 160;
        list.X2 = 2795;
        list.headTop = 410;
        list.firstRowTop = 530;
        list.rowHeight = 90;
        // With 14 rows of 90 starting at 530, the list ends at 1790.
        list.rowsPerPage = 14;
        list.captionFont = caption;
        list.cellFont = {KvFace::Gothic, 9};
        // The heading band spans 410 to 530 and bounds the captions that set their own boxes.
        const int top = list.headTop;
        const int bottom = list.firstRowTop;
        // The columns run edge to edge from 160 to 2795, matching the list's X1 and X2.
        list.columns = {
            wrappedColumn(160, 550, {line(QStringLiteral("発注者"))}, "Hatchusha"),
            column(550, 740, {line(QStringLiteral("元請又は")), line(QStringLiteral("下請の区別"))},
                   placed("MotokeshitaukeType", FormPlace::Centre, FormFormat::Text, 0, 0)),
            wrappedColumn(740, 1340, {line(QStringLiteral("業務名"))}, "Kemmei"),
            wrappedColumn(1340, 1765, {line(QStringLiteral("業務対象の規模等"))}, "Kibo"),
            wrappedColumn(
                1765, 2045,
                {{QStringLiteral("履行場所のある都道"), FormPlace::Just, {1775, 2035, top, 450}},
                 {QStringLiteral("府県名（Ostrel県内の工"),
                  FormPlace::Just,
                  {1775, 2035, 450, 490}},
                 {QStringLiteral("事にあっては市町名）"),
                  FormPlace::Just,
                  {1775, 2035, 490, bottom}}},
                "Basho"),
            column(
                2045, 2400,
                {{QStringLiteral("請負代金の額"), FormPlace::Centre, {2045, 2400, top, bottom}},
                 {QStringLiteral("千円"), FormPlace::RightBottom, {2045, 2390, top, bottom - 5}}},
                placed("Ukeoikingaku", FormPlace::RightAt, FormFormat::AmountOrBlank, 0, 10)),
            column(2400, 2795,
                   {line(QStringLiteral("着工年月")), line(QStringLiteral("完成(予定)年月"))},
                   placed("Chakkonengatsu", FormPlace::Just, FormFormat::EraYearMonth, 50, 35),
                   placed("Kanseinengatsu", FormPlace::Just, FormFormat::EraYearMonth, 50, 35)),
        };
        // Records are grouped by service number, and each group starts its own pages under its
        // type name taken from GyoshuMeisho1.
        list.groupKey = QStringLiteral("No1");
        list.groupCaptionKey = QStringLiteral("GyoshuMeisho1");
        list.groupCaption =
            FormText{{450, 960, 340, 380}, QString(), {KvFace::Gothic, 10.5}, FormPlace::LeftTop};
        f.list = list;
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::G1200_JissekiAnken()
{
    RunForm(G1200_Form(), [this](TXMLIniFile& xml) { return G1200_Data(xml); });
}

FormData TDoc_velmar_ostrel::G1200_Data(TXMLIniFile& xml)
{
    // The master's names of the service types by number.
    QHash<int, QString> names;
    // Without the master list, no names are known and each group's caption stays empty.
    if (const auto master = OpenMaster()) {
        for (const DocListItem& item :
             DocReadListItems(*master, mst::list::GyoshuDaiList(GyoshuCategory::Gyomu))) {
            const int no = VelmarFormBlocks::codeNumber(item.value(QStringLiteral("No")));
            // Only the first name for each number is kept, and negative numbers are skipped.
            if (no >= 0 && !names.contains(no))
                names.insert(no, item.value(QStringLiteral("Meisho")));
        }
    }
    QList<FormRecord> records;
    for (const DocListItem& item :
         DocReadListItems(xml, qx9::list::JissekiShosaiList(GyoshuCategory::Gyomu))) {
        // Each record keeps all of the item's values and adds the type's name. It stays empty when
        // the number is negative or not in the master list.
        FormRecord record = item.values;
        const int no = VelmarFormBlocks::codeNumber(item.value(QStringLiteral("No1")));
        record.insert(QStringLiteral("GyoshuMeisho1"), no >= 0 ? names.value(no) : QString());
        records << record;
    }
    FormData data;
    // The table is refilled even without services, so none of an earlier document stays.
    data.records =
        formGroupRecords(Canvas(), DataModule().SQLiteDB(), QStringLiteral("JissekiShosai"),
                         kStagedColumns, records, QStringLiteral("No1"), FormGroupOrder::Text);
    return data;
}
