// KV_QX9Tool as a user runs it: arguments in, text and exit code out.
#include "storage/TXMLIniFile.h"
#include "support/Printers.h"
#include "support/TestPaths.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Has the same fields as kvtest::ProgramRun; this file's runTool also takes the tool path and an
// environment.
struct ToolResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 30 s; a timeout or an abnormal exit is recorded as a failure, yet the code and
// output are still returned so the caller's own checks report too.
ToolResult
runTool(const QStringList& arguments, const QString& tool = kvtest::toolPath(),
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    // Setting the environment before start is what lets InstalledTool hand the tool its own HOME,
    // TMPDIR and XDG variables.
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Each test gets a fresh temporary folder that is removed with the fixture; path() names a file in
// it without creating it.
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
    // The value mixes XML specials (&, <, >, quotes) with non-ASCII characters and an emoji; it
    // must come back unchanged through set, the store's reader and get.
    const QString value = QStringLiteral("株式会社 髙﨑 & <Sons> \"①\" 😀");
    ToolResult set = runTool({"set", file, "/Shinseisha/Jimusho", "Shogo", value});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();

    // The file is the store's: CP932 under a shift-jis declaration.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"shift-jis\"?>"));
    // The raw bytes hold the ampersand escaped twice, yet ReadString must return a single &, so
    // the store's own escaping on top of XML's is pinned here.
    EXPECT_TRUE(bytes.contains("&amp;amp;"));
    TXMLIniFile store(file);
    ASSERT_TRUE(store.OpenNode("/Shinseisha/Jimusho", false));
    EXPECT_EQ(store.ReadString("Shogo", {}), value);

    ToolResult get = runTool({"get", file, "/Shinseisha/Jimusho", "Shogo"});
    EXPECT_EQ(get.exitCode, 0) << get.err.toStdString();
    EXPECT_EQ(get.out, value + u'\n');

    // A second set replaces the value and keeps the rest.
    ASSERT_EQ(runTool({"set", file, "/Shinseisha/Jimusho", "Shogo", "2"}).exitCode, 0);
    // A write to the parent section must keep the child section's key, checked on the next line.
    ASSERT_EQ(runTool({"set", file, "/Shinseisha", "Kubun", "1"}).exitCode, 0);
    EXPECT_EQ(runTool({"get", file, "/Shinseisha/Jimusho", "Shogo"}).out, QStringLiteral("2\n"));
    // An XPath without a leading slash names the same section.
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
    // The expected layout has one tab per level and a Type attribute on the value element, with
    // the twice-escaped ampersand and the emoji written as UTF-8.
    EXPECT_TRUE(dump.out.contains(
        QStringLiteral("\t<Header>\n\t\t<Meisho Type=\"10\">申請 &amp;amp; 😀</Meisho>")))
        << dump.out.toStdString();
}

TEST_F(ToolRun, FailuresGiveTheirExitCodes)
{
    // good holds /A/Key = v and serves as the control whose value must survive every failing call.
    const QString good = path("good.qx9");
    ASSERT_EQ(runTool({"set", good, "/A", "Key", "v"}).exitCode, 0);
    const QString bad = path("bad.qx9");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The document stops inside open elements, so reading it must fail instead of yielding
        // partial data.
        f.write("<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root>\n\t<A>\n");
    }
    const QString missing = path("missing.qx9");
    const QString fifo = path("fifo.qx9");
    // Opening a FIFO for reading blocks until a writer comes, and /dev/zero never ends; both must
    // be refused by file type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = path("zero.qx9");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString systemdata = kvtest::systemdata(u"velmar");

    // Exit code 1 covers a missing node, key or file, a non-regular file and a refused value; 2
    // covers malformed content; 64 covers wrong usage. inErr is a fragment that stderr must
    // contain.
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
        // A failure prints nothing on stdout, only its message on stderr.
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    // The malformed-data message must come first on stderr.
    EXPECT_TRUE(runTool({"dump", bad}).err.startsWith(QStringLiteral("データ形式が不正です\n")));
    EXPECT_FALSE(QFile::exists(missing)); // reading never creates a file
    QFile unchanged(bad);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    // The failed set on the malformed file left its bytes exactly as written.
    EXPECT_EQ(unchanged.readAll(),
              "<?xml version=\"1.0\" encoding=\"shift-jis\"?>\n<root>\n\t<A>\n");

    EXPECT_EQ(runTool({"get", good, "/A", "Key"}).out, QStringLiteral("v\n"));

    // help exits 0, unlike the usage errors above, and prints its usage lines on stdout.
    const ToolResult help = runTool({"help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("set FILE XPATH KEY VALUE")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("終了コード")));
}

TEST_F(ToolRun, ASetOnAFullDiskFailsAndKeepsTheFile)
{
    QTemporaryDir disk;
    // The 128 KiB tmpfs holds the first save, then fill() takes every remaining block so the
    // second save has no room.
    const TmpfsMount mount(disk.path(), 128);
    if (!mount.isMounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    const QString file = disk.filePath("data.qx9");
    // XPath "/" writes the key at the document root.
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
    // The refused save must leave the file byte for byte as it was, neither truncated nor
    // half-written.
    EXPECT_EQ(after.readAll(), before);
    EXPECT_EQ(runTool({"get", file, "/", "ShogoMeisho"}).out, QStringLiteral("before\n"));
}

// The tool and its systemdata are copied into a tmpfs that is then made read-only, and check and
// docs must still succeed there.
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
    ASSERT_TRUE(QFile::copy(kvtest::toolPath(), tool));
    for (const char* name : {"sys", "mst"})
        ASSERT_TRUE(QFile::copy(kvtest::sourcePath(u"data/velmar/systemdata/") + name,
                                program.filePath(QStringLiteral("systemdata/") + name)));
    // The remount comes after the copies, so any write the tool then tries in its own folder
    // fails.
    ASSERT_TRUE(mount.makeReadOnly());

    QTemporaryDir home;
    const QString file = kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9");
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
    // No UserData folder may have appeared in the program folder.
    EXPECT_FALSE(QFileInfo::exists(program.filePath("UserData")));
}

// A tool installed like a desktop program (prefix/bin, prefix/share/kv_qx9), run by a user
// whose home folder does not exist, with a temporary folder of its own. Whatever file it
// is given, it answers at once, and it leaves no folder behind.
class InstalledTool : public ::testing::Test
{
protected:
    // Lays out prefix/bin with the tool and prefix/share/kv_qx9/velmar/systemdata, points HOME at
    // a folder that is never created and TMPDIR at a fresh one, then snapshots the folder tree.
    void SetUp() override
    {
        QDir().mkpath(m_dir.filePath("prefix/bin"));
        ASSERT_TRUE(QFile::copy(kvtest::toolPath(), tool()));
        const QString data = m_dir.filePath("prefix/share/kv_qx9/velmar/systemdata/");
        QDir().mkpath(data);
        for (const char* name : {"sys", "mst"})
            ASSERT_TRUE(
                QFile::copy(kvtest::sourcePath(u"data/velmar/systemdata/") + name, data + name));
        QDir().mkpath(m_dir.filePath("tmp"));
        QDir().mkpath(m_dir.filePath("in"));
        m_environment.insert("HOME", m_dir.filePath("nohome"));
        m_environment.insert("TMPDIR", m_dir.filePath("tmp"));
        // Removing these keeps the runner's own runtime and data folders from reaching the tool
        // through the environment.
        m_environment.remove("XDG_RUNTIME_DIR");
        m_environment.remove("XDG_DATA_HOME");
        m_environment.insert("XDG_DATA_DIRS", m_dir.filePath("prefix/share"));
        // The snapshot is taken after every folder above exists, so any folder a command adds
        // later makes folders() differ.
        m_folders = folders();
    }

    QString tool() const { return m_dir.filePath("prefix/bin/KV_QX9Tool"); }
    QString in(const char* name) const { return m_dir.filePath(QStringLiteral("in/") + name); }
    ToolResult run(const QStringList& arguments) const
    {
        return runTool(arguments, tool(), m_environment);
    }
    // Every folder below the test's own, but the input folder's files.
    QStringList folders() const
    {
        QStringList out;
        // Folders only, recursively, skipping symlinked ones; sorting makes two snapshots
        // comparable whatever order the iterator walks in.
        QDirIterator it(m_dir.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        out.sort();
        return out;
    }
    QString entry(const char* name, const QByteArray& bytes) const
    {
        // The file is closed when f goes out of scope, before the tool reads it.
        QFile f(in(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray fixture()
    {
        QFile f(kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QStringList m_folders;
};

// Each of the five commands, given a FIFO, a link to /dev/zero or /dev/zero itself, must fail
// within 10 s and say the file is not regular.
TEST_F(InstalledTool, AFifoOrADeviceIsRefusedAtOnceByEveryCommand)
{
    const QString fifo = in("fifo.qx9");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = in("zero.qx9");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString pdf = m_dir.filePath("out.pdf");
    for (const QString& file : {fifo, zero, QStringLiteral("/dev/zero")}) {
        for (const QStringList& command :
             {QStringList{"check", file}, QStringList{"docs", file}, QStringList{"review", file},
              QStringList{"render", file, "--all", "-o", pdf}, QStringList{"dump", file}}) {
            SCOPED_TRACE((command.join(' ')).toStdString());
            QElapsedTimer t;
            t.start();
            const ToolResult r = run(command);
            // This bound, well below runTool's 30 s wait, catches a command that blocks on the
            // FIFO or reads the endless device.
            EXPECT_LT(t.elapsed(), 10000);
            EXPECT_NE(r.exitCode, 0);
            EXPECT_TRUE(r.err.contains(QStringLiteral("通常のファイルではない")))
                << r.err.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(folders(), m_folders);
}

TEST_F(InstalledTool, ReadsAnEntryWithoutMakingAFolder)
{
    const QString file = entry("e.qx9", fixture());
    const QString pdf = m_dir.filePath("out.pdf");
    for (const QStringList& command :
         {QStringList{"check", file}, QStringList{"docs", file}, QStringList{"review", file},
          QStringList{"render", file, "--doc", "1", "-o", pdf}}) {
        SCOPED_TRACE((command.join(' ')).toStdString());
        const ToolResult r = run(command);
        // Any exit other than 2 is accepted; this rules out only a format failure on a valid
        // entry.
        EXPECT_NE(r.exitCode, 2) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("XDG_RUNTIME_DIR")) << r.err.toStdString();
    }
    // Only the render with --doc 1 may write a file, and it must have written this PDF.
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // No home, no documents folder, no runtime folder in TMPDIR, no user data.
    EXPECT_EQ(folders(), m_folders);
}

// The output of render never lands on the entry it reads, nor on any data file: not by
// the same name, another name for it, a link to it, or a page file planted as a link.
TEST_F(InstalledTool, RenderNeverWritesOverTheEntryOrAnyDataFile)
{
    // The entry and another data file share the fixture's bytes, so both can be compared with it
    // once the renders are refused.
    const QByteArray bytes = fixture();
    const QString file = entry("e.qx9", bytes);
    const QString other = entry("other.qx9", bytes);
    ASSERT_TRUE(QFile::link(file, in("link.pdf")));
    ASSERT_TRUE(QFile::link(other, in("other-link.pdf")));
    // A hard link is a second name for the same file, so resolving symlinks alone does not show it
    // to be the entry.
    ASSERT_EQ(
        ::link(QFile::encodeName(file).constData(), QFile::encodeName(in("hard.pdf")).constData()),
        0);
    QDir().mkpath(m_dir.filePath("png"));
    // This symlink to the entry is planted as doc1-1.png in the folder passed to --png.
    ASSERT_TRUE(QFile::link(file, m_dir.filePath("png/doc1-1.png")));
    const struct
    {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"the entry itself", {"render", file, "--all", "-o", file}},
        {"the entry by a relative name", {"render", file, "--doc", "1", "-o", in("../in/e.qx9")}},
        {"a link to the entry", {"render", file, "--doc", "1", "-o", in("link.pdf")}},
        {"a hard link to the entry", {"render", file, "--doc", "1", "-o", in("hard.pdf")}},
        {"another data file", {"render", file, "--doc", "1", "-o", other}},
        {"a link to another data file", {"render", file, "--doc", "1", "-o", in("other-link.pdf")}},
        {"a new data file", {"render", file, "--doc", "1", "-o", in("new.QX9")}},
        {"a page file linked to the entry",
         {"render", file, "--doc", "1", "--png", m_dir.filePath("png")}},
    };
    // Every target must be refused as a usage error, exit 64, with a message on stderr.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolResult r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 64);
        EXPECT_FALSE(r.err.isEmpty());
    }
    for (const QString& kept : {file, other}) {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes) << kept.toStdString();
    }
    // The refused name ending in .QX9 must not even have been created.
    EXPECT_FALSE(QFileInfo::exists(in("new.QX9")));
}

// Files no page could have written say what is wrong with them, by section or key.
TEST_F(InstalledTool, AFileNoPageWroteIsRefusedNamingWhatIsWrong)
{
    const QByteArray bytes = fixture();
    QByteArray cdata = bytes;
    // One copy puts a CDATA section first inside root; the other drops the GyoshuType line.
    cdata.replace("<root>", "<root><![CDATA[x]]>");
    QByteArray noCategory = bytes;
    noCategory.replace("\t<GyoshuType Type=\"10\">0100000000</GyoshuType>\n", "");
    // If the line did not match exactly, replace would change nothing and this case would check a
    // valid file.
    ASSERT_NE(noCategory, bytes);
    const struct
    {
        const char* name;
        QString file;
        QString inErr;
    } cases[] = {
        {"the document element holds text", entry("cdata.qx9", cdata),
         "root に値と項目が混在しています"},
        {"no category", entry("nocategory.qx9", noCategory), "GyoshuType"},
    };
    const QString pdf = m_dir.filePath("out.pdf");
    for (const auto& c : cases) {
        for (const QStringList& command :
             {QStringList{"check", c.file}, QStringList{"review", c.file},
              QStringList{"render", c.file, "--all", "-o", pdf}}) {
            SCOPED_TRACE((QString(c.name) + ": " + command.first()).toStdString());
            const ToolResult r = run(command);
            // check, review and render all exit 2 with the format message and the fragment that
            // names the section or key at fault.
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_TRUE(r.err.contains(QStringLiteral("データ形式が正しくありません")))
                << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(c.inErr)) << r.err.toStdString();
        }
    }
    // No render of a refused file may leave a PDF.
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
