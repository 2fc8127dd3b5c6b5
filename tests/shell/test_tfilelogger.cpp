/*
 * Checks TFileLogger and TVersion. Open takes a path, or none for a file named by today's date
 * with .txt in the working directory, and appends to what is there; each Report writes one line of
 * date, tab, time with milliseconds, tab and message, readable at once while the file is still
 * open. Report before Open, or Open where the folder is missing, throws KvError. TVersion splits
 * dotted text into four numbers and reports the build's own version.
 */
#include "shell/KvError.h"
#include "shell/TFileLogger.h"
#include "shell/TVersion.h"
#include "support/Printers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Decodes the file as UTF-8 and splits on newlines, dropping the empty piece after the final
// newline so the count equals the lines written; a file that will not open gives an empty list.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class TFileLoggerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.path() + '/' + name; }
    QTemporaryDir dir;
};

TEST_F(TFileLoggerTest, LinesCarryDateTabTimeTabMessageAndAreFlushedAtOnce)
{
    TFileLogger logger;
    logger.Open(path("20240501B.log"));
    logger.Report(QStringLiteral("初期化完了"));
    logger.Report(QString());

    // Read while the logger still holds the file open.
    const QStringList lines = readLines(path("20240501B.log"));
    ASSERT_EQ(lines.size(), 2);
    // Date yyyy/MM/dd, time HH:mm:ss.zzz, then everything after the second tab as the message; an
    // empty message still leaves a line ending in a tab.
    static const QRegularExpression shape(
        QStringLiteral("^(\\d{4}/\\d{2}/\\d{2})\\t\\d{2}:\\d{2}:\\d{2}\\.\\d{3}\\t(.*)$"));
    const auto first = shape.match(lines[0]);
    ASSERT_TRUE(first.hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(first.captured(2), QStringLiteral("初期化完了"));
    // The pattern checks only digits, so the captured date is also parsed to prove it is a real
    // day.
    EXPECT_TRUE(QDate::fromString(first.captured(1), "yyyy/MM/dd").isValid());
    const auto second = shape.match(lines[1]);
    ASSERT_TRUE(second.hasMatch());
    EXPECT_EQ(second.captured(2), QString());
}

TEST_F(TFileLoggerTest, ReopeningAppendsToTheSameFile)
{
    {
        // This logger is destroyed at the end of its block; a second Open on the same path must
        // append, leaving both lines.
        TFileLogger logger;
        logger.Open(path("a.log"));
        logger.Report("one");
    }
    TFileLogger logger;
    logger.Open(path("a.log"));
    logger.Report("two");
    const QStringList lines = readLines(path("a.log"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("\tone"));
    EXPECT_TRUE(lines[1].endsWith("\ttwo"));
}

TEST_F(TFileLoggerTest, WithoutANameTheFileIsTodaysDateDotTxt)
{
    const QString old = QDir::currentPath();
    // The file name is relative, so the logger runs inside the temporary folder and the old
    // directory is restored only after the logger is gone.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        TFileLogger logger;
        logger.Open();
        logger.Report("x");
        EXPECT_EQ(logger.Filename(), QDate::currentDate().toString("yyyyMMdd") + ".txt");
    }
    QDir::setCurrent(old);
    EXPECT_EQ(readLines(path(QDate::currentDate().toString("yyyyMMdd") + ".txt")).size(), 1);
}

TEST_F(TFileLoggerTest, FailuresAreReportedNotSwallowed)
{
    TFileLogger logger;
    EXPECT_THROW(logger.Report("not open"), KvError);
    EXPECT_THROW(logger.Open(path("missing/folder/x.log")), KvError);
}

TEST(TVersionTest, SplitsTheVersionTextAtTheDots)
{
    // Parts are taken in order: Major 1, Minor 0, Revision 1, Build 1121, with the text kept as
    // given.
    const TVersion v = TVersion::FromText("1.0.1.1121");
    EXPECT_EQ(v.Major, 1);
    EXPECT_EQ(v.Minor, 0);
    EXPECT_EQ(v.Revision, 1);
    EXPECT_EQ(v.Build, 1121);
    EXPECT_EQ(v.StringVersion, "1.0.1.1121");
    // The compiled-in version is the build's.
    EXPECT_EQ(TVersion::Current().StringVersion, QStringLiteral(KV_VERSION_TEXT));
    EXPECT_EQ(TVersion::Current().Build, KV_VERSION_BUILD);
}

} // namespace
