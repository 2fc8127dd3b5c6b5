/*
 * Wraps one ICU Japanese calendar, set to GMT, together with a list of eras from Meiji on, each
 * with its name and narrow letter. The calendar is built on first use in each thread. eraOf sets a
 * time and reads back era and year. dateOfEra looks up the era by name or letter, sets the fields
 * leniently, and refuses any date whose fields read back differently. isEraName only does the
 * lookup. If ICU fails, the calendar is null or the list stays empty, and every query gives
 * nothing.
 */
#include "shell/JapaneseCalendar.h"

#include <QList>
#include <memory>

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace japanesecalendar {

namespace {

QString toQString(const icu::UnicodeString& text)
{
    // ICU keeps UTF-16 code units, the same width as QChar, so the buffer is copied unit for unit.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

struct Era
{
    // ICU's own era number, used both to set UCAL_ERA and to compare against it.
    int index = 0;
    QString name;   // 令和
    QString letter; // R
};

class Calendar
{
public:
    Calendar()
    {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale("ja_JP@calendar=japanese");
        m_calendar.reset(
            icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
        if (U_FAILURE(status)) {
            m_calendar.reset();
            return;
        }
        // Meiji 6 is certain to be Meiji in any calendar data.
        const int firstEra = eraIndex(QDate(1873, 1, 1));
        // The highest era the installed data knows, so a new era is taken up without code changes.
        const int lastEra = m_calendar->getMaximum(UCAL_ERA);
        const icu::DateFormatSymbols symbols(locale, "japanese", status);
        if (U_FAILURE(status) || firstEra < 0)
            return;
        int32_t count = 0;
        int32_t narrowCount = 0;
        const icu::UnicodeString* names = symbols.getEras(count);
        const icu::UnicodeString* letters = symbols.getNarrowEras(narrowCount);
        // Also bounded by count, so names is never read past its end.
        for (int i = firstEra; i <= lastEra && i < count; ++i) {
            Era era;
            era.index = i;
            era.name = toQString(names[i]);
            // An era without a narrow form keeps an empty letter and can only be found by name.
            if (i < narrowCount)
                era.letter = toQString(letters[i]);
            if (!era.name.isEmpty())
                m_eras.append(era);
        }
    }

    std::optional<EraYear> of(const QDate& date)
    {
        if (!m_calendar || m_eras.isEmpty())
            return std::nullopt;
        UErrorCode status = U_ZERO_ERROR;
        m_calendar->setTime(toUDate(date), status);
        const int index = m_calendar->get(UCAL_ERA, status);
        const int year = m_calendar->get(UCAL_YEAR, status);
        if (U_FAILURE(status))
            return std::nullopt;
        // A date whose era is not in the list, such as one in 1800, gives nothing.
        for (const Era& era : m_eras) {
            if (era.index == index)
                return EraYear{era.name, year};
        }
        return std::nullopt;
    }

    const Era* find(const QString& text) const
    {
        for (const Era& era : m_eras) {
            // The name must match exactly, but the letter ignores case, so "r" finds the same era
            // as "R".
            if (text == era.name ||
                (!era.letter.isEmpty() && text.compare(era.letter, Qt::CaseInsensitive) == 0))
                return &era;
        }
        return nullptr;
    }

    std::optional<QDate> dateOf(const QString& eraText, int year, int month, int day)
    {
        const Era* era = find(eraText);
        // Rejects impossible fields before touching ICU. Day 31 of a 30-day month passes here and
        // is caught by the read-back.
        if (!era || !m_calendar || year < 1 || month < 1 || month > 12 || day < 1 || day > 31)
            return std::nullopt;
        UErrorCode status = U_ZERO_ERROR;
        // Lenient, then read back: a date that left its era or month comes back with
        // other fields, and is refused instead of being moved.
        m_calendar->clear();
        m_calendar->setLenient(true);
        m_calendar->set(UCAL_ERA, era->index);
        m_calendar->set(UCAL_YEAR, year);
        m_calendar->set(UCAL_MONTH, month - 1);
        m_calendar->set(UCAL_DATE, day);
        m_calendar->set(UCAL_HOUR_OF_DAY, 12);
        // Heisei 31 May 1 is computed leniently but reads back in the following era, so gotEra
        // differs and the date is refused.
        const int gotEra = m_calendar->get(UCAL_ERA, status);
        const int gotYear = m_calendar->get(UCAL_YEAR, status);
        const int gotMonth = m_calendar->get(UCAL_MONTH, status) + 1;
        const int gotDay = m_calendar->get(UCAL_DATE, status);
        // UCAL_EXTENDED_YEAR is the Western year of the same date, for example 2027 for Reiwa 9.
        const int western = m_calendar->get(UCAL_EXTENDED_YEAR, status);
        if (U_FAILURE(status) || gotEra != era->index || gotYear != year || gotMonth != month ||
            gotDay != day)
            return std::nullopt;
        // Month and day were just confirmed by the read-back, so the inputs can be used as they
        // are.
        const QDate date(western, month, day);
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }

private:
    static UDate toUDate(const QDate& date)
    {
        // Noon, so that no time-zone rule can move the day.
        constexpr qint64 unixEpochJulianDay = 2440588;
        // 1970/1/1 has Julian day 2440588, so it maps to 0.5 × 86400000 = 43200000 ms, which is
        // noon GMT.
        return (static_cast<double>(date.toJulianDay() - unixEpochJulianDay) + 0.5) *
               U_MILLIS_PER_DAY;
    }

    int eraIndex(const QDate& date)
    {
        UErrorCode status = U_ZERO_ERROR;
        m_calendar->setTime(toUDate(date), status);
        const int era = m_calendar->get(UCAL_ERA, status);
        // A failure gives -1, which makes the constructor stop with an empty era list.
        return U_FAILURE(status) ? -1 : era;
    }

    std::unique_ptr<icu::Calendar> m_calendar;
    QList<Era> m_eras;
};

Calendar& calendar()
{
    // The program runs on one thread; one calendar per thread keeps it safe anyway.
    thread_local Calendar instance;
    return instance;
}

} // namespace

std::optional<EraYear> eraOf(const QDate& date)
{
    return calendar().of(date);
}

std::optional<QDate> dateOfEra(const QString& era, int year, int month, int day)
{
    return calendar().dateOf(era, year, month, day);
}

bool isEraName(const QString& era)
{
    return calendar().find(era) != nullptr;
}

} // namespace japanesecalendar
