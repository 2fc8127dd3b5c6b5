#include "CanvasCompose.h"

#include "KvCanvas.h"
#include "KvFonts.h"
#include "ParagraphLayout.h"
#include "TextLayout.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

QStringList kvWrappedLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    if (!text.isEmpty()) {
        lines = text.split(lineBreak);
        if (lines.size() > 1 && lines.constLast().isEmpty())
            lines.removeLast();
    }
    return lines;
}

int kvDrawWrapped(KvCanvas& c, const QString& text, int Xl, int Xr, int Yt, int Yb, int RowH,
                  int KinsokuCnt)
{
    QStringList lines = kvWrappedLines(text);
    return c.StringListOut(lines, foJustify, Xl, Xr, Yt, Yb, RowH, KinsokuCnt);
}

void kvDrawWrappedInRow(KvCanvas& c, const QString& text, int Xl, int Xr, int Y1, int Y2, int RowH,
                        int KinsokuCnt)
{
    QStringList lines = kvWrappedLines(text);
    if (lines.isEmpty() || RowH <= 0)
        return;
    // How many rows the whole text takes, laid out as the canvas lays it out.
    QStringList probe = lines;
    const TextLayout measure(KvFonts::font(c.GetCanvas().font));
    const int needed =
        static_cast<int>(ParagraphLayout(measure)
                             .layout(probe, foJustify, Xl, Xr, 0, RowH * 4096, RowH, KinsokuCnt)
                             .rows.size());
    const int fit = std::abs(Y2 - Y1) / RowH;
    const int rows = std::max(1, std::min(needed, fit));
    const int top = std::min(Y1, Y2) + (std::abs(Y2 - Y1) - rows * RowH) / 2;
    // StringListOut writes while RowH × k <= |Yb - Yt|: this box takes exactly `rows` rows.
    c.StringListOut(lines, foJustify, Xl, Xr, top, top + RowH * (rows - 1), RowH, KinsokuCnt);
}

void kvDrawLeftFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    const TextLayout measure(KvFonts::font(c.GetCanvas().font));
    if (measure.width(text) > std::abs(X2 - X1))
        c.TextRectJust(X1, X2, Y1, Y2, text);
    else
        c.TextRectLC(X1, X2, Y1, Y2, text);
}

QString kvMoreText(int leftOut)
{
    return QStringLiteral("ほか %1 件").arg(leftOut);
}
