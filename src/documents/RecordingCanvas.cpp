/*
 * Turns the canvas's drawing calls into Entry records holding the operation name, page,
 * coordinates, text, and the font, pen and brush current at the call. Shapes and text boxes all go
 * through log. onBeginDoc clears the record, and onNewPage notes each page's orientation in page
 * order. StringListOut is first laid out by ParagraphLayout with the real font, and then one entry
 * is logged per row. withText, find and dump read the record back for test assertions.
 */
#include "documents/RecordingCanvas.h"

#include "documents/KvFonts.h"
#include "documents/ParagraphLayout.h"
#include "documents/TextLayout.h"

#include <cmath>

namespace {

// The suffix is picked by the anchor's integer value, so the table relies on KvAnchor's values
// running 0–8 in this order; for example, KvAnchor::LT makes TextOut log as "TextOutLT".
QString anchorName(KvAnchor anchor)
{
    static const char* const names[] = {"LT", "LC", "LB", "CT", "CC", "CB", "RT", "RC", "RB"};
    return QString::fromLatin1(names[static_cast<int>(anchor)]);
}

} // namespace

void RecordingCanvas::onBeginDoc()
{
    // Both lists are cleared, so a canvas reused for a second document starts with no entries and
    // no orientations.
    m_entries.clear();
    m_orientations.clear();
}

void RecordingCanvas::onNewPage()
{
    // One orientation is appended per page, so index i holds page i + 1's orientation.
    m_orientations.append(GetOrientation());
}

void RecordingCanvas::log(const QString& op, int x1, int x2, int y1, int y2, const QString& text,
                          int count)
{
    // requirePage runs before PageCount() is read, so the entry is stamped with the page it lands
    // on.
    requirePage();
    const KvCanvasState& s = GetCanvas();
    // The font, pen and brush are copied when the call happens, so later state changes do not
    // alter earlier entries.
    m_entries.append({op, PageCount(), x1, x2, y1, y2, text, count, s.font, s.pen, s.brush});
}

QList<RecordingCanvas::Entry> RecordingCanvas::withText(const QString& text,
                                                        const QString& op) const
{
    QList<Entry> out;
    for (const Entry& e : m_entries) {
        // An empty op matches any operation, and the text must match exactly.
        if (e.text == text && (op.isEmpty() || e.op == op))
            out.append(e);
    }
    return out;
}

std::optional<RecordingCanvas::Entry> RecordingCanvas::find(const QString& text,
                                                            const QString& op) const
{
    // Returns the earliest match in drawing order.
    for (const Entry& e : m_entries) {
        if (e.text == text && (op.isEmpty() || e.op == op))
            return e;
    }
    return std::nullopt;
}

QString RecordingCanvas::dump() const
{
    QString out;
    for (const Entry& e : m_entries) {
        // For example, TextRectLC on page 2 in the box 10–20 × 30–40 with text "A" gives p2
        // TextRectLC x 10-20 y 30-40 h<font height> "A".
        out += QStringLiteral("p%1 %2 x %3-%4 y %5-%6 h%7 \"%8\"\n")
                   .arg(e.page)
                   .arg(e.op)
                   .arg(e.x1)
                   .arg(e.x2)
                   .arg(e.y1)
                   .arg(e.y2)
                   .arg(e.font.height)
                   .arg(e.text);
    }
    return out;
}

void RecordingCanvas::Line(int X1, int X2, int Y1, int Y2)
{
    log(QStringLiteral("Line"), X1, X2, Y1, Y2);
}

void RecordingCanvas::RectLine(int X1, int X2, int Y1, int Y2)
{
    log(QStringLiteral("RectLine"), X1, X2, Y1, Y2);
}

void RecordingCanvas::FillRect(int X1, int X2, int Y1, int Y2)
{
    log(QStringLiteral("FillRect"), X1, X2, Y1, Y2);
}

void RecordingCanvas::Rectangle(int X1, int X2, int Y1, int Y2)
{
    log(QStringLiteral("Rectangle"), X1, X2, Y1, Y2);
}

void RecordingCanvas::Circle(int X, int Y, int D)
{
    // The radius is rounded half away from zero: D = 5 gives r = 3, so the logged box is X-3…X+3.
    const int r = static_cast<int>(std::lround(D / 2.0));
    log(QStringLiteral("Circle"), X - r, X + r, Y - r, Y + r);
}

void RecordingCanvas::Ellipse(int X, int Y, int DX, int DY)
{
    // Integer halving is used, but the far edge adds the full DX, so the box width is exactly DX:
    // DX = 5 gives X-2…X+3.
    log(QStringLiteral("Ellipse"), X - DX / 2, X - DX / 2 + DX, Y - DY / 2, Y - DY / 2 + DY);
}

void RecordingCanvas::TextOutAt(KvAnchor anchor, int X1, int Y1, const QString& text)
{
    // A point is logged with x2 = x1 and y2 = y1.
    log(QStringLiteral("TextOut") + anchorName(anchor), X1, X1, Y1, Y1, text);
}

void RecordingCanvas::onTextRect(KvAnchor anchor, int X1, int X2, int Y1, int Y2,
                                 const QString& text)
{
    log(QStringLiteral("TextRect") + anchorName(anchor), X1, X2, Y1, Y2, text);
}

void RecordingCanvas::onTextRectJust(int X1, int X2, int Y1, int Y2, const QString& text)
{
    log(QStringLiteral("TextRectJust"), X1, X2, Y1, Y2, text);
}

void RecordingCanvas::onTextRectJustTate(int X1, int X2, int Y1, int Y2, const QString& text)
{
    log(QStringLiteral("TextRectJustTate"), X1, X2, Y1, Y2, text);
}

void RecordingCanvas::onTextRectFit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text)
{
    // Cnt is kept in the entry's count field.
    log(QStringLiteral("TextRectFit"), X1, X2, Y1, Y2, text, Cnt);
}

int RecordingCanvas::onStringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr,
                                     int Yt, int Yb, int RowH, int KinsokuCnt)
{
    requirePage();
    // Rows are measured with the font of the canvas's current font spec, so the logged rows break
    // where real output would.
    const TextLayout text(KvFonts::font(GetCanvas().font));
    const ParagraphLayout::Result result =
        ParagraphLayout(text).layout(SL, Options, Xl, Xr, Yt, Yb, RowH, KinsokuCnt);
    // Each row spans the full Xl…Xr width and exactly RowH down from its top.
    for (const auto& row : result.rows)
        log(QStringLiteral("StringListOut"), Xl, Xr, row.top, row.top + RowH, row.text);
    // Returns ParagraphLayout's next Y, so callers that place text below the list see the same
    // value a drawing canvas would give.
    return result.nextY;
}
