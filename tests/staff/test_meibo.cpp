// The technical staff list pages: every column kind between cell and file, the codes,
// the certificate-holder count, the combos filled from the working copy, many rows.
#include "StaffFixture.h"

#include "pages/GijutsushokuimmeiboPage.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "widgets/CalcEdit.h"
#include "widgets/GridComboBox.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <iostream>

namespace {

// One cell of a round trip: what the editor leaves in the cell, what the file gets,
// what the cell shows after reading the file again.
struct CellCase
{
    // key is both the grid column's key and the element name in the file.
    QString key;
    QString cell;
    QString file;
    QString reread;
};

// One list page of one edition: suffix picks the page "tbshtGijutsushokuimmeibo_<suffix>" and its
// list, code is the category code passed to startEntry.
struct MeiboCase
{
    Edition edition;
    QString suffix;
    QString code;
    QList<CellCase> row;      // the first row; the second row stays empty
    QList<CellCase> emptyRow; // keys whose empty cell does not stay empty
    // Keys whose value in the first item must carry node type 9; the name key is checked for type
    // 10 in every case.
    QStringList integerKeys;
    QString countTyped;   // typed into the count edit ("" where there is none)
    QString countWritten; // as written
    // Whether the count edit shows on the page; checked only where the page has one.
    bool countVisible;
};

// Labels a case by the edition's sample folder name and the page suffix.
void PrintTo(const MeiboCase& c, std::ostream* os)
{
    *os << editionCase(c.edition).name.toStdString() << "_" << c.suffix.toStdString();
}

// Name and birth date, identical in file and on reread, shared by three pages.
QList<CellCase> velmarPerson()
{
    return {{"Shimei", "山田　太郎", "山田　太郎", "山田　太郎"},
            {"Seinengappi", "1970/04/01", "1970/04/01", "1970/04/01"}};
}

// Codes are n times 7 padded to three digits: n = 1 gives "007", n = 5 gives "035", n = 15 gives
// "105".
QList<CellCase> qualificationCells(int count)
{
    QList<CellCase> cells;
    for (int n = 1; n <= count; ++n) {
        const QString code = QString("%1").arg(n * 7, 3, 10, QChar('0'));
        cells.append({QString("YushikakuNo%1").arg(n), code, code, code});
    }
    return cells;
}

// Worked rows: a trailing space survives on one page ("1 ") but is trimmed on another ("6 " gives
// "6"); a two-digit code "05" is written as "5" and shown again as "05"; non-numeric "ab" in an
// integer column is written as "0" and shown empty; "1,200" in a number column is written as
// "1200" and shown grouped, except where the page keeps it as text. countTyped "1,234" is written
// "1234" and "1234" is written "1,234"; an empty countWritten means the key is not written at all.
const QList<MeiboCase> kCases = {
    {Edition::Velmar,
     "Koji",
     "0100000000",
     velmarPerson() + qualificationCells(5) +
         QList<CellCase>{{"GyoshuNo1", "1 ", "1 ", "1 "},
                         {"GyoshuNo2", "22", "22", "22"},
                         {"KanrigijutsushaNo", "00012345", "00012345", "00012345"}},
     {},
     {},
     "1,234",
     "1234",
     true},
    {Edition::Velmar,
     "Gyomu",
     "0200000000",
     velmarPerson() + qualificationCells(5),
     {},
     {},
     "1234",
     "1,234",
     false},
    {Edition::Velmar,
     "Tatemono",
     "0200000001",
     velmarPerson() + QList<CellCase>{{"GyoshuNo1", "6 ", "6", "6"}} + qualificationCells(15),
     {},
     {},
     "",
     "0",
     false},
    {Edition::Quell,
     "Koji",
     "0100000000",
     {{"GyoshuNo1", "05", "5", "05"},
      {"Shimei", "佐藤　花子", "佐藤　花子", "佐藤　花子"},
      {"Nenrei", "1,200", "1200", "1,200"},
      {"YushikakuNo1", "1010", "1010", "1010"},
      {"MenkyoNo", "A-123", "A-123", "A-123"},
      {"MenkyoNengappi", "2001/02/03", "2001/02/03", "2001/02/03"},
      {"KanrigijutsushaNo", "K0099", "K0099", "K0099"},
      {"kanrigijutsushaGyoshuNo", "ab", "0", ""},
      {"Saishugakureki", "工業高校", "工業高校", "工業高校"},
      {"JitsumukeikenNensu", "45", "45", "45"},
      {"KoyoNengappi", "2010/10/01", "2010/10/01", "2010/10/01"},
      {"Biko", "備考です", "備考です", "備考です"}},
     {{"GyoshuNo1", "", "0", ""}, {"kanrigijutsushaGyoshuNo", "", "0", ""}},
     {"GyoshuNo1", "kanrigijutsushaGyoshuNo"},
     "2,000",
     "2000",
     true},
    {Edition::Darnow,
     "Koji",
     "0100000000",
     {{"YushikakuNo1", "113 ", "113 ", "113 "},
      {"MenkyoNo", "第１２３号", "第１２３号", "第１２３号"},
      {"MenkyoNengappi", "1999/09/09", "1999/09/09", "1999/09/09"},
      {"Shimei", "鈴木　一郎", "鈴木　一郎", "鈴木　一郎"},
      {"Seinengappi", "1960/01/31", "1960/01/31", "1960/01/31"},
      {"KanrigijutsushaNo", "第９号", "第９号", "第９号"},
      {"KanrigijutsushaNengappi", "2005/05/05", "2005/05/05", "2005/05/05"},
      {"KoyoNengappi", "2018/12/01", "2018/12/01", "2018/12/01"},
      {"JitsumukeikenNensu", "1,200", "1200", "1,200"}},
     {},
     {},
     "",
     "0",
     false},
    {Edition::Darnow,
     "Gyomu",
     "0200000000",
     {{"YushikakuNo1", "10025", "10025", "10025"},
      {"MenkyoNo", "No.55", "No.55", "No.55"},
      {"MenkyoNengappi", "1999/09/09", "1999/09/09", "1999/09/09"},
      {"Shimei", "高橋　次郎", "高橋　次郎", "高橋　次郎"},
      {"Seinengappi", "1960/01/31", "1960/01/31", "1960/01/31"},
      {"KoyoNengappi", "2018/12/01", "2018/12/01", "2018/12/01"},
      {"JitsumukeikenNensu", "1,200", "1,200", "1,200"}},
     {},
     {},
     "",
     "",
     false},
    {Edition::Darnow,
     "Buppin",
     "0300000000",
     {{"YushikakuNo1", "危険物取扱者（甲種）", "危険物取扱者（甲種）", "危険物取扱者（甲種）"},
      {"MenkyoNo", "第１号", "第１号", "第１号"},
      {"MenkyoNengappi", "1999/09/09", "1999/09/09", "1999/09/09"},
      {"Shimei", "田中　三郎", "田中　三郎", "田中　三郎"},
      {"Seinengappi", "1960/01/31", "1960/01/31", "1960/01/31"},
      {"KoyoNengappi", "2018/12/01", "2018/12/01", "2018/12/01"},
      {"JitsumukeikenNensu", "12", "12", "12"}},
     {},
     {},
     "",
     "",
     false},
};

// For "Koji" gives "/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji".
QString meiboList(const QString& suffix)
{
    return "/GijutsushokuimmeiboJoho_" + suffix + "/GijutsushokuimmeiboList_" + suffix;
}

// First column whose key matches, or -1; columns 0 and 1 hold the row number and the delete label,
// so a data key is found at 2 or later.
int columnOf(KvGrid* grid, const QString& key)
{
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->column(c).key == key)
            return c;
    return -1;
}

// Joins the fixture with a MeiboCase parameter so each page gets a clean install.
class MeiboRoundTrip : public StaffFixture, public ::testing::WithParamInterface<MeiboCase>
{
};

} // namespace

// Three rows (full, empty, one name) go to the file with RowID first and the keys in
// column order, codes by the page's rules, and come back as they were entered.
TEST_P(MeiboRoundTrip, RowsWrittenAndReadBack)
{
    const MeiboCase& c = GetParam();
    install(c.edition);
    openWindow();
    startEntry(c.code);
    auto* p = page<GijutsushokuimmeiboPage>("tbshtGijutsushokuimmeibo_" + c.suffix);
    ASSERT_NE(p, nullptr);
    KvGrid* grid = p->grid();
    // Two fixed columns plus one per case cell, so every data column of the page is covered by its
    // case.
    EXPECT_EQ(grid->columnCount(), 2 + int(c.row.size()));
    // A fresh entry shows a single empty row.
    ASSERT_EQ(grid->rowCount(), 1);

    for (const CellCase& cell : c.row) {
        const int col = columnOf(grid, cell.key);
        ASSERT_GE(col, 2) << cell.key.toStdString();
        grid->setCell(0, col, cell.cell);
    }
    // Row 1 stays empty and row 2 gets only a name, testing that blank and sparse rows are still
    // written.
    grid->addRow();
    grid->addRow();
    const int nameColumn = columnOf(grid, "Shimei");
    grid->setCell(2, nameColumn, "三行目");
    // Only pages with a count edit and a typed value get one.
    if (p->countEdit() && !c.countTyped.isEmpty())
        p->countEdit()->setStoredText(c.countTyped);
    if (p->countEdit()) {
        // Visibility is checked against the page, so it does not depend on which page is current.
        EXPECT_EQ(p->countEdit()->isVisibleTo(p), c.countVisible);
    }
    writeAll();

    const QList<GridRecord> items = workingList(meiboList(c.suffix));
    // All three rows are written, the empty middle one included.
    ASSERT_EQ(items.size(), 3);
    // RowID comes first, then the case keys in the order listed, which follows the columns.
    QStringList order = {"RowID"};
    for (const CellCase& cell : c.row)
        order.append(cell.key);
    EXPECT_EQ(items[0].value("#order"), order.join(','));
    // RowID is renumbered by position: 1, 2, 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(items[i].value("RowID"), QString::number(i + 1));
    for (const CellCase& cell : c.row)
        EXPECT_EQ(items[0].value(cell.key), cell.file) << cell.key.toStdString();
    for (const CellCase& cell : c.emptyRow)
        EXPECT_EQ(items[1].value(cell.key), cell.file) << cell.key.toStdString();
    EXPECT_EQ(items[2].value("Shimei"), "三行目");
    for (const QString& key : c.integerKeys)
        EXPECT_EQ(workingType(meiboList(c.suffix), 0, key), "9") << key.toStdString();
    // The name is stored with type 10, the integer keys with type 9.
    EXPECT_EQ(workingType(meiboList(c.suffix), 0, "Shimei"), "10");
    const QString section = "/GijutsushokuimmeiboJoho_" + c.suffix;
    EXPECT_EQ(workingValue(section, "KanrigijutsushaSu"),
              c.countWritten.isEmpty() ? "<none>" : c.countWritten);

    // Reads the same file back into the same grid, replacing what was entered.
    readAll();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->cell(1, 0), "2");
    // The empty row still shows its number "2" and the delete label.
    EXPECT_EQ(grid->cell(1, 1), "行削除");
    for (const CellCase& cell : c.row)
        EXPECT_EQ(grid->cell(0, columnOf(grid, cell.key)), cell.reread) << cell.key.toStdString();
    for (const CellCase& cell : c.emptyRow)
        EXPECT_EQ(grid->cell(1, columnOf(grid, cell.key)), cell.reread) << cell.key.toStdString();
    EXPECT_EQ(grid->cell(2, nameColumn), "三行目");
    if (p->countEdit() && !c.countWritten.isEmpty()) {
        // The edit keeps the number without grouping: "1,234" is held as "1234".
        EXPECT_EQ(p->countEdit()->storedText(), QString(c.countWritten).remove(','));
    }
    // No message box came up during the round trip.
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pages, MeiboRoundTrip, ::testing::ValuesIn(kCases));

namespace {

// Opens the list of a cell the way a user does (select it, F4) and returns the combo.
GridComboBox* openCombo(KvGrid* grid, int row, int column)
{
    // The cursor is first put on another column (3 when the target is 2, else 2) so the move to
    // the target is always a change of cell, and pending events run before F4.
    grid->setFocus();
    grid->setCurrentCell(row, column == 2 ? 3 : 2);
    grid->setCurrentCell(row, column);
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_F4);
    auto* combo = qobject_cast<GridComboBox*>(grid->activeEditor());
    if (combo)
        combo->hidePopup();
    return combo;
}

QStringList comboItems(QComboBox* combo)
{
    // A null combo gives an empty list.
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

// The business-type combos are filled from the working copy each time they open: the
// chosen types only (a blank flag is the "no" choice), or every type for the Quell
// supervising engineer's column; named through the master list.
TEST_F(StaffFixture, BusinessTypeCombosFollowWorkingCopy)
{
    // column is the grid column whose combo lists business types; expected is its item list once
    // the working copy holds the chosen rows.
    struct Case
    {
        Edition edition;
        QString suffix;
        QString code;
        QString section;
        QString list;
        int column;
        QStringList expected;
    };
    // Codes that both the construction and the building-management types have.
    const QList<GridRecord> chosen = {{{"ShinseiFlag", "○"}, {"No1", "6"}},
                                      {{"ShinseiFlag", " "}, {"No1", "7"}},
                                      {{"ShinseiFlag", ""}, {"No1", "8"}},
                                      {{"No1", "9"}},
                                      {{"ShinseiFlag", "○"}, {"No1", "11"}}};
    const QList<Case> cases = {
        {Edition::Velmar,
         "Koji",
         "0100000000",
         "/KeishinJoho",
         "KeishinList",
         9,
         {"6 石工事", "11 鋼構造物工事"}},
        {Edition::Velmar,
         "Koji",
         "0100000000",
         "/KeishinJoho",
         "KeishinList",
         10,
         {"6 石工事", "11 鋼構造物工事"}},
        {Edition::Velmar,
         "Tatemono",
         "0200000001",
         "/ShinseiGyoshuJoho_Tatemono",
         "ShinseiGyoshuList_Tatemono",
         4,
         {"6 清掃業", "11 飲料水貯水槽清掃業"}},
        {Edition::Quell,
         "Koji",
         "0100000000",
         "/KeishinJoho",
         "KeishinList",
         2,
         {"06 石工事", "11 鋼構造物工事"}},
        {Edition::Quell,
         "Koji",
         "0100000000",
         "/KeishinJoho",
         "KeishinList",
         9,
         {"06 石工事", "07 屋根工事", "08 電気工事", "09 管工事", "11 鋼構造物工事"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionCase(c.edition).name.toStdString() + " " + c.suffix.toStdString() +
                     " column " + std::to_string(c.column));
        // Each case starts over: the window goes before the data module it uses, and the folder is
        // cleared so install can copy the sample files again.
        if (m_window)
            delete m_window.data();
        m_dm.reset();
        QDir(m_dir.path()).removeRecursively();
        install(c.edition);
        openWindow();
        startEntry(c.code);
        auto* p = page<GijutsushokuimmeiboPage>("tbshtGijutsushokuimmeibo_" + c.suffix);
        // The page is made current so its grid can take focus and the F4 key.
        window().pgctrl1()->setCurrentWidget(p);
        KvGrid* grid = p->grid();

        // Nothing chosen yet: the combo opens empty.
        GridComboBox* combo = openCombo(grid, 0, c.column);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(comboItems(combo), QStringList());
        // Closes the editor so the next openCombo starts from a closed cell.
        grid->commitEditor();

        // Chosen on the business-types page and written to the working copy since.
        setWorkingList(c.section, c.list, chosen, {"ShinseiFlag", "No1"});
        // The list is rebuilt on opening, so the rows just written appear without reading the
        // pages again.
        combo = openCombo(grid, 0, c.column);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(comboItems(combo), c.expected);
        // The last item starts with "11", so the cell keeps "11"; a zero-padded "06" would also be
        // two characters.
        combo->setCurrentIndex(int(c.expected.size()) - 1);
        grid->commitEditor();
        EXPECT_EQ(grid->cell(0, c.column), "11") << "two characters of the chosen item";

        // Without a working copy the combo opens empty.
        QFile::remove(tmp());
        combo = openCombo(grid, 0, c.column);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(comboItems(combo), QStringList());
        grid->commitEditor();
    }
}

// The qualification combos are filled at set-up from the master list, the code written
// with the edition's digits; a chosen item writes the combo's number of characters.
TEST_F(StaffFixture, QualificationCombosFromMaster)
{
    // digits is the least number of digits an item's code has; codeWidth is how many leading
    // characters of the chosen item go into the cell.
    struct Case
    {
        Edition edition;
        QString suffix;
        QString code;
        int column;
        int digits;
        int codeWidth;
    };
    // For the Darnow Koji row, items like "113 name" have three digits but the cell takes four
    // characters, "113 " with its space, matching the round-trip value.
    const QList<Case> cases = {
        {Edition::Velmar, "Koji", "0100000000", 4, 3, 3},
        {Edition::Velmar, "Gyomu", "0200000000", 8, 3, 3},
        {Edition::Velmar, "Tatemono", "0200000001", 19, 3, 3},
        {Edition::Quell, "Koji", "0100000000", 5, 4, 4},
        {Edition::Darnow, "Koji", "0100000000", 2, 3, 4},
        {Edition::Darnow, "Gyomu", "0200000000", 2, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(editionCase(c.edition).name.toStdString() + " " + c.suffix.toStdString());
        if (m_window)
            delete m_window.data();
        m_dm.reset();
        QDir(m_dir.path()).removeRecursively();
        install(c.edition);
        openWindow();
        startEntry(c.code);
        auto* p = page<GijutsushokuimmeiboPage>("tbshtGijutsushokuimmeibo_" + c.suffix);
        window().pgctrl1()->setCurrentWidget(p);
        KvGrid* grid = p->grid();
        // The items belong to the column and are loaded from the master when the page is set up,
        // so the combo's count must equal them.
        const QStringList items = grid->column(c.column).items;
        ASSERT_FALSE(items.isEmpty());
        const QRegularExpression form(QString("^[0-9]{%1,} .+$").arg(c.digits));
        for (const QString& item : items)
            EXPECT_TRUE(form.match(item).hasMatch()) << item.toStdString();
        GridComboBox* combo = openCombo(grid, 0, c.column);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), items.size());
        // Index 1 is the second item, so the check does not rely on a default first choice.
        combo->setCurrentIndex(1);
        grid->commitEditor();
        EXPECT_EQ(grid->cell(0, c.column), items[1].left(c.codeWidth));
    }
}

// Quell and Darnow put the cursor into column 3 of the first row when the page is
// entered; Velmar leaves the grid alone.
TEST_F(StaffFixture, EnteringListPageFocusesGridWhereEditionSaysSo)
{
    for (Edition e : {Edition::Velmar, Edition::Quell, Edition::Darnow}) {
        SCOPED_TRACE(editionCase(e).name.toStdString());
        if (m_window)
            delete m_window.data();
        m_dm.reset();
        QDir(m_dir.path()).removeRecursively();
        install(e);
        openWindow();
        startEntry("0100000000");
        auto* p = page<GijutsushokuimmeiboPage>("tbshtGijutsushokuimmeibo_Koji");
        window().pgctrl1()->setCurrentWidget(p);
        // The cursor is put on column 2 first, so the move to column 3 on entering the page can be
        // seen.
        p->grid()->setCurrentCell(0, 2);
        p->enterPage();
        // Lets the focus and cursor changes made by enterPage take effect before checking.
        QApplication::processEvents();
        if (e == Edition::Velmar) {
            EXPECT_EQ(p->grid()->currentColumn(), 2);
        } else {
            EXPECT_EQ(p->grid()->currentColumn(), 3);
            EXPECT_EQ(p->grid()->currentRow(), 0);
            // The grid or the editor it opened on that cell.
            QWidget* focus = QApplication::focusWidget();
            // An editor opened on the cell is a child of the grid, so either counts as the grid
            // having focus.
            EXPECT_TRUE(focus == p->grid() || p->grid()->isAncestorOf(focus));
        }
    }
}

// Darnow's certificate-holder count is hidden and disabled, but a value read from the
// file is saved again unchanged.
TEST_F(StaffFixture, DarnowHiddenCountKeepsFileValue)
{
    install(Edition::Darnow);
    openWindow();
    // Only the empty working copy is made here, without readAll, so the count can be added before
    // the pages read it.
    dm().KV_CreateEmptyXML("0100000000");
    {
        TXMLIniFile ini(tmp());
        ini.OpenNode("/GijutsushokuimmeiboJoho_Koji", true);
        ini.WriteString("KanrigijutsushaSu", "37");
        ini.UpdateFile();
    }
    readAll();
    auto* p = page<GijutsushokuimmeiboPage>("tbshtGijutsushokuimmeibo_Koji");
    ASSERT_NE(p->countEdit(), nullptr);
    EXPECT_FALSE(p->countEdit()->isVisibleTo(p));
    EXPECT_FALSE(p->countEdit()->isEnabled());
    // The edit is hidden and disabled, yet writing the pages puts the value read from the file
    // back unchanged.
    writeAll();
    EXPECT_EQ(workingValue("/GijutsushokuimmeiboJoho_Koji", "KanrigijutsushaSu"), "37");
}

// Hundreds of staff rows load and save whole, in order, and quickly.
TEST_F(StaffFixture, ManyRowsLoadAndSave)
{
    install(Edition::Quell);
    openWindow();
    dm().KV_CreateEmptyXML("0100000000");
    // Values are derived from the row index i: the type code is i % 29 + 1, age 20 + i % 40,
    // experience 1000 + i.
    const int count = 500;
    QList<GridRecord> rows;
    const QStringList keys = {"RowID",
                              "GyoshuNo1",
                              "Shimei",
                              "Nenrei",
                              "YushikakuNo1",
                              "MenkyoNo",
                              "MenkyoNengappi",
                              "KanrigijutsushaNo",
                              "kanrigijutsushaGyoshuNo",
                              "Saishugakureki",
                              "JitsumukeikenNensu",
                              "KoyoNengappi",
                              "Biko"};
    for (int i = 0; i < count; ++i)
        rows.append({{"RowID", QString::number(i + 1)},
                     {"GyoshuNo1", QString::number(i % 29 + 1)},
                     {"Shimei", QString("職員%1").arg(i)},
                     {"Nenrei", QString::number(20 + i % 40)},
                     {"YushikakuNo1", "1010"},
                     {"MenkyoNo", QString("M%1").arg(i)},
                     {"MenkyoNengappi", "2001/02/03"},
                     {"KanrigijutsushaNo", QString("K%1").arg(i)},
                     {"kanrigijutsushaGyoshuNo", "3"},
                     {"Saishugakureki", "大学"},
                     {"JitsumukeikenNensu", QString::number(1000 + i)},
                     {"KoyoNengappi", "2010/10/01"},
                     {"Biko", QString("備考%1").arg(i)}});
    // Written straight into the working copy, RowID and all, so readAll is the only path that
    // fills the grid.
    setWorkingList("/GijutsushokuimmeiboJoho_Koji", "GijutsushokuimmeiboList_Koji", rows, keys);

    QElapsedTimer timer;
    timer.start();
    readAll();
    const qint64 readMs = timer.elapsed();
    KvGrid* grid = page<GijutsushokuimmeiboPage>("tbshtGijutsushokuimmeibo_Koji")->grid();
    ASSERT_EQ(grid->rowCount(), count);
    // Row 0 has type code 1, shown as "01".
    EXPECT_EQ(grid->cell(0, 2), "01");
    EXPECT_EQ(grid->cell(499, 3), "職員499");
    // Row 499 has experience 1000 + 499 = 1499, shown as "1,499" in column 11.
    EXPECT_EQ(grid->cell(499, 11), "1,499");
    // The last row moves to the top, so the former row 0 becomes row 1 and the former row 498
    // becomes row 499.
    grid->moveRow(499, 0);
    grid->setCell(250, 13, "変更");

    timer.restart();
    writeAll();
    const qint64 writeMs = timer.elapsed();
    const QList<GridRecord> items = workingList(meiboList("Koji"));
    ASSERT_EQ(items.size(), count);
    EXPECT_EQ(items[0].value("Shimei"), "職員499");
    // RowID follows the new position, not the value read in: the moved row is now 1.
    EXPECT_EQ(items[0].value("RowID"), "1");
    EXPECT_EQ(items[1].value("Shimei"), "職員0");
    EXPECT_EQ(items[250].value("Biko"), "変更");
    EXPECT_EQ(items[499].value("RowID"), "500");
    // The former row 498 holds 1000 + 498 = 1498, written without grouping.
    EXPECT_EQ(items[499].value("JitsumukeikenNensu"), "1498");
    std::cout << "500 rows: read " << readMs << " ms, write " << writeMs << " ms\n";
    // Each of read and write must take under three seconds; the times are also printed.
    EXPECT_LT(readMs, 3000);
    EXPECT_LT(writeMs, 3000);
}

// Write errors name each edition's routine.
TEST_F(StaffFixture, ListWriteErrorsCarryRoutineNames)
{
    struct Case
    {
        Edition edition;
        QString suffix;
        WizardSection section;
        // The routine name that must open the error message.
        QString context;
    };
    const QList<Case> cases = {
        {Edition::Velmar, "Gyomu", WizardSection::Gijutsushokuimmeibo_Gyomu,
         "Tfrm_Main_Velmar_Ostrel.XMLINI_Write_Gijutsushokuin"},
        {Edition::Quell, "Koji", WizardSection::Gijutsushokuimmeibo_Koji,
         "Tfrm_Main_Quell_Marsk.XMLINI_Write_Gijutsushokuin"},
        {Edition::Darnow, "Koji", WizardSection::Gijutsushokuimmeibo_Koji,
         "Tfrm_Main_Darnow_Marsk.XMLINI_Write_Gijutsushokuimmeibo_Koji"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context.toStdString());
        if (m_window)
            delete m_window.data();
        m_dm.reset();
        QDir(m_dir.path()).removeRecursively();
        install(c.edition);
        openWindow();
        dm().KV_CreateEmptyXML("0100000000");
        auto* p = page<GijutsushokuimmeiboPage>("tbshtGijutsushokuimmeibo_" + c.suffix);
        // Opened on the working copy; writeSection works on this object and nothing is saved back
        // to the file.
        TXMLIniFile ini(tmp());
        // The count the writer sets holds an element (a damaged file): the store refuses
        // to overwrite it. The lists themselves are rewritten whatever they held.
        ini.OpenNode("/GijutsushokuimmeiboJoho_" + c.suffix + "/KanrigijutsushaSu", true);
        ini.CreateNode("Damaged");
        try {
            p->writeSection(c.section, ini);
            ADD_FAILURE() << "no error";
        } catch (const KvError& e) {
            // The message must begin with the routine name, " でエラー" and a CR LF line break.
            EXPECT_TRUE(e.message().startsWith(c.context + " でエラー\r\n"))
                << e.message().toStdString();
        }
    }
}

// A working copy that cannot be read leaves the business-type combo empty instead of
// failing in the middle of the click that opens it.
TEST_F(StaffFixture, UnreadableWorkingCopyGivesEmptyTypeCombo)
{
    install(Edition::Quell);
    openWindow();
    startEntry("0100000000");
    auto* p = page<GijutsushokuimmeiboPage>("tbshtGijutsushokuimmeibo_Koji");
    window().pgctrl1()->setCurrentWidget(p);
    QFile file(tmp());
    // A working copy cut off in the middle of an element, written after the pages have loaded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\"?><root><KeishinJoho><Keishin");
    file.close();
    // Column 2 of this page is the business-type column, whose list is read from the working copy
    // on each opening.
    GridComboBox* combo = openCombo(p->grid(), 0, 2);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 0);
}
