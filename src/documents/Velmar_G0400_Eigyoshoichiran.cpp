// The consultant print page's office list: the same list as the construction page's.
#include "documents/TDoc_velmar_ostrel.h"

void TDoc_velmar_ostrel::G0400_Eigyoshoichiran()
{
    RunForm(K0400_Form(), [this](TXMLIniFile& xml) { return Eigyoshoichiran_Data(xml); });
}
