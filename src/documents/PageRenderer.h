#pragma once

#include "documents/KvPage.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QStringList>
#include <vector>

class QPainter;
class QPagedPaintDevice;

// Replays recorded pages. The same replay serves the preview, the printer, PDF and
// images: each page's designed size is stretched onto the sheet's rectangle in the
// device's coordinates, so one unit is 0.1 mm at every resolution.
class PageRenderer
{
public:
    // Draws one page onto `sheet`, the whole physical sheet in the painter's current
    // coordinates (device pixels for a fresh painter).
    static void renderPage(QPainter& painter, const KvPage& page, const QRectF& sheet);

    // As renderPage, turning the page a quarter when the sheet is of the other
    // orientation (a device that cannot change orientation in the middle of a job).
    static void renderTurnedIfNeeded(QPainter& painter, const KvPage& page, const QRectF& sheet);

    // The page's paper in its own orientation, no margins, origin at the sheet corner.
    static QPageLayout pageLayout(const KvPage& page);

    // The sheet in painter coordinates of a paged device set to `layout`: the origin
    // lies on the printable area, so the sheet starts at minus the margins.
    static QRectF sheetRect(const QPageLayout& layout, int dpi);

    // One device page per recorded page, each in its own paper and orientation. Works
    // for QPdfWriter and QPrinter alike (both are paged devices). A page range
    // (1-based, inclusive; toPage 0 for the last page) serves the print dialog.
    static void render(QPagedPaintDevice& device, const std::vector<KvPage>& pages,
                       int fromPage = 1, int toPage = 0);

    // The pages as a PDF with embedded, searchable fonts.
    static QByteArray toPdf(const std::vector<KvPage>& pages, const QString& title = QString(),
                            int dpi = 1200);

    // The same written to files (atomically; failures raise KvError). PNG files are
    // named basePath + "-<page>.png", pages from 1; the paths written are returned.
    static void writePdf(const std::vector<KvPage>& pages, const QString& path,
                         const QString& title = QString());
    static QStringList writePngs(const std::vector<KvPage>& pages, const QString& basePath,
                                 int dpi);

    // One page as an image on white at `dpi`, and as PNG bytes.
    static QImage toImage(const KvPage& page, int dpi);
    static QByteArray toPng(const KvPage& page, int dpi);
};
