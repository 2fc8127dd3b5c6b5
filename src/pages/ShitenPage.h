#pragma once

#include "pages/DescribedPage.h"

// The delegate office page (tbshtShiten, section XMLINI_ReadSub2/XMLINI_WriteSub2).
// Its flag is kept in the data module (FDairininFlag) after every read and write, for
// the print pages.
class ShitenPage : public DescribedPage
{
    Q_OBJECT
public:
    ShitenPage(TMainFrame& frame, const PageSpec& spec);

    // Shows or hides every row below the flag; hidden fields keep their values.
    void ShowDelegateFields(bool visible);
    // Copies the applicant's legal form and trade name, then shows the fields as the
    // data module's flag says.
    void enterPage() override;

protected:
    void readFields(TXMLIniFile& ini) override;
    void writeFields(TXMLIniFile& ini) override;

private:
    bool delegateChecked() const;
    void recordFlag();
};
