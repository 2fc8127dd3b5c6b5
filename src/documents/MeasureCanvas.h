#pragma once

#include "documents/KvCanvas.h"

// A canvas that keeps nothing: it only lays wrapped text out (a document's next row depends
// on where StringListOut ended). Drawing a document on it with a fit observer learns which
// texts do not fit, at a fraction of what the page canvas costs.
class MeasureCanvas : public KvCanvas
{
public:
    void Line(int X1, int X2, int Y1, int Y2) override;
    void RectLine(int X1, int X2, int Y1, int Y2) override;
    void FillRect(int X1, int X2, int Y1, int Y2) override;
    void Rectangle(int X1, int X2, int Y1, int Y2) override;
    void Circle(int X, int Y, int D) override;
    void Ellipse(int X, int Y, int DX, int DY) override;
    void TextOutAt(KvAnchor anchor, int X1, int Y1, const QString& text) override;

protected:
    void onBeginDoc() override {}
    void onNewPage() override {}
    void onTextRect(KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text) override;
    void onTextRectJust(int X1, int X2, int Y1, int Y2, const QString& text) override;
    void onTextRectJustTate(int X1, int X2, int Y1, int Y2, const QString& text) override;
    void onTextRectFit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text) override;
    int onStringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr, int Yt,
                        int Yb, int RowH, int KinsokuCnt) override;
};
