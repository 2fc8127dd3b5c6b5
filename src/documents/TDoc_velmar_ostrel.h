#pragma once

#include "TKV_Docs_Base.h"

// The document printer of the Velmar edition (Ostrel prefecture). Its document routines are
// registered in the edition's dispatch table (DocTable_Velmar.cpp); those not built yet are listed
// there by name and report that they are not available.
class TDoc_velmar_ostrel : public TKV_Docs_Base
{
public:
    explicit TDoc_velmar_ostrel(Tfrm_DataModule1& dataModule);

    QString DocVersion() const override;
    DocEdition Edition() const override { return DocEdition::Velmar; }
};
