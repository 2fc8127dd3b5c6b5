#pragma once

#include "wizard/WizardPage.h"

class QLineEdit;
class QPushButton;

// The save page (tbshtQX9Save): the instructions, the target path with "保存先を参照"
// and "保存", the label preview and "トップページに戻る". The frame connects the buttons.
class SavePage : public WizardPage
{
    Q_OBJECT
public:
    SavePage(TMainFrame& frame, const PageSpec& spec, const EditionTables& tables);

    QLineEdit* plKEdtTargetFilepath() const { return m_target; }
    QPushButton* plButton416() const { return m_browse; }
    QPushButton* plbtnQX9Save_Save() const { return m_save; }
    // "入力内容のチェック": the check before handing in, without saving.
    QPushButton* plbtnQX9Save_Check() const { return m_check; }
    QPushButton* plbtnQX9Save_LabelPrint() const { return m_label; }
    QPushButton* plbtnQX9Save_gotoTop() const { return m_gotoTop; }
    // Darnow only; nullptr elsewhere.
    QPushButton* plbtnQX9Save_gotoTop2() const { return m_gotoTop2; }

    // Both "トップページに戻る" buttons together.
    void setGotoTopEnabled(bool enabled);

    // The target follows the company typed since the entry started.
    void enterPage() override;

private:
    QLineEdit* m_target = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_label = nullptr;
    QPushButton* m_gotoTop = nullptr;
    QPushButton* m_gotoTop2 = nullptr;
};
