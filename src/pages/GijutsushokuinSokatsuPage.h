#pragma once

#include "pagerows/GijutsushokuinSokatsuTables.h"
#include "pagerows/GridColumn.h"
#include "wizard/WizardPage.h"

class CalcEdit;
class KvGrid;
class QLabel;
class StaffCaptionStrip;

// The technical staff summary page (技術職員数総括) of one category: a fixed-row grid
// with one row per qualification of the master list, in which the user types only the
// counts. The edition's variant table decides the columns, the keys and how rows are
// read back.
class GijutsushokuinSokatsuPage : public WizardPage
{
    Q_OBJECT
public:
    GijutsushokuinSokatsuPage(TMainFrame& frame, const PageSpec& spec,
                              const SokatsuVariant& variant);

    const SokatsuVariant& variant() const { return m_variant; }
    KvGrid* grid() const { return m_grid; }
    StaffCaptionStrip* captions() const { return m_captions; }
    QLabel* notesLabel() const { return m_notes; }
    // Darnow construction only; nullptr elsewhere.
    CalcEdit* zenshaEdit() const { return m_zensha; }
    CalcEdit* ininsakiEdit() const { return m_ininsaki; }

    void setUp() override;
    QList<WizardSection> sections() const override;
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;
    QWidget* firstInput() const override;

    // qx9::section::GijutsushokuinsokatsuJoho(GyoshuCategory::Koji) and its list.
    QString sectionPath() const;
    QString listName() const;
    QString masterList() const;
    QString writeRoutine() const;

private:
    QList<GridColumn> columns() const;
    void buildTotals();
    // Rows from the master list (code, name, Velmar's code range); counts empty.
    QList<GridRecord> masterRows() const;
    void showRecords(QList<GridRecord> records, int minRows);

    SokatsuVariant m_variant;
    KvGrid* m_grid = nullptr;
    StaffCaptionStrip* m_captions = nullptr;
    QLabel* m_notes = nullptr;
    CalcEdit* m_zensha = nullptr;
    CalcEdit* m_ininsaki = nullptr;
};
