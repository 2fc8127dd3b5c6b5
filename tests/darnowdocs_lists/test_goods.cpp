// 物品等希望品目表 and 業態調書: marked items only, nine a page, the ratio cells once on the
// last page; the survey's marks on the rows their numbers name.
#include "darnowdocs_common/DarnowDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

// Fixture for the goods documents: it edits the working copy of the loaded entry and counts the
// pages that strike out the ratio area.
class DarnowGoods : public DarnowDocTest
{
protected:
    // Opens the working copy at its root, lets `change` rewrite lists there, then saves, so the
    // next print reads the edited file; use it after useEntry, which loads the entry being edited.
    void edit(const std::function<void(TXMLIniFile&)>& change)
    {
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        xml.OpenNode(QStringLiteral("/"), false);
        change(xml);
        xml.UpdateFile();
    }
    // Counts pages with the diagonal stroke from (1710, 2370) to (1920, 2450), the area where the
    // last page prints the other-business ratio; the tests expect it on every page but the last,
    // e.g. 19 marked items give 3 pages and 2 struck ones.
    int struckPages() const
    {
        int pages = 0;
        for (int p = 1; p <= m_canvas.PageCount(); ++p) {
            for (const auto& e : ops("Line", p)) {
                if (e.x1 == 1710 && e.x2 == 1920 && e.y1 == 2370 && e.y2 == 2450)
                    ++pages;
            }
        }
        return pages;
    }
};

} // namespace

TEST_F(DarnowGoods, NineMarkedItemsAPageRatiosOnTheLastOnly)
{
    // Nine marked items fill a page: 9 fit one, 10 spill onto a second and 19 need a third, so
    // each case sits on one side of a page break.
    const struct
    {
        int marked;
        int pages;
    } cases[] = {{1, 1}, {9, 1}, {10, 2}, {18, 2}, {19, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marked);
        useEntry(DarnowEntryKind::Buppin);
        // Each marked item is followed by one whose mark is a lone blank.
        edit([&](TXMLIniFile& xml) {
            // The interleaved unmarked rows make 9 marked items 18 list rows, yet still one page,
            // because only marked rows count toward the nine.
            writeDarnowGoodsItems(xml, darnowGoodsItems(c.marked), QStringLiteral("12.5"));
        });
        m_printer.B1000_Kibohimmokuhyo();
        ASSERT_EQ(m_canvas.PageCount(), c.pages);
        EXPECT_FALSE(m_canvas.find("選ばれていない行")) << "a blank mark is no application";
        // The other-business share, stored as 12.5, must print once, with a percent sign, at the
        // point (1900, 2410) on the last page.
        const auto ratio = m_canvas.withText("12.5%");
        ASSERT_EQ(ratio.size(), 1u);
        EXPECT_EQ(ratio[0].page, c.pages);
        EXPECT_EQ(entryBox(ratio[0]), QList<int>({1900, 1900, 2410, 2410}));
        ASSERT_EQ(m_canvas.withText("100%").size(), 1u);
        EXPECT_EQ(m_canvas.withText("100%")[0].page, c.pages);
        EXPECT_EQ(struckPages(), c.pages - 1);
        for (int p = 1; p <= c.pages; ++p)
            EXPECT_EQ(onPage(QStringLiteral("- %1 -").arg(p), p).size(), 1);
    }
}

TEST_F(DarnowGoods, CategoriesNumbersAndShares)
{
    useEntry(DarnowEntryKind::Buppin);
    // A single item numbered 1 and 1203, with its second share cleared, tests the category text,
    // the small number cell and a blank share printing as 0%.
    QList<DarnowGoodsItem> items = darnowGoodsItems(1);
    items[0].No1 = QStringLiteral("1");
    items[0].No2 = QStringLiteral("1203");
    items[0].EigyoHiritsu[1] = QString();
    edit([&](TXMLIniFile& xml) { writeDarnowGoodsItems(xml, items, QStringLiteral("0")); });
    m_printer.B1000_Kibohimmokuhyo();
    EXPECT_TRUE(m_canvas.find("物品の製造", "StringListOut"));
    const auto small = m_canvas.find("3");
    ASSERT_TRUE(small) << "the last two of 1203";
    EXPECT_EQ(entryBox(*small), QList<int>({855, 945, 420, 470}));
    EXPECT_EQ(m_canvas.find("○", "TextOutCC")->y1, 417) << "製造 marked";
    // Shares default to 0 % (three of the item), and the other business share is "0".
    EXPECT_EQ(m_canvas.withText("0%").size(), 4u);
    EXPECT_TRUE(m_canvas.find("5%"));
    EXPECT_TRUE(m_canvas.find("作業服、安全靴（品目1）", "StringListOut"));
}

TEST_F(DarnowGoods, NothingMarkedIsOneMarkedPage)
{
    useEntry(DarnowEntryKind::Buppin);
    QList<DarnowGoodsItem> items = darnowGoodsItems(2);
    for (DarnowGoodsItem& item : items)
        item.ShinseiFlag = QStringLiteral(" ");
    edit([&](TXMLIniFile& xml) { writeDarnowGoodsItems(xml, items, QStringLiteral("10")); });
    m_printer.B1000_Kibohimmokuhyo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(markOn(1));
    EXPECT_FALSE(m_canvas.find("物　品　等　希　望　品　目　表"));
}

// G0900 places each mark by the row number in No2, not by list position; numbers that name no row
// (abc, empty, 59 and 0 here) draw nothing.
TEST_F(DarnowGoods, SurveyMarksOnTheRowsTheirNumbersName)
{
    useEntry(DarnowEntryKind::Gyomu);
    edit([](TXMLIniFile& xml) {
        writeDarnowServiceKinds(xml, {{"57", "○", "○"},
                                      {"1", "", "○"},
                                      {"abc", "○", "○"},
                                      {"", "○", "○"},
                                      {"59", "○", "○"},
                                      {"0", "○", "○"}});
    });
    m_printer.G0900_Gyotaichosho();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    QList<QList<int>> marks;
    // Mark positions are collected in drawing order: x 1555 holds TorokuFlag's mark and x 1725
    // ShinseiFlag's, as row 1, which has only ShinseiFlag, shows.
    for (const auto& e : ops("TextOutCC")) {
        if (e.text == u"○")
            marks << QList<int>({e.x1, e.y1});
    }
    // Row 57 (不動産鑑定, shaded) both, row 1 only 希望; nothing for the others.
    EXPECT_EQ(marks, (QList<QList<int>>{{1555, 2447}, {1725, 2447}, {1725, 375}}));
    EXPECT_EQ(m_canvas.find("○")->font.name, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_TRUE(m_canvas.find("不動産鑑定"));

    // Without a working copy the empty form.
    QFile::remove(m_install.dm().TemporaryfilePath());
    m_printer.G0900_Gyotaichosho();
    EXPECT_TRUE(m_canvas.find("登記手続等"));
    EXPECT_TRUE(markOn(1));
}
