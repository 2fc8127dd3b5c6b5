/*
 * Draws form descriptions onto the KvCanvas held in m_c. A page is drawn in layers. drawForm lays
 * down the fixed form: filled shapes, texts, the other rules, the hand-drawn hook, then the empty
 * list block. drawSlots writes the single values. drawListPage writes one page's records, using a
 * page that paginate has cut from the record list. Every text goes through placeValue, which
 * handles the placements that need fit, anchor or row settings and passes the plainer ones to
 * placeText. Font and pen live on the shared canvas, so each step sets the ones it draws with.
 */
#include "documents/FormPainter.h"

#include "documents/DocCompose.h"
#include "documents/KvCanvas.h"
#include "documents/KvTextFit.h"
#include "documents/TextLayout.h"

// EraDate and EraDateCompact differ only in the second argument they hand to DocDateText. A format
// that no case matches falls out of the switch and returns the value unchanged.
QString formFormat(const QString& value, FormFormat format)
{
    switch (format) {
    case FormFormat::Text:
        return value;
    case FormFormat::Amount:
        return DocAmountText(value, false);
    case FormFormat::AmountOrBlank:
        return DocAmountText(value, true);
    case FormFormat::EraYearMonth:
        return DocYearMonthText(value, kDocBlankEraYearMonth);
    case FormFormat::EraDate:
        return DocDateText(value, 3, kDocBlankEraDate);
    case FormFormat::EraDateCompact:
        return DocDateText(value, 4, kDocBlankEraDate);
    case FormFormat::Code:
        return DocCodeText(value);
    }
    return value;
}

// The point size is always set, and a non-zero cell height is set after it. The colour is reset to
// black each time, so a text does not keep a colour that earlier drawing left on the canvas.
void FormPainter::useFont(const FormFont& font)
{
    m_c.FontName(font.face);
    m_c.FontSize(font.points);
    if (font.height != 0)
        m_c.FontHeight(font.height);
    m_c.FontStyle(font.style);
    m_c.FontColor(clBlack);
}

void FormPainter::placeText(FormPlace place, const FormBox& b, const QString& text, int cells,
                            int rowHeight, int kinsoku)
{
    // Reached through placeValue for the placements it does not handle itself. The anchored and
    // row placements are ignored here, so a direct call with one of them draws nothing.
    switch (place) {
    case FormPlace::Rect:
    case FormPlace::Point:
    case FormPlace::Fit:
    case FormPlace::JustRows:
    case FormPlace::FitOwnLine:
    case FormPlace::PointFit:
    case FormPlace::SplitRows:
    case FormPlace::Paragraph:
        break; // placeValue places these
    case FormPlace::At:
        m_c.TextOutLT(b.X1, b.Y1, text);
        break;
    case FormPlace::LeftTop:
        m_c.TextRectLT(b.X1, b.X2, b.Y1, b.Y2, text);
        break;
    case FormPlace::Left:
        m_c.TextRectLC(b.X1, b.X2, b.Y1, b.Y2, text);
        break;
    case FormPlace::LeftFit:
        kvFitLine(m_c, KvAnchor::LC, b.X1, b.X2, b.Y1, b.Y2, text);
        break;
    case FormPlace::Centre:
        m_c.TextRectCC(b.X1, b.X2, b.Y1, b.Y2, text);
        break;
    case FormPlace::Right:
        m_c.TextRectRC(b.X1, b.X2, b.Y1, b.Y2, text);
        break;
    case FormPlace::RightBottom:
        m_c.TextRectRB(b.X1, b.X2, b.Y1, b.Y2, text);
        break;
    case FormPlace::RightAt:
        // The text is aligned at X2 and centred on the box's middle in y. For Y1=100 and Y2=140 it
        // stands on 120.
        m_c.TextOutRC(b.X2, (b.Y1 + b.Y2) / 2, text);
        break;
    case FormPlace::Just:
        m_c.TextRectJust(b.X1, b.X2, b.Y1, b.Y2, text);
        break;
    case FormPlace::JustTate:
        m_c.TextRectJustTate(b.X1, b.X2, b.Y1, b.Y2, text);
        break;
    case FormPlace::Cells:
        m_c.TextRectFit(b.X1, b.X2, b.Y1, b.Y2, cells, text);
        break;
    case FormPlace::Wrapped:
        // The block of rows is centred in y within the whole box, with no glyph-row or margin
        // settings.
        kvWrap(m_c, b.X1, b.X2, b.Y1, b.Y2, text,
               {.rowH = rowHeight, .kinsoku = kinsoku, .centred = true});
        break;
    case FormPlace::WrappedFit:
        kvWrap(m_c, b.X1, b.X2, b.Y1, b.Y2, text,
               {.rowH = rowHeight, .kinsoku = kinsoku, .centred = true, .shrink = true});
        break;
    case FormPlace::WrappedTop:
    // Only whole rows are used, and the box is cut down to them. A box 130 high with rowHeight 40
    // gives 3 rows, so wrapping runs from Y1 to Y1+120 and the last 10 units stay empty. A
    // rowHeight of 0 or less, or a box lower than one row, draws nothing.
    case FormPlace::WrappedTopFit: {
        // The rows that fit in the box.
        const int rows = rowHeight > 0 ? b.height() / rowHeight : 0;
        if (rows <= 0)
            break;
        kvWrap(
            m_c, b.X1, b.X2, b.Y1, b.Y1 + rowHeight * rows, text,
            {.rowH = rowHeight, .kinsoku = kinsoku, .shrink = place == FormPlace::WrappedTopFit});
        break;
    }
    }
}

void FormPainter::placeValue(FormPlace place, const FormFit& fit, const FormBox& box,
                             const QString& text, int cells, int rowHeight, int kinsoku)
{
    // Placements that need fit parameters are drawn here. Everything else, and the wrapped
    // placements whose fit asks for nothing extra, falls through to placeText.
    switch (place) {
    case FormPlace::Rect:
    case FormPlace::Point:
    case FormPlace::Fit:
    case FormPlace::FitOwnLine:
    case FormPlace::PointFit:
        placeAnchored(place, fit.anchor, box, text);
        return;
    case FormPlace::JustRows:
        // kvJustRows works out the rows from fit.charWidth, the box's width and fit.rows.
        // kvDrawCharRows then writes them from the box's top-left corner, one rowHeight apart.
        kvDrawCharRows(m_c, kvJustRows(text, fit.charWidth, box.width(), fit.rows), text,
                       fit.charWidth, box.width(), box.X1, box.Y1, rowHeight);
        return;
    case FormPlace::SplitRows:
        // As JustRows, but the rows are parted at fit.split characters instead of being worked out
        // from the width.
        kvDrawCharRows(m_c, kvSplitRows(text, fit.split), text, fit.charWidth, box.width(), box.X1,
                       box.Y1, rowHeight);
        return;
    case FormPlace::Paragraph: {
        // A fixed text keeps the line-breaking count it was written with.
        QStringList lines = kvValueLines(text);
        // kvValueLines gives the lines as the text was written, so each line is justified on its
        // own rather than re-wrapped. An empty result draws nothing.
        if (!lines.isEmpty())
            m_c.StringListOut(lines, foJustify, box.X1, box.X2, box.Y1, box.Y2, rowHeight, kinsoku);
        return;
    }
    case FormPlace::Wrapped:
    case FormPlace::WrappedFit:
        // Wrapped needs glyphRows or a margin to be drawn here; otherwise it goes to placeText's
        // centred wrap. WrappedTop comes here only with glyphRows, so a margin alone still gets
        // placeText's whole-row cut.
        if (fit.glyphRows || fit.margin != 0) {
            kvWrap(m_c, box.X1, box.X2, box.Y1, box.Y2, text,
                   {.rowH = rowHeight,
                    .kinsoku = kinsoku,
                    .centred = true,
                    .shrink = place == FormPlace::WrappedFit,
                    .glyphRows = fit.glyphRows,
                    .margin = fit.margin});
            return;
        }
        break;
    case FormPlace::WrappedTop:
    case FormPlace::WrappedTopFit:
        if (fit.glyphRows) {
            // Rows held by where their characters end, not by whole rows of the box.
            kvWrap(m_c, box.X1, box.X2, box.Y1, box.Y2, text,
                   {.rowH = rowHeight,
                    .kinsoku = kinsoku,
                    .shrink = place == FormPlace::WrappedTopFit,
                    .glyphRows = true,
                    .margin = fit.margin});
            return;
        }
        break;
    default:
        break;
    }
    placeText(place, box, text, cells, rowHeight, kinsoku);
}

void FormPainter::placeAnchored(FormPlace place, KvAnchor anchor, const FormBox& b,
                                const QString& text)
{
    // PointFit compresses a text that is too wide into the box around the anchored point.
    if (place == FormPlace::PointFit) {
        kvFitPoint(m_c, anchor, b.X1, b.X2, b.Y1, b.Y2, text);
        return;
    }
    if (place == FormPlace::Point) {
        // The anchor's value divided by 3 picks x (X1, centre, X2), and the remainder picks y (Y1,
        // middle, Y2). For a box 100-300 by 50-90, column 2 and row 1 give (300, 70).
        const int column = static_cast<int>(anchor) / 3;
        const int row = static_cast<int>(anchor) % 3;
        const int x = column == 0 ? b.X1 : column == 1 ? (b.X1 + b.X2) / 2 : b.X2;
        const int y = row == 0 ? b.Y1 : row == 1 ? (b.Y1 + b.Y2) / 2 : b.Y2;
        m_c.TextOutAt(anchor, x, y, text);
        return;
    }
    // Fit and FitOwnLine compress a text that is too wide. Rect is one line in the box, aligned by
    // the anchor.
    if (place == FormPlace::Fit || place == FormPlace::FitOwnLine)
        kvFitLine(m_c, anchor, b.X1, b.X2, b.Y1, b.Y2, text, place == FormPlace::FitOwnLine);
    else
        m_c.TextRectAt(anchor, b.X1, b.X2, b.Y1, b.Y2, text);
}

// dy moves the rule down for list rows, whose rules are stored with Y measured from the row's top.
void FormPainter::drawRule(const FormRule& rule, int dy)
{
    m_c.PenColor(clBlack);
    m_c.PenStyle(rule.style);
    m_c.PenWidth(rule.width);
    const FormBox b{rule.box.X1, rule.box.X2, rule.box.Y1 + dy, rule.box.Y2 + dy};
    // The frame flag overrides the shape, so a rule marked frame is outlined whatever its shape
    // says.
    switch (rule.frame ? FormRule::Shape::Frame : rule.shape) {
    case FormRule::Shape::Line:
        m_c.Line(b.X1, b.X2, b.Y1, b.Y2);
        break;
    case FormRule::Shape::Frame:
        m_c.RectLine(b.X1, b.X2, b.Y1, b.Y2);
        break;
    case FormRule::Shape::Circle:
        // The box's width is used as the circle's size; its height plays no part.
        m_c.Circle((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2, b.width());
        break;
    case FormRule::Shape::Ellipse:
        m_c.Ellipse((b.X1 + b.X2) / 2, (b.Y1 + b.Y2) / 2, b.width(), b.height());
        break;
    case FormRule::Shape::Fill:
        // The brush is set to clear after filling, so later rectangles and shapes are not filled
        // with this colour.
        m_c.BrushColor(rule.brush);
        m_c.FillRect(b.X1, b.X2, b.Y1, b.Y2);
        m_c.BrushStyle(bsClear);
        break;
    case FormRule::Shape::Box:
        m_c.BrushColor(rule.brush);
        m_c.Rectangle(b.X1, b.X2, b.Y1, b.Y2);
        m_c.BrushStyle(bsClear);
        break;
    }
}

void FormPainter::drawText(const FormText& text)
{
    drawText(text, text.text);
}

// Draws with a form text's box, font and placement but a different value. Slots, the footer and
// the group caption pass their own text this way.
void FormPainter::drawText(const FormText& text, const QString& value)
{
    useFont(text.font);
    placeValue(text.place, text.fit, text.box, value, text.cells, text.rowHeight, text.kinsoku);
}

void FormPainter::drawCell(const FormCell& cell, const FormBox& box, const FormFont& font,
                           const QString& value, int rowHeight)
{
    // The value is formatted before it is placed. The cell's own font and row height replace the
    // list's when set. The insets narrow the box on the left, right and top only.
    const QString text = formFormat(value, cell.format);
    useFont(cell.font.value_or(font));
    const FormBox inner{box.X1 + cell.insetLeft, box.X2 - cell.insetRight, box.Y1 + cell.insetTop,
                        box.Y2};
    placeValue(cell.place, cell.fit, inner, text, cell.cells,
               cell.rowHeight != 0 ? cell.rowHeight : rowHeight, cell.kinsoku);
}

// The Quiet scope lasts to the end of this method, so the hook and the empty list block are also
// drawn without being judged.
void FormPainter::drawForm(const FormDescription& form)
{
    // The form's own texts hold no value of the entry: nothing of them is judged.
    const KvFitScope fixed(m_c, KvFitScope::Quiet);
    // Filled shapes lie under the texts; the other rules and shapes come after them.
    const auto filled = [](const FormRule& rule) {
        return !rule.frame &&
               (rule.shape == FormRule::Shape::Fill || rule.shape == FormRule::Shape::Box);
    };
    for (const FormRule& rule : form.rules)
        if (filled(rule))
            drawRule(rule);
    for (const FormText& text : form.texts)
        drawText(text);
    for (const FormRule& rule : form.rules)
        if (!filled(rule))
            drawRule(rule);
    // The pen is reset after the rules, so the hook starts from a solid pen of width 1.
    m_c.PenStyle(psSolid);
    m_c.PenWidth(1);
    if (form.handDrawn)
        form.handDrawn(m_c);
    if (form.list)
        drawListForm(*form.list);
}

// A slot whose name is missing from values draws nothing. A slot present with an empty string is
// still formatted and drawn.
void FormPainter::drawSlots(const FormDescription& form, const QHash<QString, QString>& values)
{
    for (const FormSlot& slot : form.fields) {
        const auto it = values.constFind(slot.name);
        if (it != values.constEnd())
            drawText(slot.cell, formFormat(*it, slot.format));
    }
}

// Lines with an empty box share the heading's height by their index, and integer division gives
// later lines the remainder. A heading 100 high split 3 ways gives 0-33, 33-66 and 66-100 below
// headTop. A line that has a box keeps it but still counts in the split. A column with no captions
// gives an empty list.
QList<FormCaption> FormPainter::captionsOf(const FormListBlock& list, const FormColumn& column)
{
    QList<FormCaption> out;
    const int lines = static_cast<int>(column.captions.size());
    const int height = list.firstRowTop - list.headTop;
    for (int i = 0; i < lines; ++i) {
        FormCaption caption = column.captions.at(i);
        if (caption.box.isEmpty()) {
            caption.box = {column.X1 + caption.inset, column.X2 - caption.inset,
                           list.headTop + height * i / lines,
                           list.headTop + height * (i + 1) / lines};
        }
        out << caption;
    }
    return out;
}

// index is the row on the page, from 0; each row is rowHeight high.
FormBox FormPainter::rowBox(const FormListBlock& list, int index)
{
    const int top = list.firstRowTop + index * list.rowHeight;
    return {list.X1, list.X2, top, top + list.rowHeight};
}

void FormPainter::drawListForm(const FormListBlock& list)
{
    // The caption font is set once for every column caption; head texts set their own font through
    // drawText.
    useFont(list.captionFont);
    for (const FormColumn& column : list.columns) {
        // Captions go through placeValue with a default fit, so a Rect or Point caption is
        // anchored left-centre.
        for (const FormCaption& caption : captionsOf(list, column))
            placeValue(caption.place, {}, caption.box, caption.text, 0, 0, 0);
    }
    for (const FormText& text : list.headTexts)
        drawText(text);

    const int bottom = list.firstRowTop + list.rowsPerPage * list.rowHeight;
    for (int i = 0; i < list.rowsPerPage; ++i) {
        const int top = list.firstRowTop + i * list.rowHeight;
        for (const FormText& text : list.rowTexts) {
            FormText inRow = text;
            inRow.box.Y1 += top;
            inRow.box.Y2 += top;
            drawText(inRow);
        }
        for (const FormRule& rule : list.rowRules)
            drawRule(rule, top);
    }
    m_c.PenColor(clBlack);
    m_c.PenStyle(psSolid);
    m_c.PenWidth(list.ruleWidth);
    // Only each row's top line is drawn. The line under the last row comes from the outline, so a
    // list without an outline has none.
    for (int i = 0; i < list.rowsPerPage; ++i) {
        const int top = list.firstRowTop + i * list.rowHeight;
        m_c.Line(list.X1, list.X2, top, top);
    }
    // Columns that hold two values are halved by a dotted rule.
    m_c.PenStyle(psDot);
    m_c.PenWidth(1);
    for (const FormColumn& column : list.columns) {
        if (!column.lower)
            continue;
        for (int i = 0; i < list.rowsPerPage; ++i) {
            // For a rowHeight of 60 the dotted rule lies 30 below each row's top.
            const int middle = list.firstRowTop + i * list.rowHeight + list.rowHeight / 2;
            m_c.Line(column.X1, column.X2, middle, middle);
        }
    }
    for (const FormColumn& column : list.columns) {
        for (int k = 1; k < column.dottedCells; ++k) {
            // With dottedCells 3, a column from 0 to 300 gets rules at 100 and 200. A value of 0
            // or 1 draws none.
            const int x = column.X1 + (column.X2 - column.X1) * k / column.dottedCells;
            m_c.Line(x, x, list.firstRowTop, bottom);
        }
    }
    m_c.PenStyle(psSolid);
    m_c.PenWidth(list.ruleWidth);
    for (const FormColumn& column : list.columns) {
        // A column that starts at the list's left edge gets no rule of its own; that edge is left
        // to the outline.
        if (column.X1 == list.X1)
            continue;
        // A joined column's rule starts at the first row, so its heading stays shared with the
        // left neighbour.
        m_c.Line(column.X1, column.X1, column.joinedHeading ? list.firstRowTop : list.headTop,
                 bottom);
    }
    if (list.outline) {
        m_c.PenWidth(list.frameWidth);
        m_c.RectLine(list.X1, list.X2, list.headTop, bottom);
    }
    m_c.PenWidth(1);
}

void FormPainter::drawListPage(const FormListBlock& list, const QList<FormRecord>& records,
                               const FormListPage& page)
{
    if (list.groupCaption)
        drawText(*list.groupCaption, page.groupCaption);
    // With WhenSeveral, a document of one page prints no footer.
    const bool footer = list.footer == FormFooter::Always ||
                        (list.footer == FormFooter::WhenSeveral && page.pages > 1);
    if (footer) {
        QString text = list.footerText.text;
        // On page 2 of 3, "%1/%2" becomes "2/3".
        text.replace(QLatin1String("%1"), QString::number(page.number))
            .replace(QLatin1String("%2"), QString::number(page.pages));
        drawText(list.footerText, text);
    }
    for (int r = 0; r < page.count; ++r) {
        // r is the row on the page and page.first + r the record. The running number counts across
        // pages, so with 20 rows a page the first row of page 2 shows 21.
        const FormRecord& record = records.at(page.first + r);
        const FormBox row = rowBox(list, r);
        const int middle = row.Y1 + list.rowHeight / 2;
        const auto valueOf = [&](const FormCell& cell) {
            return cell.key == kFormRowNumber ? QString::number(page.first + r + 1)
                                              : record.value(cell.key);
        };
        // Row parts keep their X on the sheet; their Y is added to this row's top.
        for (const FormRowPart& part : list.rowParts)
            drawCell(part.cell,
                     {part.box.X1, part.box.X2, row.Y1 + part.box.Y1, row.Y1 + part.box.Y2},
                     list.cellFont, valueOf(part.cell), list.wrapRowHeight);
        for (const FormColumn& column : list.columns) {
            const FormBox box{column.X1, column.X2, row.Y1, row.Y2};
            if (column.cell) {
                // With a lower value, the upper cell gets the top half only, down to the dotted
                // rule.
                const FormBox upper{box.X1, box.X2, box.Y1, column.lower ? middle : box.Y2};
                drawCell(*column.cell, upper, list.cellFont, valueOf(*column.cell),
                         list.wrapRowHeight);
            }
            if (column.lower)
                drawCell(*column.lower, {box.X1, box.X2, middle, box.Y2}, list.cellFont,
                         valueOf(*column.lower), list.wrapRowHeight);
        }
    }
    // The note is written right and bottom aligned in the last filled row, 10 in from its right
    // end and 2 up from its bottom. A page with no records shows no note.
    if (page.leftOut > 0 && page.count > 0) {
        // The note goes at the end of the last row, fitted into what is left of it.
        useFont(list.cellFont);
        const FormBox row = rowBox(list, page.count - 1);
        m_c.TextRectRB(row.X1, row.X2 - 10, row.Y1, row.Y2 - 2, kvMoreText(page.leftOut));
    }
}

// Cuts the records into pages in order. A page opens at the first record, at every change of the
// groupKey value when a key is set, and when the current page already holds rowsPerPage records
// (taken as at least 1). Page numbers and the total are filled in after the loop, once the count
// is known. An empty record list gives no pages.
QList<FormListPage> FormPainter::paginate(const FormListBlock& list,
                                          const QList<FormRecord>& records)
{
    QList<FormListPage> pages;
    const int perPage = std::max(1, list.rowsPerPage);
    QString group;
    for (int i = 0; i < records.size(); ++i) {
        const FormRecord& record = records.at(i);
        const QString value = list.groupKey.isEmpty() ? QString() : record.value(list.groupKey);
        const bool newGroup = i == 0 || (!list.groupKey.isEmpty() && value != group);
        // pages.last() is only read once a page exists, since record 0 always opens one.
        if (newGroup || pages.last().count == perPage) {
            // When the cap is reached and another page would open, the remaining records are
            // counted onto the last page and the loop stops. For example, 45 records at 20 a page
            // with maxPages 2 stop at record 40, with leftOut 5.
            if (list.maxPages > 0 && pages.size() == list.maxPages) {
                pages.last().leftOut = static_cast<int>(records.size()) - i;
                break;
            }
            FormListPage page;
            page.first = i;
            // A group's caption comes from its first record, and its later pages repeat it.
            if (newGroup)
                page.groupCaption = record.value(list.groupCaptionKey);
            else
                page.groupCaption = pages.last().groupCaption;
            pages << page;
            // The group is remembered only when a page opens, which is enough because every change
            // of group opens one.
            group = value;
        }
        ++pages.last().count;
    }
    for (int p = 0; p < pages.size(); ++p) {
        pages[p].number = p + 1;
        pages[p].pages = static_cast<int>(pages.size());
    }
    return pages;
}
