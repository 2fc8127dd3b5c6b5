#pragma once

#include "pagerows/GijutsushokuimmeiboTables.h"
#include "pagerows/GridColumn.h"
#include "wizard/WizardPage.h"

class CalcEdit;
class KvGrid;
class QLabel;
class QPushButton;
class StaffCaptionStrip;

// The technical staff list page (技術職員名簿) of one category: a list grid of one
// person (Darnow: one qualification) per row, with the certificate-holder count below
// it where the edition has one. The edition's variant table gives the columns, their
// editors and the rules between cell and file.
class GijutsushokuimmeiboPage : public WizardPage
{
    Q_OBJECT
public:
    GijutsushokuimmeiboPage(TMainFrame& frame, const PageSpec& spec, const MeiboVariant& variant);

    const MeiboVariant& variant() const { return m_variant; }
    KvGrid* grid() const { return m_grid; }
    StaffCaptionStrip* captions() const { return m_captions; }
    QPushButton* addRowButton() const { return m_addRow; }
    QLabel* notesLabel() const { return m_notes; }
    // plKEdtKanrigijutsushaSu; nullptr where the page has no count.
    CalcEdit* countEdit() const { return m_count; }

    void setUp() override;
    QList<WizardSection> sections() const override;
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;
    void enterPage() override;
    QWidget* firstInput() const override;

    QString sectionPath() const;
    QString listName() const;

private:
    QList<GridColumn> columns() const;
    GridColumn gridColumn(const MeiboColumn& column) const;
    void buildCount();

    MeiboVariant m_variant;
    KvGrid* m_grid = nullptr;
    StaffCaptionStrip* m_captions = nullptr;
    QPushButton* m_addRow = nullptr;
    QLabel* m_notes = nullptr;
    CalcEdit* m_count = nullptr;
};
