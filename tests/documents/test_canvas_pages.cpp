/*
 * Checks PageCanvas's page lifecycle, its pen rules and its figure records, and the log kept by
 * RecordingCanvas. Each test drives a fresh canvas and reads back pages(), the command variants on
 * a page or the log entries. The assertions therefore state the recorded form of each call.
 */
#include "CanvasTestUtil.h"
#include "documents/RecordingCanvas.h"
#include "shell/KvError.h"

#include <gtest/gtest.h>

// A page takes the orientation and sizes in force when it is opened: page 0 stays portrait even
// though the orientation changes before NewPage.
TEST(CanvasPages, BeginNewEndRecordPagesWithTheirOwnOrientation)
{
    PageCanvas c;
    c.SetPaperNumber(9);
    c.SetOrientation(poPortrait);
    c.BeginDoc();
    c.TextOut(100, 100, QStringLiteral("一"));
    c.SetOrientation(poLandscape);
    c.DesignedPaperSize(2970, 2100);
    c.NewPage();
    c.TextOut(100, 100, QStringLiteral("二"));
    c.EndDoc();

    ASSERT_EQ(c.PageCount(), 2);
    ASSERT_EQ(c.pages().size(), 2u);
    EXPECT_EQ(c.pages()[0].orientation, poPortrait);
    EXPECT_EQ(c.pages()[0].paperSize, QSize(2100, 2970));
    EXPECT_EQ(c.pages()[1].orientation, poLandscape);
    EXPECT_EQ(c.pages()[1].paperSize, QSize(2970, 2100));
    EXPECT_EQ(c.pages()[1].designedSize, QSize(2970, 2100));
    EXPECT_EQ(textCommands(c, 0).at(0).text, QStringLiteral("一"));
    EXPECT_EQ(textCommands(c, 1).at(0).text, QStringLiteral("二"));
}

// BeginDoc drops all three pages and resets the page number to 1, but keeps font and pen.
// FontSize(20) is held as a negative height: 20 pt is 70.6 units, rounded to 71.
TEST(CanvasPages, BeginDocDiscardsTheEarlierDocumentButKeepsTheSettings)
{
    PageCanvas c;
    c.BeginDoc();
    c.FontSize(20);
    c.PenWidth(4);
    c.NewPage();
    c.NewPage();
    c.EndDoc();
    ASSERT_EQ(c.PageCount(), 3);
    c.SetPageNumber(3);

    c.BeginDoc();
    EXPECT_EQ(c.PageCount(), 1);
    EXPECT_EQ(c.pages().size(), 1u);
    EXPECT_EQ(c.PageNumber(), 1);
    EXPECT_EQ(c.GetCanvas().font.height, -71); // font and pen carry over
    EXPECT_EQ(c.GetCanvas().pen.width, 4);
}

// Drawing and NewPage throw KvError before BeginDoc and again after EndDoc; RecordingCanvas
// follows the same rule.
TEST(CanvasPages, DrawingWithoutAnOpenPageIsRefused)
{
    PageCanvas c;
    EXPECT_THROW(c.Line(0, 10, 0, 10), KvError);
    EXPECT_THROW(c.TextOut(0, 0, QStringLiteral("x")), KvError);
    EXPECT_THROW(c.NewPage(), KvError);
    c.BeginDoc();
    c.EndDoc();
    EXPECT_THROW(c.TextRectJust(0, 100, 0, 40, QStringLiteral("xy")), KvError);
    QStringList sl{QStringLiteral("x")};
    RecordingCanvas r;
    EXPECT_THROW(r.StringListOut(sl, foJustify, 0, 100, 0, 40, 40, 0), KvError);
}

// With no designed size set, landscape reports the A4 sheet turned; an unknown paper number and a
// zero side throw.
TEST(CanvasPages, UnsetDesignedSizeFollowsTheSheet)
{
    PageCanvas c;
    c.SetOrientation(poLandscape);
    EXPECT_EQ(c.designedSize(), QSize(2970, 2100));
    EXPECT_THROW(c.SetPaperNumber(99), KvError);
    EXPECT_THROW(c.DesignedPaperSize(0, 2970), KvError);
}

// A width-1 pen with any broken style becomes a hairline. A solid width 1 pen and every wider pen
// stay as set, whichever of width and style is set first.
TEST(CanvasPens, WidthOneWithABrokenStyleIsTheThinnestDevicePen)
{
    const struct
    {
        int width;
        KvPenStyle style;
        bool hairline;
    } cases[] = {{1, psDot, true},    {1, psDashDotDot, true}, {1, psDash, true},
                 {1, psSolid, false}, {2, psDot, false},       {5, psDashDotDot, false},
                 {50, psSolid, false}};
    for (const auto& c : cases) {
        // Either order of setting width and style gives the same pen.
        PageCanvas a;
        a.PenWidth(c.width);
        a.PenStyle(c.style);
        PageCanvas b;
        b.LineStyle(c.style);
        b.LineWidth(c.width);
        EXPECT_EQ(a.GetCanvas().pen.hairline(), c.hairline) << c.width << "/" << c.style;
        EXPECT_EQ(b.GetCanvas().pen, a.GetCanvas().pen);
    }
}

// Seven drawing calls give six commands, because FillRect with the clear brush records nothing.
TEST(CanvasFigures, RecordGeometryAndTheStateInForce)
{
    OpenCanvas o;
    PageCanvas& c = o.canvas;
    c.PenColor(clSilver);
    c.PenWidth(50);
    // Line takes X1, X2, Y1, Y2 and is recorded as the segment from (150, 2650) to (290, 2790).
    c.Line(150, 290, 2650, 2790);
    // The third argument is a diameter: centre 220 with 200 gives the square from 120 to 320.
    c.Circle(220, 2720, 200);
    c.Ellipse(1000, 1000, 300, 100);
    c.PenWidth(2);
    // Corners in any order are normalised: y values of 760 and 680 give top 680 and height 80.
    c.RectLine(570, 920, 760, 680); // any corner order
    c.FillRect(0, 100, 0, 100);     // clear brush: nothing
    c.BrushColor(QColor(0xF5, 0xF5, 0xF5));
    c.FillRect(0, 100, 0, 100);
    c.Rectangle(10, 20, 10, 20);

    const auto& cmds = c.pages().back().commands;
    ASSERT_EQ(cmds.size(), 6u);
    const auto& line = std::get<KvLineCmd>(cmds[0]);
    EXPECT_EQ(line.line, QLineF(150, 2650, 290, 2790));
    EXPECT_EQ(line.pen.width, 50);
    EXPECT_EQ(line.pen.color, clSilver);
    EXPECT_EQ(std::get<KvEllipseCmd>(cmds[1]).rect, QRectF(120, 2620, 200, 200));
    EXPECT_EQ(std::get<KvEllipseCmd>(cmds[2]).rect, QRectF(850, 950, 300, 100));
    const auto& outline = std::get<KvRectCmd>(cmds[3]);
    EXPECT_EQ(outline.rect, QRectF(570, 680, 350, 80));
    EXPECT_FALSE(outline.fill.has_value());
    const auto& fill = std::get<KvRectCmd>(cmds[4]);
    EXPECT_FALSE(fill.pen.has_value());
    EXPECT_EQ(fill.fill, QColor(0xF5, 0xF5, 0xF5));
    const auto& both = std::get<KvRectCmd>(cmds[5]);
    EXPECT_TRUE(both.pen.has_value());
    EXPECT_TRUE(both.fill.has_value());
}

TEST(RecordingCanvas, LogsOperationBoxTextPageAndFont)
{
    RecordingCanvas r;
    r.BeginDoc();
    r.FontSize(12);
    r.TextRectJust(780, 1040, 2050, 2090, QStringLiteral("住所"));
    r.NewPage();
    r.TextOutCC(1920, 2420, QStringLiteral("印"));
    r.TextRectFit(1000, 1500, 0, 40, 5, QStringLiteral("12"));
    r.Circle(1920, 2420, 35);
    r.EndDoc();

    const auto just = r.find(QStringLiteral("住所"));
    ASSERT_TRUE(just.has_value()) << r.dump().toStdString();
    EXPECT_EQ(just->op, QStringLiteral("TextRectJust"));
    EXPECT_EQ(just->page, 1);
    EXPECT_EQ(just->x1, 780);
    EXPECT_EQ(just->x2, 1040);
    EXPECT_EQ(just->y1, 2050);
    EXPECT_EQ(just->y2, 2090);
    EXPECT_EQ(just->font.height, -42);

    const auto seal = r.find(QStringLiteral("印"), QStringLiteral("TextOutCC"));
    ASSERT_TRUE(seal.has_value());
    EXPECT_EQ(seal->page, 2);
    EXPECT_EQ(r.find(QStringLiteral("12"))->count, 5);
    EXPECT_EQ(r.entries().last().op, QStringLiteral("Circle"));
    EXPECT_EQ(r.entries().last().x1, 1920 - 18);
    EXPECT_EQ(r.pageOrientations().size(), 2);
    EXPECT_EQ(r.PageCount(), 2);
}
