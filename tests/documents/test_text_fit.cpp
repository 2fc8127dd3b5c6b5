// Setting a value into its box: one line fitted at its anchor or point, wrapped rows from the
// top or centred, set smaller when asked, by the row rule or the glyph rule.
#include "CanvasTestUtil.h"
#include "documents/KvTextFit.h"
#include "documents/RecordingCanvas.h"
#include "documents/TextLayout.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Default font, 10.5 pt IPAGothic: full-width characters 37 wide.
constexpr int kChar = 37;

// A canvas recorded as a portrait document of 2100 by 2970, begun in the constructor so that a
// case can draw on it at once with the default font.
struct Canvas
{
    RecordingCanvas c;
    Canvas()
    {
        c.SetPaperNumber(9);
        c.SetOrientation(poPortrait);
        c.DesignedPaperSize(2100, 2970);
        c.BeginDoc();
    }
    // The height a line of the current font takes, as the fitter measures it.
    int lineHeight() { return static_cast<int>(std::lround(c.measureFont().height())); }
    // Keeps only text operations (names starting with "Text", and StringListOut), so that figures
    // or settings a fitter also records never count against a case's expected single text.
    QList<RecordingCanvas::Entry> texts() const
    {
        QList<RecordingCanvas::Entry> out;
        for (const auto& e : c.entries()) {
            if (e.op.startsWith(u"Text") || e.op == u"StringListOut")
                out << e;
        }
        return out;
    }
};

// The expected operation and its box, in the order x1, x2, y1, y2 that the test compares the
// recorded entry in.
struct Op
{
    QString op;
    int x1, x2, y1, y2;
};

// Y2 of -1 stands for "Y1 + the line's own height".
constexpr int kOwnLine = -1;

// How a case sets its line: kvFitLine into the whole box or its own line, or kvFitPoint.
enum class Fit
{
    Line,
    OwnLine,
    Point
};

// One kvFitLine or kvFitPoint call and the single text operation it must record; the box always
// runs from x 100 to the width of 10 characters.
struct LineCase
{
    const char* name;
    Fit fit;
    KvAnchor anchor;
    int Y2; // of the box from (100, 200), one just wide enough for 10 characters
    int characters;
    Op expected;
};

// Each case draws on a fresh canvas and must record exactly one text, with the text, operation
// name and box given.
TEST(TextFit, OneLineStandsAtItsAnchorOrIsSpreadIntoItsBox)
{
    // 100 + 37 × 10 = 470, so 10 full-width characters fill the box exactly and 11 (407 wide)
    // overflow it.
    const int wide = 100 + kChar * 10;
    const LineCase cases[] = {
        // clang-format off
        {"fits: at its anchor in the box", Fit::Line, KvAnchor::LC, 300, 10,
         {"TextRectLC", 100, wide, 200, 300}},
        {"too wide: into the whole box", Fit::Line, KvAnchor::RC, 300, 11,
         {"TextRectJust", 100, wide, 200, 300}},
        {"too wide, top line: into the whole box unless its own line is asked", Fit::Line,
         KvAnchor::LT, 300, 11, {"TextRectJust", 100, wide, 200, 300}},
        {"too wide, own line: into the line's height from the top", Fit::OwnLine, KvAnchor::LT,
         300, 11, {"TextRectJust", 100, wide, 200, kOwnLine}},
        {"too wide, own line in a box lower than a line: never below the box", Fit::OwnLine,
         KvAnchor::LT, 220, 11, {"TextRectJust", 100, wide, 200, 220}},
        {"point, fits: written at the box's right edge and middle", Fit::Point, KvAnchor::RC, 300,
         10, {"TextOutRC", wide, wide, 250, 250}},
        {"point, too wide: into the whole box", Fit::Point, KvAnchor::RC, 300, 11,
         {"TextRectJust", 100, wide, 200, 300}},
        {"point at the top, fits: written at the top left", Fit::Point, KvAnchor::LT, 200, 10,
         {"TextOutLT", 100, 100, 200, 200}},
        {"point at the top, too wide: into its own height, below a box that is only its top",
         Fit::Point, KvAnchor::LT, 200, 11, {"TextRectJust", 100, wide, 200, kOwnLine}},
        // clang-format on
    };
    for (const LineCase& k : cases) {
        // A new canvas per case, so that entries from one case never show up in the next.
        Canvas canvas;
        const QString text = fullWidth(k.characters);
        // Point cases call kvFitPoint; the rest call kvFitLine, asking for the line's own height
        // only in OwnLine cases.
        if (k.fit == Fit::Point)
            kvFitPoint(canvas.c, k.anchor, 100, wide, 200, k.Y2, text);
        else
            kvFitLine(canvas.c, k.anchor, 100, wide, 200, k.Y2, text, k.fit == Fit::OwnLine);
        const auto texts = canvas.texts();
        // The dump of everything recorded is printed on failure, to show what was drawn instead.
        ASSERT_EQ(texts.size(), 1) << k.name << "\n" << canvas.c.dump().toStdString();
        const auto& e = texts.first();
        // kOwnLine is resolved on the same canvas: for example y1 200 plus the measured line
        // height.
        const int y2 =
            k.expected.y2 == kOwnLine ? k.expected.y1 + canvas.lineHeight() : k.expected.y2;
        EXPECT_EQ(e.op, k.expected.op) << k.name;
        EXPECT_EQ(e.text, text) << k.name;
        // All four coordinates are compared as one list, so that a failure shows the whole box.
        EXPECT_EQ(QList<int>({e.x1, e.x2, e.y1, e.y2}),
                  QList<int>({k.expected.x1, k.expected.x2, k.expected.y1, y2}))
            << k.name;
    }
}

// Each routine is given a null value and must record no text operation at all.
TEST(TextFit, AnEmptyValueDrawsNothing)
{
    const std::function<void(KvCanvas&)> draws[] = {
        [](KvCanvas& c) { kvFitLine(c, KvAnchor::LC, 100, 300, 200, 240, QString()); },
        [](KvCanvas& c) { kvFitPoint(c, KvAnchor::RC, 100, 300, 200, 240, QString()); },
        [](KvCanvas& c) {
            kvWrap(c, 100, 300, 200, 280, QString(), {.rowH = 40, .centred = true, .shrink = true});
        },
        [](KvCanvas& c) {
            kvWrap(c, 100, 300, 200, 280, QString(),
                   {.rowH = 40, .shrink = true, .glyphRows = true});
        },
        [](KvCanvas& c) {
            kvDrawCharRows(c, kvJustRows(QString(), 40, 520, 2), QString(), 40, 520, 100, 200, 40);
        },
    };
    // The index is printed to tell which of the routines drew something.
    for (size_t i = 0; i < std::size(draws); ++i) {
        Canvas canvas;
        draws[i](canvas.c);
        EXPECT_TRUE(canvas.texts().isEmpty()) << i << "\n" << canvas.c.dump().toStdString();
    }
}

// The rows one kvWrap wrote: their tops, their font height and whether a "…" ends them.
struct Rows
{
    QList<int> tops;
    int fontHeight = 0;
    bool marked = false;
};

// Wraps the text into a box from x 100 to 470 and from Y1 to Y2. It collects each StringListOut
// row's top and font height, and whether any entry's text is "…".
Rows wrapped(const QString& text, int Y1, int Y2, const KvWrap& how)
{
    Canvas canvas;
    kvWrap(canvas.c, 100, 100 + kChar * 10, Y1, Y2, text, how);
    Rows out;
    for (const auto& e : canvas.c.entries()) {
        if (e.op == u"StringListOut") {
            out.tops << e.y1;
            out.fontHeight = e.font.height;
        }
        if (e.text == u"…")
            out.marked = true;
    }
    // The canvas font must be back at the default after kvWrap, so that shrinking cannot leak into
    // later drawing.
    EXPECT_EQ(canvas.c.GetCanvas().font.height, KvFontSpec().height) << "the font is given back";
    return out;
}

TEST(TextFit, WrappedRowsFromTheTopOrCentredTakeWhatTheBoxHolds)
{
    const int normal = KvFontSpec().height;
    // A box that holds a row of 44 and the characters of a second one, not two rows of 44.
    const int glyph = static_cast<int>(std::ceil(Canvas().c.measureFont().height()));
    // At 44 or more, a second row of characters would need a full row, and the two rules below
    // could not be told apart.
    ASSERT_LT(glyph, 44);
    // First row 100 to 144; the second row's characters end at 144 + glyph, but a full second row
    // of 44 would end at 188, outside the box.
    const int twoGlyphRows = 100 + 44 + glyph;
    struct WrapCase
    {
        const char* name;
        int characters;
        int Y1, Y2;
        KvWrap how;
        QList<int> tops;
        bool smaller;
        bool marked;
    };
    // For example, 40 characters make 4 rows of 10; a box from 100 to 230 holds rows at 100, 140
    // and 180 (ending at 220), and the fourth, ending at 260, is left out. Centred, 20 characters
    // make 2 rows, 80 high, in a box 160 high, starting at 100 + (160 − 80) / 2 = 140.
    const WrapCase cases[] = {
        {"from the top: the rows that end inside the box, the rest left out",
         40,
         100,
         230,
         {.rowH = 40},
         {100, 140, 180},
         false,
         false},
        {"centred: the block of rows the text needs in the middle",
         20,
         100,
         260,
         {.rowH = 40, .centred = true},
         {140, 180},
         false,
         false},
        {"fits: shrinking changes nothing",
         20,
         100,
         260,
         {.rowH = 40, .centred = true, .shrink = true},
         {140, 180},
         false,
         false},
        {"too long: set smaller until the rows hold it",
         11,
         100,
         140,
         {.rowH = 40, .centred = true, .shrink = true},
         {},
         true,
         false},
        {"too long at 60 %: the last row ends in a mark",
         40,
         100,
         140,
         {.rowH = 40, .centred = true, .shrink = true},
         {},
         true,
         true},
        {"too long at 60 %, glyph rule: no mark",
         40,
         100,
         140,
         {.rowH = 40, .centred = true, .shrink = true, .glyphRows = true},
         {},
         true,
         false},
        {"glyph rule: a last row whose characters end inside the box counts",
         20,
         100,
         twoGlyphRows,
         {.rowH = 44, .shrink = true, .glyphRows = true},
         {100, 144},
         false,
         false},
        {"row rule: the same box holds one row of 44, so the text is set smaller",
         20,
         100,
         twoGlyphRows,
         {.rowH = 44, .centred = true, .shrink = true},
         {},
         true,
         false},
    };
    for (const WrapCase& k : cases) {
        const Rows rows = wrapped(fullWidth(k.characters), k.Y1, k.Y2, k.how);
        // Every case writes at least one row.
        ASSERT_FALSE(rows.tops.isEmpty()) << k.name;
        // An empty list of tops means the positions depend on the smaller font, so they are
        // checked only against the box.
        if (!k.tops.isEmpty()) {
            EXPECT_EQ(rows.tops, k.tops) << k.name;
        }
        // "Set smaller" is judged by the rows' font height differing from the default.
        EXPECT_EQ(rows.fontHeight != normal, k.smaller) << k.name << " font " << rows.fontHeight;
        EXPECT_EQ(rows.marked, k.marked) << k.name;
        // Each row must start inside the box, at or below Y1 and above Y2.
        for (const int top : rows.tops)
            EXPECT_TRUE(top >= k.Y1 && top < k.Y2) << k.name << " row at " << top;
    }
}

// Each of \r\n, \r and \n ends one line. A trailing break adds no empty line, a lone break gives
// one empty line, and a null value gives no lines.
TEST(TextFit, EveryLineBreakOfAValueStartsARow)
{
    EXPECT_EQ(kvValueLines(QStringLiteral("北県\r\n東市\rA町\nB")),
              QStringList({"北県", "東市", "A町", "B"}));
    EXPECT_EQ(kvValueLines(QStringLiteral("北県\n")), QStringList({"北県"}));
    EXPECT_EQ(kvValueLines(QStringLiteral("\n")), QStringList({""}));
    EXPECT_TRUE(kvValueLines(QString()).isEmpty());
    // "北県東市" would fit in one row of 10 characters; the break still starts a second row, at 140.
    const Rows rows = wrapped(QStringLiteral("北県\n東市"), 100, 260, {.rowH = 40});
    EXPECT_EQ(rows.tops, QList<int>({100, 140}));
}

} // namespace
