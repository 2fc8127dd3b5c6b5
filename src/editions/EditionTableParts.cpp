#include "EditionTableParts.h"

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
