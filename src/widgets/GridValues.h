#pragma once

#include <QString>

// What the grid's overlay editors write back into their cell.
namespace gridvalues {

// Code combo: the first codeWidth characters of the chosen text, an empty text counting
// as codeWidth zeros ("010 土木一式" with 3 gives "010"); codeWidth 0 keeps the text.
QString codeCell(const QString& text, int codeWidth);

// Date editor: "yyyy/mm/dd" of the typed or chosen date (month and day may be typed
// with one digit); empty for an empty editor, the empty mask, a text that is no date
// and the zero date 1899/12/30.
QString dateCell(const QString& editorText);

// Number editor: "#,##0" (rounded to a whole number) when the text without commas is a
// number, else the text without commas unchanged ("12a" stays "12a").
QString numberCell(const QString& editorText);

} // namespace gridvalues
