/*
 * Provides fixed-point helpers for percentages held as value × 10000. parse turns text into that
 * value, and fromEditor clamps editor input to 0–100. shortest and oneDecimal format a value back
 * to text. otherSales gives whatever remains of 100.
 */
#include "pagerows/SalesRatio.h"

#include "shell/LocalFunc.h"

#include <cmath>

namespace salesratio {

namespace {

// Half away from zero.
qint64 roundedDiv(qint64 value, qint64 divisor)
{
    // The divisor is taken as positive. For example, 25/10 gives 3 and -25/10 gives -3.
    const qint64 half = divisor / 2;
    return value >= 0 ? (value + half) / divisor : -((-value + half) / divisor);
}

QString grouped(qint64 whole)
{
    QString digits = QString::number(whole < 0 ? -whole : whole);
    // Commas go in every three digits from the right, so 1234567 becomes "1,234,567".
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, QLatin1Char(','));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

std::optional<qint64> parse(const QString& text)
{
    if (!IsNumericText(text))
        return std::nullopt;
    if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        // Exponent forms are scaled through a double. The 9e17 limit keeps the rounded result
        // within qint64.
        const double v = text.toDouble() * double(kScale);
        if (!std::isfinite(v) || std::fabs(v) > 9.0e17)
            return std::nullopt;
        return qint64(std::llround(v));
    }
    QString body = text;
    bool negative = false;
    if (body.startsWith(QLatin1Char('-')) || body.startsWith(QLatin1Char('+'))) {
        negative = body.startsWith(QLatin1Char('-'));
        body.remove(0, 1);
    }
    const qsizetype dot = body.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? body : body.left(dot);
    QString fraction = dot < 0 ? QString() : body.mid(dot + 1);
    // At most 13 whole digits are allowed, so whole × 100000 stays below about 1e18.
    if (whole.size() > 13)
        return std::nullopt;
    // Five decimals are kept so that the fourth can be rounded.
    fraction = (fraction + QStringLiteral("00000")).left(5);
    // For example, "12.34565" gives 12 × 100000 + 34565 = 1234565. Dividing by 10 with rounding
    // gives 123457, which is 12.3457.
    const qint64 value =
        (whole.isEmpty() ? 0 : whole.toLongLong()) * kScale * 10 + fraction.toLongLong();
    const qint64 scaled = roundedDiv(value, 10);
    return negative ? -scaled : scaled;
}

qint64 fromEditor(const QString& text)
{
    const std::optional<qint64> value = parse(QString(text).remove(QLatin1Char(',')));
    if (!value)
        return 0;
    // Negative values become 0 and values above 100 become kHundred.
    return qBound<qint64>(0, *value, kHundred);
}

QString shortest(qint64 value)
{
    const qint64 magnitude = value < 0 ? -value : value;
    // For example, 125000 gives "12" and the fraction "5000". The trailing zeros are trimmed to
    // "5", giving "12.5".
    QString text = QString::number(magnitude / kScale);
    QString fraction = QStringLiteral("%1").arg(magnitude % kScale, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return value < 0 ? QLatin1Char('-') + text : text;
}

QString oneDecimal(qint64 value)
{
    // Dividing by 1000 with rounding gives tenths, so 1000000 becomes 1000, shown as "100.0".
    const qint64 tenths = roundedDiv(value, kScale / 10);
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    const QString text =
        grouped(magnitude / 10) + QLatin1Char('.') + QString::number(magnitude % 10);
    return tenths < 0 ? QLatin1Char('-') + text : text;
}

qint64 otherSales(const QStringList& cells)
{
    qint64 sum = 0;
    for (const QString& cell : cells)
        if (const std::optional<qint64> value = parse(cell))
            sum += *value;
    // Non-numeric cells add nothing. The result goes negative when the cells sum to more than 100.
    return kHundred - sum;
}

} // namespace salesratio
