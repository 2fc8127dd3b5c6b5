// Arriving on a page by 次へ or 前へ (Alt+→ and Alt+← are their shortcuts), the keys typed
// next go into the page's first field; Ctrl+S writes the working copy there.
#include "WizardFixture.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

namespace {

class ArrivalTest : public WizardFixture, public ::testing::WithParamInterface<EditionCase>
{
protected:
    void SetUp() override
    {
        install(GetParam());
        openWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }

    // The focus is on a field of the active page that takes typing: its first field, or
    // a cell of its grid that takes a value.
    void expectArrived(const char* how)
    {
        SCOPED_TRACE(std::string(how) + " to page " + std::to_string(activePage()));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        WizardPage* page = m_window->activePage();
        EXPECT_TRUE(page->isAncestorOf(focus)) << focus->objectName().toStdString();
        if (auto* grid = qobject_cast<KvGrid*>(focus)) {
            EXPECT_TRUE(grid->isEditableCell(grid->currentRow(), grid->currentColumn()));
            return;
        }
        QWidget* first = page->firstInput();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first == focus || first->isAncestorOf(focus))
            << focus->objectName().toStdString() << " instead of "
            << first->objectName().toStdString();
    }
};

} // namespace

TEST_P(ArrivalTest, EveryPageOfEveryCategoryTakesTheKeysOnArrival)
{
    for (GyoshuCategory category : m_window->tables().menuCategories) {
        SCOPED_TRACE(int(category));
        startNew(category);
        expectArrived("new entry");
        const QList<int> pages = pageList();
        // Alt+arrows click these buttons (their shortcuts), so the arrival is the same.
        for (int i = 1; i < pages.size(); ++i) {
            click(m_window->plBtnNext());
            ASSERT_EQ(activePage(), pages.at(i));
            expectArrived("次へ");
        }
        for (int i = int(pages.size()) - 2; i >= 0; --i) {
            click(m_window->plBtnPrevious());
            ASSERT_EQ(activePage(), pages.at(i));
            expectArrived("前へ");
        }
        // Back to the menu for the next category, as a user would: close the entry.
        m_window->plbtnQX9Save_gotoTopClick();
    }
}

TEST_P(ArrivalTest, CtrlSWritesTheWorkingCopyAndSaysSo)
{
    startNew(GyoshuCategory::Koji);
    auto* name = m_window->findChild<QLineEdit*>(QStringLiteral("plKEdtShogoMeisho1"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("abc"));
    EXPECT_NE(readText(tmp(), QStringLiteral("ShogoMeisho")), QStringLiteral("abc"));
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readText(tmp(), QStringLiteral("ShogoMeisho")), QStringLiteral("abc"));
    EXPECT_TRUE(m_window->statusBar()->currentMessage().startsWith(
        QStringLiteral("入力内容を作業用ファイルに保存しました")));
    EXPECT_TRUE(name->hasFocus());
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Editions, ArrivalTest, ::testing::ValuesIn(allEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });
