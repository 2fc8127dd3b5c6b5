// The consultants' application form and business form survey, and the construction check
// sheet.
#include "QuellDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

// Section and list names under which setList writes the registrations and the requested kinds in
// the working copy.
const QString kRegSection = QStringLiteral("/TorokuKyokaNoJoho_Gyomu");
const QString kRegList = QStringLiteral("TorokuKyokaNoList_Gyomu");
const QString kKindsSection = QStringLiteral("/ShinseiGyoshuJoho_Gyomu");
const QString kKindsList = QStringLiteral("ShinseiGyoshuList_Gyomu");

// One registration row with name 登録i and the given number and date.
QuellRow registration(int i, const QString& no, const QString& date)
{
    return {{QStringLiteral("TorokuMei"), QStringLiteral("登録%1").arg(i)},
            {QStringLiteral("TorokuNo"), no},
            {QStringLiteral("Torokunengappi"), date}};
}

// Numbers run 101 to 100+count, each dated 2020/04/01, so twelve rows print 第 101 号 to 第 112 号 and
// twelve 令和2年4月1日.
QList<QuellRow> registrations(int count)
{
    QList<QuellRow> rows;
    for (int i = 1; i <= count; ++i)
        rows << registration(i, QString::number(100 + i), QStringLiteral("2020/04/01"));
    return rows;
}

// One kind row: the No2 code, the wish flag (ShinseiFlag) and the registered flag (TorokuFlag).
QuellRow kind(const QString& No2, const QString& wish, const QString& registered)
{
    return {{QStringLiteral("No2"), No2},
            {QStringLiteral("ShinseiFlag"), wish},
            {QStringLiteral("TorokuFlag"), registered}};
}

class QuellGyomu : public QuellDocTest
{
protected:
    // The G1500 marks as (column, row) with row 1 登録 and 2 希望.
    QList<QPair<int, int>> surveyMarks() const
    {
        QList<QPair<int, int>> out;
        for (const auto& e : m_canvas.withText(QStringLiteral("○"))) {
            // Integer division from the left edge. An x1 of 246 + 20·42 = 1086 gives column 20,
            // and any other top than 1400 or 1500 gives row 0. The pairs keep withText's order.
            const int column = (e.x1 - 246) / 42;
            out << qMakePair(column, e.y1 == 1400 ? 1 : e.y1 == 1500 ? 2 : 0);
        }
        return out;
    }
};

} // namespace

TEST_F(QuellGyomu, TheApplicationFormHasThreePagesAlways)
{
    // Printed before any useEntry: the three landscape pages, their marks and captions stand
    // without entry data.
    m_printer.G1200_Shinseisho1();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>(3, poLandscape));
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(markOn(p));
    EXPECT_EQ(m_canvas.find(QStringLiteral("登録を受けている事業"))->page, 1);
    EXPECT_EQ(m_canvas.find(QStringLiteral("測量等実績高"))->page, 2);
    EXPECT_EQ(m_canvas.find(QStringLiteral("公共用地経験者"))->page, 2);
    EXPECT_EQ(m_canvas.find(QStringLiteral("自己資本額"))->page, 3);

    // With an entry the form still has three pages, and the sentence and contact values sit on
    // page 1.
    useEntry();
    m_printer.G1200_Shinseisho1();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_TRUE(m_canvas.find(
        QStringLiteral("　令和9・10年度において、貴 Quell町で行われる測量・建設コン"
                       "サルタント等業務に係る競争に参加する資格の審査を申請します。")));
    for (const char* text : {"0776-12-3458", "201", "info@quell-kensetsu.example.jp"})
        EXPECT_EQ(m_canvas.find(QString::fromUtf8(text))->page, 1) << text;
}

// Twelve cells: a thirteenth registration is "ほか 1 件", one text with the twelfth name
// so that the two are fitted alike. A row with only a name the page offers is no
// registration and takes no cell; a name typed without number or date is one.
TEST_F(QuellGyomu, TwelveRegistrationsFitAndMoreAreCounted)
{
    useEntry();
    // Exactly twelve registrations: all twelve dates and the last number print.
    setList(kRegSection, kRegList, registrations(12));
    m_printer.G1200_Shinseisho1();
    EXPECT_EQ(m_canvas.withText(QStringLiteral("令和2年4月1日")).size(), 12);
    EXPECT_TRUE(m_canvas.find(QStringLiteral("第 112 号")));
    EXPECT_TRUE(m_canvas.find(QStringLiteral("登録12")));

    // With thirteen, there are still twelve dates, and the thirteenth number is dropped. The
    // twelfth name alone is gone, replaced by the joined overflow text.
    setList(kRegSection, kRegList, registrations(13));
    m_printer.G1200_Shinseisho1();
    EXPECT_EQ(m_canvas.withText(QStringLiteral("令和2年4月1日")).size(), 12);
    EXPECT_FALSE(m_canvas.find(QStringLiteral("第 113 号")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("登録12")));
    const auto last = m_canvas.find(QStringLiteral("登録12　ほか 1 件"));
    ASSERT_TRUE(last);
    // Rows are 50 apart from 1690, so 1690 + 3·50 = 1840 is the fourth row. The expected box spans
    // 1938 to 2272 across and 1840 to 1890 down.
    EXPECT_EQ(last->y1, 1690 + 3 * 50) << "in the last row";
    EXPECT_EQ(entryBox(*last), QList<int>({1930 + 8, 1930 + 350 - 8, 1840, 1890}))
        << "across the whole name cell";

    // Eleven rows plus two inserts: 建築士事務所 has no number and a blank date and takes no cell. 登録99
    // has neither number nor date but does, so twelve are held and nothing overflows.
    QList<QuellRow> rows = registrations(11);
    rows.insert(1, {{QStringLiteral("TorokuMei"), QStringLiteral("建築士事務所")},
                    {QStringLiteral("TorokuNo"), QString()},
                    {QStringLiteral("Torokunengappi"), QStringLiteral(" ")}});
    rows.insert(3, registration(99, QString(), QString()));
    setList(kRegSection, kRegList, rows);
    m_printer.G1200_Shinseisho1();
    EXPECT_FALSE(m_canvas.find(QStringLiteral("建築士事務所")));
    // Held: 登録1, 登録2, 登録99, … : the third cell, with the blanks of its row.
    const auto typed = m_canvas.find(QStringLiteral("登録99"));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->x1, 1930 + 8);
    EXPECT_EQ(typed->y1, 1690);
    // An empty number leaves two spaces between 第 and 号.
    EXPECT_TRUE(m_canvas.find(QStringLiteral("第  号")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("ほか 1 件"), QStringLiteral("TextRectLC")));
    // A registration without a date prints the template.
    setList(kRegSection, kRegList, {registration(1, QStringLiteral("7"), QString())});
    m_printer.G1200_Shinseisho1();
    EXPECT_TRUE(m_canvas.find(QStringLiteral("令和　年　月　日")));
    EXPECT_TRUE(m_canvas.find(QStringLiteral("第 7 号")));
}

// The staff counts by their own list, each in the cell its code numbers ("07" is cell 7);
// without the track record's section nothing of page 2 is filled, the counts included.
TEST_F(QuellGyomu, ThePage2StaffCountsStandInTheirCellsOnlyWithTheTrackRecord)
{
    useEntry();
    // The codes are 14, "07", 34 and 1. The leading zero of 07 does not matter, and 34 finds no
    // cell, so its 9 must not be drawn.
    setList(QStringLiteral("/GijutsushokuinsokatsuJoho_Gyomu"),
            QStringLiteral("GijutsushokuinsokatsuList_Gyomu"),
            {{{QStringLiteral("ShikakuNo"), QStringLiteral("14")},
              {QStringLiteral("Shokuinsu"), QStringLiteral("1,234")}},
             {{QStringLiteral("ShikakuNo"), QStringLiteral("07")},
              {QStringLiteral("Shokuinsu"), QStringLiteral("8")}},
             {{QStringLiteral("ShikakuNo"), QStringLiteral("34")},
              {QStringLiteral("Shokuinsu"), QStringLiteral("9")}},
             {{QStringLiteral("ShikakuNo"), QStringLiteral("1")},
              {QStringLiteral("Shokuinsu"), QStringLiteral("0")}}});
    m_printer.G1200_Shinseisho1();
    const auto cell14 = m_canvas.find(QStringLiteral("1,234"));
    ASSERT_TRUE(cell14);
    EXPECT_EQ(cell14->page, 2);
    // Cell 14 sits at x 155, y 1535. Cell 7 is 6·203 to the right of x 155, at 1373, on the row at
    // y 1270.
    EXPECT_EQ(cell14->x1, 155);
    EXPECT_EQ(cell14->y1, 1535);
    const auto cell7 = m_canvas.find(QStringLiteral("8"), QStringLiteral("TextRectRC"));
    ASSERT_TRUE(cell7);
    EXPECT_EQ(cell7->x1, 155 + 6 * 203);
    EXPECT_EQ(cell7->y1, 1270);
    EXPECT_FALSE(m_canvas.find(QStringLiteral("9"), QStringLiteral("TextRectRC")));

    // With the track record's node removed, page 2 is left unfilled. That includes the counts,
    // even though their own list is still present.
    removeNode(QStringLiteral("/"), QStringLiteral("JissekiSokatsuJoho_Gyomu"));
    m_printer.G1200_Shinseisho1();
    EXPECT_FALSE(m_canvas.find(QStringLiteral("1,234")));
    // Scans only page-2 right-aligned rects, so an "8" elsewhere is allowed.
    for (const auto& e : ops(QStringLiteral("TextRectRC"), 2))
        EXPECT_NE(e.text, QStringLiteral("8")) << "no count on page 2";
    EXPECT_FALSE(m_canvas.find(QStringLiteral("令和 6 年 4 月から")));
}

TEST_F(QuellGyomu, ThePage2TrackRecordHasSevenRows)
{
    useEntry();
    m_printer.G1200_Shinseisho1();
    for (const char* text :
         {"令和 6 年 4 月から", "令和 7 年 9 月まで", "未定", "35,000", "14,000"})
        EXPECT_EQ(m_canvas.find(QString::fromUtf8(text))->page, 2) << text;
    EXPECT_FALSE(m_canvas.find(QStringLiteral("ほか 1 件")));
    QList<QuellRow> rows;
    // Nine rows worth 100 to 108. Seven rows show 100 to 106, and the last two are counted as ほか 2
    // 件.
    for (int r = 0; r < 9; ++r)
        rows << QuellRow{{QStringLiteral("ZenzennenJissekidaka"), QString::number(100 + r)}};
    setList(QStringLiteral("/JissekiSokatsuJoho_Gyomu"), QStringLiteral("JissekiSokatsuList_Gyomu"),
            rows);
    m_printer.G1200_Shinseisho1();
    EXPECT_TRUE(m_canvas.find(QStringLiteral("106")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("107")));
    EXPECT_TRUE(m_canvas.find(QStringLiteral("ほか 2 件")));
}

TEST_F(QuellGyomu, ThePage3FiguresRatiosAndDates)
{
    // A ratio of 12.5 prints as 12.5(%), and an empty ratio leaves the bare (%).
    useEntry({{"RyudoHiritsu", "12.5"}, {"SoshihonJunriekiritsu", ""}});
    m_printer.G1200_Shinseisho1();
    const QStringList page3 = textsOn(3);
    for (const char* text : {"12.5(%)", "(%)", "(0)", "192,345", "-4,000", "41,200", "652,300",
                             "平成3年10月15日", "平成13年4月1日", "35", "49"})
        EXPECT_TRUE(page3.contains(QString::fromUtf8(text))) << text;
    // ⑤ repeats the total; the struck cells take nothing (Chokuzenkessanji_Kurikoshikin).
    EXPECT_EQ(page3.count(QStringLiteral("192,345")), 2);
    EXPECT_FALSE(page3.contains(QStringLiteral("30,145")));
}

TEST_F(QuellGyomu, TheSurveyMarksWishesAndRegistrationsByKind)
{
    useEntry();
    const struct
    {
        QuellRow item;
        QList<QPair<int, int>> expected;
    } cases[] = {
        {kind("20", "○", "○"), {{20, 2}, {20, 1}}},
        {kind("5", "○", "○"), {{5, 2}}},
        {kind("56", "", "○"), {{56, 1}}},
        {kind("57", "", "○"), {}},
        {kind("05", "○", ""), {{5, 2}}},
        {kind("59", "○", "○"), {}},
        {kind("20", " ", " "), {}},
    };
    for (const auto& c : cases) {
        // Each case replaces the kinds list with its single row before printing.
        setList(kKindsSection, kKindsList, {c.item});
        m_printer.G1500_Shinseisho4();
        // The failure message names the case by its No2 code.
        EXPECT_EQ(surveyMarks(), c.expected) << c.item[0].second.toStdString();
    }
    // A fresh entry brings back the default kinds list for the closing checks.
    useEntry();
    m_printer.G1500_Shinseisho4();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(m_canvas.find(QStringLiteral("12345678")));
    EXPECT_TRUE(m_canvas.find(QStringLiteral("冷暖房")));
    EXPECT_TRUE(m_canvas.find(QStringLiteral("地　質　調　査")));
}

TEST_F(QuellGyomu, TheCheckSheetFillsThirtyRowsByPosition)
{
    useEntry();
    // 31 items: the 31st is counted under the rows; the 30th ("その他") has no permit type.
    QList<QuellRow> rows;
    // Thirty-one items whose No1 falls from 39 to 9. P is 0 for the first item and 1000+i after
    // that. Every item has the amount 1,200.
    for (int i = 1; i <= 31; ++i)
        rows << QuellRow{{QStringLiteral("TokuhanNo"), QStringLiteral("特%1").arg(i)},
                         {QStringLiteral("No1"), QString::number(40 - i)},
                         {QStringLiteral("P"), QString::number(i == 1 ? 0 : 1000 + i)},
                         {QStringLiteral("KanseikojidakaNenheikin"), QStringLiteral("1,200")}};
    setList(QStringLiteral("/KeishinJoho"), QStringLiteral("KeishinList"), rows);
    m_printer.K1100_Shinseisho8();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    const auto first = m_canvas.find(QStringLiteral("特1"));
    ASSERT_TRUE(first);
    // 特1 is drawn at 950 although its No1 is 39, so rows follow list order.
    EXPECT_EQ(first->y1, 950) << "the row is the item's position, not its No1";
    // Item 29 prints its permit type, while items 30 and 31 do not.
    EXPECT_TRUE(m_canvas.find(QStringLiteral("特29")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("特30")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("特31")));
    // The 30th P, 1030, is accepted with or without a comma. The 31st, 1031, must be absent.
    EXPECT_TRUE(m_canvas.find(QStringLiteral("1030")) || m_canvas.find(QStringLiteral("1,030")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("1,031")));
    const auto more = m_canvas.find(QStringLiteral("ほか 1 件"));
    ASSERT_TRUE(more) << "the 31st is not left out silently";
    // The overflow count takes x 330 between y 2450 and 2500.
    EXPECT_EQ(QList<int>({more->x1, more->y1, more->y2}), QList<int>({330, 2450, 2500}))
        << "in the band under the last row, under the names";
    // The rule between the two columns of 完成工事高 starts under its caption.
    for (const auto& e : ops(QStringLiteral("Line"))) {
        // Only vertical rules at x 960 are checked, and their upper end must be at 830 or below.
        if (e.x1 == 960 && e.x2 == 960) {
            EXPECT_GE(std::min(e.y1, e.y2), 830);
        }
    }
    // Zero prints as 0; an amount typed with its comma stays as typed.
    const auto zero = m_canvas.find(QStringLiteral("0"), QStringLiteral("TextOutRC"));
    ASSERT_TRUE(zero);
    // Thirty rows carry 1,200, which includes the 30th. The 31st adds none.
    EXPECT_EQ(m_canvas.withText(QStringLiteral("1,200")).size(), 30);
    // The applicant's figures and the totals.
    for (const char* text : {"652,300", "192,345", "35", "944,370", "622,640", "812", "1,021",
                             "令和 8 年 3 月 31 日", "Marsk県知事 許可(特-4)第12345号"})
        EXPECT_TRUE(m_canvas.find(QString::fromUtf8(text))) << text;
}
