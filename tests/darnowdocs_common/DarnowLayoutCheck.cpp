/*
 * Finds layout faults in a recorded page run. darnowLayoutProblems skips entries that are not
 * black, flags aligned text wider than its box, and measures each entry against a sheet of 2100 by
 * 2970 units (swapped for landscape). It uses the ink box from the real font metrics where inkBox
 * can give one, and the entry's own rectangle otherwise. It then compares every pair of texts on a
 * page: first by whole ink box, then character by character through characterBoxes. Each fault
 * becomes one line built by describe.
 */
#include "DarnowLayoutCheck.h"

#include "documents/KvFonts.h"
#include "documents/TextLayout.h"

#include <QHash>
#include <QRectF>
#include <optional>

namespace {

// Maps the two-letter suffix of an operation name. An unknown suffix gives nullopt, and inkBox
// then treats the entry as having no ink box.
std::optional<KvAnchor> anchorOf(QStringView suffix)
{
    static const QHash<QString, KvAnchor> anchors = {
        {QStringLiteral("LT"), KvAnchor::LT}, {QStringLiteral("LC"), KvAnchor::LC},
        {QStringLiteral("LB"), KvAnchor::LB}, {QStringLiteral("CT"), KvAnchor::CT},
        {QStringLiteral("CC"), KvAnchor::CC}, {QStringLiteral("CB"), KvAnchor::CB},
        {QStringLiteral("RT"), KvAnchor::RT}, {QStringLiteral("RC"), KvAnchor::RC},
        {QStringLiteral("RB"), KvAnchor::RB}};
    const auto it = anchors.find(suffix.toString());
    if (it == anchors.end())
        return std::nullopt;
    return *it;
}

// Gives, for example, p1 TextRectLC(650,1800,2500,2550) "text".
QString describe(const RecordingCanvas::Entry& e)
{
    return QStringLiteral("p%1 %2(%3,%4,%5,%6) \"%7\"")
        .arg(e.page)
        .arg(e.op)
        .arg(e.x1)
        .arg(e.x2)
        .arg(e.y1)
        .arg(e.y2)
        .arg(e.text);
}

// Where the text's ink lies: the cell of its glyphs, narrowed to the middle of the line so
// that rows set closer than the font's cell do not count as touching.
std::optional<QRectF> inkBox(const RecordingCanvas::Entry& e)
{
    if (e.text.trimmed().isEmpty())
        return std::nullopt;
    const TextLayout t(KvFonts::font(e.font));
    const qreal h = t.height();
    QRectF box;
    if (e.op == u"TextRectJust") {
        const qreal mid = (e.y1 + e.y2) / 2.0;
        // A single character is centred in its box. Longer texts are spread over the full box
        // width, one font height tall and centred vertically.
        if (TextLayout::characters(e.text).size() <= 1)
            box = t.textRect(KvAnchor::CC, e.x1, e.x2, e.y1, e.y2, e.text).box;
        else
            box = QRectF(QPointF(std::min(e.x1, e.x2), mid - h / 2),
                         QPointF(std::max(e.x1, e.x2), mid + h / 2));
    } else if (e.op == u"TextRectJustTate") {
        // Vertical text fills a column one font height wide, centred between x1 and x2 and running
        // from y1 to y2.
        const qreal mid = (e.x1 + e.x2) / 2.0;
        box = QRectF(QPointF(mid - h / 2, e.y1), QPointF(mid + h / 2, e.y2));
    } else if (e.op == u"StringListOut") {
        box = QRectF(e.x1, e.y1, std::min<qreal>(t.width(e.text), std::abs(e.x2 - e.x1)), h);
    } else if (e.op.startsWith(u"TextRect") && e.op.size() == 10) {
        const auto anchor = anchorOf(QStringView(e.op).right(2));
        if (!anchor)
            return std::nullopt;
        box = t.textRect(*anchor, e.x1, e.x2, e.y1, e.y2, e.text)
                  .box.intersected(QRectF(QPointF(std::min(e.x1, e.x2), -1e6),
                                          QPointF(std::max(e.x1, e.x2), 1e6)));
    } else if (e.op.startsWith(u"TextOut") && e.op.size() == 9) {
        const auto anchor = anchorOf(QStringView(e.op).right(2));
        if (!anchor)
            return std::nullopt;
        box = t.textOut(*anchor, e.x1, e.y1, e.text).box;
    } else {
        return std::nullopt;
    }
    // Takes 20% off the top and bottom and one unit off each side. With a height of 40, rows 0–40
    // and 30–70 become 8–32 and 38–62, so rows set 30 apart no longer touch.
    const qreal inset = box.height() * 0.2;
    return box.adjusted(1, inset, -1, -inset);
}

// The ink of a one-line text character by character (blanks have none), for the texts whose
// characters stand at their natural advance; other texts are one box.
QList<QRectF> characterBoxes(const RecordingCanvas::Entry& e, const QRectF& whole)
{
    const bool natural = (e.op.startsWith(u"TextOut") && e.op.size() == 9) ||
                         (e.op.startsWith(u"TextRect") && e.op.size() == 10);
    if (!natural)
        return {whole};
    const TextLayout t(KvFonts::font(e.font));
    QList<QRectF> boxes;
    // Starts one unit left to undo inkBox's one-unit inset, so the first character begins at the
    // text's own left edge.
    qreal x = whole.left() - 1;
    for (const QString& ch : TextLayout::characters(e.text)) {
        const qreal w = t.charWidth(ch);
        // Blanks and U+3000 advance x but get no box. Each box loses a unit per side, so
        // neighbours that only abut do not intersect.
        if (!ch.trimmed().isEmpty() && ch != u"\u3000")
            boxes << QRectF(x, whole.top(), w, whole.height()).adjusted(1, 0, -1, 0);
        x += w;
    }
    return boxes;
}

bool inkOverlaps(const RecordingCanvas::Entry& a, const QRectF& boxA,
                 const RecordingCanvas::Entry& b, const QRectF& boxB)
{
    // The whole boxes are tested first; only when they meet are all character pairs compared.
    if (!boxA.intersects(boxB))
        return false;
    for (const QRectF& ca : characterBoxes(a, boxA)) {
        for (const QRectF& cb : characterBoxes(b, boxB)) {
            if (ca.intersects(cb))
                return true;
        }
    }
    return false;
}

} // namespace

QStringList darnowLayoutProblems(const RecordingCanvas& canvas)
{
    QStringList problems;
    const QList<KvOrientation> orientations = canvas.pageOrientations();
    struct Placed
    {
        RecordingCanvas::Entry entry;
        QRectF box;
    };
    QHash<int, QList<Placed>> texts;
    // A text entry counts by its font colour and a figure (no text) by its pen colour; anything
    // not black is left out.
    for (const auto& e : canvas.entries()) {
        // The confirmation mark is silver; everything the form and the data draw is black.
        if (e.font.color != clBlack && !e.text.isEmpty())
            continue;
        if (e.text.isEmpty() && e.pen.color != clBlack)
            continue;
        // Pages are numbered from 1. A page beyond the recorded orientations is taken as portrait.
        const bool landscape =
            e.page - 1 < orientations.size() && orientations.at(e.page - 1) == poLandscape;
        const QRectF sheet(0, 0, landscape ? 2970 : 2100, landscape ? 2100 : 2970);

        if (e.op.startsWith(u"TextRect") && e.op.size() == 10 && !e.text.isEmpty()) {
            const TextLayout t(KvFonts::font(e.font));
            // Allows one unit of slack before a text counts as wider than its box.
            if (t.width(e.text) > std::abs(e.x2 - e.x1) + 1)
                problems << QStringLiteral("wider than its box: ") + describe(e);
        }
        const bool textOp = e.op.startsWith(u"Text") || e.op == u"StringListOut";
        // Blank text has been width-checked already but has no extent to place.
        if (textOp && e.text.trimmed().isEmpty())
            continue;
        const std::optional<QRectF> ink = inkBox(e);
        // Without ink, the entry's corners are sorted into a rectangle. A rule from (100,500) to
        // (1900,500) has zero height.
        const QRectF extent = ink ? *ink
                                  : QRectF(QPointF(std::min(e.x1, e.x2), std::min(e.y1, e.y2)),
                                           QPointF(std::max(e.x1, e.x2), std::max(e.y1, e.y2)));
        // Rules have no height, so the bounds are compared one by one.
        if (extent.left() < sheet.left() || extent.right() > sheet.right() ||
            extent.top() < sheet.top() || extent.bottom() > sheet.bottom())
            problems << QStringLiteral("outside the sheet: ") + describe(e);
        // A mark ○ is drawn over its caption (有, 無) on purpose.
        if (ink && e.text != u"○")
            texts[e.page].append({e, *ink});
    }
    // Each pair on a page is compared once (i < j), so n texts take n(n−1)/2 checks. Pairs are
    // reported in drawing order.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QList<Placed>& placed = it.value();
        for (qsizetype i = 0; i < placed.size(); ++i) {
            for (qsizetype j = i + 1; j < placed.size(); ++j) {
                if (inkOverlaps(placed[i].entry, placed[i].box, placed[j].entry, placed[j].box))
                    problems << QStringLiteral("overlap: ") + describe(placed[i].entry) +
                                    QStringLiteral("  ×  ") + describe(placed[j].entry);
            }
        }
    }
    return problems;
}
