// The Darnow entries through KV_QX9Tool: the documents each category offers, their pages
// and paper orientation as printed, and the mark only outside print-from-file mode.
#include "support/TestPaths.h"
#include "support/ToolRunner.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The system data directory, passed with --systemdata to every run of the tool.
const QString kSystemData = kvtest::systemdata(u"darnow");

// Example: "koji" resolves to the fixture darnow_koji.qx9, and "buppin_max" to
// darnow_buppin_max.qx9.
QString fixture(const char* name)
{
    return kvtest::fixture(u"darnowdocs_entry/fixtures/darnow_%1.qx9")
        .arg(QString::fromLatin1(name));
}

class DarnowRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both programs come from poppler-utils. If either is not on the PATH, each test of this
        // fixture is skipped rather than failed.
        m_pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (m_pdfinfo.isEmpty() || m_pdftotext.isEmpty())
            GTEST_SKIP() << "poppler-utils missing";
    }
    // Runs the tool's render command for one document of a file and returns the PDF's path. When
    // the tool exits non-zero it returns an empty string, and the failure is already recorded, so
    // callers just move on. final adds --final; PrintFromFileCarriesNoMark shows that such a PDF
    // has no mark text.
    QString render(const QString& file, int doc, bool final)
    {
        // The running counter keeps the names distinct when the same document is rendered again,
        // for example doc4-0.pdf and later doc4-3.pdf.
        const QString pdf = m_dir.filePath(QStringLiteral("doc%1-%2.pdf").arg(doc).arg(m_count++));
        QStringList arguments = {QStringLiteral("render"),       file,
                                 QStringLiteral("--doc"),        QString::number(doc),
                                 QStringLiteral("--systemdata"), kSystemData,
                                 QStringLiteral("-o"),           pdf};
        if (final)
            arguments << QStringLiteral("--final");
        const kvtest::ProgramRun r = kvtest::runTool(arguments);
        EXPECT_EQ(r.exitCode, 0) << doc << ": " << r.err.toStdString();
        return r.exitCode == 0 ? pdf : QString();
    }

    QTemporaryDir m_dir;
    QString m_pdfinfo;
    QString m_pdftotext;
    int m_count = 0;
};

} // namespace

TEST_F(DarnowRender, EachCategoryPrintsItsDocumentsWithTheirPagesAndPaper)
{
    // pdfinfo reports the page size in points: A4 portrait is 595 x 842, and landscape swaps the
    // two.
    const char* const portrait = "595 x 842";
    const char* const landscape = "842 x 595";
    const struct
    {
        const char* file;
        int doc;
        int pages;
        const char* size;
        QStringList texts;
    } docs[] = {
        {"koji", 2, 1, portrait, {"委任状（建設工事）", "株式会社ダーノウ総合建設Darnow営業所"}},
        {"koji", 3, 1, portrait, {"様式第５号（建）", "Darnow町長様"}},
        {"koji", 4, 3, portrait, {"様式第１号の３（建）", "189,140", "様式第１号の２（建）"}},
        {"koji", 9, 1, landscape, {"受付通知票（町控）", "★フォルダ綴（緑色）"}},
        {"koji", 21, 1, portrait, {"競争入札参加資格申請", "建設"}},
        {"gyomu", 10, 3, portrait, {"登録事業者に関する登録事項", "令和5年6月1日"}},
        {"gyomu", 15, 1, landscape, {"★フォルダ綴（青色）", "⑯財務諸表"}},
        {"buppin", 16, 2, portrait, {"様式第１号の２（物）", "88,000"}},
        {"buppin", 20, 1, landscape, {"★フォルダ綴（桃色）", "④物品等希望品目表"}},
        {"buppin_max", 2, 1, portrait, {"髙﨑＆Ｓｏｎｓ<総合>\"エンジニアリング\""}},
    };
    for (const auto& d : docs) {
        SCOPED_TRACE(std::string(d.file) + " doc " + std::to_string(d.doc));
        const QString pdf = render(fixture(d.file), d.doc, false);
        if (pdf.isEmpty())
            continue;
        const kvtest::ProgramRun info = kvtest::runProgram(m_pdfinfo, {pdf});
        // The page count must follow "Pages:" as a whole line, so for example 3 does not match
        // "Pages: 30".
        EXPECT_TRUE(
            info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(d.pages))))
            << info.out.toStdString();
        EXPECT_TRUE(info.out.contains(QString::fromUtf8(d.size))) << info.out.toStdString();
        // squeezed is applied both to the extracted text and to each expected string, so the two
        // are compared in the same form whatever spacing pdftotext produces.
        const QString text =
            kvtest::squeezed(kvtest::runProgram(m_pdftotext, {pdf, QStringLiteral("-")}).out);
        // The mark is printed once per page, so its count must equal the page count. For example,
        // koji document 4 has three pages and three marks.
        EXPECT_EQ(text.count(QStringLiteral("提出データ確認用")), d.pages);
        for (const QString& expected : d.texts)
            EXPECT_TRUE(text.contains(kvtest::squeezed(expected))) << expected.toStdString();
    }
}

TEST_F(DarnowRender, PrintFromFileCarriesNoMark)
{
    for (const int doc : {4, 9, 21}) {
        const QString pdf = render(fixture("koji"), doc, true);
        if (pdf.isEmpty())
            continue;
        const QString text =
            kvtest::squeezed(kvtest::runProgram(m_pdftotext, {pdf, QStringLiteral("-")}).out);
        EXPECT_FALSE(text.contains(QStringLiteral("提出データ確認用"))) << doc;
        // Non-empty text shows that the document itself was drawn, so the missing mark does not
        // come from a blank PDF.
        EXPECT_FALSE(text.isEmpty()) << doc;
    }
}

TEST_F(DarnowRender, DocsListsTheCategorysDocumentsWithTheirOrientation)
{
    // The docs command prints one document per line: its number, its orientation and its title,
    // separated by tabs. Each expected line must appear whole, newline included.
    const kvtest::ProgramRun r = kvtest::runTool(
        {QStringLiteral("docs"), fixture("buppin"), QStringLiteral("--systemdata"), kSystemData});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char* line :
         {"16\t縦\t『物品等競争入札参加資格審査申請書』", "2\t縦\t『委任状』",
          "3\t縦\t『使用印鑑届』", "20\t横\t『受付通知票』", "21\t縦\t『A4個別フォルダ用ラベル』"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(line) + u'\n')) << line << "\n"
                                                                     << r.out.toStdString();
}

TEST_F(DarnowRender, EveryOfferedDocumentIsAvailableAndRendersInItsOrientation)
{
    for (const char* file : {"koji", "gyomu", "buppin"}) {
        const kvtest::ProgramRun r = kvtest::runTool(
            {QStringLiteral("docs"), fixture(file), QStringLiteral("--systemdata"), kSystemData});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        // This phrase must not appear anywhere in a category's listing.
        EXPECT_FALSE(r.out.contains(QStringLiteral("まだ利用できません"))) << r.out.toStdString();
        // Every listed document renders, in the orientation listed.
        for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList cells = line.split(u'\t');
            bool ok = false;
            // Lines whose first cell is not a number are skipped, and so is document 1.
            const int doc = cells.value(0).toInt(&ok);
            if (!ok || doc == 1)
                continue;
            const QString pdf = render(fixture(file), doc, false);
            if (pdf.isEmpty())
                continue;
            const kvtest::ProgramRun info = kvtest::runProgram(m_pdfinfo, {pdf});
            // Only "横" counts as landscape; any other value in the orientation cell is expected to
            // be portrait.
            const bool landscape = cells.value(1) == u"横";
            EXPECT_TRUE(info.out.contains(landscape ? QStringLiteral("842 x 595")
                                                    : QStringLiteral("595 x 842")))
                << file << " " << doc;
        }
    }
}
