// The business machinery page of Quell and Darnow: its list, its pick list and its
// section in the whole file.
#include "KojiFixture.h"
#include "pages/EigyoyoKikaikiguPage.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// This is the path of the machinery list in the saved file; listItems() reads its Item children.
const QString kList = "/EigyoyoKikaikiguJoho_Koji/EigyoyoKikaikiguList_Koji";
// These are the eight element names every saved Item is expected to carry, checked against the
// first item.
const QStringList kKeys = {"RowID",   "GyoshuMei",  "KikaikiguMeisho", "Shurui",
                           "Noryoku", "SeizojoMei", "Shutokunengappi", "Biko"};

QList<KojiEdition> machineryEditions()
{
    // Only these two editions have the page; Velmar is checked separately for its absence.
    return {kojiEdition(Edition::Quell), kojiEdition(Edition::Darnow)};
}

class MachineryTest : public KojiFixture, public ::testing::WithParamInterface<KojiEdition>
{
protected:
    void SetUp() override
    {
        // open() and startNewEntry() use ASSERT, which only returns from them, so the ASSERT_NE
        // below is what stops the test when the page is absent.
        open(GetParam());
        startNewEntry();
        page = machinery();
        ASSERT_NE(page, nullptr);
        grid = page->grid();
    }
    EigyoyoKikaikiguPage* page = nullptr;
    KvGrid* grid = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Editions, MachineryTest, ::testing::ValuesIn(machineryEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST_P(MachineryTest, ManyRowsSurviveSaveAndReload)
{
    // A new entry starts with one row, so the 59 addRow() calls that follow make 60 rows.
    EXPECT_EQ(grid->rowCount(), 1);
    const QStringList gyoshu = EigyoyoKikaikiguPage::gyoshuItems();
    const int n = 60;
    for (int r = 1; r < n; ++r)
        grid->addRow();
    for (int r = 0; r < n; ++r) {
        // Column 2 holds the business type. Row r takes gyoshu[r % size], so with eight types row
        // 1 gets gyoshu[1] and row 9 gets gyoshu[1] again; row 5 gets only a name.
        grid->setCell(r, 2, r == 5 ? QString() : gyoshu.at(r % gyoshu.size()));
        grid->setCell(r, 3, QString("バックホウ%1").arg(r));
        if (r != 5) {
            grid->setCell(r, 4, "油圧式");
            grid->setCell(r, 5, "0.45m3");
            grid->setCell(r, 6, "小松製作所");
            // The day is r % 28 + 1, padded to two digits: row 3 gives 2020/01/04 and row 27 gives
            // 2020/01/28.
            grid->setCell(r, 7, QString("2020/01/%1").arg(r % 28 + 1, 2, 10, QChar('0')));
            // The & and angle brackets check that markup characters come back as plain text.
            grid->setCell(r, 8, "A&B <リース>");
        }
    }
    // This snapshot of every cell is compared with the grid after the reload.
    const QList<QStringList> before = grid->rows();

    ASSERT_TRUE(writeAll());
    const auto items = listItems(tmp(), kList);
    ASSERT_EQ(items.size(), n);
    EXPECT_EQ(items[0].keys().size(), kKeys.size());
    for (const QString& key : kKeys)
        EXPECT_TRUE(items[0].contains(key)) << key.toStdString();
    // Here RowID counts from 1 in row order, so the last of 60 rows is 60.
    EXPECT_EQ(items[0].value("RowID"), "1");
    EXPECT_EQ(items[n - 1].value("RowID"), QString::number(n));
    EXPECT_EQ(items[1].value("GyoshuMei"), "土木一式工事");
    // A row with only a name keeps an empty business type.
    EXPECT_EQ(items[5].value("GyoshuMei"), "");
    EXPECT_EQ(items[5].value("KikaikiguMeisho"), "バックホウ5");
    EXPECT_EQ(items[5].value("Shutokunengappi"), "");
    EXPECT_EQ(items[3].value("Shutokunengappi"), "2020/01/04");
    EXPECT_EQ(items[3].value("Biko"), "A&B <リース>");

    ASSERT_TRUE(readAll());
    // The grid is fetched again after the reload and compared cell by cell with the snapshot.
    EXPECT_EQ(machinery()->grid()->rows(), before);
}

TEST_P(MachineryTest, PickListOffersTheBusinessTypesAndFreeText)
{
    // Stack page 21 is shown before the page is entered, so that focus can land in its grid.
    showPage(21);
    page->enterPage();
    QApplication::processEvents();
    // Entering the page puts the cursor on row 0, column 3, either with the grid focused or with
    // an editor already open.
    EXPECT_TRUE(grid->hasFocus() || grid->activeEditor());
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 3);

    // This opens the business-type editor in row 0, column 2. Selecting the cell may open it
    // directly; otherwise F2 opens it. It also checks that the combo lies exactly over the cell.
    auto openCombo = [this]() -> QComboBox* {
        grid->setFocus();
        grid->setCurrentCell(0, 2);
        QApplication::processEvents();
        if (!grid->activeEditor())
            QTest::keyClick(grid, Qt::Key_F2);
        auto* combo = qobject_cast<QComboBox*>(grid->activeEditor());
        if (combo) {
            EXPECT_EQ(combo->geometry(), grid->visualRect(grid->model()->index(0, 2)));
        }
        return combo;
    };

    QComboBox* combo = openCombo();
    ASSERT_NE(combo, nullptr);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered.append(combo->itemText(i));
    EXPECT_EQ(offered, EigyoyoKikaikiguPage::gyoshuItems());
    // The combo lists the page's eight pick-list entries in order. Index 0 clears the cell, as the
    // second pick below shows.
    EXPECT_EQ(offered.size(), 8);
    combo->setCurrentIndex(3);
    // Enter commits the pick and moves the cursor on to the name column.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->cell(0, 2), "舗装工事");
    EXPECT_EQ(grid->currentColumn(), 3);

    combo = openCombo();
    ASSERT_NE(combo, nullptr);
    // Picking index 0 leaves the cell empty.
    combo->setCurrentIndex(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->cell(0, 2), "");

    combo = openCombo();
    ASSERT_NE(combo, nullptr);
    // The combo is editable: selecting all and typing replaces the text, so text that is not in
    // the list is kept.
    combo->lineEdit()->selectAll();
    typeText("クレーン");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid->cell(0, 2), "クレーン");

    // The screenshot is skipped unless KV_KOJI_SHOTS is set.
    const QString shot = shotPath(GetParam().name + "-machinery");
    if (!shot.isEmpty()) {
        grid->setCell(0, 3, "バックホウ");
        grid->setCell(0, 7, "2020/01/15");
        grid->setCurrentCell(0, 7);
        QApplication::processEvents();
        EXPECT_TRUE(m_window->grab().save(shot));
    }

    ASSERT_TRUE(writeAll());
    // value(0) gives an empty map when the list is empty, so a missing item fails the comparison
    // instead of crashing.
    EXPECT_EQ(listItems(tmp(), kList).value(0).value("GyoshuMei"), "クレーン");
}

TEST_P(MachineryTest, LoadedListIsKeptAsItStands)
{
    // The working copy is built by hand: a header, then two Items under the list node.
    writeHeader(tmp());
    {
        TXMLIniFile ini(tmp());
        ini.OpenNode(kList, true);
        auto list = ini.CurrentNode();
        ini.CreateNode("Item", list);
        // Each WriteString targets list.last_child(), which is the Item just created.
        ini.WriteString("RowID", "1", list.last_child());
        ini.WriteString("KikaikiguMeisho", "ロードローラ", list.last_child());
        ini.CreateNode("Item", list);
        // No RowID, no other fields.
        ini.WriteString("GyoshuMei", "その他", list.last_child());
        ini.UpdateFile();
    }
    ASSERT_TRUE(readAll());
    grid = machinery()->grid();
    ASSERT_EQ(grid->rowCount(), 2);
    // Column 0 shows the stored RowID and column 1 holds the fixed text expected on a loaded row.
    EXPECT_EQ(grid->cell(0, 0), "1");
    EXPECT_EQ(grid->cell(0, 1), "行削除");
    EXPECT_EQ(grid->cell(0, 3), "ロードローラ");
    // The second Item has no RowID. It reads as 0 and is written back as 0, not renumbered.
    EXPECT_EQ(grid->cell(1, 0), "0");
    EXPECT_EQ(grid->cell(1, 2), "その他");
    EXPECT_EQ(grid->cell(1, 3), "");

    // Darnow never shows the page; its list still goes through to the saved file.
    ASSERT_TRUE(writeAll());
    const auto items = listItems(tmp(), kList);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].value("KikaikiguMeisho"), "ロードローラ");
    EXPECT_EQ(items[1].value("GyoshuMei"), "その他");
    EXPECT_EQ(items[1].value("RowID"), "0");
}

TEST_P(MachineryTest, SectionMissingOrEmptyGivesOneEmptyRow)
{
    // Both a file without the list node and one with an empty list node must give a single blank
    // row numbered 1.
    for (bool withList : {false, true}) {
        writeHeader(tmp());
        if (withList) {
            TXMLIniFile ini(tmp());
            // OpenNode with true creates the empty list node, and UpdateFile stores it.
            ini.OpenNode(kList, true);
            ini.UpdateFile();
        }
        ASSERT_TRUE(readAll());
        grid = machinery()->grid();
        ASSERT_EQ(grid->rowCount(), 1) << withList;
        EXPECT_EQ(grid->cell(0, 0), "1");
        EXPECT_EQ(grid->cell(0, 3), "");
    }
}

TEST_P(MachineryTest, TheWriterChangesOnlyTheDocument)
{
    // The path is turned into a folder below, so any attempt to write a file there would fail.
    const QString path = m_dir.path() + "/blocked.qx9";
    writeHeader(path);
    // ini is opened while the path is still a file, so it holds the header in memory.
    TXMLIniFile ini(path);
    // The file cannot be replaced; the writer does not try: the page change saves the
    // whole entry once, after all writers.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    page->grid()->setCell(0, 3, "バックホウ");
    // The write must not throw, because it only changes the in-memory document.
    EXPECT_NO_THROW(page->XMLINI_Write_EigyoyoKikaikigu_Koji(ini));
    ASSERT_TRUE(ini.OpenNode("/EigyoyoKikaikiguJoho_Koji/EigyoyoKikaikiguList_Koji", false));
    // The new item can be read straight from the in-memory document.
    EXPECT_EQ(ini.ReadString("KikaikiguMeisho", "", ini.CurrentNode().first_child()), "バックホウ");
    // The path is still a folder afterwards, so the writer never tried to replace the file.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(KojiFixture, VelmarHasNoMachineryPage)
{
    open(kojiEdition(Edition::Velmar));
    EXPECT_EQ(machinery(), nullptr);
}

} // namespace
