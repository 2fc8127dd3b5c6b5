#pragma once

#include "review/ReviewFinding.h"

#include <QList>
#include <QString>

class TXMLIniFile;

// A text that a printed form cannot show legibly in its box, as drawing the documents of
// the entry found it (compressed or set smaller below the legibility limit, or losing part
// of itself). The documents are drawn by the caller, who has the printer; the check only
// reads what was found.
struct PrintedText
{
    QString document;         // the title of the document that drew it first
    QString text;             // the whole text as drawn: one value, or values composed
    double scale = 1.0;       // the share of its natural width or size it got
    bool restLeftOut = false; // part of it is not printed at all
};

// The fields whose stored value a printed text is made of: one Length finding for each
// field (a list's field: for each row) that holds it, each field once however many
// documents draw it, naming the first document. A finding carries the value, node, key,
// row and message; its page and field are for the check to fill in.
//
// A text is traced to the stored value it shares the most characters with: a value it
// contains (a composed text, "prefecture + address", goes to its longest part), the value it
// is a piece of (a name shared over two rows), or the value it begins or ends a piece of.
// Values shorter than kShortestTracedValue characters and plain numbers are not traced:
// they would be found in any text.
QList<ReviewFinding> printedLengthFindings(const TXMLIniFile& entry,
                                           const QList<PrintedText>& printed);

inline constexpr int kShortestTracedValue = 3;
