/*
 * Builds the Quell printer on the shared data module and reports its fixed document version
 * string.
 */
#include "documents/TDoc_quell_marsk.h"

#include "documents/DocCompose.h"
#include "documents/QuellDraw.h"
#include "storage/TXMLIniFile.h"

TDoc_quell_marsk::TDoc_quell_marsk(Tfrm_DataModule1& dataModule) : TKV_Docs_Base(dataModule) {}

QString TDoc_quell_marsk::DocVersion() const
{
    return QStringLiteral("QLL-20161220-1014");
}
