/*
 * Implements the part every canvas shares, with the subclass drawing through the on* hooks. It
 * checks the page set-up and tracks the document and page state, and it keeps one measured layout
 * per font. When an observer is set, each boxed text operation is first judged for fit and then
 * handed to its hook. Fit reports carry the current page number and are scaled by the factor held
 * in the canvas. KvFitScope saves that fit state, changes it, and restores it when the scope ends.
 */
#include "documents/KvCanvas.h"

#include "documents/KvFonts.h"
#include "documents/TextLayout.h"
#include "shell/KvError.h"

#include <QHash>
#include <cmath>

// Example: 9 pt gives 9 * 254 / 72 = 31.75, which rounds to 32 units.
int kvPointsToUnits(double points)
{
    return static_cast<int>(std::lround(points * 254.0 / 72.0));
}

namespace {

// Portrait sheet sizes in 0.1 mm by Windows paper code.
QSize sheetOfPaper(int paper)
{
    // Any unlisted code yields an empty size, which SetPaperNumber treats as unsupported.
    switch (paper) {
    case 8:
        return {2970, 4200}; // A3
    case 9:
        return {2100, 2970}; // A4
    case 11:
        return {1480, 2100}; // A5
    case 12:
        return {2570, 3640}; // B4 (JIS)
    case 13:
        return {1820, 2570}; // B5 (JIS)
    default:
        return {};
    }
}

} // namespace

// The measured fonts of a canvas, by face, height and style.
struct KvCanvas::Measures
{
    QHash<QString, std::shared_ptr<TextLayout>> byFont;
    // The font asked for last: a routine measures many texts in one font.
    KvFontSpec last;
    const TextLayout* lastLayout = nullptr;
};

KvCanvas::KvCanvas() = default;
KvCanvas::~KvCanvas() = default;

void KvCanvas::SetPaperNumber(int paper)
{
    // On a throw, m_paper keeps its earlier value.
    if (sheetOfPaper(paper).isEmpty())
        throw KvError(QStringLiteral("用紙番号 %1 には対応していません。").arg(paper));
    m_paper = paper;
}

void KvCanvas::DesignedPaperSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        throw KvError(QStringLiteral("用紙の設計サイズが正しくありません（%1 × %2）。")
                          .arg(width)
                          .arg(height));
    m_designed = QSize(width, height);
}

QSize KvCanvas::paperSize() const
{
    const QSize sheet = sheetOfPaper(m_paper);
    // Landscape swaps the sides, so A4 becomes 2970 × 2100.
    return m_orientation == poLandscape ? sheet.transposed() : sheet;
}

QSize KvCanvas::designedSize() const
{
    return m_designed.isEmpty() ? paperSize() : m_designed;
}

void KvCanvas::BeginDoc()
{
    // The counters are reset before onBeginDoc. That hook runs before NewPage, so the subclass is
    // ready when page 1 opens.
    m_pageCount = 0;
    m_pageOpen = false;
    m_docOpen = true;
    onBeginDoc();
    NewPage();
}

void KvCanvas::NewPage()
{
    if (!m_docOpen)
        throw KvError(QStringLiteral("NewPage の前に BeginDoc が必要です。"));
    // The count rises before onNewPage, so the hook and any fit note see the new page's number.
    ++m_pageCount;
    m_pageOpen = true;
    onNewPage();
}

void KvCanvas::EndDoc()
{
    // onEndDoc runs only for an open page, so a second EndDoc does not reach the subclass.
    if (m_pageOpen)
        onEndDoc();
    m_pageOpen = false;
    m_docOpen = false;
}

void KvCanvas::BrushColor(const QColor& color)
{
    m_state.brush.color = color;
    // A solid brush keeps its style; only a clear brush is switched on.
    if (m_state.brush.style == bsClear)
        m_state.brush.style = bsSolid;
}

void KvCanvas::requirePage() const
{
    if (!m_pageOpen)
        throw KvError(
            QStringLiteral("描画するページがありません（BeginDoc の前か EndDoc の後）。"));
}

const TextLayout& KvCanvas::measureFont() const
{
    // Created on first use; the member is mutable because measuring is a const operation.
    if (!m_measures)
        m_measures = std::make_unique<Measures>();
    const KvFontSpec& f = m_state.font;
    Measures& m = *m_measures;
    // Colour is left out of both the comparison and the key, so fonts differing only in colour
    // share one layout.
    if (m.lastLayout && m.last.height == f.height && m.last.style == f.style &&
        m.last.name == f.name)
        return *m.lastLayout;
    const QString key = f.name + QLatin1Char('\n') + QString::number(f.height) + QLatin1Char('\n') +
                        QString::number(f.style.toInt());
    // The first lookup of a key inserts a null pointer, which is filled just below. The stored
    // layout lives as long as the canvas, which keeps lastLayout valid.
    std::shared_ptr<TextLayout>& layout = m.byFont[key];
    if (!layout)
        layout = std::make_shared<TextLayout>(KvFonts::font(f));
    m.last = f;
    m.lastLayout = layout.get();
    return *layout;
}

// --- Text operations: the fit judged (with an observer), then drawn ---

void KvCanvas::TextRectAt(KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text)
{
    if (judging())
        judgeLine(std::abs(X2 - X1), text);
    onTextRect(anchor, X1, X2, Y1, Y2, text);
}

void KvCanvas::TextRectJust(int X1, int X2, int Y1, int Y2, const QString& text)
{
    if (judging())
        judgeJustified(std::abs(X2 - X1), text);
    onTextRectJust(X1, X2, Y1, Y2, text);
}

void KvCanvas::TextRectJustTate(int X1, int X2, int Y1, int Y2, const QString& text)
{
    if (judging())
        judgeJustified(std::abs(Y2 - Y1), text);
    onTextRectJustTate(X1, X2, Y1, Y2, text);
}

void KvCanvas::TextRectFit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text)
{
    if (judging() && Cnt > 0) {
        // The characters past the last cell stand outside the cells.
        const qsizetype chars = TextLayout::characters(text).size();
        if (chars > Cnt)
            note(text, double(Cnt) / double(chars), true);
    }
    onTextRectFit(X1, X2, Y1, Y2, Cnt, text);
}

int KvCanvas::StringListOut(QStringList& SL, KvStringListOptions Options, int Xl, int Xr, int Yt,
                            int Yb, int RowH, int KinsokuCnt)
{
    if (!judging())
        return onStringListOut(SL, Options, Xl, Xr, Yt, Yb, RowH, KinsokuCnt);
    // The text is joined before the call, because the call removes the written strings from SL.
    const QString whole = SL.join(QLatin1Char('\n'));
    const int next = onStringListOut(SL, Options, Xl, Xr, Yt, Yb, RowH, KinsokuCnt);
    // What the rows did not take stays in SL.
    if (!SL.isEmpty())
        note(whole, 1.0, true);
    return next;
}

void KvCanvas::judgeLine(int extent, const QString& text)
{
    // The clip at the box cuts what is wider than the box (a pixel of rounding allowed).
    const QString shown = TextLayout::shownPart(text, extent);
    const qreal width = measureFont().width(shown);
    // A text cut at the box is always reported; otherwise only one wider than the box by more than
    // one unit is.
    if (shown.size() < text.size() || width > extent + 1)
        note(text, width > 0 ? std::min(1.0, extent / width) : 1.0, true);
}

void KvCanvas::judgeJustified(int extent, const QString& text)
{
    // As the justify rule compresses: only a box narrower than 85 % of the natural width.
    const QString shown = TextLayout::shownPart(text, extent);
    // A text shown as fewer than two characters cannot be spread, so it is not judged.
    if (TextLayout::characters(shown).size() < 2)
        return;
    const qreal natural = measureFont().width(shown);
    // Example: with a natural width of 1000, an extent of 800 is below 850 and gives 0.8. An
    // extent of 900 gives 1.0.
    const double scale =
        natural > 0 && extent < std::lround(0.85 * natural) ? extent / natural : 1.0;
    // A text of more characters than the box has units is cut before it is spread.
    note(text, scale, shown.size() < text.size());
}

void KvCanvas::note(const QString& text, double scale, bool restLeftOut)
{
    // The enclosing scopes' factor applies here. Example: a scope at 0.8 and a scale of 0.7 give
    // 0.56, which is below 0.6 and is reported.
    const double shown = scale * m_fitScale;
    if (!restLeftOut && shown >= kKvLegibleScale)
        return;
    m_fitObserver->textNotFitting(
        {m_fitWhole.isEmpty() ? text : m_fitWhole, m_pageCount, shown, restLeftOut});
}

KvFitScope::KvFitScope(KvCanvas& canvas, double scale, const QString& whole)
{
    // Without an observer the scope stays inert, and its destructor restores nothing.
    if (!canvas.m_fitObserver)
        return;
    m_canvas = &canvas;
    m_quiet = canvas.m_fitQuiet;
    m_scale = canvas.m_fitScale;
    m_whole = canvas.m_fitWhole;
    // Factors multiply, so nested scopes compound.
    canvas.m_fitScale *= scale;
    if (!whole.isEmpty())
        canvas.m_fitWhole = whole;
}

KvFitScope::KvFitScope(KvCanvas& canvas, QuietTag)
{
    if (!canvas.m_fitObserver)
        return;
    m_canvas = &canvas;
    m_quiet = canvas.m_fitQuiet;
    m_scale = canvas.m_fitScale;
    m_whole = canvas.m_fitWhole;
    canvas.m_fitQuiet = true;
}

KvFitScope::~KvFitScope()
{
    // All three fields return to the values saved on entry, so scopes must end in the reverse
    // order they began.
    if (!m_canvas)
        return;
    m_canvas->m_fitQuiet = m_quiet;
    m_canvas->m_fitScale = m_scale;
    m_canvas->m_fitWhole = m_whole;
}
