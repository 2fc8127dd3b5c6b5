// Page lists, start pages and the moves along them, for every edition, category and
// way of starting.
#include "WizardFixture.h"

#include "wizard/MenuPage.h"
#include "wizard/PrintPage.h"
#include "wizard/SavePage.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// One case per edition and category: the pages that a new entry steps through, in order, and the
// page that opening a file for print shows. Each list starts 1, 2, 3 and ends on that edition's
// save page (25 for velmar, 26 for quell and darnow).
struct ListCase
{
    QString edition;
    GyoshuCategory category;
    QList<int> pages; // the entry list
    // For darnow this page is not in the entry list: Koji prints on 22 while its list runs 18, 26.
    int printPage;
};

// Used by googletest to show a failing parameter by its edition and category word rather than as
// raw bytes.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.edition.toStdString() << " " << categoryWord(c.category).toStdString();
}

// This is the value that a new entry writes under GyoshuType, as the first test compares, and that
// writeQx9 puts into the files it builds.
QString code(GyoshuCategory c)
{
    return gyoshuCode(c);
}

const QList<ListCase>& listCases()
{
    using C = GyoshuCategory;
    // Built once on the first call. ValuesIn copies the cases out of the returned reference when
    // the suite is instantiated.
    static const QList<ListCase> cases = {
        {"velmar", C::Koji, {1, 2, 3, 5, 10, 14, 18, 21, 25}, 21},
        {"velmar", C::Gyomu, {1, 2, 3, 6, 9, 11, 15, 19, 22, 25}, 22},
        {"velmar", C::Tatemono, {1, 2, 3, 7, 12, 16, 20, 23, 25}, 23},
        {"velmar", C::Buppin, {1, 2, 3, 8, 13, 24, 25}, 24},
        {"quell", C::Koji, {1, 2, 3, 5, 10, 14, 18, 21, 22, 26}, 22},
        {"quell", C::Gyomu, {1, 2, 3, 6, 9, 11, 15, 23, 26}, 23},
        {"quell", C::Buppin, {1, 2, 3, 8, 13, 25, 26}, 25},
        {"darnow", C::Koji, {1, 2, 3, 5, 10, 14, 18, 26}, 22},
        {"darnow", C::Gyomu, {1, 2, 3, 6, 9, 11, 15, 19, 26}, 23},
        {"darnow", C::Buppin, {1, 2, 3, 8, 13, 20, 26}, 25},
    };
    return cases;
}

// An unknown name yields the first edition rather than a failure.
const EditionCase& edition(const QString& name)
{
    for (const EditionCase& e : allEditions())
        if (e.name == name)
            return e;
    return allEditions().first();
}

class PageListTest : public WizardFixture, public ::testing::WithParamInterface<ListCase>
{
protected:
    // Each case gets its own edition installed before the window opens, so all tests of a case
    // start from that edition's menu.
    void SetUp() override
    {
        install(edition(GetParam().edition));
        openWindow();
    }
    // Both buttons must stay visible on every entry page; only their enabled state varies. A
    // failure message names the page it happened on.
    void expectEnds(bool previous, bool next)
    {
        EXPECT_TRUE(m_window->plBtnPrevious()->isVisible());
        EXPECT_TRUE(m_window->plBtnNext()->isVisible());
        EXPECT_EQ(m_window->plBtnPrevious()->isEnabled(), previous) << "前へ on " << activePage();
        EXPECT_EQ(m_window->plBtnNext()->isEnabled(), next) << "次へ on " << activePage();
    }
};

} // namespace

// A new entry runs in mode 0. It starts on page 1 with tab position 1, and its save target is the
// data folder, the year and the category's suffix.
TEST_P(PageListTest, NewEntryWalksTheListAndWritesTabPositionOnEveryPage)
{
    const ListCase& c = GetParam();
    startNew(c.category);
    EXPECT_EQ(dm().FOperationMode, 0);
    EXPECT_EQ(readText(tmp(), "GyoshuType"), code(c.category));
    EXPECT_EQ(pageList(), c.pages);
    EXPECT_EQ(activePage(), 1);
    expectEnds(false, true);
    EXPECT_TRUE(m_window->plBtnSuspend()->isVisible());
    EXPECT_TRUE(m_window->plBtnSuspend()->isEnabled());
    EXPECT_EQ(readTabPosition(tmp()), 1);
    EXPECT_EQ(m_window->savePage()->plKEdtTargetFilepath()->text(),
              dm().QX9DataFolder() + "/" + m_year + categoryFileSuffix(c.category));

    // Index 0 was checked above. The stored tab position is the page number, not the list index.
    // 次へ is disabled only at the last index: for velmar Buppin's seven pages that is i = 6, page
    // 25.
    for (int i = 1; i < c.pages.size(); ++i) {
        click(m_window->plBtnNext());
        ASSERT_EQ(activePage(), c.pages[i]);
        EXPECT_EQ(readTabPosition(tmp()), c.pages[i]);
        EXPECT_EQ(m_window->FtgtScrbx, m_window->page(c.pages[i])->scrollBox());
        expectEnds(true, i + 1 < c.pages.size());
    }
    // Positions are clamped: another move past the end stays on the save page.
    m_window->plBtnNextClick();
    EXPECT_EQ(activePage(), c.pages.last());
    // Walks back from the second-to-last index to index 0, checking the page and the stored
    // position at each step.
    for (int i = c.pages.size() - 2; i >= 0; --i) {
        click(m_window->plBtnPrevious());
        ASSERT_EQ(activePage(), c.pages[i]);
        EXPECT_EQ(readTabPosition(tmp()), c.pages[i]);
    }
    // Back on page 1, 前へ is disabled again and 次へ is enabled.
    expectEnds(false, true);
    // Moving never asks anything.
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

// Opening a file for correction runs in mode 2. It ignores the stored position: with velmar Koji
// the file holds 10, yet the entry starts on page 1.
TEST_P(PageListTest, CorrectionStartsOnTheFirstPageWhateverTabPositionHolds)
{
    const ListCase& c = GetParam();
    const QString file =
        writeQx9(m_dir.path() + "/in/data.qx9", code(c.category), QString::number(c.pages[4]));
    openForCorrection(file);
    EXPECT_EQ(dm().FOperationMode, 2);
    EXPECT_EQ(pageList(), c.pages);
    EXPECT_EQ(activePage(), 1);
    expectEnds(false, true);
}

// Resumption runs in mode 1 and honours the stored position. For velmar Koji, pages[4] is 10,
// which lies inside the list, so both ends are enabled.
TEST_P(PageListTest, ResumptionStartsOnTheStoredPage)
{
    const ListCase& c = GetParam();
    writeQx9(tmpsave(), code(c.category), QString::number(c.pages[4]));
    // The window is reopened so that the menu of the new window finds the suspended copy.
    closeWindow();
    openWindow();
    // Choosing the draft in the list is the answer: nothing more is asked.
    click(m_window->menuPage()->plBtnContinue());
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_EQ(dm().FOperationMode, 1);
    EXPECT_EQ(pageList(), c.pages);
    EXPECT_EQ(activePage(), c.pages[4]);
    expectEnds(true, true);
    // The suspended copy stays for another resumption.
    EXPECT_TRUE(QFile::exists(tmpsave()));
}

// No list in the cases has page 4, so the stored position cannot be used and the entry starts on
// page 1.
TEST_P(PageListTest, ResumingOnAPageOutsideTheListStartsAtItsFirstPage)
{
    const ListCase& c = GetParam();
    writeQx9(tmpsave(), code(c.category), "4"); // the forestry page is in no list
    closeWindow();
    openWindow();
    click(m_window->menuPage()->plBtnContinue());
    EXPECT_EQ(activePage(), 1);
    expectEnds(false, true);
}

// Print mode 4 shows only the menu page and the print page. Suspending is unavailable, and the
// print-page title and memo take their file-printing form.
TEST_P(PageListTest, PrintingFromAFileShowsThePrintPageWithTheMenuBehind)
{
    const ListCase& c = GetParam();
    const QString file = writeQx9(m_dir.path() + "/cd/data.qx9", code(c.category), "3");
    // The bytes are taken before opening, so that the end of the test can show the file was left
    // unchanged.
    const QByteArray before = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    openForPrint(file);
    EXPECT_EQ(dm().FOperationMode, 4);
    // The extra parentheses keep the comma of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(pageList(), (QList<int>{0, c.printPage}));
    EXPECT_EQ(activePage(), c.printPage);
    expectEnds(true, false);
    EXPECT_FALSE(m_window->plBtnSuspend()->isVisible());
    EXPECT_FALSE(m_window->plBtnSuspend()->isEnabled());
    auto* page = qobject_cast<PrintPage*>(m_window->page(c.printPage));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->titleLabel()->text().startsWith("提出書類印刷（"));
    EXPECT_FALSE(page->memo()->isVisible());

    // Going back reaches the menu. There the navigation buttons are hidden and the mode stays 4.
    click(m_window->plBtnPrevious());
    EXPECT_EQ(activePage(), 0);
    EXPECT_EQ(m_window->gyoshuTabSwitch(), QStringList{"0"});
    EXPECT_FALSE(m_window->plBtnPrevious()->isVisible());
    EXPECT_FALSE(m_window->plBtnNext()->isVisible());
    EXPECT_EQ(dm().FOperationMode, 4);
    // The chosen file is never written.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// Test names come out as edition_categoryword. Googletest accepts only letters, digits and
// underscores here, and every name must be unique.
INSTANTIATE_TEST_SUITE_P(Lists, PageListTest, ::testing::ValuesIn(listCases()),
                         [](const auto& info) {
                             return info.param.edition.toStdString() + "_" +
                                    categoryWord(info.param.category).toStdString();
                         });

// ---- Titles of the print pages by mode ----------------------------------------------

class PrintTitleTest : public WizardFixture, public ::testing::WithParamInterface<EditionCase>
{
};

// The print titles depend on the mode, not on the page: opening for print and starting a new entry
// retitle the Gyomu and Buppin print pages as well as the active one.
TEST_P(PrintTitleTest, TitlesAndMemosFollowTheMode)
{
    install(GetParam());
    openWindow();
    const bool darnow = GetParam().name == "darnow";
    // These numbers match the Koji print pages in listCases: 21 for velmar, and 22 for quell and
    // darnow.
    const int printPage = GetParam().name == "velmar" ? 21 : 22;
    auto* page = qobject_cast<PrintPage*>(m_window->page(printPage));
    auto* gyomu = qobject_cast<PrintPage*>(m_window->pageNamed("tbshtPrint_Gyomu"));
    auto* buppin = qobject_cast<PrintPage*>(m_window->pageNamed("tbshtPrint_Buppin"));
    // qobject_cast gives null for a missing page or one of another type, and either stops the test
    // here.
    ASSERT_TRUE(page && gyomu && buppin);

    openForPrint(writeQx9(m_dir.path() + "/cd/k.qx9", kGyoshuKoji));
    ASSERT_EQ(activePage(), printPage);
    EXPECT_EQ(page->titleLabel()->text(), "提出書類印刷（建設工事）");
    EXPECT_EQ(gyomu->titleLabel()->text(), "提出書類印刷（測量・建設コンサルタント等）");
    EXPECT_TRUE(page->memo()->isHidden());
    EXPECT_FALSE(page->documentPanel()->isHidden());

    // 前へ returns to the menu, which is where startNew begins.
    click(m_window->plBtnPrevious());
    startNew(GyoshuCategory::Koji);
    EXPECT_EQ(page->titleLabel()->text(), "提出データ確認用印刷（建設工事）");
    EXPECT_EQ(buppin->titleLabel()->text(), "提出データ確認用印刷（物品・役務の提供）");
    EXPECT_FALSE(page->memo()->isHidden());
    // Only darnow's memo opens with this sentence; the other editions' memos do not.
    EXPECT_EQ(page->memo()->text().startsWith("・確認用書類を間違えて"), darnow);
    // Darnow shows its document rows only when printing from a file.
    EXPECT_EQ(page->documentPanel()->isHidden(), darnow);
}

INSTANTIATE_TEST_SUITE_P(Editions, PrintTitleTest, ::testing::ValuesIn(allEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });

// ---- Index arithmetic --------------------------------------------------------------

class ArithmeticTest : public WizardFixture
{
};

// With velmar Buppin's list, tab index 3 is page 8, and page 13 sits at index 4. Indices are
// clamped: -5 gives the first page, 1, and 99 gives the last, 25. At the start the previous index
// is clamped to 0.
TEST_F(ArithmeticTest, PositionsAndPageIndicesAreClampedToTheList)
{
    install(allEditions()[0]);
    TMainFrame* w = openWindow();
    startNew(GyoshuCategory::Buppin); // 1, 2, 3, 8, 13, 24, 25
    EXPECT_EQ(w->TabIndexToPageIndex(-5), 1);
    EXPECT_EQ(w->TabIndexToPageIndex(3), 8);
    EXPECT_EQ(w->TabIndexToPageIndex(99), 25);
    EXPECT_EQ(w->PageIndexToTabIndex(13), 4);
    EXPECT_EQ(w->GetCurrentTabIndex(), 0);
    EXPECT_EQ(w->GetPreviousTabIndex(), 0);
    EXPECT_EQ(w->GetNextTabIndex(), 1);
    EXPECT_EQ(w->GetCurrentPageIndex(), 1);
}

// ---- Closing -----------------------------------------------------------------------

class CloseTest : public WizardFixture, public ::testing::WithParamInterface<EditionCase>
{
};

// Close asks the same Yes/No question whatever the page. Until answer(Yes) is called, the question
// is answered No, and a No leaves the window and its page as they were.
TEST_P(CloseTest, MidEntryEveryEditionAsksBeforeClosing)
{
    install(GetParam());
    TMainFrame* w = openWindow();
    startNew(GyoshuCategory::Koji);
    click(w->plBtnNext());
    ASSERT_EQ(activePage(), 2);
    // Cleared so that the count covers only the close questions, not the messages of starting the
    // entry.
    m_messages->clear();
    click(w->plBtnClose()); // answered No
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].text,
              "システムを終了してもよろしいですか？\r\n※未保存のデータは破棄されます");
    EXPECT_EQ(m_messages->messages[0].caption, "確認");
    EXPECT_EQ(m_messages->messages[0].icon, kvmsg::Icon::Information);
    EXPECT_EQ(m_messages->messages[0].buttons, kvmsg::Buttons::YesNo);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(activePage(), 2);
    // The title bar's close button asks the same question.
    w->close();
    EXPECT_EQ(m_messages->messages.size(), 2);
    EXPECT_TRUE(w->isVisible());
    // From here on questions are answered Yes, so the third question lets the window close.
    m_messages->answer(kvmsg::Answer::Yes);
    click(w->plBtnClose());
    EXPECT_EQ(m_messages->messages.size(), 3);
    EXPECT_FALSE(w->isVisible());
}

// Velmar closes its menu without a question. The other editions ask, without the line about
// unsaved data.
TEST_P(CloseTest, OnTheMenuPageOnlyQuellAndDarnowAsk)
{
    install(GetParam());
    const bool asks = GetParam().name != "velmar";
    TMainFrame* w = openWindow();
    if (asks) {
        click(w->plBtnClose()); // answered No
        ASSERT_EQ(m_messages->messages.size(), 1);
        EXPECT_EQ(m_messages->messages[0].text, "システムを終了してもよろしいですか？");
        EXPECT_TRUE(w->isVisible());
        m_messages->answer(kvmsg::Answer::Yes);
    }
    click(w->plBtnClose());
    EXPECT_FALSE(w->isVisible());
    // The two messages are the question answered No and the one answered Yes.
    EXPECT_EQ(m_messages->messages.size(), asks ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, CloseTest, ::testing::ValuesIn(allEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });
