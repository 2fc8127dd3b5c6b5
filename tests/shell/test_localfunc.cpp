/*
 * Table-driven checks of the shell's free helpers: FormatVarText turning a variant into display
 * text by a kind code, the numeric and slash-date text tests, variant conversion to int or float
 * with a fallback, folder creation and known-folder lookup, the program path, UTF-8 conversion and
 * the two name sanitizers. Each test feeds a list of inputs and compares exact outputs, so a
 * changed rule shows up as the one row that differs. One test moves the process's working
 * directory into a temporary folder and puts it back before its checks.
 */
#include "shell/LocalFunc.h"
#include "support/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One parameter row: the value to format, the fallback text, the kind code and the exact text
// expected.
struct FormatCase
{
    // Holds a null variant, strings, a double, an int or a QDate, so both parsed text and typed
    // values are covered.
    QVariant value;
    QString def;
    // Kind codes as the rows use them: 0 plain text, 1 grouped whole number, 2 text with every
    // comma removed, 3 era date with spaces, 4 era date without, and 7 an unknown kind that gives
    // empty text.
    int kind;
    QString expected;
};

// Found by gtest through argument lookup to label a failing parameter; the value's text and the
// kind are enough to find the row in the table.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value.toString().toStdString() << " kind " << c.kind;
}

// Empty; it only binds the test to the FormatCase parameter type.
class FormatVarTextTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatVarTextTest, GivesDisplayText)
{
    const FormatCase& c = GetParam();
    // Exact comparison, so spacing, era names and separators must all match.
    EXPECT_EQ(FormatVarText(c.value, c.def, c.kind), c.expected);
}

// A fallback no formatting can produce, so a row that falls back is told apart from one that
// formats to empty text: an empty QString gives empty text with kind 0 or 1 but kDef with kind 4.
const QString kDef = QStringLiteral("DEF");

// Worked rows: kind 1 on "1,234.5" drops the comma, rounds 1234.5 to 1235 and groups it as
// "1,235"; "-0.4" rounds to zero and shows no sign; the 17-digit amount comes back digit for
// digit. Kind 1 on a non-number returns it with commas removed, "a,bc" giving "abc". 1899/12/30
// and 1899/12/31 count as empty dates and give the fallback, while 1900/01/01 is formatted. A day
// either side of each era change checks that the era switches on the right day.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FormatVarTextTest,
    ::testing::Values(
        // Null gives the default whatever the kind.
        FormatCase{QVariant(), kDef, 0, kDef}, FormatCase{QVariant(), kDef, 1, kDef},
        FormatCase{QVariant(), kDef, 4, kDef},
        // Plain and comma-free text.
        FormatCase{QStringLiteral("1,234"), kDef, 0, QStringLiteral("1,234")},
        FormatCase{QString(), kDef, 0, QString()},
        FormatCase{QStringLiteral("1,234,567"), kDef, 2, QStringLiteral("1234567")},
        FormatCase{QStringLiteral("a,b"), kDef, 2, QStringLiteral("ab")},
        // Thousands separators; commas are removed before the number test.
        FormatCase{QStringLiteral("1234567"), kDef, 1, QStringLiteral("1,234,567")},
        FormatCase{QStringLiteral("1,234.5"), kDef, 1, QStringLiteral("1,235")},
        FormatCase{QStringLiteral("-1234.5"), kDef, 1, QStringLiteral("-1,235")},
        FormatCase{QStringLiteral("999"), kDef, 1, QStringLiteral("999")},
        // An amount field holds up to 17 digits; a double would change the last ones.
        FormatCase{QStringLiteral("12345678901234567"), kDef, 1,
                   QStringLiteral("12,345,678,901,234,567")},
        FormatCase{QStringLiteral("-0.4"), kDef, 1, QStringLiteral("0")},
        FormatCase{QVariant(1234567.0), kDef, 1, QStringLiteral("1,234,567")},
        FormatCase{QVariant(-1000000), kDef, 1, QStringLiteral("-1,000,000")},
        FormatCase{QStringLiteral("abc"), kDef, 1, QStringLiteral("abc")},
        FormatCase{QStringLiteral("a,bc"), kDef, 1, QStringLiteral("abc")},
        FormatCase{QString(), kDef, 1, QString()},
        // Era dates, both forms, across the era boundaries.
        FormatCase{QStringLiteral("2019/05/01"), kDef, 4, QStringLiteral("令和1年5月1日")},
        FormatCase{QStringLiteral("2019/05/01"), kDef, 3, QStringLiteral("令和 1 年 5 月 1 日")},
        FormatCase{QStringLiteral("2019/5/1"), kDef, 4, QStringLiteral("令和1年5月1日")},
        FormatCase{QStringLiteral("2019/04/30"), kDef, 4, QStringLiteral("平成31年4月30日")},
        FormatCase{QStringLiteral("2019/04/30"), kDef, 3, QStringLiteral("平成 31 年 4 月 30 日")},
        FormatCase{QStringLiteral("1989/01/08"), kDef, 4, QStringLiteral("平成1年1月8日")},
        FormatCase{QStringLiteral("1989/01/08"), kDef, 3, QStringLiteral("平成 1 年 1 月 8 日")},
        FormatCase{QStringLiteral("1989/01/07"), kDef, 4, QStringLiteral("昭和64年1月7日")},
        FormatCase{QStringLiteral("1989/01/07"), kDef, 3, QStringLiteral("昭和 64 年 1 月 7 日")},
        FormatCase{QStringLiteral("1926/12/25"), kDef, 4, QStringLiteral("昭和1年12月25日")},
        FormatCase{QStringLiteral("1912/07/30"), kDef, 4, QStringLiteral("大正1年7月30日")},
        FormatCase{QStringLiteral("1912/07/29"), kDef, 4, QStringLiteral("明治45年7月29日")},
        FormatCase{QStringLiteral("2025/12/31"), kDef, 4, QStringLiteral("令和7年12月31日")},
        FormatCase{QVariant(QDate(2019, 5, 1)), kDef, 4, QStringLiteral("令和1年5月1日")},
        // Dates without an era name keep the Western year.
        FormatCase{QStringLiteral("1850/03/01"), kDef, 4, QStringLiteral("1850年3月1日")},
        FormatCase{QStringLiteral("1850/03/01"), kDef, 3, QStringLiteral("1850 年 3 月 1 日")},
        // The empty-date markers and non-dates give the default.
        FormatCase{QStringLiteral("1899/12/30"), kDef, 4, kDef},
        FormatCase{QStringLiteral("1899/12/31"), kDef, 3, kDef},
        FormatCase{QStringLiteral("1900/01/01"), kDef, 4, QStringLiteral("明治33年1月1日")},
        FormatCase{QStringLiteral("abc"), kDef, 4, kDef},
        FormatCase{QStringLiteral("2019/02/30"), kDef, 3, kDef},
        FormatCase{QString(), kDef, 4, kDef},
        // Unknown kind: empty.
        FormatCase{QStringLiteral("abc"), kDef, 7, QString()}));

// The accepted form is an optional sign, digits with an optional point (either side of it may be
// empty, not both) and an optional exponent that needs digits; spaces, commas and full-width
// digits are refused.
TEST(IsNumericTextTest, AcceptsOnlyPlainNumericSyntax)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"1,000", false}, {"1e3", true},    {"-1.5", true}, {"+.5", true},   {"1.", true},
        {"0", true},      {"", false},      {" 1", false},  {"1 ", false},   {".", false},
        {"1e", false},    {"1.2.3", false}, {"abc", false}, {"１２", false}, {"1E-2", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsNumericText(text), expected) << text.toStdString();
}

// A date needs a four-digit year, then month and day with or without leading zeros, joined by
// slashes only, naming a real day: 2020/02/29 passes as a leap day, 2019/02/29 fails, and trailing
// text fails.
TEST(IsDateTextTest, AcceptsSlashDatesWithOrWithoutLeadingZeros)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"2019/05/01", true},  {"2019/5/1", true},     {"2020/02/29", true}, {"2019/02/29", false},
        {"2019/13/01", false}, {"2019-05-01", false},  {"19/5/1", false},    {"", false},
        {"abc", false},        {"2019/05/01x", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsDateText(text), expected) << text.toStdString();
}

// Numeric text is read as a float and rounded with halves going to the even neighbour: 12.5 gives
// 12, 13.5 gives 14, and "1e3" gives 1000.
TEST(VarToIntDefTest, ConvertsNumericTextAndFallsBack)
{
    EXPECT_EQ(VarToIntDef(QStringLiteral("12"), -1), 12);
    EXPECT_EQ(VarToIntDef(QStringLiteral("-7"), -1), -7);
    EXPECT_EQ(VarToIntDef(QStringLiteral("1e3"), -1), 1000);
    EXPECT_EQ(VarToIntDef(QStringLiteral("12.5"), -1), 12);
    EXPECT_EQ(VarToIntDef(QStringLiteral("13.5"), -1), 14);
    // Non-numeric text, empty text and a null variant all give the fallback.
    EXPECT_EQ(VarToIntDef(QStringLiteral("abc"), -1), -1);
    EXPECT_EQ(VarToIntDef(QStringLiteral(""), -1), -1);
    EXPECT_EQ(VarToIntDef(QVariant(), -1), -1);
    // Too large for 32 bits: the conversion fails.
    EXPECT_EQ(VarToIntDef(QStringLiteral("1e20"), -1), 0);
}

// Slash-date text becomes a day serial with 1899/12/30 as day 0: 1899/12/31 is 1.0 and 2019/05/01
// is 43586.0; non-numbers and null give the fallback.
TEST(VarToFloatDefTest, ConvertsNumbersAndDatesToSerials)
{
    EXPECT_DOUBLE_EQ(VarToFloatDef(QStringLiteral("1.5"), -1), 1.5);
    EXPECT_DOUBLE_EQ(VarToFloatDef(QStringLiteral("1899/12/31"), -1), 1.0);
    EXPECT_DOUBLE_EQ(VarToFloatDef(QStringLiteral("2019/05/01"), -1), 43586.0);
    EXPECT_DOUBLE_EQ(VarToFloatDef(QStringLiteral("abc"), -1), -1.0);
    EXPECT_DOUBLE_EQ(VarToFloatDef(QVariant(), -2), -2.0);
}

TEST(ForceFolderTest, EmptyPathCreatesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The working directory is moved into the empty temporary folder, so anything an empty path
    // might create lands there and shows in the listing.
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const bool result = ForceFolder(QString());
    const QStringList entries = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    // The listing is already taken; the old directory is put back before any check runs.
    QDir::setCurrent(old);
    EXPECT_FALSE(result);
    EXPECT_TRUE(entries.isEmpty());
}

TEST(ForceFolderTest, CreatesAllMissingParents)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/a/b/c");
    // Three missing levels are made in one call; calling again on the folder that now exists still
    // returns true.
    EXPECT_TRUE(ForceFolder(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(ForceFolder(path)); // existing folder: still true
}

TEST(GetKnownFolderTest, TrailingSeparatorIsExactlyOneOrNone)
{
    // Kinds 1 to 4 and -1 must each name a folder: with the flag set the text ends in exactly one
    // '/', without it in none, and only forward slashes appear.
    for (int kind : {1, 2, 3, 4, -1}) {
        const QString with = GetKnownFolder(kind, true);
        const QString without = GetKnownFolder(kind, false);
        ASSERT_FALSE(with.isEmpty()) << kind;
        EXPECT_TRUE(with.endsWith('/')) << kind;
        EXPECT_FALSE(with.endsWith(QStringLiteral("//"))) << kind;
        EXPECT_FALSE(without.endsWith('/')) << kind;
        EXPECT_EQ(with, without + '/') << kind;
        EXPECT_FALSE(with.contains('\\')) << kind;
    }
    // Kinds 0 and 5 lie outside the known set and give empty text; -1 is the folder holding the
    // running executable.
    EXPECT_EQ(GetKnownFolder(0, true), QString());
    EXPECT_EQ(GetKnownFolder(5, false), QString());
    EXPECT_EQ(GetKnownFolder(-1, false), QFileInfo(GetExeFilePath()).absolutePath());
}

TEST(GetExeFilePathTest, NamesThisTestProgram)
{
    // Compared with the bare file name of this test binary, with no extension.
    EXPECT_EQ(QFileInfo(GetExeFilePath()).fileName(), QStringLiteral("test_localfunc"));
}

TEST(Utf8Test, RoundTripsJapaneseText)
{
    // Mixes characters beyond the basic kanji range, a circled digit, a squared abbreviation and
    // an apostrophe, so the encoding is checked on more than ASCII.
    const QString text = QStringLiteral("髙﨑①㈱ O'Brien");
    const QByteArray bytes = ToUTF8(text);
    // ToUTF8 must give the same bytes as Qt's own encoder, and FromUTF8 must invert it exactly.
    EXPECT_EQ(bytes, text.toUtf8());
    EXPECT_EQ(FromUTF8(bytes), text);
}

TEST(SafePathComponentTest, NeverLeavesItsFolder)
{
    // Worked rows: "../../etc" loses both separators and both dot pairs and gives "etc"; "a..b"
    // gives "ab"; control characters are dropped; text of only dots or separators, even with
    // spaces round it, becomes empty.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Velmar市", "Velmar市"},
        {"../../etc", "etc"},
        {"a/b", "ab"},
        {"a\\b", "ab"},
        {"..", ""},
        {"...", ""},
        {" .. ", ""},
        {"/", ""},
        {QStringLiteral("x\u0001y\ty\n"), "xyy"},
        {"a..b", "ab"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        const QString result = SafePathComponent(input);
        EXPECT_EQ(result, expected) << input.toStdString();
        // Checked on every row whatever the expected text: no separator survives and the result is
        // never a lone dot.
        EXPECT_FALSE(result.contains('/') || result.contains('\\'));
        EXPECT_NE(result, QStringLiteral("."));
    }
}

// A company's trade name as a folder name that Windows and a CD take as it is.
TEST(SafeFileNameTest, ReplacesWhatAFileNameCannotHold)
{
    // Reserved characters and controls become '_', ideographic and ASCII spaces are trimmed from
    // both ends, trailing dots and spaces are dropped, and the length is capped at 64. "../.."
    // shows the order: the slash gives ".._..", then the trailing dots go, leaving ".._"; "..."
    // has only trailing dots and becomes empty.
    const std::vector<std::pair<QString, QString>> cases = {
        {"株式会社青葉建設", "株式会社青葉建設"},
        {"A/B\\C", "A_B_C"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {QStringLiteral("x\u0001y\tz"), "x_y_z"},
        {QStringLiteral("\u3000 株式会社 みどり\u3000"), "株式会社 みどり"},
        {"../..", ".._"},
        {"...", ""},
        {"有限会社. ", "有限会社"},
        {QString(70, QChar(u'建')), QString(64, QChar(u'建'))},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        const QString result = SafeFileName(input);
        EXPECT_EQ(result, expected) << input.toStdString();
        EXPECT_FALSE(result.contains('/') || result.contains('\\'));
    }
}

} // namespace
