// 工事経歴書 and 業務経歴書: 17 a page, construction a page set per business type in the text
// order of the codes, services in list order; wrapped names kept in their rows.
#include "darnowdocs_common/DarnowDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QSet>

namespace {

class DarnowRecords : public DarnowDocTest
{
protected:
    void setWorks(DarnowEntryKind kind, const QList<DarnowWork>& works)
    {
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        xml.OpenNode(QStringLiteral("/"), false);
        writeDarnowWorks(xml, kind, works);
        xml.UpdateFile();
    }
    static QList<DarnowWork> works(const QList<QPair<const char*, int>>& groups)
    {
        QList<DarnowWork> out;
        int n = 0;
        for (const auto& [no, count] : groups) {
            for (int i = 0; i < count; ++i, ++n)
                out << DarnowWork{
                    QString::fromLatin1(no),      QStringLiteral("発注者%1").arg(n + 1),
                    QStringLiteral("元請"),       QStringLiteral("工事%1").arg(n + 1),
                    QStringLiteral("Darnow町"),   QString::number(n * 1000),
                    QStringLiteral("2025/04/01"), QStringLiteral("2026/03/31")};
        }
        return out;
    }
    // The kinds named on each page, in page order (the type column of the first row).
    QStringList kindsByPage() const
    {
        QStringList kinds;
        for (int p = 1; p <= m_canvas.PageCount(); ++p) {
            // The first slot's rows of the type column.
            kinds << textsIn(p, 650, 760, 645, 735).join(QString());
        }
        return kinds;
    }
};

} // namespace

TEST_F(DarnowRecords, WorksByBusinessTypeInTextOrderEachOnItsOwnPages)
{
    useEntry(DarnowEntryKind::Koji);
    setWorks(DarnowEntryKind::Koji, works({{"2", 1}, {"1", 18}, {"10", 2}}));
    m_printer.K0700_Kojikeirekisho();
    ASSERT_EQ(m_canvas.PageCount(), 4);
    EXPECT_EQ(kindsByPage(), QStringList({"土木一式工事", "土木一式工事",
                                          "タイル・れんが・ブロック工事", "建築一式工事"}))
        << "1 (17 + 1), 10, 2";
    EXPECT_TRUE(textsIn(2, 290, 540, 645, 735).contains("発注者19")) << "the 18th of type 1";
    for (int p = 1; p <= 4; ++p) {
        EXPECT_TRUE(markOn(p));
        EXPECT_EQ(onPage(QStringLiteral("- %1 -").arg(p), p).size(), 1);
    }
    // "#,###": a zero amount prints nothing, others with separators at x 1570.
    EXPECT_EQ(boxOf("1,000"), QList<int>({1380, 1570, 670, 720}));
    EXPECT_FALSE(textsOn(4).contains(QStringLiteral("\n0\n")));
    EXPECT_TRUE(m_canvas.find("令和 7 年 4 月"));
    EXPECT_TRUE(m_canvas.find("令和 8 年 3 月"));
}

TEST_F(DarnowRecords, SeventeenAPageAndLongNamesStayInTheirRows)
{
    useEntry(DarnowEntryKind::Koji, {}, true);
    m_printer.K0700_Kojikeirekisho();
    // 18 of type 1, one of 10, two of 2.
    ASSERT_EQ(m_canvas.PageCount(), 4);
    for (const auto& e : m_canvas.entries()) {
        if (e.op != u"StringListOut" && e.op != u"TextRectJust")
            continue;
        if (e.y1 < 640 || e.y1 >= 2510)
            continue;
        // Every wrapped row lies inside the slot it belongs to.
        const int slot = (e.y1 - 640) / 110;
        EXPECT_LE(std::max(e.y1, e.y2), 750 + 110 * slot) << e.text.toStdString();
    }
}

// A value too long for the three rows of its cell (the maximal entry's places) is set
// smaller as a whole: every row at one size, none squeezed alone, the whole text shown.
TEST_F(DarnowRecords, ALongPlaceIsSetSmallerEvenly)
{
    useEntry(DarnowEntryKind::Koji, {}, true);
    for (const bool consultants : {false, true}) {
        if (consultants) {
            useEntry(DarnowEntryKind::Gyomu, {}, true);
            m_printer.G0700_Gyomukeirekisho();
        } else {
            m_printer.K0700_Kojikeirekisho();
        }
        // The place column of the first slot.
        QStringList rows;
        QSet<int> heights;
        for (const auto& e : m_canvas.entries()) {
            if (e.page != 1 || e.x1 != 1190 || e.y1 < 645 || e.y1 >= 735)
                continue;
            EXPECT_EQ(e.op, QStringLiteral("StringListOut")) << e.text.toStdString();
            rows << e.text;
            heights << e.font.height;
        }
        ASSERT_GT(rows.size(), 3) << "more rows than the cell's three, set smaller";
        EXPECT_EQ(heights.size(), 1) << "every row alike";
        EXPECT_TRUE(rows.join(QString()).endsWith(QStringLiteral("内"))) << "to its end";
    }
}

TEST_F(DarnowRecords, ServicesInListOrderWithoutGrouping)
{
    for (const auto kind : {DarnowEntryKind::Gyomu, DarnowEntryKind::Buppin}) {
        useEntry(kind);
        setWorks(kind, works({{"", 18}}));
        if (kind == DarnowEntryKind::Gyomu)
            m_printer.G0700_Gyomukeirekisho();
        else
            m_printer.B0700_Gyomukeirekisho();
        ASSERT_EQ(m_canvas.PageCount(), 2);
        const bool consultants = kind == DarnowEntryKind::Gyomu;
        EXPECT_TRUE(m_canvas.find(consultants ? "様式第６号（測）" : "様式第６号（物）"));
        EXPECT_TRUE(m_canvas.find(consultants ? "業務委託料" : "請負代金額"));
        EXPECT_EQ(textsIn(1, 290, 630, 645, 735), QStringList({"発注者1"}));
        EXPECT_EQ(textsIn(2, 290, 630, 645, 735), QStringList({"発注者18"}));
    }
    setWorks(DarnowEntryKind::Buppin, {});
    m_printer.B0700_Gyomukeirekisho();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(markOn(1));
    EXPECT_FALSE(m_canvas.find("業　務　経　歴　書"));
}
