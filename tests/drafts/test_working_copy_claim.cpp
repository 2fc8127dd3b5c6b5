// The working copy of a running program: held against every other running program,
// marked while an entry is worked on, found again after a run that did not end normally.
#include "DraftTestFiles.h"
#include "shell/GyoshuCategory.h"
#include "storage/WorkingCopyClaim.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class WorkingCopyClaimTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString folder() const { return m_dir.path() + "/UserData"; }
    QString tmp(const QString& suffix = QString()) const { return folder() + "/tmp" + suffix; }
    // A run that began an entry and then died: its copy and mark stay, its lock goes.
    void leaveAbandonedCopy(const QString& tradeName)
    {
        WorkingCopyClaim run(folder());
        writeEntry(run.path(), tradeName, kGyoshuKoji, "入力中");
        run.markInUse({4242, QDateTime::currentDateTime(), "/chosen/file.qx9", "draft.qx9"});
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(WorkingCopyClaimTest, ACopyLeftByANormalEndIsRemovedAndTheFirstNameTaken)
{
    QDir().mkpath(folder());
    writeEntry(tmp(), "終了済み", kGyoshuKoji);
    WorkingCopyClaim claim(folder());
    EXPECT_EQ(claim.path(), tmp());
    EXPECT_FALSE(QFile::exists(tmp()));
    EXPECT_TRUE(claim.abandoned().isEmpty());
    EXPECT_FALSE(claim.isMarked());
}

TEST_F(WorkingCopyClaimTest, AnAbandonedCopyIsHeldAndOfferedWithItsMark)
{
    leaveAbandonedCopy("株式会社青葉建設");
    WorkingCopyClaim claim(folder());
    // The abandoned copy is not ours to overwrite: this program works in another one.
    EXPECT_EQ(claim.path(), tmp("-2"));
    const QList<AbandonedCopy> abandoned = claim.abandoned();
    ASSERT_EQ(abandoned.size(), 1);
    EXPECT_EQ(abandoned[0].path, tmp());
    EXPECT_EQ(abandoned[0].mark.pid, 4242);
    EXPECT_EQ(abandoned[0].mark.saveTarget, "/chosen/file.qx9");
    EXPECT_EQ(abandoned[0].mark.draft, "draft.qx9");
    EXPECT_EQ(readValue(tmp()), "入力中");

    // Another program starting meanwhile leaves it alone.
    {
        WorkingCopyClaim other(folder());
        EXPECT_TRUE(other.abandoned().isEmpty());
        EXPECT_EQ(other.path(), tmp("-3"));
    }

    // Resumed: the copy becomes this program's, mark and all.
    claim.takeOver(tmp());
    EXPECT_EQ(claim.path(), tmp());
    EXPECT_TRUE(claim.isMarked());
    EXPECT_TRUE(claim.abandoned().isEmpty());
    EXPECT_EQ(readValue(tmp()), "入力中");
    claim.clearMark();
    EXPECT_FALSE(claim.isMarked());
}

TEST_F(WorkingCopyClaimTest, ASettledCopyIsRemovedAndItsNameTakenBackUnlessAnEntryIsUnderWay)
{
    for (bool entryUnderWay : {false, true}) {
        SCOPED_TRACE(entryUnderWay);
        leaveAbandonedCopy("株式会社青葉建設");
        WorkingCopyClaim claim(folder());
        ASSERT_EQ(claim.path(), tmp("-2"));
        if (entryUnderWay) {
            writeEntry(claim.path(), "有限会社みどり設計", kGyoshuKoji, "今の入力");
            claim.markInUse({1, QDateTime::currentDateTime(), {}, {}});
        }
        claim.settle(tmp());
        EXPECT_TRUE(claim.abandoned().isEmpty());
        EXPECT_FALSE(QFile::exists(tmp()));
        EXPECT_FALSE(QFile::exists(WorkingCopyClaim::markPath(tmp())));
        if (entryUnderWay) {
            EXPECT_EQ(claim.path(), tmp("-2"));
            EXPECT_EQ(readValue(tmp("-2")), "今の入力");
            EXPECT_TRUE(claim.isMarked());
            claim.clearMark();
        } else {
            EXPECT_EQ(claim.path(), tmp());
            EXPECT_FALSE(QFile::exists(tmp("-2")));
        }
    }
}

TEST_F(WorkingCopyClaimTest, ARunningProgramsCopyIsNeverTaken)
{
    WorkingCopyClaim running(folder());
    writeEntry(running.path(), "株式会社青葉建設", kGyoshuKoji, "入力中");
    running.markInUse({1, QDateTime::currentDateTime(), {}, {}});

    WorkingCopyClaim second(folder());
    EXPECT_EQ(second.path(), tmp("-2"));
    EXPECT_TRUE(second.abandoned().isEmpty());
    EXPECT_EQ(readValue(tmp()), "入力中");
    EXPECT_TRUE(running.isMarked());
}

TEST_F(WorkingCopyClaimTest, AMarkWithoutACopyIsNothingToRecover)
{
    {
        WorkingCopyClaim run(folder());
        run.markInUse({1, QDateTime::currentDateTime(), {}, {}});
    }
    WorkingCopyClaim claim(folder());
    EXPECT_TRUE(claim.abandoned().isEmpty());
    EXPECT_EQ(claim.path(), tmp());
    EXPECT_FALSE(claim.isMarked());
}
