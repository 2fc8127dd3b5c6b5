#pragma once

#include "documents/TextLayout.h"

#include <QStringList>
#include <vector>

// Word-wrapped paragraphs of StringListOut: breaking, kinsoku, justification and the
// row rule, measured with the real font.
class ParagraphLayout
{
public:
    explicit ParagraphLayout(const TextLayout& text) : m_text(text) {}

    struct Row
    {
        QString text; // the characters of the row, as broken
        int top = 0;  // row top on the page
        std::vector<KvTextRun> runs;
    };

    struct Result
    {
        std::vector<Row> rows;
        int nextY = 0; // the y of the row after the last one written
    };

    // Lays SL out as StringListOut writes it; consumes SL the same way (written
    // strings removed, an unwritten rest left as the first string).
    Result layout(QStringList& SL, KvStringListOptions options, int Xl, int Xr, int Yt, int Yb,
                  int RowH, int KinsokuCnt) const;
    // The same rows without placing their characters (Row::runs stays empty), for a caller
    // that only needs to know how many rows a text takes or where it ends.
    Result breakRows(QStringList& SL, int Xl, int Xr, int Yt, int Yb, int RowH,
                     int KinsokuCnt) const;

    // Length (in UTF-16 units) of the head of `text` that goes on one line of
    // `width`, kinsoku applied for up to `kinsokuCnt` characters.
    qsizetype breakLine(const QString& text, qreal width, int kinsokuCnt) const;

    // The runs of one line from (left, top); a line wider than `width` is squeezed into
    // it, a justified one stretched to it over its break points.
    std::vector<KvTextRun> placeLine(const QString& line, qreal left, qreal top, qreal width,
                                     bool justified) const;

    static bool isOpeningBracket(uint cp);
    static bool isClosingOrPunctuation(uint cp);

private:
    Result rows(QStringList& SL, KvStringListOptions options, int Xl, int Xr, int Yt, int Yb,
                int RowH, int KinsokuCnt, bool place) const;

    const TextLayout& m_text;
};
