// Reading a whole file that must be a regular file, capped by the bytes that arrive.
#include "shell/KvError.h"
#include "shell/RegularFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// The cap is inclusive: a 100,000-byte file reads with a cap of 100,000 and throws KvError at
// 99,999.
TEST(RegularFile, ReadsRegularFilesUpToTheCap)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("data");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file closes at the end of the inner block, so every byte is written before the
        // reads.
        f.write(QByteArray(100'000, 'x'));
    }
    EXPECT_EQ(kvReadRegularFile(file, 100'000).size(), 100'000);
    EXPECT_THROW(kvReadRegularFile(file, 99'999), KvError);
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(file, link));
    // A symbolic link to a regular file is followed and read like the file itself.
    EXPECT_EQ(kvReadRegularFile(link, 1 << 20).size(), 100'000);
    EXPECT_THROW(kvReadRegularFile(dir.filePath("missing"), 10), KvError);
}

TEST(RegularFile, TheCapCountsBytesReadNotTheSizeClaimed)
{
    // Files of /proc claim a size of 0 and are as long as they are.
    struct stat st
    {
    };
    // The reported size of 0 is what makes this case useful: a check on the claimed size alone
    // would pass, so the too-large error shows the bytes are counted as they arrive.
    ASSERT_EQ(::stat("/proc/self/maps", &st), 0);
    ASSERT_EQ(st.st_size, 0);
    try {
        kvReadRegularFile(QStringLiteral("/proc/self/maps"), 16);
        ADD_FAILURE() << "read past the cap";
    } catch (const KvError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("大きすぎ"))) << e.message().toStdString();
    }
    // With a cap large enough the same file is read whole, past 16 bytes.
    EXPECT_GT(kvReadRegularFile(QStringLiteral("/proc/self/maps"), 1 << 24).size(), 16);
}

TEST(RegularFile, OtherKindsAreRefusedWithoutBlocking)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A FIFO with no writer, a character device and a directory are each refused with the
    // not-a-regular-file message; an ordinary read of the FIFO would wait for a writer, so a hang
    // here means the call blocked.
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        try {
            kvReadRegularFile(path, 1 << 20);
            ADD_FAILURE() << "read";
        } catch (const KvError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("通常のファイルではない")))
                << e.message().toStdString();
        }
    }
}
