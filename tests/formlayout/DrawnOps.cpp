/*
 * Turns what a RecordingCanvas recorded, plus the fit notes, into the text of one case. Each
 * operation that prints something becomes one "|"-separated line: page, operation, box, cell count
 * and escaped text, then its font, pen or brush. Each note becomes a "fit" line. The lines are
 * sorted so that drawing order does not matter. The one exception is a FillRect, which carries the
 * count of earlier operations on its page whose boxes it overlaps. The header "# source mode" and
 * the pages line go in front after the sort.
 */
#include "DrawnOps.h"

#include <algorithm>

namespace {

bool isText(const RecordingCanvas::Entry& e)
{
    return e.op.startsWith(u"Text") || e.op == u"StringListOut";
}

// U+0020 and U+3000 only (or nothing): prints nothing.
bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c == u' ' || c == QChar(0x3000); });
}

// One line per operation: breaks inside a text are written as \n.
QString oneLine(QString text)
{
    // Backslashes are doubled first, so that a text holding a real backslash followed by "n" stays
    // distinct from an escaped line break.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\r', QStringLiteral("\\r"));
    text.replace(u'\n', QStringLiteral("\\n"));
    return text;
}

QString pageField(int page)
{
    // Zero-padded to three digits (7 becomes "007"), so that sorting the lines as strings puts
    // pages 1 to 999 in numeric order.
    return QStringLiteral("%1").arg(page, 3, 10, QLatin1Char('0'));
}

bool overlaps(const RecordingCanvas::Entry& a, const RecordingCanvas::Entry& b)
{
    // Each pair is ordered with min and max because x1 and x2, or y1 and y2, may come in either
    // order. Boxes that only touch, and a point lying on a box, count as overlapping.
    return std::min(a.x1, a.x2) <= std::max(b.x1, b.x2) &&
           std::min(b.x1, b.x2) <= std::max(a.x1, a.x2) &&
           std::min(a.y1, a.y2) <= std::max(b.y1, b.y2) &&
           std::min(b.y1, b.y2) <= std::max(a.y1, a.y2);
}

QString opLine(const RecordingCanvas::Entry& e, int coveredBefore)
{
    QString line = QStringLiteral("%1|%2|%3,%4,%5,%6|%7|%8")
                       .arg(pageField(e.page), e.op)
                       .arg(e.x1)
                       .arg(e.x2)
                       .arg(e.y1)
                       .arg(e.y2)
                       .arg(e.count)
                       .arg(oneLine(e.text));
    // A text line ends with its font and carries no pen or brush.
    if (isText(e))
        return line + QStringLiteral("|font %1 %2 %3 %4")
                          .arg(e.font.name)
                          .arg(e.font.height)
                          .arg(static_cast<int>(e.font.style))
                          .arg(e.font.color.name());
    const QString brush = QStringLiteral("|brush %1 %2")
                              .arg(e.brush.color.name())
                              .arg(static_cast<int>(e.brush.style));
    // A FillRect gets its brush and the count of what it covers, but no pen.
    if (e.op == u"FillRect")
        return line + brush + QStringLiteral("|under %1").arg(coveredBefore);
    line += QStringLiteral("|pen %1 %2 %3")
                .arg(e.pen.color.name())
                .arg(e.pen.width)
                .arg(static_cast<int>(e.pen.style));
    if (e.op == u"Rectangle")
        line += brush;
    return line;
}

QString fitLine(const KvFitNote& note)
{
    // The scale is written with three decimals, for example 0.534, so that tiny float differences
    // do not change the line.
    return QStringLiteral("%1|fit|%2|%3|%4")
        .arg(pageField(note.page), QString::number(note.scale, 'f', 3))
        .arg(note.restLeftOut ? 1 : 0)
        .arg(oneLine(note.text));
}

QString pagesLine(const RecordingCanvas& canvas)
{
    QStringList orientations;
    for (const KvOrientation o : canvas.pageOrientations())
        orientations << (o == poLandscape ? QStringLiteral("L") : QStringLiteral("P"));
    return QStringLiteral("pages %1 %2")
        .arg(orientations.size())
        .arg(orientations.isEmpty() ? QStringLiteral("-") : orientations.join(u','));
}

} // namespace

QString drawnModeName(int mode)
{
    // Only mode 4 is "file"; every other mode is named "edit".
    return mode == 4 ? QStringLiteral("file") : QStringLiteral("edit");
}

QString drawnCaseText(const QString& source, const QString& mode, const RecordingCanvas& canvas,
                      const QList<KvFitNote>& notes)
{
    QStringList lines;
    QList<RecordingCanvas::Entry> drawn; // what a later fill may cover
    for (const RecordingCanvas::Entry& e : canvas.entries()) {
        // Blank texts are skipped before they join the drawn list, so they never count under a
        // later fill.
        if (isText(e) && isBlank(e.text))
            continue;
        int covered = 0;
        if (e.op == u"FillRect")
            covered =
                static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [&](const auto& d) {
                    return d.page == e.page && overlaps(d, e);
                }));
        lines << opLine(e, covered);
        drawn << e;
    }
    for (const KvFitNote& note : notes)
        lines << fitLine(note);
    // Sorted before the two header lines are put in front, so that those stay first.
    lines.sort();
    lines.prepend(pagesLine(canvas));
    lines.prepend(QStringLiteral("# %1 %2").arg(source, mode));
    return lines.join(u'\n') + u'\n';
}
