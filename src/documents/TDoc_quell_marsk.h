#pragma once

#include "TKV_Docs_Base.h"

// The document printer of the Quell edition (Marsk prefecture). Its document routines are
// registered in the edition's dispatch table (DocTable_Quell.cpp); those not built yet are listed
// there by name and report that they are not available.
class TDoc_quell_marsk : public TKV_Docs_Base
{
public:
    explicit TDoc_quell_marsk(Tfrm_DataModule1& dataModule);

    QString DocVersion() const override;
    DocEdition Edition() const override { return DocEdition::Quell; }
};
