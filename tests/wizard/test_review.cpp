// The check before handing in on the save page: the report before 保存, opening a
// finding at its field or grid cell, and the one-click replacement.
#include "WizardFixture.h"
#include "pages/PageMakers.h"
#include "review/EntryReview.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "support/TestPaths.h"
#include "widgets/KvGrid.h"
#include "wizard/ReviewDialog.h"
#include "wizard/SavePage.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// A complete velmar Koji entry. Every completeWith starts from it, and the tests expect its
// unchanged form to draw no finding.
const QString kComplete = kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9");

// Every test runs on the Velmar edition. Each opens its own window, some with extra page makers.
class ReviewTest : public WizardFixture
{
protected:
    void SetUp() override { install(allEditions()[0]); } // Velmar

    // Relies on 次へ being disabled only on the last page of the list. A failed ASSERT here ends
    // only this helper, not the calling test.
    void walkToSavePage()
    {
        while (m_window->plBtnNext()->isEnabled())
            click(m_window->plBtnNext());
        ASSERT_EQ(m_window->activePage(), m_window->savePage());
    }
    // The tests check this path for a file to tell whether a save happened.
    QString target() const { return m_window->savePage()->plKEdtTargetFilepath()->text(); }
    // One value of the complete entry: a field of a section, or of the row-th item of a
    // list.
    struct Change
    {
        QString node;
        QString key;
        QString value;
        // -1 writes the key into the node itself. 0 or more names an item of the list node,
        // counted from 0, while the report counts from 1: row 2 shows as 3行目.
        int row = -1;
    };
    // The complete entry with one value changed, as a file to open for correction.
    QString completeWith(const QString& node, const QString& key, const QString& value,
                         int row = -1)
    {
        // An empty key means no change at all, giving the complete entry as it is.
        return completeWith(key.isEmpty() ? QList<Change>{}
                                          : QList<Change>{{node, key, value, row}});
    }
    // Each change is applied in order to the fixture's data, and the result is written to
    // entry.qx9 in the test folder.
    QString completeWith(const QList<Change>& changes)
    {
        QFile in(kComplete);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        auto ini = TXMLIniFile::fromBytes(in.readAll());
        for (const Change& c : changes) {
            // A row that cannot be written is reported by the EXPECT, and the remaining changes
            // are still applied.
            if (c.row >= 0) {
                EXPECT_TRUE(listitems::writeField(*ini, c.node, c.row, c.key, c.value));
                continue;
            }
            ini->OpenNode(c.node, false);
            ini->WriteString(c.key, c.value);
        }
        const QString path = m_dir.filePath("entry.qx9");
        // Removed first, so that a second call in the same test does not meet the read-only file
        // the first call left.
        QFile::remove(path);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(ini->SaveToBytes());
        // Read-only, as from a CD: the save goes to the company's folder, where nothing
        // is until a save puts it there.
        out.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        return path;
    }
    // Returns the first row whose column 1 begins with the field's label, or -1 when no row does.
    static int rowOf(ReviewDialog& report, const QString& field)
    {
        for (int r = 0; r < report.table()->rowCount(); ++r)
            if (report.table()->item(r, 1)->text().startsWith(field))
                return r;
        return -1;
    }
};

} // namespace

// An empty Koji entry: Save shows the report first. 戻る leaves without a file or a completion
// message.
TEST_F(ReviewTest, AnEmptyEntryShowsItsRequiredFieldsAndBackSavesNothing)
{
    openWindow();
    startNew(GyoshuCategory::Koji);
    walkToSavePage();
    // Each report shown while this answer lives is recorded in back.reports as text rows and
    // handed to the lambda, which presses 戻る.
    ReviewAnswer back([](ReviewDialog& report) { report.backButton()->click(); });
    click(m_window->savePage()->plbtnQX9Save_Save());

    ASSERT_EQ(back.reports.size(), 1);
    const QStringList& shown = back.reports.first();
    // The report lists what the library finds in the working copy, one row each.
    const QList<ReviewFinding> expected = reviewEntry(TXMLIniFile(tmp()), Edition::Velmar,
                                                      ReviewMasters::load(dm().MasterfilePath()));
    // The row count must equal what reviewEntry finds in the working copy, checked against the
    // same masters.
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_TRUE(shown.contains("商号又は名称 | 必須項目が入力されていません"))
        << shown.join("\n").toStdString();
    EXPECT_TRUE(shown.contains("代表者氏名 | 必須項目が入力されていません"));
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_FALSE(m_messages->saw("処理が完了しました"));

    // このまま保存 saves all the same.
    ReviewAnswer anyway;
    click(m_window->savePage()->plbtnQX9Save_Save());
    EXPECT_EQ(anyway.reports.size(), 1);
    EXPECT_TRUE(m_messages->saw("処理が完了しました"));
    EXPECT_TRUE(QFile::exists(target()));
}

// Enter on a finding's row goes to the finding's page and puts focus on its field.
TEST_F(ReviewTest, EnterOnAFindingGoesToItsPageAndField)
{
    openWindow();
    startNew(GyoshuCategory::Koji);
    walkToSavePage();
    ReviewAnswer open([](ReviewDialog& report) {
        const int row = rowOf(report, "代表者氏名");
        ASSERT_GE(row, 0);
        report.table()->setCurrentCell(row, 0);
        QTest::keyClick(report.table(), Qt::Key_Return);
    });
    // チェック shows the report without saving, whatever the answer.
    click(m_window->savePage()->plbtnQX9Save_Check());
    ASSERT_EQ(open.reports.size(), 1);
    EXPECT_EQ(m_window->activePage()->spec().name, "tbshtHonten");
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), "plKEdtDaihyosha");
}

// Replacing 髙﨑 with 高崎 removes the finding. It updates both the field on its page and the working
// copy, and 戻る afterwards keeps the change unsaved.
TEST_F(ReviewTest, ReplacingChangesTheFieldAndTheWorkingCopy)
{
    openWindow();
    openForCorrection(completeWith("/", "ShogoMeisho", "髙﨑建設"));
    walkToSavePage();
    QStringList after;
    ReviewAnswer replace([&after](ReviewDialog& report) {
        const int row = rowOf(report, "商号又は名称");
        ASSERT_GE(row, 0);
        report.table()->setCurrentCell(row, 0);
        ASSERT_TRUE(report.replaceButton()->isEnabled());
        report.replaceButton()->click();
        // Gathers column 2 of the rows left after replacing. An empty list shows the replaced
        // finding's row is gone and no other finding remains.
        for (int r = 0; r < report.table()->rowCount(); ++r)
            after << report.table()->item(r, 2)->text();
        report.backButton()->click();
    });
    click(m_window->savePage()->plbtnQX9Save_Save());
    ASSERT_EQ(replace.reports.size(), 1);
    EXPECT_EQ(replace.reports.first().size(), 1)
        << replace.reports.first().join("\n").toStdString();
    EXPECT_TRUE(after.isEmpty()) << after.join("\n").toStdString();
    auto* name = m_window->pageNamed("tbshtHonten")->findChild<QLineEdit*>("plKEdtShogoMeisho1");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "高崎建設");
    EXPECT_EQ(TXMLIniFile(tmp()).ReadString("ShogoMeisho", QString()), "高崎建設");
    EXPECT_FALSE(QFile::exists(target()));
}

// The unchanged complete entry, with the four 実績 page makers added, saves straight away: no report
// is shown.
TEST_F(ReviewTest, ACompleteEntrySavesWithoutAReport)
{
    EditionTables tables = m_edition.tables();
    addPageMakers(tables, {PageId::Jisseki_Koji, PageId::Jisseki_Gyomu, PageId::Jisseki_Tatemono,
                           PageId::Jisseki_Buppin});
    openWindow(tables);
    openForCorrection(completeWith("/", QString(), QString()));
    walkToSavePage();
    click(m_window->savePage()->plbtnQX9Save_Save());
    // m_reviews records any report shown, even when no answer was set up.
    EXPECT_TRUE(m_reviews->reports.isEmpty())
        << m_reviews->reports.value(0).join("\n").toStdString();
    EXPECT_TRUE(m_messages->saw("処理が完了しました"));
    EXPECT_TRUE(QFile::exists(target()));
}

// Kemmei with ① in row 2 draws one finding that reads 3行目. Activating it opens the Koji 実績 grid on
// row 2 in the Kemmei column, and nothing is saved.
TEST_F(ReviewTest, AGridFindingSelectsItsCell)
{
    EditionTables tables = m_edition.tables();
    addPageMakers(tables, {PageId::Jisseki_Koji, PageId::Jisseki_Gyomu, PageId::Jisseki_Tatemono,
                           PageId::Jisseki_Buppin});
    openWindow(tables);
    openForCorrection(completeWith("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", "Kemmei",
                                   "市道①号線改良工事", 2));
    walkToSavePage();
    ReviewAnswer open([](ReviewDialog& report) {
        ASSERT_EQ(report.table()->rowCount(), 1);
        report.table()->setCurrentCell(0, 0);
        emit report.table()->activated(report.table()->currentIndex()); // as a double-click
    });
    click(m_window->savePage()->plbtnQX9Save_Save());
    ASSERT_EQ(open.reports.size(), 1);
    EXPECT_TRUE(open.reports.first().first().contains("3行目"))
        << open.reports.first().first().toStdString();
    EXPECT_EQ(m_window->activePage()->spec().name, "tbshtJisseki_Koji");
    KvGrid* grid = m_window->activePage()->findChild<KvGrid*>();
    ASSERT_NE(grid, nullptr);
    const QModelIndex current = grid->currentIndex();
    EXPECT_EQ(current.row(), 2);
    ASSERT_GE(current.column(), 0);
    EXPECT_EQ(grid->columns().at(current.column()).key, "Kemmei");
    EXPECT_FALSE(QFile::exists(target()));
    // The cell is selected, not opened: what the user types replaces the bad value.
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->activeEditor(), nullptr);
    // An input-method commit stands for typing into the selected cell, and Return to whatever then
    // has focus ends the edit.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("市道1号線改良工事"));
    QApplication::sendEvent(grid, &commit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->cell(2, current.column()), QStringLiteral("市道1号線改良工事"));
}

// Four grid findings on four pages, opened one after another from the same report.
TEST_F(ReviewTest, OpeningAGridFindingOfAnyGridSelectsItsCell)
{
    struct Case
    {
        Change change;
        QString page;
    };
    // In the order the report lists them: page by page.
    const QList<Case> cases = {
        {{"/KeishinJoho/KeishinList", "TokuhanNo", "", 2}, "tbshtKibogyoshu_Koji"},
        {{"/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", "Ukeoikingaku", "12,3OO", 3},
         "tbshtJisseki_Koji"},
        {{"/GijutsushokuinsokatsuJoho_Koji/GijutsushokuinsokatsuList_Koji", "Shokuinsu", "46", 26},
         "tbshtGijutsushokuinSokatsu_Koji"},
        {{"/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji", "Shimei", "", 4},
         "tbshtGijutsushokuimmeibo_Koji"},
    };
    // A kind wished for with its scores, so that its permit class is what it lacks.
    QList<Change> changes = {{"/KeishinJoho/KeishinList", "ShinseiFlag", "○", 2},
                             {"/KeishinJoho/KeishinList", "P", "700", 2},
                             {"/KeishinJoho/KeishinList", "X1", "650", 2},
                             {"/KeishinJoho/KeishinList", "Z", "720", 2}};
    // The cases' changes follow the four KeishinList changes. Row 2 is then both wished for and
    // missing TokuhanNo, which gives the first case its finding.
    for (const Case& c : cases)
        changes.append(c.change);
    openWindow();
    openForCorrection(completeWith(changes));
    // After each jump the window is on a grid page, so every round walks to the save page again.
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        SCOPED_TRACE(c.page.toStdString());
        walkToSavePage();
        // i and n are captured by value for this round. No finding is fixed between rounds, so
        // every report lists all n, and row i is this round's: a row of 26 must read 27行目.
        ReviewAnswer open([i, n = cases.size()](ReviewDialog& report) {
            ASSERT_EQ(report.table()->rowCount(), n);
            report.table()->setCurrentCell(i, 0);
            emit report.table()->activated(report.table()->currentIndex()); // as a double-click
        });
        click(m_window->savePage()->plbtnQX9Save_Check());
        ASSERT_EQ(open.reports.size(), 1);
        EXPECT_TRUE(
            open.reports.first().value(i).contains(QStringLiteral("%1行目").arg(c.change.row + 1)))
            << open.reports.first().join("\n").toStdString();
        ASSERT_EQ(m_window->activePage()->spec().name, c.page);
        KvGrid* grid = m_window->activePage()->findChild<KvGrid*>();
        ASSERT_NE(grid, nullptr);
        const QModelIndex current = grid->currentIndex();
        EXPECT_EQ(current.row(), c.change.row);
        ASSERT_GE(current.column(), 0);
        EXPECT_EQ(grid->columns().at(current.column()).key, c.change.key);
    }
}

// An entry that wishes for no business type: the finding names the desired-types grid as
// a whole and opens it.
TEST_F(ReviewTest, ANoWishFindingOpensTheDesiredTypesGrid)
{
    const QString list = QStringLiteral("/KeishinJoho/KeishinList");
    QFile in(kComplete);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The number of items in the desired-types list, so that every one of them has its ShinseiFlag
    // blanked.
    const int kinds = listitems::count(*TXMLIniFile::fromBytes(in.readAll()), list);
    ASSERT_GT(kinds, 0);
    QList<Change> changes;
    for (int r = 0; r < kinds; ++r)
        changes.append({list, QStringLiteral("ShinseiFlag"), QStringLiteral(" "), r});
    openWindow();
    openForCorrection(completeWith(changes));
    walkToSavePage();
    ReviewAnswer open([](ReviewDialog& report) {
        ASSERT_EQ(report.table()->rowCount(), 1);
        report.table()->setCurrentCell(0, 0);
        emit report.table()->activated(report.table()->currentIndex()); // as a double-click
    });
    click(m_window->savePage()->plbtnQX9Save_Check());
    ASSERT_EQ(open.reports.size(), 1);
    EXPECT_TRUE(open.reports.first().first().contains(
        QStringLiteral("入札参加を希望する業種が選ばれていません")))
        << open.reports.first().join("\n").toStdString();
    EXPECT_EQ(m_window->activePage()->spec().name, "tbshtKibogyoshu_Koji");
    KvGrid* grid = m_window->activePage()->findChild<KvGrid*>("jvstrgrKibogyoshu_Koji");
    ASSERT_NE(grid, nullptr);
    // Focus may rest on the grid itself or on a widget inside it.
    EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
}

// Replacing ① in row 2's Kemmei writes １ to that row alone. The working copy and the grid both
// show it, and the report is left with no rows.
TEST_F(ReviewTest, ReplacingInAGridCellChangesThatRowOnly)
{
    const QString list = "/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji";
    openWindow();
    openForCorrection(completeWith(list, "Kemmei", "市道①号線改良工事", 2));
    walkToSavePage();
    const QList<ListRow> before = listitems::read(TXMLIniFile(tmp()), list);
    QStringList after;
    ReviewAnswer replace([&after](ReviewDialog& report) {
        ASSERT_EQ(report.table()->rowCount(), 1);
        report.table()->setCurrentCell(0, 0);
        report.replaceButton()->click();
        after << QString::number(report.table()->rowCount());
        report.backButton()->click();
    });
    click(m_window->savePage()->plbtnQX9Save_Check());
    ASSERT_EQ(replace.reports.size(), 1);
    EXPECT_EQ(after, QStringList{"0"});
    // The expected data is the list as read before, with only row 2's Kemmei changed.
    QList<ListRow> expected = before;
    expected[2].insert("Kemmei", "市道１号線改良工事");
    EXPECT_EQ(listitems::read(TXMLIniFile(tmp()), list), expected);
    KvGrid* grid = m_window->pageNamed("tbshtJisseki_Koji")->findChild<KvGrid*>();
    ASSERT_NE(grid, nullptr);
    // Finds the grid column that shows Kemmei; if several did, the last one would be used.
    int kemmei = -1;
    for (int c = 0; c < grid->columns().size(); ++c)
        if (grid->columns().at(c).key == "Kemmei")
            kemmei = c;
    ASSERT_GE(kemmei, 0);
    EXPECT_EQ(grid->cell(2, kemmei), "市道１号線改良工事");
}

// A trade name too long to print draws a finding that cannot be replaced. The report shows the
// whole value, and Enter opens the field on the 本店 page without saving.
TEST_F(ReviewTest, ANameTooLongForTheFormsIsReportedAndOpensItsField)
{
    const QString name = QStringLiteral("ヴェルマー総合建設工業技術開発研究所北部東部西部南部中央"
                                        "統括事業本部及び土木建築設備環境保全維持管理部門第一第二"
                                        "第三第四第五営業所及び出張所連合共同企業体");
    openWindow();
    openForCorrection(completeWith("/", "ShogoMeisho", name));
    walkToSavePage();
    bool replaceable = true;
    QString shownValue;
    ReviewAnswer open([&](ReviewDialog& report) {
        ASSERT_EQ(report.table()->rowCount(), 1);
        report.table()->setCurrentCell(0, 0);
        // Only the user knows how to shorten a name.
        replaceable = report.replaceButton()->isEnabled();
        shownValue = report.table()->item(0, 3)->text();
        QTest::keyClick(report.table(), Qt::Key_Return);
    });
    click(m_window->savePage()->plbtnQX9Save_Check());
    ASSERT_EQ(open.reports.size(), 1);
    EXPECT_TRUE(
        open.reports.first().first().startsWith("商号又は名称 | 印刷すると枠に収まりません（"))
        << open.reports.first().first().toStdString();
    EXPECT_FALSE(replaceable);
    EXPECT_EQ(shownValue, name);
    EXPECT_EQ(m_window->activePage()->spec().name, "tbshtHonten");
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), "plKEdtShogoMeisho1");
    EXPECT_FALSE(QFile::exists(target()));
}
