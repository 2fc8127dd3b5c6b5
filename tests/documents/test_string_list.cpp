/*
 * Checks how StringListOut breaks a list of strings into rows in a box: how many rows a height
 * admits, where lines break, how kinsoku moves brackets and punctuation, and justification.
 * writeRows records the call through a RecordingCanvas to get each row's text and top, the
 * returned next y and the strings left unwritten. rowExtents draws through a page canvas and
 * groups the drawn text boxes by top to get each row's left edge, right edge and horizontal scale.
 * Widths are chosen as multiples of the default 37-unit full width and 18.5-unit half width.
 */
#include "CanvasTestUtil.h"
#include "documents/RecordingCanvas.h"

#include <gtest/gtest.h>
#include <map>

// Rows as StringListOut writes them, through the recording canvas (row text and
// box) and the page canvas (where the glyphs go). Default font: 10.5 pt IPAGothic,
// full-width 37, half-width 18.5.

namespace {

// texts and tops are the recorded rows in order, next is the returned y below the last row, and
// rest is what StringListOut left in the list.
struct Rows
{
    QStringList texts;
    QList<int> tops;
    int next = 0;
    QStringList rest;
};

// The box spans x 100 to 100+width and y 1000 to 1000+height. sl is a copy that StringListOut
// edits, so rest shows the strings that did not fit.
Rows writeRows(QStringList sl, int width, int height, int rowH, int kinsoku,
               KvStringListOptions options = foJustify)
{
    RecordingCanvas canvas;
    canvas.BeginDoc();
    Rows rows;
    rows.next =
        canvas.StringListOut(sl, options, 100, 100 + width, 1000, 1000 + height, rowH, kinsoku);
    for (const auto& e : canvas.entries()) {
        EXPECT_EQ(e.op, QStringLiteral("StringListOut"));
        // Every recorded row must be exactly rowH high.
        EXPECT_EQ(e.y2 - e.y1, rowH);
        rows.texts.append(e.text);
        rows.tops.append(e.y1);
    }
    rows.rest = sl;
    return rows;
}

} // namespace

TEST(StringListOut, RowRuleAdmitsOneRowMoreThanFitsStrictly)
{
    // Width 185 holds five full-width characters. A 40-high box admits two rows of 40, one more
    // than the one that strictly fits, so next is 1000 + 2 × 40 = 1080. A 100-high box strictly
    // holds two rows and admits three, so next is 1120.
    const struct
    {
        const char* name;
        QStringList sl;
        int width, height, rowH;
        QStringList rows;
        int next;
        QStringList rest;
    } cases[] = {
        {"box 40, RowH 40: two rows, the rest stays",
         {QStringLiteral("あいうえおかきくけこさしすせそ")},
         185,
         40,
         40,
         {QStringLiteral("あいうえお"), QStringLiteral("かきくけこ")},
         1080,
         {QStringLiteral("さしすせそ")}},
        {"a line break gives two rows even when short",
         {QStringLiteral("東京都"), QStringLiteral("千代田区")},
         1000,
         40,
         40,
         {QStringLiteral("東京都"), QStringLiteral("千代田区")},
         1080,
         {}},
        {"box 100, RowH 40: three rows",
         {QStringLiteral("あいうえおかきくけこさしすせそたちつてと")},
         185,
         100,
         40,
         {QStringLiteral("あいうえお"), QStringLiteral("かきくけこ"), QStringLiteral("さしすせそ")},
         1120,
         {QStringLiteral("たちつてと")}},
        {"an empty string takes a row",
         {QString(), QStringLiteral("あ")},
         185,
         40,
         40,
         {QStringLiteral("あ")},
         1080,
         {}},
        {"nothing to write returns the top", {}, 185, 40, 40, {}, 1000, {}},
        {"a third string finds no row and stays",
         {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")},
         185,
         40,
         40,
         {QStringLiteral("一"), QStringLiteral("二")},
         1080,
         {QStringLiteral("三")}},
    };
    for (const auto& c : cases) {
        const Rows r = writeRows(c.sl, c.width, c.height, c.rowH, 0);
        EXPECT_EQ(r.texts, c.rows) << c.name;
        EXPECT_EQ(r.next, c.next) << c.name;
        EXPECT_EQ(r.rest, c.rest) << c.name;
        for (int i = 0; i < r.tops.size(); ++i)
            EXPECT_EQ(r.tops[i], 1000 + c.rowH * (i + (c.sl.value(0).isEmpty() ? 1 : 0))) << c.name;
    }
}

TEST(StringListOut, BreaksAtSpacesBeforeWideCharactersOrWhereItMust)
{
    const struct
    {
        const char* name;
        QString text;
        // Half-width letters are 18.5 wide. At width 170, "abc def g" (166.5) still fits but "abc
        // def gh" (185) does not, so the line falls back to after the space. At width 100, five
        // letters (92.5) fit and six (111) do not. "ABC" is 55.5, and adding a 37-wide character
        // makes 92.5, over 80.
        int width;
        QStringList rows;
    } cases[] = {
        {"Latin breaks after a space, which stays on the line",
         QStringLiteral("abc def ghi"),
         170,
         {QStringLiteral("abc def "), QStringLiteral("ghi")}},
        {"no break point: after the last character that fits",
         QStringLiteral("abcdefghij"),
         100,
         {QStringLiteral("abcde"), QStringLiteral("fghij")}},
        {"a wide character may start a line",
         QStringLiteral("ABC東京"),
         80,
         {QStringLiteral("ABC"), QStringLiteral("東京")}},
        {"full-width space is a break point",
         QStringLiteral("Tokyo　Osaka"),
         150,
         {QStringLiteral("Tokyo　"), QStringLiteral("Osaka")}},
        {"a box narrower than one character still advances",
         QStringLiteral("あい"),
         10,
         {QStringLiteral("あ"), QStringLiteral("い")}},
    };
    for (const auto& c : cases) {
        // A height of 400 leaves room for every row.
        const Rows r = writeRows({c.text}, c.width, 400, 40, 0);
        EXPECT_EQ(r.texts, c.rows) << c.name;
    }
}

TEST(StringListOut, KinsokuKeepsBracketsAndPunctuationInPlace)
{
    const struct
    {
        const char* name;
        QString text;
        int kinsoku;
        QStringList rows;
    } cases[] = {
        {"opening bracket moves to the next line",
         QStringLiteral("あいうえ「おか」"),
         2,
         {QStringLiteral("あいうえ"), QStringLiteral("「おか」")}},
        {"without kinsoku it ends the line",
         QStringLiteral("あいうえ「おか」"),
         0,
         {QStringLiteral("あいうえ「"), QStringLiteral("おか」")}},
        {"two opening brackets move together",
         QStringLiteral("あいう（「おか"),
         2,
         {QStringLiteral("あいう"), QStringLiteral("（「おか")}},
        {"closing punctuation is pulled back",
         QStringLiteral("あいうえお。かき"),
         2,
         {QStringLiteral("あいうえお。"), QStringLiteral("かき")}},
        {"without kinsoku it starts the next line",
         QStringLiteral("あいうえお。かき"),
         0,
         {QStringLiteral("あいうえお"), QStringLiteral("。かき")}},
        {"at most KinsokuCnt are pulled",
         QStringLiteral("あいうえお」。、か"),
         2,
         {QStringLiteral("あいうえお」。"), QStringLiteral("、か")}},
        {"ASCII closers count too",
         QStringLiteral("abcdefghij),fg"),
         2,
         {QStringLiteral("abcdefghij),"), QStringLiteral("fg")}},
    };
    for (const auto& c : cases) {
        // Width 185 holds five full-width characters, so the bracket or punctuation at the line
        // end is what kinsoku moves. With a limit of 2, 」 and 。 are pulled back and 、 starts the
        // next row. Ten half-width letters fill 185 exactly, so ) and , are pulled back after
        // them.
        const Rows r = writeRows({c.text}, 185, 400, 40, c.kinsoku);
        EXPECT_EQ(r.texts, c.rows) << c.name;
    }
}

namespace {

// Left and right page edges of what a StringListOut row drew on the page canvas.
struct Extent
{
    // left and right are the row's page edges. scale is the horizontal factor of the first text
    // drawn at that top.
    double left, right, scale;
};

std::vector<Extent> rowExtents(const QStringList& sl, int width, int kinsoku,
                               KvStringListOptions options)
{
    OpenCanvas o;
    QStringList copy = sl;
    o.canvas.StringListOut(copy, options, 100, 100 + width, 1000, 1400, 40, kinsoku);
    // The map is keyed by box top, so rows come out from the top down. Texts on the same row share
    // a top and widen its extent.
    std::map<double, Extent> byTop;
    for (const auto& t : o.texts()) {
        auto [it, inserted] =
            byTop.try_emplace(t.box.top(), Extent{t.box.left(), t.box.right(), t.transform.m11()});
        if (!inserted) {
            it->second.left = std::min(it->second.left, t.box.left());
            it->second.right = std::max(it->second.right, t.box.right());
        }
    }
    std::vector<Extent> out;
    for (const auto& [top, e] : byTop)
        out.push_back(e);
    return out;
}

} // namespace

TEST(StringListOut, JustifiesAllButTheLastLineOfEachString)
{
    const auto rows = rowExtents(
        {QStringLiteral("あいうえおかき"), QStringLiteral("さしすせそたち")}, 200, 0, foJustify);
    ASSERT_EQ(rows.size(), 4u);
    for (int i : {0, 2}) {
        EXPECT_DOUBLE_EQ(rows[i].left, 100);
        EXPECT_NEAR(rows[i].right, 300, 1e-6) << i; // stretched to the full width
    }
    for (int i : {1, 3})
        EXPECT_NEAR(rows[i].right, 100 + 2 * 37, 1e-6) << i; // natural, left-aligned

    const auto plain = rowExtents({QStringLiteral("あいうえおかき")}, 200, 0, {});
    ASSERT_EQ(plain.size(), 2u);
    // Without foJustify the first row keeps its natural width, 5 × 37 = 185.
    EXPECT_NEAR(plain[0].right, 100 + 5 * 37, 1e-6);
}

TEST(StringListOut, JustifiedLatinLineEndsWithItsLastWordNotItsSpace)
{
    // The box's right edge is 100 + 170 = 270. "def" ends there and its 18.5-wide space lies
    // beyond.
    const auto rows = rowExtents({QStringLiteral("abc def ghi")}, 170, 0, foJustify);
    ASSERT_EQ(rows.size(), 2u);
    // "def " is drawn so that "def" ends at the right edge; its space overhangs.
    EXPECT_NEAR(rows[0].right, 270 + 18.5, 1e-6);
}

TEST(StringListOut, PulledPunctuationSqueezesTheLineIntoTheBox)
{
    const auto rows = rowExtents({QStringLiteral("あいうえお。かき")}, 185, 2, foJustify);
    ASSERT_EQ(rows.size(), 2u);
    // Five characters plus the pulled 。 measure 6 × 37 = 222. The row is compressed by 185/222 so
    // that it ends at the box's right edge, 285, while the next row keeps scale 1.
    EXPECT_NEAR(rows[0].right, 285, 1e-6);
    EXPECT_NEAR(rows[0].scale, 185.0 / 222.0, 1e-9);
    EXPECT_DOUBLE_EQ(rows[1].scale, 1.0);
}
