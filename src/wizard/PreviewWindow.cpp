/*
 * A modal preview dialog that owns the page list its PreviewPageView reads by reference, so
 * addPage can append pages while drawing goes on. A row of buttons drives the view, and every
 * click is followed by a status update; the view's previewChanged signal refreshes the status line
 * as well. setDrawing marks the growing phase: while it is set, printing is disabled and the page
 * count is shown as still growing. Printing goes through printWithDialog, and any exception from
 * it is shown as an error message.
 */
#include "wizard/PreviewWindow.h"

#include "documents/PageRenderer.h"
#include "shell/KvError.h"
#include "shell/Messages.h"
#include "wizard/PreviewPageView.h"
#include "wizard/PrintChoice.h"
#include "wizard/PrintSeams.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// How often the status line follows a growing document.
constexpr int kStatusIntervalMs = 100;

} // namespace

PreviewWindow::PreviewWindow(const std::vector<KvPage>& pages, const QString& documentTitle,
                             QWidget* parent)
    : QDialog(parent), m_pages(pages), m_documentTitle(documentTitle)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* layout = new QVBoxLayout(this);
    m_buttons = new QHBoxLayout;
    // The buttons sit in a row above the view; the status label comes after them, pushed to the
    // right by a stretch.
    layout->addLayout(m_buttons);

    // The view holds a reference to m_pages, so pages pushed later are seen without a copy.
    m_preview = new PreviewPageView(m_pages, this);
    m_preview->setObjectName(QStringLiteral("prvPages"));
    m_preview->setAccessibleName(QStringLiteral("印刷プレビューのページ"));
    layout->addWidget(m_preview, 1);

    m_print =
        addButton(QStringLiteral("btnPrint"), QStringLiteral("印刷..."),
                  QStringLiteral("印刷ダイアログを開いて印刷します"), [this] { printClick(); });
    addButton(QStringLiteral("btnFirstPage"), QStringLiteral("最初のページ"),
              QStringLiteral("最初のページを表示します"), [this] { m_preview->setCurrentPage(1); });
    addButton(QStringLiteral("btnPreviousPage"), QStringLiteral("前のページ"),
              QStringLiteral("前のページを表示します"),
              [this] { m_preview->setCurrentPage(std::max(1, m_preview->currentPage() - 1)); });
    addButton(QStringLiteral("btnNextPage"), QStringLiteral("次のページ"),
              QStringLiteral("次のページを表示します"), [this] {
                  m_preview->setCurrentPage(
                      std::min(m_preview->pageCount(), m_preview->currentPage() + 1));
              });
    addButton(QStringLiteral("btnLastPage"), QStringLiteral("最後のページ"),
              QStringLiteral("最後のページを表示します"),
              [this] { m_preview->setCurrentPage(m_preview->pageCount()); });
    addButton(QStringLiteral("btnZoomOut"), QStringLiteral("縮小"),
              QStringLiteral("表示を縮小します"), [this] { m_preview->zoomOut(); });
    addButton(QStringLiteral("btnZoomIn"), QStringLiteral("拡大"),
              QStringLiteral("表示を拡大します"), [this] { m_preview->zoomIn(); });
    addButton(QStringLiteral("btnWholePage"), QStringLiteral("ページ全体"),
              QStringLiteral("ページ全体を表示します"), [this] { m_preview->fitInView(); });
    addButton(QStringLiteral("btnPageWidth"), QStringLiteral("ページ幅"),
              QStringLiteral("ページの幅に合わせて表示します"),
              [this] { m_preview->fitToWidth(); });
    addButton(QStringLiteral("btnClose"), QStringLiteral("閉じる"),
              QStringLiteral("印刷プレビューを閉じます"), [this] { accept(); });

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblPreviewStatus"));
    m_status->setAccessibleName(QStringLiteral("ページと倍率"));
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_status);

    // Connected before the first fitInView, so the initial layout already updates the status.
    connect(m_preview, &PreviewPageView::previewChanged, this, &PreviewWindow::updateStatus);

    m_preview->fitInView();
    // On a new view the page is already 1, so this call changes nothing; fitInView has done the
    // layout.
    m_preview->setCurrentPage(1);
    m_preview->setFocus(Qt::OtherFocusReason);
    updateStatus();
    resize(1024, 768);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::addPage(const KvPage& page)
{
    m_pages.push_back(page);
    // The view reads the pages where they are; it is told only when the status line is.
    if (m_pages.size() == 1 || m_sinceStatus.hasExpired(kStatusIntervalMs))
        m_preview->pagesAdded();
}

void PreviewWindow::setDrawing(bool drawing)
{
    m_drawing = drawing;
    m_print->setEnabled(!drawing);
    // The view is always told here, which covers pages added since the last throttled notice.
    m_preview->pagesAdded();
    updateStatus();
}

int PreviewWindow::pageCount() const
{
    return m_preview->pageCount();
}

int PreviewWindow::currentPage() const
{
    return m_preview->currentPage();
}

QPushButton* PreviewWindow::addButton(const QString& name, const QString& caption,
                                      const QString& help, const std::function<void()>& action)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setToolTip(help);
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    // Every button refreshes the status after its action, even when the view emitted nothing.
    connect(button, &QPushButton::clicked, this, [this, action] {
        action();
        updateStatus();
    });
    return button;
}

void PreviewWindow::updateStatus()
{
    // The zoom in whole percent: 0.534 shows as 53%.
    const int percent = int(std::lround(m_preview->zoomFactor() * 100.0));
    // While the rest is drawn the count says so, and grows.
    const QString count = m_drawing ? QStringLiteral("%1（作成中）").arg(m_preview->pageCount())
                                    : QString::number(m_preview->pageCount());
    m_status->setText(QStringLiteral("ページ %1 / %2　倍率 %3%")
                          .arg(m_preview->currentPage())
                          .arg(count)
                          .arg(percent));
    // Restarts the timer that addPage checks before notifying the view.
    m_sinceStatus.start();
}

void PreviewWindow::printClick()
{
    // Does nothing with no pages or while drawing, the same condition under which the print button
    // is disabled.
    if (m_pages.empty() || m_drawing)
        return;
    try {
        printWithDialog(m_pages, m_documentTitle, this);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
}
