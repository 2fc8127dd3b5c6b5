// KV_QX9Tool print as a script runs it, through the print service's throw-away PDF
// printers: what comes out of the printer is compared with what render draws.
#include "support/PrintedPdf.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ToolResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolResult
runTool(const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(kvtest::toolPath(), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError())};
}

QString fixture(const char* path)
{
    return kvtest::sourcePath(u"tests/") + QString::fromUtf8(path);
}

QString systemData(const char* edition)
{
    return kvtest::sourcePath(u"data/%1/systemdata").arg(QString::fromUtf8(edition));
}

// One print of the tool and what it is expected to look like.
struct PrintCase
{
    const char* name;
    const char* edition;
    const char* file;
    QStringList choice; // --doc N or --all, and --final
    QString queue = printtest::kQueue;
};

class ToolPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString& queue : {printtest::kQueue, printtest::kLetterQueue})
            if (const QString why = printtest::unavailable(queue); !why.isEmpty())
                GTEST_SKIP() << why.toStdString();
    }
    QTemporaryDir m_dir;
};

} // namespace

// Each edition's whole set and single documents, the final documents and confirmation
// copies, on an A4 printer and on one whose default is Letter: every page arrives as
// render draws it, in its own orientation, on A4. All jobs are sent first, so the printer
// works on them while the next is drawn.
TEST_F(ToolPrintTest, WhatComesOutIsWhatRenderDraws)
{
    const QList<PrintCase> cases = {
        {"Velmar construction set",
         "velmar",
         "velmardocs_koji/fixtures/velmar_koji_full.qx9",
         {"--all"}},
        {"Quell construction set, final",
         "quell",
         "quelldocs_common/fixtures/quell_full.qx9",
         {"--all", "--final"}},
        {"Darnow construction set",
         "darnow",
         "darnowdocs_entry/fixtures/darnow_koji.qx9",
         {"--all"}},
        {"Velmar track record (landscape) on Letter",
         "velmar",
         "velmardocs_koji/fixtures/velmar_koji_full.qx9",
         {"--doc", "6"},
         printtest::kLetterQueue},
        {"Quell application form on Letter",
         "quell",
         "quelldocs_common/fixtures/quell_full.qx9",
         {"--doc", "4", "--final"},
         printtest::kLetterQueue},
    };
    QList<int> jobs;
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolResult print = runTool(QStringList{"print", fixture(c.file), "--systemdata",
                                                     systemData(c.edition), "--printer", c.queue} +
                                         c.choice);
        ASSERT_EQ(print.exitCode, 0) << print.err.toStdString();
        // The job's name as the service's own tools know it.
        EXPECT_TRUE(print.out.startsWith(c.queue + u'-')) << print.out.toStdString();
        jobs.append(printtest::jobIdOf(print.out));
        ASSERT_GT(jobs.last(), 0);
    }
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const PrintCase& c = cases.at(i);
        SCOPED_TRACE(c.name);
        const QString expected = m_dir.filePath(QStringLiteral("expected-%1.pdf").arg(i));
        const ToolResult render = runTool(QStringList{"render", fixture(c.file), "--systemdata",
                                                      systemData(c.edition), "-o", expected} +
                                          c.choice);
        ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
        QString why;
        const QString printed = printtest::waitForPdf(c.queue, jobs.at(i), &why);
        ASSERT_FALSE(printed.isEmpty()) << why.toStdString();
        const QList<printtest::PdfPage> drawn = printtest::readPdf(expected);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(printtest::comparePrinted(printtest::readPdf(printed), drawn).toStdString(), "")
            << printed.toStdString();
        QFile::remove(printed);
    }
}

// The service refuses a job for a printer it does not have: the tool says why and ends
// with 1. Without a print service the tool says so before it draws anything.
TEST(ToolPrint, RefusalsAndAMissingServiceSayWhy)
{
    const QString file = fixture("velmardocs_koji/fixtures/velmar_koji_full.qx9");
    const QStringList common = {"print", file, "--systemdata", systemData("velmar"), "--doc", "1"};

    QProcessEnvironment noService = QProcessEnvironment::systemEnvironment();
    noService.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    const ToolResult absent = runTool(common, noService);
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_TRUE(absent.err.contains(QStringLiteral("印刷サービス（CUPS）が動いていない")))
        << absent.err.toStdString();
    EXPECT_TRUE(absent.out.isEmpty());

    if (const QString why = printtest::unavailable(printtest::kQueue); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const ToolResult refused = runTool(common + QStringList{"--printer", "kv_qx9_no_such_printer"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("プリンタ「kv_qx9_no_such_printer」が印刷を"
                                                    "受け付けませんでした")))
        << refused.err.toStdString();
    // The service's own reason follows on the next line.
    EXPECT_GT(refused.err.trimmed().split(u'\n').size(), 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty());
}

TEST(ToolPrint, WrongUsageIsRefusedBeforeAnythingIsDone)
{
    const QString file = fixture("velmardocs_koji/fixtures/velmar_koji_full.qx9");
    const QList<QStringList> wrong = {
        {"print", file},
        {"print", file, "--doc", "1", "--all"},
        {"print", file, "--all", "--copies", "0"},
        {"print", file, "--all", "--copies", "two"},
        {"print", file, "--all", "--printer", ""},
        {"print", file, "--all", "-o", "out.pdf"},
    };
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ToolResult run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 64);
        EXPECT_TRUE(run.err.contains(QStringLiteral("KV_QX9Tool print"))) << run.err.toStdString();
    }
}
