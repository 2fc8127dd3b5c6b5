// The fit observer: which texts a canvas reports as below the legibility limit, for each
// text operation and the fitting routines; the same reports from the canvas that only
// measures; and the same drawing with an observer as without one.
#include "CanvasTestUtil.h"
#include "documents/KvFitObserver.h"
#include "documents/KvTextFit.h"
#include "documents/MeasureCanvas.h"
#include "documents/RecordingCanvas.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Default font, 10.5 pt IPAGothic: full-width characters 37 wide, rows of 40.
constexpr int kChar = 37;

// Keeps each note in the order the canvas reports it.
struct Notes : KvFitObserver
{
    QList<KvFitNote> notes;
    void textNotFitting(const KvFitNote& note) override { notes.append(note); }
};

// A value wrapped in one row of a list, set smaller when it does not fit.
constexpr KvWrap kShrunkInRow{.rowH = 40, .centred = true, .shrink = true};

// A box of `share` of the natural width of n full-width characters, from x = 100.
int boxRight(int n, double share)
{
    // The int cast truncates: boxRight(10, 0.9) = 100 + 333 = 433, and boxRight(10, 0.7) = 359, a
    // box 259 wide.
    return 100 + int(kChar * n * share);
}

// One expected note: the reported text, its scale, and whether part of the text was not drawn.
struct Expected
{
    QString text;
    double scale;
    bool restLeftOut;
};

struct Case
{
    const char* name;
    std::function<void(KvCanvas&)> draw;
    QList<Expected> expected;
};

// Built afresh on each call, so every test draws the same cases with its own copies of the
// strings.
QList<Case> cases()
{
    const QString ten = fullWidth(10);
    const QString forty = fullWidth(40);
    // A justified text is reported when box width over natural width falls below 0.6: 222 / 370 =
    // 0.6 passes and 185 / 370 = 0.5 does not. A line cut at its box, and four characters in three
    // cells (3 / 4 = 0.75), are reported with a rest left out.
    return {
        {"a line that fits its box",
         [ten](KvCanvas& c) { c.TextRectLC(100, boxRight(10, 1.0), 100, 140, ten); },
         {}},
        {"a line wider than its box loses its end",
         [ten](KvCanvas& c) { c.TextRectLC(100, boxRight(10, 0.9), 100, 140, ten); },
         {{ten, 0.9, true}}},
        {"justified into 70 % of its width stays legible",
         [ten](KvCanvas& c) { c.TextRectJust(100, boxRight(10, 0.7), 100, 140, ten); },
         {}},
        {"justified into 60 %: at the limit, still legible",
         [ten](KvCanvas& c) { c.TextRectJust(100, boxRight(10, 0.6), 100, 140, ten); },
         {}},
        {"justified into half its width",
         [ten](KvCanvas& c) { c.TextRectJust(100, boxRight(10, 0.5), 100, 140, ten); },
         {{ten, 0.5, false}}},
        {"a column squeezed to half its height",
         [ten](KvCanvas& c) { c.TextRectJustTate(100, 140, 100, boxRight(10, 0.5), ten); },
         {{ten, 0.5, false}}},
        {"more characters than cells",
         [](KvCanvas& c) { c.TextRectFit(100, 400, 100, 140, 3, QStringLiteral("1234")); },
         {{QStringLiteral("1234"), 0.75, true}}},
        {"wrapped rows that hold the text",
         [forty](KvCanvas& c) {
             QStringList lines{forty};
             // Rows start at 100, 140, 180 and 220: four rows of ten characters, exactly the forty
             // given.
             c.StringListOut(lines, foJustify, 100, boxRight(10, 1.0), 100, 100 + 40 * 3, 40, 0);
         },
         {}},
        {"wrapped rows that lose a rest: the whole text, its lines as they were",
         [ten](KvCanvas& c) {
             QStringList lines{ten, ten};
             // Y1 equals Y2, so there is one row only. The second line is left over, and the note
             // carries both lines joined by a newline.
             c.StringListOut(lines, foJustify, 100, boxRight(10, 1.0), 100, 100, 40, 0);
         },
         {{ten + u'\n' + ten, 1.0, true}}},
        {"set smaller to 90 % and fitting",
         [](KvCanvas& c) {
             // Eleven characters (407) shrunk into 370 is about 0.91, above the limit, so nothing
             // is reported.
             kvWrap(c, 100, boxRight(10, 1.0), 100, 140, fullWidth(11), kShrunkInRow);
         },
         {}},
        {"set smaller to 60 % and still losing a rest",
         [forty](KvCanvas& c) { kvWrap(c, 100, boxRight(10, 1.0), 100, 140, forty, kShrunkInRow); },
         {{forty, 0.6, true}}},
        {"set smaller by the glyph rule and still losing a rest: the whole text, once",
         [forty](KvCanvas& c) {
             // Even with the glyph rule the note reports 0.6, and it comes once for the whole
             // value.
             kvWrap(c, 100, boxRight(10, 1.0), 100, 140, forty,
                    {.rowH = 40, .centred = true, .shrink = true, .glyphRows = true});
         },
         {{forty, 0.6, true}}},
        {"a line fitted into its box (kvFitLine) squeezed to half",
         [ten](KvCanvas& c) { kvFitLine(c, KvAnchor::LC, 100, boxRight(10, 0.5), 100, 140, ten); },
         {{ten, 0.5, false}}},
        {"pieces of a value shared over rows are reported as the value",
         [forty](KvCanvas& c) {
             // Notes made while this scope lives name the whole value: each half is 20 characters
             // (740) in 296, a scale of 0.4.
             const KvFitScope pieces(c, 1.0, forty);
             c.TextRectJust(100, boxRight(20, 0.4), 100, 140, forty.left(20));
             c.TextRectJust(100, boxRight(20, 0.4), 140, 180, forty.mid(20));
         },
         {{forty, 0.4, false}, {forty, 0.4, false}}},
        {"a routine's smaller font and the compression multiply",
         [ten](KvCanvas& c) {
             // A scope of 0.8 around a 0.7 compression gives 0.56, below the limit, although 0.7
             // alone passes.
             const KvFitScope smaller(c, 0.8);
             c.TextRectJust(100, boxRight(10, 0.7), 100, 140, ten);
         },
         {{ten, 0.56, false}}},
        {"nothing is judged in a quiet scope, and the scope ends with its block",
         [ten](KvCanvas& c) {
             {
                 // Quiet suppresses the note for the 0.3 compression (111 / 370) inside the block;
                 // the same text drawn after the block is reported.
                 const KvFitScope quiet(c, KvFitScope::Quiet);
                 c.TextRectJust(100, boxRight(10, 0.3), 100, 140, ten);
             }
             c.TextRectJust(100, boxRight(10, 0.3), 140, 180, ten);
         },
         {{ten, 0.3, false}}},
    };
}

void drawOn(KvCanvas& c, const Case& k)
{
    // BeginDoc comes first because drawing needs an open page; every note then comes from page 1.
    c.BeginDoc();
    k.draw(c);
    c.EndDoc();
}

} // namespace

TEST(FitObserver, ReportsWhatFallsBelowTheLegibilityLimit)
{
    for (const Case& k : cases()) {
        SCOPED_TRACE(k.name);
        Notes notes;
        RecordingCanvas canvas;
        canvas.setFitObserver(&notes);
        drawOn(canvas, k);
        ASSERT_EQ(notes.notes.size(), k.expected.size());
        for (qsizetype i = 0; i < k.expected.size(); ++i) {
            const KvFitNote& n = notes.notes.at(i);
            EXPECT_EQ(n.text, k.expected.at(i).text);
            EXPECT_NEAR(n.scale, k.expected.at(i).scale, 0.01);
            EXPECT_EQ(n.restLeftOut, k.expected.at(i).restLeftOut);
            EXPECT_EQ(n.page, 1);
        }
    }
}

// The observer only looks: what is drawn, and where the rows end, are the same with it.
TEST(FitObserver, DrawingWithAnObserverDrawsTheSame)
{
    for (const Case& k : cases()) {
        SCOPED_TRACE(k.name);
        RecordingCanvas plain;
        drawOn(plain, k);
        Notes notes;
        RecordingCanvas observed;
        observed.setFitObserver(&notes);
        drawOn(observed, k);
        // Both the log and the font left in force must match, so any font change a routine makes
        // ends the same way with or without the observer.
        EXPECT_EQ(observed.dump(), plain.dump());
        EXPECT_EQ(observed.GetCanvas().font, plain.GetCanvas().font);
    }
}

// The canvas that keeps nothing reports the same texts as one that records everything.
TEST(FitObserver, TheMeasuringCanvasReportsTheSame)
{
    for (const Case& k : cases()) {
        SCOPED_TRACE(k.name);
        Notes recorded;
        RecordingCanvas recording;
        recording.setFitObserver(&recorded);
        drawOn(recording, k);
        Notes measured;
        MeasureCanvas measuring;
        measuring.setFitObserver(&measured);
        drawOn(measuring, k);
        ASSERT_EQ(measured.notes.size(), recorded.notes.size());
        for (qsizetype i = 0; i < measured.notes.size(); ++i) {
            // The measuring canvas must give the same texts and exactly the same scales, not
            // merely close ones.
            EXPECT_EQ(measured.notes.at(i).text, recorded.notes.at(i).text);
            EXPECT_DOUBLE_EQ(measured.notes.at(i).scale, recorded.notes.at(i).scale);
        }
    }
}

// Documents place what follows a wrapped text after its last row: the measuring canvas
// must end the rows where the drawing canvases end them, and leave the same rest.
TEST(FitObserver, TheMeasuringCanvasEndsWrappedRowsWhereTheRecordingOneDoes)
{
    const struct
    {
        const char* name;
        QStringList lines;
        int width, rows, kinsoku;
    } cases[] = {
        {"one short line", {QStringLiteral("短い")}, 370, 3, 0},
        {"two paragraphs over three rows", {fullWidth(15), fullWidth(12)}, 370, 3, 0},
        {"a rest left over", {fullWidth(50)}, 370, 2, 0},
        {"kinsoku pulls the full stop up", {fullWidth(9) + QStringLiteral("。続き")}, 370, 3, 2},
        {"an empty paragraph takes a row", {QString(), QStringLiteral("次")}, 370, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas recording;
        MeasureCanvas measuring;
        recording.BeginDoc();
        measuring.BeginDoc();
        QStringList recorded = c.lines;
        QStringList measured = c.lines;
        // Y2 is the top of the last row, so three rows give 180.
        const int bottom = 100 + 40 * (c.rows - 1);
        // Both the y returned after the last row and the lists left behind, with any unwritten
        // rest, must agree.
        EXPECT_EQ(measuring.StringListOut(measured, foJustify, 100, 100 + c.width, 100, bottom, 40,
                                          c.kinsoku),
                  recording.StringListOut(recorded, foJustify, 100, 100 + c.width, 100, bottom, 40,
                                          c.kinsoku));
        EXPECT_EQ(measured, recorded);
    }
}
