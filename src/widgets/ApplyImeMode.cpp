#include "widgets/ApplyImeMode.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {

void applyTo(QWidget* widget, ImeMode mode)
{
    Qt::InputMethodHints hints = widget->inputMethodHints();
    hints &= ~(Qt::ImhLatinOnly | Qt::ImhPreferLatin);
    switch (mode) {
    case ImeMode::Disabled:
        // QLineEdit turns the attribute back on when it leaves read-only mode, so the
        // hint keeps the field Latin-only even then.
        hints |= Qt::ImhLatinOnly;
        widget->setAttribute(Qt::WA_InputMethodEnabled, false);
        break;
    case ImeMode::Closed:
        hints |= Qt::ImhPreferLatin;
        widget->setAttribute(Qt::WA_InputMethodEnabled, true);
        break;
    case ImeMode::Hiragana:
    case ImeMode::Katakana:
        widget->setAttribute(Qt::WA_InputMethodEnabled, true);
        break;
    }
    widget->setInputMethodHints(hints);
}

} // namespace

void applyImeMode(QWidget* widget, ImeMode mode)
{
    if (!widget)
        return;
    applyTo(widget, mode);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        applyTo(combo->lineEdit(), mode);
}
