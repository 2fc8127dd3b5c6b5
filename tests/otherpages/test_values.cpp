// The value rules of the business types pages: codes between cell and file, the
// share-of-sales arithmetic, the heading band's vertical captions.
#include "pagerows/MasterKinds.h"
#include "pagerows/SalesRatio.h"
#include "pages/GridHeadingBand.h"
#include "pages/KibogyoshuCodes.h"

#include <gtest/gtest.h>

namespace kc = kibogyoshucodes;

// fromCell turns a cell's text into two codes by rule; text that is not wholly digits gives 0 for
// both.
TEST(KibogyoshuCodes, CellToStoredCodes)
{
    // Each entry is code, parent, name: sub-kind 13 belongs to parent 2, which is why cell "13"
    // gives no1 2 and no2 13, while unknown "99" gives no1 0 and no2 99.
    const MasterKinds subKinds({{13, 2, "工事監理（建築）"}, {49, 4, "地質調査"}});
    struct Case
    {
        const char* what;
        QString cell;
        kc::Rule rule;
        // Used only by GoodsSub: "0312" with widths 4 and 2 gives no1 3 from "03" and no2 312;
        // "205" with 3 and 1 gives 2 and 205.
        int no2Chars;
        int no1Chars;
        int no1;
        int no2;
    };
    const QList<Case> cases = {
        {"Velmar kind", "05", kc::Rule::Kind, 0, 0, 5, 0},
        {"Velmar kind 42", "42", kc::Rule::Kind, 0, 0, 42, 0},
        {"Velmar empty cell counts 00", "", kc::Rule::Kind, 0, 0, 0, 0},
        {"Velmar text", "ab", kc::Rule::Kind, 0, 0, 0, 0},
        {"Velmar digit then text", "5x", kc::Rule::Kind, 0, 0, 0, 0},
        {"building management number", "06", kc::Rule::KindNumber, 0, 0, 6, 0},
        {"building management 43", "43", kc::Rule::KindNumber, 0, 0, 43, 0},
        {"building management text", "4a", kc::Rule::KindNumber, 0, 0, 0, 0},
        {"consultant sub-kind with parent", "13", kc::Rule::ConsultantSub, 0, 0, 2, 13},
        {"consultant sub-kind 49", "49", kc::Rule::ConsultantSub, 0, 0, 4, 49},
        {"consultant sub-kind unknown", "99", kc::Rule::ConsultantSub, 0, 0, 0, 99},
        {"consultant not a number", "x1", kc::Rule::ConsultantSub, 0, 0, 0, 0},
        {"Quell goods 205", "205", kc::Rule::GoodsSub, 3, 1, 2, 205},
        {"Darnow goods 0312", "0312", kc::Rule::GoodsSub, 4, 2, 3, 312},
        {"Darnow goods 1501", "1501", kc::Rule::GoodsSub, 4, 2, 15, 1501},
        {"goods not a number", "abc", kc::Rule::GoodsSub, 3, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kc::Codes codes = kc::fromCell(c.cell, c.rule, subKinds, c.no2Chars, c.no1Chars);
        EXPECT_EQ(codes.no1, c.no1);
        EXPECT_EQ(codes.no2, c.no2);
    }
    // cellText pads the code with leading zeros to the given width: 5 at width 2 becomes "05", and
    // 205 at width 3 stays "205".
    EXPECT_EQ(kc::cellText(5, 2), "05");
    EXPECT_EQ(kc::cellText(205, 3), "205");
    EXPECT_EQ(kc::cellText(312, 4), "0312");
}

// Typed text is clamped to 0 through 100: commas are dropped ("1,2" gives 12), while empty,
// non-numeric or negative input gives 0. Values keep four decimals, so 0.00005 rounds up to
// 0.0001.
TEST(SalesRatio, EditorTextBecomesAClampedShare)
{
    struct Case
    {
        QString typed;
        QString cell;
    };
    const QList<Case> cases = {
        {"60", "60"}, {"12.5", "12.5"}, {"150", "100"}, {"100.0", "100"},      {"", "0"},
        {"abc", "0"}, {"1,2", "12"},    {".5", "0.5"},  {"0.00005", "0.0001"}, {"-3", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(salesratio::shortest(salesratio::fromEditor(c.typed)), c.cell)
            << c.typed.toStdString();
}

// otherSales returns fixed point, where 0.1 is 1000 units below kHundred; empty and non-numeric
// cells are skipped. Example: 100 − 12.5 − 0.25 = 87.25, shown as "87.3".
TEST(SalesRatio, OtherSalesIsHundredMinusEveryNumericCell)
{
    using namespace salesratio;
    EXPECT_EQ(oneDecimal(otherSales({})), "100.0");
    EXPECT_EQ(oneDecimal(otherSales({"60", "50"})), "-10.0");
    EXPECT_EQ(oneDecimal(otherSales({"12.5", "", "abc", "0.25"})), "87.3");
    // Exact in fixed point where doubles are not: 0.1 three times.
    EXPECT_EQ(otherSales({"0.1", "0.1", "0.1"}), kHundred - 3000);
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many.append("100");
    // Nothing clamps the result: 100 − 200 × 100 = −19900, shown with a thousands separator.
    EXPECT_EQ(oneDecimal(otherSales(many)), "-19,900.0");
}

// verticalText puts each character on its own line and replaces the long vowel mark with
// QChar(0xFF5C).
TEST(GridHeadingBand, VerticalCaptionsStandTheLongVowelUpright)
{
    EXPECT_EQ(GridHeadingBand::verticalText("製造"), "製\n造");
    EXPECT_EQ(GridHeadingBand::verticalText("リース"), QString("リ\n") + QChar(0xFF5C) + "\nス");
}
