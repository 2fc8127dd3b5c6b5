#include "documents/MeasureCanvas.h"

#include "documents/ParagraphLayout.h"

// Every operation still needs an open page, as on the other canvases, so that a document
// that draws outside its pages fails here too.

void MeasureCanvas::Line(int, int, int, int)
{
    requirePage();
}

void MeasureCanvas::RectLine(int, int, int, int)
{
    requirePage();
}

void MeasureCanvas::FillRect(int, int, int, int)
{
    requirePage();
}

void MeasureCanvas::Rectangle(int, int, int, int)
{
    requirePage();
}

void MeasureCanvas::Circle(int, int, int)
{
    requirePage();
}

void MeasureCanvas::Ellipse(int, int, int, int)
{
    requirePage();
}

void MeasureCanvas::TextOutAt(KvAnchor, int, int, const QString&)
{
    requirePage();
}

void MeasureCanvas::onTextRect(KvAnchor, int, int, int, int, const QString&)
{
    requirePage();
}

void MeasureCanvas::onTextRectJust(int, int, int, int, const QString&)
{
    requirePage();
}

void MeasureCanvas::onTextRectJustTate(int, int, int, int, const QString&)
{
    requirePage();
}

void MeasureCanvas::onTextRectFit(int, int, int, int, int, const QString&)
{
    requirePage();
}

int MeasureCanvas::onStringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr,
                                   int Yt, int Yb, int RowH, int KinsokuCnt)
{
    requirePage();
    // Justification moves characters within their rows, never between them.
    Q_UNUSED(Options);
    return ParagraphLayout(measureFont()).breakRows(SL, Xl, Xr, Yt, Yb, RowH, KinsokuCnt).nextY;
}
