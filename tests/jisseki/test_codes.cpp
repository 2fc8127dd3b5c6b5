// The business-type code between grid cell and file, for every rule.
#include "JissekiFixture.h"
#include "pages/JissekiCodeText.h"
#include "storage/TXMLIniFile.h"

namespace {

struct CodeCase
{
    const char* what;
    JissekiCode rule;
    QString cell;
    QString no1; // "<none>": not written
    QString no2;
    QString back; // the cell after reading the item again
};

// No members of its own; each CodeCase of the Rules instantiation runs WritesAndReadsBack once,
// reached through GetParam().
class CodeRule : public ::testing::TestWithParam<CodeCase>
{
};

QString valueOf(TXMLIniFile& ini, TXMLIniFile::Node item, const QString& key, bool* integer)
{
    if (!ini.ValueExists(key, item))
        return QStringLiteral("<none>");
    *integer = ini.GetNodeType(key, item) == TXMLNodeType::xdtInteger;
    return ini.ReadString(key, QString(), item);
}

} // namespace

TEST_P(CodeRule, WritesAndReadsBack)
{
    const CodeCase& c = GetParam();
    TXMLIniFile ini;
    // A fresh file gets /List here, and the Item created under it is its only child, so last_child
    // picks that Item.
    ini.OpenNode("/List", true);
    ini.CreateNode("Item");
    const TXMLIniFile::Node item = ini.CurrentNode().last_child();
    jissekicode::write(ini, item, c.rule, c.cell);

    bool no1Integer = false;
    bool no2Integer = false;
    EXPECT_EQ(valueOf(ini, item, "No1", &no1Integer), c.no1);
    EXPECT_EQ(valueOf(ini, item, "No2", &no2Integer), c.no2);
    // Codes are integers in the file, except Velmar's goods code, kept as typed.
    if (c.no1 != u"<none>") {
        EXPECT_EQ(no1Integer, c.rule != JissekiCode::Text);
    }
    if (c.no2 != u"<none>") {
        EXPECT_TRUE(no2Integer);
    }
    // Reading reverses the write as the table shows: TwoDigitsZero stores "420" as 42 and "010" as
    // 1 and reads them back as "420" and "010", while a stored 0 reads as "", so "abc" comes back
    // empty.
    EXPECT_EQ(jissekicode::read(ini, item, c.rule), c.back);
}

// Goods3 fills two keys: "105 " stores No1 1 and No2 105, and "599 ..." stores 5 and 599.
// TwoDigits keeps the leading number only, so a whole item starting "29 " stores 29 and reads back
// "29".
INSTANTIATE_TEST_SUITE_P(
    Rules, CodeRule,
    ::testing::Values(
        CodeCase{"velmar koji chosen", JissekiCode::TwoDigitsZero, "010", "1", "<none>", "010"},
        CodeCase{"empty is written as zero", JissekiCode::TwoDigitsZero, "", "0", "<none>", ""},
        CodeCase{"two digit number", JissekiCode::TwoDigitsZero, "420", "42", "<none>", "420"},
        CodeCase{"not digits", JissekiCode::TwoDigitsZero, "abc", "0", "<none>", ""},
        CodeCase{"quell gyomu four characters", JissekiCode::TwoDigitsZero, "010 ", "1", "<none>",
                 "010"},
        CodeCase{"tatemono", JissekiCode::TwoDigits, "06 ", "6", "<none>", "06"},
        CodeCase{"tatemono empty", JissekiCode::TwoDigits, "", "0", "<none>", ""},
        CodeCase{"darnow whole item", JissekiCode::TwoDigits, "29 解体工事", "29", "<none>", "29"},
        CodeCase{"velmar goods text", JissekiCode::Text, "010", "010", "<none>", "010"},
        CodeCase{"velmar goods empty", JissekiCode::Text, "", "", "<none>", ""},
        CodeCase{"quell goods", JissekiCode::Goods3, "105 ", "1", "105", "105"},
        CodeCase{"quell goods empty", JissekiCode::Goods3, "", "0", "0", ""},
        CodeCase{"quell goods not digits", JissekiCode::Goods3, "1a5", "0", "0", ""},
        CodeCase{"quell goods 599", JissekiCode::Goods3, "599 その他", "5", "599", "599"}),
    [](const ::testing::TestParamInfo<CodeCase>& info) {
        // Test names take only letters, digits and underscores, so "tatemono empty" runs as
        // "tatemono_empty".
        QString name = QString::fromUtf8(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

// The strange item holds "x" and "1.5", neither a whole number, and each checked rule reads them,
// like the missing keys, as "".
TEST(CodeRead, MissingOrStrangeStoredCodesReadAsNoCode)
{
    TXMLIniFile ini;
    ini.OpenNode("/List", true);
    ini.CreateNode("Item");
    const TXMLIniFile::Node empty = ini.CurrentNode().last_child();
    ini.CreateNode("Item");
    const TXMLIniFile::Node strange = ini.CurrentNode().last_child();
    ini.WriteString("No1", "x", strange);
    ini.WriteString("No2", "1.5", strange);

    // No code (0, as a cell left empty is stored) shows as an empty cell.
    EXPECT_EQ(jissekicode::read(ini, empty, JissekiCode::TwoDigitsZero), "");
    EXPECT_EQ(jissekicode::read(ini, empty, JissekiCode::TwoDigits), "");
    EXPECT_EQ(jissekicode::read(ini, empty, JissekiCode::Goods3), "");
    // A hand-edited file does not stop the load.
    EXPECT_EQ(jissekicode::read(ini, strange, JissekiCode::TwoDigitsZero), "");
    EXPECT_EQ(jissekicode::read(ini, strange, JissekiCode::Goods3), "");
}
