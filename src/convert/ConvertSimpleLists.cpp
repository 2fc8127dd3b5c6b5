// The lists every edition keeps alike: the registrations of the consultants and the
// business machinery of construction. Their rows pass as they stand.
#include "convert/ConvertParts.h"

#include "convert/ListConversion.h"
#include "pagerows/PageRegistry.h"
#include "storage/FileKeys.h"

namespace {

struct SimpleList
{
    QString page;
    QString listPath;
    QStringList keys;  // written in this order
    QStringList inUse; // a row holding one of these is an entry
    QString caption;   // what the rows are, for the report
};

void convertSimple(ConvertContext& cx, const SimpleList& list, bool inSource, bool inTarget,
                   bool targetShows)
{
    QList<ListRow> used;
    if (inSource)
        for (const ListRow& row : cx.sourceRows(list.listPath)) {
            bool holds = false;
            for (const QString& key : list.inUse)
                holds = holds || !isBlankValue(row.value(key));
            if (holds)
                used.append(row);
        }
    if (!inTarget) {
        if (!used.isEmpty())
            cx.add(ConversionOutcome::LeftOut, cx.sourcePlace(list.page, list.caption),
                   QStringLiteral("この申請先のこの業種区分にはこのページがありません（%1行）")
                       .arg(used.size()));
        return;
    }
    if (!inSource) {
        if (targetShows)
            cx.add(ConversionOutcome::Empty, cx.targetPlace(list.page, QString(), list.caption),
                   QStringLiteral("この申請先だけのページです。入力してください"));
        return;
    }
    // The rows as the source keeps them: numbering and unused rows included, since the
    // registrations page shows its rows as they were saved.
    QList<ItemValues> rows;
    for (const ListRow& row : cx.sourceRows(list.listPath)) {
        ItemValues values;
        for (const QString& key : list.keys)
            values.append({key, row.value(key)});
        rows.append(values);
    }
    if (!rows.isEmpty())
        writeItems(cx.target, list.listPath, rows);
    if (!used.isEmpty())
        cx.add(ConversionOutcome::Carried,
               cx.targetPlace(list.page, QString(), list.caption, -1, list.listPath),
               QStringLiteral("%1行を引き継ぎました").arg(used.size()));
}

bool keepsMachinery(Edition edition, GyoshuCategory category)
{
    return category == GyoshuCategory::Koji && edition != Edition::Velmar;
}

} // namespace

void convertRegistrations(ConvertContext& cx)
{
    const SimpleList list{
        pageRow(PageId::TorokuKyokaNo_Gyomu).name,
        qx9::list::TorokuKyokaNoList_Gyomu,
        {QStringLiteral("RowID"), QStringLiteral("TorokuMei"), QStringLiteral("TorokuNo"),
         QStringLiteral("Torokunengappi")},
        {QStringLiteral("TorokuNo"), QStringLiteral("Torokunengappi")},
        QStringLiteral("登録業種"),
    };
    convertSimple(cx, list, cx.fromCategory == GyoshuCategory::Gyomu,
                  cx.toCategory == GyoshuCategory::Gyomu, true);
}

void convertMachinery(ConvertContext& cx)
{
    const SimpleList list{
        pageRow(PageId::EigyoyoKikaikigu_Koji).name,
        qx9::list::EigyoyoKikaikiguList_Koji,
        {QStringLiteral("RowID"), QStringLiteral("GyoshuMei"), QStringLiteral("KikaikiguMeisho"),
         QStringLiteral("Shurui"), QStringLiteral("Noryoku"), QStringLiteral("SeizojoMei"),
         QStringLiteral("Shutokunengappi"), QStringLiteral("Biko")},
        {QStringLiteral("GyoshuMei"), QStringLiteral("KikaikiguMeisho"), QStringLiteral("Shurui"),
         QStringLiteral("Noryoku"), QStringLiteral("SeizojoMei"), QStringLiteral("Biko")},
        QStringLiteral("営業用機械器具"),
    };
    // Darnow keeps the list of a file it reads but shows no page for it.
    convertSimple(cx, list, keepsMachinery(cx.from, cx.fromCategory),
                  keepsMachinery(cx.to, cx.toCategory), cx.to == Edition::Quell);
}
