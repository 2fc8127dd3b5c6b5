#include "documents/ParagraphLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Widths are compared with a little slack so that a text measured exactly as wide as
// its box still counts as fitting.
constexpr qreal kSlack = 1e-6;

uint codePoint(const QString& ch)
{
    return ch.isEmpty() ? 0 : QStringView(ch).toUcs4().value(0);
}

bool isSpace(const QString& ch)
{
    const uint cp = codePoint(ch);
    return cp == 0x20 || cp == 0x3000;
}

// A line may break after a space or before any character from U+0100 upwards.
bool breakBefore(const QStringList& chars, qsizetype p)
{
    return isSpace(chars[p - 1]) || codePoint(chars[p]) >= 0x100;
}

qsizetype utf16Length(const QStringList& chars, qsizetype count)
{
    qsizetype len = 0;
    for (qsizetype i = 0; i < count; ++i)
        len += chars[i].size();
    return len;
}

} // namespace

bool ParagraphLayout::isOpeningBracket(uint cp)
{
    switch (cp) {
    case u'(':
    case u'[':
    case u'{':
    case 0xFF62: // ｢
    case 0xFF08:
    case 0xFF3B:
    case 0xFF5B:
    case 0x300C: // （ ［ ｛ 「
        return true;
    default:
        return false;
    }
}

bool ParagraphLayout::isClosingOrPunctuation(uint cp)
{
    switch (cp) {
    case u')':
    case u']':
    case u'}':
    case u'.':
    case u',':
    case 0xFF63: // ｣
    case 0xFF09:
    case 0xFF3D:
    case 0xFF5D:
    case 0xFF0E:
    case 0xFF0C: // ） ］ ｝ ． ，
    case 0x300D:
    case 0x3002:
    case 0x3001: // 」 。 、
        return true;
    default:
        return false;
    }
}

qsizetype ParagraphLayout::breakLine(const QString& whole, qreal width, int kinsokuCnt) const
{
    // A line never holds more than its width can show, plus what kinsoku may pull in; the
    // rest of a long paragraph is not looked at until its own rows come.
    const QString text = TextLayout::shownPart(whole, width + std::max(kinsokuCnt, 0) + 1);
    // Most lines of a list fit their box whole: that is found without taking the text
    // apart (as the loop below would find it, character by character).
    {
        qreal used = 0;
        qsizetype i = 0;
        for (; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            if (ch.isSurrogate())
                break;
            const qreal w = m_text.unitWidth(ch.unicode());
            if (used + w > width + kSlack)
                break;
            used += w;
        }
        if (i == text.size())
            return text.size();
    }
    const QStringList chars = TextLayout::characters(text);
    const qsizetype n = chars.size();

    qsizetype fits = 0;
    qreal used = 0;
    while (fits < n && used + m_text.charWidth(chars[fits]) <= width + kSlack)
        used += m_text.charWidth(chars[fits++]);
    // Trailing spaces stay on the line even where they overhang.
    while (fits < n && isSpace(chars[fits]))
        ++fits;
    if (fits >= n)
        return text.size();

    qsizetype p = 0;
    for (qsizetype q = fits; q >= 1; --q) {
        if (breakBefore(chars, q)) {
            p = q;
            break;
        }
    }
    if (p == 0)
        p = std::max<qsizetype>(fits, 1);

    if (kinsokuCnt > 0) {
        qsizetype opening = 0;
        while (opening < kinsokuCnt && opening < p &&
               isOpeningBracket(codePoint(chars[p - 1 - opening])))
            ++opening;
        if (opening > 0) {
            if (opening < p)
                p -= opening;
        } else {
            qsizetype closing = 0;
            while (closing < kinsokuCnt && p + closing < n &&
                   isClosingOrPunctuation(codePoint(chars[p + closing])))
                ++closing;
            p += closing;
        }
    }
    return utf16Length(chars, p);
}

std::vector<KvTextRun> ParagraphLayout::placeLine(const QString& line, qreal left, qreal top,
                                                  qreal width, bool justified) const
{
    const QStringList chars = TextLayout::characters(line);
    qsizetype contentEnd = chars.size();
    while (contentEnd > 0 && isSpace(chars[contentEnd - 1]))
        --contentEnd;
    std::vector<qreal> offsets(chars.size() + 1, 0.0);
    for (qsizetype i = 0; i < chars.size(); ++i)
        offsets[i + 1] = offsets[i] + m_text.charWidth(chars[i]);
    const qreal natural = offsets[contentEnd];

    if (natural > width + kSlack && natural > 0)
        return {m_text.run(line, QPointF(left, top), width / natural)};

    std::vector<qsizetype> breaks;
    if (justified) {
        for (qsizetype q = 1; q < contentEnd; ++q) {
            if (breakBefore(chars, q))
                breaks.push_back(q);
        }
    }
    if (breaks.empty())
        return {m_text.run(line, QPointF(left, top))};

    const qreal extra = (width - natural) / static_cast<qreal>(breaks.size());
    breaks.push_back(chars.size());
    std::vector<KvTextRun> runs;
    qsizetype start = 0;
    for (size_t k = 0; k < breaks.size(); ++k) {
        const qsizetype end = breaks[k];
        const QString segment = chars.mid(start, end - start).join(QString());
        runs.push_back(m_text.run(segment, QPointF(left + offsets[start] + extra * k, top)));
        start = end;
    }
    return runs;
}

ParagraphLayout::Result ParagraphLayout::layout(QStringList& SL, KvStringListOptions options,
                                                int Xl, int Xr, int Yt, int Yb, int RowH,
                                                int KinsokuCnt) const
{
    return rows(SL, options, Xl, Xr, Yt, Yb, RowH, KinsokuCnt, true);
}

ParagraphLayout::Result ParagraphLayout::breakRows(QStringList& SL, int Xl, int Xr, int Yt, int Yb,
                                                   int RowH, int KinsokuCnt) const
{
    return rows(SL, {}, Xl, Xr, Yt, Yb, RowH, KinsokuCnt, false);
}

ParagraphLayout::Result ParagraphLayout::rows(QStringList& SL, KvStringListOptions options, int Xl,
                                              int Xr, int Yt, int Yb, int RowH, int KinsokuCnt,
                                              bool place) const
{
    Result result;
    result.nextY = Yt;
    const int height = std::abs(Yb - Yt);
    const int width = std::abs(Xr - Xl);
    const int left = std::min(Xl, Xr);
    const bool justify = options.testFlag(foJustify);
    int k = 0;

    // Rows are taken from a moving start in the string rather than from copies of its rest,
    // so that a paragraph of megabytes costs each row only the row's own characters.
    const qsizetype lineWindow = static_cast<qsizetype>(width) + std::max(KinsokuCnt, 0) + 2;
    while (!SL.isEmpty()) {
        const QString paragraph = SL.first();
        if (paragraph.isEmpty()) {
            if (RowH * k > height) {
                result.nextY = Yt + RowH * k;
                return result;
            }
            ++k;
        }
        qsizetype start = 0;
        while (start < paragraph.size()) {
            if (RowH * k > height) {
                SL.first() = paragraph.mid(start);
                result.nextY = Yt + RowH * k;
                return result;
            }
            // Twice the window in UTF-16 units holds the window's characters even when
            // all of them are surrogate pairs.
            const QString window = paragraph.mid(start, 2 * lineWindow);
            const qsizetype headLength = breakLine(window, width, KinsokuCnt);
            const QString head = window.left(headLength);
            start += headLength;
            const int top = Yt + RowH * k;
            result.rows.push_back(
                {head, top,
                 place ? placeLine(head, left, top, width, justify && start < paragraph.size())
                       : std::vector<KvTextRun>()});
            ++k;
        }
        SL.removeFirst();
    }
    result.nextY = Yt + RowH * k;
    return result;
}
