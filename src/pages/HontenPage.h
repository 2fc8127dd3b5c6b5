#pragma once

#include "pages/DescribedPage.h"

class QLabel;

// The applicant page (tbshtHonten, section XMLINI_ReadSub1/XMLINI_WriteSub1). Its
// writer also renews the file header: agency number, validity year, program version.
class HontenPage : public DescribedPage
{
    Q_OBJECT
public:
    HontenPage(TMainFrame& frame, const PageSpec& spec);

    // What the delegate page shows of the applicant.
    QString legalForm() const;
    QString tradeName() const;

protected:
    void writeFields(TXMLIniFile& ini) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addLegalFormExamples();
};
