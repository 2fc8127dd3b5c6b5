/*
 * Builds the Velmar printer on the shared base and reports its form-set tag.
 */
#include "documents/TDoc_velmar_ostrel.h"

TDoc_velmar_ostrel::TDoc_velmar_ostrel(Tfrm_DataModule1& dataModule) : TKV_Docs_Base(dataModule) {}

QString TDoc_velmar_ostrel::DocVersion() const
{
    return QStringLiteral("VLM-20120724-1352");
}
