#pragma once

#include <QString>

class QWidget;

// A warning about a field's value, told when the user leaves the field: the field is
// marked and the window's status bar says why. Never a box: one opened while the focus
// moves would take the click or the keys that moved it.
namespace fieldwarning {

// Says the text in the status bar of the window that holds the widget.
void tell(const QWidget* widget, const QString& text);

// The colour that marks a field or a cell whose value is wrong.
inline constexpr unsigned kMarkRgb = 0xFFC8C8;

// "日付が正しくありません", naming the field and what it holds when they are known.
QString invalidDateText(const QString& fieldName, const QString& typed);

// How a date may be typed, for the tooltip of a field or cell that holds a wrong one.
QString dateFormatsHint();

} // namespace fieldwarning
