#include "pages/KeishinDate.h"

#include "shell/LocalFunc.h"

#include <cmath>
#include <cstdlib>

namespace keishindate {

namespace {

const QDate kSerialZero(1899, 12, 30);
// Serial values of 0100/01/01 and 9999/12/31, the range a date value can hold.
constexpr double kFirstSerial = -657434.0;
constexpr double kLastSerial = 2958465.0;

QString dateText(const QDate& date)
{
    if (!date.isValid() || date == kSerialZero || date == kSerialZero.addDays(1))
        return QString();
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

QString stored(const QString& fieldText)
{
    const std::optional<QDate> date = DateFromText(fieldText);
    return date ? date->toString(QStringLiteral("yyyy/MM/dd")) : kNoDate;
}

QString shown(const QString& storedText)
{
    const QString text = storedText.trimmed();
    if (IsNumericText(text)) {
        const double serial = text.toDouble();
        if (!(serial >= kFirstSerial && serial < kLastSerial + 1.0))
            return QString();
        // The whole part is the day; the fraction, the time of day, never changes it.
        return dateText(kSerialZero.addDays(qint64(std::trunc(serial))));
    }
    const std::optional<QDate> date = DateFromText(text);
    return date ? dateText(*date) : QString();
}

int monthsBetween(const QDate& baseDate, const QDate& applicationDate)
{
    constexpr qint64 kDayMs = 86'400'000;
    constexpr qint64 kMonthMs = 2'629'800'000; // 30.4375 days
    const qint64 days = baseDate.addDays(-1).daysTo(applicationDate);
    return int(std::llabs(days * kDayMs) / kMonthMs);
}

} // namespace keishindate
