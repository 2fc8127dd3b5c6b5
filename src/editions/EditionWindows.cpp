/*
 * Maps the agency number to an edition and constructs that edition's main window, or returns
 * nullptr when no edition matches.
 */
#include "editions/EditionWindows.h"

#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "shell/AgencyEditions.h"

TMainFrame* createEditionWindow(const QString& ShinseikikanNo)
{
    const std::optional<Edition> edition = editionOfAgencyText(ShinseikikanNo);
    if (!edition)
        return nullptr;
    switch (*edition) {
    case Edition::Velmar:
        return new Tfrm_Main_Velmar_Ostrel;
    case Edition::Darnow:
        return new Tfrm_Main_Darnow_Marsk;
    case Edition::Quell:
        return new Tfrm_Main_Quell_Marsk;
    }
    // Reached only when the enum holds a value outside the three cases.
    return nullptr;
}
