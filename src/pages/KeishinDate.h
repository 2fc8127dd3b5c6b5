#pragma once

#include <QDate>
#include <QString>

// Dates of the construction business types page. The page stores a missing date as
// 1899/12/31 (the date value 1.0), and reads both 1899/12/30 and 1899/12/31 as no date.
namespace keishindate {

inline const QString kNoDate = QStringLiteral("1899/12/31");

// What the file gets for what a date field holds ("" for an empty field).
QString stored(const QString& fieldText);

// What a date field shows for a stored value: yyyy/MM/dd, or "" for no date. A number
// is a date serial (days since 1899/12/30), a yyyy/m/d text a date; anything else, and
// the two no-date values, give "".
QString shown(const QString& storedText);

// Whole months of 30.4375 days between the day before the base date and the
// application date, either way round.
int monthsBetween(const QDate& baseDate, const QDate& applicationDate);

// From this many months on, an examination is no longer valid.
inline constexpr int kValidMonths = 20;

} // namespace keishindate
