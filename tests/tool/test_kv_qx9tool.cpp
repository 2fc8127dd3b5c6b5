// KV_QX9Tool as a user runs it: arguments in, text and exit code out.
#include "TXMLIniFile.h"
#include "TmpfsMount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct ToolResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolResult runTool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(KV_QX9TOOL_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class ToolRun : public ::testing::Test
{
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ToolRun, SetThenGetGivesTheValueBack)
{
    const QString file = path("data.qx9");
    const QString value = QStringLiteral("株式会社 髙﨑 & <Sons> \"①\" 😀");
    ToolResult set = runTool({"set", file, "/Shinseisha/Jimusho", "Shogo", value});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();

    // The file is the store's: CP932 under a shift-jis declaration.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift-jis\"?>"));
    EXPECT_TRUE(bytes.contains("&amp;amp;"));
    TXMLIniFile store(file);
    ASSERT_TRUE(store.OpenNode("/Shinseisha/Jimusho", false));
    EXPECT_EQ(store.ReadString("Shogo", {}), value);

    ToolResult get = runTool({"get", file, "/Shinseisha/Jimusho", "Shogo"});
    EXPECT_EQ(get.exitCode, 0) << get.err.toStdString();
    EXPECT_EQ(get.out, value + u'\n');

    // A second set replaces the value and keeps the rest.
    ASSERT_EQ(runTool({"set", file, "/Shinseisha/Jimusho", "Shogo", "2"}).exitCode, 0);
    ASSERT_EQ(runTool({"set", file, "/Shinseisha", "Kubun", "1"}).exitCode, 0);
    EXPECT_EQ(runTool({"get", file, "/Shinseisha/Jimusho", "Shogo"}).out, QStringLiteral("2\n"));
    EXPECT_EQ(runTool({"get", file, "Shinseisha", "Kubun"}).out, QStringLiteral("1\n"));
}

TEST_F(ToolRun, DumpPrintsTheDocumentAsUtf8)
{
    const QString file = path("dump.qx9");
    ASSERT_EQ(runTool({"set", file, "/Header", "Meisho", "申請 & 😀"}).exitCode, 0);
    ToolResult dump = runTool({"dump", file});
    EXPECT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    // The text is UTF-8 and says so, whatever the file's own declaration names.
    EXPECT_TRUE(dump.out.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")))
        << dump.out.toStdString();
    EXPECT_TRUE(dump.out.contains(
        QStringLiteral("\t<Header>\n\t\t<Meisho Type=\"10\">申請 &amp;amp; 😀</Meisho>")))
        << dump.out.toStdString();
}

TEST_F(ToolRun, FailuresGiveTheirExitCodes)
{
    const QString good = path("good.qx9");
    ASSERT_EQ(runTool({"set", good, "/A", "Key", "v"}).exitCode, 0);
    const QString bad = path("bad.qx9");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root>\n\t<A>\n");
    }
    const QString missing = path("missing.qx9");
    const QString fifo = path("fifo.qx9");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = path("zero.qx9");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString systemdata = QStringLiteral(KV_SOURCE_DIR "/data/velmar/systemdata");

    const struct
    {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString inErr;
    } cases[] = {
        {"missing node", {"get", good, "/B", "Key"}, 1, "/B"},
        {"missing key", {"get", good, "/A", "Other"}, 1, "Other"},
        {"missing file", {"get", missing, "/A", "Key"}, 1, missing},
        {"dump of a missing file", {"dump", missing}, 1, missing},
        {"malformed get", {"get", bad, "/A", "Key"}, 2, "データ形式が不正です\n"},
        {"malformed set", {"set", bad, "/A", "Key", "v"}, 2, "データ形式が不正です\n"},
        {"malformed dump", {"dump", bad}, 2, "データ形式が不正です\n"},
        {"malformed check",
         {"check", bad, "--systemdata", systemdata},
         2,
         "データ形式が不正です\n"},
        {"malformed docs", {"docs", bad, "--systemdata", systemdata}, 2, "データ形式が不正です\n"},
        {"FIFO get", {"get", fifo, "/A", "Key"}, 1, "通常のファイルではない"},
        {"FIFO check", {"check", fifo, "--systemdata", systemdata}, 1, "通常のファイルではない"},
        {"link to /dev/zero dump", {"dump", zero}, 1, "通常のファイルではない"},
        {"link to /dev/zero set", {"set", zero, "/A", "Key", "v"}, 1, "通常のファイルではない"},
        {"control character set", {"set", good, "/A", "Key", "a\u0001b"}, 1, "U+0001"},
        {"set under a value", {"set", good, "/A/Key", "Sub", "v"}, 1, "値のため"},
        {"no command", {}, 64, "使い方"},
        {"unknown command", {"frobnicate", good}, 64, "get FILE XPATH KEY"},
        {"too few arguments", {"get", good, "/A"}, 64, "get FILE XPATH KEY"},
        {"too many arguments", {"dump", good, "x"}, 64, "dump FILE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolResult run = runTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.contains(c.inErr)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    EXPECT_TRUE(runTool({"dump", bad}).err.startsWith(QStringLiteral("データ形式が不正です\n")));
    EXPECT_FALSE(QFile::exists(missing)); // reading never creates a file
    QFile unchanged(bad);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(),
              "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root>\n\t<A>\n");

    EXPECT_EQ(runTool({"get", good, "/A", "Key"}).out, QStringLiteral("v\n"));

    const ToolResult help = runTool({"help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("set FILE XPATH KEY VALUE")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("終了コード")));
}

TEST_F(ToolRun, ASetOnAFullDiskFailsAndKeepsTheFile)
{
    QTemporaryDir disk;
    const TmpfsMount mount(disk.path(), 128);
    if (!mount.isMounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const QString file = disk.filePath("data.qx9");
    ASSERT_EQ(runTool({"set", file, "/", "ShogoMeisho", "before"}).exitCode, 0);
    QFile original(file);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    ASSERT_TRUE(TmpfsMount::fill(disk.filePath("filler")));

    const ToolResult set = runTool({"set", file, "/", "ShogoMeisho", "after"});
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_TRUE(set.err.contains(QStringLiteral("空き容量"))) << set.err.toStdString();
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(runTool({"get", file, "/", "ShogoMeisho"}).out, QStringLiteral("before\n"));
}

TEST(ToolInstalled, WorksFromAProgramFolderItCannotWrite)
{
    QTemporaryDir programFolder;
    // Room for the tool as the build makes it (with its debug information).
    const TmpfsMount mount(programFolder.path(), 512 * 1024);
    if (!mount.isMounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const QDir program(programFolder.path());
    ASSERT_TRUE(program.mkpath("systemdata"));
    const QString tool = program.filePath("KV_QX9Tool");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KV_QX9TOOL_PATH), tool));
    for (const char* name : {"sys", "mst"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV_SOURCE_DIR "/data/velmar/systemdata/") + name,
                                program.filePath(QStringLiteral("systemdata/") + name)));
    ASSERT_TRUE(mount.makeReadOnly());

    QTemporaryDir home;
    const QString file =
        QStringLiteral(KV_SOURCE_DIR "/tests/velmardocs_koji/fixtures/velmar_koji_full.qx9");
    for (const QStringList& arguments : {QStringList{"check", file}, QStringList{"docs", file}}) {
        SCOPED_TRACE(arguments.first().toStdString());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        process.setProcessEnvironment(environment);
        process.start(tool, arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_FALSE(process.readAllStandardOutput().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(program.filePath("UserData")));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
