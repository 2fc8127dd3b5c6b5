// 営業所一覧 of the consultant print page: the same list as the construction page's.
#include "TDoc_velmar_ostrel.h"

void TDoc_velmar_ostrel::G0400_Eigyoshoichiran()
{
    RunDocument(
        poPortrait, [this] { K0400_DrawForm(); },
        [this](TXMLIniFile& xml) { Eigyoshoichiran_DrawData(xml); });
}
