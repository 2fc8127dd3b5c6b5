#pragma once

#include <QString>

// The legibility limit of printed text. The fitting rules squeeze a text into its box: one
// line is compressed in width (TextRectJust, with no floor of its own), wrapped rows are set
// smaller in steps down to 60 % of their size and only then lose their rest. 60 % is the
// smallest size the forms themselves accept for wrapped rows; a line of the forms' 9–10.5 pt
// kanji squeezed to less than that width has strokes closer than the gaps of a 6 pt face and
// is no longer read reliably. So one limit serves both: a text printed at less than 60 % of
// its natural width or size, or one that loses part of itself (cut at its box, more rows
// than the box holds, more characters than its cells), is reported.
inline constexpr double kKvLegibleScale = 0.6;

// A text in a box that the box could not show legibly.
struct KvFitNote
{
    // The whole text as the document drew it (a value shared over rows: the whole value,
    // where the routine says so).
    QString text;
    int page = 0;             // the document's page, from 1
    double scale = 1.0;       // the share of its natural width (one line) or size (wrapped) it got
    bool restLeftOut = false; // part of it is not printed at all
};

// Told, while a document is drawn, of each text below the legibility limit (see
// KvCanvas::setFitObserver). A text that fits is never reported.
class KvFitObserver
{
public:
    virtual ~KvFitObserver() = default;
    virtual void textNotFitting(const KvFitNote& note) = 0;
};
