// The editable grid of the entry pages, driven through a real widget: rows, editors,
// write-back, keys, input method, scrolling.
#include "shell/Messages.h"
#include "support/MessageRecorder.h"
#include "support/TypeKeys.h"
#include "widgets/GridComboBox.h"
#include "widgets/GridDateEditor.h"
#include "widgets/GridValues.h"
#include "widgets/KvGrid.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Columns of a construction track record grid.
enum Col
{
    // Values are column indexes in the order trackRecordColumns returns its nine columns, so cNo
    // is 0 and cEnd is 8; tests pass them straight to cell(), openAt() and the model.
    cNo,
    cDel,
    cCode,
    cClient,
    cKind,
    cName,
    cAmount,
    cStart,
    cEnd,
};

// Each item starts with a three-digit code and a blank, which is why the code column below gets a
// code width of 3 and its cells end up holding "010", "020" or "030".
const QStringList kCodes = {QStringLiteral("010 土木一式"), QStringLiteral("020 建築一式"),
                            QStringLiteral("030 大工")};

// Each factory takes a header caption, a record key for setRowsFromRecords and rowsAsRecords, a
// width, and kind-specific data: code width and items, pick-list texts, or the input method mode.
// The record keys come back from recordKeys() in this order, after RowID.
QList<GridColumn> trackRecordColumns()
{
    return {
        GridColumn::rowNumber(),
        GridColumn::deleteMark(),
        GridColumn::codeCombo(QStringLiteral("業種コード"), QStringLiteral("No1"), 99, 3, kCodes),
        GridColumn::text(QStringLiteral("発　注　者"), QStringLiteral("Hatchusha"), 124,
                         ImeMode::Hiragana),
        GridColumn::pickList(QStringLiteral("元請下請区分"), QStringLiteral("MotokeshitaukeType"),
                             99, {QStringLiteral("元請"), QStringLiteral("下請")}),
        GridColumn::text(QStringLiteral("件　　名"), QStringLiteral("Kemmei"), 199,
                         ImeMode::Hiragana),
        GridColumn::number(QStringLiteral("請負代金の額\n（千円）"), QStringLiteral("Ukeoikingaku"),
                           99),
        GridColumn::date(QStringLiteral("着工年月日"), QStringLiteral("Chakkonengatsu"), 124),
        GridColumn::date(QStringLiteral("完成（予定）年月日"), QStringLiteral("Kanseinengatsu"),
                         124),
    };
}

// Every TEST_F starts from a shown, active main window holding a line edit and then a one-row list
// grid, with a recorder in place of message boxes.
class GridTest : public ::testing::Test
{
protected:
    // The window must be active before the test body runs, because key clicks and focus checks
    // only work in an active window.
    void SetUp() override
    {
        // The confirmations are answered Yes unless a test says otherwise.
        answers.answerEveryQuestion(kvmsg::Answer::Yes);
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget);
        layout = new QVBoxLayout(window->centralWidget());
        // statusBar() creates the bar on first call; status() reads what the grid posts there, so
        // the bar has to exist before any test runs.
        window->statusBar();
        // A focusable line edit placed ahead of the grid in the layout.
        before = new QLineEdit(window.get());
        layout->addWidget(before);
        grid = new KvGrid(window.get());
        // This name comes back in the add-row button's accessible name and in the accessibility
        // test, which both expect it exactly.
        grid->setAccessibleName(QStringLiteral("実績（建設工事）"));
        layout->addWidget(grid);
        // A list grid starts with one numbered row, which FreshListGridHasOneNumberedRow checks.
        grid->setup(KvGrid::Kind::List, trackRecordColumns());
        // With six visible rows the grid is short, so the 121-row test has to scroll to show its
        // last row.
        grid->setVisibleRows(6);
        window->show();
        window->activateWindow();
        // A fatal failure here skips the test body, so no test runs against a window that never
        // became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Rows with the given project names (column 5).
    void fillNames(const QStringList& names)
    {
        // Builds one row per name with only the number and name cells filled; QStringList(n) gives
        // n empty strings for the rest. setRows replaces every row, so MoveRowRenumbersAllRows can
        // call this again on each pass and still get four rows.
        QList<QStringList> rows;
        for (int i = 0; i < names.size(); ++i) {
            QStringList row(grid->columnCount());
            // Row numbers are 1-based text: the first name gets "1".
            row[cNo] = QString::number(i + 1);
            row[cName] = names.at(i);
            rows.append(row);
        }
        grid->setRows(rows);
    }

    // Reads column c from top to bottom through cell(), so a whole column can be compared against
    // one expected list.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < grid->rowCount(); ++r)
            texts.append(grid->cell(r, c));
        return texts;
    }

    // Gives "1".."n", the numbers a renumbered grid shows; n of 0 gives an empty list.
    static QStringList numbers(int n)
    {
        QStringList list;
        for (int i = 1; i <= n; ++i)
            list.append(QString::number(i));
        return list;
    }

    // Returns viewport coordinates, as mouse calls on grid->viewport() expect; this only makes
    // sense for a cell that is scrolled into view.
    QPoint cellCenter(int row, int col) const
    {
        return grid->visualRect(grid->model()->index(row, col)).center();
    }

    // Selects the cell and edits it with F2, as a user would.
    QWidget* openAt(int row, int col)
    {
        // The grid takes the focus first, so the F2 below and the keys that follow reach it.
        grid->setFocus();
        grid->setCurrentCell(row, col);
        // Lets queued work from setCurrentCell finish before activeEditor() is checked.
        QApplication::processEvents();
        // F2 is sent only when selecting opened no editor. The result is whatever editor the grid
        // reports, or null, and callers assert on it.
        if (!grid->activeEditor())
            QTest::keyClick(grid, Qt::Key_F2);
        return grid->activeEditor();
    }

    // Selects the cell without editing it.
    void selectAt(int row, int col)
    {
        // Same as openAt without F2: later typing lands on the selected cell itself, and the
        // spreadsheet tests check that this replaces the value.
        grid->setFocus();
        grid->setCurrentCell(row, col);
        QApplication::processEvents();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Keys go to whatever has focus, the open editor or the grid, as real keystrokes do; the
        // null check stops the test when focus has left the application.
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, k, mods);
        // Lets the grid's reaction to the key, such as a commit or a move, finish before the next
        // check.
        QApplication::processEvents();
    }

    // ASCII through the keyboard; anything else committed by the input method, one
    // character at a time, as a user with the input method on types it.
    void typeText(const QString& text)
    {
        // For example, "R9.4.1" becomes six key clicks, while in "令和元年5月1日" the digits are clicks
        // and every other character is a commit.
        for (const QChar ch : text) {
            // Focus is read again for each character, because the first key on a selected cell can
            // open an editor and move focus into it.
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            // keyClick takes a Latin-1 char, so only code points below 0x80 go as keys; every
            // other character is delivered as an input method commit.
            if (ch.unicode() < 0x80) {
                QTest::keyClick(target, ch.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(ch));
                QApplication::sendEvent(target, &commit);
            }
        }
        QApplication::processEvents();
    }

    // What the window's status bar says (a wrong date, a text in no item).
    QString status() const { return window->statusBar()->currentMessage(); }

    std::unique_ptr<QMainWindow> window;
    QVBoxLayout* layout = nullptr;
    QLineEdit* before = nullptr;
    KvGrid* grid = nullptr;
    // Records each question the grid asks, with its text, caption, icon and buttons, and answers
    // with whatever answerEveryQuestion last set.
    MessageRecorder answers;
};

// ----------------------------------------------------------------- rows

TEST_F(GridTest, FreshListGridHasOneNumberedRow)
{
    // A list grid is never empty: it has one row numbered 1 with its delete mark, and the current
    // column is the code column, past the two fixed ones.
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cell(0, cNo), QStringLiteral("1"));
    EXPECT_EQ(grid->cell(0, cDel), QStringLiteral("行削除"));
    EXPECT_EQ(grid->currentColumn(), cCode);
}

struct DeleteCase
{
    // Also used as the suffix of the test name by the name generator below.
    const char* name;
    QStringList names;
    // 0-based row whose delete mark is clicked.
    int row;
    // The answer given to the confirmation.
    kvmsg::Answer answer;
    QStringList namesAfter;
};

class GridDeleteTest : public GridTest, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(GridDeleteTest, ClickOnDeleteMarkAsksAndDeletes)
{
    const DeleteCase& c = GetParam();
    fillNames(c.names);
    answers.answerEveryQuestion(c.answer);
    // A single click on the delete mark asks first, and exactly one question is expected whatever
    // the answer.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(c.row, cDel));

    ASSERT_EQ(answers.messages.size(), 1);
    const kvmsg::Message& m = answers.messages.first();
    // The question names the 1-based row: clicking row index 1 asks about "2行目".
    EXPECT_EQ(m.text,
              QString::number(c.row + 1) + QStringLiteral("行目を削除してもよろしいですか？"));
    EXPECT_EQ(m.caption, QStringLiteral("確認"));
    EXPECT_EQ(m.icon, kvmsg::Icon::Warning);
    EXPECT_EQ(m.buttons, kvmsg::Buttons::YesNo);

    EXPECT_EQ(column(cName), c.namesAfter);
    // Rows are renumbered after a delete: removing B from A, B, C leaves A and C numbered 1 and 2.
    EXPECT_EQ(column(cNo), numbers(int(c.namesAfter.size())));
    // Every remaining row, including the one emptied in place, still shows the delete mark.
    for (const QString& mark : column(cDel))
        EXPECT_EQ(mark, QStringLiteral("行削除"));
}

// OnlyRowIsEmptied shows that deleting the only row leaves one empty row, not none.
// NoChangesNothing shows that answering No keeps all three rows, though the question is still
// asked.
INSTANTIATE_TEST_SUITE_P(
    Rows, GridDeleteTest,
    ::testing::Values(
        DeleteCase{"OnlyRowIsEmptied", {"A"}, 0, kvmsg::Answer::Yes, {""}},
        DeleteCase{"MiddleRow", {"A", "B", "C"}, 1, kvmsg::Answer::Yes, {"A", "C"}},
        DeleteCase{"LastRow", {"A", "B", "C"}, 2, kvmsg::Answer::Yes, {"A", "B"}},
        DeleteCase{"FirstRow", {"A", "B", "C"}, 0, kvmsg::Answer::Yes, {"B", "C"}},
        DeleteCase{"NoChangesNothing", {"A", "B", "C"}, 1, kvmsg::Answer::No, {"A", "B", "C"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, AddAfterDeletingLastRowGivesEmptyRow)
{
    fillNames({"A", "B", "C"});
    // Gives the last row an amount, so the row added after deleting it must come back empty and
    // not reuse that row.
    grid->setCell(2, cAmount, QStringLiteral("5"));
    grid->deleteRow(2);
    // addRow returns the new row's index; after the delete, three rows become two, so the new row
    // is index 2 and is numbered "3".
    const int row = grid->addRow();
    EXPECT_EQ(row, 2);
    EXPECT_EQ(grid->rowTexts(2), (QStringList{"3", "行削除", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), cCode);
    // Either the grid or an editor inside it may hold the focus.
    EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(GridTest, AddRowButtonAddsRowsWithoutLimit)
{
    QPushButton* button = grid->createAddRowButton(window.get());
    EXPECT_EQ(button->text(), QStringLiteral("新規行追加"));
    // The button's accessible name joins the grid's accessible name, a blank and the button text.
    EXPECT_EQ(button->accessibleName(), QStringLiteral("実績（建設工事） 新規行追加"));
    // 120 clicks on top of the first row give 121 rows numbered 1 to 121, with no cap reached.
    for (int i = 0; i < 120; ++i)
        button->click();
    EXPECT_EQ(grid->rowCount(), 121);
    EXPECT_EQ(column(cNo), numbers(121));
    // The grid scrolled to the new row, whose first cell is selected for entry.
    QApplication::processEvents();
    EXPECT_EQ(grid->currentRow(), 120);
    EXPECT_EQ(grid->currentColumn(), cCode);
    EXPECT_TRUE(grid->hasFocus());
    // The new row's code cell lies wholly inside the viewport, so the grid must have scrolled down
    // to it.
    const QRect cell = grid->visualRect(grid->model()->index(120, cCode));
    EXPECT_TRUE(grid->viewport()->rect().contains(cell));
}

TEST_F(GridTest, ClickOnNumberNeitherAsksNorDeletes)
{
    fillNames({"A", "B"});
    // Only the delete-mark column reacts to a single click; the number column neither asks nor
    // deletes.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(1, cNo));
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_EQ(column(cName), (QStringList{"A", "B"}));
}

TEST_F(GridTest, DoubleClickOnDeleteMarkAsksOnce)
{
    fillNames({"A", "B"});
    answers.answerEveryQuestion(kvmsg::Answer::No);
    // What a window system delivers for a double click.
    const QPointF at = cellCenter(0, cDel);
    QWidget* vp = grid->viewport();
    // Each event goes straight to the viewport; a second press arrives before the double-click
    // event, so a grid that asked on every press would ask twice.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, at, vp->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    // The events press, release, press, double-click and release, in that order, make up the whole
    // gesture.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // Answering No keeps both rows in place between the clicks, and one question for the whole
    // gesture is the limit.
    EXPECT_EQ(answers.messages.size(), 1);
}

struct MoveCase
{
    int from;
    int to;
    QStringList after;
};

TEST_F(GridTest, MoveRowRenumbersAllRows)
{
    // moveRow(from, to) takes the row out and then inserts it at index to: 0 to 2 on A, B, C, D
    // leaves B, C, D, then inserts A at index 2, giving B, C, A, D.
    const QList<MoveCase> cases = {
        {2, 0, {"C", "A", "B", "D"}},
        {0, 2, {"B", "C", "A", "D"}},
        {1, 3, {"A", "C", "D", "B"}},
    };
    for (const MoveCase& c : cases) {
        fillNames({"A", "B", "C", "D"});
        grid->moveRow(c.from, c.to);
        // From and to are streamed into the failure message, so a failing case names itself.
        EXPECT_EQ(column(cName), c.after) << c.from << "->" << c.to;
        EXPECT_EQ(column(cNo), numbers(4));
    }
}

TEST_F(GridTest, DraggingTheNumberCellMovesTheRow)
{
    fillNames({"A", "B", "C", "D"});
    QWidget* vp = grid->viewport();
    const QPoint start = cellCenter(0, cNo);
    const QPoint end = cellCenter(2, cNo);
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    // The mouse moves down the number column in 5-pixel steps with the left button held, so the
    // grid sees a drag through each row rather than a jump.
    for (int y = start.y() + 5; y <= end.y(); y += 5) {
        QMouseEvent move(QEvent::MouseMove, QPointF(start.x(), y),
                         vp->mapToGlobal(QPointF(start.x(), y)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    // Dropping on row 2 moves row 0 there, the same as moveRow(0, 2): B, C, A, D.
    QTest::mouseRelease(vp, Qt::LeftButton, {}, end);
    EXPECT_EQ(column(cName), (QStringList{"B", "C", "A", "D"}));
    EXPECT_EQ(column(cNo), numbers(4));
    // A drag from the number cell asks nothing, unlike a click on the delete mark.
    EXPECT_TRUE(answers.messages.isEmpty());
    // The saved RowID follows the new order.
    EXPECT_EQ(grid->rowsAsRecords().at(2).value("RowID"), QStringLiteral("3"));
    EXPECT_EQ(grid->rowsAsRecords().at(2).value("Kemmei"), QStringLiteral("A"));
}

TEST_F(GridTest, DraggingFromADataCellMovesNothing)
{
    fillNames({"A", "B", "C"});
    QWidget* vp = grid->viewport();
    const QPoint start = cellCenter(0, cName);
    // The same drag started in a data cell must leave the order alone; only the number column
    // moves rows.
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(cellCenter(2, cName)),
                     vp->mapToGlobal(QPointF(cellCenter(2, cName))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, cellCenter(2, cName));
    EXPECT_EQ(column(cName), (QStringList{"A", "B", "C"}));
}

// ----------------------------------------------------------------- write-back

TEST(GridValues, WriteBackRules)
{
    using namespace gridvalues;
    // codeCell keeps the first width characters of the item, so "010 土木一式" at width 3 gives "010".
    // An empty text becomes width zeros ("000" at 3, "00" at 2), and width 0 keeps the whole text.
    EXPECT_EQ(codeCell(QStringLiteral("010 土木一式"), 3), QStringLiteral("010"));
    EXPECT_EQ(codeCell(QString(), 3), QStringLiteral("000"));
    EXPECT_EQ(codeCell(QString(), 2), QStringLiteral("00"));
    EXPECT_EQ(codeCell(QStringLiteral("01 土木"), 0), QStringLiteral("01 土木"));
    // dateCell pads a one-digit day ("2018/12/1 " gives "2018/12/01"); the blank mask, an
    // impossible month and 1899/12/30 all come out empty.
    EXPECT_EQ(dateCell(QStringLiteral("2012/04/01")), QStringLiteral("2012/04/01"));
    EXPECT_EQ(dateCell(QStringLiteral("2018/12/1 ")), QStringLiteral("2018/12/01"));
    EXPECT_EQ(dateCell(QStringLiteral("    /  /  ")), QString());
    EXPECT_EQ(dateCell(QStringLiteral("2012/13/01")), QString());
    EXPECT_EQ(dateCell(QStringLiteral("1899/12/30")), QString());
    // numberCell groups digits in threes. Text with any non-digit loses only its commas ("1,2a"
    // gives "12a"), 1234.5 rounds to 1,235, a 17-digit value is grouped in full, and empty text or
    // a lone minus gives empty.
    EXPECT_EQ(numberCell(QStringLiteral("1234567")), QStringLiteral("1,234,567"));
    EXPECT_EQ(numberCell(QStringLiteral("12a")), QStringLiteral("12a"));
    EXPECT_EQ(numberCell(QStringLiteral("1,2a")), QStringLiteral("12a"));
    EXPECT_EQ(numberCell(QStringLiteral("1234.5")), QStringLiteral("1,235"));
    EXPECT_EQ(numberCell(QStringLiteral("99999999999999999")),
              QStringLiteral("99,999,999,999,999,999"));
    EXPECT_EQ(numberCell(QString()), QString());
    EXPECT_EQ(numberCell(QStringLiteral("-")), QString());
    EXPECT_EQ(numberCell(QStringLiteral("-12")), QStringLiteral("-12"));
}

TEST(GridValues, WrongDatesAreKept)
{
    using namespace gridvalues;
    // Each case gives the editor text, what dateCellKept stores, and whether isWrongDateCell flags
    // what was stored. Unlike dateCell, an impossible date such as 2027/02/30 is stored as typed
    // and flagged, and a partial date loses its trailing blank, while blanks, bare separators and
    // 1899/12/30 are stored empty and not flagged.
    const struct
    {
        const char* editor;
        const char* kept;
        bool wrong;
    } cases[] = {
        {"2027/02/28", "2027/02/28", false},
        {"2027/2/8", "2027/02/08", false},
        {"2027/02/30", "2027/02/30", true},
        {"2027/13/01", "2027/13/01", true},
        {"2027/04/ ", "2027/04/", true},
        {"    /  /  ", "", false},
        {"//", "", false},
        {"", "", false},
        {"1899/12/30", "", false}, // the zero date is no date, not a wrong one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        EXPECT_EQ(dateCellKept(QString::fromUtf8(c.editor)), QString::fromUtf8(c.kept));
        // The flag is tested on the kept text, the value the cell actually holds.
        EXPECT_EQ(isWrongDateCell(QString::fromUtf8(c.kept)), c.wrong);
    }
}

TEST(GridValues, TypedCodeFindsItsItem)
{
    using namespace gridvalues;
    // Item lists with codes of width 4 and width 2.
    const QStringList darnow = {QStringLiteral("0101 １級土木施工管理技士"),
                                QStringLiteral("0102 １級土木施工管理技士補"),
                                QStringLiteral("0201 ２級建築施工管理技士")};
    const QStringList velmar = {QStringLiteral("01 土木一式工事"),
                                QStringLiteral("02 建築一式工事")};
    // A typed text is accepted when it is a whole name, a code (full-width digits and surrounding
    // blanks are allowed) or a whole item. Part of a name ("１級土木", "土木施工管理技士") or a code of the
    // wrong length ("010" or "0" at width 2) is refused. An empty text is accepted and gives an
    // empty cell.
    const struct
    {
        const char* typed;
        const QStringList* items;
        int width;
        const char* cell; // nullptr: refused
    } cases[] = {
        {"１級土木施工管理技士", &darnow, 4, "0101"},
        {"１級土木施工管理技士補", &darnow, 4, "0102"},
        {"1級土木施工管理技士補", &darnow, 4, "0102"}, // half-width digit typed
        {"0201", &darnow, 4, "0201"},
        {"０２０１", &darnow, 4, "0201"},
        {" 0102 ", &darnow, 4, "0102"},
        {"0101 １級土木施工管理技士", &darnow, 4, "0101"},
        {"１級土木", &darnow, 4, nullptr},
        {"土木施工管理技士", &darnow, 4, nullptr},
        {"02", &velmar, 2, "02"},
        {"建築一式工事", &velmar, 2, "02"},
        {"010", &velmar, 2, nullptr},
        {"0", &velmar, 2, nullptr},
        {"建築一式工事", &velmar, 0, "02 建築一式工事"}, // whole-text combos
        {"", &velmar, 2, ""},                            // no code stays no code on screen
        // A code width wider than the codes: a typed code is kept without the blank.
        {"02", &velmar, 3, "02"},
        {"建築一式工事", &velmar, 3, "02 "}, // as picking the item writes it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // An empty optional means refused; an empty string is an accepted result that clears the
        // cell.
        const auto cell = codeCellOfTyped(QString::fromUtf8(c.typed), *c.items, c.width);
        ASSERT_EQ(cell.has_value(), c.cell != nullptr);
        if (cell) {
            EXPECT_EQ(*cell, QString::fromUtf8(c.cell));
        }
    }
    // Without a master list there is nothing to match: a code is taken as typed, a name
    // is not cut into one.
    EXPECT_EQ(codeCellOfTyped(QStringLiteral(" 05 "), {}, 2), QStringLiteral("05"));
    EXPECT_EQ(codeCellOfTyped(QStringLiteral("5"), {}, 2), QStringLiteral("5"));
    EXPECT_FALSE(codeCellOfTyped(QStringLiteral("055"), {}, 2));
    EXPECT_FALSE(codeCellOfTyped(QStringLiteral("土木一式工事"), {}, 2));
    EXPECT_EQ(codeCellOfTyped(QStringLiteral("土木一式工事"), {}, 0),
              QStringLiteral("土木一式工事"));
}

struct TypedCase
{
    const char* name;
    int col;
    QString typed;    // keys typed into the freshly opened editor
    bool clearFirst;  // empty the editor before typing
    QString expected; // the cell after Enter
};

class GridTypedTest : public GridTest, public ::testing::WithParamInterface<TypedCase>
{
};

TEST_P(GridTypedTest, EditorWritesBackExactly)
{
    const TypedCase& c = GetParam();
    // The cell is set to a date and then emptied, so every case opens its editor on an empty cell.
    grid->setCell(0, c.col, QStringLiteral("2001/02/03"));
    grid->setCell(0, c.col, QString());
    QWidget* editor = openAt(0, c.col);
    ASSERT_NE(editor, nullptr);
    // Only DateEmpty uses clearFirst: select all and Delete empty the date editor, and Return must
    // then write an empty cell.
    if (c.clearFirst) {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        key(Qt::Key_Delete);
    }
    if (!c.typed.isEmpty())
        typeText(c.typed);
    // Return commits the editor, and the cell is compared afterwards.
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, c.col), c.expected);
}

// "12a" ends as "12" and "12.5" as "125", so the letter and the dot typed into the number editor
// never reach the cell, unlike numberCell on its own. Full-width minus and digits come through as
// half-width. Era forms become plain dates, while "H31/5/1" and "20121345" are kept as typed. The
// unknown code "05" leaves the empty cell empty.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GridTypedTest,
    ::testing::Values(TypedCase{"Amount", cAmount, "1234567", false, "1,234,567"},
                      TypedCase{"AmountNotANumber", cAmount, "12a", false, "12"},
                      TypedCase{"AmountFullWidth", cAmount, "－１，２３４", false, "-1,234"},
                      TypedCase{"AmountDecimal", cAmount, "12.5", false, "125"},
                      TypedCase{"AmountWithCommas", cAmount, "1,200", false, "1,200"},
                      TypedCase{"Date", cStart, "20120401", false, "2012/04/01"},
                      TypedCase{"DateShortDay", cStart, "2018/12/1", false, "2018/12/01"},
                      TypedCase{"DateEra", cStart, "R9.4.1", false, "2027/04/01"},
                      TypedCase{"DateEraKanji", cStart, "令和元年5月1日", false, "2019/05/01"},
                      TypedCase{"DateOutsideItsEra", cStart, "H31/5/1", false, "H31/5/1"},
                      TypedCase{"DateEmpty", cStart, "", true, ""},
                      TypedCase{"DateNoDate", cStart, "20121345", false, "20121345"},
                      TypedCase{"Text", cName, "abc", false, "abc"},
                      TypedCase{"CodeTyped", cCode, "020", false, "020"},
                      TypedCase{"CodeName", cCode, "建築一式", false, "020"},
                      TypedCase{"CodeFullWidth", cCode, "０３０", false, "030"},
                      TypedCase{"CodeUnknown", cCode, "05", false, ""},
                      TypedCase{"CodeEmpty", cCode, "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, NumberWritesOnEveryChange)
{
    openAt(0, cAmount);
    typeText(QStringLiteral("1234"));
    // The grouped value is already in the cell while the editor is still open: a number column
    // writes on each change, not only on Return.
    EXPECT_EQ(grid->cell(0, cAmount), QStringLiteral("1,234"));
    EXPECT_NE(grid->activeEditor(), nullptr);
}

TEST_F(GridTest, NumberTypedInTheMiddleKeepsTheCaret)
{
    auto* edit = qobject_cast<QLineEdit*>(openAt(0, cAmount));
    ASSERT_NE(edit, nullptr);
    typeText(QStringLiteral("1234"));
    // The caret is put after the first digit, and a 5 typed there gives editor text 15234, still
    // ungrouped, with the caret after the new digit at 2; the cell shows 15,234.
    edit->setCursorPosition(1);
    typeText(QStringLiteral("5"));
    EXPECT_EQ(grid->cell(0, cAmount), QStringLiteral("15,234"));
    EXPECT_EQ(edit->text(), QStringLiteral("15234"));
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST_F(GridTest, CodeComboWritesTheCodeOfTheChosenItem)
{
    auto* combo = qobject_cast<QComboBox*>(openAt(0, cCode));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), kCodes.size());
    // Index 0 is "010 土木一式"; Return writes only its three-character code.
    combo->setCurrentIndex(0);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cCode), QStringLiteral("010"));
    // Opening it again shows the item the code stands for.
    combo = qobject_cast<QComboBox*>(openAt(0, cCode));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("010 土木一式"));
}

TEST_F(GridTest, CodeComboWholeTextAndProvidedItems)
{
    int asked = 0;
    // A code width of 0 with no items given: the cell stores the whole item text, and the items
    // come from the provider set below.
    grid->setup(KvGrid::Kind::List, {GridColumn::rowNumber(), GridColumn::deleteMark(),
                                     GridColumn::codeCombo("業種区分コード", "No1", 99, 0)});
    // asked counts the provider's calls; opening the editor once must call it exactly once.
    grid->setColumnItemsProvider(2, [&asked] {
        ++asked;
        return QStringList{QStringLiteral("01 土木"), QStringLiteral("02 建築")};
    });
    auto* combo = qobject_cast<QComboBox*>(openAt(0, 2));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(asked, 1);
    combo->setCurrentIndex(1);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, 2), QStringLiteral("02 建築"));
}

TEST_F(GridTest, CodeComboRefusesATextInNoItem)
{
    auto* combo = qobject_cast<QComboBox*>(openAt(0, cCode));
    ASSERT_NE(combo, nullptr);
    // Picking "020" first gives the cell a known value for the refused text to leave untouched.
    combo->setCurrentIndex(1);
    key(Qt::Key_Return);
    ASSERT_EQ(grid->cell(0, cCode), QStringLiteral("020"));
    EXPECT_TRUE(answers.messages.isEmpty());

    combo = qobject_cast<QComboBox*>(openAt(0, cCode));
    ASSERT_NE(combo, nullptr);
    combo->lineEdit()->selectAll();
    // "土木" is only part of "010 土木一式" and matches no item as a whole, so Return writes nothing and
    // the status bar names the text.
    typeText(QStringLiteral("土木"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cCode), QStringLiteral("020")) << "the cell keeps its value";
    // Said in the status bar: a box would take the keys typed next.
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_TRUE(status().startsWith(QStringLiteral("「土木」は一覧にありません。")))
        << status().toStdString();
    window->statusBar()->clearMessage();

    // A stored code the list does not know is kept, and passing over it says nothing.
    grid->setRowCount(2);
    grid->setCell(1, cCode, QStringLiteral("999"));
    combo = qobject_cast<QComboBox*>(openAt(1, cCode));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("999"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(1, cCode), QStringLiteral("999"));
    // Leaving an unchanged stored code posts nothing; only newly typed text is checked against the
    // list.
    EXPECT_EQ(status(), QString());
}

TEST_F(GridTest, CodeComboWritingOnChangeWaitsForAWholeMatch)
{
    auto column = GridColumn::codeCombo("業種コード", "No1", 99, 3, kCodes);
    // OnChange makes the combo write while typing instead of on Return.
    column.commit = GridColumn::Commit::OnChange;
    grid->setup(KvGrid::Kind::List, {GridColumn::rowNumber(), GridColumn::deleteMark(), column});
    grid->setCell(0, 2, QStringLiteral("010"));
    auto* combo = qobject_cast<QComboBox*>(openAt(0, 2));
    ASSERT_NE(combo, nullptr);
    combo->lineEdit()->selectAll();
    // "建築" is only part of a name and matches no item, so the cell keeps "010".
    typeText(QStringLiteral("建築"));
    EXPECT_EQ(grid->cell(0, 2), QStringLiteral("010")) << "half a name writes nothing";
    // "建築一式" is now the whole name of "020 建築一式", so the cell takes its code while typing
    // continues.
    typeText(QStringLiteral("一式"));
    EXPECT_EQ(grid->cell(0, 2), QStringLiteral("020"));
    EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(GridTest, WrongDateIsKeptMarkedAndTold)
{
    auto* editor = qobject_cast<QLineEdit*>(openAt(0, cStart));
    ASSERT_NE(editor, nullptr);
    // An impossible date is stored as typed; no box is shown, and the status bar names the 1-based
    // row, the column caption and the text.
    typeText(QStringLiteral("2027/02/30"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cStart), QStringLiteral("2027/02/30"));
    EXPECT_TRUE(answers.messages.isEmpty());
    EXPECT_EQ(status(), QStringLiteral("日付が正しくありません　1行目 着工年月日：2027/02/30"));
    window->statusBar()->clearMessage();
    // The keys typed next go on into the next cell.
    EXPECT_TRUE(grid->hasFocus());
    // After Return the current cell is cEnd, and typing on the grid opens its editor; this date is
    // valid and is written normally.
    typeText(QStringLiteral("20270301"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cEnd), QStringLiteral("2027/03/01"));
    const QModelIndex index = grid->model()->index(0, cStart);
    // The wrong cell keeps the background colour compared here and a tooltip even after focus has
    // moved on.
    EXPECT_EQ(index.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(QRgb(0xFFC8C8)));
    EXPECT_FALSE(index.data(Qt::ToolTipRole).toString().isEmpty());

    // Back in the cell the wrong text is there to be put right; passing on says nothing.
    editor = qobject_cast<QLineEdit*>(openAt(0, cStart));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("2027/02/30"));
    // Passing through the unchanged wrong date posts no second status message.
    key(Qt::Key_Return);
    EXPECT_EQ(status(), QString());
    editor = qobject_cast<QLineEdit*>(openAt(0, cStart));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // A valid date over the selection replaces the wrong one and removes the mark: the background
    // role is no longer set at all.
    typeText(QStringLiteral("20270228"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cStart), QStringLiteral("2027/02/28"));
    EXPECT_FALSE(index.data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(GridTest, PickListWritesTheChosenText)
{
    auto* combo = qobject_cast<QComboBox*>(openAt(0, cKind));
    ASSERT_NE(combo, nullptr);
    // A pick list writes the item text itself, not a code.
    combo->setCurrentIndex(1);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cKind), QStringLiteral("下請"));
}

TEST_F(GridTest, CalendarPickWritesTheDate)
{
    auto* editor = qobject_cast<GridDateEditor*>(openAt(0, cEnd));
    ASSERT_NE(editor, nullptr);
    // The calendar opens while the same editor stays active; opening it does not commit the
    // editor.
    editor->showCalendar();
    ASSERT_TRUE(editor->calendarVisible());
    // Opening the calendar does not count as leaving the cell.
    EXPECT_EQ(grid->activeEditor(), editor);
    auto* calendar = editor->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    calendar->setSelectedDate(QDate(2012, 4, 1));
    // The test emits clicked itself in place of a mouse click on the day; the pick closes the
    // calendar, and Return then writes the date.
    emit calendar->clicked(QDate(2012, 4, 1));
    EXPECT_FALSE(editor->calendarVisible());
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cEnd), QStringLiteral("2012/04/01"));
}

TEST_F(GridTest, EditorCoversExactlyItsCell)
{
    fillNames({"A", "B", "C"});
    for (int col : {cCode, cClient, cKind, cName, cAmount, cStart}) {
        QWidget* editor = openAt(1, col);
        ASSERT_NE(editor, nullptr) << col;
        // Each editor matches its cell's visual rect exactly and is a child of the viewport, for
        // every kind of editable column.
        EXPECT_EQ(editor->geometry(), grid->visualRect(grid->model()->index(1, col))) << col;
        EXPECT_TRUE(editor->isVisible()) << col;
        EXPECT_EQ(editor->parentWidget(), grid->viewport()) << col;
    }
}

TEST_F(GridTest, ClickingAnotherCellWritesTheEditorAndSelectsThere)
{
    fillNames({"A", "B"});
    openAt(0, cName);
    typeText(QStringLiteral("x"));
    // Clicking another cell commits the open editor first ("A" plus "x" gives "Ax"); the click
    // itself only selects and opens no editor.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(1, cAmount));
    QApplication::processEvents();
    EXPECT_EQ(grid->cell(0, cName), QStringLiteral("Ax"));
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), cAmount);
    EXPECT_EQ(grid->activeEditor(), nullptr);
    // A double-click edits the cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(1, cName));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCenter(1, cName));
    // Waits a little past the double-click interval before the editor is checked.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ASSERT_NE(grid->activeEditor(), nullptr);
    EXPECT_EQ(grid->activeEditor()->geometry(), grid->visualRect(grid->model()->index(1, cName)));
}

// ----------------------------------------------------------------- keys

TEST_F(GridTest, EnterMovesRightAndStaysInTheLastColumn)
{
    openAt(0, cCode);
    // Return on the code cell with nothing typed still moves right, to the client column.
    key(Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), cClient);
    openAt(0, cEnd);
    typeText(QStringLiteral("20200101"));
    // Keypad Enter acts like Return. In the last column it commits and stays: the row stays 0 and
    // no row is added.
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), cEnd);
    EXPECT_EQ(grid->cell(0, cEnd), QStringLiteral("2020/01/01"));
    EXPECT_EQ(grid->rowCount(), 1);
    // The editor is closed and the grid keeps the focus, the cell selected.
    EXPECT_EQ(grid->activeEditor(), nullptr);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridTest, ArrowsLeaveTheEditorAtTheEdgeOfItsText)
{
    fillNames({"A", "B"});
    auto* edit = qobject_cast<QLineEdit*>(openAt(0, cName));
    ASSERT_NE(edit, nullptr);
    // Leaves the caret at the start of "A": the first Right moves to its end, and the second
    // leaves the cell.
    edit->setCursorPosition(1);
    edit->setCursorPosition(0);
    key(Qt::Key_Right); // caret moves inside the text
    EXPECT_EQ(grid->currentColumn(), cName);
    key(Qt::Key_Right); // at the end: next cell
    EXPECT_EQ(grid->currentColumn(), cAmount);
    key(Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 1);
    // Lefts from the amount column of row 1 walk back through the data columns and end on the code
    // column, the first that takes input.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Left); // never into the fixed columns
    EXPECT_EQ(grid->currentColumn(), cCode);
}

TEST_F(GridTest, TabWalksTheCellsAndLeavesAfterTheLast)
{
    // A widget after the grid, so Tab out of the grid has somewhere to go.
    auto* after = new QLineEdit(window.get());
    layout->addWidget(after);
    QApplication::processEvents();
    fillNames({"A", "B"});
    openAt(0, cName);
    typeText(QStringLiteral("x"));
    // Tab commits like Return ("A" plus "x" gives "Ax") and moves right, and focus returns to the
    // grid.
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->cell(0, cName), QStringLiteral("Ax"));
    EXPECT_EQ(grid->currentColumn(), cAmount);
    EXPECT_TRUE(grid->hasFocus());
    // Two more Tabs go from the amount column to the start date and then the end date.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->currentColumn(), cEnd);
    // From a row's last cell to the next row's first, and back.
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), cCode);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), cEnd);
    // Ctrl+Tab leaves at once; after the grid's last cell Tab leaves too.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), after);
    // On the last row's last cell, Tab leaves the grid for the next widget.
    selectAt(1, cEnd);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

TEST_F(GridTest, FixedRowGridEnterMovesDownAndStaysOnTheLastRow)
{
    // A fixed-row grid of three rows. The first column has width 0 and ends hidden, and the
    // caption column is read only, so column 2 is the only editable one.
    grid->setup(KvGrid::Kind::FixedRows,
                {GridColumn::readOnly("", "ShikakuNo", 0),
                 GridColumn::readOnly("資　　格", "ShikakuMei", 323),
                 GridColumn::number("職員数（人）", "Shokuinsu", 124)},
                3);
    openAt(0, 2);
    typeText(QStringLiteral("1234"));
    // In a fixed-row grid, Return commits and moves down one row with no editor left open.
    key(Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->activeEditor(), nullptr);
    // The keys typed next replace the selected cell's value.
    typeKeys(grid, QStringLiteral("５"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(1, 2), QStringLiteral("5"));
    // Return again moves to row 2, the last of the three; row 0 still holds its grouped 1,234.
    key(Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->cell(0, 2), QStringLiteral("1,234"));
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
}

// ----------------------------------------------------------------- input method

TEST_F(GridTest, InputMethodFollowsTheColumn)
{
    struct Case
    {
        int col;
        bool enabled;
    };
    // Text and date columns enable the input method; code, amount and pick-list columns do not.
    // For a combo the attribute sits on its line edit, and the grid follows the current column
    // too, so typing on a selected cell works the same way.
    for (const Case& c : {Case{cName, true}, Case{cClient, true}, Case{cCode, false},
                          Case{cAmount, false}, Case{cStart, true}, Case{cKind, false}}) {
        QWidget* editor = openAt(0, c.col);
        ASSERT_NE(editor, nullptr);
        QWidget* typing = editor;
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            typing = combo->lineEdit();
        EXPECT_EQ(typing->testAttribute(Qt::WA_InputMethodEnabled), c.enabled) << c.col;
        EXPECT_EQ(grid->testAttribute(Qt::WA_InputMethodEnabled), c.enabled) << c.col;
    }
}

TEST_F(GridTest, JapaneseTypedOntoACellWithoutEditorReachesTheCell)
{
    QWidget* editor = openAt(0, cClient);
    ASSERT_NE(editor, nullptr);
    // Escape closes the editor without moving, leaving the client cell selected with the grid
    // focused.
    key(Qt::Key_Escape); // the editor closes; the grid keeps the focus
    ASSERT_EQ(grid->activeEditor(), nullptr);
    ASSERT_TRUE(grid->hasFocus());
    // A preedit, as the input method sends when composing starts, opens the cell's editor. The
    // commit then goes to the focused widget, and Return writes the committed text.
    QInputMethodEvent preedit(QStringLiteral("やまだ"), {});
    QApplication::sendEvent(grid, &preedit);
    ASSERT_NE(grid->activeEditor(), nullptr);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("山田建設"));
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cClient), QStringLiteral("山田建設"));
}

// ----------------------------------------------------------------- scrolling and focus

TEST_F(GridTest, ScrollingTheGridClosesTheEditorAfterWritingIt)
{
    // Thirty more rows give the grid a vertical range to scroll through.
    for (int i = 0; i < 30; ++i)
        grid->addRow();
    auto* combo = qobject_cast<QComboBox*>(openAt(0, cCode));
    ASSERT_NE(combo, nullptr);
    // The combo's choice is only pending; nothing has committed it yet.
    combo->setCurrentIndex(1);
    // Scrolling to the bottom writes the pending choice "020" and closes the editor.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(grid->activeEditor(), nullptr);
    EXPECT_EQ(grid->cell(0, cCode), QStringLiteral("020"));
    // No editor of this grid is left anywhere.
    for (QWidget* w : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(w->isVisible());
}

TEST_F(GridTest, ScrollingThePageMovesTheEditorWithItsCellAndClosesItsList)
{
    // The fixture's window is hidden so the scroll area below can become the active window.
    window->hide();
    auto page = std::make_unique<QScrollArea>();
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* top = new QLabel(QStringLiteral("上"), content);
    // A 300-high label above the grid and an 800-high one below it give the 400-high page room to
    // scroll in both directions.
    top->setFixedHeight(300);
    layout->addWidget(top);
    auto* g = new KvGrid(content);
    g->setup(KvGrid::Kind::List, trackRecordColumns());
    layout->addWidget(g);
    auto* bottom = new QLabel(QStringLiteral("下"), content);
    bottom->setFixedHeight(800);
    layout->addWidget(bottom);
    page->setWidget(content);
    page->resize(900, 400);
    page->show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    g->setFocus();
    g->setCurrentCell(0, cCode);
    QApplication::processEvents();
    // F4 opens the code cell's editor with its list dropped down.
    QTest::keyClick(g, Qt::Key_F4); // the list of the selected cell
    auto* combo = qobject_cast<GridComboBox*>(g->activeEditor());
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->view()->isVisible());
    // The editor's position in page coordinates before scrolling the page by 100.
    const QPoint before = combo->mapTo(page.get(), QPoint(0, 0));
    page->verticalScrollBar()->setValue(100);
    QApplication::processEvents();
    EXPECT_FALSE(combo->view()->isVisible());
    // The editor moves up by exactly 100 with the page content, its list closes, and it still
    // covers its cell.
    EXPECT_EQ(combo->mapTo(page.get(), QPoint(0, 0)), before - QPoint(0, 100));
    EXPECT_EQ(combo->geometry(), g->visualRect(g->model()->index(0, cCode)));
}

class GridFocusScrollTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(GridFocusScrollTest, TabbingIntoTheGridKeepsThePagePosition)
{
    // The parameter turns setKeepPageScrollOnFocus on or off; each run builds its own page without
    // the fixture.
    const bool keep = GetParam();
    QScrollArea page;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new QLineEdit(content);
    layout->addWidget(field);
    auto* gap = new QLabel(content);
    // A 600-high gap pushes the grid below the 300-high page, so focusing the grid would normally
    // scroll the page.
    gap->setFixedHeight(600);
    layout->addWidget(gap);
    auto* g = new KvGrid(content);
    g->setup(KvGrid::Kind::List, trackRecordColumns());
    g->setVisibleRows(30);
    g->setKeepPageScrollOnFocus(keep);
    layout->addWidget(g);
    page.setWidget(content);
    page.resize(900, 300);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    field->setFocus();
    page.verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    // Tab from the field moves focus into the grid; the second processEvents handles events posted
    // during the first.
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(g->hasFocus() || g->isAncestorOf(QApplication::focusWidget()));
    // With keep on, the page stays at 0; with it off, the page has scrolled toward the grid.
    if (keep)
        EXPECT_EQ(page.verticalScrollBar()->value(), 0);
    else
        EXPECT_GT(page.verticalScrollBar()->value(), 0);
    // The viewport must end with updates enabled whichever way the test runs.
    EXPECT_TRUE(page.viewport()->updatesEnabled());
}

INSTANTIATE_TEST_SUITE_P(Page, GridFocusScrollTest, ::testing::Values(true, false));

// ----------------------------------------------------------------- combo list width

TEST_F(GridTest, ComboListIsAsWideAsItsWidestItem)
{
    const QString longest =
        QStringLiteral("999 とても長い名前の業種区分（一覧の幅を確かめるための名前）");
    struct Case
    {
        int items;
    };
    // Three items fit in the list; twelve are more than maxVisibleItems, so the list needs a
    // scroll bar.
    for (const Case& c : {Case{3}, Case{12}}) {
        QStringList items = {longest};
        for (int i = 1; i < c.items; ++i)
            items.append(QStringLiteral("%1 短い").arg(i, 3, 10, QLatin1Char('0')));
        grid->setColumnItems(cCode, items);
        auto* combo = qobject_cast<GridComboBox*>(openAt(0, cCode));
        ASSERT_NE(combo, nullptr);
        // Expected width: the longest item's text advance plus 6, plus one scroll bar extent when
        // there are more items than the list shows at once.
        int expected = combo->fontMetrics().horizontalAdvance(longest) + 6;
        if (c.items > combo->maxVisibleItems())
            expected += combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
        EXPECT_EQ(combo->dropDownWidth(), expected) << c.items;
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        EXPECT_GE(popup->width(), expected) << c.items;
        // The open list may be wider than the combo, which is only as wide as its cell.
        EXPECT_GT(popup->width(), combo->width()) << c.items;
        combo->hidePopup();
        // Escape closes the editor before the next case sets new items.
        key(Qt::Key_Escape);
    }
}

// ----------------------------------------------------------------- records, accessibility

TEST_F(GridTest, RecordsInAndOut)
{
    // Records go in keyed by record key; amounts come in ungrouped, and missing keys mean empty
    // cells.
    GridRecord first{{"RowID", "1"},
                     {"No1", "010"},
                     {"Hatchusha", "市"},
                     {"Kemmei", "道路改良"},
                     {"Ukeoikingaku", "1234567"},
                     {"Chakkonengatsu", "2012/04/01"}};
    GridRecord second{{"RowID", "2"}, {"Ukeoikingaku", "abc"}};
    grid->setRowsFromRecords({first, second});
    ASSERT_EQ(grid->rowCount(), 2);
    // On the way in, "1234567" is grouped while "abc" is kept as it is; every row gets a delete
    // mark and its number.
    EXPECT_EQ(grid->cell(0, cAmount), QStringLiteral("1,234,567"));
    EXPECT_EQ(grid->cell(1, cAmount), QStringLiteral("abc"));
    EXPECT_EQ(grid->cell(1, cName), QString());
    EXPECT_EQ(grid->cell(1, cDel), QStringLiteral("行削除"));
    // RowID comes first, then one key per data column in column order; the number and delete-mark
    // columns add no key of their own.
    EXPECT_EQ(grid->recordKeys(),
              (QStringList{"RowID", "No1", "Hatchusha", "MotokeshitaukeType", "Kemmei",
                           "Ukeoikingaku", "Chakkonengatsu", "Kanseinengatsu"}));
    const QList<GridRecord> out = grid->rowsAsRecords();
    ASSERT_EQ(out.size(), 2);
    // On the way out, amounts lose their grouping again, "1,234,567" back to "1234567".
    EXPECT_EQ(out[0].value("Ukeoikingaku"), QStringLiteral("1234567"));
    EXPECT_EQ(out[0].value("Kemmei"), QStringLiteral("道路改良"));
    EXPECT_EQ(out[1].value("RowID"), QStringLiteral("2"));
    EXPECT_EQ(out[1].value("Kanseinengatsu"), QString());
    // Every key is present in each record, empty ones included.
    EXPECT_TRUE(out[1].contains("Kanseinengatsu"));

    // An empty record list still leaves the one empty numbered row.
    grid->setRowsFromRecords({});
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->rowTexts(0), (QStringList{"1", "行削除", "", "", "", "", "", "", ""}));
}

TEST_F(GridTest, CellsAreReadableThroughAccessibility)
{
    fillNames({"道路改良", "橋梁補修"});
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("実績（建設工事）"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // Cells are reached by row and column index; the cell's accessible name is its text, and a
    // column's description is its header caption.
    QAccessibleInterface* cell = cells->cellAt(1, cName);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("橋梁補修"));
    EXPECT_EQ(cells->columnDescription(cStart), QStringLiteral("着工年月日"));
}

// Renders a grid with every column kind and an open editor when KV_GRID_SNAPSHOT names
// a PNG file to write, for a look by eye.
TEST_F(GridTest, Snapshot)
{
    // The test is skipped unless the variable names a file.
    const QString path = qEnvironmentVariable("KV_GRID_SNAPSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "KV_GRID_SNAPSHOT not set";
    GridRecord a{{"RowID", "1"},
                 {"No1", "010"},
                 {"Hatchusha", "Velmar市"},
                 {"MotokeshitaukeType", "元請"},
                 {"Kemmei", "市道１号線改良工事"},
                 {"Ukeoikingaku", "1234567"},
                 {"Chakkonengatsu", "2012/04/01"},
                 {"Kanseinengatsu", "2013/03/29"}};
    GridRecord b{{"RowID", "2"},
                 {"No1", "020"},
                 {"Hatchusha", "県土木事務所"},
                 {"MotokeshitaukeType", "下請"},
                 {"Kemmei", "庁舎改修"},
                 {"Ukeoikingaku", "12a"}};
    // The third, empty record gives an empty third row for the dropped-down list further on.
    grid->setRowsFromRecords({a, b, {}});
    grid->setRowNumbers();
    // The window is made wide enough for the grid's preferred width before it is grabbed.
    window->resize(grid->sizeHint().width() + 40, 260);
    auto* combo = qobject_cast<QComboBox*>(openAt(1, cCode));
    ASSERT_NE(combo, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(path));
    auto* date = qobject_cast<QLineEdit*>(openAt(0, cStart));
    ASSERT_NE(date, nullptr);
    QApplication::processEvents();
    // The second image goes next to the first, with "-date" before the extension.
    EXPECT_TRUE(window->grab().save(QString(path).replace(".png", "-date.png")));
    // The dropped-down list is a window of its own: only a screen grab shows it (run under
    // a real X server such as xvfb-run for this one).
    grid->setColumnItems(
        cCode, kCodes + QStringList{QStringLiteral("999 とても長い名前の業種区分（幅の確認用）")});
    auto* list = qobject_cast<QComboBox*>(openAt(2, cCode));
    ASSERT_NE(list, nullptr);
    list->showPopup();
    // Gives the popup window time to appear before the screen is grabbed.
    QTest::qWait(200);
    EXPECT_TRUE(window->screen()->grabWindow(0).save(QString(path).replace(".png", "-list.png")));
    list->hidePopup();
}

} // namespace

// ----------------------------------------------------------------- as a spreadsheet

TEST_F(GridTest, TypingOnASelectedCellReplacesItsValue)
{
    struct Case
    {
        const char* kind;
        int col;
        const char* before;
        const char* typed;
        const char* after;
    };
    // Typing on a selected cell replaces its value instead of adding to it: "1,234" plus "5" gives
    // "5", "000" plus "030" gives "030", and a pick-list value not among the items is replaced by
    // the typed item.
    const Case cases[] = {
        {"pick list", cKind, "元請", "下請", "下請"},
        {"pick list, kana typed first", cKind, "もとうけ", "元請", "元請"},
        {"text", cClient, "x", "○", "○"},
        {"code", cCode, "010", "020", "020"},
        {"code holding zeros", cCode, "000", "030", "030"},
        {"amount", cAmount, "1,234", "5", "5"},
        {"date", cStart, "2020/01/01", "R9/4/1", "2027/04/01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        grid->setCell(0, c.col, QString::fromUtf8(c.before));
        selectAt(0, c.col);
        // No editor is open before typing; the first key opens one.
        ASSERT_EQ(grid->activeEditor(), nullptr);
        typeText(QString::fromUtf8(c.typed));
        key(Qt::Key_Return);
        EXPECT_EQ(grid->cell(0, c.col), QString::fromUtf8(c.after));
        EXPECT_TRUE(grid->hasFocus());
    }
    // No case asks anything, not even when replacing a value.
    EXPECT_TRUE(answers.messages.isEmpty());
}

TEST_F(GridTest, AfterACommitTheNextKeysGoIntoTheNextCell)
{
    fillNames({"A"});
    selectAt(0, cClient);
    // Each Return commits and moves right, and the next typing opens that cell's editor without F2
    // or a click: client, kind, name, then amount.
    typeText(QStringLiteral("山田建設"));
    key(Qt::Key_Return);
    ASSERT_EQ(grid->currentColumn(), cKind);
    typeText(QStringLiteral("元請"));
    key(Qt::Key_Return);
    typeText(QStringLiteral("工事"));
    key(Qt::Key_Return);
    typeText(QStringLiteral("1200"));
    key(Qt::Key_Return);
    // The four cells from the client column to the amount, the last one grouped.
    EXPECT_EQ(grid->rowTexts(0).mid(cClient, 4),
              QStringList({"山田建設", "元請", "工事", "1,200"}));
    EXPECT_EQ(grid->currentColumn(), cStart);
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(GridTest, F2EditsTheValueAndDeleteEmptiesTheCell)
{
    fillNames({"abc"});
    selectAt(0, cName);
    // F2 opens the editor on the existing text, so typing adds to it, "abc" to "abcd", unlike
    // typing on a selected cell, which replaces.
    QTest::keyClick(grid, Qt::Key_F2);
    typeText(QStringLiteral("d"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->cell(0, cName), QStringLiteral("abcd"));
    selectAt(0, cName);
    // Delete on a selected cell with no editor open empties it.
    key(Qt::Key_Delete);
    EXPECT_EQ(grid->cell(0, cName), QString());
    // A key that opens no editor (a read-only cell) moves nothing.
    grid->setup(KvGrid::Kind::FixedRows,
                {GridColumn::readOnly("名称", "Mei", 100), GridColumn::number("数", "Su", 60)}, 3);
    // Row 2 starts with "b", so a keyboard search by first letter, as Qt item views do by default,
    // would move there; typing on the read-only cell must keep row 0 current.
    grid->setCell(2, 0, QStringLiteral("b"));
    selectAt(0, 0);
    typeText(QStringLiteral("b"));
    EXPECT_EQ(grid->currentRow(), 0);
}

TEST_F(GridTest, EnterAndTabPassOverReadOnlyAndLockedCells)
{
    // As the construction types grid: wish and permit class, the type's name (read
    // only), then the figures.
    grid->setup(KvGrid::Kind::FixedRows,
                {GridColumn::pickList("希望", "ShinseiFlag", 48, {" ", "○"}),
                 GridColumn::pickList("許可", "TokuhanNo", 49, {"般", "特"}),
                 GridColumn::readOnly("建設工事の種類", "Mei", 149),
                 GridColumn::number("P", "P", 60), GridColumn::number("X1", "X1", 60)},
                2);
    // Return moves right in this grid instead of down.
    grid->setEnterMoves(KvGrid::EnterMoves::Right);
    // Column 3 of row 1 is locked for the Tab checks below.
    grid->setCellLocked(1, 3, true);
    selectAt(0, 1);
    // From the permit column, Return skips the read-only name column 2 and lands on 3.
    key(Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 3) << "past the name";
    typeText(QStringLiteral("850"));
    key(Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 4);
    EXPECT_EQ(grid->cell(0, 3), QStringLiteral("850"));
    // Tab from the last column of row 0 wraps to column 0 of row 1.
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 0);
    // Two Tabs go from column 0 to 1, then past the read-only column 2 and the locked column 3, to
    // 4.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->currentColumn(), 4) << "past the name and the locked cell";
    // Backtab from column 4 jumps back over both skipped columns to column 1.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentColumn(), 1);
    // The arrows still reach every cell, to read it.
    key(Qt::Key_Right);
    EXPECT_EQ(grid->currentColumn(), 2);
}

TEST_F(GridTest, DuplicatingARowCopiesItBelowAndRenumbers)
{
    fillNames({"A", "B", "C"});
    grid->setCell(1, cAmount, QStringLiteral("1,200"));
    // Collects the row of each cellEdited signal, so the copy can be checked for reporting itself.
    QList<int> edited;
    QObject::connect(grid, &KvGrid::cellEdited, grid,
                     [&edited](int row, int) { edited.append(row); });
    selectAt(1, cName);
    // Ctrl+D copies the current row below it, amounts included, and makes the copy current in the
    // same column.
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(column(cName), QStringList({"A", "B", "B", "C"}));
    EXPECT_EQ(column(cNo), numbers(4));
    EXPECT_EQ(grid->cell(2, cAmount), QStringLiteral("1,200"));
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), cName);
    EXPECT_TRUE(edited.contains(2)) << "totals follow the copy";
    // The status message names the source row and the copy, 1-based: row index 1 and its copy at
    // index 2 read as 2 and 3.
    EXPECT_EQ(status(), QStringLiteral("2行目を複製しました（3行目）"));
    // A fixed-row grid has no rows to add.
    grid->setup(KvGrid::Kind::FixedRows, {GridColumn::number("数", "Su", 60)}, 2);
    // duplicateRow returns -1 on a fixed-row grid and leaves the row count alone.
    EXPECT_EQ(grid->duplicateRow(0), -1);
    EXPECT_EQ(grid->rowCount(), 2);
}

TEST_F(GridTest, FindingARowByItsText)
{
    grid->setup(KvGrid::Kind::FixedRows,
                {GridColumn::readOnly("資　　格", "ShikakuMei", 120),
                 GridColumn::number("職員数", "Su", 60)},
                4);
    const QStringList names = {"一級建築士", "建築施工管理技士（１級）", "土木施工管理技士（１級）",
                               "建築施工管理技士（２級）"};
    for (int r = 0; r < names.size(); ++r)
        grid->setCell(r, 0, names.at(r));
    // The search starts from row 0, with the figures column current.
    selectAt(0, 1);
    // Half-width and full-width alike; from the current row on, wrapping.
    EXPECT_TRUE(grid->findRow(QStringLiteral("建築施工")));
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 1) << "the column stays";
    // F3 finds the next match, row 3; pressing it again wraps past the end back to row 1, since
    // row 2 does not match.
    key(Qt::Key_F3);
    EXPECT_EQ(grid->currentRow(), 3);
    key(Qt::Key_F3);
    EXPECT_EQ(grid->currentRow(), 1);
    // The half-width "2級" matches the full-width "２級" in row 3, and the status bar gives the text
    // with its 1-based row.
    EXPECT_TRUE(grid->findRow(QStringLiteral("2級")));
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(status(), QStringLiteral("「2級」：4行目"));
    // A miss keeps the current row and says so in the status bar.
    EXPECT_FALSE(grid->findRow(QStringLiteral("電気")));
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(status(), QStringLiteral("「電気」は見つかりません"));
    // The whole caption reads in the tooltip, however narrow the column.
    EXPECT_EQ(grid->model()->index(3, 0).data(Qt::ToolTipRole).toString(), names.at(3));
}
