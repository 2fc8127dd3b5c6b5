// The construction code combo of Quell and Darnow: the business types chosen in the
// working copy, looked up in the master list, each time the combo opens.
#include "JissekiFixture.h"
#include "pages/JissekiComboItems.h"
#include "pages/KibogyoshuKojiPage.h"
#include "pages/PageMakers.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"
#include "wizard/MenuPage.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

struct Chosen
{
    const char* flag; // nullptr: no ShinseiFlag element
    int no1;
};

// The business types page's list as that page writes it into the working copy.
void writeChosenTypes(const QString& path, const QList<Chosen>& rows)
{
    TXMLIniFile ini(path);
    ini.OpenNode("/KeishinJoho", true);
    ini.DeleteNode("KeishinList");
    ini.OpenNode("/KeishinJoho/KeishinList", true);
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (const Chosen& row : rows) {
        ini.CreateNode("Item", list);
        const TXMLIniFile::Node item = list.last_child();
        if (row.flag)
            ini.WriteString("ShinseiFlag", QString::fromUtf8(row.flag), item);
        ini.WriteString("TokuhanNo", "", item);
        ini.WriteInteger("No1", row.no1, item);
    }
    ini.UpdateFile();
}

QStringList comboItems(QWidget* editor)
{
    QStringList items;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
    return items;
}

// Opens the code editor on the first row as a click into the cell would.
QWidget* openCodeEditor(TMainFrame& window, JissekiPage* page)
{
    window.pgctrl1()->setCurrentWidget(page);
    KvGrid* grid = page->grid();
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentCell(0, 2);
    QApplication::processEvents();
    if (!grid->activeEditor()) // already current, its editor closed: F2 as a user would
        QTest::keyClick(grid, Qt::Key_F2);
    return grid->activeEditor();
}

} // namespace

TEST_F(JissekiFixture, QuellOffersExactlyTheChosenTypes)
{
    install(Edition::Quell);
    newEntry(GyoshuCategory::Koji);
    KvGrid* grid = page(GyoshuCategory::Koji)->grid();

    // Nothing chosen: the combo opens empty.
    writeChosenTypes(tmp(), {{"", 1}, {nullptr, 2}});
    EXPECT_EQ(comboItems(openCodeEditor(*m_window, page(GyoshuCategory::Koji))), QStringList());
    grid->commitEditor();

    writeChosenTypes(tmp(),
                     {{"○", 1}, {"", 2}, {nullptr, 3}, {" ", 4}, {"○", 9}, {"○", 29}, {"○", 30}});
    QWidget* editor = openCodeEditor(*m_window, page(GyoshuCategory::Koji));
    const QStringList expected = {"01 土木一式工事", "09 管工事", "29 解体工事", "30 その他"};
    ASSERT_EQ(comboItems(editor), expected);

    // Quell keeps the two-digit code.
    auto* combo = qobject_cast<QComboBox*>(editor);
    combo->setCurrentIndex(1);
    grid->commitEditor();
    EXPECT_EQ(grid->cell(0, 2), "09");
}

TEST_F(JissekiFixture, DarnowOffersTheChosenTypesButNeverTheSubKinds)
{
    install(Edition::Darnow);
    newEntry(GyoshuCategory::Koji);
    JissekiPage* p = page(GyoshuCategory::Koji);

    // Codes of one and of two digits alike: the number is No1 itself.
    writeChosenTypes(tmp(),
                     {{"○", 1}, {"○", 9}, {"○", 91}, {"○", 92}, {"", 10}, {"○", 11}, {"○", 29}});
    const QStringList expected = {"01 土木一式工事", "09 管工事", "11 鋼構造物工事", "29 解体工事"};
    EXPECT_EQ(p->codeItems(), expected);

    KvGrid* grid = p->grid();
    auto* combo = qobject_cast<QComboBox*>(openCodeEditor(*m_window, page(GyoshuCategory::Koji)));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(comboItems(combo), expected);
    // Darnow writes the whole item; the file keeps its number.
    combo->setCurrentIndex(2);
    grid->commitEditor();
    EXPECT_EQ(grid->cell(0, 2), "11 鋼構造物工事");
    saveAll();
    EXPECT_EQ(fileValue(tmp(), "/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", 0, "No1"), "11");
    reloadAll();
    EXPECT_EQ(grid->cell(0, 2), "11");
}

TEST_F(JissekiFixture, ChosenTypesNeedAReadableWorkingCopy)
{
    install(Edition::Quell);
    EXPECT_EQ(jissekicombo::fromChosenTypes(*m_dm, m_dir.path() + "/missing", masterPath(), false),
              QStringList());
    newEntry(GyoshuCategory::Koji);
    QFile broken(tmp());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<root><KeishinJoho>");
    broken.close();
    EXPECT_EQ(comboItems(openCodeEditor(*m_window, page(GyoshuCategory::Koji))), QStringList());
}

TEST_F(JissekiFixture, MasterCombosOfEachEdition)
{
    install(Edition::Velmar);
    EXPECT_EQ(page(GyoshuCategory::Koji)->codeItems().value(0), "010 土木一式");
    EXPECT_EQ(page(GyoshuCategory::Gyomu)->codeItems().last(), "420 その他");
    EXPECT_EQ(page(GyoshuCategory::Tatemono)->codeItems().value(0), "06 清掃業");
    EXPECT_EQ(page(GyoshuCategory::Buppin)->codeItems().value(0), "010 荒物類");

    // A code chosen through the combo lands in the cell by the combo's code width.
    KvGrid* grid = page(GyoshuCategory::Koji)->grid();
    auto* combo = qobject_cast<QComboBox*>(openCodeEditor(*m_window, page(GyoshuCategory::Koji)));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(combo->findText("030 大工"));
    grid->commitEditor();
    EXPECT_EQ(grid->cell(0, 2), "030");

    TearDown();
    install(Edition::Quell);
    EXPECT_EQ(page(GyoshuCategory::Buppin)->codeItems().value(1), "102 ゴム・皮革・ﾌﾟﾗｽﾁｯｸ製品類");
    EXPECT_EQ(page(GyoshuCategory::Gyomu)->codeItems().value(0), "010 測量");
}

// The business types chosen on the business types page itself reach the combo through
// the working copy that the page change writes.
TEST_F(JissekiFixture, ChosenOnTheBusinessTypesPageThenOfferedHere)
{
    m_otherPages = [](EditionTables& t) { addPageMakers(t, {PageId::Kibogyoshu_Koji}); };
    for (Edition edition : {Edition::Quell, Edition::Darnow}) {
        SCOPED_TRACE(editionFolder(edition).toStdString());
        TearDown();
        install(edition);
        m_window->menuPage()->plBtnNew()->click();
        m_window->menuPage()->categoryButton(GyoshuCategory::Koji)->click();
        while (m_window->activePageIndex() != 5 && m_window->plBtnNext()->isEnabled())
            m_window->plBtnNext()->click();
        auto* types = qobject_cast<KibogyoshuKojiPage*>(m_window->activePage());
        ASSERT_NE(types, nullptr);
        // Choose 土木一式, 管, 給排水 (Darnow's sub-kind of 管) and 解体 by their codes.
        for (int r = 0; r < types->grid()->rowCount(); ++r) {
            const QString kind = types->grid()->cell(r, 2);
            if (kind.startsWith("010 ") || kind.startsWith("090 ") || kind.startsWith("910 ") ||
                kind.startsWith("290 "))
                types->grid()->setCell(r, 0, "○");
        }
        m_window->plBtnNext()->click();
        JissekiPage* records = page(GyoshuCategory::Koji);
        ASSERT_EQ(m_window->activePage(), records);
        EXPECT_EQ(comboItems(openCodeEditor(*m_window, records)),
                  QStringList({"01 土木一式工事", "09 管工事", "29 解体工事"}));
    }
}
