#pragma once

#include "documents/DocTypes.h"
#include "wizard/WizardPage.h"

#include <QList>

class QLabel;
class QPushButton;

// A print page of one category: the title that reads by operation mode, the red
// explanation memo, the grid of the category's documents with a preview and a print
// button each, and the memo about further documents below it. The rows come from the
// edition's document tables, so all editions share this page.
class PrintPage : public WizardPage
{
    Q_OBJECT
public:
    // panelOnlyInPrintMode: the document panel shows only when printing from a file.
    PrintPage(TMainFrame& frame, const PageSpec& spec, bool panelOnlyInPrintMode);

    // "提出書類印刷（建設工事）" when printing from a file, else "提出データ確認用印刷（…）".
    static QString titleFor(GyoshuCategory category, bool printMode);
    // The text below the grid for an edition.
    static QString lowerMemoFor(DocEdition edition);

    QLabel* memo() const { return m_memo; }
    QLabel* lowerMemo() const { return m_lowerMemo; }
    QWidget* documentPanel() const { return m_documentPanel; }
    const QList<DocPrintRow>& rows() const { return m_rows; }
    // The row's buttons ("K4" → plBtnPreviewK4 / plBtnPrintK4), or null.
    QPushButton* previewButton(const QString& row) const;
    QPushButton* printButton(const QString& row) const;
    // "すべて印刷": every document the page offers, as one print job.
    QPushButton* printAllButton() const { return m_printAll; }
    // "PDFに保存": every document the page offers, as one PDF.
    QPushButton* savePdfButton() const { return m_savePdf; }
    // The DocIndexes the page offers now, in row order (the power of attorney only with
    // a delegate).
    QList<int> offeredDocIndexes() const;
    void plBtnPrintAllClick();
    void plBtnSavePdfClick();

    void applyOperationMode(int mode) override;
    // The power-of-attorney buttons follow the data module's delegate flag.
    void enterPage() override;

private:
    void buildGrid(DocEdition edition);

    bool m_panelOnlyInPrintMode;
    QLabel* m_memo = nullptr;
    QLabel* m_lowerMemo = nullptr;
    QWidget* m_documentPanel = nullptr;
    QList<DocPrintRow> m_rows;
    QList<QPushButton*> m_delegateButtons;
    QPushButton* m_printAll = nullptr;
    QPushButton* m_savePdf = nullptr;
};
