#include "widgets/PostalCodeEdit.h"

#include "widgets/ApplyImeMode.h"
#include "widgets/DigitInput.h"

namespace {

constexpr int kDigits = 7;
constexpr int kHyphenPos = 3;
constexpr QChar kBlank = QLatin1Char('_');

} // namespace

PostalCodeEdit::PostalCodeEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("000-9999;_"));
    applyImeMode(this, ImeMode::Closed);
    setInputMethodHints(inputMethodHints() | Qt::ImhDigitsOnly);
    // The mask would take full-width digits as digits and store them so.
    digitinput::install(this);
    m_stored = storedText();
    connect(this, &QLineEdit::textChanged, this, &PostalCodeEdit::updateStored);
}

QString PostalCodeEdit::storedText() const
{
    // The display text keeps every position (blanks included), so a digit typed in
    // the fifth place stays in the fifth place of the stored text.
    const QString shown = displayText();
    QString stored;
    stored.reserve(kDigits);
    for (int i = 0; i < shown.size() && stored.size() < kDigits; ++i) {
        if (i == kHyphenPos)
            continue;
        const QChar ch = shown.at(i);
        stored += ch == kBlank ? QLatin1Char(' ') : ch;
    }
    return stored.leftJustified(kDigits, QLatin1Char(' '));
}

void PostalCodeEdit::setStoredText(const QString& text)
{
    QString digits = text;
    if (digits.size() > kHyphenPos && digits.at(kHyphenPos) == QLatin1Char('-'))
        digits.remove(kHyphenPos, 1);
    digits = digits.left(kDigits).leftJustified(kDigits, QLatin1Char(' '));
    // setText would pack the digits to the left and close a gap, so each digit is put
    // in its own place.
    m_filling = true;
    setText(QString());
    for (int i = 0; i < kDigits; ++i) {
        if (digits.at(i) == QLatin1Char(' '))
            continue;
        setCursorPosition(i < kHyphenPos ? i : i + 1);
        insert(digits.mid(i, 1));
    }
    setCursorPosition(0);
    m_filling = false;
    updateStored();
}

void PostalCodeEdit::updateStored()
{
    if (m_filling)
        return;
    const QString now = storedText();
    if (now == m_stored)
        return;
    m_stored = now;
    emit storedTextChanged(now);
}
