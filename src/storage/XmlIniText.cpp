/*
 * Converts between typed values and the fixed text forms the XML ini store keeps. Each writer is
 * paired with a reader that gives nullopt when the text does not convert. The number, date and
 * time readers trim surrounding blanks first, and numbers go through the C locale so the decimal
 * separator is '.'. Compound readers build on simpler ones: toInteger narrows toInt64, toBool
 * falls back on toFloat, toCurrency falls back on toFloat for forms its own pattern rejects, and
 * toDateTime splits into toDate and toTime. No state is kept beyond the static patterns.
 */
#include "storage/XmlIniText.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <limits>

namespace XmlIniText {

QString escape(const QString& value)
{
    QString text = value;
    // '&' goes first; replaced later, it would also catch the ampersands of the entities just
    // inserted and turn "<" into "&amp;lt;".
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'"', QStringLiteral("&quot;"));
    return text;
}

QString unescape(const QString& text)
{
    if (!text.contains(u'&'))
        return text; // most values: nothing to look for
    QString value = text;
    value.replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseInsensitive);
    value.replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseInsensitive);
    value.replace(QStringLiteral("&quot;"), QStringLiteral("\""), Qt::CaseInsensitive);
    // "&amp;" comes last so that "&amp;gt;", the escaped form of a literal "&gt;", becomes "&gt;"
    // and not ">".
    value.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
    return value;
}

QString fromBinary(const QByteArray& bytes)
{
    QString text;
    // Three characters per byte (two digits and a comma) plus CR LF per 16 bytes; a little more
    // than needed, since the last byte has no comma.
    text.reserve(bytes.size() * 3 + bytes.size() / 16 * 2);
    static const char digits[] = "0123456789abcdef";
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text += QLatin1Char(digits[b >> 4]);
        text += QLatin1Char(digits[b & 0xF]);
        // No separator follows the last byte: 17 bytes give 16 pairs with commas, CR LF after the
        // 16th comma, then the 17th pair alone.
        if (i + 1 < bytes.size()) {
            text += u',';
            if ((i + 1) % 16 == 0)
                text += QStringLiteral("\r\n");
        }
    }
    return text;
}

std::optional<QByteArray> toBinary(const QString& text)
{
    QString compact = text;
    // Whitespace is removed everywhere, so the CR LF that fromBinary writes and blanks inside a
    // pair ("a b" reads as "ab") do not matter.
    compact.remove(u'\r').remove(u'\n').remove(u' ').remove(u'\t');
    QByteArray bytes;
    for (const QString& piece : compact.split(u',')) {
        const QString hex = piece.trimmed();
        // Empty pieces are skipped, so empty text gives an empty array and a doubled or trailing
        // comma is accepted.
        if (hex.isEmpty())
            continue;
        bool ok = false;
        const uint value = hex.toUInt(&ok, 16);
        // One bad piece, such as "100" or "zz", makes the whole text unreadable, not just that
        // byte.
        if (!ok || value > 0xFF)
            return std::nullopt;
        bytes.append(char(value));
    }
    return bytes;
}

std::optional<qint64> toInt64(const QString& text)
{
    bool ok = false;
    // Base 10 only, and a value beyond the qint64 range makes ok false, so both give nullopt.
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<int> toInteger(const QString& text)
{
    // Out-of-range values give nullopt instead of wrapping, e.g. "3000000000".
    const auto value = toInt64(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

QString fromBool(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

std::optional<bool> toBool(const QString& text)
{
    const QString word = text.trimmed();
    if (word.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    // Any number is accepted: "2" is true, "0.0" is false, and "yes" gives nullopt.
    const auto number = toFloat(word);
    if (!number)
        return std::nullopt;
    return *number != 0.0;
}

static QLocale numberLocale()
{
    QLocale c = QLocale::c();
    // RejectGroupSeparator makes "1,000" fail instead of reading as 1000.
    c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return c;
}

QString fromFloat(double value)
{
    return QString::number(value, 'g', 15);
}

std::optional<double> toFloat(const QString& text)
{
    bool ok = false;
    const double value = numberLocale().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString fromCurrency(qint64 value)
{
    // Work on the magnitude as unsigned so that the most negative value has one too.
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    // Whole units and the remaining ten-thousandths, e.g. -12345 gives magnitude 12345, "1" and
    // 2345, so "-1.2345"; 1500 gives "0" and "1500" chopped to "15", so "0.15".
    QString text = QString::number(magnitude / 10000);
    if (const quint64 fraction = magnitude % 10000) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return value < 0 ? u'-' + text : text;
}

std::optional<qint64> toCurrency(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral(R"(^([+-]?)(\d*)(?:\.(\d*))?$)"));
    const QString trimmed = text.trimmed();
    const auto m = plain.match(trimmed);
    // Text the plain pattern rejects, or one with no digits at all ("", "-", "."), goes the float
    // way; exponent forms like "1e3" get there too.
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0)) {
        // Exponent forms go through a double, which is exact enough for such input.
        const auto number = toFloat(trimmed);
        // The bound keeps number × 10000 below about 9.2e18, inside qint64; the negated comparison
        // also refuses NaN and infinity.
        if (!number || !(std::abs(*number) < 9.2e14))
            return std::nullopt;
        return qRound64(*number * 10000.0);
    }
    const bool negative = m.captured(1) == u"-";
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    quint64 magnitude = 0;
    // One more for a negative value, so the most negative qint64 (magnitude 2^63) can be read.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    const auto addDigit = [&](QChar digit) {
        // Checked before multiplying: magnitude × 10 + d fits the limit exactly when magnitude ≤
        // (limit − d) / 10.
        if (magnitude > (limit - digit.digitValue()) / 10)
            return false;
        magnitude = magnitude * 10 + digit.digitValue();
        return true;
    };
    for (QChar digit : whole)
        if (!addDigit(digit))
            return std::nullopt;
    // Exactly four decimals are always taken, padded with '0': "1.5" becomes 15000.
    for (int i = 0; i < 4; ++i)
        if (!addDigit(i < fraction.size() ? fraction[i] : QChar(u'0')))
            return std::nullopt;
    // A fifth decimal rounds half away from zero.
    if (fraction.size() > 4 && fraction[4].digitValue() >= 5) {
        if (magnitude == limit)
            return std::nullopt;
        ++magnitude;
    }
    // Negating through unsigned lets magnitude 2^63 give the most negative qint64 without a signed
    // overflow.
    return negative ? qint64(quint64(0) - magnitude) : qint64(magnitude);
}

QString fromDate(const QDate& value)
{
    // toDate reads at most four year digits, so a date outside these years could not be read back.
    if (!value.isValid() || value.year() < 1 || value.year() > 9999)
        return {};
    return value.toString(QStringLiteral("yyyy/MM/dd"));
}

std::optional<QDate> toDate(const QString& text)
{
    // Years of one to four digits are taken as they stand: "24/1/1" is year 24.
    static const QRegularExpression form(QStringLiteral(R"(^(\d{1,4})/(\d{1,2})/(\d{1,2})$)"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // QDate refuses impossible days such as month 13; the year check also refuses year 0.
    if (!date.isValid() || date.year() < 1)
        return std::nullopt;
    return date;
}

QString fromTime(const QTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("HH:mm:ss")) : QString();
}

std::optional<QTime> toTime(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,3}))?)?$)"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // The digits are a fraction of a second: ".5" pads to "500" and gives 500 ms, ".05" gives 50
    // ms; missing seconds give 0.
    const int ms = m.capturedLength(4) ? m.captured(4).leftJustified(3, u'0').toInt() : 0;
    const QTime time(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), ms);
    // Out-of-range parts such as 24:00 or 12:60 are refused here.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QString fromDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QString date = fromDate(value.date());
    if (date.isEmpty())
        return {};
    const QTime time = value.time();
    // Midnight is written as the date alone, which toDateTime reads back as midnight; milliseconds
    // are never written.
    if (time == QTime(0, 0))
        return date;
    return date + u' ' + fromTime(time);
}

std::optional<QDateTime> toDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Split at the first blank; without one the whole text is the date and the time is midnight.
    const qsizetype blank = trimmed.indexOf(u' ');
    const auto date = toDate(blank < 0 ? trimmed : trimmed.left(blank));
    if (!date)
        return std::nullopt;
    QTime time(0, 0);
    if (blank >= 0) {
        const auto parsed = toTime(trimmed.mid(blank + 1));
        if (!parsed)
            return std::nullopt;
        time = *parsed;
    }
    return QDateTime(*date, time);
}

QString expandEnvironment(const QString& text)
{
    QString result;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'%', pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'%', open + 1);
        // A '%' with no closing one copies the rest as is.
        if (close < 0) {
            result += text.mid(pos);
            break;
        }
        result += text.mid(pos, open - pos);
        const QString name = text.mid(open + 1, close - open - 1);
        // An empty name ("%%") or an unset variable keeps its text.
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            result += qEnvironmentVariable(name.toLocal8Bit().constData());
            pos = close + 1;
        } else {
            // Not a variable: keep the percent sign and look again from the next one.
            result += text.mid(open, close - open);
            // The closing '%' may open the next name: in "a%b%HOME%" with b unset, "%b" is kept
            // and %HOME% is still expanded.
            pos = close;
        }
    }
    return result;
}

} // namespace XmlIniText
