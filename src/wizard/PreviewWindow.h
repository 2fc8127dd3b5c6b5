#pragma once

#include "KvPage.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The modal window "印刷プレビュー": the drawn pages in a print preview, with buttons
// to print (through the system print dialog, with a page range), to move between
// pages, to zoom and to close. It shows the whole first page when it opens.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    PreviewWindow(const std::vector<KvPage>& pages, const QString& documentTitle,
                  QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int pageCount() const;
    int currentPage() const;
    QPrintPreviewWidget* preview() const { return m_preview; }
    QLabel* statusLabel() const { return m_status; }

    // Print button: the system print dialog, then the chosen pages. Failures end in an
    // "エラー" box; the window stays open.
    void printClick();

private:
    QPushButton* addButton(const QString& name, const QString& caption, const QString& help,
                           const std::function<void()>& action);
    void paintPages(QPrinter* printer);
    void updateStatus();

    std::vector<KvPage> m_pages;
    QString m_documentTitle;
    QPrinter* m_previewPrinter = nullptr;
    QPrintPreviewWidget* m_preview = nullptr;
    QLabel* m_status = nullptr;
    class QHBoxLayout* m_buttons = nullptr;
};
