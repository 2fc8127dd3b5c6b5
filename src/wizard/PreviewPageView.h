#pragma once

#include "documents/KvPage.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPageLayout>
#include <vector>

// The page area of the preview window: one recorded page at a time on a grey desk, fitted
// to the view, to its width or at a zoom of the user's. Only the page shown is drawn (and
// kept as an image while neither page nor zoom changes), so a document of many pages opens
// as fast as one of a single page and may still be growing while it is shown.
class PreviewPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class ZoomMode
    {
        FitInView,
        FitToWidth,
        Custom,
    };

    // `pages` must outlive the view; pages may be appended to it at any time (then call
    // pagesAdded).
    explicit PreviewPageView(const std::vector<KvPage>& pages, QWidget* parent = nullptr);

    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; }
    // Clamped to the pages there are.
    void setCurrentPage(int page);
    void pagesAdded();

    double zoomFactor() const;
    ZoomMode zoomMode() const { return m_mode; }
    void fitInView();
    void fitToWidth();
    void zoomIn();
    void zoomOut();
    // The orientation of the page shown.
    QPageLayout::Orientation orientation() const;

signals:
    // The page, the page count or the zoom changed.
    void previewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const KvPage* shown() const;
    // The sheet's size in device-independent pixels at a zoom of 1 (the screen's dpi).
    QSizeF naturalSize() const;
    QSize sheetSize() const;
    void setZoom(double factor);
    void relayout();

    const std::vector<KvPage>& m_pages;
    int m_current = 1;
    ZoomMode m_mode = ZoomMode::FitInView;
    double m_zoom = 1.0;
    // The page shown, drawn at the present size.
    QImage m_image;
    int m_imagePage = 0;
};
