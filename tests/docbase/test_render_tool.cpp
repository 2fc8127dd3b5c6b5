// KV_QX9Tool render and docs, run as a user runs them.
#include "support/DocInstallation.h"
#include "support/TestPaths.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder holding a Velmar construction submission file. Flag "2"
// puts the legal form after the name.
class RenderTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_file = m_dir.filePath("velmar.qx9");
        // Only these four values are written and none declares a delegate. Later tests rely on
        // that, because this file leaves the power of attorney out.
        writeSubmissionFile(m_file, "990017", "0100000000",
                            {{"HojinKubun", "株式会社"},
                             {"HojinZengoKubun", "2"},
                             {"ShogoMeisho", "ヴェルマー建設"},
                             {"Eigyosho", "本店"}});
    }
    QTemporaryDir m_dir;
    QString m_file;
};

} // namespace

TEST_F(RenderTool, LabelAsPdfHoldsTheAgencyAndTheTradeName)
{
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The PDF is checked with poppler's pdfinfo and pdftotext; without them the test is skipped
    // rather than failed.
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    const QString pdf = m_dir.filePath("label.pdf");
    // Document 20 is rendered to a PDF file. The tool prints the written path on standard output.
    const kvtest::ProgramRun render =
        kvtest::runTool({"render", m_file, "--doc", "20", "--systemdata",
                         kvtest::systemdata(u"velmar"), "-o", pdf});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    EXPECT_TRUE(render.out.contains(pdf));

    const kvtest::ProgramRun info = kvtest::runProgram(pdfinfo, {pdf});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    // Exactly one page. A4 is about 595.28 x 841.89 pt, so the height may print as 841 or 842.
    EXPECT_TRUE(info.out.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("(A4)")) << info.out.toStdString();
    EXPECT_TRUE(
        info.out.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")))
        << info.out.toStdString();
    // The document title reaches the PDF's metadata, which pdfinfo prints.
    EXPECT_TRUE(info.out.contains("CD/FDラベル")) << info.out.toStdString();

    const kvtest::ProgramRun text = kvtest::runProgram(pdftotext, {pdf, "-"});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains("Velmar市 令和9・10年度")) << text.out.toStdString();
    // The name rows are spread character by character; read them without the gaps.
    EXPECT_TRUE(kvtest::squeezed(text.out).contains("ヴェルマー建設株式会社本店"))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("建設工事"));
    // The label carries no 提出データ確認用 mark, even though --final is not given.
    EXPECT_FALSE(text.out.contains("提出データ確認用"));
}

TEST_F(RenderTool, PngPerPageAtTheRequestedResolution)
{
    const QString folder = m_dir.filePath("png");
    // A4 at 50 dpi is 210 / 25.4 * 50 ≈ 413.4 by 297 / 25.4 * 50 ≈ 584.6 pixels, hence 413 x 585
    // within one pixel.
    const kvtest::ProgramRun render =
        kvtest::runTool({"render", m_file, "--doc", "20", "--final", "--systemdata",
                         kvtest::systemdata(u"velmar"), "--png", folder, "--dpi", "50"});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    const QString page = QDir(folder).filePath("doc20-1.png");
    EXPECT_TRUE(render.out.contains(page));
    const QImage image(page);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 413, 1);
    EXPECT_NEAR(image.height(), 585, 1);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("doc20-2.png")));
}

TEST_F(RenderTool, RefusesWhatTheProgramWouldNotPrint)
{
    const QString pdf = m_dir.filePath("x.pdf");
    // Document 16 exists but cannot be drawn yet. The tool exits with 1 and names the routine that
    // is not built.
    const kvtest::ProgramRun unbuilt =
        kvtest::runTool({"render", m_file, "--doc", "16", "--systemdata",
                         kvtest::systemdata(u"velmar"), "-o", pdf});
    EXPECT_EQ(unbuilt.exitCode, 1);
    EXPECT_TRUE(unbuilt.err.contains("この帳票はまだ利用できません")) << unbuilt.err.toStdString();
    EXPECT_TRUE(unbuilt.err.contains("G1500_Shokuintoshinsashiryo"));

    // Document 5 also fails with exit code 1 and some message.
    const kvtest::ProgramRun missing = kvtest::runTool(
        {"render", m_file, "--doc", "5", "--systemdata", kvtest::systemdata(u"velmar"), "-o", pdf});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(missing.err.isEmpty());

    // A Darnow file in a Velmar installation is refused as printing from a file refuses it.
    const kvtest::ProgramRun other = kvtest::runTool(
        {"render", m_file, "--doc", "1", "--systemdata", kvtest::systemdata(u"darnow"), "-o", pdf});
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_TRUE(other.err.contains("Velmar市のデータには対応していません"))
        << other.err.toStdString();

    const QString broken = m_dir.filePath("broken.qx9");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Unclosed XML makes the file unreadable, which is also exit code 2, with a format message.
    file.write("<root><unclosed>");
    file.close();
    const kvtest::ProgramRun bad = kvtest::runTool({"render", broken, "--doc", "20", "--systemdata",
                                                    kvtest::systemdata(u"velmar"), "-o", pdf});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains("データ形式が不正です")) << bad.err.toStdString();

    // A usage error exits with 64 before anything is drawn. No failing run above leaves a PDF
    // behind (496).
    EXPECT_EQ(kvtest::runTool({"render", m_file, "--doc", "20"}).exitCode, 64); // no output named
    EXPECT_EQ(kvtest::runTool({"render", m_file, "-o", pdf}).exitCode, 64);     // no document
    EXPECT_FALSE(QFile::exists(pdf));
}

// The filled Velmar construction entry as one PDF: each document's pages in the page's
// order and orientation, text searchable, fonts embedded.
TEST_F(RenderTool, AllWritesThePrintPagesDocumentsAsOneSearchablePdf)
{
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdffonts = QStandardPaths::findExecutable("pdffonts");
    if (pdfinfo.isEmpty() || pdftotext.isEmpty() || pdffonts.isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    // The full fixture declares a delegate, so the power of attorney (4) is among the offered
    // documents.
    const QString full = kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9");
    // Each offered document alone: its pages and their sizes.
    QStringList sizes;
    const QList<int> offered = {1, 2, 3, 4, 6, 7, 8}; // the file declares a delegate
    for (int doc : offered) {
        const QString one = m_dir.filePath(QStringLiteral("doc%1.pdf").arg(doc));
        ASSERT_EQ(kvtest::runTool({"render", full, "--doc", QString::number(doc), "--systemdata",
                                   kvtest::systemdata(u"velmar"), "-o", one})
                      .exitCode,
                  0);
        // With -f 1 -l 99, pdfinfo prints a "Page N size:" line for each page up to 99 instead of
        // one size for the document.
        const kvtest::ProgramRun info = kvtest::runProgram(pdfinfo, {"-f", "1", "-l", "99", one});
        // Keeps only the text after the first colon of each per-page size line, in page order.
        for (const QString& line : info.out.split('\n'))
            if (line.startsWith("Page ") && line.contains(" size:"))
                sizes << line.section(':', 1).trimmed();
    }

    const QString set = m_dir.filePath("set.pdf");
    const kvtest::ProgramRun render = kvtest::runTool(
        {"render", full, "--all", "--systemdata", kvtest::systemdata(u"velmar"), "-o", set});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    const kvtest::ProgramRun info = kvtest::runProgram(pdfinfo, {"-f", "1", "-l", "99", set});
    QStringList setSizes;
    for (const QString& line : info.out.split('\n'))
        if (line.startsWith("Page ") && line.contains(" size:"))
            setSizes << line.section(':', 1).trimmed();
    // The set's page sizes equal the single documents' sizes laid end to end, so orientation and
    // order carry over.
    EXPECT_EQ(setSizes, sizes);
    // At least one page is landscape A4 (842 x 595).
    EXPECT_GE(setSizes.indexOf(QRegularExpression("842(\\.\\d+)? x 595.*")), 0); // 工事経歴書

    // Squeezing removes the gaps of text spread character by character, so titles can be found
    // whole.
    const QString text = kvtest::squeezed(kvtest::runProgram(pdftotext, {set, "-"}).out);
    for (const char* title : {"競争入札参加資格審査申請書", "経審確認表", "使用印鑑届", "委任状",
                              "工事経歴書", "技術職員名簿"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(title))) << title;
    EXPECT_TRUE(text.contains("提出データ確認用"));
    const kvtest::ProgramRun fonts = kvtest::runProgram(pdffonts, {set});
    // pdffonts prints emb, sub and uni columns followed by the object number. A "no" in the emb
    // column followed by two yes/no values and a number means a font that is not embedded.
    EXPECT_FALSE(fonts.out.contains(QRegularExpression("\\bno\\s+(no|yes)\\s+(no|yes)\\s+\\d")))
        << fonts.out.toStdString(); // every font embedded

    // --final drops the mark; a file without a delegate leaves the power of attorney out.
    const QString final = m_dir.filePath("final.pdf");
    // --final drops the check mark that the draft set above carries.
    ASSERT_EQ(kvtest::runTool({"render", full, "--all", "--final", "--systemdata",
                               kvtest::systemdata(u"velmar"), "-o", final})
                  .exitCode,
              0);
    EXPECT_FALSE(kvtest::runProgram(pdftotext, {final, "-"}).out.contains("提出データ確認用"));
    const QString noDelegate = m_dir.filePath("nodelegate.pdf");
    // The fixture's own file has no delegate, so --all leaves out the power of attorney.
    ASSERT_EQ(kvtest::runTool({"render", m_file, "--all", "--systemdata",
                               kvtest::systemdata(u"velmar"), "-o", noDelegate})
                  .exitCode,
              0);
    EXPECT_FALSE(
        kvtest::squeezed(kvtest::runProgram(pdftotext, {noDelegate, "-"}).out).contains("委任状"));

    // --all and --doc together are a usage error.
    EXPECT_EQ(kvtest::runTool({"render", full, "--all", "--doc", "1", "-o", set}).exitCode, 64);
}

TEST_F(RenderTool, DocsListsTheCategorysDocumentsAndMarksTheUnbuiltOnes)
{
    const kvtest::ProgramRun docs =
        kvtest::runTool({"docs", m_file, "--systemdata", kvtest::systemdata(u"velmar")});
    ASSERT_EQ(docs.exitCode, 0) << docs.err.toStdString();
    const QStringList lines = docs.out.split('\n', Qt::SkipEmptyParts);
    // The header plus ten documents. The lines follow the print page's rows, so hidden 18 comes
    // before 6 and is still listed, marked （非表示）.
    ASSERT_EQ(lines.size(), 11) << docs.out.toStdString();
    EXPECT_EQ(lines[0], "Velmar\t0100000000");
    EXPECT_EQ(lines[1], "1\t縦\t『建設工事競争入札参加資格審査申請書』");
    EXPECT_EQ(lines[5], "18\t縦\t『営業所一覧表』\t（非表示）");
    EXPECT_EQ(lines[6], "6\t横\t『工事経歴書』");
    EXPECT_EQ(lines[10], "20\t縦\t『CD/FDラベル』");
    // The power of attorney of an entry without a delegate: listed as the print page shows
    // it, disabled, and as --all leaves it out.
    EXPECT_TRUE(lines.contains("4\t縦\t『委任状』\t（代理人がないため印刷しません）"))
        << docs.out.toStdString();
    const QString full = kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9");
    const kvtest::ProgramRun delegated =
        kvtest::runTool({"docs", full, "--systemdata", kvtest::systemdata(u"velmar")});
    EXPECT_TRUE(delegated.out.split('\n').contains("4\t縦\t『委任状』"))
        << delegated.out.toStdString();

    // The consultants' own documents are all offered, the record of services in landscape.
    const QString gyomu = m_dir.filePath("gyomu.qx9");
    // An empty survey-category submission file, used to check that category's own list.
    writeSubmissionFile(gyomu, "990017", "0200000000", {});
    const kvtest::ProgramRun gyomuDocs =
        kvtest::runTool({"docs", gyomu, "--systemdata", kvtest::systemdata(u"velmar")});
    ASSERT_EQ(gyomuDocs.exitCode, 0) << gyomuDocs.err.toStdString();
    // The record of services is offered in landscape, and no document of that category is marked
    // as not yet available.
    EXPECT_TRUE(gyomuDocs.out.contains("11\t横\t『業務経歴書』\n")) << gyomuDocs.out.toStdString();
    EXPECT_FALSE(gyomuDocs.out.contains("まだ利用できません")) << gyomuDocs.out.toStdString();
}
