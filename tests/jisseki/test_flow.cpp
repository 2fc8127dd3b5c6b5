// A whole entry as a user makes it: start, walk to the track record page, fill it, walk
// on to the save page, save, open the saved file for correction, walk back to the page.
#include "JissekiFixture.h"
#include "pages/JissekiSummary.h"
#include "support/ReviewAnswer.h"
#include "widgets/CalcEdit.h"
#include "widgets/KvGrid.h"
#include "wizard/MenuPage.h"
#include "wizard/SavePage.h"
#include "wizard/ShellDialogs.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <iostream>

namespace {

// One edition and category pair; the Editions instantiation runs the whole entry once per pair.
struct FlowCase
{
    Edition edition;
    GyoshuCategory category;
};

// Lets gtest print a failing case as "folder/category" instead of the struct's raw bytes.
void PrintTo(const FlowCase& c, std::ostream* os)
{
    *os << editionFolder(c.edition).toStdString() << "/" << categoryWord(c.category).toStdString();
}

// A code of each rule that reads back as it was written.
QString stableCode(JissekiCode rule)
{
    // Each value survives a write and a read under its rule: "010" stores 1 and reads "010", "06"
    // stores 6 and reads "06", and "105" stores 1 and 105 and reads "105". None falls through to
    // an empty string.
    switch (rule) {
    case JissekiCode::TwoDigitsZero:
    case JissekiCode::Text:
        return QStringLiteral("010");
    case JissekiCode::TwoDigits:
        return QStringLiteral("06");
    case JissekiCode::Goods3:
        return QStringLiteral("105");
    case JissekiCode::None:
        break;
    }
    return QString();
}

class EntryFlow : public JissekiFixture, public ::testing::WithParamInterface<FlowCase>
{
protected:
    // Clicks Next at most 20 times until pageIndex is active. Each click first asserts that Next
    // is enabled, and a failed ASSERT here returns only from this helper, not from the calling
    // test.
    void walkTo(int pageIndex)
    {
        for (int i = 0; i < 20 && m_window->activePageIndex() != pageIndex; ++i) {
            ASSERT_TRUE(m_window->plBtnNext()->isEnabled());
            m_window->plBtnNext()->click();
        }
        ASSERT_EQ(m_window->activePageIndex(), pageIndex);
    }
    // Clicks Next until it turns disabled, then requires the active page to be the last widget of
    // the page stack.
    void walkToSavePage()
    {
        while (m_window->plBtnNext()->isEnabled())
            m_window->plBtnNext()->click();
        ASSERT_EQ(m_window->activePage(),
                  m_window->pgctrl1()->widget(m_window->pgctrl1()->count() - 1));
    }
};

} // namespace

TEST_P(EntryFlow, FilledPageComesBackFromTheSavedFile)
{
    const FlowCase& c = GetParam();
    install(c.edition);
    m_window->menuPage()->plBtnNew()->click();
    m_window->menuPage()->categoryButton(c.category)->click();
    JissekiPage* p = page(c.category);
    ASSERT_NE(p, nullptr);
    walkTo(p->pageIndex());
    KvGrid* grid = p->grid();
    // Entering the page puts the cursor into the grid.
    EXPECT_EQ(grid->currentColumn(), 3);
    EXPECT_TRUE(grid->hasFocus());

    for (int r = 0; r < 4; ++r) {
        if (r > 0)
            p->addRowButton()->click();
        ASSERT_EQ(grid->rowCount(), r + 1);
        // Columns 0 and 1 are left alone, and every other column gets a value that differs per
        // row: the fourth row (r = 3) gets "4,000" and "2024/04/01".
        for (int col = 2; col < grid->columnCount(); ++col) {
            const GridColumn& column = grid->column(col);
            if (column.kind == GridColumn::Kind::Number)
                grid->setCell(r, col, QStringLiteral("%1,000").arg(r + 1));
            else if (column.kind == GridColumn::Kind::Date)
                grid->setCell(r, col, QStringLiteral("2024/0%1/01").arg(r + 1));
            else if (column.kind == GridColumn::Kind::Text)
                grid->setCell(r, col, QStringLiteral("行%1の%2").arg(r + 1).arg(column.key));
            else if (column.kind == GridColumn::Kind::PickList)
                grid->setCell(r, col, QStringLiteral("下請"));
            else if (column.kind == GridColumn::Kind::CodeCombo)
                grid->setCell(r, col, stableCode(p->layout().code));
        }
    }
    // Only pages with a summary block have amountEdit; the stored "4321" must come back shown as
    // "4,321".
    if (p->summary())
        p->summary()->amountEdit(0, 1)->setStoredText("4321");
    const QList<QStringList> shown = gridRows(grid);

    walkToSavePage();
    // Read before saving, because it is the path the open-file handler below must return.
    const QString target = m_window->savePage()->plKEdtTargetFilepath()->text();
    {
        ReviewAnswer saveAnyway; // the entry is filled only where these tests look
        m_window->savePage()->plbtnQX9Save_Save()->click();
    }
    ASSERT_TRUE(QFileInfo::exists(target));
    m_window->savePage()->plbtnQX9Save_gotoTop()->click();
    ASSERT_EQ(m_window->activePageIndex(), 0);

    // The open-file request is answered with target instead of a dialog. The previous handlers go
    // back right after the click, so later code sees them again.
    const kvshell::DialogHandlers previous =
        kvshell::setDialogHandlers({[&](const kvshell::OpenFileRequest&) { return target; }, {}});
    m_window->menuPage()->plBtnFileOpen()->click();
    kvshell::setDialogHandlers(previous);
    walkTo(p->pageIndex());
    EXPECT_EQ(gridRows(grid), shown);
    if (p->summary()) {
        EXPECT_EQ(p->summary()->amountEdit(0, 1)->text(), "4,321");
    }
}

// The list has no Tatemono case for Quell or Darnow. Each test name joins the folder and the
// category word, which keeps every name unique.
INSTANTIATE_TEST_SUITE_P(Editions, EntryFlow,
                         ::testing::Values(FlowCase{Edition::Velmar, GyoshuCategory::Koji},
                                           FlowCase{Edition::Velmar, GyoshuCategory::Gyomu},
                                           FlowCase{Edition::Velmar, GyoshuCategory::Tatemono},
                                           FlowCase{Edition::Velmar, GyoshuCategory::Buppin},
                                           FlowCase{Edition::Quell, GyoshuCategory::Koji},
                                           FlowCase{Edition::Quell, GyoshuCategory::Gyomu},
                                           FlowCase{Edition::Quell, GyoshuCategory::Buppin},
                                           FlowCase{Edition::Darnow, GyoshuCategory::Koji},
                                           FlowCase{Edition::Darnow, GyoshuCategory::Gyomu},
                                           FlowCase{Edition::Darnow, GyoshuCategory::Buppin}),
                         [](const ::testing::TestParamInfo<FlowCase>& info) {
                             return (editionFolder(info.param.edition) +
                                     categoryWord(info.param.category))
                                 .toStdString();
                         });

// Timing save and load separately shows whether either walk grows faster than the row count; the
// row contents are checked as well.
TEST_F(JissekiFixture, FiveHundredRowsLoadAndSave)
{
    install(Edition::Velmar);
    newEntry(GyoshuCategory::Gyomu);
    KvGrid* grid = page(GyoshuCategory::Gyomu)->grid();
    constexpr int kRows = 500;
    grid->setRowCount(kRows);
    for (int r = 0; r < kRows; ++r) {
        // r % 5 + 1 cycles through 1..5, giving codes "010" to "050": r = 7 gives "030".
        grid->setCell(r, 2, QStringLiteral("0%1").arg(r % 5 + 1) + "0");
        grid->setCell(r, 5, QStringLiteral("業務%1").arg(r + 1));
        // The lookahead puts a comma after each digit that is followed by whole groups of three up
        // to the end: r = 499 gives 499007, shown as "499,007".
        grid->setCell(r, 8,
                      QStringLiteral("%1")
                          .arg(r * 1000 + 7)
                          .replace(QRegularExpression("(\\d)(?=(\\d{3})+$)"), "\\1,"));
        // Days cycle through 1..28 and are padded to two digits: r = 30 gives "2024/05/03".
        grid->setCell(r, 9, QStringLiteral("2024/05/%1").arg(r % 28 + 1, 2, 10, QLatin1Char('0')));
    }
    const QList<QStringList> shown = gridRows(grid);

    QElapsedTimer timer;
    timer.start();
    saveAll();
    // restart returns the save time and resets the clock, so loadMs covers reloadAll alone.
    const qint64 saveMs = timer.restart();
    reloadAll();
    const qint64 loadMs = timer.elapsed();
    ASSERT_EQ(fileItemCount(tmp(), "/JissekiShosaiJoho_Gyomu/JissekiShosaiList_Gyomu"), kRows);
    EXPECT_EQ(gridRows(grid), shown);
    // Column 0 of the last of the 500 rows reads "500" after the reload.
    EXPECT_EQ(grid->cell(kRows - 1, 0), QString::number(kRows));
    // Generous for a debug build on a shared machine: what matters is no quadratic walk.
    EXPECT_LT(saveMs, 1500) << "save took " << saveMs << " ms";
    EXPECT_LT(loadMs, 1500) << "load took " << loadMs << " ms";
    std::cout << "500 rows: save " << saveMs << " ms, load " << loadMs << " ms\n";
}
