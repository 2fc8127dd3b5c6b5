#pragma once

#include "documents/KvCanvasTypes.h"

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <memory>
#include <vector>

// A piece of text placed on the page: drawn at the origin of its own coordinates
// (baseline, start of the text) under `transform`; `box` is its cell on the page.
struct KvTextRun
{
    QString text;
    QTransform transform;
    QRectF box;
};

// The canvas's text-fitting rules, measured with the real font. All positions are
// page units (0.1 mm); the font's pixel size is in the same units.
class TextLayout
{
public:
    explicit TextLayout(const QFont& font);

    const QFont& font() const { return m_font; }
    qreal ascent() const { return m_ascent; }
    // Cell height (ascent + descent), the height a text of this font occupies.
    qreal height() const { return m_ascent + m_descent; }
    // Advance of a text as the sum of its characters' advances.
    qreal width(const QString& text) const;
    qreal charWidth(const QString& ch) const;
    // The advance of a character of one UTF-16 unit (not a surrogate).
    qreal unitWidth(char16_t unit) const;

    // The characters of a text as the rules count them (surrogate pairs stay whole).
    static QStringList characters(const QString& text);

    // The head of a text that a line of `extent` units can show: at most one character per
    // unit (0.1 mm), since a character given less cannot be seen at any print resolution.
    // Every operation cuts its text to this before measuring, so that a value of megabytes
    // costs no more than one that fills its box.
    static QString shownPart(const QString& text, qreal extent);
    // The longest line any sheet has room for (A3's long side); the extent of text drawn at
    // a point, which has no box of its own.
    static constexpr int kLongestLine = 4200;

    // A horizontal run with its cell's top-left corner at `topLeft`, compressed to
    // `xScale` of its natural width.
    KvTextRun run(const QString& text, QPointF topLeft, qreal xScale = 1.0) const;

    // Text anchored at a point; widths and the height of "Hg" in whole units,
    // half-values rounded up.
    KvTextRun textOut(KvAnchor anchor, int x, int y, const QString& text) const;
    // One line aligned in a box.
    KvTextRun textRect(KvAnchor anchor, int X1, int X2, int Y1, int Y2, const QString& text) const;
    // Spread over the full width of the box; compressed when the box is narrower than
    // 85 % of the natural width.
    std::vector<KvTextRun> justify(int X1, int X2, int Y1, int Y2, const QString& text) const;
    // The same in a column, top to bottom.
    std::vector<KvTextRun> justifyTate(int X1, int X2, int Y1, int Y2, const QString& text) const;
    // One character per cell of Cnt equal cells, right-aligned in the cells.
    std::vector<KvTextRun> fit(int X1, int X2, int Y1, int Y2, int Cnt, const QString& text) const;

private:
    // Character advances, each with its gap, distributed as the justify rules say.
    struct Spread
    {
        qreal scale = 1.0;
        std::vector<qreal> offsets; // start of each character from the first
    };
    Spread spread(const QStringList& chars, int length, bool roundUp) const;
    KvTextRun tateRun(const QString& ch, qreal columnRight, qreal y, qreal scale) const;

    // The advances met so far, shared by every layout of the same font on this thread: a
    // document measures the same few hundred characters in thousands of boxes.
    struct Advances
    {
        QHash<char16_t, qreal> units;
        QHash<QString, qreal> pairs; // surrogate pairs
    };

    QFont m_font;
    qreal m_ascent = 0;
    qreal m_descent = 0;
    std::shared_ptr<Advances> m_advances;
};
