// The staff pages inside the wizard: an entry filled page by page, saved, closed and
// opened again for correction shows every row again; the pages own the sections of
// their edition's whole-file order.
#include "StaffFixture.h"

#include "pages/GijutsushokuimmeiboPage.h"
#include "pages/GijutsushokuinSokatsuPage.h"
#include "widgets/KvGrid.h"
#include "wizard/ShellDialogs.h"

#include <QApplication>
#include <QFile>

namespace {

struct FlowCase
{
    Edition edition;
    GyoshuCategory category;
    int summaryPage; // -1: the category has none
    int listPage;
};

void PrintTo(const FlowCase& c, std::ostream* os)
{
    *os << editionCase(c.edition).name.toStdString() << "_"
        << categoryWord(c.category).toStdString();
}

const QList<FlowCase> kFlows = {
    {Edition::Velmar, GyoshuCategory::Koji, 14, 18},
    {Edition::Velmar, GyoshuCategory::Gyomu, 15, 19},
    {Edition::Velmar, GyoshuCategory::Tatemono, 16, 20},
    {Edition::Quell, GyoshuCategory::Koji, 14, 18},
    {Edition::Quell, GyoshuCategory::Gyomu, 15, -1},
    {Edition::Darnow, GyoshuCategory::Koji, 14, 18},
    {Edition::Darnow, GyoshuCategory::Gyomu, 15, 19},
    {Edition::Darnow, GyoshuCategory::Buppin, -1, 20},
};

class StaffFlow : public StaffFixture, public ::testing::WithParamInterface<FlowCase>
{
protected:
    // Presses 次へ until the page is shown.
    void walkTo(int pageIndex)
    {
        for (int i = 0; i < 12 && window().activePageIndex() != pageIndex; ++i)
            window().plBtnNextClick();
        ASSERT_EQ(window().activePageIndex(), pageIndex);
    }
};

} // namespace

TEST_P(StaffFlow, FilledSavedReopenedShowsEveryRow)
{
    const FlowCase& c = GetParam();
    install(c.edition);
    openWindow();
    window().plBtnNewCategoryClick(c.category);
    ASSERT_EQ(window().activePageIndex(), 1);

    QList<QStringList> summaryRows;
    if (c.summaryPage >= 0) {
        walkTo(c.summaryPage);
        auto* p = qobject_cast<GijutsushokuinSokatsuPage*>(window().page(c.summaryPage));
        ASSERT_NE(p, nullptr);
        KvGrid* grid = p->grid();
        ASSERT_GE(grid->rowCount(), 3) << "the master rows are there when the page is reached";
        ASSERT_FALSE(grid->cell(0, 1).isEmpty());
        grid->setCell(0, 2, "3");
        grid->setCell(2, 2, "1,234");
        for (int r = 0; r < grid->rowCount(); ++r)
            summaryRows.append(grid->rowTexts(r));
    }

    QList<QStringList> listRows;
    if (c.listPage >= 0) {
        walkTo(c.listPage);
        auto* p = qobject_cast<GijutsushokuimmeiboPage*>(window().page(c.listPage));
        ASSERT_NE(p, nullptr);
        KvGrid* grid = p->grid();
        // A name and a date in every list; the other cells by their kinds.
        int nameCol = -1;
        int dateCol = -1;
        for (int col = 2; col < grid->columnCount(); ++col) {
            if (grid->column(col).key == "Shimei")
                nameCol = col;
            if (dateCol < 0 && grid->column(col).kind == GridColumn::Kind::Date)
                dateCol = col;
        }
        ASSERT_GT(nameCol, 0);
        ASSERT_GT(dateCol, 0);
        grid->setCell(0, nameCol, "一人目");
        grid->setCell(0, dateCol, "1980/01/02");
        grid->addRow();
        grid->addRow();
        grid->setCell(2, nameCol, "三人目");
        grid->deleteRow(1);
        ASSERT_EQ(grid->rowCount(), 2);
        for (int r = 0; r < grid->rowCount(); ++r)
            listRows.append(grid->rowTexts(r));
    }

    // The next page change writes the working copy; the user saves it.
    window().plBtnNextClick();
    const QString saved = m_dir.path() + "/saved.qx9";
    ASSERT_TRUE(QFile::copy(tmp(), saved));

    // A later start opens the file for correction.
    delete m_window.data();
    openWindow();
    kvshell::DialogHandlers previous = kvshell::setDialogHandlers(
        {[saved](const kvshell::OpenFileRequest&) { return saved; }, nullptr});
    window().plBtnFileOpenClick();
    kvshell::setDialogHandlers(previous);
    ASSERT_EQ(window().activePageIndex(), 1);
    ASSERT_EQ(dm().FOperationMode, 2);

    if (c.summaryPage >= 0) {
        walkTo(c.summaryPage);
        KvGrid* grid =
            qobject_cast<GijutsushokuinSokatsuPage*>(window().page(c.summaryPage))->grid();
        ASSERT_EQ(grid->rowCount(), summaryRows.size());
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList expected = summaryRows[r];
            // Quell and Darnow show a saved construction count as stored.
            if (c.category == GyoshuCategory::Koji && c.edition != Edition::Velmar)
                expected[2].remove(',');
            EXPECT_EQ(grid->rowTexts(r), expected) << r;
        }
    }
    if (c.listPage >= 0) {
        walkTo(c.listPage);
        KvGrid* grid = qobject_cast<GijutsushokuimmeiboPage*>(window().page(c.listPage))->grid();
        ASSERT_EQ(grid->rowCount(), listRows.size());
        for (int r = 0; r < grid->rowCount(); ++r) {
            // Codes left empty come back empty (the file holds them as 0).
            EXPECT_EQ(grid->rowTexts(r), listRows[r]) << r;
        }
    }
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Entries, StaffFlow, ::testing::ValuesIn(kFlows));

namespace {

class StaffSections : public StaffFixture, public ::testing::WithParamInterface<Edition>
{
};

} // namespace

// Every staff section of the edition's whole-file order is read and written by a staff
// page of this family.
TEST_P(StaffSections, StaffPagesOwnTheirSections)
{
    install(GetParam());
    openWindow();
    int seen = 0;
    for (const SectionOrder& order : window().tables().sectionOrders) {
        for (WizardSection s : order.read + order.write) {
            const QString routine = sectionRoutineName(s, true);
            const bool summary = routine.contains("GijutsushokuinSokatsu");
            const bool list = routine.contains("Gijutsushokuimmeibo");
            if (!summary && !list)
                continue;
            ++seen;
            WizardPage* owner = window().sectionOwner(s);
            ASSERT_NE(owner, nullptr) << routine.toStdString();
            if (summary) {
                EXPECT_NE(qobject_cast<GijutsushokuinSokatsuPage*>(owner), nullptr);
            } else
                EXPECT_NE(qobject_cast<GijutsushokuimmeiboPage*>(owner), nullptr);
        }
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, StaffSections,
                         ::testing::Values(Edition::Velmar, Edition::Quell, Edition::Darnow));
