// G1200 業務経歴書 and G1400 技術職員名簿: the two consultant lists on the list engine, at
// their page capacity and one past it.
#include "GtbDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

// Fixture for G1200: SetUp calls useGyomu before each test, and the helpers rewrite the works
// under the "Gyomu" section and read back what was drawn.
class G1200 : public GtbDocTest
{
protected:
    void SetUp() override { useGyomu(); }

    void setWorks(const QList<CategoryWork>& works)
    {
        edit([&](TXMLIniFile& xml) { writeWorks(xml, QStringLiteral("Gyomu"), works); });
    }
    // The service type captions of the pages, in page order.
    QStringList groupCaptions() const
    {
        QStringList out;
        // Reads one caption per page from the box at x 450–960, y 340–380. The list therefore has
        // exactly PageCount entries, and a page with no caption still takes its slot.
        for (int p = 1; p <= m_canvas.PageCount(); ++p)
            out << textAt("TextRectLT", 450, 960, 340, 380, p);
        return out;
    }
};

class G1400 : public GtbDocTest
{
protected:
    // Uses the same Gyomu data as G1200. Only the staff list is replaced per test.
    void SetUp() override { useGyomu(); }

    void setStaff(const QList<CategoryStaff>& staff)
    {
        edit([&](TXMLIniFile& xml) { writeStaff(xml, QStringLiteral("Gyomu"), staff); });
    }
    QStringList footers() const
    {
        QStringList out;
        for (const auto& e : m_canvas.entries()) {
            // Matches only TextOutCT entries anchored exactly at (1035, 2340), in drawing order
            // over all pages. A print whose pages have no footer gives an empty list.
            if (e.op == u"TextOutCT" && e.x1 == 1035 && e.y1 == 2340)
                out << e.text;
        }
        return out;
    }
};

} // namespace

// 14 works fill a page and the 15th opens a second page of the same type. Each further type starts
// its own page, so {15, 3, 1} gives 2 + 1 + 1 = 4 pages.
TEST_F(G1200, FourteenServicesAPageAndANewPageForEachType)
{
    const struct
    {
        QList<int> counts; // services of types "1", "2", "42" in turn
        int pages;
        QStringList captions;
    } cases[] = {
        {{14}, 1, {QStringLiteral("測量")}},
        {{15}, 2, {QStringLiteral("測量"), QStringLiteral("測量")}},
        {{1, 1}, 2, {QStringLiteral("測量"), QStringLiteral("建設コンサルタント")}},
        {{15, 3, 1},
         4,
         {QStringLiteral("測量"), QStringLiteral("測量"), QStringLiteral("建設コンサルタント"),
          QStringLiteral("その他")}},
    };
    // The t-th count goes to the t-th type here, so a case may hold at most three counts.
    const QStringList types = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("42")};
    for (const auto& k : cases) {
        QList<CategoryWork> works;
        for (int t = 0; t < k.counts.size(); ++t)
            works << numberedWorks(types.at(t), k.counts.at(t));
        setWorks(works);
        m_printer.G1200_JissekiAnken();
        // Streaming counts.size() tells the failing case apart, since the four cases differ in it.
        EXPECT_EQ(m_canvas.PageCount(), k.pages) << k.counts.size();
        EXPECT_EQ(groupCaptions(), k.captions);
        // Every page, not just the first, must be landscape.
        for (const KvOrientation o : m_canvas.pageOrientations())
            EXPECT_EQ(o, poLandscape);
    }
}

TEST_F(G1200, TypesInTextOrderAsTheRecordOfWorks)
{
    // The works are stored in the order "2", "10", "1". The captions expect text order, which puts
    // "10" between "1" and "2".
    setWorks(numberedWorks(QStringLiteral("2"), 1) + numberedWorks(QStringLiteral("10"), 1) +
             numberedWorks(QStringLiteral("1"), 1));
    m_printer.G1200_JissekiAnken();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    // "1" < "10" < "2"; 10 is no type of the master: an empty caption.
    const QStringList captions = groupCaptions();
    ASSERT_EQ(captions.size(), 3);
    EXPECT_EQ(captions.at(0), QStringLiteral("測量"));
    // Either an empty string or the "<nothing>" result of textAt counts as a missing caption.
    EXPECT_TRUE(captions.at(1).isEmpty() || captions.at(1) == u"<nothing>")
        << captions.at(1).toStdString();
    EXPECT_EQ(captions.at(2), QStringLiteral("建設コンサルタント"));
}

TEST_F(G1200, EveryColumnOfARow)
{
    CategoryWork w;
    w.No1 = QStringLiteral("1");
    // The ampersand, the rarer kanji and the angle brackets must reach the canvas unchanged.
    w.Hatchusha = QStringLiteral("髙﨑&市");
    w.MotokeshitaukeType = QStringLiteral("元請");
    w.Kemmei = QStringLiteral("市道<測量>業務");
    w.Kibo = QStringLiteral("延長 1.5km");
    w.Basho = QStringLiteral("Velmar市");
    w.Ukeoikingaku = QStringLiteral("1234567");
    // 2025 is Reiwa 7, so this date prints as 令和 7 年 4 月.
    w.Chakkonengatsu = QStringLiteral("2025/04/01");
    w.Kanseinengatsu = QString();
    setWorks({w});
    m_printer.G1200_JissekiAnken();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(textsWithin(160, 550, 530, 620), QStringList{QStringLiteral("髙﨑&市")});
    EXPECT_EQ(textAt("TextRectCC", 550, 740, 530, 620), QStringLiteral("元請"));
    EXPECT_EQ(textsWithin(740, 1340, 530, 620), QStringList{QStringLiteral("市道<測量>業務")});
    EXPECT_EQ(textsWithin(1340, 1765, 530, 620), QStringList{QStringLiteral("延長 1.5km")});
    EXPECT_EQ(textsWithin(1765, 2045, 530, 620), QStringList{QStringLiteral("Velmar市")});
    // The amount is right-aligned at x 2390 with separators: 1234567 becomes 1,234,567.
    EXPECT_EQ(textAt("TextOutRC", 2390, 2390, 575, 575), QStringLiteral("1,234,567"));
    EXPECT_EQ(textAt("TextRectJust", 2450, 2760, 530, 575), QStringLiteral("令和 7 年 4 月"));
    EXPECT_EQ(textAt("TextRectJust", 2450, 2760, 575, 620), QStringLiteral("令和　　年　　月"));
    EXPECT_TRUE(drawnOn(1, QStringLiteral("業務対象の規模等")));
    EXPECT_TRUE(drawnOn(1, QStringLiteral("業務経歴書")));
}

TEST_F(G1200, AServiceTooLongForItsRowIsSetSmallerNotCut)
{
    CategoryWork w = numberedWorks(QStringLiteral("1"), 1).first();
    w.Kemmei = QStringLiteral("一級河川アルメ川広域河川改修事業に伴う測量設計及び地質調査並びに"
                              "用地補償調査業務委託（その１２）");
    setWorks({w});
    m_printer.G1200_JissekiAnken();
    const QStringList rows = textsWithin(740, 1340, 530, 620);
    // The wrapped pieces joined must give back the whole name, so nothing was cut off.
    EXPECT_EQ(rows.join(QString()), w.Kemmei);
    for (const auto& e : onPage(1, QStringLiteral("StringListOut"))) {
        // Every piece drawn at x 750 on page 1 must end by y 620, the bottom of the row.
        if (e.x1 == 750) {
            EXPECT_LE(e.y2, 620);
        }
    }
}

TEST_F(G1200, NoServicesNoForm)
{
    setWorks({});
    m_printer.G1200_JissekiAnken();
    // An empty list still yields one page carrying the mark, but no form title.
    EXPECT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(markOn(1));
    EXPECT_FALSE(drawnOn(1, QStringLiteral("業務経歴書")));
}

// 20 staff fit a page. The "page/total" footer appears only with two or more pages: 21 gives 2
// pages and 41 gives 20 + 20 + 1 = 3.
TEST_F(G1400, TwentyStaffAPageFooterOnlyPastTwenty)
{
    const struct
    {
        int staff;
        int pages;
        QStringList footers;
    } cases[] = {{1, 1, {}},
                 {20, 1, {}},
                 {21, 2, {QStringLiteral("1/2"), QStringLiteral("2/2")}},
                 {41, 3, {QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3")}}};
    for (const auto& k : cases) {
        setStaff(numberedStaff(k.staff, {QStringLiteral("007")}));
        m_printer.G1400_Gijutsushokuimmeibo();
        EXPECT_EQ(m_canvas.PageCount(), k.pages) << k.staff;
        EXPECT_EQ(footers(), k.footers) << k.staff;
        // The applicant on every page.
        for (int p = 1; p <= k.pages; ++p)
            EXPECT_EQ(textAt("TextRectLC", 1390, 1850, 390, 440, p),
                      QStringLiteral("髙﨑&ヴェルマー株式会社 本店"));
    }
}

// Codes compare as numbers: "007" and "7" circle the column at 1430, "08" the one at 1570, and
// "033" the one at 1710. "008" with "8" yields a single circle, while "070" and "x" give none.
TEST_F(G1400, CirclesByCodeComparedAsNumbers)
{
    const struct
    {
        QStringList codes;
        QList<int> columns; // left edges of the circled columns
    } cases[] = {
        {{QStringLiteral("007"), QStringLiteral("033")}, {1430, 1710}},
        {{QStringLiteral("7"), QStringLiteral("08")}, {1430, 1570}},
        {{QStringLiteral("008"), QStringLiteral("8")}, {1570}},
        {{QStringLiteral("070"), QStringLiteral("x")}, {}},
    };
    for (const auto& k : cases) {
        CategoryStaff s;
        s.Shimei = QStringLiteral("髙﨑　&一");
        s.Seinengappi = QStringLiteral("1970/01/01");
        s.codes = k.codes;
        setStaff({s});
        m_printer.G1400_Gijutsushokuimmeibo();
        QList<int> circled;
        for (const auto& e : m_canvas.withText(QStringLiteral("○"), QStringLiteral("TextRectCC")))
            circled << e.x1;
        EXPECT_EQ(circled, k.columns) << k.codes.join(u',').toStdString();
        // The first code is printed as stored, "007" and not 7.
        EXPECT_EQ(textAt("TextRectFit", 770, 902, 710, 790), k.codes.at(0));
        EXPECT_EQ(textAt("TextRectLC", 230, 570, 710, 790), QStringLiteral("髙﨑　&一"));
    }
}

TEST_F(G1400, NoStaffNoForm)
{
    setStaff({});
    m_printer.G1400_Gijutsushokuimmeibo();
    EXPECT_EQ(m_canvas.PageCount(), 1);
    // With no staff the single page carries no title.
    EXPECT_FALSE(drawnOn(1, QStringLiteral("技術職員名簿")));
}
