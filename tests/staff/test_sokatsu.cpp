// The technical staff summary pages: rows from the master list or the saved list,
// counts between cell and file, codes matched against the master list, the totals.
#include "StaffFixture.h"

#include "pages/GijutsushokuinSokatsuPage.h"
#include "pages/StaffLists.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "widgets/CalcEdit.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {

struct SokatsuCase
{
    Edition edition;
    QString suffix; // "Koji"
    QString code;   // category code of the entry
    int rows;       // rows of a new entry; 0: one per master entry
    int countColumns;
    QString fileCount;  // 1234 typed, as written
    QString shownCount; // and as shown after reading the file again
    QString firstBiko;  // Velmar construction's コード column of row 0
};

void PrintTo(const SokatsuCase& c, std::ostream* os)
{
    *os << editionCase(c.edition).name.toStdString() << "_" << c.suffix.toStdString();
}

const QList<SokatsuCase> kCases = {
    {Edition::Velmar, "Koji", "0100000000", 30, 1, "1234", "1,234", "141～154"},
    {Edition::Velmar, "Gyomu", "0200000000", 32, 1, "1234", "1,234", ""},
    {Edition::Velmar, "Tatemono", "0200000001", 18, 4, "1,234", "1,234", ""},
    {Edition::Quell, "Koji", "0100000000", 0, 1, "1234", "1234", ""},
    {Edition::Quell, "Gyomu", "0200000000", 0, 1, "1234", "1,234", ""},
    {Edition::Darnow, "Koji", "0100000000", 0, 2, "1234", "1234", ""},
    {Edition::Darnow, "Gyomu", "0200000000", 0, 2, "1234", "1,234", ""},
};

QString listPath(const QString& suffix)
{
    return "/GijutsushokuinsokatsuJoho_" + suffix + "/GijutsushokuinsokatsuList_" + suffix;
}

class SokatsuRoundTrip : public StaffFixture, public ::testing::WithParamInterface<SokatsuCase>
{
};

} // namespace

// A new entry shows one row per qualification of the master list with empty counts;
// counts typed into a few rows are written (empty rows too) and shown again.
TEST_P(SokatsuRoundTrip, MasterRowsCountsWrittenAndReadBack)
{
    const SokatsuCase& c = GetParam();
    install(c.edition);
    openWindow();
    startEntry(c.code);
    auto* p = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_" + c.suffix);
    ASSERT_NE(p, nullptr);
    KvGrid* grid = p->grid();

    const QList<GridRecord> master =
        stafflists::masterRecords("/YushikakuSokatsuKubunList_" + c.suffix, {"No", "Meisho"});
    ASSERT_GE(master.size(), 3);
    const int rows = c.rows > 0 ? c.rows : int(master.size());
    ASSERT_EQ(grid->rowCount(), rows);
    for (int r = 0; r < int(master.size()) && r < rows; ++r) {
        EXPECT_EQ(grid->cell(r, 0), master[r].value("No")) << r;
        EXPECT_EQ(grid->cell(r, 1), master[r].value("Meisho")) << r;
        EXPECT_EQ(grid->cell(r, 2), "") << r;
    }
    EXPECT_EQ(grid->columnCount(), 2 + c.countColumns + (c.firstBiko.isEmpty() ? 0 : 1));
    if (!c.firstBiko.isEmpty()) {
        EXPECT_EQ(grid->cell(0, 3), c.firstBiko);
    }
    EXPECT_FALSE(grid->isColumnHidden(1));
    EXPECT_TRUE(grid->isColumnHidden(0)) << "the code column has width 0";

    // Counts as the number editor leaves them: grouped.
    for (int k = 0; k < c.countColumns; ++k) {
        grid->setCell(0, 2 + k, "1,234");
        grid->setCell(2, 2 + k, QString::number(k + 1));
    }
    writeAll();

    const QList<GridRecord> items = workingList(listPath(c.suffix));
    ASSERT_EQ(items.size(), rows) << "one item per grid row, empty rows included";
    QStringList countKeys;
    for (int k = 0; k < c.countColumns; ++k)
        countKeys.append(grid->column(2 + k).key);
    QStringList order = {"ShikakuNo", "ShikakuMei"};
    order += countKeys;
    if (!c.firstBiko.isEmpty())
        order.append("Biko");
    EXPECT_EQ(items[0].value("#order"), order.join(','));
    EXPECT_EQ(items[0].value("ShikakuNo"), master[0].value("No"));
    EXPECT_EQ(items[0].value("ShikakuMei"), master[0].value("Meisho"));
    for (int k = 0; k < c.countColumns; ++k) {
        EXPECT_EQ(items[0].value(countKeys[k]), c.fileCount) << countKeys[k].toStdString();
        EXPECT_EQ(items[1].value(countKeys[k]), "");
        EXPECT_EQ(items[2].value(countKeys[k]), QString::number(k + 1));
    }
    if (!c.firstBiko.isEmpty()) {
        EXPECT_EQ(items[0].value("Biko"), c.firstBiko);
    }

    readAll();
    ASSERT_EQ(grid->rowCount(), rows);
    EXPECT_EQ(grid->cell(0, 0), master[0].value("No"));
    EXPECT_EQ(grid->cell(2, 1), master[2].value("Meisho"));
    for (int k = 0; k < c.countColumns; ++k) {
        EXPECT_EQ(grid->cell(0, 2 + k), c.shownCount);
        EXPECT_EQ(grid->cell(1, 2 + k), "");
        EXPECT_EQ(grid->cell(2, 2 + k), QString::number(k + 1));
    }
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pages, SokatsuRoundTrip, ::testing::ValuesIn(kCases));

namespace {

class SokatsuGaps : public StaffFixture, public ::testing::WithParamInterface<Edition>
{
};

} // namespace

// Quell and Darnow construction: the rows follow today's master list and a saved count
// finds its row by code. Saved 1, 2, 3 against master 1, 3, 4 shows 1, 3, 4 with the
// counts of 1 and 3 and an empty count for 4; the count of 2 is gone after saving.
TEST_P(SokatsuGaps, SavedCodesMatchedAgainstMaster)
{
    install(GetParam());
    const bool darnow = GetParam() == Edition::Darnow;
    setMasterList("/YushikakuSokatsuKubunList_Koji", {{{"No", "1"}, {"Meisho", "一級建築士"}},
                                                      {{"No", "3"}, {"Meisho", "一級土木"}},
                                                      {{"No", "4"}, {"Meisho", "新しい資格"}}});
    openWindow();
    dm().KV_CreateEmptyXML("0100000000");
    const QStringList keys = {"ShikakuNo", "ShikakuMei", "ZenshaShokuinsu", "Shokuinsu"};
    setWorkingList("/GijutsushokuinsokatsuJoho_Koji", "GijutsushokuinsokatsuList_Koji",
                   {{{"ShikakuNo", "1"},
                     {"ShikakuMei", "古い名前"},
                     {"ZenshaShokuinsu", "11"},
                     {"Shokuinsu", "5"}},
                    {{"ShikakuNo", "2"},
                     {"ShikakuMei", "二級"},
                     {"ZenshaShokuinsu", "12"},
                     {"Shokuinsu", "6"}},
                    {{"ShikakuNo", "3"},
                     {"ShikakuMei", "一級土木"},
                     {"ZenshaShokuinsu", "1234"},
                     {"Shokuinsu", "7"}}},
                   keys);
    readAll();
    KvGrid* grid = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Koji")->grid();
    ASSERT_EQ(grid->rowCount(), 3);
    if (darnow) {
        EXPECT_EQ(rowCells(grid, 0), QStringList({"1", "一級建築士", "11", "5"}));
        // Shown as stored, not regrouped.
        EXPECT_EQ(rowCells(grid, 1), QStringList({"3", "一級土木", "1234", "7"}));
        EXPECT_EQ(rowCells(grid, 2), QStringList({"4", "新しい資格", "", ""}));
    } else {
        EXPECT_EQ(rowCells(grid, 0), QStringList({"1", "一級建築士", "5"}));
        EXPECT_EQ(rowCells(grid, 1), QStringList({"3", "一級土木", "7"}));
        EXPECT_EQ(rowCells(grid, 2), QStringList({"4", "新しい資格", ""}));
    }

    writeAll();
    const QList<GridRecord> items = workingList(listPath("Koji"));
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].value("ShikakuMei"), "一級建築士");
    EXPECT_EQ(items[1].value("ShikakuNo"), "3");
    EXPECT_EQ(items[1].value("Shokuinsu"), "7");
    EXPECT_EQ(items[2].value("ShikakuNo"), "4");
    EXPECT_EQ(items[2].value("Shokuinsu"), "");
}

INSTANTIATE_TEST_SUITE_P(MarskEditions, SokatsuGaps,
                         ::testing::Values(Edition::Quell, Edition::Darnow));

// Velmar keeps the saved rows, whatever the master list says today.
TEST_F(StaffFixture, VelmarSummaryShowsSavedRowsOverChangedMaster)
{
    install(Edition::Velmar);
    setMasterList("/YushikakuSokatsuKubunList_Koji",
                  {{{"No", "90"}, {"Meisho", "別の資格"}, {"Biko", "999"}}});
    openWindow();
    dm().KV_CreateEmptyXML("0100000000");
    QList<GridRecord> saved;
    for (int i = 1; i <= 30; ++i)
        saved.append({{"ShikakuNo", QString::number(i)},
                      {"ShikakuMei", QString("資格%1").arg(i)},
                      {"Shokuinsu", i == 5 ? "2500" : ""},
                      {"Biko", QString("B%1").arg(i)}});
    setWorkingList("/GijutsushokuinsokatsuJoho_Koji", "GijutsushokuinsokatsuList_Koji", saved,
                   {"ShikakuNo", "ShikakuMei", "Shokuinsu", "Biko"});
    readAll();
    KvGrid* grid = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Koji")->grid();
    ASSERT_EQ(grid->rowCount(), 30);
    EXPECT_EQ(rowCells(grid, 0), QStringList({"1", "資格1", "", "B1"}));
    EXPECT_EQ(rowCells(grid, 4), QStringList({"5", "資格5", "2,500", "B5"}));
    EXPECT_EQ(rowCells(grid, 29), QStringList({"30", "資格30", "", "B30"}));
}

// A Velmar master list longer than the rows of the set-up shows all its entries, so
// that no qualification is silently left out of the page and the file.
TEST_F(StaffFixture, VelmarLongerMasterShowsEveryEntry)
{
    install(Edition::Velmar);
    QList<GridRecord> master;
    for (int i = 1; i <= 35; ++i)
        master.append({{"No", QString::number(i)}, {"Meisho", QString("資格%1").arg(i)}});
    setMasterList("/YushikakuSokatsuKubunList_Koji", master);
    openWindow();
    startEntry("0100000000");
    KvGrid* grid = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Koji")->grid();
    ASSERT_EQ(grid->rowCount(), 35);
    EXPECT_EQ(grid->cell(34, 1), "資格35");
    writeAll();
    EXPECT_EQ(workingList(listPath("Koji")).size(), 35);
}

// Where a saved list decides by existing (Quell, Darnow) an empty list gives one empty
// row; in Velmar only a list with items counts, so the master rows come back.
TEST_F(StaffFixture, EmptySavedSurveyingListDependsOnEdition)
{
    for (Edition e : {Edition::Velmar, Edition::Quell}) {
        SCOPED_TRACE(editionCase(e).name.toStdString());
        if (m_window)
            delete m_window.data();
        m_dm.reset();
        QDir(m_dir.path()).removeRecursively();
        install(e);
        openWindow();
        dm().KV_CreateEmptyXML("0200000000");
        setWorkingList("/GijutsushokuinsokatsuJoho_Gyomu", "GijutsushokuinsokatsuList_Gyomu", {},
                       {});
        readAll();
        KvGrid* grid = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Gyomu")->grid();
        if (e == Edition::Velmar) {
            EXPECT_EQ(grid->rowCount(), 32);
            EXPECT_EQ(grid->cell(0, 1), "一級建築士");
        } else {
            EXPECT_EQ(grid->rowCount(), 1);
            EXPECT_EQ(rowCells(grid, 0), QStringList({"", "", ""}));
        }
    }
}

// Typing through the number editor: grouped on every change, Enter moves down and stays
// on the last row; the building-management counts keep their separators in the file.
TEST_F(StaffFixture, NumberEditorWritesGroupedAndEnterMovesDown)
{
    install(Edition::Velmar);
    openWindow();
    startEntry("0200000001");
    auto* p = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Tatemono");
    window().pgctrl1()->setCurrentWidget(p);
    KvGrid* grid = p->grid();
    grid->setFocus();
    grid->setCurrentCell(0, 3);
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_1); // typing onto the selected cell opens its editor
    auto* editor = qobject_cast<QLineEdit*>(grid->activeEditor());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "234");
    EXPECT_EQ(grid->cell(0, 3), "1,234") << "written on every change";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 3);

    const int last = grid->rowCount() - 1;
    grid->setCurrentCell(last, 2);
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(grid->activeEditor());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "12a");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->currentRow(), last);
    EXPECT_EQ(grid->cell(last, 2), "12") << "a count takes digits only";

    writeAll();
    const QList<GridRecord> items = workingList(listPath("Tatemono"));
    ASSERT_EQ(items.size(), 18);
    EXPECT_EQ(items[0].value("Shokuinsu2"), "1,234");
    EXPECT_EQ(items[17].value("Shokuinsu1"), "12");
    // The names in column 1 and the hidden codes are never edited.
    grid->setCurrentCell(0, 1);
    QApplication::processEvents();
    EXPECT_EQ(grid->activeEditor(), nullptr);
}

// Darnow construction: the two totals below the grid live in the staff list's section,
// are written without commas and come back; the staff list's own write keeps them.
TEST_F(StaffFixture, DarnowTotalsRoundTrip)
{
    install(Edition::Darnow);
    openWindow();
    startEntry("0100000000");
    auto* p = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Koji");
    ASSERT_NE(p->zenshaEdit(), nullptr);
    ASSERT_NE(p->ininsakiEdit(), nullptr);
    EXPECT_EQ(p->zenshaEdit()->objectName(), "plKEdtKanrigijutsushaZenshaSu");
    EXPECT_EQ(p->zenshaEdit()->storedText(), "0");
    p->zenshaEdit()->setStoredText("1234");
    p->ininsakiEdit()->setStoredText("56");
    writeAll();
    EXPECT_EQ(workingValue("/GijutsushokuimmeiboJoho_Koji", "KanrigijutsushaZenshaSu"), "1234");
    EXPECT_EQ(workingValue("/GijutsushokuimmeiboJoho_Koji", "KanrigijutsushaIninsakiSu"), "56");
    EXPECT_EQ(workingValue("/GijutsushokuimmeiboJoho_Koji", "KanrigijutsushaSu"), "0");

    readAll();
    EXPECT_EQ(p->zenshaEdit()->storedText(), "1234");
    EXPECT_EQ(p->zenshaEdit()->text(), "1,234");
    EXPECT_EQ(p->ininsakiEdit()->storedText(), "56");
    // The other pages have no totals.
    EXPECT_EQ(page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Gyomu")->zenshaEdit(),
              nullptr);
}

// Without a master file the grid stays as set up: empty rows, all written.
TEST_F(StaffFixture, MissingMasterLeavesGridAsSetUp)
{
    install(Edition::Darnow);
    openWindow();
    dm().KV_CreateEmptyXML("0100000000");
    ASSERT_TRUE(QFile::remove(mst()));
    readAll();
    KvGrid* grid = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Koji")->grid();
    EXPECT_EQ(grid->rowCount(), 157);
    EXPECT_EQ(grid->cell(0, 1), "");
    writeAll();
    EXPECT_EQ(workingList(listPath("Koji")).size(), 157);
}

// A failed write names the routine in front of the cause.
TEST_F(StaffFixture, SummaryWriterLeavesTheSavingToThePageChange)
{
    install(Edition::Velmar);
    openWindow();
    startEntry("0200000001");
    auto* p = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Tatemono");
    TXMLIniFile ini(tmp());
    // The file's place is taken by a folder, so a save would fail; the writer makes none.
    ASSERT_TRUE(QFile::remove(tmp()));
    ASSERT_TRUE(QDir().mkpath(tmp()));
    EXPECT_NO_THROW(p->writeSection(WizardSection::GijutsushokuinSokatsu_Tatemono, ini));
    EXPECT_TRUE(ini.NodeExists("/GijutsushokuinsokatsuJoho_Tatemono"));
    EXPECT_TRUE(QFileInfo(tmp()).isDir());
}

TEST_F(StaffFixture, SummaryWriteErrorCarriesRoutineName)
{
    install(Edition::Darnow);
    openWindow();
    startEntry("0100000000");
    auto* p = page<GijutsushokuinSokatsuPage>("tbshtGijutsushokuinSokatsu_Koji");
    TXMLIniFile ini(tmp());
    // A total the writer sets holds an element (a damaged file): the store refuses it.
    ini.OpenNode("/GijutsushokuimmeiboJoho_Koji/KanrigijutsushaZenshaSu", true);
    ini.CreateNode("Damaged");
    try {
        p->writeSection(WizardSection::GijutsushokuinSokatsu_Koji, ini);
        FAIL() << "no error";
    } catch (const KvError& e) {
        EXPECT_TRUE(e.message().startsWith("Tfrm_Main_Darnow_Marsk.XMLINI_Write_Gijutsushokuin"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(" でエラー\r\nKanrigijutsushaZenshaSu"))
            << e.message().toStdString();
    }
}
