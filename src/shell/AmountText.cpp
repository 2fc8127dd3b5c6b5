/*
 * Turns a typed amount into its stored form, a whole number without separators rounded half away
 * from zero, and a stored whole number back into display form with thousands commas. Rounding
 * works on the digit text, so long amounts keep every digit; only exponent forms pass through a
 * double.
 */
#include "shell/AmountText.h"

#include "shell/LocalFunc.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Adds one to a string of decimal digits.
QString incremented(QString digits)
{
    // Carries through trailing nines, so "199" becomes "200"; all nines, "99", gain a leading one,
    // "100".
    int i = digits.size() - 1;
    for (; i >= 0; --i) {
        if (digits[i] == QLatin1Char('9')) {
            digits[i] = QLatin1Char('0');
            continue;
        }
        digits[i] = QChar(digits[i].unicode() + 1);
        break;
    }
    if (i < 0)
        digits.prepend(QLatin1Char('1'));
    return digits;
}

QString withSign(bool negative, QString digits)
{
    // Drops leading zeros, "007" to "7"; a zero result, such as "-0.2", stores as plain "0"
    // without a sign.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.isEmpty() || digits == QLatin1String("0"))
        return QStringLiteral("0");
    return negative ? QLatin1Char('-') + digits : digits;
}

} // namespace

QString amountStoredText(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    const QString number = plain.trimmed();
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const auto match = decimal.match(number);
    if (match.hasMatch() && IsNumericText(number)) {
        const bool negative = match.captured(1) == QLatin1String("-");
        QString whole = match.captured(2);
        const QString fraction = match.captured(3);
        // Only the first decimal decides: "12.49" gives "12", "12.5" gives "13"; an empty whole
        // part, ".7", counts as zero.
        if (!fraction.isEmpty() && fraction.at(0) >= QLatin1Char('5'))
            whole = incremented(whole.isEmpty() ? QStringLiteral("0") : whole);
        return withSign(negative, whole);
    }
    if (IsNumericText(number)) {
        // Exponent form (1e3): small enough in practice for a double.
        const double rounded = std::round(number.toDouble());
        if (std::isfinite(rounded))
            return withSign(rounded < 0, QString::number(std::fabs(rounded), 'f', 0));
    }
    return plain;
}

QString amountDisplayText(const QString& stored)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    if (!whole.match(stored).hasMatch())
        return stored;
    QString shown = stored;
    const int firstDigit = shown.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Inserts a comma before every third digit from the right, never before the first digit or the
    // sign: "-1234567" gives "-1,234,567".
    for (int pos = shown.size() - 3; pos > firstDigit; pos -= 3)
        shown.insert(pos, QLatin1Char(','));
    return shown;
}
