/*
 * Thin wrappers that hand text and a box to kvWrap or kvFitLine with options set. The wrappers
 * taking Yt and Yb pass Yb + RowH as the bottom and return kvWrap's result; the InRow ones pass Y1
 * and Y2 unchanged with the text centred; the Fit ones add shrink.
 */
#include "documents/CanvasCompose.h"

QStringList kvWrappedLines(const QString& text)
{
    return kvValueLines(text);
}

int kvCellKinsoku(int KinsokuCnt)
{
    return kvValueKinsoku(KinsokuCnt);
}

// The bottom given to kvWrap is one row below Yb: Yb 100 with RowH 20 gives 120.
int kvDrawWrapped(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                  int KinsokuCnt)
{
    return kvWrap(c, Xl, Xr, Yt, Yb + RowH, text, {.rowH = RowH, .kinsoku = KinsokuCnt});
}

void kvDrawWrappedInRow(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2, int RowH,
                        int KinsokuCnt)
{
    kvWrap(c, Xl, Xr, Y1, Y2, text, {.rowH = RowH, .kinsoku = KinsokuCnt, .centred = true});
}

int kvDrawWrappedFit(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                     int KinsokuCnt)
{
    return kvWrap(c, Xl, Xr, Yt, Yb + RowH, text,
                  {.rowH = RowH, .kinsoku = KinsokuCnt, .shrink = true});
}

void kvDrawWrappedInRowFit(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2,
                           int RowH, int KinsokuCnt)
{
    kvWrap(c, Xl, Xr, Y1, Y2, text,
           {.rowH = RowH, .kinsoku = KinsokuCnt, .centred = true, .shrink = true});
}

// The text is anchored left and centred vertically in the box.
void kvDrawLeftFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    kvFitLine(c, KvAnchor::LC, X1, X2, Y1, Y2, text);
}

void kvDrawLeftTopFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    kvFitLine(c, KvAnchor::LT, X1, X2, Y1, Y2, text, true);
}
