#include "widgets/CalcEdit.h"

#include "shell/AmountText.h"
#include "widgets/AmountValidator.h"
#include "widgets/ApplyImeMode.h"

#include <QFocusEvent>

CalcEdit::CalcEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new AmountValidator(kMaxChars, this));
    applyImeMode(this, ImeMode::Closed);
    setInputMethodHints(inputMethodHints() | Qt::ImhFormattedNumbersOnly);
    connect(this, &QLineEdit::textEdited, this, &CalcEdit::takeEdited);
}

void CalcEdit::setStoredText(const QString& text)
{
    setStored(amountStoredText(text));
    showStored();
}

void CalcEdit::focusInEvent(QFocusEvent* event)
{
    // Before the base class, which selects the whole text on Tab.
    if (event->reason() != Qt::PopupFocusReason)
        setText(m_stored);
    QLineEdit::focusInEvent(event);
}

void CalcEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu takes the focus only for a moment; the edit goes on.
    if (event->reason() != Qt::PopupFocusReason)
        showStored();
}

void CalcEdit::takeEdited(const QString& text)
{
    // A minus typed on its own is no amount yet; nothing is stored until a digit follows.
    setStored(text == QLatin1String("-") ? QString() : amountStoredText(text));
}

void CalcEdit::setStored(const QString& stored)
{
    if (stored == m_stored)
        return;
    m_stored = stored;
    emit storedTextChanged(m_stored);
}

void CalcEdit::showStored()
{
    setText(hasFocus() ? m_stored : amountDisplayText(m_stored));
}
