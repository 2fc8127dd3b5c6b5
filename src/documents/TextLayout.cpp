/*
 * Measures and places text for a canvas using a real font's metrics, turning strings into
 * KvTextRun records of text, transform and page box. Each layout shares a per-thread cache of
 * advances with every other layout whose font has the same key, and width, charWidth and unitWidth
 * fill that cache lazily. The placing operations first cut their text with shownPart, measure it,
 * and work out a position from an anchor or box. They then hand the result to run or tateRun,
 * which build the transform. justify and justifyTate get a common scale and per-character offsets
 * from spread, and fit places characters one per cell through textOut.
 */
#include "documents/TextLayout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// std::lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3; every whole-unit
// width and height below goes through this.
int roundUnits(double v)
{
    return static_cast<int>(std::lround(v));
}

// Offsets of an anchor's horizontal/vertical letter: 0 start, 1 middle, 2 end.
int horizontalPart(KvAnchor a)
{
    // The anchor's value divided by 3 picks the horizontal part and the remainder picks the
    // vertical one, so for values 0 to 8 both functions return 0, 1 or 2.
    return static_cast<int>(a) / 3;
}
int verticalPart(KvAnchor a)
{
    return static_cast<int>(a) % 3;
}

// Full-width brackets and dashes lie on their side in a column.
bool turnsInColumn(uint cp)
{
    switch (cp) {
    case 0xFF08:
    case 0xFF09: // （）
    case 0x3008:
    case 0x3009:
    case 0x300A:
    case 0x300B: // 〈〉《》
    case 0x300C:
    case 0x300D:
    case 0x300E:
    case 0x300F: // 「」『』
    case 0x3010:
    case 0x3011:
    case 0x3014:
    case 0x3015: // 【】〔〕
    case 0xFF3B:
    case 0xFF3D:
    case 0xFF5B:
    case 0xFF5D: // ［］｛｝
    case 0xFF1C:
    case 0xFF1E:
    case 0xFF1D: // ＜＞＝
    case 0x30FC:
    case 0xFF0D:
    case 0xFF5E:
    case 0x301C: // ー－～〜
    case 0x2015:
    case 0x2500:
    case 0x2026:
    case 0x2025: // ―─…‥
    case 0xFF5C: // ｜
        return true;
    default:
        // Any other code point, including the 0 that codePoint gives for an empty string, is not
        // turned by this test.
        return false;
    }
}

// Commas and full stops move to the upper right of their cell in a column.
bool shiftsInColumn(uint cp)
{
    return cp == 0x3001 || cp == 0x3002 || cp == 0xFF0C || cp == 0xFF0E;
}

uint codePoint(const QString& ch)
{
    // Only the first code point counts: a surrogate pair yields its combined value, and an empty
    // string yields 0.
    return ch.isEmpty() ? 0 : QStringView(ch).toUcs4().value(0);
}

} // namespace

TextLayout::TextLayout(const QFont& font) : m_font(font)
{
    const QFontMetricsF m(m_font);
    m_ascent = m.ascent();
    m_descent = m.descent();
    // There is one map per thread, keyed by QFont::key(), so layouts of an equal font on the same
    // thread reuse the advances already measured, while other threads keep maps of their own.
    thread_local QHash<QString, std::shared_ptr<Advances>> byFont;
    std::shared_ptr<Advances>& advances = byFont[m_font.key()];
    // A new key's slot starts empty; the first layout of that font creates the cache, and the map
    // keeps holding it after that layout is gone.
    if (!advances)
        advances = std::make_shared<Advances>();
    m_advances = advances;
}

QStringList TextLayout::characters(const QString& text)
{
    // A single unit points into a table of every UTF-16 unit instead of holding an
    // allocation of its own, so the list of a long text's characters costs one entry each.
    static const std::array<char16_t, 0x10000> units = [] {
        std::array<char16_t, 0x10000> all{};
        for (std::size_t u = 0; u < all.size(); ++u)
            all[u] = static_cast<char16_t>(u);
        return all;
    }();
    QStringList out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is copied as one two-unit string; a lone
        // surrogate falls to the else branch and becomes a one-unit entry.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            out.append(text.mid(i, 2));
            ++i;
        } else {
            // The table is static, so these one-unit strings made with fromRawData stay valid for
            // the life of the program, even when the list outlives its text.
            out.append(QString::fromRawData(
                reinterpret_cast<const QChar*>(&units[text.at(i).unicode()]), 1));
        }
    }
    return out;
}

QString TextLayout::shownPart(const QString& text, qreal extent)
{
    // The limit counts characters, one per unit of extent plus one: an extent of 4.2 or -4.2 gives
    // ceil(4.2) + 1 = 6.
    const qsizetype limit = static_cast<qsizetype>(std::ceil(std::abs(extent))) + 1;
    // A text with no more UTF-16 units than the limit cannot hold more characters than it, so it
    // is returned whole without counting.
    if (text.size() <= limit)
        return text;
    qsizetype end = 0;
    // end moves two units over a surrogate pair and one otherwise: with a limit of 6 and a text of
    // three pairs followed by letters, it stops at unit 9.
    for (qsizetype count = 0; count < limit && end < text.size(); ++count)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                       text.at(end + 1).isLowSurrogate()
                   ? 2
                   : 1;
    return text.left(end);
}

qreal TextLayout::charWidth(const QString& ch) const
{
    // Most characters are one UTF-16 unit; those are looked up by the unit itself, which
    // is far cheaper than hashing a string, as every row of a long paragraph asks.
    if (ch.size() == 1)
        return unitWidth(ch.at(0).unicode());
    // Strings of two or more units are looked up whole. The first miss is measured with
    // QFontMetricsF and stored in the shared cache, which this const method can change because
    // only the pointer is const.
    auto it = m_advances->pairs.constFind(ch);
    if (it != m_advances->pairs.constEnd())
        return *it;
    const qreal w = QFontMetricsF(m_font).horizontalAdvance(ch);
    m_advances->pairs.insert(ch, w);
    return w;
}

qreal TextLayout::unitWidth(char16_t unit) const
{
    // Single units follow the same lazy pattern: a miss is measured as a one-character string and
    // remembered for every layout of this font on the thread.
    auto it = m_advances->units.constFind(unit);
    if (it != m_advances->units.constEnd())
        return *it;
    const qreal w = QFontMetricsF(m_font).horizontalAdvance(QString(QChar(unit)));
    m_advances->units.insert(unit, w);
    return w;
}

qreal TextLayout::width(const QString& text) const
{
    // A long text (a whole value measured before it is cut to a box, say) is summed
    // through a table of the advances met so far instead of a hash lookup per character;
    // the sum is the same, in the same order.
    constexpr qsizetype kTableFrom = 4096;
    if (text.size() >= kTableFrom) {
        // A fresh table per call, with −1 marking a unit not yet looked up; it is discarded on
        // return, while charWidth still fills the shared cache.
        std::vector<qreal> advances(0x10000, -1.0);
        qreal w = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text.at(i).unicode();
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                text.at(i + 1).isLowSurrogate()) {
                // The post-increment inside mid skips the low surrogate, so a pair is measured
                // once and never enters the per-unit table.
                w += charWidth(text.mid(i++, 2));
                continue;
            }
            qreal& advance = advances[unit];
            if (advance < 0)
                advance = charWidth(QString(QChar(unit)));
            w += advance;
        }
        return w;
    }
    qreal w = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        // mid(i, 2) keeps a pair whole, and the increment below steps past its low surrogate.
        w += charWidth(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return w;
}

KvTextRun TextLayout::run(const QString& text, QPointF topLeft, qreal xScale) const
{
    // QTransform applies these steps to the run's coordinates in reverse order: the ascent first
    // moves the baseline down from the cell's top, then x alone is scaled, then everything moves
    // to topLeft.
    QTransform t = QTransform::fromTranslate(topLeft.x(), topLeft.y());
    t.scale(xScale, 1.0);
    t.translate(0, m_ascent);
    return {text, t, QRectF(topLeft.x(), topLeft.y(), width(text) * xScale, height())};
}

KvTextRun TextLayout::textOut(KvAnchor anchor, int x, int y, const QString& whole) const
{
    // Text at a point has no box, so it is cut to the longest line any sheet has room for.
    const QString text = shownPart(whole, kLongestLine);
    const int w = roundUnits(width(text));
    const int h = roundUnits(height());
    int left = x;
    int top = y;
    switch (horizontalPart(anchor)) {
    // The middle case takes half the width rounded up: w = 7 gives left = x - 4. The vertical
    // middle rounds the same way.
    case 1:
        left = x - (w + 1) / 2;
        break;
    case 2:
        left = x - w;
        break;
    }
    switch (verticalPart(anchor)) {
    case 1:
        top = y - (h + 1) / 2;
        break;
    case 2:
        top = y - h;
        break;
    }
    return run(text, QPointF(left, top));
}

KvTextRun TextLayout::textRect(KvAnchor anchor, int X1, int X2, int Y1, int Y2,
                               const QString& whole) const
{
    // shownPart takes the absolute extent, so a box given right to left is cut the same as one
    // given left to right.
    const QString text = shownPart(whole, X2 - X1);
    const int left = std::min(X1, X2);
    const int top = std::min(Y1, Y2);
    const int boxW = std::abs(X2 - X1);
    const int boxH = std::abs(Y2 - Y1);
    const int w = roundUnits(width(text));
    const int h = roundUnits(height());
    int x = left;
    int y = top;
    switch (horizontalPart(anchor)) {
    case 1:
        // Integer division truncates the slack towards zero: a box of 100 and a text of 61 give x
        // = left + 19, and a text of 121 starts 10 left of the box.
        x = left + (boxW - w) / 2;
        break;
    case 2:
        x = left + boxW - w;
        break;
    }
    switch (verticalPart(anchor)) {
    case 1:
        y = top + (boxH - h) / 2;
        break;
    case 2:
        y = top + boxH - h;
        break;
    }
    return run(text, QPointF(x, y));
}

TextLayout::Spread TextLayout::spread(const QStringList& chars, int length, bool roundUp) const
{
    Spread s;
    const int n = static_cast<int>(chars.size());
    qreal natural = 0;
    for (const QString& ch : chars)
        natural += charWidth(ch);

    int ratio = 100;
    // Compression starts only below 85% of the natural width, rounded. A natural width of 200 and
    // a length of 150 give 150 < 170, so exact is 75 and the ratio is 75%. A length of 180 keeps
    // 100%, and the characters close up with negative gaps instead.
    if (natural > 0 && length < roundUnits(0.85 * natural)) {
        const double exact = length / natural * 100.0;
        // The column variant rounds the percentage up; the small epsilon keeps a value that is
        // whole up to floating error from being raised a point. The ratio never falls below 1%.
        ratio = roundUp ? static_cast<int>(std::ceil(exact - 1e-9)) : roundUnits(exact);
        ratio = std::max(ratio, 1);
    }
    s.scale = ratio / 100.0;

    // The ratio is a whole percent, so the scaled total can differ from length; gap and rest share
    // out the difference.
    const int total = roundUnits(natural * s.scale);
    // n - 1 gaps divide the difference, so callers pass at least two characters. Length 183, total
    // 170 and five characters give gap 3 and rest 1; truncation makes a shortfall of 13 give gap
    // -3 and rest -1.
    const int gap = (length - total) / (n - 1);
    int rest = (length - total) % (n - 1);
    qreal pos = 0;
    s.offsets.reserve(n);
    for (const QString& ch : chars) {
        s.offsets.push_back(pos);
        pos += charWidth(ch) * s.scale + gap;
        // The remainder goes one unit at a time into the earliest gaps, so the last character
        // still ends close to length.
        if (rest > 0) {
            pos += 1;
            --rest;
        } else if (rest < 0) {
            pos -= 1;
            ++rest;
        }
    }
    return s;
}

std::vector<KvTextRun> TextLayout::justify(int X1, int X2, int Y1, int Y2,
                                           const QString& whole) const
{
    const QString text = shownPart(whole, X2 - X1);
    const QStringList chars = characters(text);
    if (chars.isEmpty())
        return {};
    if (chars.size() == 1)
        return {textRect(KvAnchor::CC, X1, X2, Y1, Y2, text)};

    const int left = std::min(X1, X2);
    // The line is centred vertically on the midpoint of Y1 and Y2; only the horizontal start uses
    // min.
    const int top = roundUnits(std::abs(Y1 + Y2) / 2.0 - height() / 2.0);
    const Spread s = spread(chars, std::abs(X2 - X1), false);
    std::vector<KvTextRun> runs;
    runs.reserve(chars.size());
    for (qsizetype i = 0; i < chars.size(); ++i)
        runs.push_back(run(chars[i], QPointF(left + s.offsets[i], top), s.scale));
    return runs;
}

KvTextRun TextLayout::tateRun(const QString& ch, qreal columnRight, qreal y, qreal scale) const
{
    const qreal adv = charWidth(ch);
    const qreal h = height();
    // The column is as wide as the font height, so its centre lies h/2 left of its right edge.
    const qreal centre = columnRight - h / 2.0;
    const uint cp = codePoint(ch);
    const bool halfWidthKana = cp >= 0xFF61 && cp <= 0xFF9F;
    // Half-width kana count as narrow whatever their advance. Other characters count as wide from
    // code point 0x2E80 up, or when their advance reaches three quarters of the pixel size.
    const bool fullWidth = !halfWidthKana && (cp >= 0x2E80 || adv >= 0.75 * m_font.pixelSize());
    // The box spans the column's width and the scaled advance downwards, so with offsets from
    // spread consecutive boxes follow one another down the column.
    const QRectF box(columnRight - h, y, h, adv * scale);

    if (turnsInColumn(cp) || !fullWidth) {
        // Lies on its side, its top towards the right, as the vertical face sets it.
        QTransform t = QTransform::fromTranslate(columnRight, y);
        // After rotate(90) the run's x axis points down and its y axis points left. The ascent
        // translation therefore puts the baseline ascent units left of the right edge, and the
        // scale compresses along the column.
        t.rotate(90);
        t.scale(scale, 1.0);
        t.translate(0, m_ascent);
        return {ch, t, box};
    }
    // Upright characters are centred across the column and compressed only vertically.
    qreal dx = centre - adv / 2.0;
    qreal dy = 0;
    if (shiftsInColumn(cp)) {
        // Half an advance right and half a scaled advance up move the mark towards the upper right
        // of its cell.
        dx += adv * 0.5;
        dy -= adv * 0.5 * scale;
    }
    QTransform t = QTransform::fromTranslate(dx, y + dy);
    t.scale(1.0, scale);
    t.translate(0, m_ascent);
    return {ch, t, box};
}

std::vector<KvTextRun> TextLayout::justifyTate(int X1, int X2, int Y1, int Y2,
                                               const QString& whole) const
{
    const QString text = shownPart(whole, Y2 - Y1);
    const QStringList chars = characters(text);
    if (chars.isEmpty())
        return {};
    if (chars.size() == 1)
        return {textRect(KvAnchor::CC, X1, X2, Y1, Y2, text)};

    const int top = std::min(Y1, Y2);
    // The column is centred on the midpoint of X1 and X2, so its right edge lies half the font
    // height beyond that midpoint.
    const int columnRight = roundUnits(std::abs(X1 + X2) / 2.0 + height() / 2.0);
    // The length is the box's height, and each character's horizontal advance serves as its length
    // down the column.
    const Spread s = spread(chars, std::abs(Y2 - Y1), true);
    std::vector<KvTextRun> runs;
    runs.reserve(chars.size());
    for (qsizetype i = 0; i < chars.size(); ++i)
        runs.push_back(tateRun(chars[i], columnRight, top + s.offsets[i], s.scale));
    return runs;
}

std::vector<KvTextRun> TextLayout::fit(int X1, int X2, int Y1, int Y2, int Cnt,
                                       const QString& whole) const
{
    if (Cnt <= 0)
        return {};
    // The text is cut to at least Cnt characters, so a narrow box still keeps one character for
    // each cell.
    const QString text = shownPart(whole, std::max(std::abs(X2 - X1), Cnt));
    const QStringList chars = characters(text);
    // Cells are rounded to whole units: a box 400 wide with Cnt 4 gives cells of 100.
    const int cell = roundUnits(std::abs(X2 - X1) / static_cast<double>(Cnt));
    // A short text is right-aligned by skipping the leading empty cells. With more characters than
    // cells, the offset stays 0 and the extra characters fall past the last cell.
    const int offset = std::max(Cnt - static_cast<int>(chars.size()), 0);
    const int y = roundUnits((Y1 + Y2) / 2.0);
    std::vector<KvTextRun> runs;
    runs.reserve(chars.size());
    for (qsizetype i = 0; i < chars.size(); ++i) {
        // Each character is centred in its cell, counted from X1: with X1 = 680, a cell of 100 and
        // an offset of 2, the two characters of "98" sit at 930 and 1030.
        const int x = X1 + roundUnits(cell / 2.0) + cell * (offset + static_cast<int>(i));
        runs.push_back(textOut(KvAnchor::CC, x, y, chars[i]));
    }
    return runs;
}
