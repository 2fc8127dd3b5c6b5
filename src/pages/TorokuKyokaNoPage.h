#pragma once

#include "pagerows/GridColumn.h"
#include "wizard/WizardPage.h"

#include <QStringList>

class GridHeadingBand;
class KvGrid;

// The registration numbers page (tbshtTorokuKyokaNo_Gyomu) of the consultant category:
// one row per statutory registration with its number and date. The same in every
// edition. The user cannot add or remove rows: a new entry gets the twelve default
// rows, a saved file keeps its own count.
class TorokuKyokaNoPage : public WizardPage
{
    Q_OBJECT
public:
    TorokuKyokaNoPage(TMainFrame& frame, const PageSpec& spec);

    // The grid's column table.
    static QList<GridColumn> columns();
    // The names of the default rows, fixed in the program (rows 10 to 12 are left for
    // other registrations).
    static QStringList defaultNames();
    static constexpr int kDefaultRows = 12;
    static constexpr int kSetUpRows = 5;

    KvGrid* grid() const { return m_grid; }

    QList<WizardSection> sections() const override { return {WizardSection::TorokuKyokaNo_Gyomu}; }
    // SetupPage_TorokuKyokaNo_Gyomu
    void setUp() override;
    // XMLINI_Read_TorokuKyokaNo_Gyomu / XMLINI_Write_TorokuKyokaNo_Gyomu
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;

private:
    void showDefaultRows();
    void fitGridHeight();

    KvGrid* m_grid = nullptr;
    GridHeadingBand* m_band = nullptr;
};
