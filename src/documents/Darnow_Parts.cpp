// What the Darnow documents share: the category, the page sets and the fitted text boxes.
#include "KvFonts.h"
#include "ParagraphLayout.h"
#include "TDoc_Darnow_marsk.h"
#include "TXMLIniFile.h"
#include "Tfrm_DataModule1.h"

#include <QRegularExpression>

namespace {

QStringList valueLines(const QString& text)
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

} // namespace

QString TDoc_Darnow_marsk::CategoryCode() const
{
    QString code = DataModule().FGyoshuType;
    if (const auto xml = OpenSource())
        code = ReadGyoshuType(*xml, code);
    return code.left(2);
}

void TDoc_Darnow_marsk::DrawWrappedBox(const QString& text, int Xl, int Xr, int Yt, int Yb,
                                       int RowH)
{
    QStringList lines = valueLines(text);
    if (lines.isEmpty() || RowH <= 0)
        return;
    KvCanvas& c = Canvas();
    const int rows = std::max(1, (Yb - Yt) / RowH);
    // StringListOut writes while RowH × k <= |Yb - Yt|, so the last row is passed as Yb.
    QStringList probe = lines;
    const TextLayout measure(KvFonts::font(c.GetCanvas().font));
    ParagraphLayout(measure).layout(probe, foJustify, Xl, Xr, Yt, Yt + RowH * (rows - 1), RowH, 0);
    if (probe.isEmpty()) {
        c.StringListOut(lines, foJustify, Xl, Xr, Yt, Yt + RowH * (rows - 1), RowH, 0);
        return;
    }
    // Too long for the box: the rows above as usual, everything left squeezed into the
    // last row rather than lost or spilled into the field below. How far the last row is
    // squeezed is what a reader of the whole text sees.
    const KvFitScope whole(c, 1.0, text);
    if (rows > 1) {
        const KvFitScope restFollows(c, KvFitScope::Quiet);
        c.StringListOut(lines, foJustify, Xl, Xr, Yt, Yt + RowH * (rows - 2), RowH, 0);
    }
    const int top = Yt + RowH * (rows - 1);
    DrawFit(KvAnchor::LC, Xl, Xr, top, top + RowH, lines.join(QStringLiteral(" ")));
}

void TDoc_Darnow_marsk::DrawFit(KvAnchor anchor, int X1, int X2, int Y1, int Y2,
                                const QString& text)
{
    if (text.isEmpty())
        return;
    KvCanvas& c = Canvas();
    const TextLayout measure(KvFonts::font(c.GetCanvas().font));
    if (measure.width(text) > std::abs(X2 - X1))
        c.TextRectJust(X1, X2, Y1, Y2, text);
    else
        c.TextRectAt(anchor, X1, X2, Y1, Y2, text);
}

QString TDoc_Darnow_marsk::SectionValue(TXMLIniFile& xml, const QString& section,
                                        const QString& key)
{
    const QString previous = xml.CurrentXPath();
    QString value;
    if (xml.OpenNode(section, false))
        value = xml.ReadString(key, QString());
    xml.OpenNode(previous.isEmpty() ? QStringLiteral("/") : previous, false);
    return value;
}
