/*
 * Full-width commas become half-width after halfWidthDigits; the input is then accepted only if
 * every character is an ASCII digit, a comma, or a minus in first place, and the length without
 * commas fits m_maxChars.
 */
#include "widgets/AmountValidator.h"

#include "shell/DigitText.h"

AmountValidator::AmountValidator(int maxChars, QObject* parent)
    : QValidator(parent), m_maxChars(maxChars)
{}

QString AmountValidator::halfWidthNumberText(const QString& text)
{
    QString result = halfWidthDigits(text);
    for (QChar& ch : result) {
        if (ch.unicode() == 0xFF0C || ch.unicode() == 0x3001) // ， and 、 of the comma key
            ch = QLatin1Char(',');
    }
    return result;
}

QValidator::State AmountValidator::validate(QString& input, int&) const
{
    input = halfWidthNumberText(input);
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar ch = input.at(i);
        // isDigit also passes digits of other scripts; the check below 0x80 leaves only 0 to 9.
        const bool ok = ch.isDigit() ? ch.unicode() < 0x80
                                     : ch == QLatin1Char(',') || (ch == QLatin1Char('-') && i == 0);
        if (!ok)
            return Invalid;
    }
    // Example: "-1,234" has 6 characters and one comma, so 5 count; the minus counts.
    if (input.size() - input.count(QLatin1Char(',')) > m_maxChars)
        return Invalid;
    // A lone minus is a number on its way.
    return input == QLatin1String("-") ? Intermediate : Acceptable;
}
