#pragma once

#include "wizard/WizardPage.h"

class GridHeadingBand;
class KvGrid;
class QPushButton;
struct EditionTables;

// The business machinery page (tbshtEigyoyoKikaikigu_Koji, Quell and Darnow): a list
// grid of the machines and tools the applicant owns. Its section is
// /EigyoyoKikaikiguJoho_Koji/EigyoyoKikaikiguList_Koji, one Item per row.
class EigyoyoKikaikiguPage : public WizardPage
{
    Q_OBJECT
public:
    EigyoyoKikaikiguPage(TMainFrame& frame, const PageSpec& spec);

    // The business types offered in column 2 (any other text may be typed).
    static QStringList gyoshuItems();

    KvGrid* grid() const { return m_grid; }
    QPushButton* plbtnNew_EigyoyoKikaikigu_Koji() const { return m_addRow; }

    QList<WizardSection> sections() const override
    {
        return {WizardSection::EigyoyoKikaikigu_Koji};
    }
    void setUp() override;
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;
    // The first machine's name takes the input.
    void enterPage() override;

    void XMLINI_Read_EigyoyoKikaikigu_Koji(TXMLIniFile& ini);
    // A failed write raises "<class>.XMLINI_Write_EigyoyoKikaikigu_Koji でエラー" and the cause.
    void XMLINI_Write_EigyoyoKikaikigu_Koji(TXMLIniFile& ini);

private:
    KvGrid* m_grid = nullptr;
    GridHeadingBand* m_band = nullptr;
    QPushButton* m_addRow = nullptr;
};
