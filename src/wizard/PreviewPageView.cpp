/*
 * Shows one page of a shared and possibly growing page list on a grey desk. The zoom comes from
 * the mode: fit-in-view and fit-to-width derive it from the viewport each time it is asked for,
 * while custom keeps m_zoom. relayout drops the cached image and resets the scroll ranges;
 * paintEvent renders the current page into that image only when it is missing or belongs to
 * another page, then draws it centred or scrolled. Page numbers start at 1 and are clamped to the
 * pages there are.
 */
#include "wizard/PreviewPageView.h"

#include "documents/PageRenderer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// The grey border kept around the sheet on each side, in pixels.
constexpr int kDeskMargin = 12;
// Each zoom step multiplies or divides by 1.25: 100% becomes 125%, then about 156%.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;

} // namespace

PreviewPageView::PreviewPageView(const std::vector<KvPage>& pages, QWidget* parent)
    : QAbstractScrollArea(parent), m_pages(pages)
{
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
}

const KvPage* PreviewPageView::shown() const
{
    if (m_pages.empty())
        return nullptr;
    // m_current may lie outside the pages (it is 1 before any page exists), so it is clamped
    // before indexing.
    return &m_pages[std::clamp(m_current, 1, pageCount()) - 1];
}

QSizeF PreviewPageView::naturalSize() const
{
    const KvPage* page = shown();
    // Paper sizes are in tenths of a millimetre, 254 to the inch: at 96 dpi a width of 2100 gives
    // about 794 pixels; 2100×2970 (A4 portrait) stands in when there is no page.
    const QSize paper = page ? page->paperSize : QSize(2100, 2970);
    const double perUnit = logicalDpiX() / 254.0;
    return QSizeF(paper.width() * perUnit, paper.height() * perUnit);
}

double PreviewPageView::zoomFactor() const
{
    const QSizeF natural = naturalSize();
    // room can be negative in a tiny viewport; kMinZoom keeps a fitted zoom above zero.
    const QSize room = viewport()->size() - QSize(2 * kDeskMargin, 2 * kDeskMargin);
    switch (m_mode) {
    case ZoomMode::FitInView:
        return std::max(kMinZoom,
                        std::min(room.width() / natural.width(), room.height() / natural.height()));
    case ZoomMode::FitToWidth:
        return std::max(kMinZoom, room.width() / natural.width());
    case ZoomMode::Custom:
        break;
    }
    return m_zoom;
}

QSize PreviewPageView::sheetSize() const
{
    const QSizeF natural = naturalSize();
    const double zoom = zoomFactor();
    // Rounded, and kept at least 1×1 so the image is never empty.
    return QSize(std::max(1, int(std::lround(natural.width() * zoom))),
                 std::max(1, int(std::lround(natural.height() * zoom))));
}

void PreviewPageView::setCurrentPage(int page)
{
    // With no pages the current page stays 1; asking for the page already shown changes nothing
    // and keeps the scroll position.
    const int clamped = m_pages.empty() ? 1 : std::clamp(page, 1, pageCount());
    if (clamped == m_current)
        return;
    m_current = clamped;
    relayout();
    // A newly shown page starts at its top.
    verticalScrollBar()->setValue(0);
    emit previewChanged();
}

void PreviewPageView::pagesAdded()
{
    // The page shown stays; only the count grows (and the first page once there is one).
    if (m_imagePage == 0)
        relayout();
    emit previewChanged();
}

void PreviewPageView::setZoom(double factor)
{
    // Only a custom zoom is clamped to 10%–800%; fitted zooms have the lower limit alone.
    m_zoom = std::clamp(factor, kMinZoom, kMaxZoom);
    m_mode = ZoomMode::Custom;
    relayout();
    emit previewChanged();
}

void PreviewPageView::fitInView()
{
    m_mode = ZoomMode::FitInView;
    relayout();
    emit previewChanged();
}

void PreviewPageView::fitToWidth()
{
    m_mode = ZoomMode::FitToWidth;
    relayout();
    emit previewChanged();
}

void PreviewPageView::zoomIn()
{
    // Zooming from a fitted mode starts from the fitted factor and leaves the view in Custom mode.
    setZoom(zoomFactor() * kZoomStep);
}

void PreviewPageView::zoomOut()
{
    setZoom(zoomFactor() / kZoomStep);
}

QPageLayout::Orientation PreviewPageView::orientation() const
{
    const KvPage* page = shown();
    return page && page->orientation == poLandscape ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait;
}

void PreviewPageView::relayout()
{
    // Any change of page, zoom or size invalidates the cached image, and the next paint redraws
    // it.
    m_image = QImage();
    m_imagePage = 0;
    const QSize sheet = sheetSize() + QSize(2 * kDeskMargin, 2 * kDeskMargin);
    const QSize room = viewport()->size();
    // The scroll ranges cover only what the sheet and its margins exceed the viewport by; a sheet
    // that fits gives a range of 0.
    horizontalScrollBar()->setRange(0, std::max(0, sheet.width() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    verticalScrollBar()->setRange(0, std::max(0, sheet.height() - room.height()));
    verticalScrollBar()->setPageStep(room.height());
    viewport()->update();
}

void PreviewPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
    // A fitted zoom changes with the viewport, so listeners hear of it; a custom zoom does not
    // change here.
    if (m_mode != ZoomMode::Custom)
        emit previewChanged();
}

void PreviewPageView::scrollContentsBy(int, int)
{
    // Nothing is moved pixel by pixel; paintEvent reads the scroll bar values and places the sheet
    // anew.
    viewport()->update();
}

void PreviewPageView::paintEvent(QPaintEvent*)
{
    const KvPage* page = shown();
    if (!page)
        return;
    const QSize sheet = sheetSize();
    // Rendered at the device pixel ratio rounded up, so the page stays sharp on scaled screens.
    const int dpr = int(std::ceil(devicePixelRatioF()));
    if (m_imagePage != m_current || m_image.isNull()) {
        m_image = QImage(sheet * dpr, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(dpr);
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        PageRenderer::renderPage(painter, *page, QRectF(QPointF(0, 0), QSizeF(sheet)));
        m_imagePage = m_current;
    }
    const QSize room = viewport()->size();
    // Centred when the sheet with its margins fits; otherwise placed after the margin and shifted
    // by the scroll bar.
    const int x = sheet.width() + 2 * kDeskMargin <= room.width()
                      ? (room.width() - sheet.width()) / 2
                      : kDeskMargin - horizontalScrollBar()->value();
    const int y = sheet.height() + 2 * kDeskMargin <= room.height()
                      ? (room.height() - sheet.height()) / 2
                      : kDeskMargin - verticalScrollBar()->value();
    QPainter painter(viewport());
    // A dark offset rectangle, 3 pixels down and right, is drawn as the sheet's shadow.
    painter.fillRect(QRect(x + 3, y + 3, sheet.width(), sheet.height()), QColor(0x50, 0x50, 0x50));
    painter.drawImage(QPoint(x, y), m_image);
}

void PreviewPageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        // PageDown at the bottom of a page turns to the next one, and PageUp at the top to the
        // previous one; elsewhere they scroll.
        if (verticalScrollBar()->value() >= verticalScrollBar()->maximum()) {
            setCurrentPage(m_current + 1);
            return;
        }
        break;
    case Qt::Key_PageUp:
        if (verticalScrollBar()->value() <= 0) {
            setCurrentPage(m_current - 1);
            return;
        }
        break;
    case Qt::Key_Home:
        // Only Ctrl+Home and Ctrl+End jump to the first or last page; without Ctrl the base class
        // handles the keys.
        if (event->modifiers() & Qt::ControlModifier) {
            setCurrentPage(1);
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            setCurrentPage(pageCount());
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}
