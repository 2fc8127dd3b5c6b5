// The base's drawing: MyTextRectJust, the confirmation mark on every page of the
// skeleton, and the shared compositions that draw.
#include "documents/RecordingCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"
#include "support/DocInstallation.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The mark texts must match what the base draws exactly, because the mark test finds the mark rows
// by text among the TextRectJust entries and a mismatch shows up only as a zero count.
const QString kMarkTop = QStringLiteral("※※※ 提出データ確認用 ※※※");
const QString kMarkBottom = QStringLiteral("これは提出しないでください");

// A printer whose one document has a form ("FORM") and, when the source exists, a
// data part that writes the trade name and breaks to a second page.
class ProbePrinter : public TKV_Docs_Base
{
public:
    using TKV_Docs_Base::DrawPostcodeCells;
    using TKV_Docs_Base::DrawSplitRows;
    using TKV_Docs_Base::DrawWrapped;
    using TKV_Docs_Base::TKV_Docs_Base;

    QString DocVersion() const override { return QStringLiteral("TST-20000101-0000"); }
    // The Velmar edition goes with the "velmar" installation the fixture builds.
    DocEdition Edition() const override { return DocEdition::Velmar; }

    // The form lambda is drawn on the first page and again by NextPage, so a run with data gives
    // two pages with FORM on each. With failInData set, the throw comes after the second page has
    // been opened, which is the state the failure test checks.
    void TwoPages(KvOrientation orientation, bool failInData = false)
    {
        // It captures only this, so it can be copied into the data lambda and handed to NextPage.
        const auto form = [this] { Canvas().TextOut(100, 400, QStringLiteral("FORM")); };
        // [&, form] copies the form lambda into the data lambda and refers to failInData by
        // reference.
        RunDocument(orientation, form, [&, form](TXMLIniFile& xml) {
            // An absent ShogoMeisho key draws an empty string. The chosen-file test searches the
            // canvas for the text written here.
            Canvas().TextOut(100, 500, xml.ReadString(QStringLiteral("ShogoMeisho"), QString()));
            // This starts page 2 and draws the form on it, which is why the mark test expects
            // PageCount 2 and two FORM entries.
            NextPage(form);
            if (failInData)
                throw KvError(QStringLiteral("broken"));
        });
    }
};

// m_install is declared before m_printer, so it is built first and dm() is ready for the printer's
// constructor. FplPrev is set in the body, after every member exists, so all of the printer's
// drawing lands in m_canvas.
class BaseDrawing : public ::testing::Test
{
protected:
    BaseDrawing() : m_install(QStringLiteral("velmar")), m_printer(m_install.dm())
    {
        m_printer.FplPrev = &m_canvas;
    }
    // The helpers are called directly, outside RunDocument, so each case opens its own document
    // first. The exact per-case counts below assume that each BeginDoc starts from an empty
    // record.
    void openPage() { m_canvas.BeginDoc(); }
    // It keeps recording order, which lets the tests treat rows[0] as the first row drawn.
    QList<RecordingCanvas::Entry> ops(const QString& op) const
    {
        QList<RecordingCanvas::Entry> out;
        for (const auto& e : m_canvas.entries()) {
            if (e.op == op)
                out << e;
        }
        return out;
    }

    DocInstallation m_install;
    ProbePrinter m_printer;
    RecordingCanvas m_canvas;
};

// One expected TextRectJust call: its rectangle, plus the slice of the input (start and length in
// characters) that it should print.
struct JustRow
{
    int x1, x2, y1, y2;
    int first, count; // characters of the text
};

// The input is the first `length` characters of the alphabet. An empty row list means nothing is
// drawn.
struct JustCase
{
    int length;
    QList<JustRow> rows;
};

} // namespace

// FontWidth 40, MaxWidth 520, two rows of 40 from (100, 200).
TEST_F(BaseDrawing, MyTextRectJustSharesLongTextsAndSizesRowsByTheirCharacters)
{
    // 520 / 40 gives 13 characters per row, 26 over two rows. For 10 characters the row is 400
    // wide, so x2 is 500. For 14 characters the row of 13 fills 520 and the extra character gets
    // 40, so x2 is 140. For 27 characters the second row holds 14, squeezed into 520. For 30
    // characters the text is shared as 15 and 15. A length of 0 draws nothing.
    const JustCase cases[] = {
        {30, {{100, 620, 200, 240, 0, 15}, {100, 620, 240, 280, 15, 15}}}, // shared, compressed
        {10, {{100, 500, 200, 240, 0, 10}}},                               // one row of 400
        {13, {{100, 620, 200, 240, 0, 13}}},                               // exactly one row
        {14, {{100, 620, 200, 240, 0, 13}, {100, 140, 240, 280, 13, 1}}},
        {26, {{100, 620, 200, 240, 0, 13}, {100, 620, 240, 280, 13, 13}}},
        {27, {{100, 620, 200, 240, 0, 13}, {100, 620, 240, 280, 13, 14}}},
        {0, {}},
    };
    const QString alphabet =
        QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ");
    for (const JustCase& c : cases) {
        openPage();
        const QString data = alphabet.left(c.length);
        // Arguments in order: 10.5 pt, FontWidth 40, MaxWidth 520, two rows, row height 40, origin
        // (100, 200).
        m_printer.MyTextRectJust(10.5, 40, 520, 2, 40, 100, 200, data);
        const auto rows = ops(QStringLiteral("TextRectJust"));
        ASSERT_EQ(rows.size(), c.rows.size()) << c.length << "\n" << m_canvas.dump().toStdString();
        for (int i = 0; i < rows.size(); ++i) {
            const JustRow& want = c.rows.at(i);
            EXPECT_EQ(rows[i].x1, want.x1) << c.length << " row " << i;
            EXPECT_EQ(rows[i].x2, want.x2) << c.length << " row " << i;
            EXPECT_EQ(rows[i].y1, want.y1) << c.length << " row " << i;
            EXPECT_EQ(rows[i].y2, want.y2) << c.length << " row " << i;
            EXPECT_EQ(rows[i].text, data.mid(want.first, want.count)) << c.length << " row " << i;
            // 10.5 pt maps to a font height of -37 on every row.
            EXPECT_EQ(rows[i].font.height, -37);
        }
    }
}

TEST_F(BaseDrawing, MyTextRectJustSetsTheFontSizeAndCountsSurrogatePairsAsOne)
{
    openPage();
    const QString data = QStringLiteral("𠮷野家𠮷");
    // 50 / 25 allows 2 characters per row. The input is 4 characters but 6 UTF-16 units, so
    // counting units would have cut the first row after a single surrogate pair.
    m_printer.MyTextRectJust(8, 25, 50, 2, 30, 0, 0, data);
    const auto rows = ops(QStringLiteral("TextRectJust"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text, QStringLiteral("𠮷野"));
    EXPECT_EQ(rows[1].text, QStringLiteral("家𠮷"));
    // 8 pt maps to -28.
    EXPECT_EQ(rows[0].font.height, -28);
}

struct MarkCase
{
    int mode;
    KvOrientation orientation;
};

TEST_F(BaseDrawing, ConfirmationMarkOnEveryPageInEveryModeButPrintingFromAFile)
{
    // With the working copy present, the data part runs and makes the second page. Without it,
    // only the form page is drawn.
    m_install.writeWorkingCopy("0100000000", {{"ShogoMeisho", "テスト建設"}});
    // Modes 0, 1 and 2 expect the mark. Mode 4 expects none, in both orientations.
    const MarkCase cases[] = {{0, poPortrait}, {1, poPortrait},  {2, poPortrait},
                              {4, poPortrait}, {0, poLandscape}, {4, poLandscape}};
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " landscape " << c.orientation);
        // The mode is set on the same dm the printer was built with. Each iteration reruns
        // TwoPages on the same canvas, and the counts of 2 show that each run starts a fresh
        // record.
        m_install.dm().FOperationMode = c.mode;
        m_printer.TwoPages(c.orientation);
        ASSERT_EQ(m_canvas.PageCount(), 2);
        EXPECT_EQ(m_canvas.pageOrientations(),
                  QList<KvOrientation>({c.orientation, c.orientation}));
        const auto tops = m_canvas.withText(kMarkTop, QStringLiteral("TextRectJust"));
        const auto bottoms = m_canvas.withText(kMarkBottom, QStringLiteral("TextRectJust"));
        const auto circles = ops(QStringLiteral("Circle"));
        const auto lines = ops(QStringLiteral("Line"));
        if (c.mode == 4) {
            EXPECT_TRUE(tops.isEmpty());
            EXPECT_TRUE(bottoms.isEmpty());
            EXPECT_TRUE(circles.isEmpty());
            EXPECT_TRUE(lines.isEmpty());
            continue;
        }
        const bool landscape = c.orientation == poLandscape;
        // The right edge of both mark texts depends on orientation: 1950 in portrait, 2800 in
        // landscape. b is the top of the bottom line: 2650 in portrait, 1800 in landscape.
        const int right = landscape ? 2800 : 1950;
        const int b = landscape ? 1800 : 2650;
        ASSERT_EQ(tops.size(), 2);
        ASSERT_EQ(bottoms.size(), 2);
        ASSERT_EQ(circles.size(), 2);
        ASSERT_EQ(lines.size(), 2);
        for (int page = 1; page <= 2; ++page) {
            const auto& top = tops[page - 1];
            EXPECT_EQ(top.page, page);
            EXPECT_EQ(QList<int>({top.x1, top.x2, top.y1, top.y2}),
                      QList<int>({150, right, 150, 300}));
            // The top mark is large silver text at height -254, drawn between y 150 and 300.
            EXPECT_EQ(top.font.height, -254);
            EXPECT_EQ(top.font.color, clSilver);
            const auto& bottom = bottoms[page - 1];
            EXPECT_EQ(bottom.page, page);
            EXPECT_EQ(QList<int>({bottom.x1, bottom.x2, bottom.y1, bottom.y2}),
                      QList<int>({400, right, b, b + 150}));
            // Circle of diameter 200 centred on (220, b + 70), crossed from (150, b).
            const auto& circle = circles[page - 1];
            // The bounding box is 220 ± 100 across and b + 70 ± 100 down, so it runs from 120 to
            // 320 and from b - 30 to b + 170.
            EXPECT_EQ(QList<int>({circle.x1, circle.x2, circle.y1, circle.y2}),
                      QList<int>({120, 320, b - 30, b + 170}));
            EXPECT_EQ(circle.pen.width, 50);
            EXPECT_EQ(circle.pen.color, clSilver);
            const auto& line = lines[page - 1];
            // The crossing stroke runs from (150, b) to (290, b + 140).
            EXPECT_EQ(QList<int>({line.x1, line.x2, line.y1, line.y2}),
                      QList<int>({150, 290, b, b + 140}));
        }
        // What follows the mark is drawn in 10.5 pt black with a thin black pen.
        const auto forms = m_canvas.withText(QStringLiteral("FORM"));
        ASSERT_EQ(forms.size(), 2);
        for (const auto& form : forms) {
            // After the mark, the font and pen must be back at 10.5 pt black with a width-1 pen,
            // or the form would inherit the silver mark style.
            EXPECT_EQ(form.font.height, -37);
            EXPECT_EQ(form.font.color, clBlack);
            EXPECT_EQ(form.pen.width, 1);
            EXPECT_EQ(form.pen.color, clBlack);
        }
    }
}

TEST_F(BaseDrawing, WithoutTheSourceFileOnlyTheFormIsDrawn)
{
    // With the working copy removed, the data part is skipped, so only the one form page is drawn.
    // Reading must not create the file again.
    QFile::remove(m_install.dm().TemporaryfilePath());
    m_printer.TwoPages(poPortrait);
    EXPECT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.withText(QStringLiteral("FORM")).size(), 1);
    EXPECT_FALSE(QFile::exists(m_install.dm().TemporaryfilePath())) << "the reader created it";
}

TEST_F(BaseDrawing, AChosenSourceFileIsReadInsteadOfTheWorkingCopy)
{
    // The working copy and the chosen file hold different trade names, so the text found on the
    // canvas shows which source was read.
    m_install.writeWorkingCopy("0100000000", {{"ShogoMeisho", "作業中"}});
    const QString chosen = m_install.path("chosen.qx9");
    writeSubmissionFile(chosen, "990017", "0100000000", {{"ShogoMeisho", "選んだファイル"}});
    m_printer.SetSourceFile(chosen);
    m_printer.TwoPages(poPortrait);
    EXPECT_TRUE(m_canvas.find(QStringLiteral("選んだファイル")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("作業中")));
    // An empty path falls back to the installation's working copy.
    m_printer.SetSourceFile(QString());
    EXPECT_EQ(m_printer.SourceFile(), m_install.dm().TemporaryfilePath());
}

TEST_F(BaseDrawing, ADocumentThatFailsLeavesNoOpenPageAndRaises)
{
    m_install.writeWorkingCopy("0100000000", {{"ShogoMeisho", "テスト建設"}});
    // The KvError raised inside the data part has to come out of RunDocument, and the page opened
    // by NextPage must be closed by then.
    EXPECT_THROW(m_printer.TwoPages(poPortrait, true), KvError);
    EXPECT_FALSE(m_canvas.pageOpen());
}

TEST_F(BaseDrawing, SplitRowsByRowLengthAndWidthLimit)
{
    const QString alphabet =
        QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも");
    // N 29, w 35, M 1030 from x 770, rows y 1030–1065 and 1065–1100.
    const struct
    {
        int length;
        int firstCount;
        int x2a, x2b;
    } cases[] = {{10, 10, 770 + 350, 0},
                 {29, 29, 770 + 1015, 0},
                 {30, 29, 770 + 1015, 770 + 35},
                 {35, 29, 770 + 1015, 770 + 210}};
    for (const auto& c : cases) {
        openPage();
        const QString text = alphabet.left(c.length);
        // Arguments in order: the text, N = 29, w = 35, M = 1030, x = 770, y = 1030, row height
        // 35.
        m_printer.DrawSplitRows(text, 29, 35, 1030, 770, 1030, 35);
        const auto rows = ops(QStringLiteral("TextRectJust"));
        ASSERT_EQ(rows.size(), c.x2b ? 2 : 1) << c.length;
        EXPECT_EQ(rows[0].text, text.left(c.firstCount));
        EXPECT_EQ(rows[0].x2, c.x2a);
        EXPECT_EQ(rows[0].y1, 1030);
        if (c.x2b) {
            EXPECT_EQ(rows[1].text, text.mid(c.firstCount));
            EXPECT_EQ(rows[1].x2, c.x2b);
            EXPECT_EQ(rows[1].y1, 1065);
        }
    }
    // Above 2N characters the text is halved (and each half limited to M).
    openPage();
    // 70 is more than 58, so the text is halved into 35 and 35. 35 × 35 = 1225 exceeds M, so the
    // first row is limited to 770 + 1030.
    const QString longText = alphabet + alphabet; // 70 characters
    m_printer.DrawSplitRows(longText, 29, 35, 1030, 770, 1030, 35);
    const auto rows = ops(QStringLiteral("TextRectJust"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text, longText.left(35));
    EXPECT_EQ(rows[1].text, longText.mid(35));
    EXPECT_EQ(rows[0].x2, 770 + 1030);
}

TEST_F(BaseDrawing, WrappedValuesStartARowAtEachLineBreak)
{
    openPage();
    // Each CR LF starts a new StringListOut row, 40 units lower. The return value is the next free
    // y: 2050 + 2 × 40 = 2130.
    const int next =
        m_printer.DrawWrapped(QStringLiteral("北県\r\n東市"), 1070, 1900, 2050, 2090, 40);
    const auto rows = ops(QStringLiteral("StringListOut"));
    ASSERT_EQ(rows.size(), 2) << m_canvas.dump().toStdString();
    EXPECT_EQ(rows[0].text, QStringLiteral("北県"));
    EXPECT_EQ(rows[1].text, QStringLiteral("東市"));
    EXPECT_EQ(next, 2130);
    openPage();
    // Empty text draws nothing and returns the starting 2050 unchanged.
    EXPECT_EQ(m_printer.DrawWrapped(QString(), 1070, 1900, 2050, 2090, 40), 2050);
    EXPECT_TRUE(ops(QStringLiteral("StringListOut")).isEmpty());
}

TEST_F(BaseDrawing, PostcodeCellsOnlyForSevenCharacters)
{
    openPage();
    // Seven characters are split 3 and 4 into two TextRectFit cells. The first cell starts at 490
    // and the second ends at 1050.
    m_printer.DrawPostcodeCells(QStringLiteral("1234567"), 490, 700, 770, 1050, 830, 890);
    const auto cells = ops(QStringLiteral("TextRectFit"));
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].text, QStringLiteral("123"));
    EXPECT_EQ(cells[0].count, 3);
    EXPECT_EQ(cells[0].x1, 490);
    EXPECT_EQ(cells[1].text, QStringLiteral("4567"));
    EXPECT_EQ(cells[1].count, 4);
    EXPECT_EQ(cells[1].x2, 1050);
    openPage();
    // Six characters draw no cells at all.
    m_printer.DrawPostcodeCells(QStringLiteral("123456"), 490, 700, 770, 1050, 830, 890);
    EXPECT_TRUE(ops(QStringLiteral("TextRectFit")).isEmpty());
}
