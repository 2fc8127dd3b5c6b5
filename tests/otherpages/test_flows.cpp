// Every category of every edition, from the top page through its whole page list:
// saved, reopened for correction and resumed after suspension with the values of these
// pages in place; the order of the sections in the saved file; codes outside the known
// categories.
#include "OtherPagesFixture.h"

#include "pages/KibogyoshuPage.h"
#include "pages/TorokuKyokaNoPage.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"
#include "wizard/MenuPage.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Each parameter is one edition and one category; SetUp installs that edition and opens its main
// window before the test body runs, so every test starts on the top page with messages being
// recorded.
class CategoryFlow : public OtherPagesFixture, public ::testing::WithParamInterface<CategoryCase>
{
protected:
    void SetUp() override
    {
        install(GetParam().edition);
        openWindow();
    }

    // Fills the business types page the way a user might: some rows wished, every other
    // editable column of those rows given a value.
    void fill(KibogyoshuPage* page)
    {
        KvGrid* grid = page->grid();
        const int last = grid->rowCount() - 1;
        // Rows 0, 2 and the last are filled. With Velmar's six consultant rows these are rows 0, 2
        // and 5. Row 1 is left for the mark set after the loop, so the snapshot holds filled,
        // marked-only and untouched rows.
        for (int r : {0, 2, last}) {
            for (int c = 0; c < grid->columnCount(); ++c) {
                const GridColumn& col = grid->column(c);
                // The code and name columns are read-only, so the master's code and name stay as
                // they were loaded.
                if (!col.isEditable())
                    continue;
                QString value;
                // Pick-list cells depend on (c + r) % 3. Row 0, column 0 gives 0 and "○"; row 2,
                // column 0 gives 2 and " ", so row 2 is filled but not wished. Share cells get c +
                // (r % 10) followed by ".5", because % binds first: column 8 of row 2 gives
                // "10.5".
                if (col.kind == GridColumn::Kind::PickList)
                    value = (c + r) % 3 == 2 ? " " : "○";
                else if (col.key.startsWith("EigyoHiritsu"))
                    value = QString::number(c + r % 10) + ".5";
                else
                    value = QString("内容%1-%2").arg(r).arg(c);
                grid->setCell(r, c, value);
            }
        }
        // Row 1 gets a mark in the wish column only, so it is a wished row with no other value.
        grid->setCell(1, 0, "○");
        // Only some layouts have a TECRIS field; the null check lets fill serve every category.
        if (page->plKEdtTECRISID())
            page->plKEdtTECRISID()->setText("TC-0042");
    }
    // Row 1 gets a number and a date in columns 3 and 5, and row 10 a name in column 1. These come
    // back as items 1 and 10 of the saved registration list.
    void fill(TorokuKyokaNoPage* page)
    {
        page->grid()->setCell(1, 3, "(12)-3456");
        page->grid()->setCell(1, 5, "2015/10/01");
        page->grid()->setCell(10, 1, "電気通信");
    }

    struct Snapshot
    {
        QList<QStringList> types;
        QString tecris;
        QList<QStringList> registrations;
    };
    // Looks the pages up again from the current window, so the snapshot still works after resume
    // opens a new window. Registrations stay empty outside Gyomu, so expectSame compares two empty
    // lists there.
    Snapshot snapshot() const
    {
        Snapshot s;
        KibogyoshuPage* types = kibogyoshuPage(GetParam().category);
        s.types = types->grid()->rows();
        s.tecris = types->plKEdtTECRISID() ? types->plKEdtTECRISID()->text() : QString();
        if (GetParam().category == GyoshuCategory::Gyomu)
            s.registrations = torokuPage()->grid()->rows();
        return s;
    }
    // Rows are compared as "|"-joined text so a failure prints the whole row. A failed ASSERT here
    // returns from this helper only, and the test goes on.
    void expectSame(const Snapshot& a, const Snapshot& b)
    {
        ASSERT_EQ(a.types.size(), b.types.size());
        const auto text = [](const QList<QStringList>& rows, int r) {
            return rows.value(r).join("|").toStdString();
        };
        for (int r = 0; r < a.types.size(); ++r)
            EXPECT_EQ(text(a.types, r), text(b.types, r)) << "row " << r;
        EXPECT_EQ(a.tecris.toStdString(), b.tecris.toStdString());
        ASSERT_EQ(a.registrations.size(), b.registrations.size());
        for (int r = 0; r < a.registrations.size(); ++r)
            EXPECT_EQ(text(a.registrations, r), text(b.registrations, r)) << "row " << r;
    }
};

// Section families by their top element, for comparing orders.
QString family(const QString& name)
{
    // The captured category word is appended to the family name, so "ShinseiGyoshuJoho_Buppin"
    // gives "types_Buppin". A name without one of the four suffixes gives a family that ends in
    // "_".
    static const QRegularExpression suffix("_(Koji|Gyomu|Tatemono|Buppin)$");
    const QRegularExpressionMatch m = suffix.match(name);
    const QString word = m.hasMatch() ? m.captured(1) : QString();
    if (name == "JikoshihonJoho" || name == "YakuinJugyoinsuJoho" || name == "KeishinJoho")
        return "company";
    if (name == "RingyoJoho")
        return "forestry";
    if (name.startsWith("ShinseiGyoshuJoho_"))
        return "types_" + word;
    if (name.startsWith("TorokuKyokaNoJoho_"))
        return "registrations_" + word;
    if (name.startsWith("Jisseki"))
        return "record_" + word;
    // The two staff families match without regard to case, so either capitalisation of the element
    // name falls into the same family.
    if (name.startsWith("Gijutsushokuinsokatsu", Qt::CaseInsensitive))
        return "summary_" + word;
    if (name.startsWith("Gijutsushokuimmeibo", Qt::CaseInsensitive))
        return "staff_" + word;
    if (name.startsWith("EigyoyoKikaikigu"))
        return "machinery_" + word;
    // A name of no known family gives an empty string, which the order comparison skips.
    return QString();
}

// Families in the order the saved file must hold them. Velmar building management gives company,
// forestry, types_Tatemono, record_Tatemono, summary_Tatemono, staff_Tatemono. Darnow goods gives
// company, types_Buppin, record_Buppin, staff_Buppin.
QStringList expectedFamilies(const CategoryCase& c)
{
    const QString w = categoryWord(c.category);
    const QString e = c.edition.name;
    QStringList f = {"company"};
    if (e == "velmar" && c.category == GyoshuCategory::Tatemono)
        f << "forestry";
    f << "types_" + w;
    if (c.category == GyoshuCategory::Gyomu)
        f << "registrations_Gyomu";
    f << "record_" + w;
    if (c.category != GyoshuCategory::Buppin)
        f << "summary_" + w;
    const bool staff = (e == "velmar" && c.category != GyoshuCategory::Buppin) || (e == "darnow");
    if (staff)
        f << "staff_" + w;
    return f;
}

} // namespace

TEST_P(CategoryFlow, EnteredSavedCorrectedAndResumed)
{
    const CategoryCase c = GetParam();
    KibogyoshuPage* types = kibogyoshuPage(c.category);
    ASSERT_NE(types, nullptr);
    startNew(c.category);
    // The expected list comes from the open window's edition tables. startNew must have put
    // exactly this list in force, with its first page shown.
    const QList<int> list = m_window->tables().pageLists.value(c.category);
    ASSERT_EQ(pageList(), list);
    ASSERT_EQ(activePage(), 1);

    // The whole list with 次へ, filling these pages on the way.
    QList<int> shown = {activePage()};
    // Next is disabled on the last page of the list, which ends the walk. Each page is filled as
    // it becomes active, so its values are in the snapshot taken afterwards.
    while (m_window->plBtnNext()->isEnabled()) {
        if (activePage() == types->pageIndex())
            fill(types);
        // torokuPage is checked on every step but becomes active only in the Gyomu list.
        if (activePage() == torokuPage()->pageIndex())
            fill(torokuPage());
        click(m_window->plBtnNext());
        shown.append(activePage());
    }
    // Every page of the list must have been shown once, in order, with none skipped.
    EXPECT_EQ(shown, list);
    const Snapshot entered = snapshot();

    const QString saved =
        m_dir.path() + "/out/" + c.edition.name + categoryWord(c.category) + ".qx9";
    // The save must create the file and raise the completion message, which the recorder captures.
    saveTo(saved);
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(sawMessage("処理が完了しました"));

    // The saved items of the business types page.
    const QString w = categoryWord(c.category);
    const auto items = listItems(saved, "/ShinseiGyoshuJoho_" + w + "/ShinseiGyoshuList_" + w);
    // One item is saved for each grid row, marked or not.
    ASSERT_EQ(items.size(), entered.types.size());
    const KibogyoshuLayout& l = types->layout();
    for (int r = 0; r < items.size(); ++r) {
        // RowID is the grid row counted from 0.
        EXPECT_EQ(items[r].value("RowID"), QString::number(r));
        // QMap returns its keys sorted, so the expected keys are sorted too: RowID plus the
        // layout's item keys and nothing else.
        QStringList want = QStringList{"RowID"} + l.itemKeys;
        want.sort();
        EXPECT_EQ(items[r].keys(), want) << r;
        for (int col = 0; col < types->grid()->columnCount(); ++col) {
            const QString key = types->grid()->column(col).key;
            // Columns without a key are display-only and have no item value.
            if (!key.isEmpty()) {
                EXPECT_EQ(items[r].value(key), entered.types[r][col])
                    << r << " " << key.toStdString();
            }
        }
        // The code column is saved as a number under No1, or under No2 when the layout has
        // sub-kinds. Comparing with toInt lets a grid code "01" match a stored "1".
        const QString code = entered.types[r][l.codeColumn];
        const QString stored =
            l.subKindsList.isEmpty() ? items[r].value("No1") : items[r].value("No2");
        EXPECT_EQ(stored.toInt(), code.toInt()) << r;
    }
    // fill set the TECRIS field to TC-0042 wherever the layout has one; the value is read from the
    // Gyomu section.
    if (l.tecrisId) {
        EXPECT_EQ(readValue(saved, "/ShinseiGyoshuJoho_Gyomu", "TECRISID"), "TC-0042");
    }
    if (c.category == GyoshuCategory::Gyomu) {
        const auto reg = listItems(saved, "/TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu");
        // Twelve registration items are saved; fill touched only rows 1 and 10.
        ASSERT_EQ(reg.size(), 12);
        EXPECT_EQ(reg[1].value("TorokuNo"), "(12)-3456");
        EXPECT_EQ(reg[1].value("Torokunengappi"), "2015/10/01");
        EXPECT_EQ(reg[10].value("TorokuMei"), "電気通信");
    }

    // Reopened for correction: page 1, then every value where it was.
    backToTop();
    // Reopening the saved file must land on page 1, with every grid row and the TECRIS field as
    // entered.
    openForCorrection(saved);
    ASSERT_EQ(activePage(), 1);
    expectSame(entered, snapshot());

    // Suspended on the business types page and resumed in a new window.
    nextUntil(types->pageIndex());
    suspend();
    // The window may have been destroyed, which leaves the QPointer null, or only hidden.
    EXPECT_TRUE(m_window.isNull() || !m_window->isVisible());
    // A fresh window replaces the old one. The `types` pointer belongs to the closed window, so
    // from here on the pages are looked up again.
    closeWindow();
    openWindow();
    // resume takes the newest draft, which is the one just suspended.
    resume();
    EXPECT_EQ(activePage(), kibogyoshuPage(c.category)->pageIndex());
    expectSame(entered, snapshot());
}

TEST_P(CategoryFlow, SavedSectionsFollowTheEditionsOrder)
{
    const CategoryCase c = GetParam();
    startNew(c.category);
    // Nothing is filled; only the order of the sections the save writes is checked.
    walkToSavePage();
    const QString saved = m_dir.path() + "/out/order.qx9";
    saveTo(saved);
    QStringList actual;
    for (const QString& name : rootNames(saved)) {
        const QString f = family(name);
        // Consecutive root elements of one family collapse into one entry. A family that comes
        // back after another family would appear twice and fail the comparison.
        if (!f.isEmpty() && (actual.isEmpty() || actual.last() != f))
            actual.append(f);
    }
    // The expected order is cut down to the families actually written. A missing optional section
    // therefore passes, but an out-of-order one fails.
    QStringList expected;
    for (const QString& f : expectedFamilies(c))
        if (actual.contains(f))
            expected.append(f);
    EXPECT_EQ(actual.join(",").toStdString(), expected.join(",").toStdString());
    // This category's own sections are there in any case.
    EXPECT_TRUE(actual.contains("types_" + categoryWord(c.category)));
    if (c.category == GyoshuCategory::Gyomu) {
        EXPECT_TRUE(actual.contains("registrations_Gyomu"));
    }
    if (c.category == GyoshuCategory::Tatemono) {
        EXPECT_TRUE(actual.contains("forestry"));
    }
}

// Each test is named by its edition name and category word joined with "_", one per entry of
// otherCategories().
INSTANTIATE_TEST_SUITE_P(
    Categories, CategoryFlow, ::testing::ValuesIn(otherCategories()), [](const auto& info) {
        return (info.param.edition.name + "_" + categoryWord(info.param.category)).toStdString();
    });

namespace {

// Parameterised over editions alone; each test installs its own edition.
class OtherCodes : public OtherPagesFixture, public ::testing::WithParamInterface<EditionCase>
{
};

} // namespace

TEST_P(OtherCodes, GetTheCategorysPagesButOnlyTheCommonSections)
{
    install(GetParam());
    openWindow();
    struct Case
    {
        QString code;
        GyoshuCategory category;
    };
    // Each code is written into the file header. The pages shown must be those of the paired
    // category, while the Gyomu list added below must stay unread.
    for (const Case& c :
         QList<Case>{{"0200000009", GyoshuCategory::Gyomu}, {"0100000001", GyoshuCategory::Koji}}) {
        SCOPED_TRACE(c.code.toStdString());
        const QString file = writeQx9(m_dir.path() + "/in/odd.qx9", c.code);
        {
            // The block scope makes UpdateFile write the file and the destructor close it before
            // it is opened for correction.
            TXMLIniFile ini(file);
            // Passing true creates the list path. The new Item is the list's last child, and the
            // writes below go to it.
            ini.OpenNode("/ShinseiGyoshuJoho_Gyomu/ShinseiGyoshuList_Gyomu", true);
            ini.CreateNode("Item");
            const TXMLIniFile::Node item = ini.CurrentNode().last_child();
            ini.WriteString("RowID", "0", item);
            ini.WriteString("ShinseiFlag", "○", item);
            ini.WriteString("No2", "13", item);
            ini.WriteString("No1", "2", item);
            ini.UpdateFile();
        }
        openForCorrection(file);
        ASSERT_EQ(activePage(), 1);
        EXPECT_EQ(pageList(), m_window->tables().pageLists.value(c.category));
        // Not read: the consultant grid keeps the set-up's empty rows.
        KibogyoshuPage* types = kibogyoshuPage(GyoshuCategory::Gyomu);
        // Seven empty rows show that the consultant grid still holds its set-up state and that the
        // item with No2 13 was not loaded.
        EXPECT_EQ(types->grid()->rowCount(), 7);
        EXPECT_EQ(types->grid()->cell(0, 0), "");
        walkToSavePage();
        // tmp() is the working file written on page changes, so after the walk it holds what this
        // entry wrote.
        const QStringList roots = rootNames(tmp());
        EXPECT_FALSE(roots.contains("TorokuKyokaNoJoho_Gyomu"));
        for (const QString& name : roots) {
            const QString f = family(name);
            // Only company sections, unknown names or the Gyomu types section carried over from
            // the file may appear.
            EXPECT_TRUE(f.isEmpty() || f == "company" || name == "ShinseiGyoshuJoho_Gyomu")
                << name.toStdString();
        }
        // Not written either: the file's own list is left as it was.
        const auto items = listItems(tmp(), "/ShinseiGyoshuJoho_Gyomu/ShinseiGyoshuList_Gyomu");
        // The list stays as the file had it: one item with No2 13.
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].value("No2"), "13");
        saveTo(m_dir.path() + "/out/odd.qx9");
        // Going back to the top lets the next code start from the menu in the same window.
        backToTop();
    }
}

// Only the second and third entries of allEditions() run, each test named by its edition.
INSTANTIATE_TEST_SUITE_P(Marsk, OtherCodes, ::testing::Values(allEditions()[1], allEditions()[2]),
                         [](const auto& info) { return info.param.name.toStdString(); });
