#include "KvCanvas.h"

#include "KvError.h"

#include <cmath>

int kvPointsToUnits(double points)
{
    return static_cast<int>(std::lround(points * 254.0 / 72.0));
}

namespace {

// Portrait sheet sizes in 0.1 mm by Windows paper code.
QSize sheetOfPaper(int paper)
{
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

void KvCanvas::SetPaperNumber(int paper)
{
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
    return m_orientation == poLandscape ? sheet.transposed() : sheet;
}

QSize KvCanvas::designedSize() const
{
    return m_designed.isEmpty() ? paperSize() : m_designed;
}

void KvCanvas::BeginDoc()
{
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
    ++m_pageCount;
    m_pageOpen = true;
    onNewPage();
}

void KvCanvas::EndDoc()
{
    if (m_pageOpen)
        onEndDoc();
    m_pageOpen = false;
    m_docOpen = false;
}

void KvCanvas::BrushColor(const QColor& color)
{
    m_state.brush.color = color;
    if (m_state.brush.style == bsClear)
        m_state.brush.style = bsSolid;
}

void KvCanvas::requirePage() const
{
    if (!m_pageOpen)
        throw KvError(
            QStringLiteral("描画するページがありません（BeginDoc の前か EndDoc の後）。"));
}
