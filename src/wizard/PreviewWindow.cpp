#include "PreviewWindow.h"

#include "KvError.h"
#include "Messages.h"
#include "PageRenderer.h"
#include "PrintChoice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

PreviewWindow::PreviewWindow(const std::vector<KvPage>& pages, const QString& documentTitle,
                             QWidget* parent)
    : QDialog(parent), m_pages(pages), m_documentTitle(documentTitle)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    m_previewPrinter = new QPrinter(QPrinter::ScreenResolution);
    // The preview's printer keeps one orientation for the whole job: take the
    // document's own before anything is painted.
    if (!m_pages.empty())
        m_previewPrinter->setPageLayout(PageRenderer::pageLayout(m_pages.front()));

    auto* layout = new QVBoxLayout(this);
    m_buttons = new QHBoxLayout;
    layout->addLayout(m_buttons);

    m_preview = new QPrintPreviewWidget(m_previewPrinter, this);
    m_preview->setObjectName(QStringLiteral("prvPages"));
    m_preview->setAccessibleName(QStringLiteral("印刷プレビューのページ"));
    layout->addWidget(m_preview, 1);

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

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &PreviewWindow::paintPages);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::updateStatus);

    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    m_preview->updatePreview();
    m_preview->setCurrentPage(1);
    updateStatus();
    resize(1024, 768);
}

PreviewWindow::~PreviewWindow()
{
    delete m_preview;
    delete m_previewPrinter;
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
    connect(button, &QPushButton::clicked, this, [this, action] {
        action();
        updateStatus();
    });
    return button;
}

void PreviewWindow::paintPages(QPrinter* printer)
{
    if (m_pages.empty())
        return;
    try {
        PageRenderer::render(*printer, m_pages);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
}

void PreviewWindow::updateStatus()
{
    const int percent = int(std::lround(m_preview->zoomFactor() * 100.0));
    m_status->setText(QStringLiteral("ページ %1 / %2　倍率 %3%")
                          .arg(m_preview->currentPage())
                          .arg(m_preview->pageCount())
                          .arg(percent));
}

void PreviewWindow::printClick()
{
    try {
        printWithDialog(m_pages, m_documentTitle, this);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
}
