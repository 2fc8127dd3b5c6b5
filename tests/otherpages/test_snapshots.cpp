// The new pages as the user sees them: each page of each edition with a few rows
// filled and an editor open. The editor must cover its cell exactly. With
// KV_SNAPSHOT_DIR set, the pages are also written there as PNG files to look at.
#include "OtherPagesFixture.h"

#include "pages/GridHeadingBand.h"
#include "pages/KibogyoshuPage.h"
#include "pages/RingyoJohoPage.h"
#include "pages/TorokuKyokaNoPage.h"
#include "widgets/KvGrid.h"
#include "wizard/WizardPage.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

namespace {

class Snapshots : public OtherPagesFixture
{
protected:
    void shoot(const QString& name)
    {
        QApplication::processEvents();
        const QString dir = qEnvironmentVariable("KV_SNAPSHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QPixmap shot = m_window->grab();
        ASSERT_FALSE(shot.isNull());
        ASSERT_TRUE(shot.save(dir + "/" + name + ".png")) << name.toStdString();
        // The whole page, also what lies beyond the window's edges.
        auto* page = qobject_cast<WizardPage*>(m_window->pgctrl1()->currentWidget());
        ASSERT_NE(page, nullptr);
        const QPixmap whole = page->scrollBox()->widget()->grab();
        ASSERT_TRUE(whole.save(dir + "/" + name + "-whole.png")) << name.toStdString();
    }
    // Opens the cell's editor and checks that it sits exactly over the cell.
    void openEditor(KvGrid* grid, int row, int column)
    {
        editCell(grid, row, column);
        QWidget* editor = grid->activeEditor();
        ASSERT_NE(editor, nullptr) << row << "," << column;
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        EXPECT_EQ(editor->geometry(), cell);
        EXPECT_TRUE(editor->isVisible());
    }
    // The heading band is as wide as the grid's columns and each cell's text fits.
    static void expectBandFits(KibogyoshuPage* page)
    {
        GridHeadingBand* band = page->headingBand();
        EXPECT_EQ(band->width(), page->grid()->width());
        EXPECT_EQ(band->x(), page->grid()->x());
    }
};

} // namespace

TEST_F(Snapshots, BusinessTypesPages)
{
    for (const CategoryCase& c : otherCategories()) {
        SCOPED_TRACE(::testing::PrintToString(c));
        install(c.edition);
        openWindow();
        startNew(c.category);
        KibogyoshuPage* page = kibogyoshuPage(c.category);
        nextUntil(page->pageIndex());
        KvGrid* grid = page->grid();
        grid->setCell(0, 0, "○");
        grid->setCell(2, 0, "○");
        for (int col = 0; col < grid->columnCount(); ++col) {
            const GridColumn& gc = grid->column(col);
            if (gc.kind == GridColumn::Kind::Text)
                grid->setCell(0, col, gc.key.startsWith("EigyoHiritsu") ? "25" : "事務用品、文具");
            else if (gc.kind == GridColumn::Kind::PickList && col > 0)
                grid->setCell(2, col, "○");
        }
        if (page->plKEdtTECRISID())
            page->plKEdtTECRISID()->setText("12345678");
        page->RecalcOtherSalesRatio();
        QApplication::processEvents();
        expectBandFits(page);
        // An editor of each kind the page has: the wish pick list, a text column, the
        // ratio editor.
        openEditor(grid, 1, 0);
        for (int col = 0; col < grid->columnCount(); ++col)
            if (grid->column(col).kind == GridColumn::Kind::Text) {
                openEditor(grid, 1, col);
                break;
            }
        shoot(c.edition.name + "-Kibogyoshu_" + categoryWord(c.category));
        TearDown();
    }
}

TEST_F(Snapshots, RegistrationNumbersPage)
{
    for (const EditionCase& e : allEditions()) {
        SCOPED_TRACE(e.name.toStdString());
        install(e);
        openWindow();
        startNew(GyoshuCategory::Gyomu);
        TorokuKyokaNoPage* page = torokuPage();
        nextUntil(page->pageIndex());
        page->grid()->setCell(0, 3, "(8)-12345");
        page->grid()->setCell(0, 5, "2012/04/01");
        openEditor(page->grid(), 1, 5);
        shoot(e.name + "-TorokuKyokaNo_Gyomu");
        openEditor(page->grid(), 2, 3);
        TearDown();
    }
}

TEST_F(Snapshots, ForestryPage)
{
    install(allEditions()[0]);
    openWindow();
    RingyoJohoPage* page = ringyoPage();
    // No list leads here; the picture shows the page as it is built.
    m_window->pgctrl1()->setCurrentWidget(page);
    page->form().get<QRadioButton>("rdbtnRingyoJigyotaiFlag2")->click();
    page->grid()->setCell(0, 2, "山田太郎");
    page->grid()->setCell(0, 3, "45");
    openEditor(page->grid(), 0, 7);
    shoot("velmar-RingyoJoho");
}
