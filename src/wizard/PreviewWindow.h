#pragma once

#include "documents/KvPage.h"

#include <QDialog>
#include <QElapsedTimer>
#include <functional>
#include <vector>

class QLabel;
class PreviewPageView;
class QPrinter;
class QPushButton;

// The modal window "印刷プレビュー": the drawn pages, with buttons to print (through the
// system print dialog, with a page range), to move between pages, to zoom and to close. It
// shows the whole first page when it opens.
//
// A long document is shown while it is still being drawn: the window opens on its first
// page, the pages drawn later are added (addPage) and the page count grows in the status
// line; printing waits until the document is complete (finishDrawing), so it prints the
// whole document.
class PreviewWindow : public QDialog
{
    Q_OBJECT
public:
    PreviewWindow(const std::vector<KvPage>& pages, const QString& documentTitle,
                  QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int pageCount() const;
    int currentPage() const;
    PreviewPageView* preview() const { return m_preview; }
    QLabel* statusLabel() const { return m_status; }
    QPushButton* printButton() const { return m_print; }

    // While the document is being drawn: one more page at its end.
    void addPage(const KvPage& page);
    // Marks the window as showing a document still being drawn, or a complete one.
    void setDrawing(bool drawing);
    bool drawing() const { return m_drawing; }

    // Print button: the system print dialog, then the chosen pages. Failures end in an
    // "エラー" box; the window stays open.
    void printClick();

private:
    QPushButton* addButton(const QString& name, const QString& caption, const QString& help,
                           const std::function<void()>& action);
    void updateStatus();

    std::vector<KvPage> m_pages;
    QString m_documentTitle;
    PreviewPageView* m_preview = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_print = nullptr;
    class QHBoxLayout* m_buttons = nullptr;
    bool m_drawing = false;
    // The status line follows a growing document a few times a second, not at every page.
    QElapsedTimer m_sinceStatus;
};
