// 常勤技術者調べ of the three categories: 14 engineers a page, the qualification named from
// the master by its number (goods as typed), the page numbers, the empty list.
#include "darnowdocs_common/DarnowDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

// Fixture for the staff lists of the three categories: it replaces an entry's staff list and reads
// names back by where they are drawn.
class DarnowStaffList : public DarnowDocTest
{
protected:
    // Rewrites the category's staff list in the working copy and saves it; call it after useEntry
    // so it replaces the list of the entry just loaded.
    void setStaff(DarnowEntryKind kind, const QList<DarnowStaff>& staff)
    {
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        xml.OpenNode(QStringLiteral("/"), false);
        writeDarnowStaff(xml, kind, staff);
        xml.UpdateFile();
    }
    // The names drawn in the 氏名 column of a page, in slot order.
    QStringList namesOn(int page, int x) const
    {
        QStringList names;
        // Slots start at y 600 and are 150 apart, so only entries whose top lies exactly on a slot
        // line count, and empty texts are skipped; e.g. 15 engineers leave 1 name on page 2.
        for (const auto& e : m_canvas.entries()) {
            if (e.page == page && e.x1 == x && e.y1 >= 600 && (e.y1 - 600) % 150 == 0 &&
                !e.text.isEmpty())
                names << e.text;
        }
        return names;
    }
};

} // namespace

TEST_F(DarnowStaffList, FourteenAPageNumberedBelow)
{
    // Fourteen engineers fill a page; the cases sit on each side of a page break and give the
    // number of names left for the last page.
    const struct
    {
        int count;
        int pages;
        int lastPageNames;
    } cases[] = {{1, 1, 1}, {14, 1, 14}, {15, 2, 1}, {28, 2, 14}, {29, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        useEntry(DarnowEntryKind::Koji);
        setStaff(DarnowEntryKind::Koji, darnowStaff(DarnowEntryKind::Koji, c.count));
        m_printer.K0600_Jokingijutsushashirabe();
        ASSERT_EQ(m_canvas.PageCount(), c.pages);
        for (int p = 1; p <= c.pages; ++p) {
            EXPECT_TRUE(markOn(p));
            EXPECT_EQ(onPage(QStringLiteral("- %1 -").arg(p), p).size(), 1);
            EXPECT_EQ(onPage("様式第４号（建）", p).size(), 1);
        }
        // x 840 is the 氏名 column of the construction page.
        EXPECT_EQ(namesOn(c.pages, 840).size(), c.lastPageNames);
    }
    // The 29th engineer opens page 3 in its first slot.
    const auto first = onPage("佐藤　﨑人", 3);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(entryBox(first[0]), QList<int>({840, 1140, 600, 675}));
}

TEST_F(DarnowStaffList, QualificationNamesByNumberAndDates)
{
    useEntry(DarnowEntryKind::Koji);
    m_printer.K0600_Jokingijutsushashirabe();
    // Codes 1110, 2120, 0020, 1550, 1900, 9010 and "abc" in turn.
    // Codes 1110, 2120, 0020, 1550, 1900, 9010 and "abc" in turn: the rows of each slot.
    QStringList qualifications;
    // Each slot is 150 high, and its qualification rows lie between 605 and 660 within it; the
    // texts are joined because a long name wraps into several drawn rows.
    for (int slot = 0; slot < 7; ++slot)
        qualifications << textsIn(1, 290, 820, 605 + 150 * slot, 660 + 150 * slot).join(QString());
    EXPECT_EQ(qualifications.at(2), QStringLiteral("法第７条第２号　ロ　該当（１０年の実務経験）"))
        << "0020 is 20";
    EXPECT_EQ(qualifications.at(5), QStringLiteral("線路主任技術者"));
    EXPECT_TRUE(qualifications.at(6).isEmpty()) << "abc has no name";
    // The license date sits in the qualification column's lower row (705 to 750), the birth date
    // under the name (675 to 750) and the employment date in the top row of its own column.
    EXPECT_EQ(boxOf("平成27年1月1日"), QList<int>({280, 820, 705, 750}));
    EXPECT_EQ(boxOf("昭和35年4月1日"), QList<int>({840, 1140, 675, 750}));
    EXPECT_EQ(boxOf("平成22年1月"), QList<int>({1600, 1900, 600, 675}));
    // No employment date: the blank template.
    EXPECT_EQ(boxOf("　　年　月"), QList<int>({1600, 1900, 600 + 4 * 150, 675 + 4 * 150}));
    EXPECT_EQ(boxOf("01200000"), QList<int>({1160, 1580, 600, 675}));
}

TEST_F(DarnowStaffList, ConsultantsNameTheirCodeGoodsPrintItAsTyped)
{
    useEntry(DarnowEntryKind::Gyomu);
    m_printer.G0600_Jokingijutsushashirabe();
    EXPECT_TRUE(m_canvas.find("様式第４号－Ａ（測）"));
    EXPECT_TRUE(m_canvas.find("構造設計一級建築士", "StringListOut")) << "code 22";
    EXPECT_TRUE(m_canvas.find("測量士", "StringListOut")) << "code 7";
    // The consultants' page sets the name wider, at x 910 to 1395, than construction's 840 to
    // 1140.
    EXPECT_EQ(boxOf("佐藤　一郎"), QList<int>({910, 1395, 600, 675}));

    useEntry(DarnowEntryKind::Buppin);
    m_printer.B0600_Jokingijutsushashirabe();
    EXPECT_TRUE(m_canvas.find("様式第４号（物）"));
    // "101" is typed text on the goods page, not a code to look up.
    EXPECT_TRUE(m_canvas.find("101", "StringListOut"));
    EXPECT_TRUE(m_canvas.find("危険物取扱者（甲種）", "StringListOut"));
}

// With no engineers, each routine still produces one page without the form; operation mode 4 also
// leaves out the mark, and mode 0 keeps it.
TEST_F(DarnowStaffList, AnEmptyListIsOneMarkedPageWithoutForm)
{
    const struct
    {
        void (TDoc_Darnow_marsk::*routine)();
        DarnowEntryKind kind;
    } docs[] = {{&TDoc_Darnow_marsk::K0600_Jokingijutsushashirabe, DarnowEntryKind::Koji},
                {&TDoc_Darnow_marsk::G0600_Jokingijutsushashirabe, DarnowEntryKind::Gyomu},
                {&TDoc_Darnow_marsk::B0600_Jokingijutsushashirabe, DarnowEntryKind::Buppin}};
    for (const auto& d : docs) {
        for (const int mode : {0, 4}) {
            useEntry(d.kind);
            setStaff(d.kind, {});
            // The mark depends on this mode; the loop checks only 0 and 4.
            m_install.dm().FOperationMode = mode;
            (m_printer.*d.routine)();
            ASSERT_EQ(m_canvas.PageCount(), 1);
            EXPECT_EQ(markOn(1), mode != 4);
            EXPECT_FALSE(m_canvas.find("常　勤　技　術　者　調　べ"));
            // At most one Line is allowed: the mark may draw a single stroke and the form draws
            // none.
            EXPECT_TRUE(ops("Line").size() <= 1u) << "only the mark's stroke";
        }
    }
}
