// K0600 申請書: the applicant's values in their boxes, the trade marks, the postcode cells,
// the delegate line and the past orders.
#include "KojiDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>
#include <set>
#include <tuple>

namespace {

using Box = std::tuple<int, int, int, int>;

// One expected draw: the canvas operation, its box as x1, x2, y1, y2 in the order textAt takes
// them, and the UTF-8 text.
struct Placed
{
    const char* op;
    int x1, x2, y1, y2;
    const char* text;
};

class K0600 : public KojiDocTest
{
protected:
    // Collects the box of every TextRectCC operation that draws the mark "○". A set ignores the
    // order of drawing and keeps a box once even if it is drawn twice.
    std::set<Box> marks() const
    {
        std::set<Box> out;
        for (const auto& e : m_canvas.withText(QStringLiteral("○"), QStringLiteral("TextRectCC")))
            out.insert({e.x1, e.x2, e.y1, e.y2});
        return out;
    }
};

} // namespace

// Prints the unedited full entry on one page and checks each value against the exact operation and
// box it must be drawn with.
TEST_F(K0600, FullEntryPrintsEveryValueInItsBox)
{
    m_printer.K0600_Shinseisho();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    const Placed expected[] = {
        {"TextOutLT", 350, 350, 300, 300, "令和9・10年度建設工事競争入札参加資格審査申請書"},
        {"TextRectRT", 1450, 1900, 450, 490, "令和 9 年 1 月 15 日"},
        {"TextRectLC", 770, 1900, 800, 820, "ヴェルマーケンセツ ホンテン"},
        {"TextRectLC", 770, 1900, 820, 860, "ヴェルマー建設株式会社 本店"},
        {"TextRectLC", 770, 1900, 930, 950, "ダイヒョウトリシマリヤク ヤマダ　タロウ"},
        {"TextRectLC", 770, 1840, 950, 990, "代表取締役 山田　太郎"},
        {"TextRectFit", 770, 980, 1020, 1090, "987"},
        {"TextRectFit", 1050, 1330, 1020, 1090, "0123"},
        {"TextRectLC", 770, 1170, 1120, 1160, "0123-45-6789"},
        {"TextRectLC", 1500, 1900, 1120, 1160, "0123-45-6790"},
        {"TextRectLC", 770, 1900, 1200, 1240, "info@velmar-kensetsu.example.jp"},
        {"TextRectLC", 770, 1900, 1280, 1320, "　有（所在地：Ostrel県Tarsel市）"},
        {"TextRectLT", 600, 1270, 2620, 2660, "総務部総務課"},
        {"TextRectLT", 600, 1270, 2660, 2700, "鈴木　花子"},
        {"TextRectLT", 1410, 1900, 2620, 2660, "0123-45-6789"},
        {"TextRectCC", 190, 1035, 1690, 1910, "令和 6 年 6 月 1 日"},
        {"TextRectCC", 1035, 1880, 1690, 1910, "Ostrel県知事 許可(特-4)第12345号"},
        {"TextRectCC", 615, 1015, 2460, 2610, "有"},
        {"TextRectCC", 1450, 1880, 2460, 2610, "無"},
    };
    // The failure message names the operation and the top-left corner, so a wrong or missing box
    // can be found in the list.
    for (const Placed& p : expected)
        EXPECT_EQ(textAt(p.op, p.x1, p.x2, p.y1, p.y2), QString::fromUtf8(p.text))
            << p.op << " " << p.x1 << "," << p.y1;

    // The address in its first row of 60 (it fits on one).
    EXPECT_EQ(wrappedRows(770, 1900, 650, 710),
              QStringList{
                  QStringLiteral("Ostrel県Velmar市中央町一丁目２番３号　ヴェルマー中央ビル５階")});

    // The permitted trades of the entry (1, 2, 5, 8, 9, 13, 16, 17, 22, 29), seven applied.
    EXPECT_EQ(marks().size(), 17u);
}

// Each row is trade number, permit, application choice and a fourth empty field. A permitted trade
// gets one mark in the permit line and, if applied with "○", a second mark 270 below. Trades
// without a permit, outside 1 to 29, or with a non-numeric number get none. For the full entry
// this gives 10 permit marks plus 7 application marks, the 17 counted in the first test.
TEST_F(K0600, TradeMarksFollowPermitAndApplicationByTradeNumber)
{
    edit([](TXMLIniFile& xml) {
        writeTradeRows(xml, {{"1", "特", "○", ""},
                             {"3", "", "○", ""},    // applied without a permit: no mark at all
                             {"15", "般", "", ""},  // last column of the first line
                             {"16", "般", "○", ""}, // ガラス: first column of the second line
                             {"20", "特", " ", ""}, // a blank choice is no application
                             {"29", "般", "○", ""},
                             {"31", "般", "○", ""}, // outside the grid
                             {"abc", "般", "○", ""}});
    });
    m_printer.K0600_Shinseisho();
    // Trades 1 to 15 use the first line (permit y 1980), trades from 16 the second (y 2120). The
    // column x is 615 + 84 × (position − 1); for example, trade 20 is position 5 on the second
    // line, so 615 + 4 × 84 = 951, and trade 15 gives 615 + 14 × 84 = 1791.
    const std::set<Box> expected = {
        {615, 705, 1980, 2050},   {615, 705, 2250, 2320},   // 1
        {1791, 1881, 1980, 2050},                           // 15
        {615, 705, 2120, 2190},   {615, 705, 2390, 2460},   // 16
        {951, 1041, 2120, 2190},                            // 20
        {1707, 1797, 2120, 2190}, {1707, 1797, 2390, 2460}, // 29
    };
    // The canvas dump is printed on mismatch so all drawn operations can be compared by eye.
    EXPECT_EQ(marks(), expected) << m_canvas.dump().toStdString();
}

// The postcode is split into its first three and last four characters only when it is exactly
// seven characters long. "987    " shows the trailing spaces are kept as the second cell, while 6,
// 8 or 0 characters draw neither cell.
TEST_F(K0600, PostcodeCellsOnlyForSevenCharacters)
{
    const struct
    {
        const char* code;
        const char* first;
        const char* last;
    } cases[] = {{"9870123", "987", "0123"},
                 {"987    ", "987", "    "},
                 {"987012", "", ""},
                 {"98701234", "", ""},
                 {"", "", ""}};
    for (const auto& k : cases) {
        edit([&](TXMLIniFile& xml) {
            xml.WriteString(QStringLiteral("Yubimbango"), QString::fromUtf8(k.code));
        });
        m_printer.K0600_Shinseisho();
        const QStringList first = textsAt("TextRectFit", 770, 980, 1020, 1090);
        const QStringList last = textsAt("TextRectFit", 1050, 1330, 1020, 1090);
        // An empty expected first cell stands for "neither cell drawn" and skips the text
        // comparison.
        if (*k.first == '\0') {
            EXPECT_TRUE(first.isEmpty() && last.isEmpty()) << k.code;
            continue;
        }
        EXPECT_EQ(first, QStringList{QString::fromUtf8(k.first)}) << k.code;
        EXPECT_EQ(last, QStringList{QString::fromUtf8(k.last)}) << k.code;
    }
}

// Only the flag "1" prints the line with the location; both "0" and an empty flag print the other
// line.
TEST_F(K0600, DelegateLineFollowsTheFlag)
{
    const struct
    {
        const char* flag;
        const char* line;
    } cases[] = {{"1", "　有（所在地：Ostrel県Tarsel市）"}, {"0", "　無"}, {"", "　無"}};
    for (const auto& k : cases) {
        edit([&](TXMLIniFile& xml) {
            xml.WriteString(QStringLiteral("DairininFlag"), QString::fromUtf8(k.flag));
        });
        m_printer.K0600_Shinseisho();
        EXPECT_EQ(textAt("TextRectLC", 770, 1900, 1280, 1320), QString::fromUtf8(k.line)) << k.flag;
    }
}

// With these three keys emptied, the delegate line is printed as its blank template, and each of
// the two past-order boxes prints both answers instead of one.
TEST_F(K0600, WithoutATradeNameBothAnswersAndTheBlankDelegateTemplate)
{
    edit([](TXMLIniFile& xml) {
        for (const char* key : {"HojinKubun", "ShogoMeisho", "Eigyosho"})
            xml.WriteString(QString::fromLatin1(key), QString());
    });
    m_printer.K0600_Shinseisho();
    EXPECT_EQ(textAt("TextRectLC", 770, 1900, 1280, 1320),
              QStringLiteral("　有（所在地：　　　　　　　　　　　　　　）　　　無"));
    EXPECT_EQ(textAt("TextRectCC", 615, 1015, 2460, 2610), QStringLiteral("有　　無"));
    EXPECT_EQ(textAt("TextRectCC", 1450, 1880, 2460, 2610), QStringLiteral("有　　無"));
}

// With the JissekiSokatsuJoho_Koji node deleted, neither past-order box is drawn at all, not even
// with a blank text.
TEST_F(K0600, PastOrdersOnlyOnceTheTrackRecordIsSaved)
{
    edit([](TXMLIniFile& xml) { xml.DeleteNode(QStringLiteral("JissekiSokatsuJoho_Koji")); });
    m_printer.K0600_Shinseisho();
    EXPECT_TRUE(textsAt("TextRectCC", 615, 1015, 2460, 2610).isEmpty());
    EXPECT_TRUE(textsAt("TextRectCC", 1450, 1880, 2460, 2610).isEmpty());
}

// Deleting the master file leaves the title without the period prefix that the full entry's title
// carries.
TEST_F(K0600, WithoutTheMasterListTheTitleHasNoPeriod)
{
    ASSERT_TRUE(QFile::remove(m_install.dm().MasterfilePath()));
    m_printer.K0600_Shinseisho();
    EXPECT_EQ(textAt("TextOutLT", 350, 350, 300, 300),
              QStringLiteral("建設工事競争入札参加資格審査申請書"));
}
