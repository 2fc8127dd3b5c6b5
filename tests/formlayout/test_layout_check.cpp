// The layout check itself: what it finds wrong in a description and in what was drawn.
// It runs over every description and every document of every edition drawn from every
// fixture entry in test_drawn_documents.cpp.
#include "DocInstallation.h"
#include "FormLayoutCheck.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

FormDescription brokenForm()
{
    FormDescription f;
    f.name = QStringLiteral("Broken");
    f.orientation = poPortrait;
    // Off the sheet, and too long for a centred box.
    f.texts = {
        {{1800, 2300, 100, 160}, QStringLiteral("表題"), {kFormGothic, 12}},
        {{100, 300, 200, 260}, QStringLiteral("とても長い見出しの文字列"), {kFormMincho, 12}}};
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

TEST(LayoutCheck, FindsTextCutOffOrOffTheSheetInWhatWasDrawn)
{
    DocInstallation install(QStringLiteral("velmar"));
    RecordingCanvas c;
    c.SetOrientation(poPortrait);
    c.BeginDoc();
    c.FontName(kFormMincho);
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

} // namespace
