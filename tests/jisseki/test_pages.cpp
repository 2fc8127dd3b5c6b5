// Each track record page of each edition: rows and summaries saved into the working copy
// and loaded again, with the code and amount rules between cell and file.
#include "JissekiFixture.h"
#include "pages/JissekiSummary.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/KvGrid.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// One page of one edition, with the code texts that this page's code column takes in and gives
// back.
struct PageCase
{
    Edition edition;
    GyoshuCategory category;
    QString codeIn;    // what the code combo left in the cell
    QString codeOut;   // the cell after saving and loading
    QString emptyCode; // an empty code cell after saving and loading
};

void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << editionFolder(c.edition).toStdString() << "/" << categoryWord(c.category).toStdString();
}

class PageRoundTrip : public JissekiFixture, public ::testing::WithParamInterface<PageCase>
{
};

// Both placeholders take the category word: Koji gives
// "/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji".
QString listPath(GyoshuCategory category)
{
    return QStringLiteral("/JissekiShosaiJoho_%1/JissekiShosaiList_%1").arg(categoryWord(category));
}

} // namespace

TEST_P(PageRoundTrip, RowsOfEveryColumnKindComeBack)
{
    const PageCase& c = GetParam();
    install(c.edition);
    newEntry(c.category);
    JissekiPage* p = page(c.category);
    ASSERT_NE(p, nullptr);
    KvGrid* grid = p->grid();
    // A new entry holds one row, so rows 2 and 3 come from setRowCount below.
    ASSERT_EQ(grid->rowCount(), 1);

    // Row 1 filled with a value of each kind, row 2 left empty, row 3 with awkward texts.
    grid->setRowCount(3);
    // Built column by column alongside the input; each expected row lists every column and then
    // loses index 1 before the comparison.
    QList<QStringList> expected(3);
    // Counts the Number columns: the first gets "1,234" and later ones get "12,345,678".
    // Afterwards the count picks the Ukeoikingaku expectation: with exactly two Number columns,
    // the file holds the second one's "12345678".
    int numbers = 0;
    for (int col = 0; col < grid->columnCount(); ++col) {
        const GridColumn& column = grid->column(col);
        QString first, third;
        // Row number, delete mark and read-only columns get no input, so their expected cells stay
        // empty, apart from column 0.
        switch (column.kind) {
        case GridColumn::Kind::RowNumber:
        case GridColumn::Kind::DeleteMark:
        case GridColumn::Kind::ReadOnly:
            break;
        case GridColumn::Kind::Text:
            first = QStringLiteral("株式会社あいう%1").arg(col);
            // Markup characters, both kinds of quote and less common kanji must all survive the
            // file's escaping unchanged.
            third = QStringLiteral("<髙﨑&①> \"'%1'\"").arg(col);
            break;
        case GridColumn::Kind::PickList:
            first = QStringLiteral("元請");
            third = QStringLiteral("下請");
            break;
        case GridColumn::Kind::CodeCombo:
            first = c.codeIn;
            third = c.codeIn;
            break;
        case GridColumn::Kind::Number:
            first = numbers++ == 0 ? QStringLiteral("1,234") : QStringLiteral("12,345,678");
            // Text that is not an amount is stored and shown as typed, as the Ukeoikingaku check
            // of item 2 confirms.
            third = QStringLiteral("abc");
            break;
        case GridColumn::Kind::Date:
            // Dates are filled only in row 1; the third row keeps its date cells empty.
            first = QStringLiteral("2024/04/01");
            break;
        }
        // Columns 0 and 1 are never written, but expected still gets an entry for each of them.
        if (col >= 2) {
            grid->setCell(0, col, first);
            grid->setCell(2, col, third);
        }
        const bool code = column.kind == GridColumn::Kind::CodeCombo;
        // Column 0 expects the row numbers 1 to 3, and code columns expect the code as the page
        // gives it back: Velmar Tatemono's "06 " becomes "06".
        expected[0].append(col == 0 ? "1" : code ? c.codeOut : first);
        expected[1].append(col == 0 ? "2" : code ? c.emptyCode : QString());
        expected[2].append(col == 0 ? "3" : code ? c.codeOut : third);
    }
    // Index 1 is dropped from each expected row before the comparison with gridRows; the text of
    // column 1 is checked on its own after the reload.
    for (QStringList& row : expected)
        row.removeAt(1);

    saveAll();
    const QString path = tmp();
    // The empty second row is saved too, so the file holds three items numbered by position.
    ASSERT_EQ(fileItemCount(path, listPath(c.category)), 3);
    EXPECT_EQ(fileValue(path, listPath(c.category), 0, "RowID"), "1");
    EXPECT_EQ(fileValue(path, listPath(c.category), 1, "RowID"), "2");
    // Amounts without separators; text that is no amount as typed.
    EXPECT_EQ(fileValue(path, listPath(c.category), 0, "Ukeoikingaku"),
              numbers == 2 ? "12345678" : "1234");
    EXPECT_EQ(fileValue(path, listPath(c.category), 2, "Ukeoikingaku"), "abc");
    EXPECT_EQ(fileValue(path, listPath(c.category), 1, "Ukeoikingaku"), "");
    // Pages without a code column have codeColumn below zero. The empty row's No1 still carries a
    // stored type, and that type differs between the Text rule and every other rule, matching the
    // code table, where only Text is stored as non-integer.
    if (p->layout().codeColumn >= 0) {
        QString type;
        fileValue(path, listPath(c.category), 1, "No1", &type);
        EXPECT_EQ(type, p->layout().code == JissekiCode::Text ? "10" : "9");
    }

    // Set-up runs before the load: whatever the grid held is gone first.
    grid->setRowCount(7);
    // Three rows must come back, although the grid held seven just before the load.
    reloadAll();
    EXPECT_EQ(gridRows(grid), expected);
    EXPECT_EQ(grid->cell(1, 1), "行削除");
}

// Darnow Koji writes its whole combo item but loads only the number; Darnow Gyomu and Buppin are
// tried with an empty code only.
INSTANTIATE_TEST_SUITE_P(
    AllPages, PageRoundTrip,
    ::testing::Values(PageCase{Edition::Velmar, GyoshuCategory::Koji, "030", "030", ""},
                      PageCase{Edition::Velmar, GyoshuCategory::Gyomu, "420", "420", ""},
                      PageCase{Edition::Velmar, GyoshuCategory::Tatemono, "06 ", "06", ""},
                      PageCase{Edition::Velmar, GyoshuCategory::Buppin, "010", "010", ""},
                      PageCase{Edition::Quell, GyoshuCategory::Koji, "05", "05", ""},
                      PageCase{Edition::Quell, GyoshuCategory::Gyomu, "020 ", "020", ""},
                      PageCase{Edition::Quell, GyoshuCategory::Buppin, "105 ", "105", ""},
                      PageCase{Edition::Darnow, GyoshuCategory::Koji,
                               "05 とび・土工・コンクリート工事", "05", ""},
                      PageCase{Edition::Darnow, GyoshuCategory::Gyomu, "", "", ""},
                      PageCase{Edition::Darnow, GyoshuCategory::Buppin, "", "", ""}),
    [](const ::testing::TestParamInfo<PageCase>& info) {
        return (editionFolder(info.param.edition) + categoryWord(info.param.category))
            .toStdString();
    });

// Quell's goods code "105 " is stored as No2 "105" and as No1 "1", its first digit.
TEST_F(JissekiFixture, QuellGoodsCodeKeepsSmallAndLargeCategory)
{
    install(Edition::Quell);
    newEntry(GyoshuCategory::Buppin);
    page(GyoshuCategory::Buppin)->grid()->setCell(0, 2, "105 ");
    saveAll();
    const QString list = "/JissekiShosaiJoho_Buppin/JissekiShosaiList_Buppin";
    EXPECT_EQ(fileValue(tmp(), list, 0, "No2"), "105");
    EXPECT_EQ(fileValue(tmp(), list, 0, "No1"), "1");
    // No2 comes first in the item, as the documents expect.
    TXMLIniFile ini(tmp());
    ASSERT_TRUE(ini.OpenNode(list, false));
    QStringList names;
    // Lists the names of the first Item's children in document order; the first three fix the
    // order of the keys.
    ini.GetNodeNames(names, ini.CurrentNode().child("Item"));
    EXPECT_EQ(names.mid(0, 3), QStringList({"RowID", "No2", "No1"}));
}

TEST_F(JissekiFixture, MovedRowIsSavedUnderItsNewNumber)
{
    install(Edition::Velmar);
    newEntry(GyoshuCategory::Koji);
    KvGrid* grid = page(GyoshuCategory::Koji)->grid();
    grid->setRowCount(3);
    for (int r = 0; r < 3; ++r)
        grid->setCell(r, 5, QStringLiteral("工事%1").arg(r + 1));
    // Moving the third row to the top gives the order 3, 1, 2. RowID follows the new position, so
    // item 0 holds the third name with RowID 1, and item 2 holds the second name.
    grid->moveRow(2, 0);
    saveAll();
    const QString list = "/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji";
    EXPECT_EQ(fileValue(tmp(), list, 0, "RowID"), "1");
    EXPECT_EQ(fileValue(tmp(), list, 0, "Kemmei"), "工事3");
    EXPECT_EQ(fileValue(tmp(), list, 2, "Kemmei"), "工事2");
}

// questionButton(q, 1) matches the answer saved as "0" and (q, 2) the answer saved as "1", as the
// flag checks below show.
TEST_F(JissekiFixture, VelmarConstructionQuestions)
{
    install(Edition::Velmar);
    newEntry(GyoshuCategory::Koji);
    JissekiPage* p = page(GyoshuCategory::Koji);
    // A new entry: both at 無, one empty row.
    EXPECT_TRUE(p->questionButton(1, 1)->isChecked());
    EXPECT_TRUE(p->questionButton(2, 1)->isChecked());
    saveAll();
    // Index -1 reads a value directly under the section rather than from a list item.
    EXPECT_EQ(fileValue(tmp(), "/JissekiSokatsuJoho_Koji", -1, "JuchuJissekiFlag1"), "0");
    EXPECT_EQ(fileValue(tmp(), "/JissekiSokatsuJoho_Koji", -1, "JuchuJissekiFlag2"), "0");
    const QString list = "/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji";
    EXPECT_EQ(fileItemCount(tmp(), list), 1);
    // The single empty row is still saved, with No1 "0" standing for its empty code.
    EXPECT_EQ(fileValue(tmp(), list, 0, "No1"), "0");

    p->questionButton(2, 2)->click();
    saveAll();
    EXPECT_EQ(fileValue(tmp(), "/JissekiSokatsuJoho_Koji", -1, "JuchuJissekiFlag2"), "1");
    reloadAll();
    EXPECT_TRUE(p->questionButton(1, 1)->isChecked());
    EXPECT_TRUE(p->questionButton(2, 2)->isChecked());
    EXPECT_EQ(p->grid()->cell(0, 2), "") << "no code stays no code on screen";

    // A file without the questions (as a new entry's) shows the 無 that saving writes.
    p->questionButton(1, 2)->click();
    {
        // The click on (1, 2) comes before the section is deleted. The reload still shows answer 1
        // for both questions, so a missing section resets the answers instead of keeping what the
        // screen showed.
        TXMLIniFile ini(tmp());
        ini.DeleteNode("JissekiSokatsuJoho_Koji");
        ini.UpdateFile();
    }
    reloadAll();
    EXPECT_TRUE(p->questionButton(1, 1)->isChecked());
    EXPECT_TRUE(p->questionButton(2, 1)->isChecked());
}

// Runs each edition in turn; TearDown before install lets one test install twice, and SCOPED_TRACE
// names the edition in failures. After a new entry, the summary section must exist but have no
// children.
TEST_F(JissekiFixture, MarskConstructionCreatesAnEmptySummaryNode)
{
    for (Edition edition : {Edition::Quell, Edition::Darnow}) {
        SCOPED_TRACE(editionFolder(edition).toStdString());
        TearDown();
        install(edition);
        newEntry(GyoshuCategory::Koji);
        saveAll();
        TXMLIniFile ini(tmp());
        ASSERT_TRUE(ini.OpenNode("/JissekiSokatsuJoho_Koji", false));
        EXPECT_FALSE(ini.HasChildNodes());
    }
}

// An element nested inside the period value makes XMLINI_WriteAll throw KvError. Its message must
// start with the routine's name line, ending in CR LF, and must name the key. FAIL marks the test
// as failed when nothing is thrown.
TEST_F(JissekiFixture, WriteFailureNamesTheRoutine)
{
    install(Edition::Darnow);
    newEntry(GyoshuCategory::Gyomu);
    {
        // A hand-edited file whose period value holds an element cannot be written over.
        TXMLIniFile ini(tmp());
        ini.OpenNode("/JissekiSokatsuJoho_Gyomu/EigyonendoKaishi1", true);
        ini.WriteString("Stray", "x");
        ini.UpdateFile();
    }
    try {
        m_window->XMLINI_WriteAll(tmp());
        FAIL() << "the write went through";
    } catch (const KvError& e) {
        EXPECT_TRUE(e.message().startsWith(
            "Tfrm_Main_Darnow_Marsk.XMLINI_Write_Jisseki_Gyomu でエラー\r\n"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("EigyonendoKaishi1"));
    }
}

// ---- Summary blocks ------------------------------------------------------------------

namespace {

// One summary block: items is the expected row count, rowIds says whether items carry a RowID,
// keys lists the file keys of the amount columns in order, and periods lists the period numbers
// that get filled.
struct SummaryCase
{
    Edition edition;
    GyoshuCategory category;
    int items;
    bool rowIds;
    QStringList keys;
    QList<int> periods;
};

void PrintTo(const SummaryCase& c, std::ostream* os)
{
    *os << editionFolder(c.edition).toStdString() << "/" << categoryWord(c.category).toStdString();
}

class SummaryRoundTrip : public JissekiFixture, public ::testing::WithParamInterface<SummaryCase>
{
};

} // namespace

TEST_P(SummaryRoundTrip, PeriodsAndAmountsComeBack)
{
    const SummaryCase& c = GetParam();
    install(c.edition);
    newEntry(c.category);
    JissekiSummary* s = page(c.category)->summary();
    ASSERT_NE(s, nullptr);
    const JissekiSummarySpec& spec = s->spec();
    ASSERT_EQ(spec.rows.size(), c.items);

    // Period k gets the start "2023/0k/01" and the end "2024/0k/28", which works only for
    // single-digit k.
    for (int k : c.periods) {
        s->periodStart(k)->setStoredText(QStringLiteral("2023/0%1/01").arg(k));
        s->periodEnd(k)->setStoredText(QStringLiteral("2024/0%1/28").arg(k));
    }
    if (s->ki2())
        s->ki2()->setText("12");
    // Each amount is row.n * 10000 + col + 1, so row 3, column 1 gets 30002; this keeps every cell
    // distinct in the file.
    for (const JissekiSummaryRow& row : spec.rows)
        for (int col = 0; col < spec.columns.size(); ++col)
            s->amountEdit(col, row.n)->setStoredText(QString::number(row.n * 10000 + col + 1));
    // A zero is shown as nothing and stored as nothing.
    s->amountEdit(0, 1)->setStoredText("0");
    saveAll();

    const QString section = spec.section();
    const QString list = section + "/" + spec.listName;
    ASSERT_EQ(fileItemCount(tmp(), list), c.items);
    for (int k : c.periods)
        EXPECT_EQ(fileValue(tmp(), section, -1, QStringLiteral("EigyonendoShuryo%1").arg(k)),
                  QStringLiteral("2024/0%1/28").arg(k));
    for (int i = 0; i < c.items; ++i) {
        // Quell goods has rowIds false, so its item must lack RowID altogether.
        EXPECT_EQ(fileValue(tmp(), list, i, "RowID"),
                  c.rowIds ? QString::number(i + 1) : QStringLiteral("<none>"));
        for (int col = 0; col < c.keys.size(); ++col)
            EXPECT_EQ(fileValue(tmp(), list, i, c.keys[col]),
                      i == 0 && col == 0 ? QString() : QString::number((i + 1) * 10000 + col + 1))
                << c.keys[col].toStdString() << " item " << i;
    }

    // clear empties the block first, so every value seen after the reload comes from the file.
    s->clear();
    reloadAll();
    for (int k : c.periods)
        EXPECT_EQ(s->periodStart(k)->storedText(), QStringLiteral("2023/0%1/01").arg(k));
    if (s->ki2()) {
        EXPECT_EQ(s->ki2()->text(), "12");
    }
    EXPECT_EQ(s->amountEdit(0, 1)->storedText(), "");
    const JissekiSummaryRow& last = spec.rows.last();
    // The last cell is shown with a separator: Velmar Gyomu's row 8 with three columns is 80003,
    // shown as "80,003", and Velmar Tatemono's row 18 is 180001, shown as "180,001".
    EXPECT_EQ(s->amountEdit(int(spec.columns.size()) - 1, last.n)->text(),
              QString::number(last.n * 10000 + int(spec.columns.size()))
                  .insert(last.n >= 10 ? 3 : 2, QLatin1Char(',')));

    // A new entry clears everything again.
    newEntry(c.category);
    EXPECT_EQ(s->amountEdit(0, last.n)->storedText(), "");
    EXPECT_EQ(s->periodStart(c.periods.first())->storedText(), "");
}

// Darnow Gyomu has the same five keys and seven items as Quell Gyomu; which of its edits are
// enabled is checked in SummaryEditsThatAreNotAsked.
INSTANTIATE_TEST_SUITE_P(
    AllBlocks, SummaryRoundTrip,
    ::testing::Values(
        SummaryCase{Edition::Velmar,
                    GyoshuCategory::Gyomu,
                    8,
                    true,
                    {"ZenzennenJissekidaka", "ChokuzenJissekidaka", "HeikinJissekidaka"},
                    {1, 2}},
        SummaryCase{
            Edition::Velmar, GyoshuCategory::Tatemono, 18, true, {"HeikinJissekidaka"}, {2}},
        SummaryCase{Edition::Quell,
                    GyoshuCategory::Gyomu,
                    7,
                    true,
                    {"ZenzennenJissekidaka", "ZenzennenJissekidaka2", "ChokuzenJissekidaka",
                     "ChokuzenJissekidaka2", "HeikinJissekidaka"},
                    {1, 2, 3, 4}},
        SummaryCase{Edition::Darnow,
                    GyoshuCategory::Gyomu,
                    7,
                    true,
                    {"ZenzennenJissekidaka", "ZenzennenJissekidaka2", "ChokuzenJissekidaka",
                     "ChokuzenJissekidaka2", "HeikinJissekidaka"},
                    {1, 2, 3, 4}},
        SummaryCase{Edition::Quell,
                    GyoshuCategory::Buppin,
                    1,
                    false,
                    {"ZenzennenJissekidaka", "ZenzennenJissekidaka2", "ChokuzenJissekidaka",
                     "ChokuzenJissekidaka2", "HeikinJissekidaka"},
                    {1, 2, 3, 4}}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) {
        return (editionFolder(info.param.edition) + categoryWord(info.param.category))
            .toStdString();
    });

// Darnow's Gyomu block enables period 1 but not period 2 or the end of period 4, and in the
// sampled rows it enables amount column 0 but not columns 1 or 3. Velmar disables some cells and
// hides others.
TEST_F(JissekiFixture, SummaryEditsThatAreNotAsked)
{
    install(Edition::Darnow);
    JissekiSummary* gyomu = page(GyoshuCategory::Gyomu)->summary();
    // Darnow asks for one period per business year.
    EXPECT_TRUE(gyomu->periodStart(1)->isEnabled());
    EXPECT_FALSE(gyomu->periodStart(2)->isEnabled());
    EXPECT_FALSE(gyomu->periodEnd(4)->isEnabled());
    EXPECT_TRUE(gyomu->amountEdit(0, 3)->isEnabled());
    EXPECT_FALSE(gyomu->amountEdit(1, 3)->isEnabled());
    EXPECT_FALSE(gyomu->amountEdit(3, 7)->isEnabled());

    TearDown();
    install(Edition::Velmar);
    JissekiSummary* velmar = page(GyoshuCategory::Gyomu)->summary();
    EXPECT_FALSE(velmar->amountEdit(0, 4)->isEnabled()); // "－"
    EXPECT_TRUE(velmar->amountEdit(0, 8)->isHidden());   // 計
    EXPECT_TRUE(velmar->amountEdit(2, 1)->isHidden());   // the yearly average
    JissekiSummary* tatemono = page(GyoshuCategory::Tatemono)->summary();
    EXPECT_TRUE(tatemono->amountEdit(0, 14)->isHidden());
    EXPECT_FALSE(tatemono->amountEdit(0, 17)->isHidden());
}

// Rows, amounts and periods left from the previous entry must all be gone when newEntry runs
// again, leaving a single row numbered "1".
TEST_F(JissekiFixture, FileWithoutTrackRecordShowsTheEmptyPage)
{
    install(Edition::Quell);
    newEntry(GyoshuCategory::Gyomu);
    JissekiPage* p = page(GyoshuCategory::Gyomu);
    p->grid()->setRowCount(4);
    p->summary()->amountEdit(4, 7)->setStoredText("99");
    p->summary()->periodStart(3)->setStoredText("2020/01/01");
    newEntry(GyoshuCategory::Gyomu);
    EXPECT_EQ(p->grid()->rowCount(), 1);
    EXPECT_EQ(p->grid()->cell(0, 0), "1");
    EXPECT_EQ(p->summary()->amountEdit(4, 7)->storedText(), "");
    EXPECT_EQ(p->summary()->periodStart(3)->storedText(), "");
}
