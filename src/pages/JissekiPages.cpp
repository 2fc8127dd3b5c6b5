/*
 * Registers a page maker for each business category the edition offers; each maker builds a
 * JissekiPage bound to that edition and category.
 */
#include "pages/JissekiPages.h"

#include "pages/JissekiPage.h"

void addJissekiPages(EditionTables& tables)
{
    const Edition edition = tables.edition;
    for (GyoshuCategory category : {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                    GyoshuCategory::Tatemono, GyoshuCategory::Buppin}) {
        if (!hasJissekiPage(edition, category))
            continue;
        tables.pageMakers.insert(QStringLiteral("tbshtJisseki_") + categoryWord(category),
                                 [edition, category](TMainFrame& frame, const PageSpec& spec) {
                                     return new JissekiPage(frame, spec, edition, category);
                                 });
    }
}
