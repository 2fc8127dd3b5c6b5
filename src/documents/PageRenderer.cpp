/*
 * Replays recorded KvPage commands through a QPainter onto paged devices, PDF bytes and images.
 * `render` checks the page range, sets each page's layout and draws it through
 * `renderTurnedIfNeeded`, which rotates a page whose orientation differs from the sheet.
 * `renderPage` stretches the designed size onto the sheet and visits each command with
 * CommandPainter. On raster devices, text is shaped once per page through the ShapedTexts cache.
 * `toPdf` and `toPng` build bytes that `writePdf` and `writePngs` save through
 * `kvWriteFileAtomic`; failures are thrown as KvError.
 */
#include "documents/PageRenderer.h"

#include "shell/AtomicFile.h"
#include "shell/KvError.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QHash>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Hairline dash patterns in device pixels: dots of 0.3 mm whatever the resolution,
// so a dotted rule looks the same on screen, paper and in a PDF.
constexpr qreal kHairlineDotUnits = 3.0;

// Lengths are in device pixels because the pen is cosmetic with width 0. Example: at 600 dpi, dot
// is round(3 × 600/254) = 7, so psDash gives {28, 14}. An empty list leaves the pen solid.
QList<qreal> hairlinePattern(KvPenStyle style, qreal dot)
{
    switch (style) {
    case psDot:
        return {dot, dot};
    case psDash:
        return {4 * dot, 2 * dot};
    case psDashDot:
        return {4 * dot, 2 * dot, dot, 2 * dot};
    case psDashDotDot:
        return {4 * dot, 2 * dot, dot, 2 * dot, dot, 2 * dot};
    default:
        return {};
    }
}

// psSolid, and any value not listed, yields a solid line.
Qt::PenStyle qtStyle(KvPenStyle style)
{
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    case psSolid:
        break;
    }
    return Qt::SolidLine;
}

QPen toPen(const KvPenSpec& spec, qreal devicePixelsPerUnit)
{
    if (spec.style == psClear)
        return QPen(Qt::NoPen);
    QPen pen(spec.color);
    // A cosmetic width-0 pen stays one device pixel wide whatever the page scale, which is why its
    // dashes are computed in device pixels.
    if (spec.hairline()) {
        pen.setWidth(0);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        const qreal dot = std::max(1.0, std::round(kHairlineDotUnits * devicePixelsPerUnit));
        pen.setDashPattern(hairlinePattern(spec.style, dot));
        return pen;
    }
    // A negative width is raised to 0.
    pen.setWidthF(std::max(spec.width, 0));
    pen.setStyle(qtStyle(spec.style));
    // Broken lines keep their dots square; solid rules end and join round, as the
    // geometric pens of the original did.
    pen.setCapStyle(spec.style == psSolid ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPageSize pageSizeOf(const KvPage& page)
{
    // Paper numbers 8, 9, 11, 12 and 13 give named sizes. Any other number builds a custom size
    // from paperSize in millimetres, short side first (2970 × 2100 gives 210 × 297 mm); the
    // orientation comes from the page layout.
    switch (page.paperNumber) {
    case 8:
        return QPageSize(QPageSize::A3);
    case 9:
        return QPageSize(QPageSize::A4);
    case 11:
        return QPageSize(QPageSize::A5);
    case 12:
        return QPageSize(QPageSize::JisB4);
    case 13:
        return QPageSize(QPageSize::JisB5);
    default:
        break;
    }
    const QSize s = page.paperSize;
    return QPageSize(
        QSizeF(std::min(s.width(), s.height()) / 10.0, std::max(s.width(), s.height()) / 10.0),
        QPageSize::Millimeter);
}

// A text shaped once per page: a form repeats the same few texts (captions, eras, digits,
// the characters of justified cells) hundreds of times in the same face, and shaping is most
// of what drawing a text costs. The glyphs drawn are the ones drawText would draw.
class ShapedTexts
{
public:
    explicit ShapedTexts(QPaintDevice* device) : m_device(device) {}

    struct Shaped
    {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };

    // Texts are looked up by font and text together, so one string in two fonts is shaped twice.
    const Shaped& of(const QFont& font, const QString& text)
    {
        const Key key{font, text};
        const auto found = m_shaped.constFind(key);
        if (found != m_shaped.cend())
            return *found;
        // Laying out against the device gives metrics at its resolution; NoWrap keeps the text on
        // one line.
        QTextLayout layout(text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        // The line's ascent is stored with the glyph runs, because run positions are measured from
        // the line's top.
        return *m_shaped.insert(key, Shaped{layout.glyphRuns(), line.ascent()});
    }

private:
    struct Key
    {
        QFont font;
        QString text;
        bool operator==(const Key& other) const = default;
    };
    // The hash combines the same two members that the == operator compares.
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.font, key.text);
    }

    QPaintDevice* m_device;
    QHash<Key, Shaped> m_shaped;
};

struct CommandPainter
{
    QPainter& p;
    qreal devicePixelsPerUnit;
    // Set where the device draws shaped glyphs as drawText does (pixels); printers and PDF
    // are given the texts themselves, which keeps a PDF's texts searchable.
    ShapedTexts* shaped = nullptr;

    void operator()(const KvLineCmd& c) const
    {
        p.setPen(toPen(c.pen, devicePixelsPerUnit));
        p.drawLine(c.line);
    }
    void operator()(const KvRectCmd& c) const
    {
        // A rectangle without a pen has no outline, and one without a fill is left hollow.
        p.setPen(c.pen ? toPen(*c.pen, devicePixelsPerUnit) : QPen(Qt::NoPen));
        p.setBrush(c.fill ? QBrush(*c.fill) : QBrush(Qt::NoBrush));
        p.drawRect(c.rect);
    }
    void operator()(const KvEllipseCmd& c) const
    {
        p.setPen(toPen(c.pen, devicePixelsPerUnit));
        // Ellipses are always drawn hollow.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c.rect);
    }
    void operator()(const KvTextCmd& c) const
    {
        // Saving and restoring keeps one text's clip and transform from reaching the commands
        // after it.
        p.save();
        if (c.clip)
            p.setClipRect(*c.clip, Qt::IntersectClip);
        // Combined with the page scale, the command's transform puts the text origin on its
        // baseline on the page.
        p.setTransform(c.transform, true);
        p.setPen(c.color);
        if (shaped) {
            // Drawing each run at -ascent puts the baseline at y = 0, where drawText(QPointF(0,
            // 0)) puts it in the other branch.
            const ShapedTexts::Shaped& text = shaped->of(c.font, c.text);
            for (const QGlyphRun& run : text.runs)
                p.drawGlyphRun(QPointF(0, -text.ascent), run);
        } else {
            p.setFont(c.font);
            p.drawText(QPointF(0, 0), c.text);
        }
        p.restore();
    }
};

} // namespace

void PageRenderer::renderTurnedIfNeeded(QPainter& painter, const KvPage& page, const QRectF& sheet)
{
    const bool pageLandscape = page.paperSize.width() > page.paperSize.height();
    const bool sheetLandscape = sheet.width() > sheet.height();
    if (pageLandscape == sheetLandscape) {
        renderPage(painter, page, sheet);
        return;
    }
    // The device kept the orientation of the job (a printer that is already printing
    // cannot turn): turn the page a quarter on the sheet rather than distort it.
    painter.save();
    // Translating to the sheet's top-right and rotating 90° makes page x run down the sheet and
    // page y run leftwards. A landscape page on a 2480 × 3508 sheet is then drawn into 3508 ×
    // 2480.
    painter.translate(sheet.right(), sheet.top());
    painter.rotate(90);
    renderPage(painter, page, QRectF(0, 0, sheet.height(), sheet.width()));
    painter.restore();
}

void PageRenderer::renderPage(QPainter& painter, const KvPage& page, const QRectF& sheet)
{
    // An empty designed size would divide by zero in the scale below.
    if (page.designedSize.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(sheet.topLeft());
    // Width and height are stretched separately. Example: a designed width of 2100 on a 4961 px
    // sheet gives about 2.36 px per unit.
    painter.scale(sheet.width() / page.designedSize.width(),
                  sheet.height() / page.designedSize.height());
    const QTransform t = painter.combinedTransform();
    // The square root of the determinant is the mean scale of both axes, unchanged by a quarter
    // turn; it sizes the hairline dots.
    const qreal perUnit = std::sqrt(std::abs(t.determinant()));
    // Only the raster engine takes shaped glyphs; printers and PDF get drawText.
    const bool pixels =
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    // One cache per page, so shaped texts are kept no longer than one page's drawing.
    ShapedTexts shaped(painter.device());
    const CommandPainter draw{painter, perUnit, pixels ? &shaped : nullptr};
    for (const KvPageCmd& cmd : page.commands)
        std::visit(draw, cmd);
    painter.restore();
}

QPageLayout PageRenderer::pageLayout(const KvPage& page)
{
    QPageLayout layout(pageSizeOf(page),
                       page.orientation == poLandscape ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // Full-page mode with zero margins puts the painter's origin at the paper's corner.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

QRectF PageRenderer::sheetRect(const QPageLayout& layout, int dpi)
{
    const qreal perMm = dpi / 25.4;
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    // Example: A4 portrait at 600 dpi gives about 4961 × 7016 px. Any offset of the paint rect
    // inside the full rect moves the origin back to the paper's corner.
    return QRectF((full.left() - paint.left()) * perMm, (full.top() - paint.top()) * perMm,
                  full.width() * perMm, full.height() * perMm);
}

void PageRenderer::render(QPagedPaintDevice& device, const std::vector<KvPage>& pages, int fromPage,
                          int toPage)
{
    const int count = static_cast<int>(pages.size());
    // A fromPage below 1 starts at page 1; a toPage of 0 or less means through the last page, and
    // toPage is capped at the count. No pages gives first 1 > last 0, which throws.
    const int first = std::max(fromPage, 1);
    const int last = toPage <= 0 ? count : std::min(toPage, count);
    if (first > last)
        throw KvError(QStringLiteral("出力するページがありません。"));
    // The first page's layout must be in place before begin() starts the job.
    if (!device.setPageLayout(pageLayout(pages[first - 1])))
        throw KvError(QStringLiteral("用紙を設定できませんでした。"));
    QPainter painter;
    if (!painter.begin(&device))
        throw KvError(QStringLiteral("印刷を開始できませんでした。"));
    for (int i = first; i <= last; ++i) {
        const KvPage& page = pages[i - 1];
        if (i > first) {
            // A paged device takes a new layout at its next page; asked only on a
            // change, as a printer that is printing refuses (and warns) every time.
            const QPageLayout layout = pageLayout(page);
            if (!device.pageLayout().isEquivalentTo(layout))
                device.setPageLayout(layout);
            if (!device.newPage()) {
                // The painter is ended before throwing, so the device job is closed.
                painter.end();
                throw KvError(QStringLiteral("改ページできませんでした。"));
            }
        }
        // The sheet is taken from the device's layout as it stands, which may keep the old
        // orientation; renderTurnedIfNeeded then turns the page.
        renderTurnedIfNeeded(painter, page, sheetRect(device.pageLayout(), device.logicalDpiX()));
    }
    if (!painter.end())
        throw KvError(QStringLiteral("印刷を終了できませんでした。"));
}

QByteArray PageRenderer::toPdf(const std::vector<KvPage>& pages, const QString& title, int dpi)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("KV_QX9"));
        render(writer, pages);
    }
    return bytes;
}

QImage PageRenderer::toImage(const KvPage& page, int dpi)
{
    // dpi / 254 is pixels per 0.1 mm: 300 dpi makes a 2100 wide sheet 2480 px.
    const qreal perUnit = dpi / 254.0;
    QImage image(static_cast<int>(std::lround(page.paperSize.width() * perUnit)),
                 static_cast<int>(std::lround(page.paperSize.height() * perUnit)),
                 QImage::Format_RGB32);
    // A null image means it could not be allocated at these dimensions.
    if (image.isNull())
        throw KvError(QStringLiteral("画像を作成できませんでした（%1 dpi）。").arg(dpi));
    // Example: 300 dpi gives 11811 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // Format_RGB32 starts uninitialised, so the sheet is painted white first.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The image follows paperSize as oriented, so the page is never turned here.
    renderPage(painter, page, QRectF(0, 0, image.width(), image.height()));
    return image;
}

QByteArray PageRenderer::toPng(const KvPage& page, int dpi)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed PNG encoding throws rather than returning empty bytes.
    if (!toImage(page, dpi).save(&buffer, "PNG"))
        throw KvError(QStringLiteral("PNG 画像を作成できませんでした。"));
    return bytes;
}

void PageRenderer::writePdf(const std::vector<KvPage>& pages, const QString& path,
                            const QString& title)
{
    kvWriteFileAtomic(path, toPdf(pages, title));
}

QStringList PageRenderer::writePngs(const std::vector<KvPage>& pages, const QString& basePath,
                                    int dpi)
{
    if (pages.empty())
        throw KvError(QStringLiteral("出力するページがありません。"));
    QStringList written;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Files are numbered from 1: base-1.png, base-2.png and so on.
        const QString path = basePath + QStringLiteral("-%1.png").arg(i + 1);
        // Each file is written on its own, so a failure on a later page leaves the earlier files
        // in place.
        kvWriteFileAtomic(path, toPng(pages[i], dpi));
        written.append(path);
    }
    return written;
}
