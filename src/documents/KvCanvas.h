#pragma once

#include "KvCanvasTypes.h"

#include <QSize>
#include <QStringList>

// The one surface documents draw on. Coordinates are integers in 0.1 mm from the
// top-left corner of the sheet; boxes are passed as X1, X2, Y1, Y2 (left, right, top,
// bottom). Font, pen and brush set here stay in force until changed, across pages.
//
// A document sets the page up, then:
//     SetPaperNumber(9); SetOrientation(poPortrait); DesignedPaperSize(2100, 2970);
//     BeginDoc(); ...draw...; NewPage(); ...draw...; EndDoc();
//
// PageCanvas records the pages for preview, printing, PDF and PNG; RecordingCanvas
// logs the operations for tests.
class KvCanvas
{
public:
    KvCanvas() = default;
    KvCanvas(const KvCanvas&) = delete;
    KvCanvas& operator=(const KvCanvas&) = delete;
    virtual ~KvCanvas() = default;

    // --- Page set-up (before BeginDoc; NewPage takes what is in force then) ---
    void SetPaperNumber(int paper); // Windows paper code; 9 is A4
    int GetPaperNumber() const { return m_paper; }
    void SetOrientation(KvOrientation orientation) { m_orientation = orientation; }
    KvOrientation GetOrientation() const { return m_orientation; }
    // The logical size the document is drawn in; it is stretched onto the sheet
    // anisotropically. Unset, it is the sheet itself in 0.1 mm.
    void DesignedPaperSize(int width, int height);
    QSize designedSize() const;
    // The sheet in 0.1 mm for the paper and orientation in force.
    QSize paperSize() const;

    // --- Document and pages ---
    void BeginDoc(); // discards earlier pages and opens page 1
    void NewPage();  // closes the current page and opens the next
    void EndDoc();   // closes the last page
    int PageCount() const { return m_pageCount; }
    bool pageOpen() const { return m_pageOpen; }

    // --- Font ---
    void FontName(const QString& name) { m_state.font.name = name; }
    void FontSize(double points) { m_state.font.height = -kvPointsToUnits(points); }
    void FontHeight(int units) { m_state.font.height = units; }
    void FontStyle(KvFontStyles style) { m_state.font.style = style; }
    void FontColor(const QColor& color) { m_state.font.color = color; }

    // --- Pen (the Line* family are synonyms) ---
    void PenColor(const QColor& color) { m_state.pen.color = color; }
    void PenWidth(int units) { m_state.pen.width = units; }
    void PenStyle(KvPenStyle style) { m_state.pen.style = style; }
    void LineColor(const QColor& color) { PenColor(color); }
    void LineWidth(int units) { PenWidth(units); }
    void LineStyle(KvPenStyle style) { PenStyle(style); }

    // --- Brush (used by FillRect and Rectangle) ---
    void BrushStyle(KvBrushStyle style) { m_state.brush.style = style; }
    // As on the original canvas, choosing a colour makes a clear brush solid.
    void BrushColor(const QColor& color);

    const KvCanvasState& GetCanvas() const { return m_state; }

    // --- Figures ---
    virtual void Line(int X1, int X2, int Y1, int Y2) = 0;
    virtual void RectLine(int X1, int X2, int Y1, int Y2) = 0;  // outline only
    virtual void FillRect(int X1, int X2, int Y1, int Y2) = 0;  // brush only
    virtual void Rectangle(int X1, int X2, int Y1, int Y2) = 0; // outline and brush
    virtual void Circle(int X, int Y, int D) = 0;               // radius round(D / 2)
    virtual void Ellipse(int X, int Y, int DX, int DY) = 0;     // centred on (X, Y)

    // --- Text at a point: the point is the named corner/edge of the text ---
    virtual void TextOutAt(KvAnchor anchor, int X1, int Y1, const QString& text) = 0;
    void TextOut(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::LT, X1, Y1, text); }
    void TextOutLT(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::LT, X1, Y1, text); }
    void TextOutLC(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::LC, X1, Y1, text); }
    void TextOutLB(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::LB, X1, Y1, text); }
    void TextOutCT(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::CT, X1, Y1, text); }
    void TextOutCC(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::CC, X1, Y1, text); }
    void TextOutCB(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::CB, X1, Y1, text); }
    void TextOutRT(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::RT, X1, Y1, text); }
    void TextOutRC(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::RC, X1, Y1, text); }
    void TextOutRB(int X1, int Y1, const QString& text) { TextOutAt(KvAnchor::RB, X1, Y1, text); }

    // --- One line of text aligned in a box, clipped at the box ---
    virtual void TextRectAt(KvAnchor anchor, int X1, int X2, int Y1, int Y2,
                            const QString& text) = 0;
    void TextRectLT(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::LT, X1, X2, Y1, Y2, text);
    }
    void TextRectLC(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::LC, X1, X2, Y1, Y2, text);
    }
    void TextRectLB(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::LB, X1, X2, Y1, Y2, text);
    }
    void TextRectCT(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::CT, X1, X2, Y1, Y2, text);
    }
    void TextRectCC(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::CC, X1, X2, Y1, Y2, text);
    }
    void TextRectCB(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::CB, X1, X2, Y1, Y2, text);
    }
    void TextRectRT(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::RT, X1, X2, Y1, Y2, text);
    }
    void TextRectRC(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::RC, X1, X2, Y1, Y2, text);
    }
    void TextRectRB(int X1, int X2, int Y1, int Y2, const QString& text)
    {
        TextRectAt(KvAnchor::RB, X1, X2, Y1, Y2, text);
    }

    // --- Fitted text ---
    // Spread over the full width, vertically centred; compressed below 85 %.
    virtual void TextRectJust(int X1, int X2, int Y1, int Y2, const QString& text) = 0;
    // The same written top to bottom, the column centred in x.
    virtual void TextRectJustTate(int X1, int X2, int Y1, int Y2, const QString& text) = 0;
    // One character per cell of Cnt equal cells; a short text ends in the last cell.
    virtual void TextRectFit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text) = 0;
    // Word-wrapped paragraphs, one row per RowH from Yt while RowH * k <= |Yb - Yt|.
    // Written strings are removed from SL; an unwritten rest stays as its first
    // string. Returns the y of the row after the last one written.
    virtual int StringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr, int Yt,
                              int Yb, int RowH, int KinsokuCnt) = 0;

protected:
    // Throws KvError when there is no open page to draw on.
    void requirePage() const;

    virtual void onBeginDoc() = 0;
    virtual void onNewPage() = 0; // a page with the set-up in force is opening
    virtual void onEndDoc() {}

private:
    KvCanvasState m_state;
    int m_paper = 9;
    KvOrientation m_orientation = poPortrait;
    QSize m_designed; // empty: the sheet itself
    int m_pageCount = 0;
    bool m_pageOpen = false;
    bool m_docOpen = false;
};
