#pragma once

#include "pagerows/MasterKinds.h"
#include "pages/KibogyoshuLayout.h"
#include "wizard/WizardPage.h"

class GridHeadingBand;
class KvGrid;
class QLineEdit;

// The consultant, building-management and goods business types pages
// (tbshtKibogyoshu_Gyomu, _Tatemono, _Buppin): a fixed-row grid whose rows are the
// kinds of a master list, on which the applicant marks its wishes. The edition's
// differences are all in its KibogyoshuLayout.
class KibogyoshuPage : public WizardPage
{
    Q_OBJECT
public:
    KibogyoshuPage(TMainFrame& frame, const PageSpec& spec, const KibogyoshuLayout& layout);

    const KibogyoshuLayout& layout() const { return m_layout; }
    KvGrid* grid() const { return m_grid; }
    GridHeadingBand* headingBand() const { return m_band; }
    // nullptr where the page has no such field.
    QLineEdit* plKEdtTECRISID() const { return m_tecris; }
    QLineEdit* otherSalesField() const { return m_otherSales; }
    QLineEdit* totalSalesField() const { return m_totalSales; }

    QList<WizardSection> sections() const override;
    // SetupPage_Kibogyoshu_*: the empty grid of the layout, the master lists re-read.
    void setUp() override;
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;
    void enterPage() override;

    // Darnow goods: 100 minus the shares typed in the grid.
    void RecalcOtherSalesRatio();

private:
    void buildFields();
    void installRatioEditors();
    void showRowsFromMaster();
    void showSavedRows(const QList<GridRecord>& records);
    void fitGridHeight();
    QString subKindName(int parentNo, int no) const;
    void onCellEdited(int row, int column);

    KibogyoshuLayout m_layout;
    KvGrid* m_grid = nullptr;
    GridHeadingBand* m_band = nullptr;
    QLineEdit* m_tecris = nullptr;
    QLineEdit* m_otherSales = nullptr;
    QLineEdit* m_totalSales = nullptr;
    MasterKinds m_kinds;
    MasterKinds m_subKinds;
};
