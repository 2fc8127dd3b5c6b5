#include "shell/AgencyEditions.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct AgencyCase
{
    const char* text;
    std::optional<Edition> byText;   // exact digits only
    std::optional<Edition> byNumber; // the text read as a number
};

// The start form opens a window only for the exact digits, while a file's number that
// reads as the same integer still names its edition for the documents and messages.
const AgencyCase kCases[] = {
    {"990017", Edition::Velmar, Edition::Velmar},
    {"990025", Edition::Darnow, Edition::Darnow},
    {"990033", Edition::Quell, Edition::Quell},
    {"0990017", std::nullopt, Edition::Velmar},
    {"+990025", std::nullopt, Edition::Darnow},
    {"990018", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
};

TEST(AgencyEditions, TextIsExactWhileTheNumberIsRead)
{
    for (const AgencyCase& c : kCases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(editionOfAgencyText(text), c.byText) << c.text;
        bool ok = false;
        const int number = text.toInt(&ok);
        EXPECT_EQ(ok ? editionOfAgencyNumber(number) : std::nullopt, c.byNumber) << c.text;
    }
}

TEST(AgencyEditions, EveryEditionHasOneNumberAndItsNames)
{
    const struct
    {
        Edition edition;
        const char* name;
        QString agency;
    } expected[] = {
        {Edition::Velmar, "Velmar", QStringLiteral("Velmar市")},
        {Edition::Darnow, "Darnow", QStringLiteral("Darnow町")},
        {Edition::Quell, "Quell", QStringLiteral("Quell町")},
    };
    std::set<int> numbers;
    for (const AgencyEdition& row : agencyEditions())
        EXPECT_TRUE(numbers.insert(row.number).second) << row.number;
    EXPECT_EQ(agencyEditions().size(), std::size(expected));
    for (const auto& e : expected) {
        EXPECT_EQ(editionName(e.edition), QLatin1String(e.name));
        EXPECT_EQ(agencyName(e.edition), e.agency) << e.name;
    }
}

} // namespace
