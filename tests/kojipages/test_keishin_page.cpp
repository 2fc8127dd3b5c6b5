// The construction business types page in the window of each edition: set-up, the
// read rules, the write rule and the whole-file round trip.
#include "KojiFixture.h"
#include "pages/KaishajohoPage.h"
#include "pages/KibogyoshuKojiPage.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// This is the header node of the page's section; the list path below sits under it.
const QString kNode = "/KeishinJoho";
const QString kList = "/KeishinJoho/KeishinList";

class KeishinPageTest : public KojiFixture, public ::testing::WithParamInterface<KojiEdition>
{
protected:
    // Amount fields are CalcEdits; the result is null when the named field is of another type.
    CalcEdit* amount(const QString& name)
    {
        return qobject_cast<CalcEdit*>(keishin()->field(name));
    }
    // Returns one column's texts from top to bottom, read fresh from the page on each call so that
    // a reload is seen.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < keishin()->grid()->rowCount(); ++r)
            texts.append(keishin()->grid()->cell(r, c));
        return texts;
    }
    // A working copy whose saved list holds these items (key -> value each).
    void loadSavedItems(const QList<QMap<QString, QString>>& items)
    {
        // The header is written first, then one Item per map, with each key becoming a child
        // element of the new Item.
        writeHeader(tmp());
        {
            TXMLIniFile ini(tmp());
            ini.OpenNode(kList, true);
            auto list = ini.CurrentNode();
            for (const auto& item : items) {
                ini.CreateNode("Item", list);
                for (auto it = item.begin(); it != item.end(); ++it)
                    ini.WriteString(it.key(), it.value(), list.last_child());
            }
            ini.UpdateFile();
        }
        // The hand-made file is then loaded into every page.
        ASSERT_TRUE(readAll());
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, KeishinPageTest, ::testing::ValuesIn(kojiEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST_P(KeishinPageTest, NewEntryShowsOneEmptyRowPerMasterKind)
{
    open(GetParam());
    startNewEntry();
    KvGrid* grid = keishin()->grid();
    // There is one row per master kind: 29, 30 or 31 rows, taken from the edition table.
    ASSERT_EQ(grid->rowCount(), GetParam().rows);
    // Velmar has one column fewer: 13 against 14.
    EXPECT_EQ(grid->columnCount(), GetParam().edition == Edition::Velmar ? 13 : 14);
    // Column 2 shows a three-digit code and the kind's name; row 4 has code 050.
    EXPECT_EQ(grid->cell(0, 2), "010 土木一式");
    EXPECT_EQ(grid->cell(4, 2), "050 とび・土工・コンクリート");
    // Every kind's name shows whole, however narrow the edition's column.
    EXPECT_GE(grid->columnWidth(2), keishin()->layout().kindColumnWidth);
    for (int r = 0; r < grid->rowCount(); ++r)
        EXPECT_LT(grid->fontMetrics().horizontalAdvance(grid->cell(r, 2)), grid->columnWidth(2))
            << grid->cell(r, 2).toStdString();
    // The wish, permit, first and second figure, and last columns all start blank once spaces are
    // trimmed.
    for (int c : {0, 1, 3, 4, grid->columnCount() - 1})
        EXPECT_EQ(column(c).join("").trimmed(), "") << c;
    // The permit authorities come from the master list, in its order.
    QComboBox* combo = keishin()->cmbKensetsugyoKyokaDaijinChiji1();
    // At least two authorities are expected. The first master entry is checked, and none is
    // selected yet.
    ASSERT_GE(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "国土交通大臣");
    EXPECT_EQ(combo->currentText(), "");

    // Saving the untouched page stores one item per row, coded from the kind.
    ASSERT_TRUE(writeAll());
    const auto items = listItems(tmp(), kList);
    ASSERT_EQ(items.size(), GetParam().rows);
    // No1 is the shown code divided by ten: row 0 shows 010 and saves 1, and row 4 shows 050 and
    // saves 5.
    EXPECT_EQ(items[0].value("No1"), "1");
    EXPECT_EQ(items[4].value("No1"), "5");
    // Unlike the machinery list, RowID here counts from 0, so the last item has rows - 1.
    EXPECT_EQ(items[0].value("RowID"), "0");
    EXPECT_EQ(items.last().value("RowID"), QString::number(GetParam().rows - 1));
    // Dates left empty are stored as 1899/12/31.
    EXPECT_EQ(readValue(tmp(), kNode, "ShinsaKijumDate"), "1899/12/31");
    EXPECT_EQ(readValue(tmp(), kNode, "KensetsugyoKyokaDate1"), "1899/12/31");
}

TEST_P(KeishinPageTest, EverythingEnteredSurvivesSaveAndReload)
{
    const KojiEdition& e = GetParam();
    const bool velmar = e.edition == Edition::Velmar;
    const bool darnow = e.edition == Edition::Darnow;
    open(e);
    startNewEntry();
    KibogyoshuKojiPage* page = keishin();
    KvGrid* grid = page->grid();
    const int last = grid->columnCount() - 1;
    const int lastRow = grid->rowCount() - 1;

    // Every header field is set directly, without keystrokes.
    amount("plKEdtX2")->setStoredText("850");
    amount("plKEdtY")->setStoredText("1020");
    amount("plKEdtW")->setStoredText("911");
    page->dateField("ShinsaKijumDate")->setStoredText("2024/03/31");
    page->cmbKensetsugyoKyokaDaijinChiji1()->setEditText("Marsk県知事");
    qobject_cast<QLineEdit*>(page->field("plKEdtKensetsugyoKyokaBangoNo1"))->setText("012345");
    amount("plKEdtKanseikojidakaNenheikinGokei")->setStoredText("98765");
    amount("plKEdtMotokeKanseikojidakaNenheikinGokei")->setStoredText("4321");
    amount("plKEdtGijutsushokuin1Gokei")->setStoredText("12");
    amount("plKEdtGijutsushokuinSonotaGokei")->setStoredText("3");
    // Only Darnow has the HeikinFlag radio buttons.
    if (darnow)
        qobject_cast<QRadioButton*>(page->field("rdbtnHeikinFlag2"))->setChecked(true);
    grid->setCell(0, 0, "○");
    grid->setCell(0, 1, "特");
    // Figures are entered in display form with commas, and they are expected back without commas
    // in the file.
    grid->setCell(0, 3, "1,000");
    grid->setCell(0, 4, "1,234,567");
    // The non-numeric text 12a in column 5 is kept as entered and saved as X1.
    grid->setCell(0, 5, "12a");
    // A single space in the wish cell is stored as a space, not dropped.
    grid->setCell(lastRow, 0, " ");
    grid->setCell(lastRow, 1, "般");
    grid->setCell(lastRow, last, "850");

    ASSERT_TRUE(writeAll());
    EXPECT_EQ(readValue(tmp(), kNode, "X2"), "850");
    EXPECT_EQ(readValue(tmp(), kNode, "Y"), "1020");
    EXPECT_EQ(readValue(tmp(), kNode, "ShinsaKijumDate"), "2024/03/31");
    EXPECT_EQ(readValue(tmp(), kNode, "KensetsugyoKyokaDaijinChiji1"), "Marsk県知事");
    EXPECT_EQ(readValue(tmp(), kNode, "KensetsugyoKyokaBangoNo1"), "012345");
    // The permit date was left empty, so it is stored as 1899/12/31.
    EXPECT_EQ(readValue(tmp(), kNode, "KensetsugyoKyokaDate1"), "1899/12/31");
    EXPECT_EQ(readValue(tmp(), kNode, "MotokeKanseikojidakaNenheikinGokei"), "4321");
    // Velmar leaves the completed-work total to the company page (its sales figure is
    // empty here), whatever the copy shows.
    EXPECT_EQ(readValue(tmp(), kNode, "KanseikojidakaNenheikinGokei") == "98765", !velmar);
    // Velmar writes no GijutsushokuinKanrihosaGokei key at all.
    EXPECT_EQ(hasValue(tmp(), kNode, "GijutsushokuinKanrihosaGokei"), !velmar);
    // HeikinFlag exists only in Darnow's file; with the second radio button checked it is saved as
    // 3.
    EXPECT_EQ(hasValue(tmp(), kNode, "HeikinFlag"), darnow);
    if (darnow) {
        EXPECT_EQ(readValue(tmp(), kNode, "HeikinFlag"), "3");
    }
    const auto items = listItems(tmp(), kList);
    ASSERT_EQ(items.size(), e.rows);
    EXPECT_EQ(items[0].value("ShinseiFlag"), "○");
    EXPECT_EQ(items[0].value("TokuhanNo"), "特");
    // Column 3 is saved as P and column 4 as KanseikojidakaNenheikin, both without commas.
    EXPECT_EQ(items[0].value("P"), "1000");
    EXPECT_EQ(items[0].value("KanseikojidakaNenheikin"), "1234567");
    EXPECT_EQ(items[0].value("X1"), "12a");
    EXPECT_EQ(items.last().value("ShinseiFlag"), " ");
    EXPECT_EQ(items.last().value("Z"), "850");
    // Darnow lists its sub-kinds 91 and 92 after 9, so 29 ends its list as well.
    EXPECT_EQ(items.last().value("No1"), e.edition == Edition::Quell ? "30" : "29");

    ASSERT_TRUE(readAll());
    page = keishin();
    grid = page->grid();
    EXPECT_EQ(amount("plKEdtX2")->storedText(), "850");
    EXPECT_EQ(amount("plKEdtW")->storedText(), "911");
    EXPECT_EQ(page->dateField("ShinsaKijumDate")->storedText(), "2024/03/31");
    // The stored 1899/12/31 reads back as an empty date.
    EXPECT_EQ(page->dateField("KensetsugyoKyokaDate1")->storedText(), "");
    EXPECT_EQ(page->cmbKensetsugyoKyokaDaijinChiji1()->currentText(), "Marsk県知事");
    EXPECT_EQ(qobject_cast<QLineEdit*>(page->field("plKEdtKensetsugyoKyokaBangoNo1"))->text(),
              "012345");
    EXPECT_EQ(amount("plKEdtGijutsushokuinSonotaGokei")->storedText(), "3");
    // Velmar's total follows the company page, so it is checked only for the other editions.
    if (!velmar) {
        EXPECT_EQ(amount("plKEdtKanseikojidakaNenheikinGokei")->storedText(), "98765");
    }
    if (darnow) {
        EXPECT_TRUE(qobject_cast<QRadioButton*>(page->field("rdbtnHeikinFlag2"))->isChecked());
        EXPECT_FALSE(qobject_cast<QRadioButton*>(page->field("rdbtnHeikinFlag1"))->isChecked());
    }
    EXPECT_EQ(grid->cell(0, 0), "○");
    EXPECT_EQ(grid->cell(0, 1), "特");
    EXPECT_EQ(grid->cell(0, 3), "1,000");
    EXPECT_EQ(grid->cell(0, 4), "1,234,567");
    EXPECT_EQ(grid->cell(0, 5), "12a");
    EXPECT_EQ(grid->cell(lastRow, 0), " ");
    EXPECT_EQ(grid->cell(lastRow, last), "850");
}

TEST_P(KeishinPageTest, SavedItemsAreShownByKindOrAsSavedInQuell)
{
    const KojiEdition& e = GetParam();
    open(e);
    // The four items are kind 5, kind 1, the unknown kind 99 and a second item of kind 5.
    loadSavedItems({
        {{"RowID", "0"},
         {"ShinseiFlag", "○"},
         {"TokuhanNo", "般"},
         {"No1", "5"},
         {"P", "700"},
         {"KanseikojidakaNenheikin", "5000"}},
        {{"RowID", "1"}, {"No1", "1"}, {"P", "800"}},
        // A kind the master list no longer holds.
        {{"RowID", "2"}, {"No1", "99"}, {"P", "900"}},
        // A second item of kind 5: only the first counts.
        {{"RowID", "3"}, {"No1", "5"}, {"P", "111"}},
    });
    KvGrid* grid = keishin()->grid();
    // Quell shows one row per saved item in saved order, including the unknown kind and the
    // duplicate.
    if (e.edition == Edition::Quell) {
        ASSERT_EQ(grid->rowCount(), 4);
        // Code 99 shows as 990 followed by an empty name.
        EXPECT_EQ(column(2), (QStringList{"050 とび・土工・コンクリート", "010 土木一式", "990 ",
                                          "050 とび・土工・コンクリート"}));
        EXPECT_EQ(column(3), (QStringList{"700", "800", "900", "111"}));
        EXPECT_EQ(grid->cell(0, 4), "5,000");
        EXPECT_EQ(grid->cell(0, 0), "○");
        EXPECT_EQ(grid->cell(0, 1), "般");
    } else {
        // The other editions keep one row per master kind and place each item by its No1: kind 1
        // lands on row 0 and kind 5 on row 4.
        ASSERT_EQ(grid->rowCount(), e.rows);
        EXPECT_EQ(grid->cell(0, 3), "800");
        EXPECT_EQ(grid->cell(4, 2), "050 とび・土工・コンクリート");
        EXPECT_EQ(grid->cell(4, 3), "700");
        EXPECT_EQ(grid->cell(4, 4), "5,000");
        EXPECT_EQ(grid->cell(4, 0), "○");
        // A key the item lacks leaves its cell empty.
        EXPECT_EQ(grid->cell(0, 4), "");
        // Neither the unknown kind's figure nor the duplicate's figure appears anywhere in column
        // 3.
        EXPECT_FALSE(column(3).contains("900"));
        EXPECT_FALSE(column(3).contains("111"));
    }

    ASSERT_TRUE(writeAll());
    QStringList codes;
    for (const auto& item : listItems(tmp(), kList))
        codes.append(item.value("No1"));
    if (e.edition == Edition::Quell) {
        // Quell writes the items back unchanged and in the same order.
        EXPECT_EQ(codes, (QStringList{"5", "1", "99", "5"}));
    } else {
        // The unknown kind is gone with the save; every master kind has its item.
        EXPECT_EQ(codes.size(), e.rows);
        EXPECT_FALSE(codes.contains("99"));
        EXPECT_EQ(codes.count("5"), 1);
    }
}

TEST_P(KeishinPageTest, QuellWithoutSavedItemsBuildsTheRowsFromTheMasterList)
{
    open(GetParam());
    // With an empty saved list, Quell takes its rows from the master list, as it does for a new
    // entry.
    loadSavedItems({});
    EXPECT_EQ(keishin()->grid()->rowCount(), GetParam().rows);
    // Row 1 is the second master kind, code 020.
    EXPECT_EQ(keishin()->grid()->cell(1, 2), "020 建築一式");
}

TEST_P(KeishinPageTest, WithoutMasterListTheSetUpRowsStayEmpty)
{
    const KojiEdition& e = GetParam();
    // No mst file is copied into the program folder.
    open(e, /*withMaster=*/false);
    startNewEntry();
    KibogyoshuKojiPage* page = keishin();
    // Without a master list, the grid falls back to the layout's initialRows.
    EXPECT_EQ(page->grid()->rowCount(), page->layout().initialRows);
    EXPECT_EQ(column(2).join(""), "");
    // Without a master list, the authority combo is empty too.
    EXPECT_EQ(page->cmbKensetsugyoKyokaDaijinChiji1()->count(), 0);
    ASSERT_TRUE(writeAll());
    const auto items = listItems(tmp(), kList);
    ASSERT_EQ(items.size(), page->layout().initialRows);
    // A row without a kind saves No1 as 0.
    EXPECT_EQ(items[0].value("No1"), "0");
}

TEST_P(KeishinPageTest, StoredDatesReadAsTheFieldShowsThem)
{
    open(GetParam());
    writeHeader(tmp());
    {
        TXMLIniFile ini(tmp());
        ini.OpenNode(kNode, true);
        ini.WriteString("ShinsaKijumDate", "45383"); // a date serial
        ini.WriteString("KensetsugyoKyokaDate1", "1899/12/30");
        ini.UpdateFile();
    }
    ASSERT_TRUE(readAll());
    // The serial is expected to read as 2024/04/01, and 1899/12/30 reads as an empty date.
    EXPECT_EQ(keishin()->dateField("ShinsaKijumDate")->storedText(), "2024/04/01");
    EXPECT_EQ(keishin()->dateField("KensetsugyoKyokaDate1")->storedText(), "");
    ASSERT_TRUE(writeAll());
    EXPECT_EQ(readValue(tmp(), kNode, "ShinsaKijumDate"), "2024/04/01");
    // Dates are written back in slash form, and the empty date becomes 1899/12/31.
    EXPECT_EQ(readValue(tmp(), kNode, "KensetsugyoKyokaDate1"), "1899/12/31");
}

TEST_P(KeishinPageTest, FailedWriteNamesTheRoutine)
{
    open(GetParam());
    startNewEntry();
    // A separate file is used so that the working copy is left untouched.
    const QString path = m_dir.path() + "/damaged.qx9";
    writeHeader(path);
    TXMLIniFile ini(path);
    // A value the writer sets holds an element (a damaged file): the store will not
    // overwrite it. The writer saves nothing, so a failing save is the page change's.
    ini.OpenNode("/KeishinJoho/X2", true);
    // X2 now holds a child element instead of text.
    ini.CreateNode("Damaged");
    try {
        keishin()->XMLINI_Write_Keishin(ini);
        FAIL() << "no error";
    } catch (const KvError& e) {
        // The message must start with the edition's class name, the routine name and a CR LF.
        EXPECT_TRUE(e.message().startsWith(m_window->editionClassName() +
                                           ".XMLINI_Write_Keishin でエラー\r\n"))
            << e.message().toStdString();
    }
}

// ---- Darnow ----------------------------------------------------------------------

class DarnowKeishinTest : public KojiFixture
{
protected:
    void SetUp() override
    {
        // Every Darnow test starts from a new entry in the Darnow window.
        open(kojiEdition(Edition::Darnow));
        startNewEntry();
    }
    void setApplicationDate(const QString& date)
    {
        // The application date is written at the root of the working copy; the base-date check
        // reads it from there.
        TXMLIniFile ini(tmp());
        ini.OpenNode("/", true);
        ini.WriteString("ShinseishosakuseiDate", date);
        ini.UpdateFile();
    }
};

TEST_F(DarnowKeishinTest, HeikinFlagReadsTwoThreeOrNeither)
{
    struct Case
    {
        QString stored;
        bool two;
        bool three;
        QString written;
    };
    // A stored 2 checks button 1 and a stored 3 checks button 2. Any other value checks neither
    // and is written back as 2.
    const QList<Case> cases = {
        {"2", true, false, "2"},
        {"3", false, true, "3"},
        {"", false, false, "2"},
        {"1", false, false, "2"},
    };
    for (const Case& c : cases) {
        // showStored puts a value into the page as a read from the file would.
        keishin()->showStored("HeikinFlag", c.stored);
        EXPECT_EQ(qobject_cast<QRadioButton*>(keishin()->field("rdbtnHeikinFlag1"))->isChecked(),
                  c.two)
            << c.stored.toStdString();
        EXPECT_EQ(qobject_cast<QRadioButton*>(keishin()->field("rdbtnHeikinFlag2"))->isChecked(),
                  c.three)
            << c.stored.toStdString();
        EXPECT_EQ(keishin()->storedValue("HeikinFlag"), c.written);
    }
}

TEST_F(DarnowKeishinTest, SubKindRowsTakeOnlyTheWish)
{
    KvGrid* grid = keishin()->grid();
    // Rows 9 and 10 follow the parent kind 090 on row 8.
    EXPECT_EQ(grid->cell(8, 2), "090 管");
    EXPECT_EQ(grid->cell(9, 2), "910 給排水");
    for (int r : {9, 10}) {
        // On sub-kind rows, only column 0, the wish, stays editable.
        EXPECT_FALSE(grid->isCellLocked(r, 0));
        for (int c = 1; c < grid->columnCount(); ++c)
            EXPECT_TRUE(grid->isCellLocked(r, c)) << r << "," << c;
    }
    // The parent row and the rows below it stay editable.
    EXPECT_FALSE(grid->isCellLocked(8, 1));
    EXPECT_FALSE(grid->isCellLocked(11, 3));
    // The locks outlive a reload.
    ASSERT_TRUE(readAll());
    EXPECT_TRUE(keishin()->grid()->isCellLocked(10, 4));
}

TEST_F(DarnowKeishinTest, BaseDateIsCheckedAgainstTheSavedApplicationDate)
{
    struct Case
    {
        QString application;
        QString base;
        QStringList messages;
    };
    const QString noDate = "申請日が未入力のため、有効期間判定ができません";
    const QString expired = "有効期間を過ぎている経審情報は登録しないでください";
    // The cases bracket two limits counted from 2023/03/31: 19 months passes and 20 months fails,
    // while 608 days passes and 609 days fails. An empty application date gives its own message
    // instead.
    const QList<Case> cases = {
        {"", "2023/04/01", {noDate}},
        {"2024/11/30", "2023/04/01", {expired}}, // 20 months from 2023/03/31
        {"2024/10/31", "2023/04/01", {}},        // 19 months
        {"2024/11/29", "2023/04/01", {expired}}, // 609 days
        {"2024/11/28", "2023/04/01", {}},        // 608 days
        {"2024/11/30", "", {}},                  // no base date: nothing to judge
    };
    for (const Case& c : cases) {
        setApplicationDate(c.application);
        // Messages are cleared for each case so that only this check's messages are compared.
        m_messages->messages.clear();
        keishin()->dateField("ShinsaKijumDate")->setStoredText(c.base);
        // The exit handler is called directly, as leaving the field would call it.
        keishin()->jvdbdpedtShinsaKijumDateExit();
        EXPECT_EQ(m_messages->texts(), c.messages) << c.application.toStdString();
        for (const kvmsg::Message& m : m_messages->messages)
            EXPECT_EQ(m.caption, "確認");
        // The date stays either way.
        EXPECT_EQ(keishin()->dateField("ShinsaKijumDate")->storedText(), c.base);
    }
}

TEST_F(DarnowKeishinTest, LeavingTheBaseDateRunsTheCheck)
{
    // An application date of 2024/11/30 with a base date of 2023/04/01 is one of the expired cases
    // above.
    setApplicationDate("2024/11/30");
    showPage(5);
    DateEdit* date = keishin()->dateField("ShinsaKijumDate");
    date->setStoredText("2023/04/01");
    date->lineEdit()->setFocus();
    QApplication::processEvents();
    m_messages->messages.clear();
    // Here it is the focus move away from the date field that runs the check, not a direct call.
    keishin()->field("plKEdtX2")->setFocus();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(m_messages->texts(),
              QStringList{"有効期間を過ぎている経審情報は登録しないでください"});
}

// ---- Velmar ----------------------------------------------------------------------

TEST_F(KojiFixture, VelmarCompletedWorkTotalFollowsTheCompanyPage)
{
    open(kojiEdition(Edition::Velmar));
    startNewEntry();
    // The company page is looked up by object name, as keishin() is.
    auto* company = qobject_cast<KaishajohoPage*>(m_window->pageNamed("tbshtKaishajoho"));
    ASSERT_NE(company, nullptr);
    auto* sales = company->findChild<CalcEdit*>("plKEdtUriagedaka");
    ASSERT_NE(sales, nullptr);
    CalcEdit* total = keishin()->total("KanseikojidakaNenheikinGokei");
    // On Velmar the total is disabled, so it cannot be typed into.
    EXPECT_FALSE(total->isEnabled());

    sales->setStoredText("54321");
    // The sales field's exit handler copies its value into the total.
    company->plKEdtUriagedakaExit();
    EXPECT_EQ(total->storedText(), "54321");

    // Whatever the copy shows, the file keeps the company page's figure.
    total->setStoredText("1");
    ASSERT_TRUE(writeAll());
    // The file keeps the company page's figure, 54321, not the 1 set above.
    EXPECT_EQ(readValue(tmp(), kNode, "KanseikojidakaNenheikinGokei"), "54321");
    ASSERT_TRUE(readAll());
    // After the reload, the total shows the company figure again.
    EXPECT_EQ(keishin()->total("KanseikojidakaNenheikinGokei")->storedText(), "54321");
}

} // namespace
