// The layout check itself: what it finds wrong in a description and in what was drawn.
// It runs over every description and every document of every edition drawn from every
// fixture entry in test_drawn_documents.cpp.
#include "documents/CanvasCompose.h"
#include "documents/FormLayoutCheck.h"
#include "documents/KvFonts.h"
#include "documents/RecordingCanvas.h"
#include "documents/TextLayout.h"
#include "documents/VelmarFormBlocks.h"
#include "support/DocInstallation.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

FormDescription brokenForm()
{
    FormDescription f;
    f.name = QStringLiteral("Broken");
    f.orientation = poPortrait;
    // Off the sheet, and too long for a centred box.
    f.texts = {
        {{1800, 2300, 100, 160}, QStringLiteral("表題"), {KvFace::Gothic, 12}},
        {{100, 300, 200, 260}, QStringLiteral("とても長い見出しの文字列"), {KvFace::Mincho, 12}}};
    FormListBlock list;
    list.X1 = 100;
    list.X2 = 2000;
    list.headTop = 300;
    list.firstRowTop = 400;
    list.rowHeight = 100;
    list.rowsPerPage = 10;
    FormColumn a;
    a.X1 = 100;
    a.X2 = 900;
    a.captions = {{.text = QStringLiteral("名称"), .box = {}}};
    FormColumn b;
    b.X1 = 850; // overlaps a
    b.X2 = 2000;
    b.captions = {{.text = QStringLiteral("所在地"), .box = {}}};
    list.columns = {a, b};
    f.list = list;
    return f;
}

TEST(LayoutCheck, FindsWhatABrokenDescriptionGetsWrong)
{
    const QStringList problems = formLayoutProblems(brokenForm());
    const QString all = problems.join(u'\n');
    EXPECT_EQ(problems.size(), 3) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"表題\" (1800-2300, 100-160) lies off the sheet")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"とても長い見出しの文字列\" is wider than its box")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("columns 100-900 and 850-2000 overlap")))
        << all.toStdString();
}

TEST(LayoutCheck, WalksWhatEveryRowRepeatsAndTheFooter)
{
    // Twenty rows of 130 from 400: the part at +100…+140 leaves the sheet in row 20 only; the
    // row's fixed text is too wide in every row; the footer stands below the sheet.
    FormDescription f;
    f.name = QStringLiteral("Rows");
    f.orientation = poPortrait;
    FormListBlock list;
    list.X1 = 100;
    list.X2 = 2000;
    list.headTop = 300;
    list.firstRowTop = 400;
    list.rowHeight = 128;
    list.rowsPerPage = 20;
    FormColumn whole;
    whole.X1 = 100;
    whole.X2 = 2000;
    list.columns = {whole};
    FormRowPart name;
    name.box = {110, 900, 100, 140};
    name.cell.key = QStringLiteral("Name");
    list.rowParts = {name};
    list.rowTexts = {
        {{910, 960, 0, 60}, QStringLiteral("主要取扱商品"), {KvFace::Mincho, 9}, FormPlace::Rect}};
    list.rowRules = {{{100, 2000, 64, 64}, 1, psDot}};
    list.footer = FormFooter::Always;
    list.footerText = {{1000, 1000, 3000, 3000}, QStringLiteral("- %1 -"), {}, FormPlace::Point};
    f.list = list;
    const QStringList problems = formLayoutProblems(f);
    const QString all = problems.join(u'\n');
    EXPECT_EQ(problems.filter(QStringLiteral("the part Name")),
              QStringList{QStringLiteral("Rows: the part Name of row 20 (110-900, 2932-2972) lies "
                                         "off the sheet")})
        << all.toStdString();
    EXPECT_EQ(problems.filter(QStringLiteral("\"主要取扱商品\" is wider")).size(), 20)
        << all.toStdString();
    EXPECT_EQ(problems.filter(QStringLiteral("\"- %1 -\" (1000-1000, 3000-3000) lies off")).size(),
              1)
        << all.toStdString();
    EXPECT_TRUE(problems.filter(QStringLiteral("a rule of row")).isEmpty()) << all.toStdString();
}

TEST(LayoutCheck, FindsTextCutOffOrOffTheSheetInWhatWasDrawn)
{
    DocInstallation install(QStringLiteral("velmar"));
    RecordingCanvas c;
    c.SetOrientation(poPortrait);
    c.BeginDoc();
    c.FontName(KvFace::Mincho);
    c.FontSize(10.5);
    c.TextRectLC(100, 200, 100, 150, QStringLiteral("株式会社髙﨑建設工業"));
    c.TextRectFit(300, 400, 100, 150, 3, QStringLiteral("1234"));
    c.TextOutRC(50, 300, QStringLiteral("右寄せの長い文字列"));
    c.TextRectLC(100, 1000, 400, 450, QStringLiteral("収まる"));
    c.EndDoc();
    const QStringList problems = drawnLayoutProblems(c, QStringLiteral("test"));
    ASSERT_EQ(problems.size(), 3) << problems.join(u'\n').toStdString();
    EXPECT_TRUE(problems.at(0).endsWith(QStringLiteral("cut off")));
    EXPECT_TRUE(problems.at(1).endsWith(QStringLiteral("more characters than cells")));
    EXPECT_TRUE(problems.at(2).endsWith(QStringLiteral("off the sheet")));
}

// A page at the wrapping tests' font: "ＭＳ ゴシック" at height 40.
void openWrapPage(RecordingCanvas& c)
{
    c.SetOrientation(poPortrait);
    c.BeginDoc();
    c.FontName(KvFace::Gothic);
    c.FontHeight(40);
}

// Every routine that wraps a value keeps the line-breaking rules of Japanese text: a row
// never starts with a closing bracket or punctuation, nor ends with an opening bracket. The
// texts are cut so that a plain break at the box's width would do either; the layout check
// sees such a break wherever a document draws one.
TEST(LayoutCheck, WrappedValuesKeepTheLineBreakingRules)
{
    DocInstallation install(QStringLiteral("velmar"));
    RecordingCanvas raw;
    openWrapPage(raw);
    // Ten full-width characters to a row.
    const int x1 = 100;
    const int x2 =
        x1 +
        qRound(10 * TextLayout(KvFonts::font(raw.GetCanvas().font)).width(QStringLiteral("一")));
    const QStringList texts = {QStringLiteral("国土交通省河川国道事）務所出張所"),
                               QStringLiteral("国土交通省河川国道事、。務所出張"),
                               QStringLiteral("国土交通省河川国道（事務所出張所）")};

    // Drawn without the rules, every text breaks against them, and the check says so.
    for (const QString& text : texts) {
        QStringList lines{text};
        raw.StringListOut(lines, foJustify, x1, x2, 100, 180, 40, 0);
    }
    EXPECT_EQ(drawnLayoutProblems(raw, QStringLiteral("raw")).size(), 3)
        << raw.dump().toStdString();

    using Wrap = std::function<void(KvCanvas&, const QString&)>;
    const QList<std::pair<const char*, Wrap>> wrappers = {
        {"kvDrawWrapped",
         [&](KvCanvas& c, const QString& t) { kvDrawWrapped(c, t, x1, x2, 300, 340, 40); }},
        {"kvDrawWrappedInRow",
         [&](KvCanvas& c, const QString& t) { kvDrawWrappedInRow(c, t, x1, x2, 300, 400, 40); }},
        {"kvDrawWrappedFit",
         [&](KvCanvas& c, const QString& t) { kvDrawWrappedFit(c, t, x1, x2, 300, 340, 40); }},
        {"kvDrawWrappedInRowFit",
         [&](KvCanvas& c, const QString& t) { kvDrawWrappedInRowFit(c, t, x1, x2, 300, 400, 40); }},
        {"VelmarFormBlocks::wrapFit",
         [&](KvCanvas& c, const QString& t) {
             VelmarFormBlocks(c).wrapFit(t, x1, x2, 300, 400, 40);
         }},
    };
    for (const auto& [name, wrap] : wrappers) {
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(name) + " " + text.toStdString());
            RecordingCanvas c;
            openWrapPage(c);
            wrap(c, text);
            QStringList rows;
            for (const RecordingCanvas::Entry& e : c.entries())
                if (e.op == u"StringListOut")
                    rows << e.text;
            EXPECT_EQ(rows.size(), 2) << c.dump().toStdString();
            EXPECT_EQ(rows.join(QString()), text);
            EXPECT_TRUE(drawnLayoutProblems(c, QStringLiteral("wrapped")).isEmpty())
                << c.dump().toStdString();
        }
    }
}

} // namespace
