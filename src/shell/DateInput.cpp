/*
 * Turns what a user typed into a date field into a DateInput. The text is first NFKC-folded and
 * stripped of blanks, then tried in a fixed order: a Western year with separators or 年月日, eight
 * compact digits, and finally an era date. The first pattern that matches decides the result. Era
 * dates are resolved through japanesecalendar::dateOfEra. Text that matches no pattern, or that
 * matches but names an impossible date, is Wrong. dateInputText formats only the Date case.
 */
#include "shell/DateInput.h"

#include "shell/JapaneseCalendar.h"

#include <QRegularExpression>

namespace {

// Full-width digits, letters and punctuation in their half-width forms (NFKC also turns
// the one-character era names such as ㋿ into 令和), without blanks.
QString folded(const QString& text)
{
    QString result = text.normalized(QString::NormalizationForm_KC);
    result.remove(QRegularExpression(QStringLiteral("\\s")));
    return result;
}

DateInput wrong()
{
    return {DateInput::Kind::Wrong, QDate()};
}

DateInput dateOrWrong(const QDate& date)
{
    return date.isValid() ? DateInput{DateInput::Kind::Date, date} : wrong();
}

} // namespace

DateInput parseDateInput(const QString& text)
{
    // Folding first lets "２０２７／４／１" and "2027 / 4 / 1" both reach the patterns as "2027/4/1".
    const QString t = folded(text);
    // Text that was only blanks is left with the default kind Empty.
    if (t.isEmpty())
        return {};

    static const QRegularExpression western(
        QStringLiteral("^([0-9]{4})(?:[/.\\-]([0-9]{1,2})[/.\\-]([0-9]{1,2})|"
                       "年([0-9]{1,2})月([0-9]{1,2})日?)$"));
    if (const auto m = western.match(t); m.hasMatch()) {
        // Group 2 captures only in the separator branch, so "2027年4月1日" reads groups 4 and 5. Each
        // separator is its own class, which means mixed forms like "2027/4-1" also match.
        const bool slashed = m.capturedLength(2) > 0;
        return dateOrWrong(QDate(m.captured(1).toInt(), m.captured(slashed ? 2 : 4).toInt(),
                                 m.captured(slashed ? 3 : 5).toInt()));
    }
    // Exactly eight digits: "20270401" gives 2027, 4, 1. "2027041" fails here and, starting with a
    // digit, fails the era pattern too.
    static const QRegularExpression compact(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    if (const auto m = compact.match(t); m.hasMatch())
        return dateOrWrong(
            QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()));

    // The era's name or letter, the year (元 for the first), then month and day.
    static const QRegularExpression era(QStringLiteral(
        "^([^0-9元/.\\-年]+)([0-9]{1,2}|元)(?:[/.\\-]([0-9]{1,2})[/.\\-]([0-9]{1,2})|"
        "年([0-9]{1,2})月([0-9]{1,2})日?)$"));
    if (const auto m = era.match(t); m.hasMatch()) {
        // The era group excludes digits and separators, so "R09.04.01" splits into "R" and "09",
        // and toInt reads the year as 9.
        const bool slashed = m.capturedLength(3) > 0;
        const int year = m.captured(2) == QStringLiteral("元") ? 1 : m.captured(2).toInt();
        const auto date =
            japanesecalendar::dateOfEra(m.captured(1), year, m.captured(slashed ? 3 : 5).toInt(),
                                        m.captured(slashed ? 4 : 6).toInt());
        return date ? DateInput{DateInput::Kind::Date, *date} : wrong();
    }
    // Anything else, such as "4/1" without a year, is Wrong rather than Empty.
    return wrong();
}

QString dateInputText(const QString& text)
{
    const DateInput input = parseDateInput(text);
    // Empty text and wrong text both give an empty string.
    return input.isDate() ? input.date.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}
