#pragma once

#include "documents/DocCompose.h"
#include "documents/KvTextFit.h"

// The older names of the text fitting routines, each a forward to KvTextFit.h; they go
// when the last document that calls them has moved on.

QStringList kvWrappedLines(const QString& text);
int kvCellKinsoku(int KinsokuCnt = 0);
// Rows from Yt, the last one starting at most at Yb.
int kvDrawWrapped(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                  int KinsokuCnt = 0);
void kvDrawWrappedInRow(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2, int RowH,
                        int KinsokuCnt = 0);
int kvDrawWrappedFit(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                     int KinsokuCnt = 0);
void kvDrawWrappedInRowFit(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2,
                           int RowH, int KinsokuCnt = 0);
void kvDrawLeftFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);
void kvDrawLeftTopFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);
