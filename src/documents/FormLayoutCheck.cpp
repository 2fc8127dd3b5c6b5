/*
 * Checks printed forms against the layout rules in two ways. formLayoutProblems walks a
 * description box by box. drawnLayoutProblems walks the operations that a RecordingCanvas recorded
 * while a document was drawn. Both measure text with the real font through TextLayout and collect
 * every problem as one line rather than stopping at the first. The list checks take caption boxes
 * from FormPainter::captionsOf, so even-split captions are judged where the painter will put them.
 * Row texts, rules and parts are checked once for each row, moved down to that row's top.
 */
#include "documents/FormLayoutCheck.h"

#include "documents/FormPainter.h"
#include "documents/KvFonts.h"
#include "documents/ParagraphLayout.h"
#include "documents/TextLayout.h"

#include <QSize>

#include <algorithm>

namespace {

QSize sheetOf(KvOrientation orientation)
{
    // The sheet in canvas units, with width and height swapped for landscape.
    return orientation == poLandscape ? QSize(2970, 2100) : QSize(2100, 2970);
}

bool onSheet(const QSize& sheet, int X1, int X2, int Y1, int Y2)
{
    // A box's ends may come in either order, so min and max are taken. A box that touches the edge
    // still counts as on the sheet.
    return std::min(X1, X2) >= 0 && std::max(X1, X2) <= sheet.width() && std::min(Y1, Y2) >= 0 &&
           std::max(Y1, Y2) <= sheet.height();
}

QString boxText(const FormBox& b)
{
    return QStringLiteral("(%1-%2, %3-%4)").arg(b.X1).arg(b.X2).arg(b.Y1).arg(b.Y2);
}

KvFontSpec specOf(const FormFont& font)
{
    KvFontSpec spec;
    spec.name = font.face;
    // A set cell height is used as it stands; otherwise the point size is turned into units and
    // given with a minus sign.
    spec.height = font.height != 0 ? font.height : -kvPointsToUnits(font.points);
    spec.style = font.style;
    return spec;
}

// Whether a fixed text fits its box: one line is as wide as the box at most; a justified
// text is compressed into its box by its own rule; a text at a point only needs the sheet.
QString captionProblem(const QString& form, const QString& text, const FormFont& font,
                       FormPlace place, const FormBox& box, int cells)
{
    const TextLayout measure(KvFonts::font(specOf(font)));
    // Only the one-line clipped placements and Cells are judged. Compressed, wrapped, justified
    // and point placements fit by their own rules and give no problem here.
    switch (place) {
    case FormPlace::LeftTop:
    case FormPlace::Left:
    case FormPlace::Centre:
    case FormPlace::Right:
    case FormPlace::RightBottom:
    case FormPlace::Rect:
        // abs lets a box given right to left be measured, and the +1 allows one unit of rounding.
        if (measure.width(text) > std::abs(box.width()) + 1)
            return QStringLiteral("%1: \"%2\" is wider than its box %3")
                .arg(form, text, boxText(box));
        break;
    case FormPlace::Cells:
        // Characters are counted as TextLayout::characters splits the text and compared with the
        // cell count.
        if (TextLayout::characters(text).size() > cells)
            return QStringLiteral("%1: \"%2\" has more characters than its %3 cells")
                .arg(form, text)
                .arg(cells);
        break;
    default:
        break;
    }
    return {};
}

} // namespace

QStringList formLayoutProblems(const FormDescription& form)
{
    QStringList problems;
    const QSize sheet = sheetOf(form.orientation);
    // Problems are added to the list rather than raised, so all of a form's problems come out in
    // one pass.
    const auto checkBox = [&](const FormBox& b, const QString& what) {
        if (!onSheet(sheet, b.X1, b.X2, b.Y1, b.Y2))
            problems
                << QStringLiteral("%1: %2 %3 lies off the sheet").arg(form.name, what, boxText(b));
    };
    const auto checkText = [&](const FormText& t) {
        checkBox(t.box, QStringLiteral("\"%1\"").arg(t.text));
        // A Point text's box is only a point, so its extent comes from its measured width and its
        // anchor's column. With X1=X2=500 and a width of 120, a left anchor spans 500-620, a
        // centre anchor 440-560 and a right anchor 380-500. The y range stays the point's.
        if (t.place == FormPlace::Point && !t.text.isEmpty()) {
            // A text at a point reaches from it as far as it is wide.
            const int w = qRound(TextLayout(KvFonts::font(specOf(t.font))).width(t.text));
            // The anchor's value divided by 3 is read as its column: 0 left, 1 centre, 2 right.
            // placeAnchored reads it the same way.
            const int column = static_cast<int>(t.fit.anchor) / 3;
            const int x = column == 0   ? t.box.X1
                          : column == 1 ? (t.box.X1 + t.box.X2) / 2
                                        : t.box.X2;
            const int left = column == 0 ? x : column == 1 ? x - w / 2 : x - w;
            checkBox({left, left + w, t.box.Y1, t.box.Y2}, QStringLiteral("\"%1\"").arg(t.text));
        }
        // captionProblem runs for every text but only judges the one-line clipped placements and
        // Cells.
        const QString p = captionProblem(form.name, t.text, t.font, t.place, t.box, t.cells);
        if (!p.isEmpty())
            problems << p;
    };
    for (const FormText& t : form.texts)
        checkText(t);
    // A Line rule with its frame flag set is named a shape, as drawRule draws it as an outline.
    for (const FormRule& r : form.rules)
        checkBox(r.box, r.shape == FormRule::Shape::Line && !r.frame ? QStringLiteral("a rule")
                                                                     : QStringLiteral("a shape"));
    for (const FormSlot& s : form.fields)
        checkBox(s.cell.box, QStringLiteral("slot %1").arg(s.name));

    if (!form.list)
        return problems;
    const FormListBlock& list = *form.list;
    // The list runs from the heading's top to the bottom of its last row. For example, firstRowTop
    // 500 with 20 rows of 60 ends at 1700.
    const FormBox whole{list.X1, list.X2, list.headTop,
                        list.firstRowTop + list.rowsPerPage * list.rowHeight};
    checkBox(whole, QStringLiteral("the list"));
    // A heading below the first row, or no rows at all, is reported, and the remaining checks
    // still run.
    if (list.firstRowTop < list.headTop || list.rowHeight <= 0 || list.rowsPerPage <= 0)
        problems << QStringLiteral("%1: the list has no rows under its heading").arg(form.name);
    // The columns are sorted by X1 in a copy, so overlap is judged between neighbours on the sheet
    // whatever order they were declared in.
    QList<FormColumn> columns = list.columns;
    std::sort(columns.begin(), columns.end(),
              [](const FormColumn& a, const FormColumn& b) { return a.X1 < b.X1; });
    for (int i = 0; i < columns.size(); ++i) {
        const FormColumn& c = columns.at(i);
        // X2 <= X1 catches empty and reversed columns.
        if (c.X2 <= c.X1 || c.X1 < list.X1 || c.X2 > list.X2)
            problems << QStringLiteral("%1: column %2-%3 lies outside the list %4-%5")
                            .arg(form.name)
                            .arg(c.X1)
                            .arg(c.X2)
                            .arg(list.X1)
                            .arg(list.X2);
        // Columns that touch, one's X2 equal to the next one's X1, are allowed; only a real
        // overlap is reported.
        if (i > 0 && columns.at(i - 1).X2 > c.X1)
            problems << QStringLiteral("%1: columns %2-%3 and %4-%5 overlap")
                            .arg(form.name)
                            .arg(columns.at(i - 1).X1)
                            .arg(columns.at(i - 1).X2)
                            .arg(c.X1)
                            .arg(c.X2);
        // Captions are checked with the list's caption font and no cells.
        for (const FormCaption& caption : FormPainter::captionsOf(list, c)) {
            const QString p = captionProblem(form.name, caption.text, list.captionFont,
                                             caption.place, caption.box, 0);
            if (!p.isEmpty())
                problems << p;
        }
    }
    for (const FormText& t : list.headTexts)
        checkText(t);
    if (list.groupCaption)
        checkBox(list.groupCaption->box, QStringLiteral("the group caption"));
    // The footer text is checked only when the list prints a footer.
    if (list.footer != FormFooter::None)
        checkText(list.footerText);
    // What every row repeats, in every row of the page.
    for (int i = 0; i < list.rowsPerPage; ++i) {
        // A row part can fit in the first row and still run off the sheet in the last, so every
        // row's top is applied in turn.
        const int top = list.firstRowTop + i * list.rowHeight;
        const auto inRow = [top](FormBox b) {
            b.Y1 += top;
            b.Y2 += top;
            return b;
        };
        for (FormText t : list.rowTexts) {
            t.box = inRow(t.box);
            checkText(t);
        }
        for (const FormRule& r : list.rowRules)
            checkBox(inRow(r.box), QStringLiteral("a rule of row %1").arg(i + 1));
        for (const FormRowPart& part : list.rowParts)
            checkBox(inRow(part.box),
                     QStringLiteral("the part %1 of row %2").arg(part.cell.key).arg(i + 1));
    }
    return problems;
}

QStringList drawnLayoutProblems(const RecordingCanvas& canvas, const QString& document)
{
    QStringList problems;
    const QList<KvOrientation> orientations = canvas.pageOrientations();
    for (const RecordingCanvas::Entry& e : canvas.entries()) {
        // Pages count from 1. An entry whose page has no recorded orientation is judged against a
        // portrait sheet.
        const KvOrientation o =
            e.page >= 1 && e.page <= orientations.size() ? orientations.at(e.page - 1) : poPortrait;
        const QSize sheet = sheetOf(o);
        const QString where = QStringLiteral("%1 page %2 %3 (%4-%5, %6-%7) \"%8\"")
                                  .arg(document)
                                  .arg(e.page)
                                  .arg(e.op)
                                  .arg(e.x1)
                                  .arg(e.x2)
                                  .arg(e.y1)
                                  .arg(e.y2)
                                  .arg(e.text);
        int X1 = e.x1, X2 = e.x2;
        // A TextOut entry records only its anchor point. The letter after "TextOut" (index 7) is
        // its horizontal anchor, L, C or R, and the text's left and right ends follow from the
        // measured width.
        if (e.op.startsWith(u"TextOut") && !e.text.isEmpty()) {
            // A text at a point: its extent follows from its anchor.
            const int w = qRound(TextLayout(KvFonts::font(e.font)).width(e.text));
            const QChar h = e.op.at(7);
            X1 = h == u'L' ? e.x1 : h == u'C' ? e.x1 - w / 2 : e.x1 - w;
            X2 = X1 + w;
        }
        // Only x is widened for point texts; y is taken as recorded.
        if (!onSheet(sheet, X1, X2, e.y1, e.y2))
            problems << where + QStringLiteral(": off the sheet");
        // The text rules below need text, so figures and empty texts end their check here.
        if (e.text.isEmpty())
            continue;
        // A ten-character op is "TextRect" followed by two letters, such as TextRectLC.
        // TextRectFit and TextRectJust are longer and are judged by the branches below or not at
        // all.
        if (e.op.startsWith(u"TextRect") && e.op.size() == 10) {
            // One line clipped at its box (TextRectLT … TextRectRB).
            const qreal w = TextLayout(KvFonts::font(e.font)).width(e.text);
            if (w > std::abs(e.x2 - e.x1) + 1)
                problems << where + QStringLiteral(": wider than its box, cut off");
        } else if (e.op == u"TextRectFit") {
            // For TextRectFit the entry's count is compared as the number of cells.
            if (TextLayout::characters(e.text).size() > e.count)
                problems << where + QStringLiteral(": more characters than cells");
        } else if (e.op == u"StringListOut") {
            // A wrapped row keeps the line-breaking rules of Japanese text: no closing
            // bracket or punctuation at its start, no opening bracket at its end.
            const QStringList chars = TextLayout::characters(e.text.trimmed());
            // The row is trimmed first, so spaces do not hide a forbidden first or last character.
            // The lambda takes a character's first code point, or 0 for an empty one.
            const auto code = [](const QString& ch) { return QStringView(ch).toUcs4().value(0); };
            if (!chars.isEmpty() &&
                (ParagraphLayout::isClosingOrPunctuation(code(chars.constFirst())) ||
                 ParagraphLayout::isOpeningBracket(code(chars.constLast()))))
                problems << where + QStringLiteral(": breaks against the line-breaking rules");
        }
    }
    return problems;
}
