#include "documents/KvTextFit.h"

#include "documents/DocCompose.h"
#include "documents/KvCanvas.h"
#include "documents/ParagraphLayout.h"
#include "documents/TextLayout.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QStringList kvValueLines(const QString& text)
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

int kvValueKinsoku(int asked)
{
    return std::max(asked, 2);
}

namespace {

int lineHeight(const TextLayout& measure)
{
    return static_cast<int>(std::lround(measure.height()));
}

bool tooWide(KvCanvas& c, int X1, int X2, const QString& text)
{
    return c.measureFont().width(text) > std::abs(X2 - X1);
}

bool topAnchor(KvAnchor anchor)
{
    return anchor == KvAnchor::LT || anchor == KvAnchor::CT || anchor == KvAnchor::RT;
}

} // namespace

void kvFitLine(KvCanvas& c, KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text,
               bool ownLine)
{
    if (text.isEmpty())
        return;
    if (!tooWide(c, X1, X2, text)) {
        c.TextRectAt(anchor, X1, X2, Y1, Y2, text);
        return;
    }
    if (!ownLine) {
        c.TextRectJust(X1, X2, Y1, Y2, text);
        return;
    }
    const int top = std::min(Y1, Y2);
    const int bottom = std::max(Y1, Y2);
    c.TextRectJust(X1, X2, top, std::min(bottom, top + lineHeight(c.measureFont())), text);
}

void kvFitPoint(KvCanvas& c, KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text)
{
    if (text.isEmpty())
        return;
    if (tooWide(c, X1, X2, text)) {
        if (topAnchor(anchor))
            c.TextRectJust(X1, X2, Y1, Y1 + lineHeight(c.measureFont()), text);
        else
            c.TextRectJust(X1, X2, Y1, Y2, text);
        return;
    }
    int x = (X1 + X2) / 2;
    if (anchor == KvAnchor::LT || anchor == KvAnchor::LC || anchor == KvAnchor::LB)
        x = X1;
    else if (anchor == KvAnchor::RT || anchor == KvAnchor::RC || anchor == KvAnchor::RB)
        x = X2;
    int y = (Y1 + Y2) / 2;
    if (topAnchor(anchor))
        y = Y1;
    else if (anchor == KvAnchor::LB || anchor == KvAnchor::CB || anchor == KvAnchor::RB)
        y = Y2;
    c.TextOutAt(anchor, x, y, text);
}

QStringList kvJustRows(const QString& text, int charWidth, int maxWidth, int rowCount)
{
    QStringList rows;
    if (rowCount <= 0)
        return rows;
    const QStringList chars = DocCharacters(text);
    const int L = static_cast<int>(chars.size());
    int per = charWidth > 0 ? maxWidth / charWidth : 0;
    const bool overflow = rowCount * per < L;
    if (overflow)
        per = L / rowCount;
    for (int i = 0; i < rowCount; ++i) {
        int count;
        if (overflow)
            count = i < rowCount - 1 ? per : L - per * (rowCount - 1);
        else
            count = per * (i + 1) < L ? per : L - per * i;
        rows << (count > 0 ? DocMid(chars, per * i, count) : QString());
    }
    return rows;
}

QStringList kvSplitRows(const QString& text, int split)
{
    const QStringList chars = DocCharacters(text);
    const int L = static_cast<int>(chars.size());
    int first = L;
    if (L > 2 * split)
        first = L / 2;
    else if (L > split)
        first = split;
    return {DocMid(chars, 0, first), DocMid(chars, first, L - first)};
}

void kvDrawCharRows(KvCanvas& c, const QStringList& rows, const QString& whole, int charWidth,
                    int maxWidth, int X, int Y, int RowH)
{
    // Each row is a piece of the one value.
    const KvFitScope pieces(c, 1.0, whole);
    for (int i = 0; i < rows.size(); ++i) {
        const int count = static_cast<int>(DocCharacters(rows.at(i)).size());
        if (count <= 0)
            continue;
        const int width = std::min(charWidth * count, maxWidth);
        c.TextRectJust(X, X + width, Y + RowH * i, Y + RowH * (i + 1), rows.at(i));
    }
}

namespace {

// The rows the text takes at the canvas's current font, laid out as the canvas lays it out.
int rowsNeeded(KvCanvas& c, const QStringList& lines, int Xl, int Xr, int RowH, int kinsoku)
{
    QStringList probe = lines;
    return static_cast<int>(ParagraphLayout(c.measureFont())
                                .breakRows(probe, Xl, Xr, 0, RowH * 4096, RowH, kinsoku)
                                .rows.size());
}

// `rows` rows of RowH from `top`: StringListOut writes while RowH × k <= |Yb - Yt|.
int drawRows(KvCanvas& c, QStringList& lines, int Xl, int Xr, int top, int rows, int RowH,
             int kinsoku)
{
    return c.StringListOut(lines, foJustify, Xl, Xr, top, top + RowH * (rows - 1), RowH, kinsoku);
}

// The block of rows the text needs, at most as many as fit, centred in Y1–Y2.
int drawCentred(KvCanvas& c, QStringList& lines, int needed, int Xl, int Xr, int Y1, int Y2,
                int RowH, int kinsoku)
{
    const int fit = std::abs(Y2 - Y1) / RowH;
    const int rows = std::max(1, std::min(needed, fit));
    const int top = std::min(Y1, Y2) + (std::abs(Y2 - Y1) - rows * RowH) / 2;
    return drawRows(c, lines, Xl, Xr, top, rows, RowH, kinsoku);
}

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
                       int kinsoku)
{
    const int saved = c.GetCanvas().font.height;
    ShrunkRows out{RowH, 1, 1.0, false};
    for (int step = 1; step <= 4; ++step) {
        const double scale = 1.0 - 0.1 * step;
        out.scale = scale;
        c.FontHeight(static_cast<int>(std::lround(saved * scale)));
        out.rowH = std::max(1, static_cast<int>(std::lround(RowH * scale)));
        const int fit = std::max(1, space / out.rowH);
        const int needed = rowsNeeded(c, lines, Xl, Xr, out.rowH, kinsoku);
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
                   const ShrunkRows& s, int kinsoku)
{
    const KvFitScope smaller(c, s.scale, text);
    if (s.fits)
        return drawRows(c, lines, Xl, Xr, top, s.rows, s.rowH, kinsoku);
    int last = top;
    if (s.rows > 1) {
        // The rest is judged with the last row.
        const KvFitScope restFollows(c, KvFitScope::Quiet);
        last = drawRows(c, lines, Xl, Xr, top, s.rows - 1, s.rowH, kinsoku);
    }
    const QString mark = QStringLiteral("…");
    const int markW = static_cast<int>(std::ceil(c.measureFont().width(mark)));
    const int left = std::min(Xl, Xr);
    const int right = std::max(Xl, Xr) - markW;
    const int next = drawRows(c, lines, left, right, last, 1, s.rowH, kinsoku);
    {
        const KvFitScope drawnOnPurpose(c, KvFitScope::Quiet);
        c.TextRectLT(right, right + markW, last, last + s.rowH, mark);
    }
    return next;
}

// Rows counted by where their characters end: the 100 % size is the first step, a row is
// held when its glyphs end inside the box, and a rest left out at 60 % is not marked.
int wrapByGlyphs(KvCanvas& c, QStringList& lines, int Xl, int Xr, int Y1, int Y2, const KvWrap& how,
                 int kinsoku)
{
    const int saved = c.GetCanvas().font.height;
    const int boxH = std::abs(Y2 - Y1);
    const int lastStep = how.shrink ? 4 : 0;
    int rowH = how.rowH;
    int rows = 1;
    double scale = 1.0;
    for (int step = 0; step <= lastStep; ++step) {
        scale = 1.0 - 0.1 * step;
        c.FontHeight(static_cast<int>(std::lround(saved * scale)));
        rowH = std::max(1, static_cast<int>(std::lround(how.rowH * scale)));
        const int needed = rowsNeeded(c, lines, Xl, Xr, rowH, kinsoku);
        const int glyph = static_cast<int>(std::ceil(c.measureFont().height()));
        const int fit = boxH >= glyph ? (boxH - glyph) / rowH + 1 : 1;
        rows = std::max(1, std::min(needed, fit));
        if (needed <= fit)
            break;
    }
    const int used = (rows - 1) * rowH + static_cast<int>(std::ceil(c.measureFont().height()));
    int top = std::min(Y1, Y2);
    if (how.centred && used < boxH)
        top += (boxH - used) / 2;
    int next = top;
    {
        const KvFitScope smaller(c, scale);
        next = drawRows(c, lines, Xl, Xr, top, rows, rowH, kinsoku);
    }
    c.FontHeight(saved);
    return next;
}

} // namespace

int kvWrap(KvCanvas& c, int Xl, int Xr, int Y1, int Y2, const QString& text, const KvWrap& how)
{
    const int kinsoku = kvValueKinsoku(how.kinsoku);
    const int RowH = how.rowH;
    Y1 += how.margin;
    Y2 -= how.margin;
    QStringList lines = kvValueLines(text);
    if (how.glyphRows)
        return lines.isEmpty() || RowH <= 0 ? Y1
                                            : wrapByGlyphs(c, lines, Xl, Xr, Y1, Y2, how, kinsoku);

    if (!how.centred) {
        // The last row's top: rows are written while one ends inside the box.
        const int Yb = Y2 - RowH;
        const int held = RowH > 0 ? std::abs(Yb - Y1) / RowH + 1 : 0;
        if (!how.shrink || lines.isEmpty() || RowH <= 0 ||
            rowsNeeded(c, lines, Xl, Xr, RowH, kinsoku) <= held)
            return c.StringListOut(lines, foJustify, Xl, Xr, Y1, Yb, RowH, kinsoku);
        const int saved = c.GetCanvas().font.height;
        const ShrunkRows s = shrinkToFit(c, lines, Xl, Xr, RowH, held * RowH, kinsoku);
        const int next = drawShrunkRows(c, lines, text, Xl, Xr, std::min(Y1, Yb), s, kinsoku);
        c.FontHeight(saved);
        return next;
    }

    if (lines.isEmpty() || RowH <= 0)
        return Y1;
    // The rows the text takes decide both whether it fits and where it stands.
    const int needed = rowsNeeded(c, lines, Xl, Xr, RowH, kinsoku);
    const int space = std::abs(Y2 - Y1);
    if (!how.shrink || needed <= space / RowH)
        return drawCentred(c, lines, needed, Xl, Xr, Y1, Y2, RowH, kinsoku);
    const int saved = c.GetCanvas().font.height;
    const ShrunkRows s = shrinkToFit(c, lines, Xl, Xr, RowH, space, kinsoku);
    const int top = std::min(Y1, Y2) + (space - s.rows * s.rowH) / 2;
    const int next = drawShrunkRows(c, lines, text, Xl, Xr, top, s, kinsoku);
    c.FontHeight(saved);
    return next;
}
