// KV_QX9Tool as a user runs it: arguments in, text and exit code out.
#include "TXMLIniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    EXPECT_TRUE(
        dump.out.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"shift-jis\"?>")));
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

    const ToolResult help = runTool({"help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("set FILE XPATH KEY VALUE")));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
