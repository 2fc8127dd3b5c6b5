// The construction pages as the wizard reaches them: a new construction entry walked
// with 次へ, the working copy written on every page change.
#include "KojiFixture.h"
#include "pagerows/WizardTypes.h"
#include "pages/EigyoyoKikaikiguPage.h"
#include "pages/KibogyoshuKojiPage.h"
#include "widgets/CalcEdit.h"
#include "widgets/KvGrid.h"
#include "wizard/MenuPage.h"

#include <QApplication>
#include <QPushButton>

namespace {

class WizardWalkTest : public KojiFixture, public ::testing::WithParamInterface<KojiEdition>
{
protected:
    void next()
    {
        ASSERT_TRUE(m_window->plBtnNext()->isEnabled());
        m_window->plBtnNext()->click();
        QApplication::processEvents();
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, WizardWalkTest, ::testing::ValuesIn(kojiEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST_P(WizardWalkTest, NewConstructionEntryReachesAndSavesThePages)
{
    const KojiEdition& e = GetParam();
    open(e);
    m_window->menuPage()->plBtnNew()->click();
    m_window->menuPage()->categoryButton(GyoshuCategory::Koji)->click();
    QApplication::processEvents();
    ASSERT_EQ(m_window->activePageIndex(), 1);
    for (int i = 0; i < 3; ++i)
        next();
    ASSERT_EQ(m_window->activePageIndex(), 5);
    ASSERT_EQ(m_window->activePage(), keishin());
    KvGrid* grid = keishin()->grid();
    EXPECT_EQ(grid->rowCount(), e.rows);
    EXPECT_EQ(grid->cell(0, 2), "010 土木一式");
    qobject_cast<CalcEdit*>(keishin()->field("plKEdtX2"))->setStoredText("850");
    grid->setCell(0, 0, "○");
    grid->setCell(0, 4, "1,234,567");

    next(); // the track record page: the working copy now holds this page's section
    EXPECT_EQ(readValue(tmp(), "/KeishinJoho", "X2"), "850");
    const auto items = listItems(tmp(), "/KeishinJoho/KeishinList");
    ASSERT_EQ(items.size(), e.rows);
    EXPECT_EQ(items[0].value("ShinseiFlag"), "○");
    EXPECT_EQ(items[0].value("KanseikojidakaNenheikin"), "1234567");

    // Quell walks on to the machinery page (21); Darnow's list never shows it, and
    // Velmar's 21 is its print page.
    if (e.edition == Edition::Velmar)
        return;
    const bool walksToMachinery = e.edition == Edition::Quell;
    EXPECT_EQ(m_window->gyoshuTabSwitch().contains("21"), walksToMachinery);
    if (!walksToMachinery)
        return;
    for (int i = 0; i < 3; ++i)
        next();
    ASSERT_EQ(m_window->activePageIndex(), 21);
    ASSERT_EQ(m_window->activePage(), machinery());
    KvGrid* machines = machinery()->grid();
    EXPECT_EQ(machines->currentRow(), 0);
    EXPECT_EQ(machines->currentColumn(), 3);
    machines->setCell(0, 3, "バックホウ");
    next();
    EXPECT_EQ(listItems(tmp(), "/EigyoyoKikaikiguJoho_Koji/EigyoyoKikaikiguList_Koji")
                  .value(0)
                  .value("KikaikiguMeisho"),
              "バックホウ");
}

} // namespace
