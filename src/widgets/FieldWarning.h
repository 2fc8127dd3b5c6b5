#pragma once

#include <QString>

class QObject;

// A warning about a field's value, told when the user leaves the field. The box is shown
// once control is back in the event loop, never inside the focus change that reported
// it: a modal box opened there would swallow the click that moved the focus.
namespace fieldwarning {

// Shows text in a "確認" box with the warning icon, unless context is gone by then.
void later(QObject* context, const QString& text);

// The colour that marks a field or a cell whose value is wrong.
inline constexpr unsigned kMarkRgb = 0xFFC8C8;

// "日付が正しくありません", naming the field and what it holds when they are known.
QString invalidDateText(const QString& fieldName, const QString& typed);

} // namespace fieldwarning
