// Input behaviour: Enter moves on as Tab does, the wheel scrolls the page, and the
// keyboard reaches every button.
#include "WizardFixture.h"

#include "wizard/MenuPage.h"
#include "wizard/SavePage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

namespace {

// A tall entry page with one field of every kind the wiring tells apart.
class InputPage : public WizardPage
{
public:
    // Fields are added in grid rows 0 to 7, and the Enter test expects focus to follow that order.
    InputPage(TMainFrame& frame, const PageSpec& spec) : WizardPage(frame, spec)
    {
        // Each field gets the same object name and accessible name. This lets the tab walk find it
        // by name and the accessibility test see it as labelled.
        auto add = [this](QWidget* w, const char* name, int row) {
            w->setObjectName(name);
            w->setAccessibleName(name);
            gridLayout()->addWidget(w, row, 0);
            return w;
        };
        e1 = static_cast<QLineEdit*>(add(new QLineEdit(gridPanel()), "edt1", 0));
        e2 = static_cast<QLineEdit*>(add(new QLineEdit(gridPanel()), "edt2", 1));
        combo = static_cast<QComboBox*>(add(new QComboBox(gridPanel()), "cmb1", 2));
        combo->addItems({"1 一", "2 二", "3 三"});
        radio = static_cast<QRadioButton*>(add(new QRadioButton("有", gridPanel()), "rdbtn1", 3));
        // This object name puts the field among the listed exceptions that keep their Enter.
        foreign =
            static_cast<QLineEdit*>(add(new QLineEdit(gridPanel()), "plKEdtGaishiKokumei1", 4));
        memo = static_cast<QPlainTextEdit*>(add(new QPlainTextEdit(gridPanel()), "memo1", 5));
        keeper = static_cast<QLineEdit*>(add(new QLineEdit(gridPanel()), "edtKeeper", 6));
        // The property marks a field whose Enter must not move the focus, as a grid editor's does.
        keeper->setProperty("kvEnterKeepsOwn", true);
        last = static_cast<QLineEdit*>(add(new QLineEdit(gridPanel()), "edtLast", 7));
        // A 3000-pixel panel makes the page scroll, which the wheel test needs.
        gridPanel()->setMinimumHeight(3000);
    }
    QLineEdit* e1;
    QLineEdit* e2;
    QComboBox* combo;
    QRadioButton* radio;
    QLineEdit* foreign;
    QPlainTextEdit* memo;
    QLineEdit* keeper;
    QLineEdit* last;
};

class InputTest : public WizardFixture
{
protected:
    void SetUp() override
    {
        install(allEditions()[0]);
        EditionTables tables = m_edition.tables();
        // The input page replaces page 1 in the first edition, and its pointer is kept when it is
        // built.
        tables.pageMakers.insert("tbshtHonten", [this](TMainFrame& f, const PageSpec& s) {
            return m_page = new InputPage(f, s);
        });
        openWindow(tables);
        // The entry pages are built after the window; these tests use them from the menu on.
        m_window->buildAllPages();
        // The window must be active for focus changes and key clicks to reach its widgets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }

    // Enter in the focused field; the move follows once the key is through.
    void pressEnter()
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Sends one vertical wheel step at (5,5) in the receiver and returns the input page's scroll
    // position afterwards.
    int wheel(QWidget* receiver, int delta)
    {
        QWheelEvent event(QPointF(5, 5), receiver->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Each call gets a new timestamp. Events with equal timestamps count as copies of one
        // step.
        event.setTimestamp(++m_time);
        QApplication::sendEvent(receiver, &event);
        return m_page->scrollBox()->verticalScrollBar()->value();
    }

    InputPage* m_page = nullptr;
    // The timestamp counter starts at 1000 and grows by one per wheel step.
    ulong m_time = 1000;
};

} // namespace

TEST_F(InputTest, EnterMovesOnInPlainFieldsAndKeepsItsMeaningElsewhere)
{
    startNew(GyoshuCategory::Koji);
    ASSERT_EQ(activePage(), 1);
    m_page->e1->setFocus();
    ASSERT_TRUE(m_page->e1->hasFocus());

    pressEnter();
    // Enter moves focus row by row through the line edits, the combo box and the radio button.
    EXPECT_TRUE(m_page->e2->hasFocus());
    pressEnter();
    EXPECT_TRUE(m_page->combo->hasFocus());
    pressEnter();
    EXPECT_TRUE(m_page->radio->hasFocus());
    pressEnter();
    EXPECT_TRUE(m_page->foreign->hasFocus());
    // The listed exceptions keep their Enter.
    pressEnter();
    EXPECT_TRUE(m_page->foreign->hasFocus());

    // A memo takes the line break.
    m_page->memo->setFocus();
    QTest::keyClicks(m_page->memo, "a");
    pressEnter();
    QTest::keyClicks(m_page->memo, "b");
    EXPECT_TRUE(m_page->memo->hasFocus());
    // The memo keeps the line break between the two typed letters.
    EXPECT_EQ(m_page->memo->toPlainText(), "a\nb");

    // So does a field marked by its page (a grid editor).
    m_page->keeper->setFocus();
    pressEnter();
    EXPECT_TRUE(m_page->keeper->hasFocus());
}

TEST_F(InputTest, EnterOnTheSavePageMovesNothing)
{
    startNew(GyoshuCategory::Buppin);
    while (m_window->plBtnNext()->isEnabled())
        click(m_window->plBtnNext());
    QLineEdit* path = m_window->savePage()->plKEdtTargetFilepath();
    path->setFocus();
    ASSERT_TRUE(path->hasFocus());
    pressEnter();
    // On the save page, Enter leaves focus in the path field.
    EXPECT_TRUE(path->hasFocus());
}

TEST_F(InputTest, TheWheelScrollsTheCurrentPageBy32WhereverThePointerIs)
{
    startNew(GyoshuCategory::Koji);
    ASSERT_EQ(m_window->FtgtScrbx, m_page->scrollBox());
    QScrollBar* bar = m_page->scrollBox()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200);
    ASSERT_EQ(bar->value(), 0);

    // One notch down (−120) moves 32 pixels, from whichever widget receives it.
    EXPECT_EQ(wheel(m_page->titleLabel(), -120), 32);
    EXPECT_EQ(wheel(m_page->e1, -120), 64);
    // Over empty space the scroll box gets the wheel itself and must not add its own step.
    EXPECT_EQ(wheel(m_page->scrollBox()->viewport(), -120), 96);
    // Positive deltas scroll back up by the same 32.
    EXPECT_EQ(wheel(m_page->memo->viewport(), 120), 64);
    EXPECT_EQ(wheel(bar, 120), 32);
    // A closed list that the pointer passes keeps its choice.
    m_page->combo->setCurrentIndex(1);
    EXPECT_EQ(wheel(m_page->combo, -120), 64);
    // The combo box passes the step to the page and keeps index 1.
    EXPECT_EQ(m_page->combo->currentIndex(), 1);
    // Copies of one step travelling to the parents scroll once.
    QWheelEvent event(QPointF(5, 5), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(++m_time);
    QApplication::sendEvent(m_page->e2, &event);
    QWheelEvent copy(QPointF(9, 9), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // The copy carries the same timestamp, so 64 grows only to 96, not to 128.
    copy.setTimestamp(m_time);
    QApplication::sendEvent(m_page->gridPanel(), &copy);
    EXPECT_EQ(bar->value(), 96);
    // The position stops at the ends.
    EXPECT_EQ(wheel(m_page->e1, 120), 64);
    EXPECT_EQ(wheel(m_page->e1, 120), 32);
    EXPECT_EQ(wheel(m_page->e1, 120), 0);
    EXPECT_EQ(wheel(m_page->e1, 120), 0);
}

TEST_F(InputTest, OnTheMenuTheWheelDoesNothing)
{
    EXPECT_EQ(m_window->FtgtScrbx, nullptr);
    // The input page is set to 0, so any scroll leaking from the menu would show.
    m_page->scrollBox()->verticalScrollBar()->setValue(0);
    wheel(m_window->menuPage()->plBtnNew(), -120);
    wheel(m_window->menuPage()->scrollBox()->viewport(), -120);
    EXPECT_EQ(m_window->menuPage()->scrollBox()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(m_page->scrollBox()->verticalScrollBar()->value(), 0);
}

namespace {

QSet<QString> tabWalk(QWidget* start, int presses = 40)
{
    QSet<QString> seen;
    // Focus starts with the Tab reason. Each of up to 40 presses then records the focused widget's
    // object name, and the walk stops if nothing has focus.
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < presses; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        seen.insert(focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return seen;
}

} // namespace

TEST_F(InputTest, TabReachesEveryButtonOfTheMenuAndTheSavePage)
{
    QSet<QString> seen = tabWalk(m_window->menuPage()->plBtnNew());
    for (const char* name : {"plBtnNew", "plBtnPrint", "plBtnFileOpen", "plBtnClose"})
        EXPECT_TRUE(seen.contains(name)) << name;

    click(m_window->menuPage()->plBtnNew());
    // Choosing New puts focus on the first category button.
    EXPECT_TRUE(m_window->menuPage()->categoryButton(GyoshuCategory::Koji)->hasFocus());
    seen = tabWalk(m_window->menuPage()->categoryButton(GyoshuCategory::Koji));
    for (const char* name : {"plBtnNew_koji", "plBtnNew_consultant", "plBtnNew_kenchikubutsu",
                             "plBtnNew_buppin", "plBtnBack", "plBtnClose"})
        EXPECT_TRUE(seen.contains(name)) << name;

    click(m_window->menuPage()->categoryButton(GyoshuCategory::Buppin));
    while (m_window->plBtnNext()->isEnabled())
        click(m_window->plBtnNext());
    // Saving first enables the way back to the top. Disabled buttons cannot take focus, so without
    // this the tab walk would not reach it.
    click(m_window->savePage()->plbtnQX9Save_Save());
    seen = tabWalk(m_window->savePage()->plKEdtTargetFilepath());
    for (const char* name :
         {"plKEdtTargetFilepath", "plButton416", "plbtnQX9Save_Save", "plbtnQX9Save_LabelPrint",
          "plbtnQX9Save_gotoTop", "plBtnPrevious", "plBtnSuspend", "plBtnClose"})
        EXPECT_TRUE(seen.contains(name)) << name;
}

TEST_F(InputTest, CharactersXmlCannotCarryAreDroppedFromPastedAndComposedText)
{
    const struct
    {
        const char* name;
        std::function<void(QLineEdit*, const QString&)> enter;
    } ways[] = {
        {"pasted",
         [](QLineEdit* e, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
         }},
        {"from the input method",
         [](QLineEdit* e, const QString& text) {
             QInputMethodEvent commit;
             commit.setCommitString(text);
             QApplication::sendEvent(e, &commit);
         }},
    };
    const struct
    {
        QString entered;
        QString shown;
        int cursor; // after entering at position 1 of "xy"
    } texts[] = {
        {QStringLiteral("A\u0001B\u001FC\uFFFED\uFFFF"), QStringLiteral("xABCDy"), 5},
        {QStringLiteral("全\u0008角"), QStringLiteral("x全角y"), 3},
        {QStringLiteral("\u0002"), QStringLiteral("xy"), 1},
        {QStringLiteral("申請 ok"), QStringLiteral("x申請 oky"), 6},
    };
    for (const auto& way : ways) {
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(way.name) + " " + t.shown.toStdString());
            // The field that keeps its Enter is filtered just like a plain field.
            for (QLineEdit* edit : {m_page->e1, m_page->keeper}) {
                edit->setText(QStringLiteral("xy"));
                edit->setFocus();
                edit->setCursorPosition(1);
                way.enter(edit, t.entered);
                EXPECT_EQ(edit->text(), t.shown);
                EXPECT_EQ(edit->cursorPosition(), t.cursor);
            }
        }
    }

    // A field made after the window, as a grid's cell editor is, is covered too.
    auto* later = new QLineEdit(m_page->gridPanel());
    m_page->gridLayout()->addWidget(later, 8, 0);
    later->show();
    later->setFocus();
    // The text is entered by pasting, and the control character must be removed.
    ways[0].enter(later, QStringLiteral("a\u0001b"));
    EXPECT_EQ(later->text(), QStringLiteral("ab"));
}

namespace {

// Sends a key as the user presses it, shortcuts included, to whatever has the focus.
void pressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

} // namespace

TEST_F(InputTest, AltArrowsMoveBetweenPagesFromInsideAField)
{
    startNew(GyoshuCategory::Buppin);
    ASSERT_EQ(activePage(), 1);
    // Captions unchanged; the tooltips tell the keys.
    EXPECT_EQ(m_window->plBtnPrevious()->text(), "前へ");
    EXPECT_EQ(m_window->plBtnNext()->text(), "次へ");
    EXPECT_TRUE(m_window->plBtnPrevious()->toolTip().contains("Alt+←"));
    EXPECT_TRUE(m_window->plBtnNext()->toolTip().contains("Alt+→"));

    m_page->e1->setFocus();
    QTest::keyClicks(m_page->e1, "abc");
    pressKeys(Qt::Key_Right, Qt::AltModifier);
    // The page move may follow the key only after event processing, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return activePage() == 2; }, 2000));
    pressKeys(Qt::Key_Left, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return activePage() == 1; }, 2000));
    // Moving away and back keeps what was typed on page 1.
    EXPECT_EQ(m_page->e1->text(), "abc");
    // On the first page 前へ is disabled, and so is its key.
    m_page->e1->setFocus();
    pressKeys(Qt::Key_Left, Qt::AltModifier);
    // A short wait gives any page move time to happen before the test checks that none did.
    QTest::qWait(300);
    EXPECT_EQ(activePage(), 1);
}

TEST_F(InputTest, CtrlSSavesOnTheSavePageOnly)
{
    startNew(GyoshuCategory::Buppin);
    m_page->e1->setFocus();
    pressKeys(Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(300);
    // Ctrl+S on an entry page must show no message at all.
    EXPECT_TRUE(m_messages->messages.isEmpty()) << "nothing saved from an entry page";

    while (m_window->plBtnNext()->isEnabled())
        click(m_window->plBtnNext());
    QPushButton* save = m_window->savePage()->plbtnQX9Save_Save();
    EXPECT_EQ(save->text(), "保存");
    EXPECT_TRUE(save->toolTip().contains("Ctrl+S"));
    // Focus is inside the path field, so the shortcut must work from within a field.
    m_window->savePage()->plKEdtTargetFilepath()->setFocus();
    pressKeys(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_messages->saw("処理が完了しました"); }, 2000));
    EXPECT_TRUE(QFile::exists(m_window->savePage()->plKEdtTargetFilepath()->text()));
}
