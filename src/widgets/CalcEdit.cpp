#include "CalcEdit.h"

#include "AmountText.h"
#include "ImeMode.h"

#include <QFocusEvent>
#include <QValidator>

namespace {

// Refuses input that would make the amount longer than the field allows. The commas of
// a pasted "1,234" do not count: they are not stored.
class AmountLengthValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        const qsizetype length = input.size() - input.count(QLatin1Char(','));
        return length <= CalcEdit::kMaxChars ? Acceptable : Invalid;
    }
};

} // namespace

CalcEdit::CalcEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new AmountLengthValidator(this));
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
    setStored(amountStoredText(text));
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
