// Dates as users type them: the Western year, or an era date read with the Japanese
// calendar, which must lie inside its era.
#include "shell/DateInput.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* typed;
    const char* date; // yyyy/MM/dd, "" for an empty text, "wrong" for no date
};

} // namespace

TEST(DateInput, TypedDatesAndEraBoundaries)
{
    const Case cases[] = {
        {"", ""},
        {"  ", ""},
        {"2027/04/01", "2027/04/01"},
        {"2027/4/1", "2027/04/01"},
        {"2027.04.01", "2027/04/01"},
        {"2027-4-1", "2027/04/01"},
        {"2027年4月1日", "2027/04/01"},
        {"20270401", "2027/04/01"},
        {"２０２７／０４／０１", "2027/04/01"},
        {"R9/4/1", "2027/04/01"},
        {"r9/4/1", "2027/04/01"},
        {"R09.04.01", "2027/04/01"},
        {"令和9年4月1日", "2027/04/01"},
        {"令和 9 年 4 月 1 日", "2027/04/01"},
        {"令和９年４月１日", "2027/04/01"},
        {"令和元年5月1日", "2019/05/01"},
        {"㋿9/4/1", "2027/04/01"},
        // Where one era ends and the next begins, a day either side.
        {"H31/4/30", "2019/04/30"},
        {"H31/5/1", "wrong"},
        {"R1/5/1", "2019/05/01"},
        {"R1/4/30", "wrong"},
        {"S64/1/7", "1989/01/07"},
        {"S64/1/8", "wrong"},
        {"H1/1/8", "1989/01/08"},
        {"平成1年1月7日", "wrong"},
        {"T15/12/24", "1926/12/24"},
        {"S1/12/25", "1926/12/25"},
        {"大正15年12月24日", "1926/12/24"},
        {"大正15年12月25日", "wrong"},
        {"M45/7/29", "1912/07/29"},
        {"M45/7/30", "wrong"},
        {"T1/7/30", "1912/07/30"},
        {"明治6年1月1日", "1873/01/01"},
        // Not dates.
        {"2027/02/30", "wrong"},
        {"R9/2/29", "wrong"},
        {"2027/13/01", "wrong"},
        {"2027/04", "wrong"},
        {"R0/4/1", "wrong"},
        {"X9/4/1", "wrong"},
        {"慶応3年1月1日", "wrong"},
        {"4/1", "wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const DateInput input = parseDateInput(QString::fromUtf8(c.typed));
        const QString expected = QString::fromUtf8(c.date);
        if (expected.isEmpty()) {
            EXPECT_EQ(input.kind, DateInput::Kind::Empty);
        } else if (expected == QLatin1String("wrong")) {
            EXPECT_EQ(input.kind, DateInput::Kind::Wrong);
        } else {
            ASSERT_EQ(input.kind, DateInput::Kind::Date);
            EXPECT_EQ(input.date.toString(QStringLiteral("yyyy/MM/dd")), expected);
            EXPECT_EQ(dateInputText(QString::fromUtf8(c.typed)), expected);
        }
    }
}
