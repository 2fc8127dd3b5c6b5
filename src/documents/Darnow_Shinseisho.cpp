// The application sets: pages 1 and 2 for every category, page 3 for construction and
// consultants. A set always has all its pages, whatever the file holds.
#include "TDoc_Darnow_marsk.h"

void TDoc_Darnow_marsk::K0400_Shinseisho()
{
    RunPageSet({&TDoc_Darnow_marsk::C0401_Shinseisho, &TDoc_Darnow_marsk::C0402_Shinseisho,
                &TDoc_Darnow_marsk::K0403_Shinseisho});
}

void TDoc_Darnow_marsk::G0400_Shinseisho()
{
    RunPageSet({&TDoc_Darnow_marsk::C0401_Shinseisho, &TDoc_Darnow_marsk::C0402_Shinseisho,
                &TDoc_Darnow_marsk::G0403_Shinseisho});
}

void TDoc_Darnow_marsk::B0400_Shinseisho()
{
    RunPageSet({&TDoc_Darnow_marsk::C0401_Shinseisho, &TDoc_Darnow_marsk::C0402_Shinseisho});
}
