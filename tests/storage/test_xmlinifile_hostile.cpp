// The store against a hostile disk: a full filesystem, FIFOs and devices in place of a
// data file, and temporary copies a killed save left behind.
#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

TEST(XmlIniHostileDisk, ASaveOnAFullDiskRaisesAndLeavesTheOldFileWhole)
{
    // The small sizes are the ones that used to vanish into a buffer and come out as an
    // empty file with no error; the large one is bigger than the whole filesystem.
    const struct
    {
        const char* name;
        qsizetype valueSize;
    } cases[] = {{"tiny", 10}, {"one page", 3000}, {"16 KB", 16 * 1024}, {"1 MB", 1 << 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const TmpfsMount disk(dir.path(), 256);
        if (!disk.isMounted())
            GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
        const QString file = dir.filePath("data.qx9");
        TXMLIniFile store(file);
        store.WriteString("ShinseikikanNo", "990017");
        store.UpdateFile();
        const QByteArray before = readAll(file);
        ASSERT_TRUE(TmpfsMount::fill(dir.filePath("filler")));

        store.WriteString("ShogoMeisho", QString(c.valueSize, u'x'));
        try {
            store.UpdateFile();
            ADD_FAILURE() << "a save on a full disk was reported as done";
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().contains(file)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("空き容量")))
                << e.message().toStdString();
        }
        EXPECT_EQ(readAll(file), before);
        EXPECT_TRUE(store.Modified());
        EXPECT_EQ(filesIn(dir.path()), QStringList({"data.qx9", "filler"}));

        // With room again the same store saves what it holds.
        ASSERT_TRUE(QFile::remove(dir.filePath("filler")));
        if (c.valueSize < 100 * 1024) {
            store.UpdateFile();
            EXPECT_EQ(TXMLIniFile(file).ReadString("ShogoMeisho", {}).size(), c.valueSize);
        }
    }
}

TEST(XmlIniHostileDisk, ANewFileOnAFullDiskIsNotCreatedEmpty)
{
    QTemporaryDir dir;
    const TmpfsMount disk(dir.path(), 64);
    if (!disk.isMounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    ASSERT_TRUE(TmpfsMount::fill(dir.filePath("filler")));
    EXPECT_THROW(TXMLIniFile(dir.filePath("new.qx9")), KvError);
    EXPECT_EQ(filesIn(dir.path()), QStringList({"filler"}));
}

TEST(XmlIniHostileDisk, DevicesFifosAndFoldersAreRefusedWithoutBlockingOrReading)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.qx9");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath("zero.qx9");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString null = dir.filePath("null.qx9");
    ASSERT_TRUE(QFile::link("/dev/null", null));
    const QString folder = dir.filePath("folder.qx9");
    ASSERT_TRUE(QDir().mkpath(folder));

    for (const QString& path : {fifo, zero, null, folder}) {
        SCOPED_TRACE(path.toStdString());
        try {
            TXMLIniFile store(path);
            ADD_FAILURE() << "accepted";
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("通常のファイルではない")))
                << e.message().toStdString();
        }
        // Nor is one written over: a save there is refused rather than replacing it.
        EXPECT_THROW(kvWriteFileAtomic(path, "<root />"), KvError);
    }
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QFileInfo(zero).symLinkTarget(), QStringLiteral("/dev/zero"));
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(XmlIniHostileDisk, LeftoversOfKilledSavesGoAtTheNextSaveAndNothingElse)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("data.qx9");
    TXMLIniFile store(file);
    const auto create = [&](const QString& name) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><root />");
    };
    const QStringList leftovers = {"data.qx9.kvsave-AbC123", "data.qx9.kvsave-zzzzzz"};
    // Not ours, or not of this file, or of a save still running in another process.
    const QStringList kept = {"data.qx9.backup", "data.qx9.kvsave-toolong1", "data.qx9.kvsave-",
                              "other.qx9.kvsave-AbC123", "data.qx9.kvsave-Locked"};
    for (const QString& name : leftovers + kept)
        create(name);
    const int running =
        ::open(QFile::encodeName(dir.filePath("data.qx9.kvsave-Locked")).constData(), O_RDONLY);
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    store.WriteString("Value", "x");
    store.UpdateFile();
    ::close(running);

    QStringList expected = kept;
    expected << "data.qx9";
    expected.sort();
    EXPECT_EQ(filesIn(dir.path()), expected);
    EXPECT_EQ(TXMLIniFile(file).ReadString("Value", {}), QStringLiteral("x"));
}

TEST(XmlIniHostileDisk, ASavedFileKeepsItsModeAndALinkKeepsPointingAtIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("data.qx9");
    const QString link = dir.filePath("link.qx9");
    TXMLIniFile(file).UpdateFile();
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(file, link));
    {
        TXMLIniFile store(link);
        store.WriteString("Value", "through the link");
        store.UpdateFile();
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TXMLIniFile(file).ReadString("Value", {}), QStringLiteral("through the link"));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}
