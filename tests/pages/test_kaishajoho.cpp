// The company figures page: operand copies, the category's captions and blocks,
// Darnow's years in business, Velmar's hidden figures and its sales figure hand-over.
#include "PagesFixture.h"

#include "pagerows/WizardTypes.h"
#include "pages/PageStyle.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class Company : public PagesFixture, public ::testing::WithParamInterface<PagesEdition>
{
protected:
    // Same setup as the other page tests: a construction entry is started in every edition.
    void SetUp() override
    {
        install(GetParam());
        openWindow();
        startEntry(kGyoshuKoji);
    }
    Edition edition() const { return GetParam().edition; }
    // Returns nullptr when the edition has no such figure; callers that index by name rely on the
    // field existing.
    CalcEdit* amount(const QString& name) const { return kaishajoho()->field<CalcEdit>(name); }
    bool shown(const QString& name) const
    {
        QWidget* w = kaishajoho()->field<QWidget>(name);
        // Visibility is judged against the grid panel, so the check also works while the company
        // page is not the tab on screen.
        return w && w->isVisibleTo(kaishajoho()->gridPanel());
    }
};

TEST_P(Company, EachFigureIsCopiedWhereTheRatiosUseIt)
{
    const QList<QPair<QString, QStringList>> copies = {
        {"plKEdtSoshihon1", {"plKEdtSoshihon2", "plKEdtSoshihon3", "plKEdtSoshihon4"}},
        {"plKEdtKoteishisan1", {"plKEdtKoteishisan2"}},
        {"plKEdtGokei_Kei1", {"plKEdtGokei_Kei2", "plKEdtGokei_Kei3", "plKEdtGokei_Kei4"}},
        {"plKEdtZeibikimaetTokirieki1", {"plKEdtZeibikimaetTokirieki2"}},
        {"plKEdtKeijoRieki1", {"plKEdtKeijoRieki2"}},
        {"plKEdtRyudoShisan1", {"plKEdtRyudoShisan2"}},
        {"plKEdtRyudoFusai1", {"plKEdtRyudoFusai2"}},
    };
    // Each source figure is set to 98765. Every copy must then show it grouped as "98,765" and
    // stay disabled, because copies are never typed into.
    for (const auto& [source, targets] : copies) {
        // setStoredText sets the raw value with no focus change, so the copies have to update on
        // the value alone.
        amount(source)->setStoredText("98765");
        for (const QString& t : targets) {
            EXPECT_EQ(amount(t)->text(), "98,765") << t.toStdString();
            EXPECT_FALSE(amount(t)->isEnabled()) << t.toStdString();
        }
        // Emptying the figure empties its copies.
        amount(source)->setStoredText("");
        for (const QString& t : targets) {
            EXPECT_EQ(amount(t)->text(), "") << t.toStdString();
        }
    }
}

// One row of the category table: an edition, a category and the captions, visibility and enabled
// state expected for it. Empty captions mark editions where that caption is not checked.
struct CategoryCase
{
    Edition edition;
    GyoshuCategory category;
    QString salesCaption;    // plButton20, Velmar only
    QString staffCaption;    // plButton176, Velmar and Quell
    bool salesStaffShown;    // "販売職員数"
    bool clericalStaffShown; // "事務職員数"
    bool isoShown;
    bool financialEnabled;
    bool financialShown;
};

// gtest prints the parameter with this; the edition is shown as its integer value, followed by the
// category word.
void PrintTo(const CategoryCase& c, std::ostream* os)
{
    *os << int(c.edition) << "/" << categoryWord(c.category).toStdString();
}

class CompanyCategory : public PagesFixture, public ::testing::WithParamInterface<CategoryCase>
{
};

TEST_P(CompanyCategory, CaptionsAndBlocksFollowTheCategory)
{
    const CategoryCase& c = GetParam();
    // Installs the folder of the edition this case names; editions that do not match are passed
    // over.
    for (const PagesEdition& e : pagesEditions())
        if (e.edition == c.edition)
            install(e);
    openWindow();
    // gyoshuCode turns the case's category into the code that startEntry takes.
    startEntry(gyoshuCode(c.category));
    KaishajohoPage* page = kaishajoho();
    // A different category first, so that every setting must be undone as well.
    page->applyCategorySettings(c.category == GyoshuCategory::Buppin ? GyoshuCategory::Koji
                                                                     : GyoshuCategory::Buppin);
    page->applyCategorySettings(c.category);
    // CompanyCategory does not derive from Company, so it defines its own copy of the visibility
    // check.
    auto shown = [page](const char* name) {
        QWidget* w = page->field<QWidget>(name);
        return w && w->isVisibleTo(page->gridPanel());
    };
    auto label = [page](const char* name) {
        auto* l = page->field<QLabel>(name);
        return l ? l->text() : QString("<none>");
    };

    // Only Velmar has the sales caption plButton20, and it keeps its capital and total rows shown
    // in every category.
    if (c.edition == Edition::Velmar) {
        EXPECT_EQ(label("plButton20"), c.salesCaption);
        EXPECT_EQ(label("plButton37"), "自己資本");
        EXPECT_TRUE(shown("plKEdtChokuzenkessanji_Shihonkin"));
        EXPECT_TRUE(shown("plKEdtGokei_Kei1"));
    }
    // The staff rows are checked in Velmar and Quell only; Darnow's empty staff caption in the
    // table is never compared.
    if (c.edition != Edition::Darnow) {
        EXPECT_EQ(label("plButton176"), c.staffCaption);
        EXPECT_EQ(shown("plKEdtShokuinsu2"), c.salesStaffShown);
        EXPECT_EQ(shown("plKEdtShokuinsu3"), c.clericalStaffShown);
        EXPECT_TRUE(shown("plKEdtShokuinsu1"));
    }
    EXPECT_EQ(shown("plKEdtISOType1"), c.isoShown);
    // The ISO field's enabled state follows the same flag as its visibility.
    EXPECT_EQ(page->field<QWidget>("plKEdtISOType1")->isEnabled(), c.isoShown);
    // Five financial cells are checked against the row's financialEnabled and financialShown
    // flags.
    for (const char* name : {"plKEdtSoshihon1", "plKEdtKoteishisan1", "plKEdtKei_Tsumitatekin",
                             "plKEdtRyudoFusai1", "plKEdtSoshihonJunriekiritsu"}) {
        QWidget* w = page->field<QWidget>(name);
        EXPECT_EQ(w->isEnabled(), c.financialEnabled) << name;
        // Darnow keeps only the capital of the breakdown.
        const bool breakdownCell = QByteArray(name) == "plKEdtKei_Tsumitatekin";
        // For example, Darnow construction has financialShown true, yet plKEdtKei_Tsumitatekin is
        // a breakdown cell and is expected hidden, while the other four are expected shown.
        EXPECT_EQ(shown(name), c.financialShown && !(breakdownCell && c.edition == Edition::Darnow))
            << name;
    }
    if (c.edition == Edition::Darnow) {
        EXPECT_EQ(label("plButton204"), "資本金");
        EXPECT_TRUE(shown("plKEdtChokuzenkessanji_Shihonkin"));
        // Darnow's direct-capital cell must also accept input, not merely be visible.
        EXPECT_TRUE(page->field<QWidget>("plKEdtChokuzenkessanji_Shihonkin")->isEnabled());
        EXPECT_FALSE(shown("plKEdtKei_Shihonkin"));
    }
    // The cells the user never types stay disabled whatever the block does.
    EXPECT_FALSE(page->field<QWidget>("plKEdtJoyokessonkin_Shihonkin")->isEnabled());
    // Kept in the file, never shown.
    EXPECT_FALSE(shown("plKEdtGaishiKokumei1"));
    EXPECT_FALSE(shown("rdbtnGaikokusekiFlag2"));
}

// The cases of the category table, per edition.
const CategoryCase kCategoryCases[] = {
    {Edition::Velmar, GyoshuCategory::Koji, "平均完成工事高", "技術職員数", false, true, true,
     false, false},
    {Edition::Velmar, GyoshuCategory::Gyomu, "業務実績高", "技術職員数", false, true, false, false,
     false},
    {Edition::Velmar, GyoshuCategory::Tatemono, "売上高", "技術職員数", false, false, false, false,
     false},
    {Edition::Velmar, GyoshuCategory::Buppin, "売上高", "製造職員数", true, true, false, false,
     false},
    {Edition::Quell, GyoshuCategory::Koji, "", "技術職員数", false, true, true, false, true},
    {Edition::Quell, GyoshuCategory::Gyomu, "", "技術職員数", false, true, true, true, true},
    {Edition::Quell, GyoshuCategory::Buppin, "", "製造職員数", true, true, true, true, true},
    {Edition::Darnow, GyoshuCategory::Koji, "", "", false, false, true, false, true},
    {Edition::Darnow, GyoshuCategory::Buppin, "", "", false, false, true, false, true},
};

// Indexes the names by the edition's integer value, so the array follows the enum's order; Quell
// and goods would give "quell_" plus the category word.
std::string categoryCaseName(const ::testing::TestParamInfo<CategoryCase>& info)
{
    static const char* const editions[] = {"velmar", "quell", "darnow"};
    return std::string(editions[int(info.param.edition)]) + "_" +
           categoryWord(info.param.category).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, CompanyCategory, ::testing::ValuesIn(kCategoryCases),
                         categoryCaseName);

TEST_P(Company, DisabledFieldsArePaintedSilver)
{
    // The delegate page's copy of the trade name is disabled in every edition; the
    // financial figures of a construction entry in Quell and Darnow.
    QList<QPair<DescribedPage*, QString>> fields = {{shiten(), "plKEdtShogoMeisho2"}};
    // In the table, Velmar hides its construction financials while Quell and Darnow show them
    // disabled, so only those two add plKEdtSoshihon1.
    if (edition() != Edition::Velmar)
        fields.append({kaishajoho(), "plKEdtSoshihon1"});
    // Applying construction here is what leaves plKEdtSoshihon1 disabled.
    kaishajoho()->applyCategorySettings(GyoshuCategory::Koji);
    // The delegate flag is set before enterPage so that the delegate page reads it when it is
    // entered.
    m_dm->FDairininFlag = 1;
    shiten()->enterPage();
    for (const auto& [page, name] : fields) {
        showPage(page);
        QWidget* field = page->field<QWidget>(name);
        ASSERT_FALSE(field->isEnabled()) << name.toStdString();
        // The field is rendered offscreen and its centre pixel is compared with silver; the centre
        // keeps the frame border out of the sample.
        const QImage image = field->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), pagestyle::silver())
            << name.toStdString();
    }
}

// A plain test of the static method. The cases agree with counting days from the day before
// founding and dividing by 365.25: founded 2000/4/2 counts from 2000/4/1, and to 2010/4/1 that is
// 3652 days, or about 9.998, so 9; one day later, 3653 days gives 10.
TEST(CompanyYears, WholeYearsFromTheDayBeforeFounding)
{
    struct Case
    {
        QDate founded, applied;
        int years;
    };
    const Case cases[] = {
        {{2000, 4, 2}, {2010, 4, 1}, 9},
        {{2000, 4, 2}, {2010, 4, 2}, 10},
        {{2010, 4, 2}, {2010, 4, 2}, 0},
        {{2009, 4, 1}, {2010, 4, 1}, 1},
        // 365 days are not yet a year of 365.25.
        {{2009, 4, 2}, {2010, 4, 1}, 0},
        // A founding date after the application date counts the distance all the same.
        {{2012, 1, 1}, {2010, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KaishajohoPage::Eigyonensu(c.founded, c.applied), c.years)
            << c.founded.toString("yyyy/MM/dd").toStdString() << " "
            << c.applied.toString("yyyy/MM/dd").toStdString();
    }
}

TEST_P(Company, DarnowCountsTheYearsWhenTheFoundingDateIsLeft)
{
    // The years are preset to 5, so an unchanged value shows that nothing was computed.
    auto* years = kaishajoho()->field<QLineEdit>("plKEdtEigyonensu");
    years->setText("5");
    // The application date is on the applicant page in Darnow and on the company page in the other
    // editions.
    auto* applied = honten()->field<DateEdit>("jvdbdpedtShinseishosakuseiDate");
    if (edition() != Edition::Darnow)
        applied = kaishajoho()->field<DateEdit>("jvdbdpedtShinseishosakuseiDate");
    showPage(kaishajoho());
    auto* sogyo = kaishajoho()->field<DateEdit>("jvdbdpedtSogyoDate");
    // The years are worked out when the focus leaves the founding date, so the focus enters its
    // inner line edit and then leaves, running events after each move.
    auto leaveFoundingDate = [&] {
        sogyo->lineEdit()->setFocus();
        QApplication::processEvents();
        years->setFocus();
        QApplication::processEvents();
    };

    // No application date saved yet: a notice, and the years stay as they were.
    sogyo->setDate({2000, 4, 2});
    // Saves the founding date while no application date has been saved yet.
    saveAll();
    // Clears earlier notices, so only those from leaving the field are counted.
    m_messages->messages.clear();
    leaveFoundingDate();
    // Only Darnow computes the years; the other editions neither show a notice nor touch the
    // field.
    if (edition() != Edition::Darnow) {
        EXPECT_TRUE(m_messages->messages.isEmpty());
        EXPECT_EQ(years->text(), "5");
        return;
    }
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].text, "申請日が未入力のため、営業年数が計算できません");
    EXPECT_EQ(m_messages->messages[0].caption, "確認");
    EXPECT_EQ(years->text(), "5");

    // The date the last page change saved counts, not the one on screen.
    applied->setDate({2010, 4, 1});
    saveAll();
    applied->setDate({2010, 4, 2});
    leaveFoundingDate();
    // 2010/4/1 gives 9 by the table above, which shows that the saved date counts; after saving
    // 2010/4/2, the same step gives 10.
    EXPECT_EQ(years->text(), "9");
    saveAll();
    leaveFoundingDate();
    EXPECT_EQ(years->text(), "10");

    // An empty founding date leaves the field alone.
    sogyo->clear();
    years->setText("7");
    leaveFoundingDate();
    EXPECT_EQ(years->text(), "7");
}

TEST_P(Company, HiddenValuesSurviveLoadAndSave)
{
    // These include cells that Velmar hides for construction and keys that no page shows, all of
    // which must pass through a load and a save unchanged.
    plant({{"/JikoshihonJoho", "Kei_Tsumitatekin", "4321"},
           {"/JikoshihonJoho", "Joyokessonkin_Shihonkin", "-12"},
           {"/", "Soshihon", "777"},
           {"/", "RyudoHiritsu", "123.4"},
           {"/", "GaikokusekiFlag", "1"},
           {"/", "GaishiKokumei1", "どこか"},
           {"/", "TekikakukumiaiNo", "T-9"}});
    loadAll();
    // The category is applied after loading, so hiding the cells cannot clear the loaded values.
    kaishajoho()->applyCategorySettings(GyoshuCategory::Koji);
    if (edition() == Edition::Velmar) {
        EXPECT_FALSE(shown("plKEdtKei_Tsumitatekin"));
        EXPECT_FALSE(shown("plKEdtSoshihon1"));
    }
    // The stored value "1" selects the second radio button.
    EXPECT_TRUE(kaishajoho()->field<QRadioButton>("rdbtnGaikokusekiFlag2")->isChecked());
    saveAll();
    EXPECT_EQ(stored("/JikoshihonJoho", "Kei_Tsumitatekin"), "4321");
    EXPECT_EQ(stored("/JikoshihonJoho", "Joyokessonkin_Shihonkin"), "-12");
    EXPECT_EQ(stored("/", "Soshihon"), "777");
    EXPECT_EQ(stored("/", "RyudoHiritsu"), "123.4");
    EXPECT_EQ(stored("/", "GaikokusekiFlag"), "1");
    EXPECT_EQ(stored("/", "GaishiKokumei1"), "どこか");
    // Darnow has no such field and leaves the key as it found it.
    EXPECT_EQ(stored("/", "TekikakukumiaiNo"), "T-9");
}

TEST_P(Company, TheISMSMarkIsKeptInTheDataModule)
{
    // Only Darnow has the mark's radio buttons; elsewhere field returns nullptr.
    auto* yes = kaishajoho()->field<QRadioButton>("rdbtnISMSPMarkFlag2");
    if (edition() != Edition::Darnow) {
        EXPECT_EQ(yes, nullptr);
        return;
    }
    // A new entry starts with the first button, the "no" choice, checked.
    EXPECT_TRUE(kaishajoho()->field<QRadioButton>("rdbtnISMSPMarkFlag1")->isChecked());
    plant({{"/", "ISMSPMarkFlag", "1"}});
    loadAll();
    // Loading copies the stored flag into the data module.
    EXPECT_EQ(m_dm->FISMSPMarkFlag, 1);
    // Checking the first button means 0, which saving writes both to the data module and to the
    // file.
    kaishajoho()->field<QRadioButton>("rdbtnISMSPMarkFlag1")->setChecked(true);
    saveAll();
    EXPECT_EQ(m_dm->FISMSPMarkFlag, 0);
    EXPECT_EQ(stored("/", "ISMSPMarkFlag"), "0");
}

TEST_P(Company, VelmarHandsItsSalesFigureOn)
{
    // The spy is created before loadAll, so the signal sent while loading is caught.
    QSignalSpy spy(kaishajoho(), &KaishajohoPage::salesFigureChanged);
    auto* sales = amount("plKEdtUriagedaka");
    if (edition() != Edition::Velmar) {
        EXPECT_EQ(sales, nullptr);
        // Editions without the sales figure report it as an empty string.
        EXPECT_EQ(kaishajoho()->salesFigure(), "");
        return;
    }
    plant({{"/KeishinJoho", "KanseikojidakaNenheikinGokei", "5000"}});
    loadAll();
    // Loading emits exactly once, with the planted value.
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "5000");

    showPage(kaishajoho());
    sales->setFocus();
    sales->selectAll();
    // The typed text has a grouping comma, yet the figure passed on is the bare "6000".
    QTest::keyClicks(sales, "6,000");
    // Moving the focus from the sales field to the capital is what passes the value on.
    amount("plKEdtChokuzenkessanji_Shihonkin")->setFocus();
    QApplication::processEvents();
    // takeFirst empties the spy, so the next size check counts only the emission from the next
    // focus move.
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "6000");
    // Leaving the capital passes the sales figure on as well.
    amount("plKEdtGokei_Kei1")->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toString(), "6000");
}

INSTANTIATE_TEST_SUITE_P(Editions, Company, ::testing::ValuesIn(pagesEditions()), editionName);

} // namespace
