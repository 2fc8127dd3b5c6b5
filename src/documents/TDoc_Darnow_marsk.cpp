/*
 * Builds the Darnow printer on the data module and reports its version string.
 */
#include "documents/TDoc_Darnow_marsk.h"

TDoc_Darnow_marsk::TDoc_Darnow_marsk(Tfrm_DataModule1& dataModule) : TKV_Docs_Base(dataModule) {}

QString TDoc_Darnow_marsk::DocVersion() const
{
    return QStringLiteral("dnw-20191127-1709");
}
