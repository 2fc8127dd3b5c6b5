#include "LocalFunc.h"

#include "AmountText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <limits>
#include <memory>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace {

const QDate kDateZero(1899, 12, 30);

bool isNullVariant(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

// Text of a variant the way the data holds it: dates as yyyy/MM/dd, floats without
// a needless exponent or trailing zeros.
QString variantText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        QString text = dt.date().toString(QStringLiteral("yyyy/MM/dd"));
        if (dt.time() != QTime(0, 0))
            text += dt.time().toString(QStringLiteral(" hh:mm:ss"));
        return text;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

// The date a variant stands for: a date value itself, or date text.
std::optional<QDate> variantDate(const QVariant& value, bool removeCommas)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().isValid() ? std::optional<QDate>(value.toDate()) : std::nullopt;
    if (value.typeId() == QMetaType::QDateTime) {
        const QDate d = value.toDateTime().date();
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    QString text = variantText(value);
    if (removeCommas)
        text.remove(QLatin1Char(','));
    return DateFromText(text);
}

struct EraYear
{
    QString name;
    int year = 0;
};

// Era of a date in the Japanese calendar, from ICU so that a new era arrives with the
// platform's data as it does on the original system. Only the modern eras (Meiji on)
// count as era names; earlier dates are written with the Western year.
class JapaneseEras
{
public:
    JapaneseEras()
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale("ja_JP@calendar=japanese");
        m_calendar.reset(
            icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
        if (U_FAILURE(status)) {
            m_calendar.reset();
            return;
        }
        // "G" is the era's name (令和); the year comes from the calendar field, so no
        // 元年 can appear.
        m_eraFormat =
            std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"G"), locale, status);
        if (U_FAILURE(status)) {
            m_calendar.reset();
            return;
        }
        m_eraFormat->setTimeZone(*icu::TimeZone::getGMT());
        // Meiji 6 is certain to be Meiji in any calendar data.
        m_firstEra = eraIndex(QDate(1873, 1, 1));
    }

    std::optional<EraYear> of(const QDate& date)
    {
        if (!m_calendar || m_firstEra < 0)
            return std::nullopt;
        UErrorCode status = U_ZERO_ERROR;
        const UDate when = toUDate(date);
        m_calendar->setTime(when, status);
        const int era = m_calendar->get(UCAL_ERA, status);
        const int year = m_calendar->get(UCAL_YEAR, status);
        if (U_FAILURE(status) || era < m_firstEra)
            return std::nullopt;
        icu::UnicodeString name;
        m_eraFormat->format(when, name);
        EraYear result;
        result.name = QString(reinterpret_cast<const QChar*>(name.getBuffer()), name.length());
        result.year = year;
        if (result.name.isEmpty())
            return std::nullopt;
        return result;
    }

private:
    static UDate toUDate(const QDate& date)
    {
        // Noon, so that no time-zone rule can move the day.
        constexpr qint64 unixEpochJulianDay = 2440588;
        return (static_cast<double>(date.toJulianDay() - unixEpochJulianDay) + 0.5) *
               U_MILLIS_PER_DAY;
    }

    int eraIndex(const QDate& date)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_calendar->setTime(toUDate(date), status);
        const int era = m_calendar->get(UCAL_ERA, status);
        return U_FAILURE(status) ? -1 : era;
    }

    std::unique_ptr<icu::Calendar> m_calendar;
    std::unique_ptr<icu::SimpleDateFormat> m_eraFormat;
    int m_firstEra = -1;
};

std::optional<EraYear> japaneseEra(const QDate& date)
{
    // The program runs on one thread; one calendar per thread keeps it safe anyway.
    thread_local JapaneseEras eras;
    return eras.of(date);
}

QString formatEraDate(const QDate& date, bool spaced)
{
    const auto era = japaneseEra(date);
    const QString m = QString::number(date.month());
    const QString d = QString::number(date.day());
    if (era) {
        const QString e = QString::number(era->year);
        return spaced ? QStringLiteral("%1 %2 年 %3 月 %4 日").arg(era->name, e, m, d)
                      : QStringLiteral("%1%2年%3月%4日").arg(era->name, e, m, d);
    }
    const QString y = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    return spaced ? QStringLiteral("%1 年 %2 月 %3 日").arg(y, m, d)
                  : QStringLiteral("%1年%2月%3日").arg(y, m, d);
}

QString formatVarTextUnguarded(const QVariant& value, const QString& def, int kind)
{
    switch (kind) {
    case fvkPlain:
        return variantText(value);
    case fvkNumber: {
        // Amounts run to 17 digits, more than a double holds: round and group the digits.
        return amountDisplayText(amountStoredText(variantText(value)));
    }
    case fvkNoComma:
        return variantText(value).remove(QLatin1Char(','));
    case fvkEraDateSpaced:
    case fvkEraDate: {
        const auto date = variantDate(value, true);
        // 1899/12/30 and 1899/12/31 are the zero and one of the date scale: no date.
        if (!date || *date == kDateZero || *date == kDateZero.addDays(1))
            return def;
        return formatEraDate(*date, kind == fvkEraDateSpaced);
    }
    default:
        return QString();
    }
}

} // namespace

QString FormatVarText(const QVariant& value, const QString& def, int kind)
{
    if (isNullVariant(value))
        return def;
    try {
        return formatVarTextUnguarded(value, def, kind);
    } catch (...) {
        return QString();
    }
}

int VarToIntDef(const QVariant& value, int def)
{
    if (isNullVariant(value))
        return def;
    const QString text = variantText(value);
    if (!IsNumericText(text))
        return def;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return 0;
    const double rounded = std::nearbyint(number); // half to even, as the data's origin does
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
        rounded > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(rounded);
}

double VarToFloatDef(const QVariant& value, double def)
{
    if (isNullVariant(value))
        return def;
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime dt = value.toDateTime();
        return DateToSerial(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    const QString text = variantText(value);
    if (IsNumericText(text)) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && std::isfinite(number) ? number : 0.0;
    }
    if (const auto date = variantDate(value, false))
        return DateToSerial(*date);
    return def;
}

bool IsNumericText(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    return pattern.match(text).hasMatch();
}

std::optional<QDate> DateFromText(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{4})/([0-9]{1,2})/([0-9]{1,2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool IsDateText(const QString& text)
{
    return DateFromText(text).has_value();
}

double DateToSerial(const QDate& date)
{
    return static_cast<double>(kDateZero.daysTo(date));
}

QString GetExeFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Before the application object exists the link of the process tells it.
    const QString target = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return target;
}

QString SafeFileName(const QString& name, int maxChars)
{
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    QString result;
    result.reserve(name.size());
    for (const QChar c : name)
        result += kForbidden.contains(c) || c.category() == QChar::Other_Control ? QChar(u'_') : c;
    result = result.trimmed().left(maxChars);
    // Windows drops trailing dots and blanks, so a name ending in them would not be the
    // name the file has there.
    while (!result.isEmpty() && (result.back() == QLatin1Char('.') || result.back().isSpace()))
        result.chop(1);
    return result;
}

QString IncludeTrailingSeparator(const QString& path)
{
    if (path.isEmpty())
        return path;
    QString result = path;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

QString GetKnownFolder(int kind, bool trailingSeparator)
{
    QString folder;
    switch (kind) {
    case 1:
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        break;
    case 2:
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case 3:
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case 4:
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case -1: {
        const QString exe = GetExeFilePath();
        if (!exe.isEmpty())
            folder = QFileInfo(exe).absolutePath();
        break;
    }
    default:
        return QString();
    }
    folder = QDir::fromNativeSeparators(folder);
    if (folder.isEmpty())
        return folder;
    if (trailingSeparator)
        return IncludeTrailingSeparator(folder);
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool ForceFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QDir().mkpath(path);
}

QByteArray ToUTF8(const QString& text)
{
    return text.toUtf8();
}

QString FromUTF8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QString SafePathComponent(const QString& name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            continue;
        if (c.category() == QChar::Other_Control)
            continue;
        result += c;
    }
    while (result.contains(QLatin1String("..")))
        result.remove(QLatin1String(".."));
    result = result.trimmed();
    if (result == QLatin1String("."))
        result.clear();
    return result;
}
