// A page change writes the working copy once, all or nothing.
#include "FileWriteCounter.h"
#include "WizardFixture.h"

#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"

#include <QFile>
#include <QPushButton>

namespace {

// A file that cannot be opened yields an empty array, so a missing file compares equal to an empty
// one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString valueAt(const QString& path, const QString& node, const QString& key)
{
    TXMLIniFile ini(path);
    if (!ini.OpenNode(node, false))
        return "<no node>";
    return ini.ReadString(key, "<none>");
}

// Checks the counter before the other tests rely on it: a replacement and a write in place each
// count once, and a file written beside it counts nothing.
TEST(FileWriteCounterTest, SeesAnAtomicReplacementAndAWriteInPlaceOnceEach)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/file.qx9";
    kvWriteFileAtomic(path, "first");
    FileWriteCounter counter(path);
    // Skips rather than fails where the platform gives no file change notifications.
    if (!counter.available())
        GTEST_SKIP() << "no file system notifications here";
    kvWriteFileAtomic(path, "second");
    EXPECT_EQ(counter.take(), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("third");
    file.close();
    kvWriteFileAtomic(dir.path() + "/other.qx9", "elsewhere");
    EXPECT_EQ(counter.take(), 1);
    // take() resets the count, so a second call with nothing written between returns 0.
    EXPECT_EQ(counter.take(), 0);
}

// Every page change of a new entry, with the edition's own pages, each writing its
// section of the working copy.
struct WalkCase
{
    int edition; // index in allEditions()
    GyoshuCategory category;
    // Used both as the printed parameter and as the gtest test name.
    const char* name;
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class PageChangeWriteTest : public WizardFixture, public ::testing::WithParamInterface<WalkCase>
{
};

// Walks Next from page 1 until it is disabled, then goes back once, counting writes to the working
// copy after each click.
TEST_P(PageChangeWriteTest, EveryMoveWritesTheWorkingCopyExactlyOnce)
{
    const WalkCase& c = GetParam();
    install(allEditions()[c.edition]);
    openWindow();
    startNew(c.category);
    ASSERT_EQ(activePage(), 1);
    FileWriteCounter counter(tmp());
    if (!counter.available())
        GTEST_SKIP() << "no file system notifications here";

    int moves = 0;
    while (m_window->plBtnNext()->isEnabled()) {
        const int from = activePage();
        click(m_window->plBtnNext());
        EXPECT_EQ(counter.take(), 1) << "次へ from page " << from << " to " << activePage();
        // The stored tab position follows the page just entered.
        EXPECT_EQ(readTabPosition(tmp()), activePage());
        ++moves;
    }
    // Each move goes to the next listed page, so n listed pages give n - 1 moves; for example, 9
    // pages give 8.
    EXPECT_EQ(moves, pageList().size() - 1);
    click(m_window->plBtnPrevious());
    EXPECT_EQ(counter.take(), 1) << "前へ to page " << activePage();
    // gtest evaluates the streamed message only on failure, and only when the list is non-empty,
    // so messages[0] is then valid.
    EXPECT_TRUE(m_messages->messages.isEmpty()) << m_messages->messages[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Entries, PageChangeWriteTest,
                         ::testing::Values(WalkCase{0, GyoshuCategory::Koji, "velmar_koji"},
                                           WalkCase{0, GyoshuCategory::Gyomu, "velmar_gyomu"},
                                           WalkCase{0, GyoshuCategory::Tatemono, "velmar_tatemono"},
                                           WalkCase{0, GyoshuCategory::Buppin, "velmar_buppin"},
                                           WalkCase{1, GyoshuCategory::Koji, "quell_koji"},
                                           WalkCase{1, GyoshuCategory::Gyomu, "quell_gyomu"},
                                           WalkCase{2, GyoshuCategory::Koji, "darnow_koji"},
                                           WalkCase{2, GyoshuCategory::Buppin, "darnow_buppin"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The last writer of a Velmar construction entry, after the pages before it have put
// their sections into the document. Armed, it writes part of its section and fails.
class HalfWriter : public WizardPage
{
public:
    // armed points at the fixture's flag, so the test can arm the writer after the window has
    // built the page.
    HalfWriter(TMainFrame& frame, const PageSpec& spec, bool* armed)
        : WizardPage(frame, spec), m_armed(armed)
    {}
    QList<WizardSection> sections() const override
    {
        return {WizardSection::Gijutsushokuimmeibo_Koji};
    }
    void readSection(WizardSection, TXMLIniFile&) override {}
    // Always writes Meibo; when armed it also writes Half and then throws, leaving the document
    // partly changed at the moment of the error.
    void writeSection(WizardSection, TXMLIniFile& ini) override
    {
        ini.OpenNode("/TestSections", true);
        ini.WriteString("Meibo", "whole");
        if (!*m_armed)
            return;
        ini.WriteString("Half", "1");
        throw KvError::withContext("Tfrm_Main_Velmar_Ostrel.XMLINI_Write_Gijutsushokuimmeibo_Koji",
                                   "disk");
    }

private:
    // Not owned; it must outlive the page, which holds for the fixture's m_armed.
    bool* m_armed;
};

class WriteAllOrNothingTest : public WizardFixture
{
protected:
    // Builds the velmar construction entry with logging pages and HalfWriter in place of the
    // engineer-list page, then starts it on page 1 with no error shown.
    void openKojiEntry()
    {
        install(allEditions()[0]);
        EditionTables tables = withLoggingPages(m_edition.tables(), &m_log);
        tables.pageMakers.insert(
            "tbshtGijutsushokuimmeibo_Koji",
            [this](TMainFrame& f, const PageSpec& s) { return new HalfWriter(f, s, &m_armed); });
        openWindow(tables);
        startNew(GyoshuCategory::Koji);
        ASSERT_EQ(activePage(), 1);
        ASSERT_TRUE(m_messages->messages.isEmpty());
    }
    // Returns null if the "tbshtHonten" page is not a LoggingPage.
    LoggingPage* applicantPage() const
    {
        return qobject_cast<LoggingPage*>(m_window->pageNamed("tbshtHonten"));
    }
    // Reads a key from /TestSections of the working copy as it is on disk, not from the window's
    // document.
    QString stored(const QString& key) const { return valueAt(tmp(), "/TestSections", key); }

    QStringList m_log;
    // Starts false, so the writes made while opening the entry succeed.
    bool m_armed = false;
};

TEST_F(WriteAllOrNothingTest, AFailingWriterLeavesTheWorkingCopyByteForByte)
{
    openKojiEntry();
    FileWriteCounter counter(tmp());
    applicantPage()->setValue("before");
    click(m_window->plBtnNext());
    ASSERT_EQ(stored(sectionKey(WizardSection::Sub1)), "before");
    // The bytes after a good move form the baseline that the failed move must not disturb.
    const QByteArray saved = fileBytes(tmp());
    // Discards the count from the baseline move.
    counter.take();

    // The applicant's section is already changed in the document when the last writer
    // fails; none of it may reach the file.
    applicantPage()->setValue("after");
    m_armed = true;
    click(m_window->plBtnNext());
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].caption, "エラー");
    EXPECT_EQ(m_messages->messages[0].text,
              "Tfrm_Main_Velmar_Ostrel.XMLINI_Write_Gijutsushokuimmeibo_Koji でエラー\r\ndisk");
    // The move from page 2 to 3 still happens even though the write failed.
    EXPECT_EQ(activePage(), 3);
    EXPECT_EQ(fileBytes(tmp()), saved);
    // The byte comparison above runs everywhere; the write count is checked only where
    // notifications exist.
    if (counter.available()) {
        EXPECT_EQ(counter.take(), 0);
    }

    // The next page change starts from the file, not from the half-written document.
    m_armed = false;
    click(m_window->plBtnNext());
    if (counter.available()) {
        EXPECT_EQ(counter.take(), 1);
    }
    // The applicant's new value is written in full, while Half from the failed attempt is gone,
    // because the document was reloaded from the file.
    EXPECT_EQ(stored(sectionKey(WizardSection::Sub1)), "after");
    EXPECT_EQ(stored("Meibo"), "whole");
    EXPECT_EQ(stored("Half"), "<none>");
    EXPECT_EQ(readTabPosition(tmp()), activePage());
}

TEST_F(WriteAllOrNothingTest, AFailedSaveChangesNothingAndTheNextPageChangeSavesAll)
{
    openKojiEntry();
    applicantPage()->setValue("before");
    click(m_window->plBtnNext());
    const QByteArray saved = fileBytes(tmp());
    QFile file(tmp());
    const QFileDevice::Permissions permissions = file.permissions();
    // Leaving only read permission makes the next save fail.
    ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser));

    applicantPage()->setValue("after");
    click(m_window->plBtnNext());
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].caption, "エラー");
    EXPECT_EQ(fileBytes(tmp()), saved);

    // Permissions are restored first so that Previous can save; it writes the pending "after"
    // value and position 2 with no new message.
    ASSERT_TRUE(file.setPermissions(permissions));
    click(m_window->plBtnPrevious());
    EXPECT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(stored(sectionKey(WizardSection::Sub1)), "after");
    EXPECT_EQ(readTabPosition(tmp()), 2);
}

TEST_F(WriteAllOrNothingTest, AWorkingCopyChangedBetweenPageChangesIsLoadedAgain)
{
    openKojiEntry();
    click(m_window->plBtnNext());
    {
        // Whatever replaced the file since the last page change is what the next one
        // builds on; a section no page owns shows it.
        TXMLIniFile ini(tmp());
        // Adds a node no page owns and saves it outside the window, directly to the working copy.
        ini.OpenNode("/Elsewhere", true);
        ini.WriteString("Key", "kept");
        ini.UpdateFile();
    }
    // The next move must read that file again, so the extra node survives and the position moves
    // to 3.
    click(m_window->plBtnNext());
    EXPECT_EQ(valueAt(tmp(), "/Elsewhere", "Key"), "kept");
    EXPECT_EQ(readTabPosition(tmp()), 3);
}

TEST_F(WriteAllOrNothingTest, ANewEntryAfterAnotherIsWrittenAsTheNewOne)
{
    openKojiEntry();
    applicantPage()->setValue("first entry");
    click(m_window->plBtnNext());
    ASSERT_EQ(stored("Meibo"), "whole");
    // Going back to page 0 ends the construction entry before a business-services entry starts.
    m_window->plbtnQX9Save_gotoTopClick();
    ASSERT_EQ(activePage(), 0);
    startNew(GyoshuCategory::Gyomu);
    click(m_window->plBtnNext());
    EXPECT_EQ(readText(tmp(), "GyoshuType"), QString::fromLatin1(kGyoshuGyomu));
    // An empty string means the Sub1 key exists but is empty, so the first entry's value did not
    // carry over.
    EXPECT_EQ(stored(sectionKey(WizardSection::Sub1)), "");
    // The construction engineer list is not part of this entry, so its Meibo key is absent.
    EXPECT_EQ(stored("Meibo"), "<none>");
}

} // namespace
