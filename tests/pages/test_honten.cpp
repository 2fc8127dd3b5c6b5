// The applicant page's own behaviour, readings typed through the input method on every
// page, the file header and the section routines' error texts.
#include "PagesFixture.h"

#include "pagerows/WizardTypes.h"
#include "shell/KvError.h"
#include "shell/TVersion.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KanaEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace {

class Applicant : public PagesFixture, public ::testing::WithParamInterface<PagesEdition>
{
protected:
    // The order matters: startEntry loads a fresh working copy into the pages, so the window must
    // already be open, and the window needs the installed folder and data module.
    void SetUp() override
    {
        install(GetParam());
        openWindow();
        startEntry(kGyoshuKoji);
    }
};

// An input-method composition: kana shown while typing, then the converted text
// committed.
void compose(QWidget* target, const QString& kana, const QString& committed)
{
    // Three events make one composition: a preedit that shows the kana, a preedit that shows the
    // converted text, then an empty preedit that carries the commit string. The reading field is
    // expected to follow the kana, not the committed text.
    QInputMethodEvent typing(kana, {});
    QApplication::sendEvent(target, &typing);
    QInputMethodEvent converted(committed, {});
    QApplication::sendEvent(target, &converted);
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(committed);
    QApplication::sendEvent(target, &commit);
}

TEST_P(Applicant, EveryNameFieldTakesItsReadingFromTheComposition)
{
    // Counts the Kana fields that name a reading partner. The total is checked at the end, so a
    // field that loses its link fails the test even if every loop pass succeeds.
    int linked = 0;
    for (DescribedPage* page : QList<DescribedPage*>{honten(), shiten(), kaishajoho()}) {
        showPage(page);
        for (const BuiltField& f : page->form().fields()) {
            // Only Kana fields with a non-empty reading name take part; other fields are skipped.
            if (f.spec.kind != FieldKind::Kana || f.spec.reading.isEmpty())
                continue;
            ++linked;
            auto* edit = qobject_cast<KanaEdit*>(f.widget);
            auto* reading = page->field<QLineEdit>(f.spec.reading);
            ASSERT_NE(reading, nullptr) << f.spec.name.toStdString();
            edit->setFocus();
            // Two compositions in a row: the visible text joins the two committed parts, and the
            // reading joins the two kana parts in katakana, as the expectations below show.
            compose(edit, "さんぷる", "三振る");
            compose(edit, "でーた", "データ");
            EXPECT_EQ(edit->text(), "三振るデータ") << f.spec.name.toStdString();
            EXPECT_EQ(reading->text(), "サンプルデータ") << f.spec.name.toStdString();
        }
    }
    // Trade name, branch, representative, title; the delegate's three; the person in
    // charge.
    EXPECT_EQ(linked, 8);
}

TEST_P(Applicant, TheReadingOfTheTradeNameIsSaved)
{
    showPage(honten());
    auto* name = honten()->field<QLineEdit>("plKEdtShogoMeisho1");
    name->setFocus();
    compose(name, "かぶしき", "株式");
    // saveAll writes the pages into the working copy; stored then reads the root node "/" back
    // from the file.
    saveAll();
    EXPECT_EQ(stored("/", "ShogoMeisho"), "株式");
    EXPECT_EQ(stored("/", "ShogoMeishoKana"), "カブシキ");
}

TEST_P(Applicant, SavingRenewsTheFileHeader)
{
    // An out-of-date version is planted first, so the test fails if saving keeps whatever header
    // it found.
    plant({{"/", "SystemVersion", "0.0.0.1"}});
    saveAll();
    EXPECT_EQ(stored("/", "SystemVersion"), TVersion::Current().StringVersion);
    // The header's other values come from the data module's system-setting fields rather than from
    // any page.
    EXPECT_EQ(stored("/", "ShinseikikanNo"), m_dm->FShinseikikanNo_Sys);
    EXPECT_EQ(stored("/", "Haifunendo"), m_dm->FHaifunendo_Sys);
}

TEST_P(Applicant, TheCorporateNumberTakesThirteenDigitsAndEnterMovesOn)
{
    auto* number = honten()->field<QLineEdit>("edtHojinBango");
    // field returns nullptr where the edition has no such input, and that absence is checked here.
    if (GetParam().edition != Edition::Darnow) {
        EXPECT_EQ(number, nullptr);
        return;
    }
    showPage(honten());
    number->setFocus();
    // The letter is dropped and the digits stop at thirteen: "12a345678901234" gives the digits
    // 12345678901234, and the first thirteen, 1234567890123, remain.
    QTest::keyClicks(number, "12a345678901234");
    EXPECT_EQ(number->text(), "1234567890123");
    QTest::keyClick(number, Qt::Key_Return);
    // The focus move after Return may go through the event queue, so pending events are run before
    // the focus is read.
    QApplication::processEvents();
    // One step: to the legal form, not past it.
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    auto* legal = honten()->field<QComboBox>("cmbHoujinKubun1");
    // A combo box can pass the focus to its inner editor, so that child also counts as reaching
    // the legal form.
    EXPECT_TRUE(next == legal || next->parentWidget() == legal) << next->objectName().toStdString();
}

// A value element holding elements instead of text cannot be read. (With its "Type" kept
// it would be a section that is also a value, which the file check refuses first.)
void breakValue(const QString& path, const QString& node, const QString& key)
{
    // Writes "x" so the element surely exists, then empties it, removes its Type attribute and
    // gives it a child element, so reading the key as a value must fail.
    TXMLIniFile ini(path);
    ini.OpenNode(node, true);
    ini.WriteString(key, "x");
    TXMLIniFile::Node element = ini.ChildNodeByName(key);
    element.remove_children();
    element.remove_attribute("Type");
    element.append_child("inner");
    ini.MarkModified();
    ini.UpdateFile();
}

TEST_P(Applicant, SectionReadErrorsNameTheWindowAndTheRoutine)
{
    struct Case
    {
        const char* node;
        const char* key;
        const char* routine;
    };
    // Each case breaks one key that a different read routine handles, so each routine's error text
    // is checked once.
    const Case cases[] = {
        {"/", "ShogoMeisho", "XMLINI_ReadSub1"},
        {"/", "Inin_TEL", "XMLINI_ReadSub2"},
        {"/JikoshihonJoho", "Kei_Kei", "XMLINI_ReadSub3"},
    };
    for (const Case& c : cases) {
        // A fresh working copy on each pass means only one value is broken at a time.
        startEntry(kGyoshuKoji);
        breakValue(tmp(), c.node, c.key);
        try {
            m_window->XMLINI_ReadAll(tmp());
            ADD_FAILURE() << c.routine << " did not fail";
        } catch (const KvError& e) {
            // The expected head is the edition's class name, a dot, the routine name, the fixed
            // Japanese suffix and CRLF, for example "<className>.XMLINI_ReadSub2 でエラー\r\n".
            const QString head = GetParam().className + "." + c.routine + " でエラー\r\n";
            EXPECT_TRUE(e.message().startsWith(head)) << e.message().toStdString();
            EXPECT_GT(e.message().size(), head.size()) << "the cause is kept";
        }
    }
}

// Runs every Applicant test once per edition of pagesEditions, and editionName names each run.
INSTANTIATE_TEST_SUITE_P(Editions, Applicant, ::testing::ValuesIn(pagesEditions()), editionName);

} // namespace
