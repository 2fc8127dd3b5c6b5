// The forestry page: built in every edition, reached by no page list, written only by
// Velmar's building-management save from the state its set-up left, never read.
#include "OtherPagesFixture.h"

#include "pages/PageForm.h"
#include "pages/RingyoJohoPage.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

// The helpers read the saved forestry section directly from a file.
class RingyoTest : public OtherPagesFixture
{
protected:
    static QStringList childNames(const QString& file, const QString& node)
    {
        TXMLIniFile ini(file);
        QStringList names;
        // OpenNode with false does not create the node, so a missing section gives an empty list.
        if (!ini.OpenNode(node, false))
            return names;
        for (TXMLIniFile::Node n = ini.CurrentNode().first_child(); n; n = n.next_sibling())
            names.append(TXMLIniFile::nodeName(n));
        return names;
    }
    // For example, countKeys("Daisu", 6) gives Daisu1 to Daisu6.
    static QStringList countKeys(const char* prefix, int n)
    {
        QStringList keys;
        for (int i = 1; i <= n; ++i)
            keys.append(QString::fromLatin1(prefix) + QString::number(i));
        return keys;
    }
    // The values of the set-up state; in a fresh section also its element order.
    void expectSetUpState(const QString& file, bool freshOrder = true)
    {
        const QStringList top = QStringList{"RingyoJigyotaiFlag",     "NinteiNengappi",
                                            "RingyoGijutsushokuinSu", "RingyoGijutsuYushikakushaSu",
                                            "ZorinkojidakaJoho",      "kikaisosaShikakushaJoho",
                                            "KikaiHoyudaisuJoho",     "GijutsushokuinSu"} +
                                countKeys("RingyoshikakuSu", 6) +
                                QStringList{"YushikakushaNobeninzu",
                                            "ShikakushaJitsuninzu",
                                            "RingyoSagyoinSu",
                                            "Uchi_RingyoKoshushaSu",
                                            "Uchi_RingyoJitsumuKeikenshaSu",
                                            "RingyoGijutsushokuinKeirekiJoho"};
        const QStringList zorin = {"Zorin_Kan",  "Zorin_Min",  "Zorin_Shitauke",
                                   "Chisan_Kan", "Chisan_Min", "Chisan_Shitauke",
                                   "Kei_Kan",    "Kei_Min",    "Kei_Shitauke"};
        const QStringList sosa = {"KoseinoOperatorSu", "SagyoinSu", "KoshushaSu"};
        // When freshOrder is false, both lists are sorted first, so only the set of names is
        // compared and not their order.
        const auto same = [freshOrder](QStringList a, QStringList b) {
            if (!freshOrder) {
                a.sort();
                b.sort();
            }
            return a.join(",").toStdString() == b.join(",").toStdString();
        };
        EXPECT_TRUE(same(childNames(file, "/RingyoJoho"), top))
            << childNames(file, "/RingyoJoho").join(",").toStdString();
        EXPECT_TRUE(same(childNames(file, "/RingyoJoho/ZorinkojidakaJoho"), zorin));
        EXPECT_TRUE(same(childNames(file, "/RingyoJoho/kikaisosaShikakushaJoho"), sosa));
        EXPECT_TRUE(
            same(childNames(file, "/RingyoJoho/KikaiHoyudaisuJoho"), countKeys("Daisu", 6)));
        // The set-up flag is written as 0 and every leaf in the four sections is empty. Names
        // ending in Joho are sub-sections, not values, so they are skipped.
        EXPECT_EQ(readValue(file, "/RingyoJoho", "RingyoJigyotaiFlag"), "0");
        for (const QString& node :
             {QString("/RingyoJoho"), QString("/RingyoJoho/ZorinkojidakaJoho"),
              QString("/RingyoJoho/kikaisosaShikakushaJoho"),
              QString("/RingyoJoho/KikaiHoyudaisuJoho")})
            for (const QString& key : childNames(file, node)) {
                if (key != "RingyoJigyotaiFlag" && !key.endsWith("Joho")) {
                    EXPECT_EQ(readValue(file, node, key), "") << key.toStdString();
                }
            }
        // One empty career item with nine keys, its RowID counted from 1.
        const auto careers = listItems(
            file, "/RingyoJoho/RingyoGijutsushokuinKeirekiJoho/RingyoGijutsushokuinKeirekiList");
        ASSERT_EQ(careers.size(), 1);
        EXPECT_EQ(careers[0].keys().size(), 9);
        EXPECT_EQ(careers[0].value("RowID"), "1");
        for (const QString& key : careers[0].keys()) {
            if (key != "RowID") {
                EXPECT_EQ(careers[0].value(key), "") << key.toStdString();
            }
        }
    }
};

} // namespace

TEST_F(RingyoTest, BuiltInEveryEditionAndInNoPageList)
{
    for (const EditionCase& e : allEditions()) {
        SCOPED_TRACE(e.name.toStdString());
        install(e);
        openWindow();
        RingyoJohoPage* page = ringyoPage();
        ASSERT_NE(page, nullptr);
        // The page has index 4, but no page list holds 4, so Next never shows it.
        EXPECT_EQ(page->pageIndex(), 4);
        for (const QList<int>& list : m_window->tables().pageLists)
            EXPECT_FALSE(list.contains(4));
        // The set-up state: "該当しない", one empty career row.
        EXPECT_TRUE(page->form().get<QRadioButton>("rdbtnRingyoJigyotaiFlag1")->isChecked());
        // The set-up grid has one row: its number 1 and the row-delete cell.
        EXPECT_EQ(page->grid()->rowCount(), 1);
        EXPECT_EQ(page->grid()->cell(0, 0), "1");
        EXPECT_EQ(page->grid()->cell(0, 1), "行削除");
        TearDown();
    }
}

TEST_F(RingyoTest, VelmarBuildingManagementWritesTheSetUpStateOnEveryPageChange)
{
    install(allEditions()[0]);
    openWindow();
    // The flag of 1 set in the data module is overwritten. The page is never entered, so the write
    // takes the page's set-up radio and sets the module's flag back to 0.
    dm().FRingyoJigyotaiFlag = 1;
    startNew(GyoshuCategory::Tatemono);
    // The first Next already writes the section to the working file.
    click(m_window->plBtnNext());
    expectSetUpState(tmp());
    EXPECT_EQ(dm().FRingyoJigyotaiFlag, 0);
    // The forestry section comes before the business types.
    const QStringList roots = rootNames(tmp());
    ASSERT_TRUE(roots.contains("ShinseiGyoshuJoho_Tatemono"));
    // RingyoJoho must come before the building-management types section among the root elements.
    EXPECT_LT(roots.indexOf("RingyoJoho"), roots.indexOf("ShinseiGyoshuJoho_Tatemono"));
}

TEST_F(RingyoTest, AForestrySectionInAFileIsNeverReadBack)
{
    install(allEditions()[0]);
    openWindow();
    const QString file = writeQx9(m_dir.path() + "/in/ringyo.qx9", kGyoshuTatemono);
    {
        TXMLIniFile ini(file);
        ini.OpenNode("/RingyoJoho", true);
        ini.WriteString("RingyoJigyotaiFlag", "1");
        ini.WriteString("NinteiNengappi", "2020/04/01");
        ini.WriteString("GijutsushokuinSu", "12");
        ini.OpenNode("/RingyoJoho/ZorinkojidakaJoho", true);
        ini.WriteString("Zorin_Kan", "5000");
        ini.OpenNode("/RingyoJoho/RingyoGijutsushokuinKeirekiJoho/RingyoGijutsushokuinKeirekiList",
                     true);
        // Two named career items, none of which may reach the page.
        for (const char* name : {"山田", "佐藤"}) {
            ini.CreateNode("Item");
            const TXMLIniFile::Node item = ini.CurrentNode().last_child();
            ini.WriteString("Shimei", name, item);
        }
        ini.UpdateFile();
    }
    openForCorrection(file);
    RingyoJohoPage* page = ringyoPage();
    // After correction the page is still in its set-up state: first radio checked, one empty row.
    EXPECT_TRUE(page->form().get<QRadioButton>("rdbtnRingyoJigyotaiFlag1")->isChecked());
    EXPECT_EQ(page->grid()->rowCount(), 1);
    EXPECT_EQ(page->grid()->cell(0, 2), "");
    // The next page change writes the set-up state over what the file held.
    click(m_window->plBtnNext());
    // Names are compared as sets here, because the section came from the file before it was
    // overwritten.
    expectSetUpState(tmp(), false);
}

TEST_F(RingyoTest, NoOtherCategoryOrEditionWritesIt)
{
    // No category of otherCategories() other than building management may write the forestry
    // section.
    for (const CategoryCase& c : otherCategories()) {
        if (c.category == GyoshuCategory::Tatemono)
            continue;
        SCOPED_TRACE(::testing::PrintToString(c));
        install(c.edition);
        openWindow();
        startNew(c.category);
        walkToSavePage();
        EXPECT_FALSE(rootNames(tmp()).contains("RingyoJoho"));
        TearDown();
    }
    // Construction is not among otherCategories(), so it is checked separately for the second and
    // third editions.
    for (int e : {1, 2}) {
        install(allEditions()[e]);
        openWindow();
        startNew(GyoshuCategory::Koji);
        walkToSavePage();
        EXPECT_FALSE(rootNames(tmp()).contains("RingyoJoho"));
        TearDown();
    }
}

TEST_F(RingyoTest, TheWriterTakesWhateverThePageHolds)
{
    // Nothing in the program fills the page, but the writer is a real one: the radio
    // choice, the counts and the career rows all reach the file.
    install(allEditions()[0]);
    openWindow();
    startNew(GyoshuCategory::Tatemono);
    RingyoJohoPage* page = ringyoPage();
    // Choosing the second radio shows the fields and the career grid.
    page->form().get<QRadioButton>("rdbtnRingyoJigyotaiFlag2")->click();
    EXPECT_TRUE(page->grid()->isVisibleTo(page));
    KvGrid* grid = page->grid();
    grid->setCell(0, 2, "山田太郎");
    // The age is saved without the thousands separator: "1,234" becomes "1234".
    grid->setCell(0, 3, "1,234");
    grid->setCell(0, 7, "2012/04/01");
    // The added row is saved as the second item, with RowID 2.
    grid->addRow();
    grid->setCell(1, 2, "佐藤");
    click(m_window->plBtnNext());
    EXPECT_EQ(readValue(tmp(), "/RingyoJoho", "RingyoJigyotaiFlag"), "1");
    // Writing the section also sets the data module's flag from the page.
    EXPECT_EQ(dm().FRingyoJigyotaiFlag, 1);
    const auto careers = listItems(
        tmp(), "/RingyoJoho/RingyoGijutsushokuinKeirekiJoho/RingyoGijutsushokuinKeirekiList");
    ASSERT_EQ(careers.size(), 2);
    EXPECT_EQ(careers[0].value("Shimei"), "山田太郎");
    EXPECT_EQ(careers[0].value("Nenrei"), "1234");
    EXPECT_EQ(careers[0].value("MenkyoShutokuNengappi"), "2012/04/01");
    EXPECT_EQ(careers[1].value("RowID"), "2");
    EXPECT_EQ(careers[1].value("Shimei"), "佐藤");
}

TEST_F(RingyoTest, TheFlagShowsAndHidesTheForestryFields)
{
    install(allEditions()[0]);
    openWindow();
    RingyoJohoPage* page = ringyoPage();
    QWidget* count = page->form().widget("plKEdtRingyoGijutsushokuinSu");
    QWidget* zorin = page->form().widget("plKEdtZorin_Kan");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(zorin, nullptr);
    page->form().get<QRadioButton>("rdbtnRingyoJigyotaiFlag2")->click();
    EXPECT_TRUE(count->isVisibleTo(page));
    EXPECT_TRUE(zorin->isVisibleTo(page));
    EXPECT_TRUE(page->plbtnNew_Ringyo()->isVisibleTo(page));
    EXPECT_TRUE(page->grid()->isVisibleTo(page));
    // The first radio hides the counts, the section fields, the new-row button and the grid, but
    // not the radios themselves.
    page->form().get<QRadioButton>("rdbtnRingyoJigyotaiFlag1")->click();
    EXPECT_FALSE(count->isVisibleTo(page));
    EXPECT_FALSE(zorin->isVisibleTo(page));
    EXPECT_FALSE(page->plbtnNew_Ringyo()->isVisibleTo(page));
    EXPECT_FALSE(page->grid()->isVisibleTo(page));
    EXPECT_TRUE(page->form().get<QRadioButton>("rdbtnRingyoJigyotaiFlag1")->isVisibleTo(page));
    // Entering the page follows the data module's flag.
    dm().FRingyoJigyotaiFlag = 1;
    // enterPage sets the radio from FRingyoJigyotaiFlag: 1 shows the fields and 0 hides them.
    page->enterPage();
    EXPECT_TRUE(count->isVisibleTo(page));
    dm().FRingyoJigyotaiFlag = 0;
    page->enterPage();
    EXPECT_FALSE(count->isVisibleTo(page));
}
