// The construction business types page as a user fills it: keyboard and mouse, the
// editors over their cells, and what the save keeps.
#include "KojiFixture.h"
#include "pages/KibogyoshuKojiPage.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/KvGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace {

class KeishinInputTest : public KojiFixture, public ::testing::WithParamInterface<KojiEdition>
{
protected:
    void SetUp() override
    {
        open(GetParam());
        startNewEntry();
        // Stack page 5 is shown so that cells have real geometry for clicks and editors.
        showPage(5);
        grid = keishin()->grid();
    }

    QRect cellRect(int row, int col) const
    {
        // The cell rectangle is in viewport coordinates, the same frame that editors and mouse
        // clicks use.
        return grid->visualRect(grid->model()->index(row, col));
    }

    // The open editor, checked to lie exactly over its cell.
    QWidget* editorOver(int row, int col)
    {
        // When no editor is open, the expectation fails and null is returned so callers can stop.
        QWidget* editor = grid->activeEditor();
        EXPECT_NE(editor, nullptr) << "no editor at " << row << "," << col;
        if (!editor)
            return nullptr;
        // The editor must be a direct child of the viewport; otherwise its geometry could not be
        // compared with the cell rectangle.
        EXPECT_EQ(editor->parentWidget(), grid->viewport());
        EXPECT_EQ(editor->geometry(), cellRect(row, col)) << row << "," << col;
        EXPECT_TRUE(editor->isVisible());
        return editor;
    }

    void type(const QString& text) { typeText(text); }

    void key(Qt::Key k)
    {
        // Keys go to whatever has focus, as a real keyboard's would; the test fails if nothing has
        // focus.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }

    void clickCell(int row, int col)
    {
        // The grid sits in a scroll area. The grid is brought into view first, then the cell is
        // scrolled into view within the grid, so the click point lies on screen.
        keishin()->scrollBox()->ensureWidgetVisible(grid, 0, 0);
        grid->scrollTo(grid->model()->index(row, col));
        QApplication::processEvents();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellRect(row, col).center());
        QApplication::processEvents();
    }

    void grab(const QString& name)
    {
        // Screenshot names carry the edition prefix, for example quell-keyboard.png.
        const QString path = shotPath(GetParam().name + "-" + name);
        if (path.isEmpty())
            return;
        QApplication::processEvents();
        EXPECT_TRUE(m_window->grab().save(path));
    }

    KvGrid* grid = nullptr;
};

// The suite runs once for each of the three editions.
INSTANTIATE_TEST_SUITE_P(Editions, KeishinInputTest, ::testing::ValuesIn(kojiEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST_P(KeishinInputTest, FilledFromTheKeyboard)
{
    // Header: Enter goes on as Tab does.
    auto* x2 = qobject_cast<CalcEdit*>(keishin()->field("plKEdtX2"));
    // Enter after typing is expected to move focus to plKEdtY, as Tab would.
    x2->setFocus();
    QApplication::processEvents();
    type("850");
    key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(x2->storedText(), "850");
    EXPECT_EQ(QApplication::focusWidget(), keishin()->field("plKEdtY"));
    type("1020");

    DateEdit* base = keishin()->dateField("ShinsaKijumDate");
    base->lineEdit()->setFocus();
    QApplication::processEvents();
    base->lineEdit()->selectAll();
    // Only digits are typed; the field is expected to store 2024/03/31 once focus leaves it.
    type("20240331");
    // Moving focus to another field commits the date.
    keishin()->field("plKEdtW")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(base->storedText(), "2024/03/31");

    // Grid: wish, permit class, then the figures, each typed onto its selected cell;
    // Enter moves right, over the kind of work, which is shown, not edited.
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    QApplication::processEvents();
    // Selecting a cell opens no editor; the first typed character opens one.
    EXPECT_EQ(grid->activeEditor(), nullptr);
    // Typing ○ opens the wish combo over column 0.
    type("○");
    ASSERT_TRUE(qobject_cast<QComboBox*>(editorOver(0, 0)));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, 0), "○");
    EXPECT_EQ(grid->currentColumn(), 1);
    type("特");
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, 1), "特");
    // Column 2 is passed over, leaving the cursor on column 3 with no editor open until typing
    // starts.
    EXPECT_EQ(grid->currentColumn(), 3);
    EXPECT_EQ(grid->activeEditor(), nullptr);
    type("1000");
    editorOver(0, 3);
    key(Qt::Key_Return);
    type("1234567");
    editorOver(0, 4);
    grab("keyboard");
    key(Qt::Key_Return);
    // The display uses thousands separators, while the file stores plain digits, such as 1234567
    // for 1,234,567.
    EXPECT_EQ(grid->cell(0, 3), "1,000");
    EXPECT_EQ(grid->cell(0, 4), "1,234,567");
    EXPECT_EQ(grid->currentColumn(), 5);

    saveAndReload();
    grid = keishin()->grid();
    EXPECT_EQ(qobject_cast<CalcEdit*>(keishin()->field("plKEdtX2"))->storedText(), "850");
    EXPECT_EQ(qobject_cast<CalcEdit*>(keishin()->field("plKEdtY"))->storedText(), "1020");
    EXPECT_EQ(keishin()->dateField("ShinsaKijumDate")->storedText(), "2024/03/31");
    EXPECT_EQ(grid->cell(0, 0), "○");
    EXPECT_EQ(grid->cell(0, 1), "特");
    EXPECT_EQ(grid->cell(0, 4), "1,234,567");
    // The header field is saved under the key X2 without formatting.
    EXPECT_EQ(readValue(tmp(), "/KeishinJoho", "X2"), "850");
    EXPECT_EQ(
        listItems(tmp(), "/KeishinJoho/KeishinList").value(0).value("KanseikojidakaNenheikin"),
        "1234567");
}

TEST_P(KeishinInputTest, FilledWithTheMouse)
{
    // The last column index is 12 for Velmar and 13 for the other editions, since the grid has 13
    // or 14 columns.
    const int last = grid->columnCount() - 1;
    // Row 11 is also used because rows 9 and 10 are locked sub-kind rows in Darnow.
    const int row = 11; // below Darnow's sub-kinds, low enough to need the page to scroll
    // A click selects the cell; typing replaces its value.
    clickCell(row, 4);
    type("500");
    auto* number = qobject_cast<QLineEdit*>(editorOver(row, 4));
    ASSERT_NE(number, nullptr);
    // Clicking another cell commits the open editor, which is why column 4 holds 500 afterwards.
    clickCell(row, last);
    EXPECT_EQ(grid->cell(row, 4), "500");
    type("77");
    editorOver(row, last);

    clickCell(row, 0);
    EXPECT_EQ(grid->cell(row, last), "77");
    // Pick "○" from the dropped-down list (F4) with the mouse.
    key(Qt::Key_F4);
    auto* wish = qobject_cast<QComboBox*>(editorOver(row, 0));
    ASSERT_NE(wish, nullptr);
    QAbstractItemView* list = wish->view();
    ASSERT_TRUE(list->isVisible());
    // Item 1 of the drop-down list is the ○ entry; index 0 is the blank entry.
    const QRect item = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QApplication::processEvents();
    EXPECT_EQ(wish->currentText(), "○");
    grab("mouse-wish");

    clickCell(row, 1);
    EXPECT_EQ(grid->cell(row, 0), "○");
    key(Qt::Key_F2);
    auto* permit = qobject_cast<QComboBox*>(editorOver(row, 1));
    ASSERT_NE(permit, nullptr);
    // The permit class offers two choices, and index 0 is expected to commit as 般.
    EXPECT_EQ(permit->count(), 2);
    permit->setCurrentIndex(0);
    // Clicking column 3 commits the combo and makes column 3 the current column.
    clickCell(row, 3);
    EXPECT_EQ(grid->cell(row, 1), "般");
    EXPECT_EQ(grid->currentColumn(), 3);
    grab("mouse-number");

    saveAndReload();
    grid = keishin()->grid();
    EXPECT_EQ(grid->cell(row, 0), "○");
    EXPECT_EQ(grid->cell(row, 1), "般");
    EXPECT_EQ(grid->cell(row, 4), "500");
    EXPECT_EQ(grid->cell(row, last), "77");
}

TEST_P(KeishinInputTest, Screenshot)
{
    // The whole test is skipped unless screenshots were requested.
    if (shotPath("x").isEmpty())
        GTEST_SKIP() << "KV_KOJI_SHOTS not set";
    // Values are set directly, not typed, only to fill the picture.
    qobject_cast<CalcEdit*>(keishin()->field("plKEdtX2"))->setStoredText("850");
    keishin()->dateField("ShinsaKijumDate")->setStoredText("2024/03/31");
    keishin()->cmbKensetsugyoKyokaDaijinChiji1()->setEditText("Marsk県知事");
    qobject_cast<QLineEdit*>(keishin()->field("plKEdtKensetsugyoKyokaBangoNo1"))->setText("12345");
    for (int r = 0; r < 3; ++r) {
        grid->setCell(r, 0, "○");
        grid->setCell(r, 1, r == 1 ? "特" : "般");
        grid->setCell(r, 3, "1,234");
        grid->setCell(r, 4, "12,345,678");
        grid->setCell(r, grid->columnCount() - 1, "850");
    }
    keishin()->total("MotokeKanseikojidakaNenheikinGokei")->setStoredText("123456789");
    grid->setFocus();
    grid->setCurrentCell(1, 4);
    QApplication::processEvents();
    editorOver(1, 4);
    grab("page");
    grid->setCurrentCell(2, 0);
    QApplication::processEvents();
    // editorOver fails the test if selecting this cell opened no combo.
    auto* wish = qobject_cast<QComboBox*>(editorOver(2, 0));
    ASSERT_NE(wish, nullptr);
    // The dropped-down list is a window of its own: only a screen grab shows it (under a
    // real X server such as xvfb-run).
    wish->showPopup();
    // The 200 ms wait gives the popup window time to appear before the screen grab.
    QTest::qWait(200);
    // This grabs the whole screen (window id 0), not just the main window, so the separate popup
    // is included.
    EXPECT_TRUE(m_window->screen()->grabWindow(0).save(shotPath(GetParam().name + "-list")));
    wish->hidePopup();
    keishin()->scrollBox()->ensureWidgetVisible(
        keishin()->findChild<QWidget*>("pnlKibogyoshu_KojiGokei"));
    grab("page-bottom");
}

TEST_F(KojiFixture, DarnowSubKindWishMarksItsParent)
{
    open(kojiEdition(Edition::Darnow));
    startNewEntry();
    showPage(5);
    KvGrid* grid = keishin()->grid();
    grid->setFocus();
    // In Darnow's sample, row 9 is the sub-kind 910 under row 8, which is 090.
    grid->setCurrentCell(9, 0);
    QApplication::processEvents();
    typeText("○");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->cell(9, 0), "○");
    // Setting a sub-kind's wish also sets the wish of its parent, row 8.
    EXPECT_EQ(grid->cell(8, 0), "○");
    // Enter passed over the locked part of the row.
    EXPECT_EQ(grid->activeEditor(), nullptr);
    // The cursor either stays on column 0 or lands on a cell the row leaves editable.
    EXPECT_TRUE(grid->currentColumn() == 0 || grid->isEditableCell(9, grid->currentColumn()));

    // Taking the wish back from the sub-kind leaves the parent wished.
    grid->setCurrentCell(9, 0);
    QApplication::processEvents();
    // If selecting the cell did not open the editor, F2 opens it.
    if (!grid->activeEditor())
        QTest::keyClick(grid, Qt::Key_F2);
    ASSERT_NE(grid->activeEditor(), nullptr);
    auto* combo = qobject_cast<QComboBox*>(grid->activeEditor());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(0); // " "
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    // Clearing the sub-kind's wish leaves the parent's wish in place.
    EXPECT_EQ(grid->cell(9, 0), " ");
    EXPECT_EQ(grid->cell(8, 0), "○");

    // Row 10 does the same.
    grid->setCell(8, 0, "");
    grid->setCurrentCell(10, 0);
    QApplication::processEvents();
    if (!grid->activeEditor())
        QTest::keyClick(grid, Qt::Key_F2);
    typeText("○");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->cell(8, 0), "○");
}

} // namespace
