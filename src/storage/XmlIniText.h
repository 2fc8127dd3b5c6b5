#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// The text forms of the XML ini store's values. Dates, times and numbers use fixed forms
// (yyyy/MM/dd, HH:mm:ss, '.' as the decimal separator) whatever the locale, so a file
// reads the same on every machine. Readers give nullopt for text that does not convert.
namespace XmlIniText {

// &, >, <, " to their entity texts, in that order; the DOM escapes the result once more
// when the file is written.
QString escape(const QString& value);
// The reverse, letter case ignored: &gt;, &lt;, &quot;, then &amp;.
QString unescape(const QString& text);

// Lower-case hex pairs separated by commas, CR LF after the comma of every 16th byte.
QString fromBinary(const QByteArray& bytes);
std::optional<QByteArray> toBinary(const QString& text);

std::optional<qint64> toInt64(const QString& text);
std::optional<int> toInteger(const QString& text);

// "-1" for true, "0" for false; reads any number (non-zero is true) and True/False.
QString fromBool(bool value);
std::optional<bool> toBool(const QString& text);

// Up to 15 significant digits.
QString fromFloat(double value);
std::optional<double> toFloat(const QString& text);

// Fixed point with four decimals held as value × 10000; written without trailing zeros.
QString fromCurrency(qint64 value);
std::optional<qint64> toCurrency(const QString& text);

// Empty when the date or time cannot be written (invalid, or a year outside 1..9999).
QString fromDate(const QDate& value);
std::optional<QDate> toDate(const QString& text);
QString fromTime(const QTime& value);
std::optional<QTime> toTime(const QString& text);
// Date, blank, time; the time is left out at midnight.
QString fromDateTime(const QDateTime& value);
std::optional<QDateTime> toDateTime(const QString& text);

// Every %NAME% of a set environment variable replaced by its value; others left alone.
QString expandEnvironment(const QString& text);

} // namespace XmlIniText
