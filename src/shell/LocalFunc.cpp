/*
 * Helpers for variant values and paths. variantText turns a variant into text. FormatVarText,
 * VarToIntDef and VarToFloatDef work from that text, checking it with IsNumericText or
 * DateFromText. Dates map to a serial day count from 1899/12/30, and era dates are written through
 * japanesecalendar. The remaining functions clean file names and path components and find known
 * folders, using '/' as the separator.
 */
#include "shell/LocalFunc.h"

#include "shell/AmountText.h"
#include "shell/JapaneseCalendar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace {

// Day 0 of the serial scale: DateToSerial(1900/1/1) gives 2.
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
        // Midnight is left out, so a date-only date-time reads like a plain date.
        if (dt.time() != QTime(0, 0))
            text += dt.time().toString(QStringLiteral(" hh:mm:ss"));
        return text;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits turn 0.1 + 0.2 into "0.3" and 2.50 into "2.5".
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
    // Any other type counts only as exact "yyyy/M/d" text. Commas are removed first only when
    // asked.
    QString text = variantText(value);
    if (removeCommas)
        text.remove(QLatin1Char(','));
    return DateFromText(text);
}

QString formatEraDate(const QDate& date, bool spaced)
{
    // Before Meiji, or without calendar data, the Western year is used, padded to four digits: 800
    // gives "0800".
    const auto era = japanesecalendar::eraOf(date);
    const QString m = QString::number(date.month());
    const QString d = QString::number(date.day());
    if (era) {
        // The first year is written as 1, not 元.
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
        // Only commas are removed; everything else stays as variantText gave it.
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
        // An unknown kind gives empty text, not def.
        return QString();
    }
}

} // namespace

QString FormatVarText(const QVariant& value, const QString& def, int kind)
{
    // Null is checked outside the try, so def comes back for every kind, including unknown ones.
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
    // Text that is no plain number, such as "1,000" or a date, gives def.
    if (!IsNumericText(text))
        return def;
    bool ok = false;
    const double number = text.toDouble(&ok);
    // Text that passed the pattern but still failed to parse gives 0, not def.
    if (!ok)
        return 0;
    // For example, 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(number); // half to even, as the data's origin does
    // Infinite or out-of-range values, such as "1e10", give 0.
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
        // The time becomes a fraction of a day: 1900/1/1 06:00 gives 2.25.
        return DateToSerial(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    const QString text = variantText(value);
    if (IsNumericText(text)) {
        bool ok = false;
        const double number = text.toDouble(&ok);
        // A parse failure or a non-finite result gives 0.0 instead of def.
        return ok && std::isfinite(number) ? number : 0.0;
    }
    // Non-numeric text is then tried as a date, with commas kept: "2027/4/1" gives 46478.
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
    // Surrounding blanks are allowed, but only '/' works as a separator.
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    // Dates like 2027/2/30 match the pattern but are refused here.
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
    // 1899/12/30 gives 0; earlier dates give negative values.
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
    // The text is trimmed and cut to maxChars before the trailing dots and blanks go, so the
    // result can end up shorter than maxChars, or even empty: "..." gives "".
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
    // "a//" becomes "a/". A lone "/" is kept, and no second slash is added to it.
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
    // Kinds 1 to 4 are standard user folders, and -1 is the program's own folder. Any other kind
    // gives empty text.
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
    // Trailing slashes are dropped, except for a lone root "/".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool ForceFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // mkpath also returns true when the folder already exists.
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
    // Repeated until no ".." remains: "...." gives empty text and "a...b" gives "a.b".
    while (result.contains(QLatin1String("..")))
        result.remove(QLatin1String(".."));
    result = result.trimmed();
    // A lone "." would name the current folder, so it becomes empty.
    if (result == QLatin1String("."))
        result.clear();
    return result;
}
