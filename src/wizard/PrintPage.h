#pragma once

#include "WizardPage.h"

class QLabel;

// A print page of one category: the title that reads by operation mode, the red
// explanation memo, and the panel that will hold the document rows.
class PrintPage : public WizardPage
{
    Q_OBJECT
public:
    // panelOnlyInPrintMode: the document panel shows only when printing from a file.
    PrintPage(TMainFrame& frame, const PageSpec& spec, bool panelOnlyInPrintMode);

    // "提出書類印刷（建設工事）" when printing from a file, else "提出データ確認用印刷（…）".
    static QString titleFor(GyoshuCategory category, bool printMode);

    QLabel* memo() const { return m_memo; }
    QWidget* documentPanel() const { return m_documentPanel; }

    void applyOperationMode(int mode) override;

private:
    bool m_panelOnlyInPrintMode;
    QLabel* m_memo = nullptr;
    QWidget* m_documentPanel = nullptr;
};
