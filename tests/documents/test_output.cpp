/*
 * Renders recorded pages to images, PNG, PDF and a paged device, and checks sheet sizes, where
 * drawn blocks land in 0.1 mm units, page orientation, searchable text and page ranges.
 * drawTwoPages builds the shared fixture of one portrait and one landscape A4 page. darkArea finds
 * a drawn block in a raster so its position can be compared. The PDF checks call the poppler
 * command-line tools through run and are skipped when those tools are absent. The last tests check
 * that every text of the canvas sample stays in its frame, and that rasterising with reused text
 * shaping gives the same pixels as shaping each text alone.
 */
#include "CanvasSample.h"
#include "CanvasTestUtil.h"
#include "documents/KvFonts.h"
#include "documents/PageRenderer.h"
#include "shell/KvError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two pages: portrait with a black block at x 200-400, y 300-500 and text, landscape
// with another block and text.
void drawTwoPages(PageCanvas& c)
{
    // Designed size 2100 × 2970 units is 210 × 297 mm. The second page declares its orientation
    // and designed size again before NewPage so that they apply to it.
    c.SetPaperNumber(9);
    c.SetOrientation(poPortrait);
    c.DesignedPaperSize(2100, 2970);
    c.BeginDoc();
    c.BrushColor(clBlack);
    // FillRect takes x1, x2, y1, y2 in that order, so this call is the block at x 200-400, y
    // 300-500.
    c.FillRect(200, 400, 300, 500);
    c.FontSize(12);
    c.TextRectJust(780, 1040, 2050, 2090, QStringLiteral("使用印鑑届"));
    c.SetOrientation(poLandscape);
    c.DesignedPaperSize(2970, 2100);
    c.NewPage();
    c.FillRect(2500, 2900, 1700, 2000);
    c.TextOut(290, 510, QStringLiteral("委任状 Landscape page"));
    c.EndDoc();
}

// Returns the tool's standard output. It returns an empty string when the tool does not finish
// within 60 s or exits non-zero, so the callers' pattern checks then fail and print the empty
// output.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Bounding box of the dark pixels of an image.
QRect darkArea(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A gray level under 64 counts as dark, and each such pixel is united into the box.
            // The box stays a null QRect when no pixel is dark.
            if (qGray(image.pixel(x, y)) < 64)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

TEST(PageOutput, ImageIsTheSheetAtTheGivenResolution)
{
    PageCanvas c;
    drawTwoPages(c);
    const QImage portrait = PageRenderer::toImage(c.pages()[0], 100);
    // At 100 dpi, 210 mm is 826.8 px and 297 mm is 1169.3 px, rounded to 827 × 1169. The landscape
    // page is the same sheet turned.
    EXPECT_EQ(portrait.size(), QSize(827, 1169));
    const QImage landscape = PageRenderer::toImage(c.pages()[1], 100);
    EXPECT_EQ(landscape.size(), QSize(1169, 827));
    // 0.1 mm units from the sheet corner: x 200-400 at 100 dpi is 78.7-157.5 px.
    const QImage block = portrait.copy(0, 0, 400, 400);
    const QRect dark = darkArea(block);
    EXPECT_NEAR(dark.left(), 79, 1);
    EXPECT_NEAR(dark.right(), 157, 1);
    EXPECT_NEAR(dark.top(), 118, 1);
    EXPECT_NEAR(dark.bottom(), 196, 1);

    const QByteArray png = PageRenderer::toPng(c.pages()[1], 50);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    // At 50 dpi the turned sheet is 584.6 × 413.4 px, rounded to 585 × 413.
    EXPECT_EQ(decoded.size(), QSize(585, 413));
}

TEST(PageOutput, DesignedSizeIsStretchedOntoTheSheet)
{
    PageCanvas c;
    c.DesignedPaperSize(1050, 1485); // half the sheet in each direction
    c.BeginDoc();
    c.BrushColor(clBlack);
    // The designed 1050 × 1485 is scaled onto the whole sheet. Filling x 0-525 over the full
    // designed height must therefore end at half the image width and reach its last row.
    c.FillRect(0, 525, 0, 1485);
    c.EndDoc();
    const QImage image = PageRenderer::toImage(c.pages()[0], 50);
    const QRect dark = darkArea(image);
    EXPECT_NEAR(dark.right(), image.width() / 2, 1);
    EXPECT_EQ(dark.bottom(), image.height() - 1);
}

TEST(PageOutput, PdfHasOnePageEachInItsOwnOrientationWithSearchableText)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    PageCanvas c;
    drawTwoPages(c);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("doc.pdf"));
    writeFile(pdf, PageRenderer::toPdf(c.pages(), QStringLiteral("使用印鑑届")));

    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("2"), pdf});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")).match(info).hasMatch())
        << info.toStdString();
    // A4 is 595.3 x 841.9 pt; the landscape page is the same sheet turned.
    const QRegularExpression sizeLine(
        QStringLiteral("Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    QList<QSizeF> sizes;
    for (auto it = sizeLine.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes.append(QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble()));
    }
    ASSERT_EQ(sizes.size(), 2) << info.toStdString();
    EXPECT_NEAR(sizes[0].width(), 595.3, 1.0);
    EXPECT_NEAR(sizes[0].height(), 841.9, 1.0);
    EXPECT_NEAR(sizes[1].width(), 841.9, 1.0);
    EXPECT_NEAR(sizes[1].height(), 595.3, 1.0);
    // A nonzero rot would mean the landscape page was made by rotating a portrait page instead of
    // by a landscape page box.
    EXPECT_FALSE(info.contains(QRegularExpression(QStringLiteral("rot:\\s+[1-9]"))))
        << info.toStdString();

    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // pdftotext separates the pages with form feeds.
    const QStringList pages = text.split(QChar(u'\f'));
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    // Spaces are removed from page one because TextRectJust spreads the title's characters across
    // the box, and the extracted text can show the gaps as spaces.
    EXPECT_TRUE(QString(pages[0]).remove(u' ').contains(QStringLiteral("使用印鑑届")))
        << text.toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("委任状 Landscape page"))) << text.toStdString();

    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    // IPAGothic is the face the default form font resolves to, so it must appear in the PDF's font
    // list.
    EXPECT_TRUE(fonts.contains(QStringLiteral("IPAGothic"))) << fonts.toStdString();
}

TEST(PageOutput, PdfAndImageReplayAlike)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    PageCanvas c;
    drawTwoPages(c);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("doc.pdf"));
    writeFile(pdf, PageRenderer::toPdf(c.pages()));
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // For this two-page file pdftoppm writes prefix-1.png and prefix-2.png, which the loop reads
    // back.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf, prefix});
    for (int i = 0; i < 2; ++i) {
        QImage fromPdf(prefix + QStringLiteral("-%1.png").arg(i + 1));
        ASSERT_FALSE(fromPdf.isNull()) << i;
        const QImage direct = PageRenderer::toImage(c.pages()[i], 100);
        EXPECT_NEAR(fromPdf.width(), direct.width(), 1) << i;
        EXPECT_NEAR(fromPdf.height(), direct.height(), 1) << i;
        // The block lies in the same place: margins are not added in the PDF.
        const QRect corner = i == 0 ? QRect(0, 0, 400, 400) : QRect(900, 600, 269, 227);
        const QRect a = darkArea(fromPdf.copy(corner));
        const QRect b = darkArea(direct.copy(corner));
        EXPECT_NEAR(a.left(), b.left(), 1) << i;
        EXPECT_NEAR(a.top(), b.top(), 1) << i;
        EXPECT_NEAR(a.right(), b.right(), 1) << i;
        EXPECT_NEAR(a.bottom(), b.bottom(), 1) << i;
    }
}

namespace {

// A paged device that, like a printer already printing, keeps the layout it started
// with.
class FixedLayoutPdf : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    // The first layout is accepted and every later one is refused, so the sheet stays the portrait
    // layout of page one.
    bool setPageLayout(const QPageLayout& layout) override
    {
        if (m_started)
            return false;
        m_started = true;
        return QPdfWriter::setPageLayout(layout);
    }

private:
    bool m_started = false;
};

} // namespace

TEST(PageOutput, DeviceThatCannotTurnGetsTheLandscapePageTurnedNotDistorted)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    PageCanvas c;
    drawTwoPages(c);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("fixed.pdf"));
    {
        FixedLayoutPdf writer(pdf);
        PageRenderer::render(writer, c.pages());
    }
    const QString prefix = dir.filePath(QStringLiteral("fixed"));
    // Only page two is rasterised, at 100 dpi, so the only output is fixed-2.png.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"), QStringLiteral("2"),
         QStringLiteral("-png"), pdf, prefix});
    const QImage page2(prefix + QStringLiteral("-2.png"));
    ASSERT_FALSE(page2.isNull());
    EXPECT_LT(page2.width(), page2.height()); // the sheet stayed portrait
    // The block at x 2500-2900, y 1700-2000 of the landscape page, turned clockwise:
    // x 100-400, y 2500-2900 of the sheet, the same size as drawn.
    const QRect dark = darkArea(page2.copy(0, 900, 300, 269));
    EXPECT_NEAR(dark.left(), 39, 2);
    EXPECT_NEAR(dark.right(), 157, 2);
    EXPECT_NEAR(dark.top() + 900, 984, 2);
    EXPECT_NEAR(dark.bottom() + 900, 1142, 2);
}

TEST(PageOutput, NothingToRenderIsAnError)
{
    // An empty page list throws. So does a range from page 3 to page 0 on the two-page document.
    EXPECT_THROW(PageRenderer::toPdf({}), KvError);
    PageCanvas c;
    drawTwoPages(c);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    EXPECT_THROW(PageRenderer::render(writer, c.pages(), 3, 0), KvError);
}

TEST(PageOutput, PageRangeRendersOnlyThosePagesInTheirOrientation)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils not installed";
    PageCanvas c;
    drawTwoPages(c);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("range.pdf"));
    {
        QPdfWriter writer(pdf);
        // The range is 1-based and inclusive, so 2, 2 writes only the landscape page, on a
        // landscape sheet.
        PageRenderer::render(writer, c.pages(), 2, 2);
    }
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")).match(info).hasMatch())
        << info.toStdString();
    const auto size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), 841.9, 1.0);
    EXPECT_NEAR(size.captured(2).toDouble(), 595.3, 1.0);
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("委任状"))) << text.toStdString();
    // 使 occurs only in page one's text, so its absence shows that page one was left out.
    EXPECT_FALSE(text.contains(QStringLiteral("使"))) << text.toStdString();
}

TEST(CanvasSample, EveryTextStaysInsideItsFrame)
{
    PageCanvas c;
    const std::vector<QRect> frames = drawCanvasSample(c);
    ASSERT_EQ(c.pages().size(), 2u);
    int texts = 0, lines = 0, rects = 0, ellipses = 0;
    for (size_t p = 0; p < c.pages().size(); ++p) {
        for (const auto& cmd : c.pages()[p].commands) {
            if (std::holds_alternative<KvLineCmd>(cmd))
                ++lines;
            else if (std::holds_alternative<KvRectCmd>(cmd))
                ++rects;
            else if (std::holds_alternative<KvEllipseCmd>(cmd))
                ++ellipses;
            const auto* t = std::get_if<KvTextCmd>(&cmd);
            if (!t)
                continue;
            ++texts;
            // The box tested is what can show on the page: the text box cut to its clip when it
            // has one.
            QRectF box = t->clip ? t->box.intersected(*t->clip) : t->box;
            // Trailing spaces of a wrapped row overhang the box by design.
            qsizetype spaces = 0;
            while (spaces < t->text.size() && t->text.at(t->text.size() - 1 - spaces) == u' ')
                ++spaces;
            // A text made only of spaces has nothing visible to check.
            if (spaces == t->text.size())
                continue;
            // Each trailing space is the font's space advance times the horizontal scale of the
            // text's transform, so a compressed row gives back less width.
            box.setRight(box.right() - spaces * QFontMetricsF(t->font).horizontalAdvance(u' ') *
                                           t->transform.m11());
            const bool inside = std::any_of(frames.begin(), frames.end(), [&](const QRect& f) {
                // Each integer frame is widened by half a unit at the left and top and by 1.5 at
                // the right and bottom before the containment check.
                return QRectF(f).adjusted(-0.5, -0.5, 1.5, 1.5).contains(box);
            });
            EXPECT_TRUE(inside) << "page " << p + 1 << " \"" << t->text.toStdString() << "\" at "
                                << box.left() << "," << box.top() << " " << box.width() << "x"
                                << box.height();
        }
    }
    EXPECT_GT(texts, 50);
    EXPECT_GT(lines, 10);
    EXPECT_GT(rects, 20);
    EXPECT_EQ(ellipses, 3);

    // Set KV_CANVAS_SAMPLE_DIR to look at the sample.
    const QString out = qEnvironmentVariable("KV_CANVAS_SAMPLE_DIR");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        const QString base = QDir(out).filePath(QStringLiteral("canvas-sample"));
        // With the variable set, the sample is written into that directory, which is created if
        // needed. It is written as canvas-sample.pdf and as canvas-sample-N.png at 150 dpi.
        PageRenderer::writePdf(c.pages(), base + QStringLiteral(".pdf"),
                               QStringLiteral("キャンバス見本"));
        PageRenderer::writePngs(c.pages(), base, 150);
    }
}

TEST(PageOutput, WritesPdfAndOnePngPerPageOrSaysWhyNot)
{
    PageCanvas c;
    drawTwoPages(c);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("doc.pdf"));
    PageRenderer::writePdf(c.pages(), pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the PDF header is checked here, so this test runs without poppler.
    EXPECT_TRUE(f.read(5) == "%PDF-");

    const QStringList pngs =
        PageRenderer::writePngs(c.pages(), dir.filePath(QStringLiteral("p")), 50);
    // writePngs returns the paths it wrote, named base-N.png with N counting from 1.
    ASSERT_EQ(pngs, (QStringList{dir.filePath(QStringLiteral("p-1.png")),
                                 dir.filePath(QStringLiteral("p-2.png"))}));
    // At 50 dpi the portrait sheet is 413 × 585 and the landscape sheet is the turned size.
    EXPECT_EQ(QImage(pngs[0]).size(), QSize(413, 585));
    EXPECT_EQ(QImage(pngs[1]).size(), QSize(585, 413));

    // A path in a missing directory and an empty page list both throw KvError instead of returning
    // quietly.
    EXPECT_THROW(PageRenderer::writePdf(c.pages(), dir.filePath(QStringLiteral("no/such/x.pdf"))),
                 KvError);
    EXPECT_THROW(PageRenderer::writePngs({}, dir.filePath(QStringLiteral("q")), 50), KvError);
}

namespace {

// The page's texts alone, each shaped anew by drawText, as the plain replay draws them.
QImage textsDrawnOneByOne(const KvPage& page, int dpi)
{
    // Rendering the page's sheet with no commands gives a background of the same size and
    // orientation to draw on.
    QImage image = PageRenderer::toImage(
        KvPage{page.orientation, page.paperNumber, page.paperSize, page.designedSize, {}}, dpi);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // The scale maps designed units onto pixels, which stretches a designed size onto the sheet
    // just as the replay does.
    p.scale(double(image.width()) / page.designedSize.width(),
            double(image.height()) / page.designedSize.height());
    for (const KvPageCmd& cmd : page.commands) {
        const auto* text = std::get_if<KvTextCmd>(&cmd);
        if (!text)
            continue;
        // save and restore keep each text's clip, transform, font and pen from reaching the next
        // text.
        p.save();
        if (text->clip)
            p.setClipRect(*text->clip, Qt::IntersectClip);
        p.setTransform(text->transform, true);
        p.setFont(text->font);
        p.setPen(text->color);
        // drawText shapes the string afresh on every call, which makes this image the reference.
        p.drawText(QPointF(0, 0), text->text);
        p.restore();
    }
    return image;
}

KvPage textsOnly(const KvPage& page)
{
    // Every non-text command is dropped, so the pixel comparison sees text alone.
    KvPage texts = page;
    std::erase_if(texts.commands,
                  [](const KvPageCmd& cmd) { return !std::holds_alternative<KvTextCmd>(cmd); });
    return texts;
}

} // namespace

// Pixels reuse the shaping of a text met before on the page; what they show must be what
// shaping every text again shows: the same text in other faces and sizes, turned,
// compressed, clipped, on both sheets and at the preview's and the printer's resolutions.
TEST(PageOutput, ImageOfReusedShapingEqualsTextsShapedOneByOne)
{
    PageCanvas sample;
    drawCanvasSample(sample);
    PageCanvas c;
    c.DesignedPaperSize(2100, 2970);
    c.BeginDoc();
    // The string at 9 pt is met twice, at the same y of 660, so the second pass can reuse the
    // first's shaping. The 12 and 20 pt passes give the same text in other sizes, and TextRectJust
    // adds justified copies.
    for (const double size : {9.0, 12.0, 9.0, 20.0}) {
        c.FontSize(size);
        c.TextOut(300, 300 + int(size) * 40, QStringLiteral("令和 5年 4月 Ab1"));
        c.TextRectJust(300, 1500, 1400 + int(size) * 40, 1440 + int(size) * 40,
                       QStringLiteral("令和 5年 4月"));
    }
    // The same string in the Mincho face must not take the gothic face's shaping.
    c.FontName(KvFace::Mincho);
    c.TextOut(300, 2200, QStringLiteral("令和 5年 4月 Ab1"));
    c.EndDoc();
    std::vector<KvPage> pages = sample.pages();
    pages.push_back(c.pages().at(0));
    for (size_t i = 0; i < pages.size(); ++i) {
        const KvPage texts = textsOnly(pages[i]);
        ASSERT_FALSE(texts.commands.empty()) << i;
        for (const int dpi : {72, 96, 300})
            EXPECT_EQ(PageRenderer::toImage(texts, dpi), textsDrawnOneByOne(texts, dpi))
                << "page " << i + 1 << " at " << dpi << " dpi";
    }
}
