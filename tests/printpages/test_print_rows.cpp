/*
 * Checks each edition's print pages against a table of expected rows: how many there are, the
 * first document's name, which rows are hidden, and which rows are the 委任状 whose buttons depend on
 * the delegate flag. The first parameterized test looks up a page by its name and walks its rows,
 * checking button captions and that every button's accessible name is distinct. The second opens
 * an entry for print, makes the page current and steps the delegate flag through several values,
 * reapplying the tab settings after each one. A final plain test checks that the catalog offers no
 * Tatemono rows for Quell or Darnow.
 */
#include "documents/DocumentCatalog.h"
#include "wizard/PrintPage.h"
#include "wizard/WizardFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>

namespace {

// One print page as the user sees it.
struct RowsCase
{
    int edition; // index into allEditions()
    QString page;
    // Expected row count; the uniqueness check below also relies on it as half the number of
    // buttons.
    int rows;
    // Row ids in grid order, compared as an ordered list, so their order matters too.
    QStringList hidden;
    QString firstName;
    QStringList delegateRows; // 委任状, enabled only with a delegate
};

// Googletest calls this overload to name each parameter in failure output, rather than printing
// raw bytes.
void PrintTo(const RowsCase& c, std::ostream* os)
{
    *os << allEditions()[c.edition].name.toStdString() << " " << c.page.toStdString();
}

const QList<RowsCase>& rowsCases()
{
    // Built once, on first use; ValuesIn copies these cases when the suite is instantiated.
    static const QList<RowsCase> cases = {
        {0, "tbshtPrint_Koji", 9, {"K5", "K9"}, "入札参加資格審査申請書", {"K4"}},
        {0, "tbshtPrint_Gyomu", 8, {"I4", "I8"}, "入札参加資格審査申請書", {"I3"}},
        {0, "tbshtPrint_Tatemono", 3, {}, "入札参加資格審査申請書1", {"T3"}},
        {0, "tbshtPrint_Buppin", 2, {}, "入札参加資格審査申請書", {"B2"}},
        {1, "tbshtPrint_Koji", 10, {}, "入札参加資格審査申請書", {"K9"}},
        {1, "tbshtPrint_Gyomu", 6, {}, "入札参加資格審査申請書", {"I6"}},
        {1, "tbshtPrint_Buppin", 5, {}, "入札参加資格審査申請書", {"B5"}},
        {2, "tbshtPrint_Koji", 10, {}, "競争入札参加資格審査申請書", {"K2"}},
        {2, "tbshtPrint_Gyomu", 10, {}, "競争入札参加資格審査申請書", {"I2"}},
        {2, "tbshtPrint_Buppin", 9, {}, "競争入札参加資格審査申請書", {"B2"}},
    };
    return cases;
}

} // namespace

class PrintRowsTest : public WizardFixture, public ::testing::WithParamInterface<RowsCase>
{
};

TEST_P(PrintRowsTest, GridShowsTheCatalogRowsWithUniqueButtons)
{
    const RowsCase& c = GetParam();
    install(allEditions()[c.edition]);
    openWindow();
    auto* page = qobject_cast<PrintPage*>(m_window->pageNamed(c.page));
    ASSERT_NE(page, nullptr);
    // A fatal check, because front() below needs at least one row.
    ASSERT_EQ(page->rows().size(), c.rows);
    EXPECT_EQ(page->rows().front().Name, c.firstName);

    QSet<QString> accessible;
    QStringList hidden;
    for (const DocPrintRow& row : page->rows()) {
        QPushButton* preview = page->previewButton(row.Row);
        QPushButton* print = page->printButton(row.Row);
        ASSERT_TRUE(preview && print) << row.Row.toStdString();
        EXPECT_EQ(preview->text(), "プレビュー");
        EXPECT_EQ(print->text(), "印刷");
        EXPECT_TRUE(preview->accessibleName().contains(row.Name));
        accessible << preview->accessibleName() << print->accessibleName();
        if (preview->isHidden()) {
            hidden << row.Row;
            EXPECT_TRUE(print->isHidden());
        }
        // A row is named 委任状 exactly when the case lists it as a delegate row.
        EXPECT_EQ(row.Name == "委任状", c.delegateRows.contains(row.Row)) << row.Row.toStdString();
    }
    EXPECT_EQ(hidden, c.hidden);
    // Two buttons per row go into a set, so the size reaches 2 × rows only if no two names
    // collide.
    EXPECT_EQ(accessible.size(), 2 * c.rows);
    EXPECT_FALSE(page->lowerMemo()->text().isEmpty());
}

// Entering the page (as the frame does on every page change) sets the 委任状 buttons
// by the delegate flag; print mode makes every category's page reachable for Darnow too.
TEST_P(PrintRowsTest, DelegateButtonsFollowTheDelegateFlag)
{
    const RowsCase& c = GetParam();
    install(allEditions()[c.edition]);
    openWindow();
    openForPrint(writeQx9(m_dir.path() + "/cd/k.qx9", kGyoshuKoji));
    auto* page = qobject_cast<PrintPage*>(m_window->pageNamed(c.page));
    ASSERT_NE(page, nullptr);
    // The page is made current first so that SetActiveTabSetting works on it.
    m_window->pgctrl1()->setCurrentWidget(page);
    // Steps 0→1→2→1→0 so that buttons must be enabled and then disabled again in both directions.
    for (int flag : {0, 1, 2, 1, 0}) {
        dm().FDairininFlag = flag;
        m_window->SetActiveTabSetting();
        for (const DocPrintRow& row : page->rows()) {
            // Only flag 1 enables delegate rows; for example, Velmar Koji's K4 is disabled at
            // flags 0 and 2, while K1 stays enabled at every flag.
            const bool expected = !c.delegateRows.contains(row.Row) || flag == 1;
            EXPECT_EQ(page->previewButton(row.Row)->isEnabled(), expected)
                << row.Row.toStdString() << " flag " << flag;
            EXPECT_EQ(page->printButton(row.Row)->isEnabled(), expected)
                << row.Row.toStdString() << " flag " << flag;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintRowsTest, ::testing::ValuesIn(rowsCases()));

TEST(PrintRowsCatalog, BuildingManagementHasNoDocumentsOutsideVelmar)
{
    EXPECT_TRUE(DocumentCatalog::PrintRows(DocEdition::Quell, DocCategory::Tatemono).isEmpty());
    EXPECT_TRUE(DocumentCatalog::PrintRows(DocEdition::Darnow, DocCategory::Tatemono).isEmpty());
}
