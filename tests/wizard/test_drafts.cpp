// Several client companies side by side: a file per company, a draft per company and
// category, and the list of drafts used from the keyboard.
#include "DraftFlowFixture.h"

#include "storage/TXMLIniFile.h"

#include <QFile>
#include <QTableWidget>
#include <QTest>

namespace {

// Several companies are driven through one window, checking which file each save targets and how
// the list of drafts behaves.
class DraftsTest : public DraftFlowFixture
{
protected:
    // Saves the current entry from its save page and returns to the top.
    void saveAndReturn()
    {
        // Walks to the save page, saves there, then returns to the menu.
        walkToSavePage();
        click(m_window->savePage()->plbtnQX9Save_Save());
        click(m_window->savePage()->plbtnQX9Save_gotoTop());
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The row of the list that shows a company.
    static int rowOf(DraftListDialog& list, const QString& company)
    {
        // Column 0 holds the company; -1 means the company is not listed.
        for (int r = 0; r < list.table()->rowCount(); ++r)
            if (list.table()->item(r, 0)->text() == company)
                return r;
        return -1;
    }
    // Answers the next list of drafts by choosing a company's row and pressing Enter.
    void resumeWithEnter(const QString& company)
    {
        // The answer is registered before the click because the list opens during it. A failed
        // ASSERT inside the lambda returns only from the lambda, not from the test.
        m_drafts->setAnswer([company](DraftListDialog& list) {
            const int row = rowOf(list, company);
            ASSERT_GE(row, 0) << company.toStdString();
            list.table()->setCurrentCell(row, 0);
            QTest::keyClick(list.table(), Qt::Key_Return);
        });
        click(m_window->menuPage()->plBtnContinue());
    }
};

} // namespace

TEST_F(DraftsTest, TwoCompaniesSavedOneAfterTheOtherKeepTwoFilesWithoutAQuestion)
{
    openWindow();
    const QList<QPair<QString, QString>> companies = {{"株式会社青葉建設", "青葉 太郎"},
                                                      {"有限会社みどり設計", "緑 花子"}};
    for (const auto& [company, daihyosha] : companies) {
        // Cleared on each pass so the count below covers this company's save alone.
        m_messages->clear();
        startCompany(company, daihyosha);
        walkToSavePage();
        EXPECT_EQ(saveTarget(), companyFile(company));
        click(m_window->savePage()->plbtnQX9Save_Save());
        // Exactly one message, the completion notice, proves that no overwrite question was asked.
        ASSERT_EQ(m_messages->messages.size(), 1);
        EXPECT_EQ(m_messages->messages[0].text, "処理が完了しました");
        click(m_window->savePage()->plbtnQX9Save_gotoTop());
    }
    for (const auto& [company, daihyosha] : companies) {
        SCOPED_TRACE(company.toStdString());
        ASSERT_TRUE(QFile::exists(companyFile(company)));
        EXPECT_EQ(readText(companyFile(company), "ShogoMeisho"), company);
        EXPECT_EQ(readText(companyFile(company), "Daihyosha"), daihyosha);
    }
}

TEST_F(DraftsTest, TheSaveDialogChoosesTheFileAndTheOverwriteQuestionNamesBothCompanies)
{
    openWindow();
    startCompany("株式会社青葉建設", "青葉 太郎");
    saveAndReturn();
    const QString aoba = companyFile("株式会社青葉建設");
    // Kept so the test can later prove that the first 保存, which only asked, left this file
    // untouched.
    const QByteArray aobaBytes = bytes(aoba);

    startCompany("有限会社みどり設計", "緑 花子");
    walkToSavePage();
    // The dialog opens on the company's own file, in its folder, and leaves the question
    // about an existing file to the save.
    m_dialogs->nextSaveFile = m_dir.path() + "/media/midori";
    // The answer has no extension; saveTarget shows ".qx9" added, so /media/midori becomes
    // /media/midori.qx9.
    click(m_window->savePage()->plButton416());
    ASSERT_EQ(m_dialogs->saveRequests.size(), 1);
    const kvshell::OpenFileRequest& request = m_dialogs->saveRequests[0];
    EXPECT_EQ(request.folder, companyFile("有限会社みどり設計"));
    EXPECT_TRUE(QFileInfo(QFileInfo(request.folder).absolutePath()).isDir());
    EXPECT_EQ(request.filter, "提出データ形式(*.qx9);;すべての形式(*.*)");
    // The dialog does not confirm the overwrite itself; the question comes from 保存.
    EXPECT_FALSE(request.confirmOverwrite);
    EXPECT_EQ(saveTarget(), m_dir.path() + "/media/midori.qx9");
    // The choice outlives page changes.
    click(m_window->plBtnPrevious());
    click(m_window->plBtnNext());
    EXPECT_EQ(saveTarget(), m_dir.path() + "/media/midori.qx9");

    // Pointed at the other company's file, 保存 says whose file it would replace.
    m_dialogs->nextSaveFile = aoba;
    click(m_window->savePage()->plButton416());
    m_messages->clear();
    click(m_window->savePage()->plbtnQX9Save_Save());
    ASSERT_EQ(m_messages->messages.size(), 1);
    const kvmsg::Message& question = m_messages->messages[0];
    EXPECT_EQ(question.caption, "確認");
    // The default answer is No, so an unanswered question keeps the existing file.
    EXPECT_EQ(question.defaultAnswer, kvmsg::Answer::No);
    EXPECT_TRUE(question.text.contains("保存先のファイル：株式会社青葉建設（" + m_year + "年度）"))
        << question.text.toStdString();
    EXPECT_TRUE(question.text.contains("保存するデータ：有限会社みどり設計"));
    EXPECT_EQ(bytes(aoba), aobaBytes);

    // With Yes prepared, the second 保存 writes the file.
    m_messages->answer(kvmsg::Answer::Yes);
    click(m_window->savePage()->plbtnQX9Save_Save());
    EXPECT_EQ(readText(aoba, "ShogoMeisho"), "有限会社みどり設計");
}

TEST_F(DraftsTest, ACorrectionProposesTheOpenedFile)
{
    openWindow();
    // A nested folder and a non-default file name show the target follows the opened file rather
    // than the company's usual file.
    const QString file = writeQx9(m_dir.path() + "/clients/aoba/申請.qx9", kGyoshuKoji, "5");
    {
        TXMLIniFile ini(file);
        ini.OpenNode("/", false);
        ini.WriteString("ShogoMeisho", "株式会社青葉建設");
        ini.UpdateFile();
    }
    openForCorrection(file);
    type("plKEdtDaihyosha", "青葉 次郎");
    walkToSavePage();
    EXPECT_EQ(saveTarget(), file);
    // Set before saving because the target already exists and the save will ask.
    m_messages->answer(kvmsg::Answer::Yes); // the file is there: it asks first
    click(m_window->savePage()->plbtnQX9Save_Save());
    EXPECT_TRUE(m_messages->saw("保存するデータ：株式会社青葉建設"));
    EXPECT_EQ(readText(file, "Daihyosha"), "青葉 次郎");
}

TEST_F(DraftsTest, TwoCompaniesSuspendedAreEachResumedWithTheirOwnValues)
{
    openWindow();
    startCompany("株式会社青葉建設", "青葉 太郎");
    click(m_window->plBtnNext());
    type("plKEdtInin_Eigyosho", "仙台支店");
    click(m_window->plBtnNext());
    // Two Next clicks put the first company on page 3; the second company, suspended after one, is
    // on page 2. The rows below carry these page numbers.
    suspend();
    EXPECT_FALSE(m_window->isVisible());

    m_messages->clear();
    restart();
    // No message on restart, although a draft is waiting.
    EXPECT_TRUE(m_messages->messages.isEmpty());
    startCompany("有限会社みどり設計", "緑 花子");
    click(m_window->plBtnNext());
    suspend();

    restart();
    EXPECT_EQ(drafts().size(), 2);
    resumeWithEnter("株式会社青葉建設");
    ASSERT_EQ(m_drafts->lists.size(), 1);
    const QStringList rows = m_drafts->lists[0];
    ASSERT_EQ(rows.size(), 2);
    // Newest first, each with its category and the page it was left on.
    EXPECT_TRUE(rows[0].startsWith("有限会社みどり設計 | 建設工事 | " + pageTitle(2) + " | "))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith("株式会社青葉建設 | 建設工事 | " + pageTitle(3) + " | "))
        << rows[1].toStdString();
    EXPECT_EQ(activePage(), 3);
    EXPECT_EQ(value("plKEdtShogoMeisho1"), "株式会社青葉建設");
    EXPECT_EQ(value("plKEdtDaihyosha"), "青葉 太郎");
    EXPECT_EQ(value("plKEdtInin_Eigyosho"), "仙台支店");

    // Closing normally after resuming still leaves both drafts.
    closeNormally();
    restart();
    resumeWithEnter("有限会社みどり設計");
    EXPECT_EQ(activePage(), 2);
    EXPECT_EQ(value("plKEdtShogoMeisho1"), "有限会社みどり設計");
    EXPECT_EQ(value("plKEdtDaihyosha"), "緑 花子");
    EXPECT_EQ(value("plKEdtInin_Eigyosho"), "");
    // Resuming keeps the draft for another time.
    EXPECT_EQ(drafts().size(), 2);
}

TEST_F(DraftsTest, TheDraftListIsUsedFromTheKeyboard)
{
    openWindow();
    for (const QString& company : {QString("株式会社青葉建設"), QString("有限会社みどり設計")}) {
        startCompany(company, "代表");
        suspend();
        restart();
    }
    QPushButton* resume = m_window->menuPage()->plBtnContinue();
    EXPECT_TRUE(resume->isEnabled());

    // Delete asks, and No keeps the draft; Yes deletes it; Esc closes the list.
    QStringList afterNo, afterYes;
    m_messages->clear();
    // The first Delete runs with no prepared answer, so the recorder's default, No, keeps both
    // rows; Yes is prepared only for the second Delete.
    m_drafts->setAnswer([&](DraftListDialog& list) {
        list.table()->setCurrentCell(rowOf(list, "株式会社青葉建設"), 0);
        QTest::keyClick(list.table(), Qt::Key_Delete);
        afterNo = DraftListAnswer::rows(list);
        m_messages->answer(kvmsg::Answer::Yes);
        QTest::keyClick(list.table(), Qt::Key_Delete);
        afterYes = DraftListAnswer::rows(list);
        QTest::keyClick(&list, Qt::Key_Escape);
    });
    click(resume);
    // One question for each Delete, both about the same company.
    ASSERT_EQ(m_messages->messages.size(), 2);
    for (const kvmsg::Message& m : m_messages->messages) {
        EXPECT_EQ(m.caption, "確認");
        EXPECT_EQ(m.defaultAnswer, kvmsg::Answer::No);
        EXPECT_TRUE(m.text.contains("株式会社青葉建設（建設工事）"));
    }
    EXPECT_EQ(afterNo.size(), 2);
    ASSERT_EQ(afterYes.size(), 1);
    EXPECT_TRUE(afterYes[0].startsWith("有限会社みどり設計"));
    // Esc closes the list without resuming, so the menu stays active.
    EXPECT_EQ(activePage(), 0);
    EXPECT_EQ(drafts().size(), 1);
    EXPECT_TRUE(resume->isEnabled());

    // The last one deleted, there is nothing left to resume.
    m_messages->answer(kvmsg::Answer::Yes);
    m_drafts->setAnswer([](DraftListDialog& list) {
        QTest::keyClick(list.table(), Qt::Key_Delete);
        EXPECT_FALSE(list.resumeButton()->isEnabled());
        list.closeButton()->click();
    });
    click(resume);
    EXPECT_TRUE(drafts().isEmpty());
    EXPECT_FALSE(resume->isEnabled());
}

TEST_F(DraftsTest, TheEarlierVersionsSuspendedCopyIsOneDraft)
{
    // A tmpsave file left with TabPosition 10 is listed as one draft, marked with the old-version
    // text and reopened on page 10.
    writeQx9(tmpsave(), kGyoshuKoji, "10");
    {
        TXMLIniFile ini(tmpsave());
        ini.OpenNode("/", false);
        ini.WriteString("ShogoMeisho", "旧版で中断した会社");
        ini.UpdateFile();
    }
    openWindow();
    click(m_window->menuPage()->plBtnContinue());
    ASSERT_EQ(m_drafts->lists.size(), 1);
    ASSERT_EQ(m_drafts->lists[0].size(), 1);
    EXPECT_TRUE(
        m_drafts->lists[0][0].startsWith("旧版で中断した会社 | 建設工事 | " + pageTitle(10)));
    EXPECT_TRUE(m_drafts->lists[0][0].endsWith("以前のバージョンで中断したデータ"));
    EXPECT_EQ(activePage(), 10);
    EXPECT_EQ(value("plKEdtShogoMeisho1"), "旧版で中断した会社");

    // Suspended again, it becomes the company's draft and the old copy goes.
    suspend();
    // Suspending again turns it into an ordinary Suspended draft and removes the tmpsave copy.
    EXPECT_FALSE(QFile::exists(tmpsave()));
    const QList<DraftInfo> list = drafts();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].origin, DraftOrigin::Suspended);
    EXPECT_EQ(list[0].entry.tradeName, "旧版で中断した会社");
}
