// The texts the documents compose from the working copy and the master list.
#include "documents/DocCompose.h"
#include "storage/TXMLIniFile.h"

#include <gtest/gtest.h>

namespace {

// Builds an in-memory store from a bare root element, opens the root node and writes each pair
// there, so the compose functions find every value as a top-level key.
std::unique_ptr<TXMLIniFile> storeWith(const QList<QPair<QString, QString>>& values)
{
    auto xml = TXMLIniFile::fromBytes("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root/>");
    xml->OpenNode(QStringLiteral("/"), true);
    for (const auto& [key, value] : values)
        xml->WriteString(key, value);
    return xml;
}

// One row of the trade-name table: the legal form, its placement flag and the line the main party
// should get.
struct TradeNameCase
{
    const char* kubun;
    const char* zengo;
    const char* expected;
};

} // namespace

TEST(DocCompose, TradeNameLinePlacesTheLegalFormByHojinZengoKubun)
{
    // With a legal form, flag "1" puts it before the name and "2" puts it after. "0" or an empty
    // flag leaves it out. An empty legal form prints nothing, even with "1".
    const TradeNameCase cases[] = {
        {"", "1", "テスト建設 本店"},                 // no legal form: never placed
        {"株式会社", "1", "株式会社テスト建設 本店"}, // before
        {"株式会社", "2", "テスト建設株式会社 本店"}, // after
        {"株式会社", "0", "テスト建設 本店"},         // neither
        {"株式会社", "", "テスト建設 本店"},
    };
    for (const TradeNameCase& c : cases) {
        // The delegate's office name is stored too. Every expected line ends in 本店, which shows
        // that the main party's office is the default.
        const auto xml = storeWith({{"HojinKubun", QString::fromUtf8(c.kubun)},
                                    {"HojinZengoKubun", QString::fromUtf8(c.zengo)},
                                    {"ShogoMeisho", "テスト建設"},
                                    {"Eigyosho", "本店"},
                                    {"Inin_Eigyosho", "北支店"}});
        // Streaming the legal form and the flag names the failing row when a case differs.
        EXPECT_EQ(DocTradeNameLine(*xml), QString::fromUtf8(c.expected))
            << c.kubun << "/" << c.zengo;
    }
}

TEST(DocCompose, DelegateOfficeKeepsTheCompanysNameWithItsOwnOfficeName)
{
    // The store holds each main-party value next to its Inin_ counterpart, so every call below
    // shows which of the two sets it reads.
    const auto xml = storeWith({{"HojinKubun", "株式会社"},
                                {"HojinZengoKubun", "2"},
                                {"ShogoMeisho", "テスト建設"},
                                {"Eigyosho", "本店"},
                                {"Inin_Eigyosho", "北支店"},
                                {"Todofuken", "北県"},
                                {"Inin_Todofuken", "南県"},
                                {"Inin_Shikuchoson", "東市"},
                                {"Inin_Choiki", "1-2 "},
                                {"DaihyoshaYakushoku", "代表取締役"},
                                {"Inin_DaihyoshaYakushoku", "支店長"},
                                {"Inin_Daihyosha", "南 次郎"}});
    // The delegate keeps the company's name and its legal form (flag "2", so after the name), but
    // takes its office from Inin_Eigyosho.
    EXPECT_EQ(DocTradeNameLine(*xml, DocParty::Delegate), "テスト建設株式会社 北支店");
    EXPECT_EQ(DocAddress(*xml, DocParty::Delegate), "南県東市1-2");
    EXPECT_EQ(DocAddress(*xml), "北県");
    EXPECT_EQ(DocRepresentativeTitle(*xml), "代表取締役");
    EXPECT_EQ(DocRepresentativeTitle(*xml, DocParty::Delegate), "支店長");
    EXPECT_EQ(DocRepresentativeName(*xml, DocParty::Delegate), "南 次郎");
    // There is no DaihyoshaName key, so the main representative's name is empty rather than taken
    // from the delegate.
    EXPECT_EQ(DocRepresentativeName(*xml), "");
}

TEST(DocCompose, TrimDropsBlanksButKeepsAnIdeographicSpace)
{
    // An ASCII space and a tab are trimmed from both ends, while a leading U+3000 ideographic
    // space stays part of the text.
    EXPECT_EQ(DocTrim(" \t北県 "), "北県");
    EXPECT_EQ(DocTrim("　北県"), "　北県");
}

TEST(DocCompose, DatesGiveTheTemplateWhenThereIsNoDate)
{
    // 2027 is Reiwa 2027 - 2018 = 9. With 3 the date comes spaced as the blank template is; with 4
    // it comes without spaces, and the empty fallback is not needed.
    EXPECT_EQ(DocDateText("2027/04/01", 3, kDocBlankEraDate), "令和 9 年 4 月 1 日");
    EXPECT_EQ(DocDateText("2027/04/01", 4, QString()), "令和9年4月1日");
    // An empty text, either of the two 1899 dates and text that is no date all give the fallback
    // instead of a date.
    for (const char* none : {"", "1899/12/30", "1899/12/31", "abc"}) {
        EXPECT_EQ(DocDateText(QString::fromUtf8(none), 3, kDocBlankEraDate), kDocBlankEraDate)
            << none;
    }
    EXPECT_EQ(DocYearMonthText("2027/12/01", kDocBlankEraYearMonth), "令和 9 年 12 月");
    EXPECT_EQ(DocYearMonthText("", kDocBlankEraYearMonth), kDocBlankEraYearMonth);
    // In the pattern, yyyy is the Western year, ggg and e are the era name and era year, and m and
    // d have no leading zero. "2027/4" has no day, so the fallback is given.
    EXPECT_EQ(DocDatePatternText("2027/04/01", "yyyy 年 m 月 d 日", "-"), "2027 年 4 月 1 日");
    EXPECT_EQ(DocDatePatternText("2027/04/01", "ggg e 年 m 月 d 日", "-"), "令和 9 年 4 月 1 日");
    EXPECT_EQ(DocDatePatternText("2027/4", "yyyy 年", "　　　　年"), "　　　　年");
}

TEST(DocCompose, CodesOfZerosOnlyPrintAsNoCode)
{
    // A code of zeros only prints as nothing, even with blanks around it. "064" keeps its leading
    // zero because it is not all zeros. Empty and non-digit text pass through unchanged.
    for (const char* none : {"0", "00", "000", " 000 "})
        EXPECT_EQ(DocCodeText(QString::fromLatin1(none)), "") << none;
    for (const char* code : {"064", "7", "10", "", "abc"})
        EXPECT_EQ(DocCodeText(QString::fromLatin1(code)), QString::fromLatin1(code)) << code;
}

TEST(DocCompose, AmountsPrintWithSeparatorsAndZeroAsBlankOnlyWhenAsked)
{
    // Separators are inserted every three digits: 1234567 gives 1,234,567.
    EXPECT_EQ(DocAmountText("1234567", false), "1,234,567");
    // The separator in the input is ignored, and 1234.5 rounds up to 1,235.
    EXPECT_EQ(DocAmountText("1,234.5", false), "1,235");
    EXPECT_EQ(DocAmountText("0", false), "0");
    // Zero is blanked only when the second argument is true; non-numeric text such as 未定 is kept
    // as written.
    EXPECT_EQ(DocAmountText("0", true), "");
    EXPECT_EQ(DocAmountText("", true), "");
    EXPECT_EQ(DocAmountText("未定", true), "未定");
}

TEST(DocCompose, PostcodeOnlyWithSevenCharacters)
{
    // The default prefix is 〒, and the seven characters split after the third: 1234567 gives
    // 123-4567. An empty prefix (113) drops the mark.
    EXPECT_EQ(DocPostcodeText("1234567"), "〒123-4567");
    EXPECT_EQ(DocPostcodeText("1234567", QString()), "123-4567");
    // Six or eight characters give nothing. "123 4567" also has eight characters, so it is refused
    // too.
    EXPECT_EQ(DocPostcodeText("123456"), "");
    EXPECT_EQ(DocPostcodeText("12345678"), "");
    EXPECT_EQ(DocPostcodeText("123 4567"), "");
}

TEST(DocCompose, AgencyPeriodFollowsTheFirstTwoCharactersOfTheCategory)
{
    // The master keeps one period per category under Ininkikan-In-<category>. Start and end dates
    // are stored only for Buppin.
    const auto master = storeWith({{"ShinseikikanMei", "Velmar市"},
                                   {"Ininkikan-In-Koji", "工事期間"},
                                   {"Ininkikan-In-Gyomu", "測量期間"},
                                   {"Ininkikan-In-Buppin", "物品期間"},
                                   {"IninkikanKaishi-In-Buppin", "2027/04/01"},
                                   {"IninkikanShuryo-In-Buppin", "2029/03/31"}});
    const struct
    {
        const char* code;
        const char* period;
    } cases[] = {{"0100000000", "工事期間"}, {"0200000000", "測量期間"}, {"0200000001", "測量期間"},
                 {"0300000000", "物品期間"}, {"0400000000", ""},         {"", ""}};
    for (const auto& c : cases) {
        const DocAgency agency =
            DocReadAgency(*master, DocPeriodCategoryOf(QString::fromUtf8(c.code)));
        // The agency name is read whatever the category.
        EXPECT_EQ(agency.ShinseikikanMei, "Velmar市");
        EXPECT_EQ(agency.Ininkikan, QString::fromUtf8(c.period)) << c.code;
    }
    // Reading Buppin directly returns the start and end dates that only that category holds.
    const DocAgency goods = DocReadAgency(*master, DocPeriodCategory::Buppin);
    EXPECT_EQ(goods.IninkikanKaishi, "2027/04/01");
    EXPECT_EQ(goods.IninkikanShuryo, "2029/03/31");
}
