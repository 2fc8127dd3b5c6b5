/*
 * Checks where the text operations put each recorded KvTextCmd: its box, its clip and its
 * transform. Every case draws on a fresh OpenCanvas in the default font and reads the page's text
 * commands in order. It compares them with positions worked from the widths and heights stated
 * below. Justified and vertical texts record one command per character, so the tests also check
 * the spacing, the order and the scale held in the transform.
 */
#include "CanvasTestUtil.h"

#include <gtest/gtest.h>

// Geometry below is in units of 0.1 mm with the default 10.5 pt ＭＳ ゴシック, set in
// IPAGothic: full-width characters 37 wide, half-width 18.5, cell height 39.8 (40).

TEST(CanvasTextOut, AnchorsPlaceTheNamedPointOfTheText)
{
    // "Hg" is 37 wide and 40 high; halves round up (19, 20).
    const struct
    {
        KvAnchor anchor;
        const char* name;
        double left, top;
    } cases[] = {
        {KvAnchor::LT, "LT", 1000, 1000}, {KvAnchor::LC, "LC", 1000, 980},
        {KvAnchor::LB, "LB", 1000, 960},  {KvAnchor::CT, "CT", 981, 1000},
        {KvAnchor::CC, "CC", 981, 980},   {KvAnchor::CB, "CB", 981, 960},
        {KvAnchor::RT, "RT", 963, 1000},  {KvAnchor::RC, "RC", 963, 980},
        {KvAnchor::RB, "RB", 963, 960},
    };
    // Worked for (1000, 1000): centre anchors subtract the rounded half width 19, giving 981, and
    // right anchors the full 37, giving 963. The vertical halves use 20 and 40, giving 980 and
    // 960.
    for (const auto& c : cases) {
        OpenCanvas o;
        o.canvas.TextOutAt(c.anchor, 1000, 1000, QStringLiteral("Hg"));
        const auto t = o.texts();
        ASSERT_EQ(t.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(t[0].box.left(), c.left) << c.name;
        EXPECT_DOUBLE_EQ(t[0].box.top(), c.top) << c.name;
        EXPECT_NEAR(t[0].box.width(), 37.0, 1e-9) << c.name;
        // A text anchored at a point records no clip.
        EXPECT_FALSE(t[0].clip.has_value()) << c.name;
        // The transform puts the baseline one ascent below the cell top.
        const QPointF origin = t[0].transform.map(QPointF(0, 0));
        EXPECT_NEAR(origin.x(), c.left, 1e-9) << c.name;
        // Only a lower bound is checked: the baseline lies more than 30 below the top of a 40-high
        // cell.
        EXPECT_GT(origin.y(), c.top + 30) << c.name;
    }
}

TEST(CanvasTextOut, NamedVariantsAreTheAnchors)
{
    OpenCanvas o;
    o.canvas.TextOut(500, 600, QStringLiteral("A"));
    o.canvas.TextOutRB(500, 600, QStringLiteral("A"));
    const auto t = o.texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].box.topLeft(), QPointF(500, 600));
    // TextOutRB puts the left edge at 500 - 19 = 481, so the 18.5-wide glyph ends at 499.5; its
    // top is 600 - 40 = 560.
    EXPECT_DOUBLE_EQ(t[1].box.right(), 500 - 19 + 18.5); // width 18.5 counts as 19
    EXPECT_DOUBLE_EQ(t[1].box.top(), 560);
}

TEST(CanvasTextRect, AlignsOneLineInTheBoxAndClipsAtIt)
{
    // Box x 1000-1400, y 500-600; "Hg" 37 x 40.
    const struct
    {
        KvAnchor anchor;
        const char* name;
        double left, top;
    } cases[] = {
        {KvAnchor::LT, "LT", 1000, 500}, {KvAnchor::LC, "LC", 1000, 530},
        {KvAnchor::LB, "LB", 1000, 560}, {KvAnchor::CT, "CT", 1181, 500},
        {KvAnchor::CC, "CC", 1181, 530}, {KvAnchor::CB, "CB", 1181, 560},
        {KvAnchor::RT, "RT", 1363, 500}, {KvAnchor::RC, "RC", 1363, 530},
        {KvAnchor::RB, "RB", 1363, 560},
    };
    // The box centre 1200 less 19 gives 1181 for the centre anchors, and 1400 - 37 gives 1363 at
    // the right. Tops are 550 - 20 = 530 and 600 - 40 = 560.
    for (const auto& c : cases) {
        OpenCanvas o;
        o.canvas.TextRectAt(c.anchor, 1000, 1400, 500, 600, QStringLiteral("Hg"));
        const auto t = o.texts();
        ASSERT_EQ(t.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(t[0].box.left(), c.left) << c.name;
        EXPECT_DOUBLE_EQ(t[0].box.top(), c.top) << c.name;
        ASSERT_TRUE(t[0].clip.has_value()) << c.name;
        // The clip is the whole box, whatever the anchor.
        EXPECT_EQ(*t[0].clip, QRectF(1000, 500, 400, 100)) << c.name;
    }
}

TEST(CanvasTextRect, OverlongTextKeepsItsAlignmentAndIsClipped)
{
    OpenCanvas o;
    // 20 full-width characters (740) in a box 300 wide, given right to left.
    o.canvas.TextRectRC(1300, 1000, 500, 540, QString(20, QChar(0x3042)));
    const auto t = o.texts();
    ASSERT_EQ(t.size(), 1u);
    // The corners are normalised, so the right edge is 1300; the 740-wide text starts at 560, far
    // left of the clip at 1000.
    EXPECT_DOUBLE_EQ(t[0].box.right(), 1300);
    EXPECT_EQ(*t[0].clip, QRectF(1000, 500, 300, 40));
}

namespace {

double centreX(const KvTextCmd& t)
{
    return t.box.center().x();
}

} // namespace

TEST(CanvasTextRectJust, OneCharacterIsCentredNotSpread)
{
    OpenCanvas o;
    o.canvas.TextRectJust(1000, 1400, 500, 560, QStringLiteral("印"));
    const auto t = o.texts();
    ASSERT_EQ(t.size(), 1u);
    // A single character has nothing to spread between, so it sits at the box centre, (1200, 530).
    EXPECT_NEAR(centreX(t[0]), 1200, 1.0);
    EXPECT_NEAR(t[0].box.center().y(), 530, 1.0);
}

TEST(CanvasTextRectJust, SpreadsFromTheLeftEdgeToTheRightEdge)
{
    const struct
    {
        int x1, x2;
        QString text;
        double scale; // expected compression
    } cases[] = {
        {780, 1040, QStringLiteral("住所"), 1.0},         // wide box: gaps grow
        {780, 1040, QStringLiteral("商号又は名称"), 1.0}, // 222 natural in 260
        {1040, 780, QStringLiteral("代表者"), 1.0},       // box given right to left
        {1000, 1200, QString(6, QChar(0x3042)), 1.0},     // 222 in 200: 90 %, overlap only
        {1000, 1185, QString(10, QChar(0x3042)), 0.5},    // twice as wide: half width
        {150, 1950, QStringLiteral("※※※ 提出データ確認用 ※※※"), 1.0},
    };
    for (const auto& c : cases) {
        OpenCanvas o;
        o.canvas.TextRectJust(c.x1, c.x2, 500, 560, c.text);
        const auto t = o.texts();
        ASSERT_EQ(t.size(), static_cast<size_t>(c.text.size())) << c.text.toStdString();
        const int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
        EXPECT_NEAR(t.front().box.left(), left, 1e-9) << c.text.toStdString();
        // The last character ends within one unit of the right edge; the case of 370 natural in
        // 185 gets scale 0.5.
        EXPECT_NEAR(t.back().box.right(), right, 1.0) << c.text.toStdString();
        EXPECT_NEAR(t.front().transform.m11(), c.scale, 1e-9) << c.text.toStdString();
        for (size_t i = 1; i < t.size(); ++i)
            EXPECT_GT(t[i].box.left(), t[i - 1].box.left()) << c.text.toStdString();
        // Vertically centred: top = round(|Y1 + Y2| / 2 - H / 2) with H 39.8.
        EXPECT_DOUBLE_EQ(t.front().box.top(), 510) << c.text.toStdString();
    }
}

TEST(CanvasTextRectJust, CompressionStartsBelowEightyFivePercent)
{
    // 10 characters, 370 natural: 315 (85 %) keeps full width, 310 compresses to 84 %.
    OpenCanvas o;
    o.canvas.TextRectJust(0, 315, 0, 40, QString(10, QChar(0x3042)));
    // 315 / 370 is 0.851, so no compression; 310 / 370 is 0.838, recorded as 0.84.
    EXPECT_DOUBLE_EQ(o.texts().front().transform.m11(), 1.0);
    OpenCanvas p;
    p.canvas.TextRectJust(0, 310, 0, 40, QString(10, QChar(0x3042)));
    EXPECT_DOUBLE_EQ(p.texts().front().transform.m11(), 0.84);
    EXPECT_NEAR(p.texts().back().box.right(), 310, 1.0);
}

TEST(CanvasTextRectJustTate, RunsDownTheColumnCentredInX)
{
    OpenCanvas o;
    // "受付番号" (148 natural) in a column 100 high: compressed, ratio rounded up (68 %).
    o.canvas.TextRectJustTate(240, 280, 220, 320, QStringLiteral("受付番号"));
    const auto t = o.texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NEAR(t.front().box.top(), 220, 1e-9);
    EXPECT_NEAR(t.back().box.bottom(), 320, 1.0);
    for (const auto& c : t) {
        // The column from 240 to 280 has its centre at 260.
        EXPECT_NEAR(c.box.center().x(), 260, 1.0);
        EXPECT_NEAR(c.box.height(), 37 * 0.68, 1e-9);
        EXPECT_NEAR(c.transform.m22(), 0.68, 1e-9); // upright glyphs squeezed along y
    }
    for (size_t i = 1; i < t.size(); ++i)
        EXPECT_GT(t[i].box.top(), t[i - 1].box.top());
}

TEST(CanvasTextRectJustTate, HalfWidthAndBracketsLieOnTheirSide)
{
    OpenCanvas o;
    o.canvas.TextRectJustTate(400, 500, 100, 1100, QStringLiteral("測A（量）"));
    const auto t = o.texts();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_DOUBLE_EQ(t[0].transform.m12(), 0.0);  // 測 upright
    // An m12 of 1 is a quarter turn; the closing bracket's turn is not checked.
    EXPECT_NEAR(t[1].transform.m12(), 1.0, 1e-9); // A turned a quarter clockwise
    EXPECT_NEAR(t[2].transform.m12(), 1.0, 1e-9); // （ turned
    EXPECT_DOUBLE_EQ(t[3].transform.m12(), 0.0);
    EXPECT_NEAR(t.back().box.bottom(), 1100, 1.0);
}

TEST(CanvasTextRectJustTate, OneCharacterFallsBackToCentred)
{
    OpenCanvas o;
    o.canvas.TextRectJustTate(400, 500, 100, 300, QStringLiteral("印"));
    const auto t = o.texts();
    ASSERT_EQ(t.size(), 1u);
    // The centre of the 400–500 × 100–300 column.
    EXPECT_NEAR(t[0].box.center().x(), 450, 1.0);
    EXPECT_NEAR(t[0].box.center().y(), 200, 1.0);
}

TEST(CanvasTextRectFit, ShortTextEndsInTheLastCellLongTextRunsOn)
{
    const struct
    {
        QString text;
        std::vector<double> centres;
    } cases[] = {
        {QStringLiteral("12"), {1350, 1450}}, // cells 4 and 5
        {QStringLiteral("12345"), {1050, 1150, 1250, 1350, 1450}},
        {QStringLiteral("1234567"), {1050, 1150, 1250, 1350, 1450, 1550, 1650}},
    };
    for (const auto& c : cases) {
        OpenCanvas o;
        // Five cells of 100 from x = 1000. A text shorter than the cells ends in the last one, and
        // a longer text keeps the pitch of 100 past X2, at 1550 and 1650.
        o.canvas.TextRectFit(1000, 1500, 500, 560, 5, c.text);
        const auto t = o.texts();
        ASSERT_EQ(t.size(), c.centres.size()) << c.text.toStdString();
        for (size_t i = 0; i < t.size(); ++i) {
            // TextOutCC of one half-width digit (18.5 wide, counted 19): left = x - 10.
            EXPECT_DOUBLE_EQ(t[i].box.left(), c.centres[i] - 10) << c.text.toStdString();
            EXPECT_DOUBLE_EQ(t[i].box.top(), 530 - 20) << c.text.toStdString();
        }
    }
}

TEST(CanvasTextRectFit, CellWidthIsRounded)
{
    OpenCanvas o;
    // 3 cells in 100: c = 33, first centre 17 from X1.
    o.canvas.TextRectFit(0, 100, 0, 40, 3, QStringLiteral("123"));
    const auto t = o.texts();
    ASSERT_EQ(t.size(), 3u);
    // 100 / 3 rounds to 33. The first centre is at 17 and the third at 17 + 66 = 83; less 10, that
    // is 73.
    EXPECT_DOUBLE_EQ(t[2].box.left(), 17 + 66 - 10);
}

TEST(CanvasFont, SizesAndStylesReachTheRecordedText)
{
    OpenCanvas o;
    o.canvas.FontName(QStringLiteral("ＭＳ 明朝"));
    o.canvas.FontSize(20);
    o.canvas.FontStyle(fsBold);
    o.canvas.FontColor(clSilver);
    o.canvas.TextOut(0, 0, QStringLiteral("表"));
    o.canvas.FontHeight(30);
    o.canvas.TextOut(0, 100, QStringLiteral("表"));
    const auto t = o.texts();
    ASSERT_EQ(t.size(), 2u);
    // The requested family name is recorded as the face it is set in.
    EXPECT_EQ(t[0].font.family(), QStringLiteral("IPAMincho"));
    // 20 pt is 70.6 units, rounded to a pixel size of 71, so one full-width glyph is 71 wide.
    EXPECT_EQ(t[0].font.pixelSize(), 71);
    EXPECT_TRUE(t[0].font.bold());
    EXPECT_EQ(t[0].color, clSilver);
    EXPECT_NEAR(t[0].box.width(), 71, 1e-9);
    EXPECT_NEAR(t[1].box.height(), 30, 1.0);
    // FontHeight stores the height as given, positive, unlike the negative value FontSize leaves.
    EXPECT_EQ(o.canvas.GetCanvas().font.height, 30);
}
