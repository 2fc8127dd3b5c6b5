// K0900 技術職員名簿（総括表）: the applying office's trade-name line and the staff count of
// each qualification row, looked up by qualification number.
#include "KojiDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

// Fixture for the summary table of technical staff. It reads each printed count from a fixed
// position on page 1 and can rewrite the list of summary items in the working copy.
class K0900 : public KojiDocTest
{
protected:
    // The count printed on summary row i (0 … 29), or "<nothing>".
    QString countOn(int row) const
    {
        // Rows are 65 units apart, starting at 457. Row 0 reads at y 457, row 5 at 457 + 325 =
        // 782, and row 29 at 457 + 1885 = 2342. Counts are anchored on their right edge at x 1620,
        // so both x bounds are that one point.
        const int y = 457 + 65 * row;
        return textAt("TextOutRC", 1620, 1620, y, y);
    }
    // Writes the given (qualification number, count) pairs as Item nodes, in the order given.
    // Tests can therefore feed any order, duplicates or values that are not numbers.
    static void writeSummary(TXMLIniFile& xml, const QList<QPair<QString, QString>>& items)
    {
        xml.OpenNode(QStringLiteral("/GijutsushokuinsokatsuJoho_Koji"), true);
        // The old list is deleted before the new one is written, so none of the fixture's items
        // stay mixed in with the ones written here.
        xml.DeleteNode(QStringLiteral("GijutsushokuinsokatsuList_Koji"));
        xml.OpenNode(
            QStringLiteral("/GijutsushokuinsokatsuJoho_Koji/GijutsushokuinsokatsuList_Koji"), true);
        const TXMLIniFile::Node list = xml.CurrentNode();
        for (const auto& [no, count] : items) {
            xml.CreateNode(QStringLiteral("Item"), list);
            // Both fields of an item go to the list's last child, which is the Item created just
            // before.
            xml.WriteString(QStringLiteral("ShikakuNo"), no, list.last_child());
            xml.WriteString(QStringLiteral("Shokuinsu"), count, list.last_child());
        }
        // Leaves the cursor at the root, so that a later edit on the same file starts from a known
        // node.
        xml.OpenNode(QStringLiteral("/"), false);
    }
};

} // namespace

TEST_F(K0900, FullEntryPrintsTheDelegateOfficeAndEveryCount)
{
    m_printer.K0900_Gijutsushokuimmeibo_Sokatsuhyo();
    // The summary is a single page in the full entry.
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(textAt("TextRectLC", 1040, 1850, 280, 320),
              QStringLiteral("ヴェルマー建設株式会社 Tarsel営業所"));
    const struct
    {
        int row;
        const char* count;
    } rows[] = {{0, "1"}, {5, "6"}, {12, ""}, {26, "45"}, {27, "35"}, {29, "43"}};
    for (const auto& r : rows)
        EXPECT_EQ(countOn(r.row), QString::fromUtf8(r.count)) << r.row;
    const auto count = m_canvas.find(QStringLiteral("45"), QStringLiteral("TextOutRC"));
    ASSERT_TRUE(count);
    EXPECT_EQ(count->font.height, 30);
}

TEST_F(K0900, CountsAreFoundByQualificationNumberWhateverTheirOrder)
{
    QList<QPair<QString, QString>> items;
    // Numbers 31 down to 2 are written in reverse, each with ten times its number as count. Row r
    // shows number r + 1, so row 1 gets 20, row 29 gets 300, and number 31 has no row.
    for (int no = 31; no >= 2; --no)
        items.append({QString::number(no), QString::number(no * 10)});
    // The duplicate 7 comes after the first one. Row 6 still shows 70, so the first item with a
    // matching number wins.
    items.append({QStringLiteral("7"), QStringLiteral("999")}); // a second 7 is not used
    items.append({QStringLiteral("9"), QStringLiteral("1234")});
    edit([&](TXMLIniFile& xml) { writeSummary(xml, items); });
    m_printer.K0900_Gijutsushokuimmeibo_Sokatsuhyo();
    EXPECT_EQ(countOn(0), QStringLiteral("<nothing>")); // no item for number 1
    EXPECT_EQ(countOn(1), QStringLiteral("20"));
    EXPECT_EQ(countOn(6), QStringLiteral("70"));
    EXPECT_EQ(countOn(8), QStringLiteral("90"));
    EXPECT_EQ(countOn(29), QStringLiteral("300"));
    // 29 counts are drawn: numbers 2 to 30. Number 1 has no item, and number 31 falls past row 29.
    EXPECT_EQ(onPage(1, QStringLiteral("TextOutRC")).size(), 29);
}

TEST_F(K0900, ThousandsSeparatedAndZeroBlank)
{
    edit([&](TXMLIniFile& xml) {
        // Four kinds of value: a number that gets grouped, a zero, text that is not a number, and
        // an empty value.
        writeSummary(xml, {{"1", "1234"}, {"2", "0"}, {"3", "abc"}, {"4", ""}});
    });
    m_printer.K0900_Gijutsushokuimmeibo_Sokatsuhyo();
    EXPECT_EQ(countOn(0), QStringLiteral("1,234"));
    EXPECT_EQ(countOn(1), QString());
    // A value that is not a number is printed as stored rather than dropped.
    EXPECT_EQ(countOn(2), QStringLiteral("abc"));
    EXPECT_EQ(countOn(3), QString());
}

TEST_F(K0900, AnOfficeNameLeftFromAnEarlierDelegateAnswerIsNotPrinted)
{
    // With the delegate flag at "0", only the company name and its trailing blank are left in the
    // trade-name line.
    edit([](TXMLIniFile& xml) { xml.WriteString(QStringLiteral("DairininFlag"), "0"); });
    m_printer.K0900_Gijutsushokuimmeibo_Sokatsuhyo();
    EXPECT_EQ(textAt("TextRectLC", 1040, 1850, 280, 320),
              QStringLiteral("ヴェルマー建設株式会社 "));
}
