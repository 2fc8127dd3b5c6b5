#include "TDoc_quell_marsk.h"

#include "DocCompose.h"
#include "QuellDraw.h"
#include "TXMLIniFile.h"

TDoc_quell_marsk::TDoc_quell_marsk(Tfrm_DataModule1& dataModule) : TKV_Docs_Base(dataModule) {}

QString TDoc_quell_marsk::DocVersion() const
{
    return QStringLiteral("QLL-20161220-1014");
}

void TDoc_quell_marsk::FormPage(bool first, const std::function<void()>& drawForm,
                                const std::function<void(TXMLIniFile&)>& drawData)
{
    if (first) {
        DrawConfirmationMark();
        drawForm();
    } else {
        NextPage(drawForm);
    }
    // Each page reads its own store, so a page's reading leaves nothing behind for the next.
    if (const auto xml = OpenSource())
        drawData(*xml);
}
