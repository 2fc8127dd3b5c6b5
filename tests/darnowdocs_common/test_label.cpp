// A4個別フォルダ用ラベル: the period's two years, the category and the trade name.
#include "DarnowDocTest.h"

#include <QFile>

namespace {

class DarnowLabel : public DarnowDocTest
{
protected:
    // Collects the texts that fall in one fixed area of page 1, the area where the label's period
    // years are expected.
    QStringList years() const { return textsIn(1, 100, 220, 230, 310); }
};

} // namespace

TEST_F(DarnowLabel, YearsOfThePeriodAndTheName)
{
    const struct
    {
        const char* start;
        const char* end;
        QStringList expected;
    } cases[] = {{"2020/04/01", "2022/03/31", {"2020", "2021"}},
                 {"2027/04/01", "2029/03/31", {"2027", "2028"}},
                 {"未定", "2029/03/31", {"2028"}},
                 {"", "", {}}};
    for (const auto& c : cases) {
        // Worked case: "2020/04/01" to "2022/03/31" expects "2020" and "2021", so the second year
        // is one less than the end date's year. With "未定" as the start, only "2028" remains. Empty
        // dates give no years at all.
        m_install.setMasterValues({{"IninkikanKaishi-In-Koji", QString::fromUtf8(c.start)},
                                   {"IninkikanShuryo-In-Koji", QString::fromUtf8(c.end)}});
        useEntry(DarnowEntryKind::Koji);
        m_printer.C1200_Sebyoshi();
        EXPECT_EQ(years(), c.expected) << c.start;
    }
    EXPECT_EQ(boxOf("株式会社ダーノウ総合建設 本社"), QList<int>({500, 950, 255, 295}));
    EXPECT_TRUE(m_canvas.find("受付番号", "TextRectJustTate"));

    // Without the master file the period is unknown, so no years are expected. The trade name
    // still comes from the entry.
    ASSERT_TRUE(QFile::remove(m_install.dm().MasterfilePath()));
    m_printer.C1200_Sebyoshi();
    EXPECT_TRUE(years().isEmpty());
    EXPECT_TRUE(m_canvas.find("株式会社ダーノウ総合建設 本社"));
}

// The folder holds the company's application: the delegate office is not named.
TEST_F(DarnowLabel, TheCompanysNameWhateverTheDelegate)
{
    useEntry(DarnowEntryKind::Buppin);
    m_printer.C1200_Sebyoshi();
    EXPECT_FALSE(textsOn(1).contains("Darnow営業所"));
    EXPECT_TRUE(m_canvas.find("物品", "TextRectJustTate"));
}
