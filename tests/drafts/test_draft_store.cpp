// The drafts of an installation: one per company and category, the others kept beside
// them, the earlier version's suspended copy listed where it lies.
#include "DraftTestFiles.h"
#include "shell/GyoshuCategory.h"
#include "shell/KvError.h"
#include "storage/DraftStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class DraftStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString userData() const { return m_dir.path() + "/UserData"; }
    QString entry(const QString& tradeName, const QString& gyoshuType, const QString& value,
                  int tab = 3)
    {
        return writeEntry(m_dir.path() + "/work/tmp", tradeName, gyoshuType, value, tab);
    }
    // Drafts saved within the same millisecond would tie on their time.
    static void nextInstant() { QThread::msleep(5); }
    static QStringList companies(const QList<DraftInfo>& drafts)
    {
        QStringList list;
        for (const DraftInfo& d : drafts)
            list << d.entry.tradeName + "/" + d.entry.gyoshuType.left(2) + "/" + readValue(d.path);
        return list;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(DraftStoreTest, ASuspensionReplacesOnlyTheDraftOfItsOwnCompanyAndCategory)
{
    DraftStore store(userData());
    EXPECT_TRUE(store.isEmpty());
    store.save(entry("株式会社青葉建設", kGyoshuKoji, "青葉1"), DraftOrigin::Suspended);
    nextInstant();
    store.save(entry("有限会社みどり設計", kGyoshuKoji, "みどり1"), DraftOrigin::Suspended);
    nextInstant();
    store.save(entry("株式会社青葉建設", kGyoshuGyomu, "青葉G"), DraftOrigin::Suspended);
    nextInstant();
    // The same company and category again: its own draft only is replaced.
    const DraftInfo again =
        store.save(entry("株式会社青葉建設", kGyoshuKoji, "青葉2", 14), DraftOrigin::Suspended);
    EXPECT_FALSE(store.isEmpty());

    const QList<DraftInfo> drafts = store.list();
    EXPECT_EQ(companies(drafts),
              (QStringList{"株式会社青葉建設/01/青葉2", "株式会社青葉建設/02/青葉G",
                           "有限会社みどり設計/01/みどり1"}));
    ASSERT_EQ(drafts.size(), 3);
    EXPECT_EQ(drafts[0].path, again.path);
    EXPECT_EQ(drafts[0].entry.tabPosition, 14);
    EXPECT_EQ(drafts[0].origin, DraftOrigin::Suspended);
    EXPECT_TRUE(drafts[0].savedAt > drafts[1].savedAt);
    EXPECT_TRUE(QFileInfo(drafts[0].path).fileName().startsWith("株式会社青葉建設_Koji_"));
}

TEST_F(DraftStoreTest, TradeNamesThatShareAFileNameStillKeepTwoDrafts)
{
    // Both become "A_B" as a file name; the drafts are two companies all the same.
    DraftStore store(userData());
    const DraftInfo slash = store.save(entry("A/B", kGyoshuKoji, "slash"), DraftOrigin::Suspended);
    const DraftInfo under = store.save(entry("A_B", kGyoshuKoji, "under"), DraftOrigin::Suspended);
    EXPECT_NE(slash.path, under.path);
    EXPECT_TRUE(QDir(QFileInfo(slash.path).absolutePath()) == QDir(store.folder()));
    EXPECT_EQ(readValue(slash.path), "slash");
    EXPECT_EQ(readValue(under.path), "under");
    EXPECT_EQ(store.list().size(), 2);
}

TEST_F(DraftStoreTest, RecoveredDraftsAreKeptBesideTheSuspendedOneUntilTheEntryIsSuspendedAgain)
{
    DraftStore store(userData());
    const DraftInfo suspended =
        store.save(entry("株式会社青葉建設", kGyoshuKoji, "中断"), DraftOrigin::Suspended);
    const DraftInfo first = store.save(entry("株式会社青葉建設", kGyoshuKoji, "復旧1"),
                                       DraftOrigin::Recovered, "/media/usb/aoba.qx9");
    const DraftInfo second =
        store.save(entry("株式会社青葉建設", kGyoshuKoji, "復旧2"), DraftOrigin::Recovered);
    EXPECT_NE(first.path, second.path);
    EXPECT_NE(first.path, suspended.path);
    ASSERT_EQ(store.list().size(), 3);
    for (const DraftInfo& d : store.list())
        if (d.path == first.path) {
            EXPECT_EQ(d.origin, DraftOrigin::Recovered);
            EXPECT_EQ(d.saveTarget, "/media/usb/aoba.qx9");
        }

    // The entry resumed from the first recovered draft is suspended: that draft goes, the
    // company's suspended draft takes the new state, the other recovered one stays.
    store.save(entry("株式会社青葉建設", kGyoshuKoji, "再中断"), DraftOrigin::Suspended, QString(),
               first.path);
    EXPECT_FALSE(QFile::exists(first.path));
    EXPECT_EQ(readValue(suspended.path), "再中断");
    EXPECT_TRUE(QFile::exists(second.path));
    EXPECT_EQ(store.list().size(), 2);
}

TEST_F(DraftStoreTest, TheEarlierVersionsSuspendedCopyIsOneDraftWhereItLies)
{
    const QString tmpsave =
        writeEntry(userData() + "/tmpsave", "旧版の会社", kGyoshuBuppin, "旧", 13);
    DraftStore store(userData());
    EXPECT_FALSE(store.isEmpty());
    QList<DraftInfo> drafts = store.list();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].path, tmpsave);
    EXPECT_EQ(drafts[0].origin, DraftOrigin::Earlier);
    EXPECT_EQ(drafts[0].entry.tradeName, "旧版の会社");
    EXPECT_EQ(drafts[0].entry.tabPosition, 13);

    // Suspending the entry resumed from it replaces it.
    store.save(entry("旧版の会社", kGyoshuBuppin, "新"), DraftOrigin::Suspended, QString(),
               tmpsave);
    EXPECT_FALSE(QFile::exists(tmpsave));
    drafts = store.list();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].origin, DraftOrigin::Suspended);

    // Deleting it is deleting the file.
    writeEntry(tmpsave, "旧版の会社", kGyoshuBuppin, "旧");
    store.remove(tmpsave);
    EXPECT_FALSE(QFile::exists(tmpsave));
}

TEST_F(DraftStoreTest, ALostIndexLosesNoDraft)
{
    DraftStore store(userData());
    const DraftInfo saved = store.save(entry("株式会社青葉建設", kGyoshuKoji, "v"),
                                       DraftOrigin::Recovered, "/chosen/target.qx9");
    for (const QByteArray& broken :
         {QByteArray(), QByteArray("<root><DraftIndex><Drafts><Item>")}) {
        QFile index(store.folder() + "index");
        ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
        index.write(broken);
        index.close();
        const QList<DraftInfo> drafts = store.list();
        ASSERT_EQ(drafts.size(), 1);
        EXPECT_EQ(drafts[0].path, saved.path);
        EXPECT_EQ(drafts[0].entry.tradeName, "株式会社青葉建設");
        EXPECT_TRUE(drafts[0].savedAt.isValid());
    }
    // The next change writes a sound index again.
    store.save(entry("有限会社みどり設計", kGyoshuKoji, "w"), DraftOrigin::Suspended);
    EXPECT_EQ(store.list().size(), 2);
}

TEST_F(DraftStoreTest, WhatIsNoDraftIsRefused)
{
    DraftStore store(userData());
    // An entry file that is not a submission data file is no draft.
    const QString junk = m_dir.path() + "/work/junk";
    QDir().mkpath(m_dir.path() + "/work");
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not xml at all");
    }
    EXPECT_THROW(store.save(junk, DraftOrigin::Suspended), KvError);
    EXPECT_TRUE(store.isEmpty());

    // Deleting is limited to the store's own files.
    const QString outside = entry("株式会社青葉建設", kGyoshuKoji, "v");
    EXPECT_THROW(store.remove(outside), KvError);
    EXPECT_THROW(store.remove(store.folder() + "../Log/x.qx9"), KvError);
    EXPECT_TRUE(QFile::exists(outside));

    // A draft file that went bad is still listed, so that it can be deleted.
    const DraftInfo saved = store.save(outside, DraftOrigin::Suspended);
    {
        QFile f(saved.path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<broken");
    }
    const QList<DraftInfo> drafts = store.list();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_FALSE(drafts[0].entry.readable);
    store.remove(drafts[0].path);
    EXPECT_TRUE(store.isEmpty());
}
