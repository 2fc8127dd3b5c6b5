#include "Tfrm_Main_Quell_Marsk.h"

Tfrm_Main_Quell_Marsk::Tfrm_Main_Quell_Marsk(QWidget* parent)
    : TMainFrame(QStringLiteral("Tfrm_Main_Quell_Marsk"), QStringLiteral("Quell町Quindle Ver."), parent)
{
}
