// KV_QX9Tool check: the same verdict as opening the file in the program.
#include "storage/TXMLIniFile.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Header
{
    QString number;
    QString year;
};

QString writeDataFile(const QString& path, const Header& h)
{
    TXMLIniFile ini(path);
    ini.OpenNode("/", true);
    ini.WriteString("ShinseikikanNo", h.number);
    ini.WriteString("Haifunendo", h.year);
    ini.WriteString("SystemVersion", "1.0.1.1121");
    ini.WriteString("OperationMode", "");
    ini.WriteString("TabPosition", "");
    ini.WriteString("GyoshuType", "0100000000");
    ini.UpdateFile();
    return path;
}

// Runs the built tool's check subcommand once per case against that edition's sample systemdata,
// and compares the exit code with the expected one. It then looks for the expected message on
// stdout for an accepted file or on stderr for a refused one.
TEST(ToolCheck, VerdictAgainstTheInstallation)
{
    struct Case
    {
        const char* edition;
        Header header;
        int exitCode;
        QString said; // on stdout when accepted, on stderr when refused
    };
    // The cases are a quell file of year 2027 that is accepted, the same kind of file given to the
    // velmar installation, the quell file with year 2026, and a five-digit number. Only the first
    // exits 0; the others exit 2 with their own message.
    const QList<Case> cases = {
        {"quell", {"990033", "2027"}, 0, "受理できるデータです"},
        // Refused files exit 2, as every subcommand does for a file it cannot accept.
        {"velmar", {"990025", "2027"}, 2, "Darnow町のデータには対応していません"},
        {"quell", {"990033", "2026"}, 2, "異なる有効年度のデータには対応していません"},
        {"darnow", {"99002", "2027"}, 2, "データ形式が正しくありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition + std::string(" ") + c.header.number.toStdString());
        // Each case gets a fresh temporary directory, so one case's entry file never stands in for
        // another's.
        QTemporaryDir dir;
        const QString file = writeDataFile(dir.filePath("entry.qx9"), c.header);
        // %1 is filled with the case's edition, so "quell" resolves to data/quell/systemdata under
        // the source tree.
        const QString systemdata = kvtest::sourcePath(u"data/%1/systemdata").arg(c.edition);
        QProcess tool;
        tool.start(kvtest::toolPath(), {"check", file, "--systemdata", systemdata});
        // ASSERT rather than EXPECT: if the tool does not finish within 30 seconds, this test
        // stops instead of reading the exit code and output of a process that has not finished.
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), c.exitCode);
        const QString out = QString::fromUtf8(tool.readAllStandardOutput());
        const QString err = QString::fromUtf8(tool.readAllStandardError());
        // Both streams are printed on failure, so a message that went to the wrong stream still
        // shows up.
        EXPECT_TRUE((c.exitCode == 0 ? out : err).contains(c.said))
            << out.toStdString() << err.toStdString();
        // Nothing is laid out beside the sample installation.
        EXPECT_FALSE(QDir(systemdata + "/../UserData").exists());
    }
}

// Exit code 1 is for files that cannot be found at all, which is different from the 2 given for a
// file that is found but refused.
TEST(ToolCheck, MissingFileAndMissingInstallation)
{
    QTemporaryDir dir;
    QProcess tool;
    tool.start(kvtest::toolPath(),
               {"check", dir.filePath("none.qx9"), "--systemdata", kvtest::systemdata(u"velmar")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(tool.readAllStandardError()).contains("読込ファイルが見つかりません"));

    // Both the data file and the installation are missing here, yet the expected message is about
    // the system file. When both are absent, the missing installation is what gets reported.
    QProcess noSys;
    noSys.start(kvtest::toolPath(),
                {"check", dir.filePath("none.qx9"), "--systemdata", dir.path()});
    ASSERT_TRUE(noSys.waitForFinished(30000));
    EXPECT_EQ(noSys.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(noSys.readAllStandardError())
                    .contains("システムファイルが見つかりません"));
}

} // namespace
