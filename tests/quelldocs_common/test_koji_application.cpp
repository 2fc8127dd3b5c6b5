// The construction application set: the application form, the completed works and the
// qualified staff counts.
#include "QuellDocTest.h"
#include "storage/TXMLIniFile.h"

#include <algorithm>
#include <random>

namespace {

const QString kSummarySection = QStringLiteral("/GijutsushokuinsokatsuJoho_Koji");
const QString kSummaryList = QStringLiteral("GijutsushokuinsokatsuList_Koji");

class QuellKoji : public QuellDocTest
{
protected:
    // The staff figures as (page, y1, text), in a stable order.
    QList<QList<QVariant>> figures() const
    {
        QList<QList<QVariant>> out;
        for (const auto& e : m_canvas.entries()) {
            if (e.x1 == 1815 && e.x2 == 1940 && !e.text.isEmpty())
                out << QList<QVariant>{e.page, e.y1, e.text};
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return std::make_pair(a[0].toInt(), a[1].toInt()) <
                   std::make_pair(b[0].toInt(), b[1].toInt());
        });
        return out;
    }
    // The figure drawn at a page and top, or an empty text.
    QString figureAt(int page, int y1) const
    {
        for (const auto& f : figures()) {
            if (f[0].toInt() == page && f[1].toInt() == y1)
                return f[2].toString();
        }
        return QString();
    }

    // The K0500 rows: (row, name) and the amounts by row top.
    QStringList k0500Names() const
    {
        QStringList out;
        for (const auto& e : m_canvas.entries()) {
            if (e.x1 == 430 && e.y1 >= 520 && e.y1 < 2690)
                out << e.text;
        }
        return out;
    }
};

QuellRow summaryItem(int code, const QString& count)
{
    return {{QStringLiteral("ShikakuNo"), QString::number(code)},
            {QStringLiteral("Shokuinsu"), count}};
}

} // namespace

TEST_F(QuellKoji, TheLineOfACodeFollowsTheTable)
{
    const struct
    {
        int code;
        int line;
    } cases[] = {{10, 1},     {1540, 56},  {1550, 57}, {2890, 112}, {1900, 113},
                 {2980, 131}, {610, 132},  {640, 137}, {7030, 138}, {990, 140},
                 {9980, 141}, {9990, 142}, {0, 0},     {11, 0},     {-10, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(m_printer.k0600_Yushikakushasu(c.code), c.line) << c.code;
}

TEST_F(QuellKoji, TheStaffCountsOfACompleteListFillTheirLines)
{
    useEntry();
    m_printer.K0600_Shinseisho3();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>(3, poPortrait));
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(markOn(p));
        EXPECT_TRUE(m_canvas.find(QStringLiteral("- %1 -").arg(p))) << p;
    }
    // Line L holds L mod 7 ("#,###": 0 is blank): line 1 at y 480 of page 1, line 57 the
    // first of page 2, line 140 the 28th of page 3.
    EXPECT_EQ(figureAt(1, 480), QStringLiteral("1"));
    EXPECT_EQ(figureAt(1, 480 + 40 * 6), QString()) << "line 7: 0";
    EXPECT_EQ(figureAt(2, 480), QStringLiteral("1")) << "line 57";
    EXPECT_EQ(figureAt(3, 480 + 40 * 27), QString()) << "line 140: 0";
    EXPECT_EQ(figureAt(3, 480 + 40 * 26), QStringLiteral("6")) << "line 139";
    // The foot of page 3: holders, total, persons.
    EXPECT_EQ(figureAt(3, 2240), QStringLiteral("6"));
    EXPECT_EQ(figureAt(3, 2290), QStringLiteral("245"));
    EXPECT_EQ(figureAt(3, 2330), QStringLiteral("120"));
}

// The page of a figure follows from its line, not from the codes that opened pages.
TEST_F(QuellKoji, TheStaffCountsStayOnTheirLinesWithCodesMissingOrShuffled)
{
    useEntry();
    m_printer.K0600_Shinseisho3();
    const auto complete = figures();

    QList<QuellRow> shuffled = quellStaffSummary();
    std::mt19937 random(18);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    setList(kSummarySection, kSummaryList, shuffled);
    m_printer.K0600_Shinseisho3();
    EXPECT_EQ(figures(), complete);

    // Without 1550 and 1900 (the codes that opened pages 2 and 3): the same places, less
    // those two lines.
    QList<QuellRow> missing;
    for (const QuellRow& r : quellStaffSummary()) {
        if (r[0].second != u"1550" && r[0].second != u"1900")
            missing << r;
    }
    setList(kSummarySection, kSummaryList, missing);
    m_printer.K0600_Shinseisho3();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    auto expected = complete;
    expected.removeIf([](const auto& f) { return f[0].toInt() != 1 && f[1].toInt() == 480; });
    EXPECT_EQ(figures(), expected);
}

TEST_F(QuellKoji, TheStaffCountsWithoutAListStillHaveTheirThreePages)
{
    const struct
    {
        const char* codes[3];
        QList<QList<QVariant>> expected;
    } cases[] = {
        // Codes that are no number, or have no line, print nothing.
        {{"abc", "11", "99999999999"}, {{3, 2240, "6"}}},
        {{" 1130 ", "0010", ""}, {{1, 480, "7"}, {1, 840, "5"}, {3, 2240, "6"}}},
    };
    for (const auto& c : cases) {
        useEntry();
        setList(kSummarySection, kSummaryList,
                {summaryItem(0, {}),
                 {{QStringLiteral("ShikakuNo"), QString::fromLatin1(c.codes[0])},
                  {QStringLiteral("Shokuinsu"), QStringLiteral("5")}},
                 {{QStringLiteral("ShikakuNo"), QString::fromLatin1(c.codes[1])},
                  {QStringLiteral("Shokuinsu"), QStringLiteral("7")}}});
        m_printer.K0600_Shinseisho3();
        ASSERT_EQ(m_canvas.PageCount(), 3);
        EXPECT_EQ(figures(), c.expected) << c.codes[0];
    }
    // No summary list at all, holders 0: three empty pages.
    useEntry();
    removeNode(kSummarySection, kSummaryList);
    {
        TXMLIniFile xml(workingCopy());
        xml.OpenNode(QStringLiteral("/GijutsushokuimmeiboJoho_Koji"), false);
        xml.WriteString(QStringLiteral("KanrigijutsushaSu"), QStringLiteral("0"));
        xml.UpdateFile();
    }
    m_printer.K0600_Shinseisho3();
    EXPECT_EQ(m_canvas.PageCount(), 3);
    EXPECT_TRUE(figures().isEmpty());
    // No working copy: one page with the mark only.
    QFile::remove(workingCopy());
    m_printer.K0600_Shinseisho3();
    EXPECT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(markOn(1));
    EXPECT_EQ(m_canvas.entries().size(), 4);
}

TEST_F(QuellKoji, TheCompletedWorksListTheAppliedTypesAndTheirTotal)
{
    useEntry();
    m_printer.K0500_Shinseisho2();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    // Applied: 1, 2, 5, 9, 29 (3 is a blank pick); 9's amount was typed with its comma.
    EXPECT_EQ(k0500Names(),
              QStringList({"土木一式", "建築一式", "とび・土工・コンクリート", "管", "解体工事"}));
    for (const char* amount : {"1,500", "2,500", "5,500", "1,200", "29,500"})
        EXPECT_TRUE(m_canvas.find(QString::fromUtf8(amount))) << amount;
    const auto total = m_canvas.find(QStringLiteral("40,200"));
    ASSERT_TRUE(total);
    EXPECT_EQ(total->y1, 2690);

    // A text that is no number prints as stored and stays out of the total; no applied
    // type leaves the total empty.
    QList<QuellRow> rows = {
        {{QStringLiteral("ShinseiFlag"), QStringLiteral("○")},
         {QStringLiteral("No1"), QStringLiteral("1")},
         {QStringLiteral("KanseikojidakaNenheikin"), QStringLiteral("不明")}},
        {{QStringLiteral("ShinseiFlag"), QStringLiteral("○")},
         {QStringLiteral("No1"), QStringLiteral("2")},
         {QStringLiteral("KanseikojidakaNenheikin"), QStringLiteral("300")}},
        {{QStringLiteral("ShinseiFlag"), QString()},
         {QStringLiteral("No1"), QStringLiteral("3")},
         {QStringLiteral("KanseikojidakaNenheikin"), QStringLiteral("9000")}},
    };
    setList(QStringLiteral("/KeishinJoho"), QStringLiteral("KeishinList"), rows);
    m_printer.K0500_Shinseisho2();
    EXPECT_TRUE(m_canvas.find(QStringLiteral("不明")));
    EXPECT_EQ(m_canvas.find(QStringLiteral("300"))->y1, 590);
    EXPECT_FALSE(m_canvas.find(QStringLiteral("9,000")));
    const auto sum = m_canvas.withText(QStringLiteral("300"));
    EXPECT_EQ(sum.size(), 2) << "the row and the total";

    for (auto& r : rows)
        r[0].second.clear();
    setList(QStringLiteral("/KeishinJoho"), QStringLiteral("KeishinList"), rows);
    m_printer.K0500_Shinseisho2();
    EXPECT_TRUE(k0500Names().isEmpty());
    for (const auto& e : m_canvas.entries())
        EXPECT_FALSE(e.y1 == 2690 && e.x1 == 1310 && !e.text.isEmpty()) << e.text.toStdString();
}

// 31 rows: a 32nd and 33rd applied type are "ほか 2 件" on the last row, not over the total.
TEST_F(QuellKoji, TheCompletedWorksStopAtTheirLastRow)
{
    useEntry({}, QuellEntryKind::Maximal);
    m_printer.K0500_Shinseisho2();
    const auto more = m_canvas.find(QStringLiteral("ほか 2 件"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->y1, 520 + 70 * 30);
    // Nothing but the total reaches the total row.
    for (const auto& e : m_canvas.entries()) {
        if (e.y1 >= 2690 && e.y1 < 2760 && !e.text.isEmpty()) {
            EXPECT_TRUE(e.text == u"合　　計" || e.x1 == 1310) << e.text.toStdString();
        }
    }
    // The total counts every applied type, the two left out included: 1000·n + 500 for
    // n = 1 … 33 but 9, which was typed "1,200".
    long long sum = 0;
    for (int n = 1; n <= 33; ++n)
        sum += n == 9 ? 1200 : 1000 * n + 500;
    EXPECT_TRUE(m_canvas.find(QLocale(QLocale::English).toString(sum))) << sum;
}

TEST_F(QuellKoji, TheApplicationFormPrintsTheApplicantAndTheStaff)
{
    useEntry();
    m_printer.K0400_Shinseisho1();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poLandscape});
    for (const char* text :
         {"一般競争（指名競争）参加資格審査申請書（建設工事）", "Quell町長　殿",
          "令和 9 年 1 月 15 日", "0776-12-3456", "0776-12-3457", "35", "8", "4", "49", "5"})
        EXPECT_TRUE(m_canvas.find(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(
        m_canvas.find(QStringLiteral("　令和9・10年度において、貴 Quell町で行われる建設工事に係る"
                                     "競争に参加する資格の審査を申請します。")));
    // Shokuinsu2 (sales) has no column.
    EXPECT_FALSE(m_canvas.find(QStringLiteral("2"), QStringLiteral("TextRectRC")));

    // A zero count is blank; one typed with its comma prints as typed.
    {
        TXMLIniFile xml(workingCopy());
        xml.OpenNode(QStringLiteral("/YakuinJugyoinsuJoho"), false);
        xml.WriteString(QStringLiteral("Shokuinsu1"), QStringLiteral("0"));
        xml.WriteString(QStringLiteral("Shokuinsu3"), QStringLiteral("1,200"));
        xml.UpdateFile();
    }
    m_printer.K0400_Shinseisho1();
    EXPECT_TRUE(m_canvas.find(QStringLiteral("1,200")));
    for (const auto& e : m_canvas.entries())
        EXPECT_FALSE(e.x1 == 500 && e.y1 == 1830 && !e.text.isEmpty()) << e.text.toStdString();
}
