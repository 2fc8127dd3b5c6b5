// The entry pages' input widgets: kana reading capture, postal code mask, amount field,
// date field with an empty state.
#include "pagerows/ImeMode.h"
#include "shell/Messages.h"
#include "support/Printers.h"
#include "support/TypeKeys.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/DigitInput.h"
#include "widgets/KanaEdit.h"
#include "widgets/KatakanaEdit.h"
#include "widgets/PostalCodeEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMainWindow>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One input-method event: the text it shows under composition and the text it commits.
struct ImStep
{
    // The composing text the input method shows. An empty value ends or clears the composition.
    QString preedit;
    // The text the input method commits. A null value means no commit, which is different from an
    // empty commit.
    QString commit;
};

void sendIm(QWidget* target, const ImStep& step)
{
    // The event carries no attributes, only the preedit text.
    QInputMethodEvent event(step.preedit, {});
    // A commit string is set only when it is not null. {} therefore sends a pure preedit update,
    // while an empty preedit with no commit cancels the composition.
    if (!step.commit.isNull())
        event.setCommitString(step.commit);
    QApplication::sendEvent(target, &event);
}

// Types as a user does: ASCII through the keyboard, anything else committed by the input
// method one character at a time.
void typeText(QWidget* target, const QString& text)
{
    for (const QChar ch : text) {
        // ASCII goes through key clicks, so validators and key handlers see real keys. Any other
        // character is sent as its own commit, so "１２３" becomes three commits.
        if (ch.unicode() < 0x80)
            QTest::keyClick(target, ch.toLatin1());
        else
            sendIm(target, {{}, QString(ch)});
    }
}

// A window with the widget under test and a plain edit after it, shown and active so
// that focus moves as it does for a user.
class FocusWindow
{
public:
    // Builds the window with an empty vertical layout. The trailing edit is created here but added
    // only in show(), so it always comes after the widgets under test.
    FocusWindow()
    {
        auto* central = new QWidget;
        central->setLayout(new QVBoxLayout);
        m_window.setCentralWidget(central);
        // Calling statusBar() creates the bar that status() reads.
        m_window.statusBar();
        m_next = new QLineEdit;
    }
    // Widgets go into the layout in call order. The widget is returned with its own type, so the
    // caller keeps a typed pointer.
    template <class W> W* add(W* widget)
    {
        m_window.centralWidget()->layout()->addWidget(widget);
        return widget;
    }
    void show()
    {
        // Adding the plain edit last makes Tab from the widget under test go to it.
        m_window.centralWidget()->layout()->addWidget(m_next);
        m_window.show();
        m_window.activateWindow();
        // If the window never becomes active, the assertion only ends show(). The calling test
        // carries on without focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        // The widget under test starts without the focus, as a field the user has not
        // reached yet.
        m_next->setFocus();
    }
    QWidget* window() { return &m_window; }
    QLineEdit* next() { return m_next; }
    // What the window's status bar says.
    QString status() const { return m_window.statusBar()->currentMessage(); }

private:
    QMainWindow m_window;
    QLineEdit* m_next;
};

// ---- kana edit ----------------------------------------------------------------------

struct KanaCase
{
    const char* name;
    // Input-method events sent to the edit in this order.
    std::vector<ImStep> steps;
    // The name edit's text after the last step.
    QString text;
    // The text expected in the reading field. An empty value means no reading was taken.
    QString reading;
};

class KanaEditCompositions : public ::testing::TestWithParam<KanaCase>
{
};

TEST_P(KanaEditCompositions, ReadingFollowsTheComposition)
{
    const KanaCase& c = GetParam();
    QLineEdit reading;
    KanaEdit edit;
    // The reading field is attached before any event, because only compositions seen while it is
    // set can produce a reading.
    edit.setOutputEdit(&reading);
    for (const ImStep& step : c.steps)
        sendIm(&edit, step);
    EXPECT_EQ(edit.text(), c.text);
    EXPECT_EQ(reading.text(), c.reading);
}

// Each case's name becomes the name of its parameterised test.
INSTANTIATE_TEST_SUITE_P(
    Cases, KanaEditCompositions,
    ::testing::Values(
        KanaCase{"ConvertedName",
                 {{"y", {}},
                  {"や", {}},
                  {"やm", {}},
                  {"やま", {}},
                  {"やまd", {}},
                  {"やまだ", {}},
                  {"山田", {}},
                  {"", "山田"}},
                 "山田",
                 "ヤマダ"},
        KanaCase{"SecondCompositionAppends",
                 {{"やまだ", {}}, {"", "山田"}, {"たろう", {}}, {"太郎", {}}, {"", "太郎"}},
                 "山田太郎",
                 "ヤマダタロウ"},
        KanaCase{"RomajiIsNoReading", {{"yamad", {}}, {"", "yamada"}}, "yamada", ""},
        KanaCase{"CancelledCompositionLeavesNothing",
                 {{"やま", {}}, {"", {}}, {"ABC", {}}, {"", "ABC"}},
                 "ABC",
                 ""},
        KanaCase{"KanaCommittedDirectly", {{"", "さんぷる"}}, "さんぷる", "サンプル"},
        KanaCase{"HalfWidthKatakana", {{"ｻﾝﾌﾟﾙ", {}}, {"", "ｻﾝﾌﾟﾙ"}}, "ｻﾝﾌﾟﾙ", "サンプル"},
        KanaCase{"SmallKanaAndLongMark",
                 {{"きょーと", {}}, {"キョート", {}}, {"", "キョート"}},
                 "キョート",
                 "キョート"},
        // The commit event may open the next composition in the same breath.
        KanaCase{"CommitWithNextPreedit",
                 {{"とうきょう", {}}, {"たろう", "東京"}, {"", "太郎"}},
                 "東京太郎",
                 "トウキョウタロウ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KanaEdit, ReadingFieldKeepsWhatTheUserTyped)
{
    QLineEdit reading;
    KanaEdit edit;
    edit.setOutputEdit(&reading);
    sendIm(&edit, {"やまだ", {}});
    sendIm(&edit, {"", "山田"});
    // The user corrects the reading and adds the separating blank before the first name.
    reading.setText(QStringLiteral("ヤマタ　"));
    sendIm(&edit, {"たろう", {}});
    sendIm(&edit, {"", "太郎"});
    // Only the new composition's reading is appended, after the user's corrected text. The field
    // is extended, never rebuilt from the name.
    EXPECT_EQ(reading.text(), QStringLiteral("ヤマタ　タロウ"));
}

TEST(KanaEdit, WithoutReadingFieldIsAPlainEdit)
{
    KanaEdit edit;
    // With no reading field attached, the edit must still report each change of its stored text.
    QSignalSpy changed(&edit, &KanaEdit::storedTextChanged);
    sendIm(&edit, {"やまだ", {}});
    sendIm(&edit, {"", "山田"});
    // A digit typed on the keyboard is appended after the committed name.
    QTest::keyClicks(&edit, "1");
    EXPECT_EQ(edit.storedText(), QStringLiteral("山田1"));
    EXPECT_FALSE(changed.isEmpty());

    // A reading field that goes away turns the edit back into a plain one.
    auto reading = std::make_unique<QLineEdit>();
    edit.setOutputEdit(reading.get());
    // The reading field is destroyed while the edit still refers to it. The next composition must
    // neither use it nor stop the typing.
    reading.reset();
    sendIm(&edit, {"た", {}});
    sendIm(&edit, {"", "田"});
    EXPECT_EQ(edit.outputEdit(), nullptr);
    EXPECT_EQ(edit.text(), QStringLiteral("山田1田"));
}

TEST(KanaEdit, ReadOnlyEditTakesNoReading)
{
    QLineEdit reading;
    KanaEdit edit;
    edit.setOutputEdit(&reading);
    // A read-only edit takes no input, so no reading may reach the output field either.
    edit.setReadOnly(true);
    sendIm(&edit, {"やまだ", {}});
    sendIm(&edit, {"", "山田"});
    EXPECT_TRUE(reading.text().isEmpty());
}

TEST(KatakanaEdit, LeavingTheFieldGivesFullWidthKatakana)
{
    const struct
    {
        const char* typed;
        const char* left;
    } cases[] = {
        {"さんぷる　たろう", "サンプル　タロウ"},
        {"ｻﾝﾌﾟﾙ ﾀﾛｳ", "サンプル タロウ"}, // voiced and semi-voiced marks joined
        {"ｶﾞｯｺｳ", "ガッコウ"},
        {"だいひょうとりしまりやく", "ダイヒョウトリシマリヤク"},
        {"ゝゞ", "ヽヾ"},
        {"サンプル", "サンプル"},
        // Anything else is left for the check before saving to report.
        {"Sample ｻﾝﾌﾟﾙ 1", "Sample サンプル 1"},
        {"山田たろう", "山田タロウ"},
        {"", ""},
    };
    FocusWindow window;
    // One window serves every case. Each case clears the edit and gives it the focus again.
    auto* edit = window.add(new KatakanaEdit);
    window.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        edit->clear();
        edit->setFocus(Qt::TabFocusReason);
        typeText(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed)) << "unchanged while typing";
        // Conversion happens when the focus leaves, so the text is checked only after the next
        // field has taken the focus.
        window.next()->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.left));
    }
}

struct ImeCase
{
    // The mode given to setImeMode.
    ImeMode mode;
    // Whether the widget's input method attribute must be on for that mode.
    bool enabled;
    // The bits of the two Latin hints that must be set, and no others.
    Qt::InputMethodHints latinHints;
};

TEST(ImeMode, SwitchesTheInputMethodPerField)
{
    const ImeCase cases[] = {
        {ImeMode::Disabled, false, Qt::ImhLatinOnly},
        {ImeMode::Closed, true, Qt::ImhPreferLatin},
        {ImeMode::Hiragana, true, {}},
        {ImeMode::Katakana, true, {}},
    };
    // The mask of the two Latin hints. Each mode must set exactly its own bits within this pair.
    const Qt::InputMethodHints latin = Qt::ImhLatinOnly | Qt::ImhPreferLatin;
    KanaEdit edit;
    // An unrelated hint is set beforehand. The check inside the loop shows that each mode change
    // touches only the Latin bits and keeps this one.
    edit.setInputMethodHints(edit.inputMethodHints() | Qt::ImhNoPredictiveText);
    for (const ImeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        edit.setImeMode(c.mode);
        EXPECT_EQ(edit.testAttribute(Qt::WA_InputMethodEnabled), c.enabled);
        EXPECT_EQ(edit.inputMethodHints() & latin, c.latinHints);
        EXPECT_TRUE(edit.inputMethodHints() & Qt::ImhNoPredictiveText);
    }
}

// ---- postal code --------------------------------------------------------------------

TEST(PostalCodeEdit, TypedDigitsGiveTheSevenCharacterForm)
{
    const struct
    {
        const char* keys;
        const char* shown;
        const char* stored;
    } cases[] = {
        {"", "___-____", "       "},          {"12", "12_-____", "12     "},
        {"123", "123-____", "123    "},       {"1234567", "123-4567", "1234567"},
        {"123-4567", "123-4567", "1234567"},  {"12a3x4", "123-4___", "1234   "},
        {"123456789", "123-4567", "1234567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        PostalCodeEdit edit;
        QTest::keyClicks(&edit, QString::fromUtf8(c.keys));
        EXPECT_EQ(edit.displayText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(edit.storedText(), QString::fromUtf8(c.stored));
    }
}

TEST(PostalCodeEdit, StoredValueReadsBackIntoTheMask)
{
    const struct
    {
        const char* stored;
        const char* shown;
        const char* again;
    } cases[] = {
        {"123    ", "123-____", "123    "},  {"1234567", "123-4567", "1234567"},
        {"", "___-____", "       "},         {"       ", "___-____", "       "},
        {"12 4 6 ", "12_-4_6_", "12 4 6 "}, // gaps stay where they were
        {"123-4567", "123-4567", "1234567"}, {"123", "123-____", "123    "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PostalCodeEdit edit;
        edit.setStoredText(QString::fromUtf8(c.stored));
        EXPECT_EQ(edit.displayText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(edit.storedText(), QString::fromUtf8(c.again));
    }
}

TEST(PostalCodeEdit, SignalsOnlyRealChanges)
{
    PostalCodeEdit edit;
    QSignalSpy changed(&edit, &PostalCodeEdit::storedTextChanged);
    // Setting the same blank value the empty mask already holds sends no signal.
    edit.setStoredText(QStringLiteral("       "));
    EXPECT_EQ(changed.count(), 0);
    // Home puts the cursor at the first position, so the digit lands there and the stored text
    // becomes "1" plus six blanks.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "1");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("1      "));
    // A changed value set from code signals too, not only one that was typed.
    edit.setStoredText(QStringLiteral("9876543"));
    EXPECT_EQ(changed.count(), 2);
}

// ---- amount field -------------------------------------------------------------------

class CalcEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_edit = m_window.add(new CalcEdit);
        m_window.show();
    }
    // Entering with the Tab reason matters: EditingShowsThePlainNumber relies on a Tab entry
    // selecting the whole text.
    void enter() { m_edit->setFocus(Qt::TabFocusReason); }
    void leave() { m_window.next()->setFocus(Qt::TabFocusReason); }

    FocusWindow m_window;
    CalcEdit* m_edit = nullptr;
};

TEST_F(CalcEditTest, TypedAmountIsShownGroupedAndStoredPlain)
{
    const struct
    {
        const char* typed;
        const char* shown;
        const char* stored;
    } cases[] = {
        {"1234567", "1,234,567", "1234567"},
        {"999", "999", "999"},
        {"-1234", "-1,234", "-1234"},
        // Digits and a leading minus only: no decimals, no letters, no units.
        {"1234.5", "12,345", "12345"},
        {"-0.4", "-4", "-4"},
        {"007", "7", "7"},
        // 17 digits are more than a double holds: no digit may change.
        {"12345678901234567", "12,345,678,901,234,567", "12345678901234567"},
        {"99999999999999999", "99,999,999,999,999,999", "99999999999999999"},
        {"12a", "12", "12"},
        {"1,2a", "12", "12"},
        {"12abc34", "1,234", "1234"},
        {"約85万", "85", "85"},
        {"1-2", "12", "12"},
        {"-", "", ""},
        // Typed with the input method on: full-width digits, commas and minus.
        {"１２３４", "1,234", "1234"},
        {"１，２３４", "1,234", "1234"},
        {"－５０", "-50", "-50"},
        {"ー１０", "-10", "-10"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from an empty stored value set from code, not from what the previous
        // case left.
        m_edit->setStoredText(QString());
        enter();
        typeText(m_edit, QString::fromUtf8(c.typed));
        // The stored value is already plain while the field has the focus, before leaving.
        EXPECT_EQ(m_edit->storedText(), QString::fromUtf8(c.stored));
        leave();
        // Grouping appears in the text only once the focus has left.
        EXPECT_EQ(m_edit->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(m_edit->storedText(), QString::fromUtf8(c.stored));
    }
}

TEST_F(CalcEditTest, EditingShowsThePlainNumber)
{
    // A stored value given with separators is stored plain, but shown grouped while the field has
    // no focus.
    m_edit->setStoredText(QStringLiteral("1,234,567"));
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("1234567"));
    EXPECT_EQ(m_edit->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(m_edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    enter();
    // Entering the field removes the separators, so the user edits the bare digits.
    EXPECT_EQ(m_edit->text(), QStringLiteral("1234567"));
    // Tab selects the whole number, so typing replaces it.
    QTest::keyClicks(m_edit, "42");
    leave();
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("42"));
}

TEST_F(CalcEditTest, RefusesMoreThanSeventeenCharacters)
{
    enter();
    // Eighteen digits are typed; the eighteenth is refused.
    QTest::keyClicks(m_edit, "123456789012345678");
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("12345678901234567"));
    leave();
    m_edit->setStoredText(QString());
    enter();
    // Commas do not count; full-width digits count as the digits they become.
    QTest::keyClicks(m_edit, "-1,234,567,890,123,456,7");
    // The minus counts as a character. The minus and 16 digits reach 17, so the final 7 is
    // refused.
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("-1234567890123456"));
    m_edit->setStoredText(QString());
    // Eighteen full-width digits arrive as single commits, and the last one is refused as well.
    typeText(m_edit, QStringLiteral("１２３４５６７８９０１２３４５６７８"));
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("12345678901234567"));
}

TEST_F(CalcEditTest, InputMethodCommitsBecomeHalfWidth)
{
    enter();
    // The input method shows the digits under composition, then commits them.
    sendIm(m_edit, {QStringLiteral("１２"), {}});
    sendIm(m_edit, {{}, QStringLiteral("１２")});
    sendIm(m_edit, {{}, QStringLiteral("，３４５")});
    // While the field has the focus, the committed full-width comma stays in the text as a
    // half-width comma. It is dropped from the stored value, as the later check shows.
    EXPECT_EQ(m_edit->text(), QStringLiteral("12,345"));
    // A commit with no digit in it is refused whole and leaves the text as it was.
    sendIm(m_edit, {{}, QStringLiteral("万円")});
    EXPECT_EQ(m_edit->text(), QStringLiteral("12,345"));
    leave();
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("12345"));
    EXPECT_EQ(m_edit->text(), QStringLiteral("12,345"));
}

TEST_F(CalcEditTest, StoredTextThatIsNoNumberIsShownAsStored)
{
    // Files written before the field took digits only may hold anything.
    m_edit->setStoredText(QStringLiteral("約85万"));
    // Stored text that is not a number is shown untouched, with no grouping, both outside and
    // inside the field.
    EXPECT_EQ(m_edit->text(), QStringLiteral("約85万"));
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("約85万"));
    enter();
    EXPECT_EQ(m_edit->text(), QStringLiteral("約85万"));
    leave();
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("約85万"));
    // Replacing it, the user is held to digits again.
    enter();
    m_edit->selectAll();
    // Once the old text is replaced, the letter is refused and only "850" is kept.
    QTest::keyClicks(m_edit, "850x");
    leave();
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("850"));
}

TEST_F(CalcEditTest, PastedSeparatorsAreNotStored)
{
    // A pasted grouped number is accepted. Its commas are dropped from the stored value and come
    // back only in the display.
    QApplication::clipboard()->setText(QStringLiteral("1,234"));
    enter();
    m_edit->paste();
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("1234"));
    leave();
    EXPECT_EQ(m_edit->text(), QStringLiteral("1,234"));
    // A pasted text with anything but a number in it is refused whole.
    QApplication::clipboard()->setText(QStringLiteral("5,000円"));
    enter();
    m_edit->selectAll();
    m_edit->paste();
    leave();
    // The refused paste leaves the earlier value in place.
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("1234"));
}

TEST_F(CalcEditTest, SignalsTheStoredValue)
{
    QSignalSpy changed(m_edit, &CalcEdit::storedTextChanged);
    enter();
    QTest::keyClicks(m_edit, "12");
    leave();
    enter(); // showing and hiding the separators is no change of value
    leave();
    // Each key stored a new value: "1" and then "12". Entering and leaving again added no signal.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toString(), QStringLiteral("12"));
}

// ---- date field ---------------------------------------------------------------------

class DateEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The label is the date field's buddy, so its mnemonic can move the focus there.
        m_label = m_window.add(new QLabel(QStringLiteral("創業年月日(&S)")));
        m_edit = m_window.add(new DateEdit);
        m_label->setBuddy(m_edit);
        m_window.show();
    }
    void enter() { m_edit->setFocus(Qt::TabFocusReason); }
    void leave() { m_window.next()->setFocus(Qt::TabFocusReason); }
    // The line edit inside the date field is where keys, input-method events and the tooltip go.
    QLineEdit* line() { return m_edit->lineEdit(); }

    FocusWindow m_window;
    QLabel* m_label = nullptr;
    DateEdit* m_edit = nullptr;
};

TEST_F(DateEditTest, EmptyStaysEmpty)
{
    // A new date field stores nothing and holds no valid date.
    EXPECT_EQ(m_edit->storedText(), QString());
    EXPECT_FALSE(m_edit->date().isValid());
    enter();
    leave();
    EXPECT_EQ(m_edit->storedText(), QString());
    EXPECT_EQ(line()->text(), QString());
}

TEST_F(DateEditTest, TypedDates)
{
    // Typed key by key, as on paper: Western or era dates, full-width or not. The era
    // calendar's own cases (every era's first and last day) are the shell's test.
    const struct
    {
        // The keys typed into the line edit.
        const char* typed;
        // What the field stores after the focus has left: the normalised date, or the typed text
        // when it is wrong.
        const char* stored;
        // Whether the field must mark the text as wrong.
        bool wrong;
    } cases[] = {
        {"2027/04/01", "2027/04/01", false},
        {"20270401", "2027/04/01", false},
        {"2027/4/1", "2027/04/01", false},
        {"0794/10/22", "0794/10/22", false}, // dates before 1900 are typed, not picked
        {"2024/02/29", "2024/02/29", false},
        {"R9/4/1", "2027/04/01", false},
        {"R09.04.01", "2027/04/01", false},
        {"令和9年4月1日", "2027/04/01", false},
        {"２０２７／０４／０１", "2027/04/01", false},
        {"Ｈ３１．４．３０", "2019/04/30", false},
        {"S64/1/7", "1989/01/07", false},
        // No such day, or a date outside its era: kept as typed and marked, never emptied
        // and never moved into the next era.
        {"2027/02/30", "2027/02/30", true},
        {"2027/13/01", "2027/13/01", true},
        {"2027/04", "2027/04", true},
        {"H31/5/1", "H31/5/1", true},
        {"S64/1/8", "S64/1/8", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from a cleared field, so no earlier case leaves its text behind.
        m_edit->clear();
        enter();
        typeKeys(line(), QString::fromUtf8(c.typed));
        leave();
        EXPECT_EQ(m_edit->storedText(), QString::fromUtf8(c.stored));
        EXPECT_EQ(m_edit->isInvalid(), c.wrong);
        // The date is valid only when something is stored and it is not marked. c.stored[0] is
        // false for the empty case.
        EXPECT_EQ(m_edit->date().isValid(), c.stored[0] && !c.wrong);
        // What is left on screen is what is stored.
        EXPECT_EQ(line()->text(), QString::fromUtf8(c.stored));
        // A tooltip is present exactly when the date is marked wrong.
        EXPECT_EQ(line()->toolTip().isEmpty(), !c.wrong);
    }
}

TEST_F(DateEditTest, InputMethodCommitsAreDates)
{
    enter();
    // A composition comes first, then a commit with no preedit. Only the committed era date may
    // count.
    QInputMethodEvent preedit(QStringLiteral("れいわ"), {});
    QApplication::sendEvent(line(), &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("令和９年４月１日"));
    QApplication::sendEvent(line(), &commit);
    leave();
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("2027/04/01"));
    // A committed era date written in full-width is stored and shown as a Western date.
    EXPECT_EQ(line()->text(), QStringLiteral("2027/04/01"));
}

class DateEditWarningTest : public DateEditTest
{
protected:
    void SetUp() override
    {
        DateEditTest::SetUp();
        // The accessible name is the field name used in the status message, as in
        // "創業年月日：2027/02/30".
        m_edit->lineEdit()->setAccessibleName(QStringLiteral("創業年月日"));
        // Replaces the message handler so that any box would be recorded and answered with Ok. The
        // previous handler is kept and put back in TearDown.
        m_old = kvmsg::setHandler([this](const kvmsg::Message& m) {
            m_boxes.append(m);
            return kvmsg::Answer::Ok;
        });
    }
    void TearDown() override { kvmsg::setHandler(m_old); }
    // Selects the whole text, then types the keys, or presses Delete when the keys are empty. The
    // focus then leaves, and posted events are run before any check.
    void type(const char* keys)
    {
        enter();
        line()->selectAll();
        if (*keys)
            QTest::keyClicks(line(), QString::fromUtf8(keys));
        else
            QTest::keyClick(line(), Qt::Key_Delete);
        leave();
        QApplication::processEvents();
    }

    kvmsg::Handler m_old;
    QList<kvmsg::Message> m_boxes;
};

TEST_F(DateEditWarningTest, AWrongDateIsMarkedAndSaidWithoutABox)
{
    m_edit->setStoredText(QStringLiteral("2027/04/01"));
    type("2027/02/30");
    EXPECT_EQ(m_window.status(), QStringLiteral("日付が正しくありません　創業年月日：2027/02/30"));
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("2027/02/30"));
    EXPECT_TRUE(m_edit->isInvalid());
    EXPECT_EQ(line()->palette().color(QPalette::Base), QColor(QRgb(0xFFC8C8)));
    EXPECT_TRUE(line()->toolTip().startsWith(QStringLiteral("日付が正しくありません")));
    // The keys typed next go where the user went: no box took them.
    QTest::keyClicks(m_window.next(), QStringLiteral("25"));
    EXPECT_EQ(m_window.next()->text(), QStringLiteral("25"));
    EXPECT_TRUE(m_boxes.isEmpty());

    // Passing through again without a change says nothing new.
    m_window.window()->findChild<QStatusBar*>()->clearMessage();
    enter();
    leave();
    EXPECT_EQ(m_window.status(), QString());
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("2027/02/30"));

    // Put right, the mark goes; a new wrong date is said again.
    type("2027/02/28");
    EXPECT_FALSE(m_edit->isInvalid());
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("2027/02/28"));
    EXPECT_NE(line()->palette().color(QPalette::Base), QColor(QRgb(0xFFC8C8)));
    EXPECT_TRUE(line()->toolTip().isEmpty());
    type("H31/5/1");
    EXPECT_EQ(m_window.status(), QStringLiteral("日付が正しくありません　創業年月日：H31/5/1"));
    EXPECT_TRUE(m_edit->isInvalid());
    // Emptying the field clears the mark. Empty is never wrong.
    type("");
    EXPECT_EQ(m_edit->storedText(), QString());
    EXPECT_FALSE(m_edit->isInvalid());
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(DateEditTest, ClearingTheTextEmptiesTheDate)
{
    m_edit->setStoredText(QStringLiteral("2027/04/01"));
    QSignalSpy changed(m_edit, &DateEdit::storedTextChanged);
    enter();
    line()->selectAll();
    QTest::keyClick(line(), Qt::Key_Delete);
    EXPECT_EQ(m_edit->storedText(), QString());
    leave();
    EXPECT_EQ(m_edit->storedText(), QString());
    // Deleting the text gives exactly one signal, carrying the empty string. Leaving afterwards
    // sends no second one.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QString());
}

TEST_F(DateEditTest, StoredValues)
{
    const struct
    {
        const char* stored;
        const char* again;
        bool wrong;
    } cases[] = {
        {"2027/04/01", "2027/04/01", false},
        {"2027/4/1", "2027/04/01", false},
        {"1899/12/31", "", false},
        {"1899/12/30", "", false},
        {"1899/12/29", "1899/12/29", false},
        {"", "", false},
        // What is no date stays as the file holds it, marked, until the user changes it.
        {"not a date", "not a date", true},
        {"2027/13/01", "2027/13/01", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A known date is set first, so each case is a change from a non-empty value.
        m_edit->setStoredText(QStringLiteral("2000/01/01"));
        m_edit->setStoredText(QString::fromUtf8(c.stored));
        EXPECT_EQ(m_edit->storedText(), QString::fromUtf8(c.again));
        EXPECT_EQ(m_edit->isInvalid(), c.wrong);
        EXPECT_EQ(m_edit->date().isValid(), c.again[0] != '\0' && !c.wrong);
        enter();
        leave();
        EXPECT_EQ(m_edit->storedText(), QString::fromUtf8(c.again)) << "passing through";
    }
}

TEST_F(DateEditTest, CalendarPickSetsTheText)
{
    m_edit->setStoredText(QStringLiteral("2027/04/01"));
    // The calendar button has an accessible name, so screen readers can announce it.
    EXPECT_FALSE(m_edit->calendarButton()->accessibleName().isEmpty());
    QTest::mouseClick(m_edit->calendarButton(), Qt::LeftButton);
    auto* calendar = m_edit->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    // The calendar opens at the stored date.
    EXPECT_EQ(calendar->selectedDate(), QDate(2027, 4, 1));

    QSignalSpy changed(m_edit, &DateEdit::storedTextChanged);
    calendar->setSelectedDate(QDate(2027, 4, 15));
    auto* view = calendar->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    // Return in the calendar's view picks the selected day, closes the popup and writes the date
    // as text.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(line()->text(), QStringLiteral("2027/04/15"));
    EXPECT_EQ(m_edit->storedText(), QStringLiteral("2027/04/15"));
    // Picking a day changes the stored text exactly once.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DateEditTest, KeyboardOpensTheCalendar)
{
    enter();
    // Alt+Down opens the calendar from the keyboard. With nothing stored, it opens at today's
    // date.
    QTest::keyClick(line(), Qt::Key_Down, Qt::AltModifier);
    auto* calendar = m_edit->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    calendar->parentWidget()->hide();
    EXPECT_EQ(m_edit->storedText(), QString()); // looking is not choosing
}

TEST_F(DateEditTest, FocusReachesTheLineEditAndTabSkipsTheButton)
{
    m_window.next()->setFocus();
    QTest::keyClick(m_window.window(), Qt::Key_S, Qt::AltModifier); // the label's mnemonic
    // The mnemonic puts the focus in the inner line edit, not on the date widget or its button.
    EXPECT_EQ(QApplication::focusWidget(), line());
    QTest::keyClick(line(), Qt::Key_Tab);
    // A single Tab from the line edit reaches the next field, passing over the calendar button.
    EXPECT_EQ(QApplication::focusWidget(), m_window.next());
}

// The wizard makes Enter act as Tab with a key filter on each field; the date field
// must let Enter travel up to it rather than eat it.
TEST_F(DateEditTest, EnterReachesAFilterOnTheField)
{
    // Counts Return key presses that reach the date widget. It returns false, so the key goes on
    // as usual.
    struct EnterSpy : QObject
    {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
                ++seen;
            return false;
        }
    } spy;
    // The filter sits on the date widget itself, while the key is sent to its inner line edit.
    m_edit->installEventFilter(&spy);
    enter();
    QTest::keyClick(line(), Qt::Key_Return);
    // Exactly one Return reached the widget: it was passed up once and not swallowed or sent
    // twice.
    EXPECT_EQ(spy.seen, 1);
}

} // namespace

// Digits typed with the input method on arrive full-width, one key at a time or as one
// commit; every field of digits takes them half-width, whatever else it does with text.
TEST(DigitInput, FullWidthDigitsArriveHalfWidthInEveryKindOfDigitField)
{
    // One kind of digit field: how to build it in a window, how to read its value, the full-width
    // input and the value expected after leaving.
    struct Field
    {
        const char* kind;
        std::function<QLineEdit*(FocusWindow&)> make;
        std::function<QString(QLineEdit*)> value;
        const char* typed;
        const char* expected;
    };
    // Plain fields are read by their text; the others by their stored value.
    const auto text = [](QLineEdit* e) { return e->text(); };
    const std::vector<Field> fields = {
        {"telephone",
         [](FocusWindow& w) {
             auto* e = w.add(new QLineEdit);
             digitinput::install(e);
             return e;
         },
         text, "０１２３－４５ー６７８９", "0123-45-6789"},
        {"corporate number (digits only)",
         [](FocusWindow& w) {
             auto* e = w.add(new QLineEdit);
             // The validator's [0-9] class matches only ASCII digits. The case passes only if the
             // full-width digits are converted before they are validated.
             e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
             digitinput::install(e);
             return e;
         },
         text, "１２３４５６７８９０１２３", "1234567890123"},
        {"postcode",
         [](FocusWindow& w) {
             auto* e = w.add(new PostalCodeEdit);
             digitinput::install(e);
             return e;
         },
         [](QLineEdit* e) { return static_cast<PostalCodeEdit*>(e)->storedText(); },
         "７００－００１７", "7000017"},
        {"count",
         [](FocusWindow& w) {
             auto* e = w.add(new CalcEdit);
             digitinput::install(e);
             return e;
         },
         [](QLineEdit* e) { return static_cast<CalcEdit*>(e)->storedText(); }, "１２３４", "1234"},
        {"date", [](FocusWindow& w) { return w.add(new DateEdit)->lineEdit(); },
         [](QLineEdit* e) { return static_cast<DateEdit*>(e->parentWidget())->storedText(); },
         "２０２７０４０１", "2027/04/01"},
    };
    for (const Field& f : fields) {
        // Each field is tried both ways: key by key, and as one commit of the whole string.
        for (const bool byInputMethod : {false, true}) {
            SCOPED_TRACE(std::string(f.kind) + (byInputMethod ? " (input method)" : " (keys)"));
            // A new window is built for each run, so no text carries over between runs.
            FocusWindow window;
            QLineEdit* edit = f.make(window);
            window.show();
            edit->setFocus(Qt::TabFocusReason);
            if (byInputMethod) {
                QInputMethodEvent commit;
                commit.setCommitString(QString::fromUtf8(f.typed));
                QApplication::sendEvent(edit, &commit);
            } else {
                typeKeys(edit, QString::fromUtf8(f.typed));
            }
            // The value is read only after the focus has left, since some fields settle their text
            // on leaving.
            window.next()->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(f.value(edit), QString::fromUtf8(f.expected));
        }
    }
}
