#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The modern eras of the Japanese calendar (明治 on), from ICU, so that a new era arrives
// with the platform's calendar data. Earlier eras are not taken: dates before Meiji are
// written with the Western year.
namespace japanesecalendar {

struct EraYear
{
    QString name; // 令和
    int year = 0; // 1 for the first year (no 元年)
};

// The era and year of a date; nothing before Meiji or without calendar data.
std::optional<EraYear> eraOf(const QDate& date);

// The date of an era date, the era named by its name (令和) or its letter (R, r); nothing
// when the name is no modern era or the date lies outside its era (H31/5/1 is no
// Heisei date, S64/1/8 no Showa date): such a date is wrong, not moved to the next era.
std::optional<QDate> dateOfEra(const QString& era, int year, int month, int day);

// Whether the text names a modern era (令和, R, r).
bool isEraName(const QString& era);

} // namespace japanesecalendar
