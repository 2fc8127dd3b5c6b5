#include "Tfrm_Main_Velmar_Ostrel.h"

Tfrm_Main_Velmar_Ostrel::Tfrm_Main_Velmar_Ostrel(QWidget* parent)
    : TMainFrame(QStringLiteral("Tfrm_Main_Velmar_Ostrel"), QStringLiteral("Velmar市Tesmora Ver."), parent)
{
}
