// K0800 工事経歴書: the record of works, A4 landscape, the works of each trade on pages of
// their own, 14 to a page. The works are staged in the work table JissekiShosai so that
// they can be grouped by trade (in the text order of the trade code, as the municipality's
// own listing sorts them) and kept in list order.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/FormStaging.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QHash>

namespace {

const QStringList kStaged = {QStringLiteral("No1"),
                             QStringLiteral("GyoshuMeisho1"),
                             QStringLiteral("Hatchusha"),
                             QStringLiteral("MotokeshitaukeType"),
                             QStringLiteral("Kemmei"),
                             QStringLiteral("Kibo"),
                             QStringLiteral("Basho"),
                             QStringLiteral("Ukeoikingaku"),
                             QStringLiteral("Chakkonengatsu"),
                             QStringLiteral("Kanseinengatsu")};

// The master's trade names by code.
QHash<int, QString> tradeNames(TXMLIniFile* master)
{
    QHash<int, QString> names;
    if (!master)
        return names;
    for (const DocListItem& item : DocReadListItems(*master, mst::list::KeishinList)) {
        bool ok = false;
        const int no = DocTrim(item.value(QStringLiteral("No"))).toInt(&ok);
        if (ok && !names.contains(no))
            names.insert(no, item.value(QStringLiteral("Meisho")));
    }
    return names;
}

const QString kWorks = qx9::list::JissekiShosaiList(GyoshuCategory::Koji);

// A work with the name of its trade (GyoshuMeisho1) beside its code.
FormRecord withTradeName(FormRecord work, const QHash<int, QString>& names)
{
    bool ok = false;
    const int no = DocTrim(work.value(QStringLiteral("No1"))).toInt(&ok);
    work.insert(QStringLiteral("GyoshuMeisho1"), ok ? names.value(no) : QString());
    return work;
}

FormColumn column(int X1, int X2, QList<FormCaption> captions, std::optional<FormCell> cell,
                  std::optional<FormCell> lower = std::nullopt)
{
    FormColumn c;
    c.X1 = X1;
    c.X2 = X2;
    c.captions = std::move(captions);
    c.cell = std::move(cell);
    c.lower = std::move(lower);
    return c;
}

FormCell wrapped(const QString& key, int inset)
{
    return FormCell{key, FormPlace::WrappedFit, FormFormat::Text, inset, inset};
}

} // namespace

const FormDescription& TDoc_velmar_ostrel::K0800_Form()
{
    static const FormDescription form = [] {
        FormDescription f;
        f.name = QStringLiteral("K0800_JissekiAnken");
        f.orientation = poLandscape;
        // The form comes with the first work: without works the page stays empty.
        f.whenNoRows = FormEmpty::MarkOnly;
        const FormFont small{KvFace::Mincho, 8};
        f.texts = {
            {{1170, 1780, 210, 270},
             QStringLiteral("工事経歴書"),
             {KvFace::Gothic, 20},
             FormPlace::Just},
            {{160, 160, 340, 340}, QStringLiteral("（建設工事の種類）"), small, FormPlace::At},
            {{960, 960, 340, 340}, QStringLiteral("工事"), small, FormPlace::At},
        };
        f.rules = {{{440, 955, 380, 380}}};

        FormListBlock list;
        list.X1 = 160;
        list.X2 = 2795;
        list.headTop = 410;
        list.firstRowTop = 530;
        list.rowHeight = 90;
        list.rowsPerPage = 14;
        list.captionFont = small;
        list.cellFont = {KvFace::Gothic, 9};
        list.wrapRowHeight = 40;
        const FormCaption placeLine1{QStringLiteral("工事場所のある都道"), FormPlace::Just, {}, 10};
        const FormCaption placeLine2{
            QStringLiteral("府県名（Ostrel県内の工"), FormPlace::Just, {}, 10};
        const FormCaption placeLine3{
            QStringLiteral("事にあっては市町名）"), FormPlace::Just, {}, 10};
        list.columns = {
            column(160, 550, {{QStringLiteral("発注者")}},
                   wrapped(QStringLiteral("Hatchusha"), 10)),
            column(550, 740, {{QStringLiteral("元請又は")}, {QStringLiteral("下請の区別")}},
                   FormCell{QStringLiteral("MotokeshitaukeType"), FormPlace::Centre}),
            column(740, 1765, {{QStringLiteral("工事名")}}, wrapped(QStringLiteral("Kemmei"), 10)),
            column(1765, 2045, {placeLine1, placeLine2, placeLine3},
                   wrapped(QStringLiteral("Basho"), 10)),
            column(2045, 2400, {{QStringLiteral("請負代金の額")}},
                   FormCell{QStringLiteral("Ukeoikingaku"), FormPlace::RightAt,
                            FormFormat::AmountOrBlank, 0, 50}),
            column(2400, 2795, {{QStringLiteral("着工年月")}, {QStringLiteral("完成(予定)年月")}},
                   FormCell{QStringLiteral("Chakkonengatsu"), FormPlace::Just,
                            FormFormat::EraYearMonth, 50, 35},
                   FormCell{QStringLiteral("Kanseinengatsu"), FormPlace::Just,
                            FormFormat::EraYearMonth, 50, 35}),
        };
        list.headTexts = {
            {{2045, 2390, 410, 525}, QStringLiteral("千円"), small, FormPlace::RightBottom}};
        list.groupKey = QStringLiteral("No1");
        list.groupCaptionKey = QStringLiteral("GyoshuMeisho1");
        list.groupCaption =
            FormText{{450, 960, 340, 380}, QString(), {KvFace::Gothic, 10.5}, FormPlace::LeftTop};
        f.list = list;
        return f;
    }();
    return form;
}

void TDoc_velmar_ostrel::K0800_JissekiAnken()
{
    RunForm(
        K0800_Form(), [this](TXMLIniFile& xml) { return K0800_Data(xml); }, true,
        [this](TXMLIniFile& xml) { return K0800_FirstPage(xml); });
}

FormData TDoc_velmar_ostrel::K0800_Data(TXMLIniFile& xml)
{
    const QHash<int, QString> names = tradeNames(OpenMaster().get());
    QList<FormRecord> works;
    // Only what the table stages is read: a work holds many more values.
    QList<DocListItem> items = DocReadListItemsOf(xml, kWorks, kStaged);
    works.reserve(items.size());
    // Each item's values become its work, without a copy.
    for (DocListItem& item : items)
        works << withTradeName(std::move(item.values), names);
    // The table is refilled even without a list, so no works of an earlier document stay.
    FormData data;
    data.records =
        formGroupRecords(Canvas(), DataModule().SQLiteDB(), QStringLiteral("JissekiShosai"),
                         kStaged, works, QStringLiteral("No1"), FormGroupOrder::Text);
    return data;
}

// The works of page 1 (the first trade's first rows) found from the trade code of each work
// alone, read whole and grouped as the work table gives them back.
TKV_Docs_Base::FirstPage TDoc_velmar_ostrel::K0800_FirstPage(TXMLIniFile& xml)
{
    const FormFirstPlaces first =
        formFirstGroupPlaces(DocReadListField(xml, kWorks, QStringLiteral("No1")),
                             K0800_Form().list->rowsPerPage, FormGroupOrder::Text);
    FirstPage page;
    page.more = first.more;
    if (first.places.isEmpty())
        return page;
    const QHash<int, QString> names = tradeNames(OpenMaster().get());
    const QList<DocListItem> items = DocReadListItemsAt(xml, kWorks, first.places);
    for (int i = 0; i < items.size(); ++i)
        page.data.records << formGroupedRecord(kStaged, withTradeName(items.at(i).values, names),
                                               first.places.at(i));
    return page;
}
