/*
 * Supplies the parts that each edition's Tables() puts together: page specs from the page
 * registry, per-category page index lists, the save page's step notes, section orders and
 * company-page field names. setPageLists reads the tables' edition and menuCategories, so both
 * must be set before it is called.
 */
#include "editions/EditionTableParts.h"

namespace editionparts {

QList<PageSpec> pageSpecs(Edition edition, const QMap<GyoshuCategory, QStringList>& memos)
{
    QList<PageSpec> pages;
    for (PageId id : pageStack(edition)) {
        const PageRow& row = pageRow(id);
        PageSpec spec;
        // Each registry row holds per-edition values; in(edition) picks this edition's index,
        // title and heading.
        spec.index = row.index.in(edition);
        spec.id = id;
        spec.name = row.name;
        spec.kind = row.kind;
        spec.title = row.title.in(edition);
        spec.heading = row.heading.in(edition);
        // Only print rows are dereferenced for a category. memos.value gives an empty memo for a
        // category the map lacks.
        if (row.kind == PageKind::Print) {
            spec.category = *row.category;
            spec.memo = memos.value(*row.category);
        }
        pages.append(spec);
    }
    return pages;
}

void setPageLists(EditionTables& tables)
{
    // Cleared first so a second call rebuilds both maps instead of appending to old lists.
    tables.pageLists.clear();
    tables.printPages.clear();
    for (GyoshuCategory category : tables.menuCategories) {
        QList<int>& list = tables.pageLists[category];
        for (PageId id : pageWalk(tables.edition, category))
            list.append(pageIndex(tables.edition, id));
        // Each menu category maps to the index of its own print page.
        tables.printPages.insert(category, pageIndex(tables.edition, printPage(category)));
    }
}

QList<SaveNote> saveNotes(const QString& documentsFolder, const QString& labelButtonCaption)
{
    // Entries marked true are step headings. The third field ties a line to a save-page action,
    // and omitted fields take their defaults.
    return {
        {QStringLiteral("①提出データの保存"), true},
        {QStringLiteral("「保存」ボタンを押してください。提出データ（QX9形式）が") +
             documentsFolder + QStringLiteral("に保存されます。"),
         false, SaveAction::Target},
        {QStringLiteral("②提出データを記録メディアに書き込み"), true},
        {QStringLiteral("①で保存した提出データ（QX9形式）をCD-Rなどの記録メディアに書き込んで"
                        "ください。")},
        {QStringLiteral("③記録メディアにラベル貼り付け"), true, SaveAction::Label},
        {QStringLiteral("提出データの書き込みが完了した記録メディアにラベルをのり付けします。")},
        {QStringLiteral("右の「") + labelButtonCaption +
         QStringLiteral("」から出力したラベルを使用してください。")},
        {QStringLiteral("※CDラベルはCDケースにのり付けしてください。")},
        {QStringLiteral("④提出書類の印刷"), true},
        {QStringLiteral("トップページに戻り、「提出書類の印刷」から提出書類を印刷します。"), false,
         SaveAction::GotoTop},
    };
}

SectionOrder commonSections()
{
    return both({WizardSection::Sub1, WizardSection::Sub2, WizardSection::Sub3});
}

SectionOrder both(const QList<WizardSection>& sections)
{
    // The first list is the reading order and the second is the writing order.
    return {sections, sections};
}

QStringList companyEnterKeepers()
{
    return {QStringLiteral("plKEdtGaishiKokumei1"),
            QStringLiteral("plKEdtGaishiKokumei2"),
            QStringLiteral("plKEdtGaishiHiritsu1"),
            QStringLiteral("plKEdtGaishiHiritsu2"),
            QStringLiteral("rdbtnGaikokusekiFlag1"),
            QStringLiteral("rdbtnGaikokusekiFlag2"),
            QStringLiteral("plKEdt11"),
            QStringLiteral("plKEdt12"),
            QStringLiteral("plKEdt13"),
            QStringLiteral("plKEdt14"),
            QStringLiteral("plKEdt15")};
}

} // namespace editionparts
