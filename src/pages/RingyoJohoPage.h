#pragma once

#include "pages/PageBinder.h"
#include "pages/PageForm.h"
#include "wizard/WizardPage.h"

class GridHeadingBand;
class KvGrid;
class QLabel;
class QPushButton;

// The forestry page (tbshtRingyoJoho). Every edition builds it and sets it up, but no
// page list leads to it. Only Velmar's building-management save touches it: it writes
// the section from the fields as the set-up left them. Nothing reads the section back.
class RingyoJohoPage : public WizardPage
{
    Q_OBJECT
public:
    RingyoJohoPage(TMainFrame& frame, const PageSpec& spec);

    const PageForm& form() const { return m_form; }
    KvGrid* grid() const { return m_grid; }
    QPushButton* plbtnNew_Ringyo() const { return m_addRow; }

    QList<WizardSection> sections() const override
    {
        return {WizardSection::Sub4, WizardSection::RingyoGijutsushokuin};
    }
    // SetupPage_RingyoJoho: "該当しない", no date, empty counts, one empty career row.
    void setUp() override;
    // Never reads: a forestry section in a file leaves the page as it is.
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    // XMLINI_WriteSub4 (items 1 to 5, FRingyoJigyotaiFlag) and
    // XMLINI_Write_RingyoGijutsushokuin (the careers list).
    void writeSection(WizardSection section, TXMLIniFile& ini) override;
    void enterPage() override;

    // Shows or hides everything but the forestry-business choice.
    void ShowForestryFields(bool visible);

private:
    void buildCareers();
    void writeSub4(TXMLIniFile& ini);
    void writeCareers(TXMLIniFile& ini);

    PageForm m_form;
    PageBinder m_binder;
    QList<QWidget*> m_careerWidgets;
    KvGrid* m_grid = nullptr;
    GridHeadingBand* m_band = nullptr;
    QPushButton* m_addRow = nullptr;
};
