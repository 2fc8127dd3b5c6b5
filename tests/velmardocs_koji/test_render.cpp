// The fully filled entry through KV_QX9Tool render, checked as printed pages with poppler.
#include "support/TestPaths.h"
#include "support/ToolRunner.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What one document must give: its index, its page count, its page size as pdfinfo prints it, and
// texts that must appear in the extracted text.
struct Rendered
{
    int doc;
    int pages;
    const char* size; // pdfinfo's page size
    QStringList texts;
};

class KojiRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both poppler tools are looked up on the PATH. If either is missing, the whole test is
        // skipped rather than failed.
        m_pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (m_pdfinfo.isEmpty() || m_pdftotext.isEmpty())
            GTEST_SKIP() << "poppler-utils missing";
    }
    // Renders a document of the fixture; returns the PDF's path, or empty on failure.
    QString render(int doc, bool final)
    {
        // The file name joins the document number and the final flag, so the draft and final
        // renders of one document get separate files in the temporary directory.
        const QString pdf = m_dir.filePath(QStringLiteral("doc%1%2.pdf").arg(doc).arg(final));
        QStringList arguments = {QStringLiteral("render"),
                                 kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9"),
                                 QStringLiteral("--doc"),
                                 QString::number(doc),
                                 QStringLiteral("--systemdata"),
                                 kvtest::systemdata(u"velmar"),
                                 QStringLiteral("-o"),
                                 pdf};
        // --final asks for the copy to submit. FinalDocumentsCarryNoMark checks that this copy
        // carries no confirmation mark.
        if (final)
            arguments << QStringLiteral("--final");
        // A failing run is recorded as a test failure with the tool's error output. The empty path
        // it returns lets the caller move on to the next document.
        const kvtest::ProgramRun r = kvtest::runTool(arguments);
        EXPECT_EQ(r.exitCode, 0) << doc << ": " << r.err.toStdString();
        return r.exitCode == 0 ? pdf : QString();
    }

    QTemporaryDir m_dir;
    QString m_pdfinfo;
    QString m_pdftotext;
};

} // namespace

TEST_F(KojiRender, EveryDocumentOfTheFullEntryPrintsItsPagesAndValues)
{
    // Page sizes are in points: "595 x 842" is portrait A4, and the landscape document swaps the
    // two.
    const Rendered docs[] = {
        {1,
         1,
         "595 x 842",
         {"令和9・10年度建設工事競争入札参加資格審査申請書", "令和9年1月15日",
          "ヴェルマー建設株式会社本店", "info@velmar-kensetsu.example.jp",
          "有（所在地：Ostrel県Tarsel市）", "Ostrel県知事許可(特-4)第12345号", "総務部総務課"}},
        {2,
         1,
         "595 x 842",
         {"経審確認表", "[金額単位:千円]", "412,560", "298,340", "944,370", "622,640", "182,345",
          "令和8年3月31日"}},
        {6,
         4,
         "842 x 595",
         {"工事経歴書", "土木一式", "ほ装", "建築一式", "市道中央線道路改良工事（第２工区）",
          "128,400", "486,200", "国土交通省Ostrel河川国道事務所", "下請"}},
        {7,
         1,
         "595 x 842",
         {"技術職員名簿(総括表)", "ヴェルマー建設株式会社Tarsel営業所", "合計実人数",
          "電気通信主任技術者"}},
        {8,
         2,
         "595 x 842",
         {"技術職員名簿", "佐々木一郎", "加藤直樹", "1958/01/01", "1/2", "2/2",
          "監理技術者資格者証被交付者人数"}},
    };
    for (const Rendered& d : docs) {
        const QString pdf = render(d.doc, false);
        if (pdf.isEmpty())
            continue;
        const kvtest::ProgramRun info = kvtest::runProgram(m_pdfinfo, {pdf});
        // Matches "Pages:" followed by the exact count and a newline, so an expected 1 cannot
        // match a count of 14.
        EXPECT_TRUE(
            info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(d.pages))))
            << d.doc << ": " << info.out.toStdString();
        EXPECT_TRUE(info.out.contains(QString::fromUtf8(d.size)))
            << d.doc << ": " << info.out.toStdString();
        // Expected texts are written as they appear after kvtest::squeezed, which is why some drop
        // blanks that the printed layout has.
        const QString text =
            kvtest::squeezed(kvtest::runProgram(m_pdftotext, {pdf, QStringLiteral("-")}).out);
        // The mark's caption appears once per page, so a 4-page document must contain it exactly 4
        // times.
        EXPECT_EQ(text.count(QStringLiteral("提出データ確認用")), d.pages) << d.doc;
        for (const QString& expected : d.texts)
            EXPECT_TRUE(text.contains(expected)) << d.doc << ": " << expected.toStdString();
    }
}

TEST_F(KojiRender, FinalDocumentsCarryNoMark)
{
    // Covers a one-page portrait form, the multi-page landscape list and the multi-page portrait
    // list.
    for (const int doc : {1, 6, 8}) {
        const QString pdf = render(doc, true);
        if (pdf.isEmpty())
            continue;
        const QString text =
            kvtest::squeezed(kvtest::runProgram(m_pdftotext, {pdf, QStringLiteral("-")}).out);
        EXPECT_FALSE(text.contains(QStringLiteral("提出データ確認用"))) << doc;
        EXPECT_FALSE(text.contains(QStringLiteral("これは提出しないでください"))) << doc;
        // Checks that text was extracted at all, so the missing marks cannot come from a blank
        // PDF.
        EXPECT_FALSE(text.isEmpty()) << doc;
    }
}
