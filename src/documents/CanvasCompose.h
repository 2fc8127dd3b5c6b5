#pragma once

#include <QString>
#include <QStringList>

class KvCanvas;

// Compositions of canvas operations that documents share, whether they are drawn by
// hand or from a form description. They use the font and pen in force.

// A value's lines, one per line break; a final line break opens no empty line.
QStringList kvWrappedLines(const QString& text);

// A value written with StringListOut (justified), split at its line breaks so that every
// line starts a row; returns the y after the last row written.
int kvDrawWrapped(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                  int KinsokuCnt = 0);

// A wrapped value in one row of a list: as many rows of RowH as the text needs, at most as
// many as fit inside Y1–Y2, the block centred vertically; a longer rest is left out.
void kvDrawWrappedInRow(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2, int RowH,
                        int KinsokuCnt = 0);

// One line left-aligned and vertically centred in the box; a text wider than the box is
// fitted into it (TextRectJust) instead of losing its end to the clip.
void kvDrawLeftFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);

// "ほか n 件", the note a form adds when it has fewer rows than the data.
QString kvMoreText(int leftOut);
