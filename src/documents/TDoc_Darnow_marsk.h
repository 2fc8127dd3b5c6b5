#pragma once

#include "TKV_Docs_Base.h"

// The document printer of the Darnow edition (Marsk prefecture). Its document routines are
// registered in the edition's dispatch table (DocTable_Darnow.cpp); those not built yet are listed
// there by name and report that they are not available.
class TDoc_Darnow_marsk : public TKV_Docs_Base
{
public:
    explicit TDoc_Darnow_marsk(Tfrm_DataModule1& dataModule);

    QString DocVersion() const override;
    DocEdition Edition() const override { return DocEdition::Darnow; }
};
