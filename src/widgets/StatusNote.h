#pragma once

#include <QString>

class QWidget;

// A line in the status bar of the window that holds a widget: what a field has to say
// (a wrong date, a postcode's address) without a box that would take the focus and the
// keys typed next. Nothing is shown when the window has no status bar.
namespace statusnote {

inline constexpr int kShownMs = 15000;

void show(const QWidget* from, const QString& text, int ms = kShownMs);

// The text the window's status bar shows now (empty without one).
QString current(const QWidget* from);

} // namespace statusnote
