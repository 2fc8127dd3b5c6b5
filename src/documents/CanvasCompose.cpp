#include "CanvasCompose.h"

#include "KvCanvas.h"
#include "ParagraphLayout.h"
#include "TextLayout.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QStringList kvWrappedLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    if (!text.isEmpty()) {
        lines = text.split(lineBreak);
        if (lines.size() > 1 && lines.constLast().isEmpty())
            lines.removeLast();
    }
    return lines;
}

int kvCellKinsoku(int KinsokuCnt)
{
    return std::max(KinsokuCnt, 2);
}

int kvDrawWrapped(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                  int KinsokuCnt)
{
    KinsokuCnt = kvCellKinsoku(KinsokuCnt);
    QStringList lines = kvWrappedLines(text);
    return c.StringListOut(lines, foJustify, Xl, Xr, Yt, Yb, RowH, KinsokuCnt);
}

namespace {

// The rows the text takes at the canvas's current font, laid out as the canvas lays it out.
int wrappedRowsNeeded(KvCanvas& c, const QStringList& lines, int Xl, int Xr, int RowH,
                      int KinsokuCnt)
{
    QStringList probe = lines;
    return static_cast<int>(ParagraphLayout(c.measureFont())
                                .breakRows(probe, Xl, Xr, 0, RowH * 4096, RowH, KinsokuCnt)
                                .rows.size());
}

// kvDrawWrappedInRow for lines whose row count is known.
void drawInRow(KvCanvas& c, QStringList lines, int needed, int Xl, int Xr, int Y1, int Y2, int RowH,
               int KinsokuCnt)
{
    const int fit = std::abs(Y2 - Y1) / RowH;
    const int rows = std::max(1, std::min(needed, fit));
    const int top = std::min(Y1, Y2) + (std::abs(Y2 - Y1) - rows * RowH) / 2;
    // StringListOut writes while RowH × k <= |Yb - Yt|: this box takes exactly `rows` rows.
    c.StringListOut(lines, foJustify, Xl, Xr, top, top + RowH * (rows - 1), RowH, KinsokuCnt);
}

} // namespace

void kvDrawWrappedInRow(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2, int RowH,
                        int KinsokuCnt)
{
    KinsokuCnt = kvCellKinsoku(KinsokuCnt);
    const QStringList lines = kvWrappedLines(text);
    if (lines.isEmpty() || RowH <= 0)
        return;
    // How many rows the whole text takes, laid out as the canvas lays it out.
    drawInRow(c, lines, wrappedRowsNeeded(c, lines, Xl, Xr, RowH, KinsokuCnt), Xl, Xr, Y1, Y2, RowH,
              KinsokuCnt);
}

namespace {

struct ShrunkRows
{
    int rowH;
    int rows;
    double scale; // of the font and the rows
    bool fits;    // the rows hold the whole text
};

// Makes the font smaller in steps of 10 % (60 % at most) until the text takes no more rows
// of the scaled height than `space` holds; the caller restores the font height.
ShrunkRows shrinkToFit(KvCanvas& c, const QStringList& lines, int Xl, int Xr, int RowH, int space,
                       int KinsokuCnt)
{
    const int saved = c.GetCanvas().font.height;
    ShrunkRows out{RowH, 1, 1.0, false};
    for (int step = 1; step <= 4; ++step) {
        const double scale = 1.0 - 0.1 * step;
        out.scale = scale;
        c.FontHeight(static_cast<int>(std::lround(saved * scale)));
        out.rowH = std::max(1, static_cast<int>(std::lround(RowH * scale)));
        const int fit = std::max(1, space / out.rowH);
        const int needed = wrappedRowsNeeded(c, lines, Xl, Xr, out.rowH, KinsokuCnt);
        out.rows = std::min(needed, fit);
        out.fits = needed <= fit;
        if (out.fits)
            break;
    }
    return out;
}

// The rows of a text set smaller, from `top`, at the font the shrinking left in force.
// When even the smallest size does not hold the text, its last row ends in "…", so that a
// reader sees the text goes on; the rest is reported as left out, with the whole text.
int drawShrunkRows(KvCanvas& c, QStringList& lines, const QString& text, int Xl, int Xr, int top,
                   const ShrunkRows& s, int KinsokuCnt)
{
    const KvFitScope smaller(c, s.scale, text);
    if (s.fits)
        return c.StringListOut(lines, foJustify, Xl, Xr, top, top + s.rowH * (s.rows - 1), s.rowH,
                               KinsokuCnt);
    int last = top;
    if (s.rows > 1) {
        // The rest is judged with the last row.
        const KvFitScope restFollows(c, KvFitScope::Quiet);
        last = c.StringListOut(lines, foJustify, Xl, Xr, top, top + s.rowH * (s.rows - 2), s.rowH,
                               KinsokuCnt);
    }
    const QString mark = QStringLiteral("…");
    const int markW = static_cast<int>(std::ceil(c.measureFont().width(mark)));
    const int left = std::min(Xl, Xr);
    const int right = std::max(Xl, Xr) - markW;
    const int next = c.StringListOut(lines, foJustify, left, right, last, last, s.rowH, KinsokuCnt);
    {
        const KvFitScope drawnOnPurpose(c, KvFitScope::Quiet);
        c.TextRectLT(right, right + markW, last, last + s.rowH, mark);
    }
    return next;
}

} // namespace

int kvDrawWrappedFit(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                     int KinsokuCnt)
{
    KinsokuCnt = kvCellKinsoku(KinsokuCnt);
    QStringList lines = kvWrappedLines(text);
    const int held = RowH > 0 ? std::abs(Yb - Yt) / RowH + 1 : 0;
    if (lines.isEmpty() || RowH <= 0 ||
        wrappedRowsNeeded(c, lines, Xl, Xr, RowH, KinsokuCnt) <= held)
        return kvDrawWrapped(c, text, Xl, Xr, Yt, Yb, RowH, KinsokuCnt);
    const int saved = c.GetCanvas().font.height;
    const int top = std::min(Yt, Yb);
    const ShrunkRows s = shrinkToFit(c, lines, Xl, Xr, RowH, held * RowH, KinsokuCnt);
    const int next = drawShrunkRows(c, lines, text, Xl, Xr, top, s, KinsokuCnt);
    c.FontHeight(saved);
    return next;
}

void kvDrawWrappedInRowFit(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2,
                           int RowH, int KinsokuCnt)
{
    KinsokuCnt = kvCellKinsoku(KinsokuCnt);
    QStringList lines = kvWrappedLines(text);
    const int space = std::abs(Y2 - Y1);
    if (lines.isEmpty() || RowH <= 0)
        return;
    // The rows the text takes decide both whether it fits and where it stands.
    const int needed = wrappedRowsNeeded(c, lines, Xl, Xr, RowH, KinsokuCnt);
    if (needed <= space / RowH) {
        drawInRow(c, lines, needed, Xl, Xr, Y1, Y2, RowH, KinsokuCnt);
        return;
    }
    const int saved = c.GetCanvas().font.height;
    const ShrunkRows s = shrinkToFit(c, lines, Xl, Xr, RowH, space, KinsokuCnt);
    const int top = std::min(Y1, Y2) + (space - s.rows * s.rowH) / 2;
    drawShrunkRows(c, lines, text, Xl, Xr, top, s, KinsokuCnt);
    c.FontHeight(saved);
}

void kvDrawLeftFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    const TextLayout& measure = c.measureFont();
    if (measure.width(text) > std::abs(X2 - X1))
        c.TextRectJust(X1, X2, Y1, Y2, text);
    else
        c.TextRectLC(X1, X2, Y1, Y2, text);
}

void kvDrawLeftTopFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    const TextLayout& measure = c.measureFont();
    if (measure.width(text) > std::abs(X2 - X1)) {
        // Where the top-aligned line stood, but never below its own box.
        const int top = std::min(Y1, Y2);
        const int bottom = std::max(Y1, Y2);
        c.TextRectJust(X1, X2, top,
                       std::min(bottom, top + static_cast<int>(std::lround(measure.height()))),
                       text);
    } else {
        c.TextRectLT(X1, X2, Y1, Y2, text);
    }
}

QString kvMoreText(int leftOut)
{
    return QStringLiteral("ほか %1 件").arg(leftOut);
}
