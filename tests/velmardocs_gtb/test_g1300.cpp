// G1300 技術職員名簿（総括表）: results per service type, the grade sums made of the
// qualification counts, own capital and years in business.
#include "GtbDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

class G1300 : public GtbDocTest
{
protected:
    void SetUp() override { useGyomu(); }

    void setCounts(const QHash<int, QString>& counts)
    {
        edit([&](TXMLIniFile& xml) {
            QList<KeyValueList> items;
            for (int n = 1; n <= 32; ++n)
                items << KeyValueList{{QStringLiteral("ShikakuNo"), QString::number(n)},
                                      {QStringLiteral("Shokuinsu"), counts.value(n)}};
            writeListSection(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_Gyomu"),
                             QStringLiteral("GijutsushokuinsokatsuList_Gyomu"), items);
        });
    }
    // The grade sum of an upper-table row: １級等 (first) or ２級等.
    QString sum(int row, bool first) const
    {
        const int top = 570 + 66 * row;
        return first ? textAt("TextRectRC", 1390, 1790, top, top + 66)
                     : textAt("TextRectRC", 1860, 1980, top, top + 66);
    }
};

} // namespace

TEST_F(G1300, GradeSumsAddTheQualificationsThatCarryTheirMarker)
{
    // 建設部門 (23) counts for both ③ and ⑦; a count that is no number is skipped.
    setCounts({{23, QStringLiteral("3")},
               {17, QStringLiteral("2")},
               {32, QStringLiteral("1,000")},
               {19, QStringLiteral("abc")},
               {7, QStringLiteral("4")},
               {8, QStringLiteral("0")},
               {20, QStringLiteral("5")},
               {10, QStringLiteral("1")}});
    m_printer.G1300_Gijutsushokuimmeibo_Sokatsuhyo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(sum(0, true), QStringLiteral("4"));          // ① 測量士
    EXPECT_EQ(sum(0, false), QStringLiteral("<nothing>")); // ② zero prints blank
    EXPECT_EQ(sum(1, true), QStringLiteral("1,005"));      // ③ 17 + 23 + 32
    EXPECT_EQ(sum(4, true), QStringLiteral("1,003"));      // ⑦ 23 + 32
    EXPECT_EQ(sum(4, false), QStringLiteral("<nothing>")); // ⑧ only "abc"
    EXPECT_EQ(sum(5, false), QStringLiteral("6"));         // ⑨ 10 + 20
    EXPECT_EQ(sum(5, true), QStringLiteral("<nothing>"));  // a dash, no sum
    // The counts themselves, "abc" as stored.
    EXPECT_EQ(textAt("TextRectRC", 1800, 1980, 537 + 66 * 19 - 33, 537 + 66 * 19 + 33),
              QStringLiteral("abc"));
    EXPECT_EQ(textAt("TextRectRC", 880, 1060, 1593 + 66 * 7 - 33, 1593 + 66 * 7 + 33),
              QStringLiteral("4"));
}

TEST_F(G1300, ResultsByRowIdAndTheCompanyFigures)
{
    m_printer.G1300_Gijutsushokuimmeibo_Sokatsuhyo();
    EXPECT_EQ(textAt("TextRectRC", 680, 990, 570, 636), QStringLiteral("125,400"));
    EXPECT_EQ(textAt("TextRectRC", 1010, 1310, 636, 702), QStringLiteral("1,204,500"));
    // A zero prints blank, a text as stored; the empty fourth row prints nothing.
    EXPECT_EQ(textAt("TextRectRC", 1010, 1310, 702, 768), QStringLiteral("<nothing>"));
    EXPECT_EQ(textAt("TextRectRC", 680, 990, 966, 1032), QStringLiteral("abc"));
    EXPECT_EQ(textAt("TextRectRC", 680, 990, 768, 834), QStringLiteral("<nothing>"));
    EXPECT_EQ(textAt("TextRectRC", 500, 780, 1300, 1350), QStringLiteral("182,345"));
    EXPECT_EQ(textAt("TextRectRC", 620, 860, 1430, 1490), QStringLiteral("35"));
    EXPECT_EQ(textAt("TextRectRC", 960, 1150, 1430, 1490), QStringLiteral("1991"));
    EXPECT_EQ(textAt("TextRectLC", 1170, 1900, 2750, 2800),
              QStringLiteral("髙﨑&ヴェルマー株式会社 本店"));
}

TEST_F(G1300, FoundingYearOnlyWhenNumeric)
{
    const struct
    {
        const char* founded;
        const char* year;
    } cases[] = {
        {"1991/10/15", "1991"}, {"平成3年", "<nothing>"}, {"", "<nothing>"}, {"2001", "2001"}};
    for (const auto& k : cases) {
        setRoot(QStringLiteral("SogyoDate"), QString::fromUtf8(k.founded));
        m_printer.G1300_Gijutsushokuimmeibo_Sokatsuhyo();
        EXPECT_EQ(textAt("TextRectRC", 960, 1150, 1430, 1490), QString::fromUtf8(k.year))
            << k.founded;
    }
}
