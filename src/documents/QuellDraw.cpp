#include "QuellDraw.h"

#include "DocCompose.h"
#include "DocListItems.h"
#include "KvCanvas.h"
#include "KvFonts.h"
#include "TXMLIniFile.h"
#include "TextLayout.h"

#include <limits>

namespace {

bool tooWide(const KvCanvas& c, int X1, int X2, const QString& text)
{
    const TextLayout measure(KvFonts::font(c.GetCanvas().font));
    return measure.width(text) > std::abs(X2 - X1);
}

} // namespace

void QuellCentreFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    if (tooWide(c, X1, X2, text))
        c.TextRectJust(X1, X2, Y1, Y2, text);
    else
        c.TextRectCC(X1, X2, Y1, Y2, text);
}

void QuellRightFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    if (tooWide(c, X1, X2, text))
        c.TextRectJust(X1, X2, Y1, Y2, text);
    else
        c.TextRectRC(X1, X2, Y1, Y2, text);
}

bool QuellHasNode(TXMLIniFile& xml, const QString& xpath)
{
    const QString previous = xml.CurrentXPath();
    const bool found = xml.OpenNode(xpath, false);
    xml.OpenNode(previous, false);
    return found;
}

bool QuellMarkSet(const QString& value)
{
    return !DocTrim(value).isEmpty();
}

bool QuellCode(const QString& value, int& code)
{
    bool ok = false;
    const qlonglong n = DocTrim(value).toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    code = static_cast<int>(n);
    return true;
}

QHash<int, QString> QuellMasterNames(TXMLIniFile* master, const QString& listXPath)
{
    QHash<int, QString> names;
    if (!master)
        return names;
    for (const DocListItem& item : DocReadListItems(*master, listXPath)) {
        int no = 0;
        if (QuellCode(item.value(QStringLiteral("No")), no) && !names.contains(no))
            names.insert(no, item.value(QStringLiteral("Meisho")));
    }
    return names;
}

void QuellDrawListFrame(KvCanvas& c, const QList<QuellListColumn>& columns, int headTop,
                        int headBottom, int rows, int rowH, bool halveLast)
{
    if (columns.isEmpty())
        return;
    const int left = columns.constFirst().x1;
    const int right = columns.constLast().x2;
    const int bottom = headBottom + rows * rowH;
    const int headMiddle = (headTop + headBottom) / 2;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QuellListColumn& col = columns.at(i);
        const bool halved = halveLast && i == columns.size() - 1;
        if (col.lower.isEmpty()) {
            QuellCentreFit(c, col.x1 + 4, col.x2 - 4, headTop, headBottom, col.upper);
        } else {
            const int gap = halved ? 0 : (headBottom - headTop) / 10;
            QuellCentreFit(c, col.x1 + 4, col.x2 - 4, headTop + gap, headMiddle, col.upper);
            QuellCentreFit(c, col.x1 + 4, col.x2 - 4, headMiddle, headBottom - gap, col.lower);
        }
    }
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    c.RectLine(left, right, headTop, bottom);
    for (qsizetype i = 1; i < columns.size(); ++i)
        c.Line(columns.at(i).x1, columns.at(i).x1, headTop, bottom);
    for (int r = 0; r < rows; ++r) {
        const int y = headBottom + r * rowH;
        c.Line(left, right, y, y);
    }
    if (halveLast) {
        const QuellListColumn& last = columns.constLast();
        c.PenWidth(1);
        c.PenStyle(psDot);
        c.Line(last.x1, last.x2, headMiddle, headMiddle);
        for (int r = 0; r < rows; ++r) {
            const int y = headBottom + r * rowH + rowH / 2;
            c.Line(last.x1, last.x2, y, y);
        }
        c.PenStyle(psSolid);
    }
    c.PenWidth(1);
}
