/*
 * Builds form descriptions out of parts. formShifted gives a copy of a part with its boxes moved.
 * formAppend adds a part's texts, rules, slots, list and hooks to another description. The small
 * helpers make a circle, a rule or a point text. formAppend moves nothing itself, so a part meant
 * to stand elsewhere is passed through formShifted before it is appended.
 */
#include "documents/FormDescription.h"

#include "shell/KvError.h"

namespace {

FormBox moved(FormBox b, int dx, int dy)
{
    b.X1 += dx;
    b.X2 += dx;
    b.Y1 += dy;
    b.Y2 += dy;
    return b;
}

// An even-split caption's box is worked out from its column: it stays empty.
FormBox movedUnlessEmpty(const FormBox& b, int dx, int dy)
{
    return b.isEmpty() ? b : moved(b, dx, dy);
}

// Returns one function that calls first and then second with the same arguments. When either is
// empty, the other is returned as it is, so joining with an empty hook adds no wrapper, and two
// empty hooks still give an empty function that callers can test.
template <typename T>
std::function<T> chained(const std::function<T>& first, const std::function<T>& second)
{
    if (!first)
        return second;
    if (!second)
        return first;
    return [first, second](auto&&... args) {
        first(args...);
        second(args...);
    };
}

} // namespace

FormDescription formShifted(const FormDescription& part, int dx, int dy)
{
    // A hook draws at coordinates of its own that cannot move with the boxes, so a part that has
    // either hook is refused.
    if (part.handDrawn || part.drawValues)
        throw KvError(part.name + QStringLiteral(": 手で描く部分のある様式は動かせません"));
    FormDescription out = part;
    for (FormText& t : out.texts)
        t.box = moved(t.box, dx, dy);
    for (FormRule& r : out.rules)
        r.box = moved(r.box, dx, dy);
    for (FormSlot& s : out.fields)
        s.cell.box = moved(s.cell.box, dx, dy);
    if (!out.list)
        return out;
    FormListBlock& list = *out.list;
    list.X1 += dx;
    list.X2 += dx;
    list.headTop += dy;
    list.firstRowTop += dy;
    for (FormColumn& column : list.columns) {
        column.X1 += dx;
        column.X2 += dx;
        for (FormCaption& caption : column.captions)
            caption.box = movedUnlessEmpty(caption.box, dx, dy);
    }
    for (FormText& t : list.headTexts)
        t.box = moved(t.box, dx, dy);
    // What every row repeats stands at its Y from the row's top.
    for (FormRule& r : list.rowRules)
        r.box = moved(r.box, dx, 0);
    for (FormText& t : list.rowTexts)
        t.box = moved(t.box, dx, 0);
    for (FormRowPart& p : list.rowParts)
        p.box = moved(p.box, dx, 0);
    if (list.groupCaption)
        list.groupCaption->box = moved(list.groupCaption->box, dx, dy);
    list.footerText.box = moved(list.footerText.box, dx, dy);
    return out;
}

void formAppend(FormDescription& into, const FormDescription& part)
{
    // Only one description may hold a list; the part's list fills an empty place and never
    // replaces one.
    if (into.list && part.list)
        throw KvError(into.name + QStringLiteral(": 一覧は一つの様式に一つまでです"));
    // The part's items go after those of into, so drawForm draws them later, on top of what was
    // already there.
    into.texts << part.texts;
    into.rules << part.rules;
    into.fields << part.fields;
    if (part.list)
        into.list = part.list;
    into.handDrawn = chained(into.handDrawn, part.handDrawn);
    into.drawValues = chained(into.drawValues, part.drawValues);
}

FormRule formCircle(int X, int Y, int D, int width)
{
    FormRule r;
    // The box is the square round the centre. For X=100 and D=30 it runs from 85 to 115. For an
    // odd D such as 31 it runs from 85 to 116, since D/2 truncates.
    r.box = {X - D / 2, X - D / 2 + D, Y - D / 2, Y - D / 2 + D};
    r.width = width;
    r.shape = FormRule::Shape::Circle;
    return r;
}

FormRule formLine(int X1, int X2, int Y1, int Y2, int width, KvPenStyle style)
{
    return {.box = {X1, X2, Y1, Y2}, .width = width, .style = style};
}

FormText formAt(int X, int Y, const QString& text, const FormFont& font)
{
    // A zero-size box at the point; At writes the text from its top-left corner.
    return {{X, X, Y, Y}, text, font, FormPlace::At};
}

FormText formPoint(int X, int Y, const QString& text, const FormFont& font, KvAnchor anchor)
{
    FormText out{{X, X, Y, Y}, text, font, FormPlace::Point};
    out.fit.anchor = anchor;
    return out;
}
