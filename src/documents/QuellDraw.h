#pragma once

#include "documents/KvFonts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class KvCanvas;
class TXMLIniFile;

// Small drawing and reading helpers the Quell documents share.

// One line centred (or right-aligned) in its box; a text wider than the box is spread
// over it (TextRectJust compresses it) instead of losing both ends to the clip.
void QuellCentreFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);
void QuellRightFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);

// Whether a section or list exists in the store; the current node is kept.
bool QuellHasNode(TXMLIniFile& xml, const QString& xpath);

// A pick-list mark is set only when its value, trimmed, is not empty.
bool QuellMarkSet(const QString& value);

// "〒" + 3 + "-" + 4 of a seven-character postcode; anything else, and the seven blanks of a
// postcode never typed, gives an empty text.
QString QuellPostcodeText(const QString& code);

// A code as a number: "7", "07" and " 7 " are 7; anything else (empty, text, out of
// range) is no code.
bool QuellCode(const QString& value, int& code);

// The Meisho of each No of a master list, read as the user's text (an "&" stays "&").
// Without the master list the table is empty.
QHash<int, QString> QuellMasterNames(TXMLIniFile* master, const QString& listXPath);

struct FormDescription;
struct FormData;

// The rows a text takes when it is set MyTextRectJust-style: `rowCount` rows of
// maxWidth div charWidth characters, an over-long text shared evenly over the rows.
QStringList QuellJustRows(const QString& text, int charWidth, int maxWidth, int rowCount);

// The trade name at the top of a list page: `rows` slots "TradeName1" … from (X, Y), rows
// of 40 at 10 pt, each up to maxWidth; and their values from the store's root.
void QuellAddTradeNameSlots(FormDescription& form, int X, int Y, int maxWidth, int rows);
void QuellTradeNameValues(FormData& data, const TXMLIniFile& xml, int maxWidth, int rows);

#include "documents/FormDescription.h"

// A list column with its caption lines (each centred over an even share of the heading)
// and the value of its rows.
FormColumn QuellColumn(int X1, int X2, const QStringList& captions,
                       const std::optional<FormCell>& cell = std::nullopt);
