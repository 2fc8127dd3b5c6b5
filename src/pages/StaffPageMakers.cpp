/*
 * Registers page makers for the technical staff summary and staff list pages. Each maker is keyed
 * by the page prefix followed by the category's word. A category for which the edition has no
 * variant gets no maker, so that page name stays unregistered.
 */
#include "pages/StaffPageMakers.h"

#include "pages/GijutsushokuimmeiboPage.h"
#include "pages/GijutsushokuinSokatsuPage.h"

void addStaffPageMakers(EditionTables& tables)
{
    const Edition edition = tables.edition;
    const GyoshuCategory categories[] = {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                         GyoshuCategory::Tatemono, GyoshuCategory::Buppin};
    for (GyoshuCategory category : categories) {
        const QString word = categoryWord(category);
        // The lambda captures the variant pointer and dereferences it only when the page is made,
        // so the variant table must outlive the page makers.
        if (const SokatsuVariant* v = sokatsuVariant(edition, category))
            tables.pageMakers.insert(QStringLiteral("tbshtGijutsushokuinSokatsu_") + word,
                                     [v](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
                                         return new GijutsushokuinSokatsuPage(frame, spec, *v);
                                     });
        if (const MeiboVariant* v = meiboVariant(edition, category))
            tables.pageMakers.insert(QStringLiteral("tbshtGijutsushokuimmeibo_") + word,
                                     [v](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
                                         return new GijutsushokuimmeiboPage(frame, spec, *v);
                                     });
    }
}
