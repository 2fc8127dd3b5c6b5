/*
 * Records a document as a list of KvPage command lists. `onBeginDoc` clears the pages; `onNewPage`
 * hands the previous page to the page-closed handler and appends a page copying the current paper
 * settings; `onEndDoc` hands over the last page with `last` set. Each drawing call appends to the
 * newest page through `page()`. Text is laid out by a TextLayout built from the font spec in
 * force, and `addRuns` turns the resulting runs into KvTextCmds carrying that font and colour.
 */
#include "documents/PageCanvas.h"

#include "documents/KvFonts.h"
#include "documents/ParagraphLayout.h"
#include "documents/TextLayout.h"

#include <cmath>

namespace {

QRectF boxOf(int X1, int X2, int Y1, int Y2)
{
    // Normalising lets callers pass the corners in either order: boxOf(100, 50, 20, 10) gives a
    // box at (50, 10) of size 50 × 10.
    return QRectF(QPointF(X1, Y1), QPointF(X2, Y2)).normalized();
}

} // namespace

PageCanvas::PageCanvas()
{
    KvFonts::install();
}

void PageCanvas::onBeginDoc()
{
    m_pages.clear();
    m_pageNumber = 1;
}

void PageCanvas::onNewPage()
{
    // A page is handed over only once the next one starts, because until then commands may still
    // be added to it.
    if (m_pageClosed && !m_pages.empty())
        m_pageClosed(m_pages.back(), false);
    KvPage p;
    p.orientation = GetOrientation();
    p.paperNumber = GetPaperNumber();
    p.paperSize = paperSize();
    p.designedSize = designedSize();
    m_pages.push_back(std::move(p));
}

void PageCanvas::onEndDoc()
{
    if (m_pageClosed && !m_pages.empty())
        m_pageClosed(m_pages.back(), true);
}

KvPage& PageCanvas::page()
{
    // Every command lands on the page most recently appended by onNewPage.
    requirePage();
    return m_pages.back();
}

TextLayout PageCanvas::layout() const
{
    return TextLayout(KvFonts::font(GetCanvas().font));
}

void PageCanvas::addRuns(const std::vector<KvTextRun>& runs, const std::optional<QRectF>& clip)
{
    KvPage& p = page();
    // All runs of one call share the font and colour of the spec in force when it was made.
    const QFont font = KvFonts::font(GetCanvas().font);
    for (const KvTextRun& run : runs) {
        if (run.text.isEmpty())
            continue;
        p.commands.push_back(
            KvTextCmd{run.text, font, GetCanvas().font.color, run.transform, run.box, clip});
    }
}

void PageCanvas::Line(int X1, int X2, int Y1, int Y2)
{
    page().commands.push_back(KvLineCmd{QLineF(X1, Y1, X2, Y2), GetCanvas().pen});
}

void PageCanvas::RectLine(int X1, int X2, int Y1, int Y2)
{
    page().commands.push_back(KvRectCmd{boxOf(X1, X2, Y1, Y2), GetCanvas().pen, std::nullopt});
}

void PageCanvas::FillRect(int X1, int X2, int Y1, int Y2)
{
    const KvBrushSpec& brush = GetCanvas().brush;
    KvPage& p = page();
    // page() is taken before the brush check, so a clear brush still requires an open page while
    // recording nothing; FillRect never records an outline.
    if (brush.style == bsClear)
        return;
    p.commands.push_back(KvRectCmd{boxOf(X1, X2, Y1, Y2), std::nullopt, brush.color});
}

void PageCanvas::Rectangle(int X1, int X2, int Y1, int Y2)
{
    const KvBrushSpec& brush = GetCanvas().brush;
    std::optional<QColor> fill;
    // Only a solid brush fills; any other brush style leaves the rectangle as an outline.
    if (brush.style == bsSolid)
        fill = brush.color;
    page().commands.push_back(KvRectCmd{boxOf(X1, X2, Y1, Y2), GetCanvas().pen, fill});
}

void PageCanvas::Circle(int X, int Y, int D)
{
    // The radius is rounded, so D = 25 gives r = 13 and a 26 × 26 circle; Ellipse below keeps its
    // halves fractional.
    const int r = static_cast<int>(std::lround(D / 2.0));
    page().commands.push_back(KvEllipseCmd{QRectF(X - r, Y - r, 2 * r, 2 * r), GetCanvas().pen});
}

void PageCanvas::Ellipse(int X, int Y, int DX, int DY)
{
    page().commands.push_back(
        KvEllipseCmd{QRectF(X - DX / 2.0, Y - DY / 2.0, DX, DY), GetCanvas().pen});
}

void PageCanvas::TextOutAt(KvAnchor anchor, int X1, int Y1, const QString& text)
{
    requirePage();
    addRuns({layout().textOut(anchor, X1, Y1, text)});
}

void PageCanvas::onTextRect(KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text)
{
    requirePage();
    // Of the text calls, only TextRect clips its runs to the box.
    addRuns({layout().textRect(anchor, X1, X2, Y1, Y2, text)}, boxOf(X1, X2, Y1, Y2));
}

void PageCanvas::onTextRectJust(int X1, int X2, int Y1, int Y2, const QString& text)
{
    requirePage();
    addRuns(layout().justify(X1, X2, Y1, Y2, text));
}

void PageCanvas::onTextRectJustTate(int X1, int X2, int Y1, int Y2, const QString& text)
{
    requirePage();
    addRuns(layout().justifyTate(X1, X2, Y1, Y2, text));
}

void PageCanvas::onTextRectFit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text)
{
    requirePage();
    addRuns(layout().fit(X1, X2, Y1, Y2, Cnt, text));
}

int PageCanvas::onStringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr,
                                int Yt, int Yb, int RowH, int KinsokuCnt)
{
    requirePage();
    const TextLayout text = layout();
    // The paragraph is laid out in full first; each row's runs are then recorded in order, and the
    // y after the last row goes back to the caller.
    const ParagraphLayout::Result result =
        ParagraphLayout(text).layout(SL, Options, Xl, Xr, Yt, Yb, RowH, KinsokuCnt);
    for (const auto& row : result.rows)
        addRuns(row.runs);
    return result.nextY;
}
