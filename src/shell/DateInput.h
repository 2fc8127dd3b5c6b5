#pragma once

#include <QDate>
#include <QString>

// A date as a user types it into a date field: the Western year ("2027/4/1",
// "2027.04.01", "2027-4-1", "2027年4月1日", "20270401") or an era date ("R9/4/1",
// "R09.04.01", "令和9年4月1日", "令和元年5月1日", "H31/4/30", "s64.1.7"), in full-width or
// half-width characters, blanks ignored. An era date is read with the Japanese calendar
// and must lie inside its era.
struct DateInput
{
    enum class Kind
    {
        Empty, // nothing but blanks
        Date,  // a date: see date
        Wrong, // something that is no date (2027/02/30, H31/5/1, "4/1")
    };
    Kind kind = Kind::Empty;
    QDate date;

    bool isDate() const { return kind == Kind::Date; }
    bool isWrong() const { return kind == Kind::Wrong; }
};

DateInput parseDateInput(const QString& text);

// "yyyy/MM/dd" of the typed date, or empty when it is empty or no date.
QString dateInputText(const QString& text);
