#pragma once

#include "pagerows/JissekiLayout.h"
#include "wizard/WizardPage.h"

class JissekiSummary;
class KvGrid;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

// A track record page (実績): the list of past contracts of one business category, one
// grid row per contract, with, depending on edition and category, the two yes/no
// questions of Velmar's construction page or a summary block of sales figures. All
// differences between the pages are in their JissekiLayout.
//
// Sections: /JissekiSokatsuJoho_<Cat> (questions or summary) and
// /JissekiShosaiJoho_<Cat>/JissekiShosaiList_<Cat> (one Item per grid row, empty rows
// included), both written by XMLINI_Write_Jisseki_<Cat>.
class JissekiPage : public WizardPage
{
    Q_OBJECT
public:
    JissekiPage(TMainFrame& frame, const PageSpec& spec, Edition edition, GyoshuCategory category);

    const JissekiLayout& layout() const { return m_layout; }
    KvGrid* grid() const { return m_grid; }
    QPushButton* addRowButton() const { return m_addRow; }
    JissekiSummary* summary() const { return m_summary; }
    // Velmar construction: question 1 or 2, button 1 "無" or 2 "有".
    QRadioButton* questionButton(int question, int button) const;
    // The code combo's items as they would be offered now.
    QStringList codeItems() const;

    void setUp() override;
    QList<WizardSection> sections() const override;
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;
    void enterPage() override;
    QWidget* firstInput() const override;

private:
    void buildQuestions();
    void readQuestions(TXMLIniFile& ini);
    void writeQuestions(TXMLIniFile& ini);
    void readList(TXMLIniFile& ini);
    void writeList(TXMLIniFile& ini);
    void writeSummaryNode(TXMLIniFile& ini);
    QString word() const { return categoryWord(m_layout.category); }

    Edition m_edition;
    JissekiLayout m_layout;
    QStringList m_masterItems;
    KvGrid* m_grid = nullptr;
    QPushButton* m_addRow = nullptr;
    QLabel* m_groupCaption = nullptr;
    JissekiSummary* m_summary = nullptr;
    QList<QButtonGroup*> m_questions;
};
