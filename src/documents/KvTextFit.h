#pragma once

#include "documents/KvCanvasTypes.h"

#include <QString>
#include <QStringList>

class KvCanvas;

// The one way a document sets a value into its box: split into lines, wrapped into rows,
// fitted into one line or into rows of characters. Every routine uses the font and pen in
// force and tells the canvas what it squeezed on purpose, so that the check before handing
// in hears of each value that does not fit once, with its whole text.

// A value's lines, one per line break; a final line break opens no empty line; an empty
// text has no line.
QStringList kvValueLines(const QString& text);

// The line-breaking rules of Japanese text for a value wrapped in a box: a closing bracket
// or punctuation never starts a row and an opening bracket never ends one. Every wrapped
// value is set with what this gives for the count it was asked for (at least two characters
// are moved, the canvas's own measure of the rule); fixed paragraphs keep their own count.
int kvValueKinsoku(int asked = 0);

// One line at its anchor in the box. A text wider than the box is spread into it
// (TextRectJust) instead of losing its end to the clip: into the whole box, or with
// `ownLine` into the line's own height from the top (never below the box), so that it
// stands where the short one stands. An empty text draws nothing.
void kvFitLine(KvCanvas& c, KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text,
               bool ownLine = false);

// One line written at the box's anchor point (TextOut: left or right edge, top, middle or
// bottom). A text wider than the box is spread into it; a top-anchored one into its own
// height from Y1, which may reach below a box that is only a line's top. An empty text
// draws nothing.
void kvFitPoint(KvCanvas& c, KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text);

// Rows of characters, every row one value's piece. kvJustRows: `rowCount` rows of
// maxWidth div charWidth characters; a text longer than they hold is shared evenly over
// them, the last row taking the rest (rows without characters are empty). kvSplitRows: two
// rows for a row length `split`: above 2 × split characters two halves (the first L div 2),
// above `split` the first `split` and the rest, else one row and an empty one.
QStringList kvJustRows(const QString& text, int charWidth, int maxWidth, int rowCount);
QStringList kvSplitRows(const QString& text, int split);
// The rows from (X, Y), one under the other, each spread (TextRectJust) over charWidth per
// character, at most maxWidth; empty rows are skipped. The canvas hears of them as pieces of
// `whole`.
void kvDrawCharRows(KvCanvas& c, const QStringList& rows, const QString& whole, int charWidth,
                    int maxWidth, int X, int Y, int RowH);

// How kvWrap sets a value into rows.
struct KvWrap
{
    int rowH = 40;
    // The line-breaking count asked for; kvValueKinsoku decides what the rows use.
    int kinsoku = 0;
    // Rows from the top of the box (false), or as a block centred in it (true).
    bool centred = false;
    // A text that needs more rows than the box holds is set smaller, with its rows, in
    // steps of 10 % down to 60 %; only at that size is a rest left out.
    bool shrink = false;
    // A row counts as held when its characters end inside the box (instead of the whole
    // row), the 100 % size is judged as the first step, and a cut text is not marked.
    bool glyphRows = false;
    // Kept clear at the top and the bottom of the box (of the rules of a ruled row).
    int margin = 0;
};

// A value wrapped into rows in the box X1–X2 × Y1–Y2, justified, every line break of the
// value starting a row. Rows from the top: as many as end inside the box. Centred: as many
// as the text needs, at most as many as the box holds. With shrink, a text that still does
// not fit at 60 % ends its last row in "…" (unless glyphRows), so that the form shows the
// text was cut. A text that fits is drawn as without shrink. Returns the y after the last
// row written (rows from the top) or the box's bottom.
int kvWrap(KvCanvas& c, int Xl, int Xr, int Y1, int Y2, const QString& text, const KvWrap& how);
