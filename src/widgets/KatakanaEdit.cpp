#include "widgets/KatakanaEdit.h"

#include "widgets/KanaText.h"

#include <QFocusEvent>

KatakanaEdit::KatakanaEdit(QWidget* parent) : QLineEdit(parent) {}

void KatakanaEdit::settleText()
{
    const QString converted = toFullWidthKatakana(text());
    if (converted != text())
        setText(converted);
}

void KatakanaEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The context menu takes the focus only for a moment; the edit goes on.
    if (event->reason() != Qt::PopupFocusReason)
        settleText();
}
