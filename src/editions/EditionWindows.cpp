#include "editions/EditionWindows.h"

#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"

TMainFrame* createEditionWindow(const QString& ShinseikikanNo)
{
    if (ShinseikikanNo == QLatin1String("990017"))
        return new Tfrm_Main_Velmar_Ostrel;
    if (ShinseikikanNo == QLatin1String("990025"))
        return new Tfrm_Main_Darnow_Marsk;
    if (ShinseikikanNo == QLatin1String("990033"))
        return new Tfrm_Main_Quell_Marsk;
    return nullptr;
}
