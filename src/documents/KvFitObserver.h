#pragma once

#include <QString>

// The legibility limit of printed text. The fitting rules squeeze a text into its box: one
// line is compressed in width (TextRectJust), wrapped rows are set smaller in steps down to
// 60 % of their size and only then lose their rest. Below 60 % of its natural width a
// Mincho or Gothic line at the forms' 9–10.5 pt turns into strokes that run together on an
// office printer, and 60 % is as small as the wrapped rows are ever set; so one limit serves
// both: a text printed at less than 60 % of its natural width or size, or one that loses part
// of itself (cut at its box, more rows than the box holds, more characters than its cells),
// cannot be read as typed.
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
