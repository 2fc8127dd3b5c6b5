// The common documents as the tool prints them: a fully filled construction entry and an
// empty one, each to PDF, checked with pdfinfo and pdftotext.
#include "support/DocInstallation.h"
#include "support/TestPaths.h"
#include "support/ToolRunner.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Render : public ::testing::Test
{
protected:
    // Skips the test before any file is written when either poppler tool is missing. The empty
    // entry is written with "990017", "0100000000" and no further values.
    void SetUp() override
    {
        m_pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        m_pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (m_pdfinfo.isEmpty() || m_pdftotext.isEmpty())
            GTEST_SKIP() << "poppler-utils missing";
        m_empty = m_dir.filePath("empty.qx9");
        writeSubmissionFile(m_empty, "990017", "0100000000", {});
    }

    // Renders document `doc` of `file`; the page count and the text line by line as laid
    // out, whitespace removed (justified texts are spread character by character).
    std::pair<int, QString> render(const QString& file, int doc, bool final = false)
    {
        // Each document number has its own file name: document 9 goes to doc9.pdf, and the final
        // run of the same document writes over it.
        const QString pdf = m_dir.filePath(QStringLiteral("doc%1.pdf").arg(doc));
        QStringList arguments = {"render",       file,
                                 "--doc",        QString::number(doc),
                                 "--systemdata", kvtest::systemdata(u"velmar"),
                                 "-o",           pdf};
        // The final flag is added only on request, so each case renders twice: once with the
        // confirmation text and once without.
        if (final)
            arguments << "--final";
        const kvtest::ProgramRun tool = kvtest::runTool(arguments);
        // A non-zero exit is recorded but does not stop the method. pdfinfo and pdftotext still
        // run on whatever file is there.
        EXPECT_EQ(tool.exitCode, 0) << doc << ": " << tool.err.toStdString();
        const kvtest::ProgramRun info = kvtest::runProgram(m_pdfinfo, {pdf});
        // When pdfinfo prints no "Pages:" line, the count comes back as -1, so the caller's
        // EXPECT_EQ(pages, 1) fails instead of reading a wrong number.
        const QRegularExpressionMatch pages =
            QRegularExpression("Pages:\\s+(\\d+)").match(info.out);
        // -layout keeps the page's line order, and "-" sends the text to standard output, which
        // runProgram captures. squeezed then removes the whitespace.
        const kvtest::ProgramRun text = kvtest::runProgram(m_pdftotext, {"-layout", pdf, "-"});
        return {pages.hasMatch() ? pages.captured(1).toInt() : -1, kvtest::squeezed(text.out)};
    }

    QTemporaryDir m_dir;
    QString m_pdfinfo;
    QString m_pdftotext;
    QString m_empty;
};

// The filled construction entry from the koji tests, shared by every filled-entry case.
const QString kFixture = kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9");

} // namespace

TEST_F(Render, EachDocumentOfTheFilledEntry)
{
    const struct
    {
        int doc;
        QStringList texts;
    } cases[] = {
        {3,
         {"使用印鑑届", "令和9年1月15日", "Ostrel県Velmar市中央町一丁目２番３号",
          "ヴェルマー建設株式会社本店", "代表取締役", "山田太郎", "《代表者印》"}},
        {4,
         {"委任状", "令和9年4月1日から令和11年3月31日まで", "（あて先）Velmar市長",
          "ヴェルマー建設株式会社本店", "ヴェルマー建設株式会社Tarsel営業所",
          "Ostrel県Tarsel市港町四丁目５番６号", "営業所長", "佐藤次郎"}},
        {9,
         {"主観的事項調査票", "(ＩＳＯ取得状況)", "代表取締役山田太郎", "ISO(9001:2015)", "JQ-4521",
          "平成24年6月1日", "令和9年8月31日", "注）登録証等の写しを添付すること。"}},
        {18,
         {"営業所一覧", "土,建,と,電,ほ,ガ,解", "〒987-0456", "TEL0234-56-7890", "FAX0234-56-7891",
          "ヴェルマー建設株式会社Tarsel"}},
        {19, {"営業所一覧", "土,建,と,電,ほ,ガ,解", "〒987-0456"}},
    };
    for (const auto& c : cases) {
        const auto [pages, text] = render(kFixture, c.doc);
        EXPECT_EQ(pages, 1) << c.doc;
        // Without --final, every document must carry the confirmation line. The expected texts are
        // squeezed the same way as the output, so "代表取締役 山田 太郎" matches the squeezed "代表取締役山田太郎".
        EXPECT_TRUE(text.contains("提出データ確認用")) << c.doc;
        for (const QString& expected : c.texts)
            EXPECT_TRUE(text.contains(kvtest::squeezed(expected)))
                << c.doc << ": " << expected.toStdString() << "\n"
                << text.toStdString();
        const auto [finalPages, finalText] = render(kFixture, c.doc, true);
        EXPECT_EQ(finalPages, 1) << c.doc;
        EXPECT_FALSE(finalText.contains("提出データ確認用")) << c.doc;
        // In final mode, only the first text of each case, its title, is required to appear.
        EXPECT_TRUE(finalText.contains(kvtest::squeezed(c.texts.first()))) << c.doc;
    }
}

TEST_F(Render, EachDocumentOfAnEmptyEntryIsItsBlankForm)
{
    const struct
    {
        int doc;
        QStringList texts;
        QStringList absent;
    } cases[] = {
        {3, {"使用印鑑届", "商号又は名称", "令和年月日"}, {"Ostrel"}},
        {4, {"委任状", "受任者", "令和9年4月1日"}, {"Tarsel営業所"}},
        {9, {"主観的事項調査票", "ISO(14001:1996)", "令和年月日"}, {"JQ-4521"}},
        {18, {"営業所一覧", "ＦＡＸ番号"}, {"TEL", "〒"}},
        {19, {"営業所一覧", "ＦＡＸ番号"}, {"TEL", "〒"}},
    };
    for (const auto& c : cases) {
        const auto [pages, text] = render(m_empty, c.doc);
        EXPECT_EQ(pages, 1) << c.doc;
        // These expected texts contain no whitespace, so they are compared unsqueezed. For
        // example, "令和年月日" is the date line of the blank form once the spaces are gone.
        for (const QString& expected : c.texts)
            EXPECT_TRUE(text.contains(expected)) << c.doc << ": " << expected.toStdString();
        // "TEL" and "〒" are checked as substrings, so any telephone number or postal code at all
        // would fail the office list cases.
        for (const QString& absent : c.absent)
            EXPECT_FALSE(text.contains(absent)) << c.doc << ": " << absent.toStdString();
    }
}
