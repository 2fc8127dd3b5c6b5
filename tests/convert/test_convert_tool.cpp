// KV_QX9Tool convert, run as a program: the report and its exit code, the new entry that
// the target installation's check accepts, and a source file that is never written.
#include "storage/TXMLIniFile.h"
#include "support/TestPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The repository's data folder: passed as --installations, and its quell/systemdata folder is what
// check reads.
const QString kData = kvtest::sourcePath(u"data");

struct ToolRun
{
    // Stays -1 only if the fields are never filled; tool() always overwrites it with
    // QProcess::exitCode().
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun tool(const QStringList& arguments)
{
    QProcess p;
    p.start(kvtest::toolPath(), arguments);
    // Both streams are read only after the process has ended (or after the 60-second wait), so out
    // and err hold the whole report.
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QString copyFixture(const QTemporaryDir& dir, const QString& fixture)
{
    // Only the fixture's file name is kept, so a test that copies two fixtures with the same name
    // into one folder would overwrite the first.
    const QString path = dir.filePath(QFileInfo(fixture).fileName());
    QFile::copy(kvtest::sourcePath(u"tests/") + fixture, path);
    // The copy is made owner-writable, so an unchanged digest afterwards shows the tool held back,
    // not that the file system refused the write.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Converting leaves items out yet still writes a file: the exit code is 1, but the written file
// must still pass the target's own check.
TEST(ConvertTool, ReportsWhatWasLeftOutAndTheTargetAcceptsTheEntry)
{
    QTemporaryDir dir;
    const QString source = copyFixture(dir, "velmardocs_koji/fixtures/velmar_koji_full.qx9");
    const QByteArray before = digest(source);
    const QString out = dir.filePath("quell.qx9");
    const ToolRun run =
        tool({"convert", source, "--to", "quell", "-o", out, "--installations", kData});
    // The Velmar entry has what Quell cannot take: exit 1, the lines say what and why.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("引継ぎなし\t"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("未入力\t")));
    EXPECT_TRUE(run.out.contains(QStringLiteral("引継ぎ\t申請者（本店等）\t入力項目\t")));
    // The report also names the file it wrote, the -o path.
    EXPECT_TRUE(run.out.contains(out));
    EXPECT_EQ(digest(source), before);

    // The new entry is checked against the Quell system data alone; exit 0 and the acceptance line
    // mean Quell takes it as it is.
    const ToolRun check = tool({"check", out, "--systemdata", kData + "/quell/systemdata"});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_TRUE(check.out.contains(QStringLiteral("受理できるデータです")));
}

TEST(ConvertTool, ACompleteConversionExitsZero)
{
    QTemporaryDir dir;
    // Built here, not copied, so it holds only the five root values, each of which Velmar can
    // take; nothing is left out and the exit code is 0.
    const QString source = dir.filePath("small.qx9");
    {
        TXMLIniFile ini(source);
        ini.OpenNode("/", true);
        ini.WriteString("ShinseikikanNo", "990025");
        ini.WriteString("Haifunendo", "2027");
        ini.WriteString("GyoshuType", "0300000000");
        ini.WriteString("ShogoMeisho", QStringLiteral("ダーナウ商事"));
        ini.WriteString("HojinKubun", QStringLiteral("株式会社"));
        // UpdateFile writes the values to disk, and the block ends before the tool runs, so the
        // tool reads a finished file.
        ini.UpdateFile();
    }
    const QString out = dir.filePath("velmar.qx9");
    const ToolRun run =
        tool({"convert", source, "--to", "velmar", "-o", out, "--installations", kData});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("引継ぎなし\t")));
    TXMLIniFile made(out);
    EXPECT_EQ(made.ReadString("ShogoMeisho", "", made.RootNode()), QStringLiteral("ダーナウ商事"));
    EXPECT_EQ(made.ReadString("GyoshuType", "", made.RootNode()), "0300000000");
}

TEST(ConvertTool, NeverWritesOntoItsSource)
{
    QTemporaryDir dir;
    const QString source = copyFixture(dir, "darnowdocs_entry/fixtures/darnow_koji.qx9");
    const QByteArray before = digest(source);
    // QFile::link makes a symbolic link, so the hard link below needs POSIX ::link.
    QFile::link(source, dir.filePath("link.qx9"));
    QFile::copy(source, dir.filePath("copy.qx9"));
    // "sub" must exist so that the path sub/../darnow_koji.qx9 leads back to the source.
    QDir().mkpath(dir.filePath("sub"));
    // Without the hard link the last case in the loop would test nothing, so the test stops here.
    ASSERT_EQ(::link(QFile::encodeName(source).constData(),
                     QFile::encodeName(dir.filePath("hard.qx9")).constData()),
              0);
    // Four spellings of one file: the source path, a symbolic link, a path through "..", and a
    // hard link sharing its inode; each must be refused.
    for (const QString& out : {source, dir.filePath("link.qx9"),
                               dir.filePath("sub/../darnow_koji.qx9"), dir.filePath("hard.qx9")}) {
        SCOPED_TRACE(out.toStdString());
        const ToolRun run =
            tool({"convert", source, "--to", "quell", "-o", out, "--installations", kData});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("変換元のファイルには書き込みません")))
            << run.err.toStdString();
        EXPECT_EQ(digest(source), before);
    }
    // Any other .qx9, even one of the same content, is a file like another.
    const ToolRun run = tool({"convert", source, "--to", "quell", "-o", dir.filePath("copy.qx9"),
                              "--installations", kData});
    // Only a usage refusal (64) is ruled out: the conversion may still exit 1 for what it leaves
    // out, and the changed digest of copy.qx9 shows it was written.
    EXPECT_NE(run.exitCode, 64);
    EXPECT_EQ(digest(source), before);
    EXPECT_NE(digest(dir.filePath("copy.qx9")), before);
}

TEST(ConvertTool, WrongRequestsAreRefused)
{
    QTemporaryDir dir;
    const QString source = copyFixture(dir, "velmardocs_koji/fixtures/velmar_koji_full.qx9");
    const QString out = dir.filePath("out.qx9");
    struct Case
    {
        QStringList arguments;
        int exitCode;
        QString said;
    };
    // The first two requests are wrong on the command line itself and end with 64; the other four
    // fail on what they name (a category Quell lacks, the entry's own target and category, a
    // missing source, a folder without system data) and end with 1.
    const QList<Case> cases = {
        {{"convert", source, "-o", out}, 64, QStringLiteral("使い方")},
        {{"convert", source, "--to", "tarsel", "-o", out}, 64, QStringLiteral("不明な申請先")},
        {{"convert", source, "--to", "quell", "--category", "tatemono", "-o", out,
          "--installations", kData},
         1,
         QStringLiteral("この申請先にない業種区分")},
        {{"convert", source, "--to", "velmar", "-o", out, "--installations", kData},
         1,
         QStringLiteral("同じ申請先・業種区分")},
        {{"convert", dir.filePath("none.qx9"), "--to", "quell", "-o", out},
         1,
         QStringLiteral("ファイルが見つかりません")},
        {{"convert", source, "--to", "quell", "-o", out, "--installations", dir.filePath("x")},
         1,
         QStringLiteral("システムデータが見つかりません")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = tool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        // After any refusal no output file may exist, not even an empty or partial one.
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    QFile bad(dir.filePath("bad.qx9"));
    bad.open(QIODevice::WriteOnly);
    // An unclosed XML fragment: a source that cannot be read as an entry ends with 2, apart from
    // both refusals.
    bad.write("<root><ShinseikikanNo>");
    bad.close();
    EXPECT_EQ(tool({"convert", bad.fileName(), "--to", "quell", "-o", out}).exitCode, 2);
}

} // namespace
