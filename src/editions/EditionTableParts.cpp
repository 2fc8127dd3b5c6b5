#include "editions/EditionTableParts.h"

#include "pagerows/PageTitles.h"

namespace editionparts {

PageSpec menu()
{
    PageSpec spec;
    spec.index = 0;
    spec.name = QStringLiteral("tbshtMenu");
    spec.kind = PageKind::Menu;
    return spec;
}

PageSpec entry(int index, const QString& name, const QString& title, const QString& heading)
{
    PageSpec spec;
    spec.index = index;
    spec.name = name;
    spec.kind = PageKind::Entry;
    spec.title = title;
    spec.heading = heading;
    return spec;
}

PageSpec print(int index, GyoshuCategory category, const QStringList& memo)
{
    PageSpec spec;
    spec.index = index;
    spec.name = QStringLiteral("tbshtPrint_") + categoryWord(category);
    spec.kind = PageKind::Print;
    spec.category = category;
    spec.memo = memo;
    return spec;
}

PageSpec save(int index)
{
    PageSpec spec;
    spec.index = index;
    spec.name = QStringLiteral("tbshtQX9Save");
    spec.kind = PageKind::Save;
    spec.title = QStringLiteral("提出データ保存");
    return spec;
}

QList<PageSpec> entryPages(Edition edition)
{
    QList<PageSpec> pages = {menu()};
    for (const EntryPageTitle& page : entryPageTitles(edition))
        pages.append(entry(page.index, page.name, page.title, page.heading));
    return pages;
}

QList<PageSpec> printAndSavePages(int firstIndex, const QList<QStringList>& memos)
{
    const GyoshuCategory categories[] = {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                         GyoshuCategory::Tatemono, GyoshuCategory::Buppin};
    QList<PageSpec> pages;
    int index = firstIndex;
    for (int i = 0; i < 4; ++i)
        pages.append(print(index++, categories[i], memos.value(i)));
    pages.append(save(index));
    return pages;
}

QList<SaveNote> saveNotes(const QString& documentsFolder, const QString& labelButtonCaption)
{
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
