// The consultant, building-management and goods business types pages: rows from the
// master lists, what the grids let the user edit, Darnow's share of sales, and what
// a saved file holds.
#include "OtherPagesFixture.h"

#include "pagerows/GridColumn.h"
#include "pages/KibogyoshuPage.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Tests that loop over editions call TearDown at the end of each pass, so the next install starts
// from nothing.
class KibogyoshuTest : public OtherPagesFixture
{
protected:
    // A new entry of the category, standing on its business types page.
    KibogyoshuPage* enterPage(const EditionCase& edition, GyoshuCategory category)
    {
        // Installs the edition, opens the window, starts a new entry and clicks Next until the
        // category's business types page is shown.
        install(edition);
        openWindow();
        startNew(category);
        KibogyoshuPage* page = kibogyoshuPage(category);
        // EXPECT rather than ASSERT, because this helper returns a value. A null page is returned
        // and the caller asserts on it.
        EXPECT_NE(page, nullptr);
        if (page)
            nextUntil(page->pageIndex());
        return page;
    }
    // Types into a cell the way a user does: select it, F2, type, press Enter.
    static void typeInto(KvGrid* grid, int row, int column, const QString& text)
    {
        // Selecting the cell and pressing F2 opens its editor; a null editor means the column
        // takes no input.
        editCell(grid, row, column);
        QWidget* editor = grid->activeEditor();
        ASSERT_NE(editor, nullptr) << "no editor at " << row << "," << column;
        auto* edit = qobject_cast<QLineEdit*>(editor);
        // Some editors are containers with a line edit inside.
        if (!edit)
            edit = editor->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // Select-all and Backspace clear the old text first, so an empty string leaves the cell
        // empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, text);
        // Enter commits the value and moves the current cell. processEvents lets queued handlers
        // update the cell and the totals before the caller checks them.
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
};

// The expected master content: the row count, plus a probe row and the last row with their code
// and name.
struct MasterRows
{
    QString edition;
    GyoshuCategory category;
    int rows;
    int probe; // a row to look at
    QString code;
    QString name;
    int last;
    QString lastCode;
    QString lastName;
};

} // namespace

TEST_F(KibogyoshuTest, NewEntryShowsTheMasterKindsUnmarked)
{
    const QList<MasterRows> cases = {
        {"velmar", GyoshuCategory::Gyomu, 6, 0, "01", "測量", 5, "42", "その他"},
        {"velmar", GyoshuCategory::Tatemono, 17, 0, "06", "清掃業", 16, "43", "樹木等の維持管理業"},
        {"velmar", GyoshuCategory::Buppin, 33, 0, "01", "荒物類", 32, "33", "その他役務"},
        {"quell", GyoshuCategory::Gyomu, 58, 0, "01", "[測量] 測量一般", 12, "13",
         "[建築関係建設コンサルタント業務] 工事監理（建築）"},
        {"quell", GyoshuCategory::Buppin, 145, 0, "101", "[物品の製造] 衣料・その他繊維製品類", 144,
         "599", "[物品の買受け] その他物品の買受け"},
        {"darnow", GyoshuCategory::Gyomu, 58, 3, "04", "[建築関係コンサルタント業務] 建築一般", 57,
         "58", "[補償関係コンサルタント業務] 登記手続等"},
        {"darnow", GyoshuCategory::Buppin, 145, 0, "0101", "[物品の製造] 衣料・その他繊維製品類",
         144, "0599", "[物品の買受け] その他物品の買受け"},
    };
    // Each case installs its edition afresh, found by name, and TearDown closes it at the end of
    // the pass.
    for (const MasterRows& c : cases) {
        SCOPED_TRACE((c.edition + "/" + categoryWord(c.category)).toStdString());
        EditionCase edition;
        for (const EditionCase& e : allEditions())
            if (e.name == c.edition)
                edition = e;
        KibogyoshuPage* page = enterPage(edition, c.category);
        ASSERT_NE(page, nullptr);
        KvGrid* grid = page->grid();
        const KibogyoshuLayout& l = page->layout();
        // Darnow consultants are probed at row 3, code "04"; the other cases at row 0.
        EXPECT_EQ(grid->rowCount(), c.rows);
        EXPECT_EQ(grid->cell(c.probe, l.codeColumn), c.code);
        EXPECT_EQ(grid->cell(c.probe, l.nameColumn), c.name);
        EXPECT_EQ(grid->cell(c.last, l.codeColumn), c.lastCode);
        EXPECT_EQ(grid->cell(c.last, l.nameColumn), c.lastName);
        // In a new entry only code and name are filled; every other cell, the wish column
        // included, is empty.
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int col = 0; col < grid->columnCount(); ++col) {
                if (col != l.codeColumn && col != l.nameColumn) {
                    ASSERT_TRUE(grid->cell(r, col).isEmpty()) << r << "," << col;
                }
            }
        }
        if (page->plKEdtTECRISID()) {
            EXPECT_TRUE(page->plKEdtTECRISID()->text().isEmpty());
        }
        TearDown();
    }
}

TEST_F(KibogyoshuTest, CodeAndNameColumnsAreNeverEditedInPlace)
{
    for (const CategoryCase& c : otherCategories()) {
        SCOPED_TRACE(::testing::PrintToString(c));
        KibogyoshuPage* page = enterPage(c.edition, c.category);
        ASSERT_NE(page, nullptr);
        KvGrid* grid = page->grid();
        // Both columns must be read-only in their column definition and must refuse an editor even
        // when the cell is made current.
        for (int col : {page->layout().codeColumn, page->layout().nameColumn}) {
            EXPECT_FALSE(grid->column(col).isEditable()) << col;
            focusCell(grid, 1, col);
            EXPECT_EQ(grid->activeEditor(), nullptr) << col;
        }
        // The wish column offers " " and "○".
        EXPECT_EQ(grid->column(0).kind, GridColumn::Kind::PickList);
        // Column 0 is the wish column in every layout: a pick list of exactly a blank and the
        // mark.
        EXPECT_EQ(grid->column(0).items, (QStringList{" ", "○"}));
        TearDown();
    }
}

TEST_F(KibogyoshuTest, MarkingAKindSavesItsCode)
{
    // Velmar consultants: the marked kind's item carries "○" and its code.
    KibogyoshuPage* page = enterPage(allEditions()[0], GyoshuCategory::Gyomu);
    ASSERT_NE(page, nullptr);
    typeInto(page->grid(), 1, 0, "○");
    EXPECT_EQ(page->grid()->cell(1, 0), "○");
    EXPECT_EQ(page->grid()->currentRow(), 2) << "Enter moves down";
    walkToSavePage();
    const auto items = listItems(tmp(), "/ShinseiGyoshuJoho_Gyomu/ShinseiGyoshuList_Gyomu");
    // All six master rows are saved. Row 1 carries its mark and code number 2, the last row
    // carries 42, and an unmarked row has an empty flag.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[1].value("RowID"), "1");
    EXPECT_EQ(items[1].value("ShinseiFlag"), "○");
    EXPECT_EQ(items[1].value("No1"), "2");
    EXPECT_EQ(items[5].value("No1"), "42");
    EXPECT_EQ(items[0].value("ShinseiFlag"), "");
}

TEST_F(KibogyoshuTest, DarnowSharesOfSalesFollowTheRatioEditor)
{
    KibogyoshuPage* page = enterPage(allEditions()[2], GyoshuCategory::Buppin);
    ASSERT_NE(page, nullptr);
    KvGrid* grid = page->grid();
    // Entering the page puts the current cell on the first row's first cell that takes
    // a value (the name is only shown).
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), grid->firstEditableColumn(0));
    // With no shares typed, other sales and the total both read 100.0, and neither field can be
    // edited.
    EXPECT_EQ(page->otherSalesField()->text(), "100.0");
    EXPECT_EQ(page->totalSalesField()->text(), "100.0");
    EXPECT_FALSE(page->otherSalesField()->isEnabled());
    EXPECT_FALSE(page->totalSalesField()->isEnabled());

    // Other sales is 100 minus every share typed: 60 in column 8 leaves 40, then 50 in column 9
    // gives -10.0.
    typeInto(grid, 2, 8, "60");
    EXPECT_EQ(grid->cell(2, 8), "60");
    EXPECT_EQ(grid->currentColumn(), 9) << "Enter moves right";
    typeInto(grid, 5, 9, "50");
    EXPECT_EQ(page->otherSalesField()->text(), "-10.0");
    // A share above 100 is stored as 100, so 150 gives 100 - 60 - 50 - 100 = -110. The 12.5 below
    // then gives -122.5.
    typeInto(grid, 7, 10, "150");
    EXPECT_EQ(grid->cell(7, 10), "100");
    typeInto(grid, 8, 11, "12.5");
    EXPECT_EQ(grid->cell(8, 11), "12.5");
    EXPECT_EQ(page->otherSalesField()->text().toStdString(), "-122.5")
        << grid->cell(8, 11).toStdString();
    // Typing shares marks nothing.
    EXPECT_EQ(grid->cell(2, 0), "");

    // The shares change while the user is still typing.
    editCell(grid, 2, 8);
    auto* ratioEditor = qobject_cast<QLineEdit*>(grid->activeEditor());
    ASSERT_NE(ratioEditor, nullptr);
    EXPECT_EQ(ratioEditor->objectName(), "jvclcEdt_Kibogyoshu_Buppin");
    ratioEditor->selectAll();
    QTest::keyClick(ratioEditor, Qt::Key_Backspace);
    // Clearing the editor sets the cell to 0 at once and gives back its 60: -122.5 + 60 = -62.5.
    // Typing 2 then gives -64.5, all before any Enter.
    EXPECT_EQ(grid->cell(2, 8), "0");
    EXPECT_EQ(page->otherSalesField()->text(), "-62.5");
    QTest::keyClicks(ratioEditor, "2");
    EXPECT_EQ(grid->cell(2, 8), "2");
    EXPECT_EQ(page->otherSalesField()->text(), "-64.5");

    // Columns 8 to 11 are saved as EigyoHiritsu1 to EigyoHiritsu4, and the computed other share as
    // SonotaEigyohiritsu.
    walkToSavePage();
    const auto items = listItems(tmp(), "/ShinseiGyoshuJoho_Buppin/ShinseiGyoshuList_Buppin");
    ASSERT_EQ(items.size(), 145);
    EXPECT_EQ(items[2].value("EigyoHiritsu1"), "2");
    EXPECT_EQ(items[7].value("EigyoHiritsu3"), "100");
    EXPECT_EQ(items[8].value("EigyoHiritsu4"), "12.5");
    EXPECT_EQ(readValue(tmp(), "/ShinseiGyoshuJoho_Buppin", "SonotaEigyohiritsu"), "-64.5");
}

TEST_F(KibogyoshuTest, DarnowDescribingWhatIsDealtInMarksTheWish)
{
    KibogyoshuPage* page = enterPage(allEditions()[2], GyoshuCategory::Buppin);
    ASSERT_NE(page, nullptr);
    KvGrid* grid = page->grid();
    // Text typed into column 3 marks the row's wish column.
    typeInto(grid, 4, 3, "事務用品");
    EXPECT_EQ(grid->cell(4, 3), "事務用品");
    EXPECT_EQ(grid->cell(4, 0), "○");
    // A sales class ticked on another row marks that row too.
    typeInto(grid, 6, 5, "○");
    EXPECT_EQ(grid->cell(6, 0), "○");
    // Blanks mark nothing, and clearing unmarks nothing.
    typeInto(grid, 9, 3, "   ");
    EXPECT_EQ(grid->cell(9, 0), "");
    // Clearing the text leaves the mark that was set earlier.
    typeInto(grid, 4, 3, "");
    EXPECT_EQ(grid->cell(4, 3), "");
    EXPECT_EQ(grid->cell(4, 0), "○");
    // The share columns are not among the marking ones.
    typeInto(grid, 10, 8, "30");
    EXPECT_EQ(grid->cell(10, 0), "");
}

TEST_F(KibogyoshuTest, StoredCodesTheMasterDoesNotKnow)
{
    struct Case
    {
        int edition;
        GyoshuCategory category;
        QString no1;
        QString no2;
        QString shownCode;
        QString shownName;
        QString savedNo1;
        QString savedNo2;
    };
    // Each case stores one marked item whose codes are not in the master list. Velmar shows No1 as
    // the code with no name and saves it unchanged. The second edition's consultants show sub-kind
    // 99 with name "[]" and save its parent as 0. The other sub-kinds keep their stored parent.
    const QList<Case> cases = {
        {0, GyoshuCategory::Gyomu, "77", "", "77", "", "77", ""},
        {0, GyoshuCategory::Buppin, "88", "", "88", "", "88", ""},
        // A consultant sub-kind the list does not hold has no parent to save.
        {1, GyoshuCategory::Gyomu, "9", "99", "99", "[]", "0", "99"},
        {1, GyoshuCategory::Buppin, "9", "977", "977", "[]", "9", "977"},
        {2, GyoshuCategory::Buppin, "97", "9701", "9701", "[]", "97", "9701"},
    };
    for (const Case& c : cases) {
        const EditionCase& edition = allEditions()[c.edition];
        SCOPED_TRACE((edition.name + "/" + categoryWord(c.category)).toStdString());
        install(edition);
        openWindow();
        const QString word = categoryWord(c.category);
        // The header carries the category's own code, so that category loads its list.
        const QString file = writeQx9(m_dir.path() + "/in/unknown.qx9", gyoshuCode(c.category));
        {
            TXMLIniFile ini(file);
            ini.OpenNode("/ShinseiGyoshuJoho_" + word + "/ShinseiGyoshuList_" + word, true);
            ini.CreateNode("Item");
            const TXMLIniFile::Node item = ini.CurrentNode().last_child();
            ini.WriteString("RowID", "0", item);
            ini.WriteString("ShinseiFlag", "○", item);
            ini.WriteString("No1", c.no1, item);
            // No2 is written only for layouts with sub-kinds; for Velmar it stays absent and reads
            // back empty.
            if (!c.no2.isEmpty())
                ini.WriteString("No2", c.no2, item);
            ini.UpdateFile();
        }
        openForCorrection(file);
        KibogyoshuPage* page = kibogyoshuPage(c.category);
        ASSERT_NE(page, nullptr);
        const KibogyoshuLayout& l = page->layout();
        // The grid is built from the stored items alone: one row, with its mark kept.
        ASSERT_EQ(page->grid()->rowCount(), 1);
        EXPECT_EQ(page->grid()->cell(0, 0), "○");
        EXPECT_EQ(page->grid()->cell(0, l.codeColumn), c.shownCode);
        EXPECT_EQ(page->grid()->cell(0, l.nameColumn), c.shownName);
        // Next from the business types page writes the working file, which is then read.
        nextUntil(page->pageIndex());
        click(m_window->plBtnNext());
        const auto items =
            listItems(tmp(), "/ShinseiGyoshuJoho_" + word + "/ShinseiGyoshuList_" + word);
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].value("No1"), c.savedNo1);
        EXPECT_EQ(items[0].value("No2"), c.savedNo2);
        TearDown();
    }
}

TEST_F(KibogyoshuTest, SavedRowsVersusMasterRows)
{
    // Quell and Darnow take the saved rows whenever the list exists, even an empty one;
    // Velmar falls back to the master kinds when the list has no item.
    struct Case
    {
        int edition;
        int expectedRows;
    };
    // Expected row counts by edition index: the master's six rows for the first edition, one row
    // for the others.
    for (const Case& c : QList<Case>{{0, 6}, {1, 1}, {2, 1}}) {
        const EditionCase& edition = allEditions()[c.edition];
        SCOPED_TRACE(edition.name.toStdString());
        install(edition);
        openWindow();
        const QString file = writeQx9(m_dir.path() + "/in/empty.qx9", kGyoshuGyomu);
        {
            TXMLIniFile ini(file);
            // Creates the list element with no Item in it.
            ini.OpenNode("/ShinseiGyoshuJoho_Gyomu/ShinseiGyoshuList_Gyomu", true);
            ini.UpdateFile();
        }
        openForCorrection(file);
        KibogyoshuPage* page = kibogyoshuPage(GyoshuCategory::Gyomu);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->grid()->rowCount(), c.expectedRows);
        // Velmar's row 0 is the master's first kind; in the other editions row 0 is an empty row.
        if (c.edition == 0) {
            EXPECT_EQ(page->grid()->cell(0, 2), "測量");
        } else {
            EXPECT_EQ(page->grid()->cell(0, 3), "");
        }
        TearDown();
    }
}

TEST_F(KibogyoshuTest, QuellAndDarnowBuildTheBuildingManagementGridAndLeaveItAlone)
{
    for (int e : {1, 2}) {
        SCOPED_TRACE(allEditions()[e].name.toStdString());
        install(allEditions()[e]);
        openWindow();
        KibogyoshuPage* page = kibogyoshuPage(GyoshuCategory::Tatemono);
        ASSERT_NE(page, nullptr);
        // The building-management grid is built when the window is set up, even though it has no
        // sections to save.
        EXPECT_EQ(page->grid()->columnCount(), 4);
        EXPECT_EQ(page->grid()->rowCount(), 15);
        EXPECT_TRUE(page->sections().isEmpty());
        for (GyoshuCategory c : {GyoshuCategory::Gyomu, GyoshuCategory::Buppin}) {
            startNew(c);
            // Neither the consultant list nor the goods list reaches this page. No section for it
            // is written, and its 15 rows stay empty through both walks.
            EXPECT_FALSE(pageList().contains(page->pageIndex()));
            walkToSavePage();
            EXPECT_FALSE(rootNames(tmp()).contains("ShinseiGyoshuJoho_Tatemono"));
            EXPECT_EQ(page->grid()->rowCount(), 15);
            EXPECT_TRUE(page->grid()->cell(0, 1).isEmpty());
            // Saving and returning to the top lets the second category start fresh in the same
            // window.
            saveTo(m_dir.path() + "/out/x.qx9");
            backToTop();
        }
        TearDown();
    }
}

TEST_F(KibogyoshuTest, DarnowOtherSalesFollowsTheLoadedRowsNotTheStoredValue)
{
    install(allEditions()[2]);
    openWindow();
    const QString file = writeQx9(m_dir.path() + "/in/ratios.qx9", kGyoshuBuppin);
    {
        TXMLIniFile ini(file);
        ini.OpenNode("/ShinseiGyoshuJoho_Buppin", true);
        // The stored other share, 5.0, has no effect on the value shown.
        ini.WriteString("SonotaEigyohiritsu", "5.0");
        ini.OpenNode("/ShinseiGyoshuJoho_Buppin/ShinseiGyoshuList_Buppin", true);
        for (const char* share : {"30", "12.5"}) {
            ini.CreateNode("Item");
            const TXMLIniFile::Node item = ini.CurrentNode().last_child();
            ini.WriteString("No2", "101", item);
            ini.WriteString("No1", "1", item);
            // Both items are the same kind, each with a share in EigyoHiritsu2, which shows in
            // column 9.
            ini.WriteString("EigyoHiritsu2", share, item);
        }
        ini.UpdateFile();
    }
    openForCorrection(file);
    KibogyoshuPage* page = kibogyoshuPage(GyoshuCategory::Buppin);
    ASSERT_EQ(page->grid()->rowCount(), 2);
    EXPECT_EQ(page->grid()->cell(1, 9), "12.5");
    // Other sales is recomputed from the loaded rows: 100 - 30 - 12.5 = 57.5.
    EXPECT_EQ(page->otherSalesField()->text().toStdString(), "57.5");
}
