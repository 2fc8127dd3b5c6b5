// The delegate office page: its flag shows or hides the delegate's fields, never
// clears them, and is kept in the data module.
#include "PagesFixture.h"

#include "pagerows/WizardTypes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Each test starts with an edition installed, the window open and a kGyoshuKoji entry started,
// before any page is shown.
class Delegate : public PagesFixture, public ::testing::WithParamInterface<PagesEdition>
{
protected:
    void SetUp() override
    {
        install(GetParam());
        openWindow();
        startEntry(kGyoshuKoji);
    }
    // In these tests, clicking rdbtnDairininFlag1 stores "0", and a loaded "1" checks
    // rdbtnDairininFlag2.
    QRadioButton* none() const { return shiten()->field<QRadioButton>("rdbtnDairininFlag1"); }
    QRadioButton* some() const { return shiten()->field<QRadioButton>("rdbtnDairininFlag2"); }
    QLineEdit* office() const { return shiten()->field<QLineEdit>("plKEdtInin_Eigyosho"); }
    // Whether every row below the flag is shown (or, with false, hidden).
    bool delegateRowsShown(bool shown) const
    {
        // A sample of fields, labels and lines below the flag. isVisibleTo(shiten()) measures
        // visibility relative to the page, so the check also works while the page itself is not on
        // screen.
        const QStringList names = {"plKEdtHoujinKubun2",  "plKEdtShogoMeisho2",
                                   "plKEdtInin_Eigyosho", "edtInin_ShozaichiFurigana",
                                   "cmbInin_Todofuken",   "plKEdtInin_Email",
                                   "lblShiten2",          "lblShiten17",
                                   "lineShiten1",         "lineShiten8"};
        for (const QString& n : names) {
            QWidget* w = shiten()->field<QWidget>(n);
            // A missing widget fails as well; the first mismatch is reported by name and ends the
            // check.
            if (!w || w->isVisibleTo(shiten()) != shown) {
                ADD_FAILURE() << n.toStdString() << (shown ? " hidden" : " shown");
                return false;
            }
        }
        // The flag's own group must stay visible in both states, or the user could never switch
        // the rows back on.
        return shiten()->field<QWidget>("rdbtnDairininFlag")->isVisibleTo(shiten());
    }
};

TEST_P(Delegate, AnsweringNoHidesTheFieldsAndKeepsTheirValues)
{
    showPage(shiten());
    some()->click();
    EXPECT_TRUE(delegateRowsShown(true));
    office()->setText("Velmar支店");
    shiten()->field<QComboBox>("cmbInin_Todofuken")->setEditText("Ostrel県");
    // The values typed before answering "none" must survive being hidden and still be written by
    // the save below.
    none()->click();
    EXPECT_TRUE(delegateRowsShown(false));
    saveAll();
    EXPECT_EQ(stored("/", "DairininFlag"), "0");
    EXPECT_EQ(stored("/", "Inin_Eigyosho"), "Velmar支店");
    EXPECT_EQ(stored("/", "Inin_Todofuken"), "Ostrel県");
    // The save also mirrors the flag into the data module.
    EXPECT_EQ(m_dm->FDairininFlag, 0);

    reopenWindow();
    loadAll();
    showPage(shiten());
    // After a load, visibility is only applied once the page is entered.
    shiten()->enterPage();
    EXPECT_TRUE(none()->isChecked());
    EXPECT_TRUE(delegateRowsShown(false));
    some()->click();
    EXPECT_TRUE(delegateRowsShown(true));
    EXPECT_EQ(office()->text(), "Velmar支店");
}

TEST_P(Delegate, TheDataModuleFollowsEveryReadAndWrite)
{
    // The file holds "1" while the data module is forced to 0, so the 1 read back can only have
    // come from loadAll.
    plant({{"/", "DairininFlag", "1"}});
    m_dm->FDairininFlag = 0;
    loadAll();
    // Before the page was ever shown.
    EXPECT_EQ(m_dm->FDairininFlag, 1);
    EXPECT_TRUE(some()->isChecked());

    // A click alone changes nothing until the next save.
    none()->click();
    EXPECT_EQ(m_dm->FDairininFlag, 1);
    saveAll();
    EXPECT_EQ(m_dm->FDairininFlag, 0);
}

TEST_P(Delegate, EnteringThePageShowsTheApplicantAsItIsNow)
{
    // enterPage copies the applicant's current values into the delegate page's disabled fields
    // each time it runs. The second call therefore shows the new name, and the rows follow
    // FDairininFlag rather than the radio buttons.
    honten()->field<QComboBox>("cmbHoujinKubun1")->setEditText("合同会社");
    honten()->field<QLineEdit>("plKEdtShogoMeisho1")->setText("さんぷるでーた");
    m_dm->FDairininFlag = 1;
    shiten()->enterPage();
    EXPECT_EQ(shiten()->field<QLineEdit>("plKEdtHoujinKubun2")->text(), "合同会社");
    EXPECT_EQ(shiten()->field<QLineEdit>("plKEdtShogoMeisho2")->text(), "さんぷるでーた");
    EXPECT_FALSE(shiten()->field<QLineEdit>("plKEdtShogoMeisho2")->isEnabled());
    EXPECT_TRUE(delegateRowsShown(true));

    honten()->field<QLineEdit>("plKEdtShogoMeisho1")->setText("新しい名前");
    m_dm->FDairininFlag = 0;
    shiten()->enterPage();
    EXPECT_EQ(shiten()->field<QLineEdit>("plKEdtShogoMeisho2")->text(), "新しい名前");
    EXPECT_TRUE(delegateRowsShown(false));
    // The copies are no data of this page.
    saveAll();
    EXPECT_EQ(stored("/", "ShogoMeisho2"), "<none>");
}

INSTANTIATE_TEST_SUITE_P(Editions, Delegate, ::testing::ValuesIn(pagesEditions()), editionName);

} // namespace
