// The registration numbers page: its default rows, what it saves and what it reads.
#include "OtherPagesFixture.h"

#include "pages/TorokuKyokaNoPage.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Each test runs once per edition; SetUp installs that edition and opens the main window, so a
// test starts with no entry loaded.
class TorokuTest : public OtherPagesFixture, public ::testing::WithParamInterface<EditionCase>
{
protected:
    void SetUp() override
    {
        install(GetParam());
        openWindow();
    }
    // The node under which the page's rows are saved and from which they are read back; both the
    // save and the load tests use it.
    const QString listPath = "/TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu";
};

} // namespace

TEST_P(TorokuTest, NewEntryHasTwelveRowsAndSavesThem)
{
    TorokuKyokaNoPage* page = torokuPage();
    ASSERT_NE(page, nullptr);
    // Before any entry is started, the page already holds kSetUpRows rows.
    EXPECT_EQ(page->grid()->rowCount(), TorokuKyokaNoPage::kSetUpRows);
    startNew(GyoshuCategory::Gyomu);
    nextUntil(page->pageIndex());
    KvGrid* grid = page->grid();
    // Starting a Gyomu entry gives twelve rows: the nine default names fill rows 0 to 8, and
    // names.value returns an empty string for rows 9 to 11.
    ASSERT_EQ(grid->rowCount(), 12);
    const QStringList names = TorokuKyokaNoPage::defaultNames();
    ASSERT_EQ(names.size(), 9);
    EXPECT_EQ(names.first(), "測量");
    EXPECT_EQ(names.last(), "計量証明事業者");
    // Row layout: column 0 is the row number, 1 the name, 2 the fixed "第", 3 the number, 4 the
    // fixed "号", 5 the date.
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(grid->cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(grid->cell(r, 1), names.value(r));
        EXPECT_EQ(grid->cell(r, 2), "第");
        EXPECT_EQ(grid->cell(r, 4), "号");
        EXPECT_EQ(grid->cell(r, 3), "");
        EXPECT_EQ(grid->cell(r, 5), "");
    }

    // Typed as a user types: the name of row 10, a number, a date.
    editCell(grid, 9, 1);
    // editCell leaves the editor open on the grid; for the name column it must be a line edit so
    // typeText can reach it.
    auto* edit = qobject_cast<QLineEdit*>(grid->activeEditor());
    ASSERT_NE(edit, nullptr);
    typeText(edit, "電気工事業者");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(grid->cell(9, 1), "電気工事業者");
    // Enter commits the text and moves the current cell from column 1 to column 3, skipping the
    // fixed column 2.
    EXPECT_EQ(grid->currentColumn(), 3) << "Enter moves right, past 「第」";
    grid->setCell(0, 3, "(5)-1234");
    grid->setCell(0, 5, "2012/04/01");

    // Next saves the page into tmp(), and listItems reads the saved items back.
    click(m_window->plBtnNext());
    const auto items = listItems(tmp(), listPath);
    ASSERT_EQ(items.size(), 12);
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(items[r].value("RowID"), QString::number(r + 1));
        // Each item holds the same four keys in this order, whether or not its row was filled.
        EXPECT_EQ(items[r].keys().join(","), "RowID,TorokuMei,TorokuNo,Torokunengappi");
    }
    EXPECT_EQ(items[0].value("TorokuNo"), "(5)-1234");
    EXPECT_EQ(items[0].value("Torokunengappi"), "2012/04/01");
    EXPECT_EQ(items[9].value("TorokuMei"), "電気工事業者");
    // Row 11 was never filled, yet it is saved with an empty name, so all twelve rows reach the
    // file.
    EXPECT_EQ(items[11].value("TorokuMei"), "");
    // "第" and "号" are not stored: each item holds exactly the four keys (above).
    EXPECT_EQ(items[3].value("TorokuNo"), "");
}

TEST_P(TorokuTest, ASavedFileKeepsItsOwnRows)
{
    // The input file gets three items with RowIDs 7 to 9 in place of the twelve defaults; empty
    // numbers and dates are left out of the item rather than written empty.
    const QString file = writeQx9(m_dir.path() + "/in/three.qx9", kGyoshuGyomu);
    {
        // The block ends the TXMLIniFile before the window opens the same file.
        TXMLIniFile ini(file);
        ini.OpenNode(listPath, true);
        const QList<QStringList> rows = {
            {"7", "測量", "(1)-2", "2019/05/01"}, {"8", "特殊登録", "", ""}, {"9", "", "3", ""}};
        for (const QStringList& r : rows) {
            ini.CreateNode("Item");
            // CreateNode appends an Item, and last_child picks that new node so the values go into
            // it.
            const TXMLIniFile::Node item = ini.CurrentNode().last_child();
            ini.WriteString("RowID", r[0], item);
            ini.WriteString("TorokuMei", r[1], item);
            if (!r[2].isEmpty())
                ini.WriteString("TorokuNo", r[2], item);
            if (!r[3].isEmpty())
                ini.WriteString("Torokunengappi", r[3], item);
        }
        ini.UpdateFile();
    }
    openForCorrection(file);
    KvGrid* grid = torokuPage()->grid();
    // The file's rows replace the defaults: three rows, keeping RowIDs 7, 8 and 9 instead of being
    // renumbered, while the fixed "第" and "号" are filled in on load.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->rowTexts(0).join("|"), "7|測量|第|(1)-2|号|2019/05/01");
    EXPECT_EQ(grid->rowTexts(1).join("|"), "8|特殊登録|第||号|");
    EXPECT_EQ(grid->rowTexts(2).join("|"), "9||第|3|号|");

    // Clearing the date saves an empty date; the row count stays three.
    grid->setCell(0, 5, "");
    // Walks to the page so that the following Next saves it.
    nextUntil(torokuPage()->pageIndex());
    click(m_window->plBtnNext());
    const auto items = listItems(tmp(), listPath);
    // The cleared date is saved as an empty value, and the row count stays at three.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].value("RowID"), "7");
    EXPECT_EQ(items[0].value("Torokunengappi"), "");
    EXPECT_EQ(items[2].value("TorokuNo"), "3");
}

TEST_P(TorokuTest, ColumnsOfTheGrid)
{
    // columns() is static, so the layout is checked without using the window.
    const QList<GridColumn> cols = TorokuKyokaNoPage::columns();
    ASSERT_EQ(cols.size(), 6);
    // The widths are in column order; only the name, number and date columns are editable.
    const QList<int> widths = {28, 270, 24, 124, 24, 124};
    const QList<bool> editable = {false, true, false, true, false, true};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(cols[c].width, widths[c]) << c;
        EXPECT_EQ(cols[c].isEditable(), editable[c]) << c;
    }
    EXPECT_EQ(cols[1].ime, ImeMode::Hiragana);
    EXPECT_EQ(cols[3].ime, ImeMode::Hiragana);
    EXPECT_EQ(cols[5].kind, GridColumn::Kind::Date);
}

INSTANTIATE_TEST_SUITE_P(Editions, TorokuTest, ::testing::ValuesIn(allEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });
