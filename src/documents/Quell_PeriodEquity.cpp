/*
 * Draws two shared pieces of the figures pages onto a KvCanvas: the four business-year period
 * captions read from a chosen section, and the equity table. The equity table's ruled frame and
 * its figures are drawn by separate calls that share one QuellEquityTable description of column
 * and row coordinates. The two reading functions remember the file's current XPath, open their
 * section, and reopen the remembered path once they are done. When the section is missing they
 * return at once and skip that restore. QuellDrawEquityForm reads no file; it draws only from the
 * description.
 */
#include "documents/Quell_PeriodEquity.h"

#include "documents/DocCompose.h"
#include "documents/KvCanvas.h"
#include "documents/QuellDraw.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

void QuellDrawPeriodHeader(KvCanvas& c, TXMLIniFile& xml, const QuellPeriodHeader& header)
{
    const QString previous = xml.CurrentXPath();
    if (!xml.OpenNode(header.section, false))
        return;
    // The keys are numbered from 1: j = 0 reads EigyonendoKaishi1 and draws it between x1[0] and
    // x2[0].
    for (int j = 0; j < 4; ++j) {
        const QString start =
            xml.ReadString(QStringLiteral("EigyonendoKaishi%1").arg(j + 1), QString());
        const QString end =
            xml.ReadString(QStringLiteral("EigyonendoShuryo%1").arg(j + 1), QString());
        // The check is isNull, not isEmpty, so a blank set to an empty non-null string prints
        // nothing, while a null blank prints the raw value.
        QuellCentreFit(c, header.x1[j], header.x2[j], header.startY1, header.startY2,
                       DocDatePatternText(start, header.startPattern,
                                          header.startBlank.isNull() ? start : header.startBlank));
        QuellCentreFit(c, header.x1[j], header.x2[j], header.endY1, header.endY2,
                       DocDatePatternText(end, header.endPattern,
                                          header.endBlank.isNull() ? end : header.endBlank));
    }
    xml.OpenNode(previous, false);
}

void QuellDrawEquityForm(KvCanvas& c, const QuellEquityTable& t)
{
    // This guard also keeps the constLast calls below from running on an empty list.
    if (t.columns.isEmpty() || t.rows.isEmpty())
        return;
    const int right = t.columns.constLast().x2;
    const int bottom = t.rows.constLast().y2;
    // The item-number box is 50 wide; below it the caption is written vertically from headY1 + 70
    // to 20 above the bottom.
    const int numberX2 = t.left + 50;

    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    c.RectLine(t.left, numberX2, t.headY1, t.headY1 + 50);
    c.TextRectCC(t.left, numberX2, t.headY1, t.headY1 + 50, t.itemNumber);
    c.TextRectJustTate(t.left, numberX2, t.headY1 + 70, bottom - 20, t.itemCaption);

    // Header.
    c.TextRectJust(t.captionX1 + 40, t.captionX2 - 40, t.headY1, t.headY2, t.captionHeading);
    // The header is split in half: the column caption above, the unit （千円） below.
    const int headMiddle = (t.headY1 + t.headY2) / 2;
    for (const auto& col : t.columns) {
        QuellCentreFit(c, col.x1 + 5, col.x2 - 5, t.headY1, headMiddle, col.caption);
        QuellCentreFit(c, col.x1 + 5, col.x2 - 5, headMiddle, t.headY2, QStringLiteral("（千円）"));
    }

    // Row captions and rules; a sub-line is parted from its row by no rule.
    for (qsizetype r = 0; r < t.rows.size(); ++r) {
        const auto& row = t.rows.at(r);
        const int rowRight = row.right > 0 ? row.right : right;
        // A row with an empty number draws no top rule, so it reads as part of the row above it.
        if (!row.number.isEmpty())
            c.Line(t.captionX1, rowRight, row.y1, row.y1);
        c.TextRectCC(t.captionX1, t.captionX1 + 60, row.y1, row.y2, row.number);
        QuellCentreFit(c, t.captionX1 + 60, t.captionX2 - 10, row.y1, row.y2, row.caption);
        c.Line(t.captionX1, t.captionX1, row.y1, row.y2);
        for (const auto& col : t.columns) {
            // Columns that start at or beyond the row's own right edge get no rule on that row.
            if (col.x1 < rowRight)
                c.Line(col.x1, col.x1, row.y1, row.y2);
        }
        c.Line(rowRight, rowRight, row.y1, row.y2);
    }
    const auto& last = t.rows.constLast();
    // The bottom rule ends where the last row's rules end.
    c.Line(t.captionX1, last.right > 0 ? last.right : right, bottom, bottom);
    c.RectLine(t.captionX1, right, t.headY1, t.headY2);
    for (const auto& col : t.columns)
        c.Line(col.x1, col.x1, t.headY1, t.headY2);

    // Each struck cell gets a diagonal from its lower-left corner (x1, y2) to its upper-right
    // corner (x2, y1).
    for (const auto& [col, row] : t.struck) {
        const auto& column = t.columns.at(col);
        const auto& line = t.rows.at(row);
        c.Line(column.x1, column.x2, line.y2, line.y1);
    }
    // The pen goes back to width 1 for whatever is drawn next.
    c.PenWidth(1);
}

void QuellDrawEquityData(KvCanvas& c, TXMLIniFile& xml, const QuellEquityTable& t)
{
    const QString previous = xml.CurrentXPath();
    if (!xml.OpenNode(qx9::section::JikoshihonJoho, false))
        return;
    for (qsizetype r = 0; r < t.rows.size(); ++r) {
        const auto& row = t.rows.at(r);
        // Keys beyond the column count are ignored, and so are columns beyond the key count.
        for (qsizetype k = 0; k < row.keys.size() && k < t.columns.size(); ++k) {
            // A struck cell takes no figure, whatever the file holds for it.
            if (row.keys.at(k).isEmpty() ||
                t.struck.contains(QPair<int, int>(static_cast<int>(k), static_cast<int>(r))))
                continue;
            const auto& col = t.columns.at(k);
            QString text = DocAmountText(xml.ReadString(row.keys.at(k), QString()), false);
            int valueX = col.valueX;
            // Brackets are added only around a non-empty figure, and that figure is drawn
            // parenthesisShift further right than valueX.
            if (row.parenthesised && !text.isEmpty()) {
                text = QStringLiteral("(") + text + QStringLiteral(")");
                valueX += t.parenthesisShift;
            }
            QuellRightFit(c, col.x1 + 5, valueX, row.y1, row.y2, text);
        }
    }
    // Restores the path that was current before the call, so the caller's reads continue where
    // they were.
    xml.OpenNode(previous, false);
}
