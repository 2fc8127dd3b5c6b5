/*
 * Registers three page makers in an edition's table, keyed by page name; each maker is a lambda
 * that builds the matching page for a frame and page spec and returns it as a WizardPage.
 */
#include "pages/CommonPages.h"

#include "pages/HontenPage.h"
#include "pages/KaishajohoPage.h"
#include "pages/ShitenPage.h"
#include "wizard/EditionTables.h"

void addCommonPages(EditionTables& tables)
{
    tables.pageMakers.insert(
        QStringLiteral("tbshtHonten"),
        [](TMainFrame& f, const PageSpec& s) -> WizardPage* { return new HontenPage(f, s); });
    tables.pageMakers.insert(
        QStringLiteral("tbshtShiten"),
        [](TMainFrame& f, const PageSpec& s) -> WizardPage* { return new ShitenPage(f, s); });
    tables.pageMakers.insert(
        QStringLiteral("tbshtKaishajoho"),
        [](TMainFrame& f, const PageSpec& s) -> WizardPage* { return new KaishajohoPage(f, s); });
}
