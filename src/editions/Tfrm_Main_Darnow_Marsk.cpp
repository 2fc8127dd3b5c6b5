#include "Tfrm_Main_Darnow_Marsk.h"

Tfrm_Main_Darnow_Marsk::Tfrm_Main_Darnow_Marsk(QWidget* parent)
    : TMainFrame(QStringLiteral("Tfrm_Main_Darnow_Marsk"), QStringLiteral("Darnow町Quindle Ver."), parent)
{
}
