// The filled entry through KV_QX9Tool render: every Quell document prints its pages in
// its orientation.
#include "support/TestPaths.h"
#include "support/ToolRunner.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// pdfinfo is needed to read each PDF's page count and page size; without it on the path the test
// is skipped, not failed.
TEST(QuellRender, EveryDocumentPrintsItsPagesInItsOrientation)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    // Document number, pages expected, and the page size as pdfinfo prints it in points: 842 x 595
    // is A4 landscape and 595 x 842 is A4 portrait.
    const struct
    {
        int doc;
        int pages;
        const char* size;
    } docs[] = {
        {2, 1, "842 x 595"},  {3, 1, "842 x 595"},  {4, 1, "842 x 595"},  {5, 1, "595 x 842"},
        {6, 3, "595 x 842"},  {11, 1, "595 x 842"}, {12, 3, "842 x 595"}, {15, 1, "842 x 595"},
        {7, 4, "842 x 595"},  {8, 4, "842 x 595"},  {9, 2, "842 x 595"},  {10, 1, "595 x 842"},
        {16, 2, "842 x 595"}, {17, 1, "595 x 842"}, {18, 3, "842 x 595"}, {21, 3, "842 x 595"},
        {22, 1, "595 x 842"},
    };
    QTemporaryDir dir;
    for (const auto& d : docs) {
        // Each document renders the same full entry into its own file in the temporary directory.
        const QString pdf = dir.filePath(QStringLiteral("doc%1.pdf").arg(d.doc));
        const kvtest::ProgramRun r = kvtest::runTool(
            {QStringLiteral("render"), kvtest::fixture(u"quelldocs_common/fixtures/quell_full.qx9"),
             QStringLiteral("--doc"), QString::number(d.doc), QStringLiteral("--systemdata"),
             kvtest::systemdata(u"quell"), QStringLiteral("-o"), pdf});
        ASSERT_EQ(r.exitCode, 0) << d.doc << ": " << r.err.toStdString();
        const kvtest::ProgramRun info = kvtest::runProgram(pdfinfo, {pdf});
        // The newline after the count keeps an expected 1 from matching a count such as 12.
        EXPECT_TRUE(
            info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(d.pages))))
            << d.doc << ": " << info.out.toStdString();
        EXPECT_TRUE(info.out.contains(QString::fromUtf8(d.size)))
            << d.doc << ": " << info.out.toStdString();
    }
}
