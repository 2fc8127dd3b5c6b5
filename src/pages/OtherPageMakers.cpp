/*
 * Maps page names to functions that create the pages of the three other categories for one
 * edition.
 */
#include "pages/OtherPageMakers.h"

#include "pages/KibogyoshuPage.h"
#include "pages/RingyoJohoPage.h"
#include "pages/TorokuKyokaNoPage.h"

QHash<QString, PageMaker> otherCategoryPageMakers(Edition edition)
{
    QHash<QString, PageMaker> makers;
    for (GyoshuCategory category :
         {GyoshuCategory::Gyomu, GyoshuCategory::Tatemono, GyoshuCategory::Buppin}) {
        // Each category's layout is worked out once per edition and captured by value, so every
        // page made from it gets its own copy. The page name is "tbshtKibogyoshu_" followed by the
        // category's word.
        const KibogyoshuLayout layout = kibogyoshuLayout(category, edition);
        makers.insert(QStringLiteral("tbshtKibogyoshu_") + categoryWord(category),
                      [layout](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
                          return new KibogyoshuPage(frame, spec, layout);
                      });
    }
    makers.insert(QStringLiteral("tbshtTorokuKyokaNo_Gyomu"),
                  [](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
                      return new TorokuKyokaNoPage(frame, spec);
                  });
    makers.insert(QStringLiteral("tbshtRingyoJoho"),
                  [](TMainFrame& frame, const PageSpec& spec) -> WizardPage* {
                      return new RingyoJohoPage(frame, spec);
                  });
    return makers;
}
