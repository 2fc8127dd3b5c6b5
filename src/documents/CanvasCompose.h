#pragma once

#include <QString>
#include <QStringList>

class KvCanvas;

// Compositions of canvas operations that documents share, whether they are drawn by
// hand or from a form description. They use the font and pen in force.

// A value's lines, one per line break; a final line break opens no empty line.
QStringList kvWrappedLines(const QString& text);

// The line-breaking rules of Japanese text for a value wrapped in a cell: a closing bracket
// or punctuation never starts a row and an opening bracket never ends one. Every routine
// that wraps a value passes the canvas what this gives for the count it was asked for (up
// to two characters are moved, the canvas's own measure of the rule).
int kvCellKinsoku(int KinsokuCnt = 0);

// A value written with StringListOut (justified), split at its line breaks so that every
// line starts a row; returns the y after the last row written.
int kvDrawWrapped(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                  int KinsokuCnt = 0);

// A wrapped value in one row of a list: as many rows of RowH as the text needs, at most as
// many as fit inside Y1–Y2, the block centred vertically; a longer rest is left out.
void kvDrawWrappedInRow(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2, int RowH,
                        int KinsokuCnt = 0);

// kvDrawWrapped (rows from Yt, the last one starting at Yb) and kvDrawWrappedInRow for values
// that must not lose their end: when the text needs more rows than the box holds, the
// font and the rows are made smaller, down to 60 %, until it fits; only at that size is a
// rest left out, and then the last row ends in "…" so that the form shows the text was cut.
// A text that fits is drawn exactly as the plain routines draw it.
int kvDrawWrappedFit(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                     int KinsokuCnt = 0);
void kvDrawWrappedInRowFit(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2,
                           int RowH, int KinsokuCnt = 0);

// One line left-aligned and vertically centred in the box; a text wider than the box is
// fitted into it (TextRectJust) instead of losing its end to the clip.
void kvDrawLeftFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);
// The same for a line set at the top of its box (TextRectLT): a text too wide is fitted
// into the line's own height from Y1, so it stands where the short one stands.
void kvDrawLeftTopFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);

// "ほか n 件", the note a form adds when it has fewer rows than the data.
QString kvMoreText(int leftOut);
