#pragma once

#include "documents/KvCanvasTypes.h"
#include "documents/KvFitObserver.h"

#include <QSize>
#include <QStringList>
#include <memory>

class TextLayout;

// The one surface documents draw on. Coordinates are integers in 0.1 mm from the
// top-left corner of the sheet; boxes are passed as X1, X2, Y1, Y2 (left, right, top,
// bottom). Font, pen and brush set here stay in force until changed, across pages.
//
// A document sets the page up, then:
//     SetPaperNumber(9); SetOrientation(poPortrait); DesignedPaperSize(2100, 2970);
//     BeginDoc(); ...draw...; NewPage(); ...draw...; EndDoc();
//
// PageCanvas records the pages for preview, printing, PDF and PNG; RecordingCanvas
// logs the operations for tests; MeasureCanvas only lays text out.
//
// A fit observer (setFitObserver) is told of every text in a box that the box cannot show
// legibly; see KvFitObserver.h. Without one, drawing costs nothing more.
class KvCanvas
{
public:
    KvCanvas();
    KvCanvas(const KvCanvas&) = delete;
    KvCanvas& operator=(const KvCanvas&) = delete;
    virtual ~KvCanvas();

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
    // The real font in force, measured; kept per font while the canvas lives, so that a
    // routine measuring a text in every row of a list sets no font up for each.
    const TextLayout& measureFont() const;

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
    void TextRectAt(KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text);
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
    void TextRectJust(int X1, int X2, int Y1, int Y2, const QString& text);
    // The same written top to bottom, the column centred in x.
    void TextRectJustTate(int X1, int X2, int Y1, int Y2, const QString& text);
    // One character per cell of Cnt equal cells; a short text ends in the last cell.
    void TextRectFit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text);
    // Word-wrapped paragraphs, one row per RowH from Yt while RowH * k <= |Yb - Yt|.
    // Written strings are removed from SL; an unwritten rest stays as its first
    // string. Returns the y of the row after the last one written.
    int StringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr, int Yt, int Yb,
                      int RowH, int KinsokuCnt);

    // --- Texts that do not fit ---
    // The observer told of each text the canvas cannot show legibly in its box (not owned;
    // null: none, the default).
    void setFitObserver(KvFitObserver* observer) { m_fitObserver = observer; }
    KvFitObserver* fitObserver() const { return m_fitObserver; }

    // Whether someone looks at each page as soon as it is complete (a preview opening on
    // the first page of a long document): a document may then draw its first page before
    // it has read all it needs for the rest.
    virtual bool pagesShownAsDrawn() const { return false; }

protected:
    // Throws KvError when there is no open page to draw on.
    void requirePage() const;

    virtual void onBeginDoc() = 0;
    virtual void onNewPage() = 0; // a page with the set-up in force is opening
    virtual void onEndDoc() {}

    // The text operations as each canvas carries them out; the public ones above judge the
    // fit first when an observer is set.
    virtual void onTextRect(KvAnchor anchor, int X1, int X2, int Y1, int Y2,
                            const QString& text) = 0;
    virtual void onTextRectJust(int X1, int X2, int Y1, int Y2, const QString& text) = 0;
    virtual void onTextRectJustTate(int X1, int X2, int Y1, int Y2, const QString& text) = 0;
    virtual void onTextRectFit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text) = 0;
    virtual int onStringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr,
                                int Yt, int Yb, int RowH, int KinsokuCnt) = 0;

private:
    friend class KvFitScope;
    struct Measures;

    // Whether the text operation about to run is judged: an observer, and no quiet scope.
    bool judging() const { return m_fitObserver && !m_fitQuiet; }
    void judgeLine(int extent, const QString& text);
    void judgeJustified(int extent, const QString& text);
    void note(const QString& text, double scale, bool restLeftOut);

    KvFitObserver* m_fitObserver = nullptr;
    bool m_fitQuiet = false;
    double m_fitScale = 1.0;
    QString m_fitWhole;
    mutable std::unique_ptr<Measures> m_measures;

    KvCanvasState m_state;
    int m_paper = 9;
    KvOrientation m_orientation = poPortrait;
    QSize m_designed; // empty: the sheet itself
    int m_pageCount = 0;
    bool m_pageOpen = false;
    bool m_docOpen = false;
};

// What a routine that fits a text by its own means tells the canvas's fit judgement while
// it draws (only when the canvas has an observer; otherwise it does nothing):
//  - KvFitScope(c, scale): the routine set the font at `scale` of the text's natural size;
//  - KvFitScope(c, scale, whole): it also drew `whole` in pieces (a value shared over
//    rows), so a piece that does not fit is reported as the whole value;
//  - KvFitScope(c, KvFitScope::Quiet): nothing drawn meanwhile is judged: a part whose
//    rest the routine draws (and has judged) after it, or a fixed text squeezed on purpose.
class KvFitScope
{
public:
    enum QuietTag
    {
        Quiet
    };
    KvFitScope(KvCanvas& canvas, double scale, const QString& whole = QString());
    KvFitScope(KvCanvas& canvas, QuietTag);
    ~KvFitScope();
    KvFitScope(const KvFitScope&) = delete;
    KvFitScope& operator=(const KvFitScope&) = delete;

private:
    KvCanvas* m_canvas = nullptr; // null when the canvas has no observer
    bool m_quiet = false;
    double m_scale = 1.0;
    QString m_whole;
};
