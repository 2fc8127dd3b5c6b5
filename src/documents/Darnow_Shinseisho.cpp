// The application sets: pages 1 and 2 for every category, page 3 for construction and
// consultants. A set always has all its pages, whatever the file holds.
#include "documents/TDoc_Darnow_marsk.h"

void TDoc_Darnow_marsk::K0400_Shinseisho()
{
    RunPages(poPortrait, {C0401_Shinseisho(), C0402_Shinseisho(), K0403_Shinseisho()});
}

void TDoc_Darnow_marsk::G0400_Shinseisho()
{
    RunPages(poPortrait, {C0401_Shinseisho(), C0402_Shinseisho(), G0403_Shinseisho()});
}

void TDoc_Darnow_marsk::B0400_Shinseisho()
{
    RunPages(poPortrait, {C0401_Shinseisho(), C0402_Shinseisho()});
}
