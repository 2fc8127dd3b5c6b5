// After a crash: the entry of a program that did not end normally is offered back at the
// next start, up to its last page change; a normal end offers nothing.
#include "CrashEntry.h"
#include "DraftFlowFixture.h"
#include "storage/WorkingCopyClaim.h"
#include "support/TestPaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <csignal>

namespace {

class RecoveryTest : public DraftFlowFixture
{
protected:
    // Types on pages 1 and 2, each left with 次へ, and on page 3.
    void typeThreePages()
    {
        startCompany(crashentry::kTradeName, crashentry::kDaihyosha);
        click(m_window->plBtnNext());
        type("plKEdtInin_Eigyosho", crashentry::kEigyosho);
        click(m_window->plBtnNext());
        type("plKEdtISOType1", crashentry::kIsoType);
    }
    // The values of the pages before the last page change are back; page 3's typing,
    // which no page change wrote, is the only loss.
    void expectEntryBack()
    {
        EXPECT_EQ(activePage(), 3);
        EXPECT_EQ(value("plKEdtShogoMeisho1"), crashentry::kTradeName);
        EXPECT_EQ(value("plKEdtDaihyosha"), crashentry::kDaihyosha);
        EXPECT_EQ(value("plKEdtInin_Eigyosho"), crashentry::kEigyosho);
        EXPECT_EQ(value("plKEdtISOType1"), "");
        EXPECT_EQ(dm().FOperationMode, kModeResume);
    }
    void expectRecoveryQuestion()
    {
        ASSERT_EQ(m_messages->messages.size(), 1);
        const kvmsg::Message& question = m_messages->messages[0];
        EXPECT_EQ(question.caption, "確認");
        EXPECT_EQ(question.buttons, kvmsg::Buttons::YesNo);
        EXPECT_EQ(question.defaultAnswer, kvmsg::Answer::Yes);
        EXPECT_TRUE(question.text.contains(QString("商号又は名称：") + crashentry::kTradeName))
            << question.text.toStdString();
        EXPECT_TRUE(question.text.contains("業種：建設工事"));
        EXPECT_TRUE(question.text.contains("最後の変更："));
        EXPECT_TRUE(question.text.contains(pageTitle(3)));
    }
    QString defaultWorkingCopy() const { return dm().UserDataFolder() + "tmp"; }
};

} // namespace

TEST_F(RecoveryTest, ACrashedEntryIsOfferedBackAndANormalEndOffersNothing)
{
    openWindow();
    typeThreePages();
    // The window goes without its close, as a crash leaves things.
    closeWindow();

    openWindow();
    m_messages->answer(kvmsg::Answer::Yes);
    m_window->offerRecovery();
    expectRecoveryQuestion();
    expectEntryBack();
    EXPECT_EQ(tmp(), defaultWorkingCopy());
    EXPECT_TRUE(drafts().isEmpty());

    // Typed on and closed normally, nothing is offered at the next start.
    click(m_window->plBtnNext());
    closeNormally();
    m_messages->clear();
    openWindow();
    m_window->offerRecovery();
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_EQ(activePage(), 0);
    EXPECT_FALSE(QFile::exists(tmp()));
}

TEST_F(RecoveryTest, AnEntryNotTakenBackIsKeptAsADraft)
{
    openWindow();
    typeThreePages();
    closeWindow();

    openWindow();
    m_window->offerRecovery(); // answered No
    expectRecoveryQuestion();
    EXPECT_EQ(activePage(), 0);
    // Nothing is lost: the entry waits among the drafts, and the program's working copy
    // is the usual one again.
    const QList<DraftInfo> list = drafts();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].origin, DraftOrigin::Recovered);
    EXPECT_EQ(list[0].entry.tradeName, crashentry::kTradeName);
    EXPECT_EQ(m_window->workingCopyClaim()->path(), defaultWorkingCopy());
    EXPECT_FALSE(QFile::exists(WorkingCopyClaim::markPath(defaultWorkingCopy())));

    m_messages->clear();
    click(m_window->menuPage()->plBtnContinue());
    ASSERT_EQ(m_drafts->lists.size(), 1);
    ASSERT_EQ(m_drafts->lists[0].size(), 1);
    EXPECT_TRUE(m_drafts->lists[0][0].endsWith("異常終了時に入力中だったデータ"));
    expectEntryBack();

    // Its next suspension makes it the company's draft, in place of the recovered one.
    suspend();
    const QList<DraftInfo> after = drafts();
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].origin, DraftOrigin::Suspended);
    EXPECT_FALSE(QFile::exists(list[0].path));
}

TEST_F(RecoveryTest, AProgramKilledMidEntryHasItsEntryOfferedBackAtTheNextStart)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(kvtest::crashEntryPath(), {m_dir.path() + "/prog", m_dir.path() + "/docs"});
    ASSERT_TRUE(program.waitForStarted(10000));
    QElapsedTimer waited;
    waited.start();
    QByteArray output;
    while (!output.contains(crashentry::kReady) && waited.elapsed() < 60000 &&
           program.state() == QProcess::Running) {
        program.waitForReadyRead(1000);
        output += program.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains(crashentry::kReady)) << output.toStdString();

    // While it runs, its working copy is its own: a second program neither offers nor
    // takes it.
    {
        WorkingCopyClaim second(dm().UserDataFolder());
        EXPECT_TRUE(second.abandoned().isEmpty());
        EXPECT_NE(second.path(), defaultWorkingCopy());
    }

    ::kill(program.processId(), SIGKILL);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);

    openWindow();
    m_messages->answer(kvmsg::Answer::Yes);
    m_window->offerRecovery();
    expectRecoveryQuestion();
    expectEntryBack();
}
