#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the grid's overlay editors write back into their cell.
namespace gridvalues {

// Code combo: the first codeWidth characters of the chosen text, an empty text counting
// as codeWidth zeros ("010 土木一式" with 3 gives "010"); codeWidth 0 keeps the text.
QString codeCell(const QString& text, int codeWidth);

// Code combo, text typed instead of picked: the cell of the item (codeCell of it) whose
// whole text, code or name the text is, full-width and half-width forms alike ("01",
// "０１", "土木一式工事" and "01 土木一式工事" all find "01 土木一式工事"). Nothing when
// no item matches: a typed name must not be cut into a code. An empty text gives an
// empty cell (the file may still hold zeros for it, see GridColumn::isNoCode). With no items at all
// (no master file, no type chosen yet) a text no longer than a code is taken as the code; a longer
// one is refused all the same.
std::optional<QString> codeCellOfTyped(const QString& text, const QStringList& items,
                                       int codeWidth);

// Date editor: "yyyy/mm/dd" of the typed or chosen date, typed as parseDateInput takes
// it (2027/4/1, R9/4/1, 令和9年4月1日); empty for an empty editor, the empty mask of
// older files, a text that is no date and the zero date 1899/12/30.
QString dateCell(const QString& editorText);

// What a date cell holds when the editor is left: dateCell of the text, except that a
// text that is no date (2027/02/30, a missing day) is kept as typed, blanks removed,
// for the user to put right.
QString dateCellKept(const QString& editorText);

// A date cell that holds something that is no date (see dateCellKept).
bool isWrongDateCell(const QString& cellText);

// Number editor: "#,##0" (rounded to a whole number) when the text without commas is a
// number, else the text without commas unchanged ("12a" stays "12a": only a value read
// from a file can be such, the editor takes digits only). A lone minus is no number yet
// and gives an empty cell.
QString numberCell(const QString& editorText);

} // namespace gridvalues
