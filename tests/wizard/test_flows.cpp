// The entry flows of the menu, suspension and the save page, with their failures.
#include "WizardFixture.h"

#include "shell/KvError.h"
#include "storage/DraftStore.h"
#include "storage/TXMLIniFile.h"
#include "wizard/MenuPage.h"
#include "wizard/PreviewWindow.h"
#include "wizard/PrintSeams.h"
#include "wizard/SavePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture for the flow tests. SetUp installs the first edition; the helpers read the save page's
// target path, walk an entry to the save page, and read a file whole.
class FlowTest : public WizardFixture
{
protected:
    // Tests that need another edition call TearDown and then install again, as the Darnow test
    // does.
    void SetUp() override { install(allEditions()[0]); }
    QString saveTarget() const { return m_window->savePage()->plKEdtTargetFilepath()->text(); }
    void walkToSavePage()
    {
        // Next is clicked until it turns disabled. The assertion checks that the page where the
        // walk stops is the save page.
        while (m_window->plBtnNext()->isEnabled())
            click(m_window->plBtnNext());
        ASSERT_EQ(m_window->activePage(), m_window->savePage());
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        // A missing or unreadable file reads as an empty array instead of failing. Comparing
        // against a non-empty expected file still reports the difference as a byte mismatch.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

// Each refused file is tried through both entry routes. Every attempt must show its message, leave
// the working copy byte for byte as it was, stay on the menu and touch no page.
TEST_F(FlowTest, RefusedFilesLoadNothingAndLeaveTheMenu)
{
    struct Case
    {
        const char* what;
        QByteArray content; // empty: a file written with the header below
        // The agency number and year are written into the generated file's header. They are left
        // empty for the raw-content case, where they are not used.
        QString number;
        QString year;
        QString message;
    };
    // The first three cases are generated files whose agency number (one with only five digits) or
    // year the flow refuses. The last is plain text that is not a submission file at all.
    const QList<Case> cases = {
        {"other municipality", {}, "990025", "2027", "Darnow町のデータには対応していません"},
        {"other year", {}, "990017", "2026", "異なる有効年度のデータには対応していません"},
        {"short agency number", {}, "99001", "2027", "データ形式が正しくありません"},
        {"not XML", "this is not a submission file", {}, {}, "データ形式が不正です"},
    };
    QStringList log;
    // Every page logs into log. An empty log after an attempt shows that no page received data
    // from the refused file.
    openWindow(withLoggingPages(m_edition.tables(), &log));
    // The working copy a refused file would have replaced.
    writeQx9(tmp(), kGyoshuKoji, "5");
    // This snapshot is taken before any attempt. Each refusal is compared against it, so a partial
    // load that rewrote the working copy would show.
    const QByteArray workingCopy = bytes(tmp());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One path is reused for every case, and each case overwrites what the previous one wrote
        // there.
        const QString file = m_dir.path() + "/in/refused.qx9";
        if (c.content.isEmpty()) {
            writeQx9(file, kGyoshuKoji, "5", c.number, c.year);
        } else {
            // QFile::open does not create missing directories, so the folder is made first for the
            // raw-content file.
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        // Print and correction must refuse the same files with the same message and the same
        // untouched state.
        for (bool print : {false, true}) {
            // Both recorders are cleared per attempt, so the checks below see only this route's
            // messages and page activity.
            m_messages->clear();
            log.clear();
            if (print)
                openForPrint(file);
            else
                openForCorrection(file);
            EXPECT_TRUE(m_messages->saw(c.message)) << print;
            EXPECT_EQ(bytes(tmp()), workingCopy) << print;
            EXPECT_EQ(activePage(), 0);
            // The tab switch must be back to the single value "0", as on a freshly opened window.
            EXPECT_EQ(m_window->gyoshuTabSwitch(), QStringList{"0"});
            EXPECT_TRUE(log.isEmpty()) << log.join(",").toStdString();
        }
    }
}

// An empty path is passed, so the dialog is cancelled. The request it recorded still shows the
// folder and filter it was opened with. The cancellation itself produces no message and stays on
// the menu.
TEST_F(FlowTest, OpenDialogStartsInTheAgencyFolderWithTheSystemsFilter)
{
    openWindow();
    openForCorrection(QString()); // cancelled
    ASSERT_EQ(m_dialogs->fileRequests.size(), 1);
    EXPECT_EQ(m_dialogs->fileRequests[0].folder, dm().QX9DataFolder());
    EXPECT_EQ(m_dialogs->fileRequests[0].filter, "提出データ形式(*.qx9);;すべての形式(*.*)");
    EXPECT_EQ(activePage(), 0);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_F(FlowTest, PrintingFromAFileFirstExplainsInVelmarAndQuellOnly)
{
    // Each pass tears down before installing the next edition, so every edition is checked in a
    // window of its own.
    for (const EditionCase& e : allEditions()) {
        SCOPED_TRACE(e.name.toStdString());
        TearDown();
        install(e);
        openWindow();
        openForPrint(QString());
        // The print request is cancelled, yet the explanation is still expected. So it is shown
        // before the file dialog, in every edition but darnow.
        EXPECT_EQ(m_messages->saw("提出データ（QX9形式）を選択し、提出書類を印刷します。"),
                  e.name != "darnow");
    }
}

TEST_F(FlowTest, SuspendAndResumeKeepThePageAndTheData)
{
    QStringList log;
    // The tables are kept so that the window reopened for the next start is built with the same
    // logging pages.
    const EditionTables tables = withLoggingPages(m_edition.tables(), &log);
    openWindow(tables);
    startNew(GyoshuCategory::Koji);
    auto* applicant = qobject_cast<LoggingPage*>(m_window->page(1));
    ASSERT_NE(applicant, nullptr);
    // The value set on page 1 is what the draft must carry across the restart.
    applicant->setValue("株式会社テスト");
    // Walks the Koji route until page 14, the tab position the draft must remember.
    while (activePage() != 14)
        click(m_window->plBtnNext());

    // Queues Yes for the suspension question, which is the only message expected.
    m_messages->answer(kvmsg::Answer::Yes);
    click(m_window->plBtnSuspend());
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages[0].text.startsWith("入力を中断してデータを保存しますか？"));
    EXPECT_TRUE(m_messages->messages[0].text.endsWith(
        "※同じ商号又は名称・業種の中断データがある場合は上書きされます"));
    EXPECT_EQ(m_messages->messages[0].icon, kvmsg::Icon::Information);
    // A successful suspension hides the window.
    EXPECT_FALSE(m_window->isVisible());
    const QList<DraftInfo> drafts = m_window->drafts().list();
    ASSERT_EQ(drafts.size(), 1);
    // The draft stores page 14 as its tab position, which is where Continue must reopen.
    EXPECT_EQ(readTabPosition(drafts[0].path), 14);

    // The next start.
    closeWindow();
    openWindow(tables);
    // The working copy left by the last session is deleted when the window opens. The draft is
    // what survives.
    EXPECT_FALSE(QFile::exists(tmp()));
    applicant = qobject_cast<LoggingPage*>(m_window->page(1));
    // Until Continue is pressed, the new window's pages are empty.
    EXPECT_TRUE(applicant->value().isEmpty());
    click(m_window->menuPage()->plBtnContinue());
    EXPECT_EQ(activePage(), 14);
    EXPECT_EQ(applicant->value(), "株式会社テスト");
    // On the restored page, both navigation buttons are enabled, as they are when the page is
    // reached by walking.
    EXPECT_TRUE(m_window->plBtnPrevious()->isEnabled());
    EXPECT_TRUE(m_window->plBtnNext()->isEnabled());
}

TEST_F(FlowTest, SuspensionAnsweredNoChangesNothing)
{
    openWindow();
    startNew(GyoshuCategory::Koji);
    click(m_window->plBtnSuspend()); // answered No
    // The No answer keeps the window open, and no draft is written.
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->drafts().isEmpty());
}

TEST_F(FlowTest, AFailedSuspensionIsReportedAndKeepsTheWindowAndTheEntry)
{
    QStringList log;
    openWindow(withLoggingPages(m_edition.tables(), &log));
    startNew(GyoshuCategory::Koji);
    qobject_cast<LoggingPage*>(m_window->page(1))->setValue("残すデータ");
    click(m_window->plBtnNext());
    // Something stands where the drafts go and cannot be replaced.
    const QString draftFolder = m_window->drafts().folder().chopped(1);
    {
        // The scope closes the blocker file, so it can be removed later in the test.
        QFile blocker(draftFolder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    m_messages->answer(kvmsg::Answer::Yes);
    click(m_window->plBtnSuspend());
    // Two messages are expected: the suspension question and then the error.
    ASSERT_EQ(m_messages->messages.size(), 2);
    EXPECT_EQ(m_messages->messages[1].caption, "エラー");
    EXPECT_EQ(m_messages->messages[1].icon, kvmsg::Icon::Error);
    EXPECT_TRUE(m_messages->messages[1].text.startsWith("入力データを中断保存できませんでした"));
    EXPECT_TRUE(m_window->isVisible());
    // The entry stays on page 2, where the single Next click left it, and its data is kept.
    EXPECT_EQ(activePage(), 2);
    EXPECT_EQ(qobject_cast<LoggingPage*>(m_window->page(1))->value(), "残すデータ");

    // Once the way is clear, the same entry suspends.
    ASSERT_TRUE(QFile::remove(draftFolder));
    m_messages->answer(kvmsg::Answer::Yes);
    click(m_window->plBtnSuspend());
    EXPECT_FALSE(m_window->isVisible());
    const QList<DraftInfo> drafts = m_window->drafts().list();
    ASSERT_EQ(drafts.size(), 1);
    TXMLIniFile saved(drafts[0].path);
    // The logging page's value is saved under the Sub1 key of /TestSections. Reading it back shows
    // that the failed attempt did not lose it.
    saved.OpenNode("/TestSections", false);
    EXPECT_EQ(saved.ReadString(sectionKey(WizardSection::Sub1), ""), "残すデータ");
}

TEST_F(FlowTest, SavingTwiceAsksBeforeOverwriting)
{
    openWindow();
    startNew(GyoshuCategory::Gyomu);
    walkToSavePage();
    SavePage* save = m_window->savePage();
    // The way back to the top stays shut until a save succeeds.
    EXPECT_FALSE(save->plbtnQX9Save_gotoTop()->isEnabled());
    const QString target = saveTarget();
    // The default target is the agency folder plus the year and "-Gyomu.qx9". With m_year "2027",
    // that is <folder>/2027-Gyomu.qx9.
    EXPECT_EQ(target, dm().QX9DataFolder() + "/" + m_year + "-Gyomu.qx9");
    ASSERT_FALSE(QFile::exists(target));

    click(save->plbtnQX9Save_Save());
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].text, "処理が完了しました");
    EXPECT_EQ(m_messages->messages[0].caption, "確認");
    // The saved file is byte for byte the working copy.
    EXPECT_EQ(bytes(target), bytes(tmp()));
    EXPECT_TRUE(save->plbtnQX9Save_gotoTop()->isEnabled());

    // The second time it asks; No leaves the file alone.
    QFile::remove(target);
    // Different content is put at the target, so any overwrite would change its bytes.
    writeQx9(target, kGyoshuGyomu, "99");
    const QByteArray other = bytes(target);
    m_messages->clear();
    click(save->plbtnQX9Save_Save());
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_TRUE(m_messages->messages[0].text.startsWith("保存先に同名のファイルが存在します\r\n"));
    EXPECT_TRUE(m_messages->messages[0].text.endsWith("上書き保存しますか?"));
    EXPECT_EQ(m_messages->messages[0].icon, kvmsg::Icon::Warning);
    // The warning's default answer is No. With no answer queued, the save is declined and the
    // other file stays as it was.
    EXPECT_EQ(m_messages->messages[0].defaultAnswer, kvmsg::Answer::No);
    EXPECT_EQ(bytes(target), other);

    m_messages->clear();
    m_messages->answer(kvmsg::Answer::Yes);
    click(save->plbtnQX9Save_Save());
    // With Yes, two messages follow: the warning and then the completion.
    ASSERT_EQ(m_messages->messages.size(), 2);
    EXPECT_EQ(m_messages->messages[1].text, "処理が完了しました");
    EXPECT_EQ(bytes(target), bytes(tmp()));

    // Back to the top: the menu with the top panel and an empty list.
    click(save->plbtnQX9Save_gotoTop());
    // Going back to the top resets the tab switch and shows the top panel, not the category
    // choice.
    EXPECT_EQ(activePage(), 0);
    EXPECT_EQ(m_window->gyoshuTabSwitch(), QStringList{"0"});
    EXPECT_TRUE(m_window->menuPage()->grpnlMenu1()->isVisible());
}

TEST_F(FlowTest, AFailedSaveIsReportedAndTheWayBackStaysShut)
{
    openWindow();
    startNew(GyoshuCategory::Koji);
    walkToSavePage();
    // The agency folder is made only when the program saves there; here a file has taken
    // its place, so nothing can be written below it.
    EXPECT_FALSE(QFileInfo::exists(dm().QX9DataFolder()));
    // Only the parent folder is made. The file created next takes the agency folder's own path, so
    // the save cannot create the folder.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(dm().QX9DataFolder()).absolutePath()));
    {
        QFile blocker(dm().QX9DataFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    click(m_window->savePage()->plbtnQX9Save_Save());
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].caption, "エラー");
    EXPECT_TRUE(m_messages->messages[0].text.startsWith("提出データを保存できませんでした"));
    EXPECT_FALSE(m_messages->saw("処理が完了しました"));
    // No save succeeded, so the way back stays shut.
    EXPECT_FALSE(m_window->savePage()->plbtnQX9Save_gotoTop()->isEnabled());
    // The working copy is kept, so the entry can still be saved once the way is clear.
    EXPECT_TRUE(QFile::exists(tmp()));
}

TEST_F(FlowTest, CorrectionFromAReadOnlyFileWorksAndSavesToTheDefaultTarget)
{
    QStringList log;
    openWindow(withLoggingPages(m_edition.tables(), &log));
    const QString cd = m_dir.path() + "/cdrom/2027-koji.qx9";
    writeQx9(cd, kGyoshuKoji, "10");
    {
        TXMLIniFile ini(cd);
        ini.OpenNode("/TestSections", true);
        ini.WriteString(sectionKey(WizardSection::Sub1), "CDの会社");
        ini.UpdateFile();
    }
    // Only read permissions are left, so any write to the source would fail.
    QFile::setPermissions(cd, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray original = bytes(cd);

    openForCorrection(cd);
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_EQ(activePage(), 1);
    EXPECT_EQ(qobject_cast<LoggingPage*>(m_window->page(1))->value(), "CDの会社");
    // The working copy must be writable even though the file it came from was read-only.
    EXPECT_TRUE(QFile::permissions(tmp()) & QFile::WriteOwner);
    walkToSavePage();
    // The target lies in the agency folder, named with this year and "koji", and not at the
    // read-only source's path.
    EXPECT_EQ(saveTarget(), dm().QX9DataFolder() + "/" + m_year + "-koji.qx9");
    click(m_window->savePage()->plbtnQX9Save_Save());
    EXPECT_TRUE(m_messages->saw("処理が完了しました"));
    EXPECT_TRUE(QFile::exists(saveTarget()));
    // The source file itself is unchanged.
    EXPECT_EQ(bytes(cd), original);
}

TEST_F(FlowTest, AfterPrintingFromAReadOnlyFileTheNextCorrectionLoadsTheNewFile)
{
    openWindow();
    const QString cd = writeQx9(m_dir.path() + "/cdrom/k.qx9", kGyoshuKoji);
    QFile::setPermissions(cd, QFile::ReadOwner);
    openForPrint(cd);
    // Printing from a file opens directly at page 21.
    ASSERT_EQ(activePage(), 21);
    EXPECT_TRUE(QFile::permissions(tmp()) & QFile::WriteOwner);
    // From the print page, Previous leads back to the menu.
    click(m_window->plBtnPrevious());
    ASSERT_EQ(activePage(), 0);

    m_messages->clear();
    openForCorrection(writeQx9(m_dir.path() + "/in/g.qx9", kGyoshuGyomu));
    EXPECT_TRUE(m_messages->messages.isEmpty());
    // The working copy now holds the Gyomu file, not the Koji file left by the print.
    EXPECT_EQ(readText(tmp(), "GyoshuType"), kGyoshuGyomu);
    // These are the Gyomu route's pages in page-table order, ending at its print page 22 and the
    // save page 25.
    EXPECT_EQ(pageList(), (QList<int>{1, 2, 3, 6, 9, 11, 15, 19, 22, 25}));
}

TEST_F(FlowTest, TheSaveTargetTakesTheYearAsOneNameOnly)
{
    // A settings file whose year would climb out of the agency folder.
    {
        TXMLIniFile sys(dm().SystemfilePath());
        sys.OpenNode("/", true);
        // Haifunendo carries the year the save target is named with, as the next-period test reads
        // it back.
        sys.WriteString("Haifunendo", "../x");
        sys.UpdateFile();
    }
    openWindow();
    startNew(GyoshuCategory::Koji);
    ASSERT_EQ(activePage(), 1);
    const QString target = saveTarget();
    // The target's folder must be the agency folder itself, whatever the year setting holds.
    EXPECT_EQ(QFileInfo(target).absolutePath(), QFileInfo(dm().QX9DataFolder()).absoluteFilePath());
    EXPECT_FALSE(target.contains(".."));
}

TEST_F(FlowTest, SavePagePreviewsTheLabel)
{
    openWindow();
    startNew(GyoshuCategory::Koji);
    walkToSavePage();
    // The label button opens the label's preview.
    int previews = 0;
    // The second handler is the preview callback, and it counts the pages shown. The previous
    // handlers are returned and put back right after the click.
    kvprint::PrintHandlers previous = kvprint::setPrintHandlers(
        {{}, [&](PreviewWindow& window) { previews += window.pageCount(); }, {}});
    click(m_window->savePage()->plbtnQX9Save_LabelPrint());
    kvprint::setPrintHandlers(std::move(previous));
    EXPECT_TRUE(m_messages->messages.isEmpty());
    // Exactly one page is previewed, and no message appears.
    EXPECT_EQ(previews, 1);
}

TEST_F(FlowTest, DarnowHasTwoWaysBackToTheTopOpenedByOneSave)
{
    TearDown();
    // The third edition is the one this test names Darnow.
    install(allEditions()[2]);
    openWindow();
    startNew(GyoshuCategory::Buppin);
    walkToSavePage();
    SavePage* save = m_window->savePage();
    ASSERT_NE(save->plbtnQX9Save_gotoTop2(), nullptr);
    EXPECT_EQ(save->plbtnQX9Save_LabelPrint()->text(), "ラベル印刷プレビュー");
    EXPECT_FALSE(save->plbtnQX9Save_gotoTop2()->isEnabled());
    click(save->plbtnQX9Save_Save());
    EXPECT_TRUE(save->plbtnQX9Save_gotoTop()->isEnabled());
    // The second button leads back to the menu just as the first does.
    click(save->plbtnQX9Save_gotoTop2());
    EXPECT_EQ(activePage(), 0);
    // A new entry shuts both again.
    startNew(GyoshuCategory::Koji);
    EXPECT_FALSE(save->plbtnQX9Save_gotoTop()->isEnabled());
    EXPECT_FALSE(save->plbtnQX9Save_gotoTop2()->isEnabled());
}

// "前回の提出データから作成": an earlier period's file becomes a new entry of this period,
// shown on page 1 with its values; a file the flow refuses loads nothing.
TEST_F(FlowTest, NextPeriodStartsANewEntryFromAnEarlierPeriodsFile)
{
    QStringList log;
    openWindow(withLoggingPages(m_edition.tables(), &log));
    // The file is two periods older. With m_year "2027", older is "2025".
    const QString older = QString::number(m_year.toInt() - 2);
    const QString file = writeQx9(m_dir.path() + "/in/old.qx9", kGyoshuKoji, "14", m_number, older);
    {
        TXMLIniFile ini(file);
        ini.OpenNode("/TestSections", true);
        ini.WriteString(sectionKey(WizardSection::Sub1), "前期の申請者");
        ini.OpenNode("/", false);
        // An application date is set so the test can see that it is cleared in the new entry.
        ini.WriteString("ShinseishosakuseiDate", "2025/01/10");
        ini.UpdateFile();
    }
    const QByteArray before = bytes(file);
    // The next file dialog returns this path.
    m_dialogs->nextFile = file;
    click(m_window->menuPage()->plBtnNextPeriod());

    EXPECT_EQ(activePage(), 1);
    // The entry counts as a new one, not a correction of the older file.
    EXPECT_EQ(dm().FOperationMode, kModeNew);
    EXPECT_EQ(bytes(file), before);
    // The working copy takes this period's year, and the application date is emptied. The source
    // file is left unchanged.
    EXPECT_EQ(readText(tmp(), "Haifunendo"), m_year);
    EXPECT_EQ(readText(tmp(), "ShinseishosakuseiDate"), "");
    auto* applicant = qobject_cast<LoggingPage*>(m_window->page(1));
    ASSERT_NE(applicant, nullptr);
    EXPECT_EQ(applicant->value(), "前期の申請者");
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].icon, kvmsg::Icon::Information);
    // The information message names the older year and mentions the application date.
    EXPECT_TRUE(m_messages->messages[0].text.contains(older + "年度の提出データから"));
    EXPECT_TRUE(m_messages->messages[0].text.contains("申請日"));
    // The save page names this period's file.
    walkToSavePage();
    EXPECT_TRUE(QFileInfo(saveTarget()).fileName().startsWith(m_year));

    // Another municipality is refused as the correction refuses it.
    m_window->plbtnQX9Save_gotoTopClick();
    m_messages->clear();
    m_dialogs->nextFile =
        writeQx9(m_dir.path() + "/in/darnow.qx9", kGyoshuKoji, "", "990025", older);
    click(m_window->menuPage()->plBtnNextPeriod());
    EXPECT_TRUE(m_messages->saw("Darnow町のデータには対応していません"));
    EXPECT_EQ(activePage(), 0);
}
