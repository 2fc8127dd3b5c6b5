// The list engine: rows per page, a new page per group, the footer, the capped list's
// "ほか n 件", the one page an empty list prints in each mode, rows parted into boxes with
// their own fonts and sub-rules, and the per-page values hook.
#include "documents/FormPainter.h"
#include "documents/KvTextFit.h"
#include "documents/RecordingCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "support/DocInstallation.h"

#include <gtest/gtest.h>

namespace {

// A printer that draws any description with given data.
class FormPrinter : public TKV_Docs_Base
{
public:
    using TKV_Docs_Base::TKV_Docs_Base;
    // Fixes the version string and edition that the base class asks for, so every draw in these
    // tests runs as the Velmar edition that the fixture installs.
    QString DocVersion() const override { return QStringLiteral("TEST"); }
    DocEdition Edition() const override { return DocEdition::Velmar; }

    // Hands the description to RunForm with a loader that ignores the ini file it is given and
    // returns the test's own data, so no values or records come from a file.
    void draw(const FormDescription& form, const FormData& data)
    {
        RunForm(form, [&](TXMLIniFile&) { return data; });
    }
};

// A landscape list of two columns: 14 rows of 100 from 500, so the last row ends at 1900, with the
// page footer centred at 2000 just below it. Records are grouped on "Group", and the group's value
// is also drawn as the caption at 100-900, 300-360.
FormDescription listForm(FormEmpty whenNoRows = FormEmpty::Form)
{
    FormDescription f;
    f.name = QStringLiteral("TestList");
    f.orientation = poLandscape;
    f.whenNoRows = whenNoRows;
    f.texts = {
        {{1000, 1800, 200, 260}, QStringLiteral("一覧表"), {KvFace::Gothic, 16}, FormPlace::Just}};
    FormListBlock list;
    list.X1 = 100;
    list.X2 = 2800;
    list.headTop = 400;
    list.firstRowTop = 500;
    list.rowHeight = 100;
    list.rowsPerPage = 14;
    FormColumn name;
    name.X1 = 100;
    name.X2 = 1500;
    name.captions = {{.text = QStringLiteral("名称"), .box = {}}};
    // namesOn finds these cells by x1 == 110, which is the column's 100 plus this first 10, so
    // changing either breaks every name count below.
    name.cell = FormCell{QStringLiteral("Name"), FormPlace::LeftFit, FormFormat::Text, 10, 10};
    FormColumn amount;
    amount.X1 = 1500;
    amount.X2 = 2800;
    amount.captions = {{.text = QStringLiteral("金額"), .box = {}}};
    // An Amount cell is formatted and right-aligned: "1234" must come out as "1,234" through
    // TextRectRC.
    amount.cell = FormCell{QStringLiteral("Amount"), FormPlace::Right, FormFormat::Amount, 10, 10};
    list.columns = {name, amount};
    // The same key both splits the pages and names them: a change of value opens a new page, and
    // the value is drawn as the TextRectLT caption.
    list.groupKey = QStringLiteral("Group");
    list.groupCaptionKey = QStringLiteral("Group");
    list.groupCaption =
        FormText{{100, 900, 300, 360}, QString(), {KvFace::Gothic, 10.5}, FormPlace::LeftTop};
    list.footer = FormFooter::Always;
    // A point text with a CT anchor is drawn as TextOutCT at (1450, 2000), which is the op the
    // page-count test looks for, exactly once per page.
    list.footerText = {{1450, 1450, 2000, 2000}, QStringLiteral("%1/%2"), {}, FormPlace::Point};
    list.footerText.fit.anchor = KvAnchor::CT;
    f.list = list;
    return f;
}

// Builds count rows named "<group>-1" to "<group>-count", all with amount 1234 and the same group;
// for example, records(2, "建築") gives 建築-1 and 建築-2.
QList<FormRecord> records(int count, const QString& group = QStringLiteral("A"))
{
    QList<FormRecord> out;
    for (int i = 0; i < count; ++i)
        out << FormRecord{{QStringLiteral("Name"), QStringLiteral("%1-%2").arg(group).arg(i + 1)},
                          {QStringLiteral("Amount"), QStringLiteral("1234")},
                          {QStringLiteral("Group"), group}};
    return out;
}

class ListBlock : public ::testing::Test
{
protected:
    // The printer is built on the installation's dm(), and FplPrev is pointed at the recording
    // canvas, so every draw lands in m_canvas. The loops below check PageCount per case, so they
    // expect each draw to start the canvas afresh.
    ListBlock() : m_install(QStringLiteral("velmar")), m_printer(m_install.dm())
    {
        m_install.writeWorkingCopy(QStringLiteral("0100000000"), {});
        m_printer.FplPrev = &m_canvas;
    }

    // Names drawn on a page, top to bottom.
    QStringList namesOn(int page) const
    {
        // Only TextRectLC entries at x1 110 count, which are the cells of listForm's Name column;
        // names come back in the order they were recorded.
        QStringList names;
        for (const auto& e : m_canvas.entries())
            if (e.page == page && e.op == u"TextRectLC" && e.x1 == 110)
                names << e.text;
        return names;
    }
    // Every text that one operation drew on the given page, in recording order; page numbers start
    // at 1.
    QStringList textsOf(const QString& op, int page) const
    {
        QStringList out;
        for (const auto& e : m_canvas.entries())
            if (e.page == page && e.op == op)
                out << e.text;
        return out;
    }

    // Declared before m_printer on purpose, because the printer's constructor takes m_install.dm()
    // and members are built in declaration order.
    DocInstallation m_install;
    FormPrinter m_printer;
    RecordingCanvas m_canvas;
};

TEST_F(ListBlock, RowsBreakIntoPagesOfFourteenWithTheirFooter)
{
    // rows is the number of records drawn, pages the expected page count, and onLast the number of
    // names on the last page.
    struct Case
    {
        int rows;
        int pages;
        int onLast;
    };
    // 13 rows leave one page partly empty; 14 fill exactly one page with no empty second page; 15
    // spill one row onto page 2 (14 + 1).
    for (const Case c : {Case{13, 1, 13}, Case{14, 1, 14}, Case{15, 2, 1}}) {
        m_printer.draw(listForm(), {{}, records(c.rows)});
        ASSERT_EQ(m_canvas.PageCount(), c.pages) << c.rows;
        EXPECT_EQ(namesOn(c.pages).size(), c.onLast) << c.rows;
        EXPECT_EQ(namesOn(1).first(), QStringLiteral("A-1"));
        for (int p = 1; p <= c.pages; ++p) {
            // The footer fills in page and page count; for example, with 15 rows page 2 shows
            // "2/2" and page 1 shows "1/2".
            EXPECT_EQ(textsOf(QStringLiteral("TextOutCT"), p),
                      QStringList{QStringLiteral("%1/%2").arg(p).arg(c.pages)});
            EXPECT_TRUE(
                textsOf(QStringLiteral("TextRectJust"), p).contains(QStringLiteral("一覧表")));
            for (const KvOrientation o : m_canvas.pageOrientations())
                EXPECT_EQ(o, poLandscape);
        }
        // Amounts keep their format in their column.
        EXPECT_TRUE(textsOf(QStringLiteral("TextRectRC"), 1).contains(QStringLiteral("1,234")));
    }
}

TEST_F(ListBlock, EachGroupOpensItsPagesWithItsCaption)
{
    // 土木 takes page 1 (14 rows) and page 2 (土木-15 alone), and 建築 opens page 3 instead of filling
    // page 2; the caption repeats on 土木's continuation page.
    QList<FormRecord> all = records(15, QStringLiteral("土木"));
    all << records(2, QStringLiteral("建築"));
    m_printer.draw(listForm(), {{}, all});
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_EQ(textsOf(QStringLiteral("TextRectLT"), 1), QStringList{QStringLiteral("土木")});
    EXPECT_EQ(textsOf(QStringLiteral("TextRectLT"), 2), QStringList{QStringLiteral("土木")});
    EXPECT_EQ(textsOf(QStringLiteral("TextRectLT"), 3), QStringList{QStringLiteral("建築")});
    EXPECT_EQ(namesOn(2), QStringList{QStringLiteral("土木-15")});
    EXPECT_EQ(namesOn(3), (QStringList{QStringLiteral("建築-1"), QStringLiteral("建築-2")}));
}

TEST_F(ListBlock, AnEmptyListPrintsOnePageAndTheMarkOnlyWhileEditing)
{
    // Each case gives the empty-list mode, the operation mode to set, and whether the title and
    // the mark are expected. Per the expectations, the mark appears with mode 0 and not with mode
    // 4.
    struct Case
    {
        FormEmpty whenNoRows;
        int mode;
        bool form;
        bool mark;
    };
    for (const Case c :
         {Case{FormEmpty::Form, 0, true, true}, Case{FormEmpty::Form, 4, true, false},
          Case{FormEmpty::MarkOnly, 0, false, true}, Case{FormEmpty::MarkOnly, 4, false, false}}) {
        // Set on the same dm() the printer was constructed with, so the value reaches this draw.
        m_install.dm().FOperationMode = c.mode;
        // An empty FormData, with no values and no records, yet exactly one page must still come
        // out.
        m_printer.draw(listForm(c.whenNoRows), {});
        ASSERT_EQ(m_canvas.PageCount(), 1);
        EXPECT_EQ(textsOf(QStringLiteral("TextRectJust"), 1).contains(QStringLiteral("一覧表")),
                  c.form)
            << c.mode;
        EXPECT_EQ(textsOf(QStringLiteral("TextRectJust"), 1)
                      .contains(QStringLiteral("※※※ 提出データ確認用 ※※※")),
                  c.mark)
            << c.mode;
        EXPECT_TRUE(namesOn(1).isEmpty());
    }
}

TEST_F(ListBlock, ACappedListNamesWhatItLeftOut)
{
    FormDescription form = listForm();
    // One page at most, and the group key is cleared so the 17 records are not split by group. 14
    // are drawn and 17 − 14 = 3 are named as "ほか 3 件".
    form.list->maxPages = 1;
    form.list->groupKey.clear();
    m_printer.draw(form, {{}, records(17)});
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(namesOn(1).size(), 14);
    EXPECT_EQ(textsOf(QStringLiteral("TextRectRB"), 1), QStringList{QStringLiteral("ほか 3 件")});

    // Exactly 14 records leave nothing out, so no TextRectRB note may appear.
    m_printer.draw(form, {{}, records(14)});
    EXPECT_TRUE(textsOf(QStringLiteral("TextRectRB"), 1).isEmpty());
}

// A list whose rows are parted by a dotted rule: the name over the qualification on the
// left, the years and "年" on the right, each value in its own part and font.
FormDescription partedForm()
{
    // Three rows of 150 from 500, so the rows end at 950 and the frame spans 400-950. Each row has
    // a dotted sub-rule 75 below its top, giving 575, 725 and 875.
    FormDescription f;
    f.name = QStringLiteral("Parted");
    f.orientation = poPortrait;
    f.whenNoRows = FormEmpty::MarkOnly;
    FormListBlock list;
    list.X1 = 200;
    list.X2 = 1800;
    list.headTop = 400;
    list.firstRowTop = 500;
    list.rowHeight = 150;
    list.rowsPerPage = 3;
    list.frameWidth = 1;
    list.ruleWidth = 2;
    FormColumn left;
    left.X1 = 200;
    left.X2 = 1000;
    FormColumn right;
    right.X1 = 1000;
    right.X2 = 1800;
    list.columns = {left, right};
    list.rowRules = {{{200, 1000, 75, 75}, 1, psDot}};
    const FormFont gothic9{KvFace::Gothic, 9};
    // Row-part boxes are relative to the row's top: y 0-75 becomes 500-575 in the first row and
    // 650-725 in the second.
    const auto part = [](FormBox box, const char* key, FormPlace place, KvAnchor anchor) {
        FormRowPart p{box, {}};
        p.cell.key = QString::fromLatin1(key);
        p.cell.place = place;
        p.cell.fit.anchor = anchor;
        return p;
    };
    // Name sits in the upper half, centred; qualification wraps from the top in rows of 30 at 7 pt
    // inside 80-140; years fills the whole row height, right-aligned.
    FormRowPart name = part({210, 990, 0, 75}, "Name", FormPlace::Fit, KvAnchor::CC);
    name.cell.font = gothic9;
    FormRowPart qualification =
        part({210, 990, 80, 140}, "Qualification", FormPlace::WrappedTopFit, KvAnchor::LC);
    qualification.cell.font = FormFont{KvFace::Gothic, 7};
    qualification.cell.rowHeight = 30;
    FormRowPart years = part({1010, 1700, 0, 150}, "Years", FormPlace::Fit, KvAnchor::RC);
    years.cell.font = gothic9;
    // The Unit part is given no font; the test below expects it drawn in Mincho 10.5.
    list.rowParts = {name, qualification, years,
                     part({1710, 1790, 0, 150}, "Unit", FormPlace::Rect, KvAnchor::RC)};
    list.groupKey = QStringLiteral("Group");
    list.footer = FormFooter::Always;
    // A Rect footer with a CC anchor becomes TextRectCC over 280-1910, 2750-2800 in Mincho 9.
    list.footerText = {
        {280, 1910, 2750, 2800}, QStringLiteral("- %1 -"), {KvFace::Mincho, 9}, FormPlace::Rect};
    list.footerText.fit.anchor = KvAnchor::CC;
    f.list = list;
    return f;
}

// A record whose qualification, years and unit are fixed; only the name and the group vary.
FormRecord staff(const QString& name, const QString& group = QStringLiteral("A"))
{
    return {{QStringLiteral("Name"), name},
            {QStringLiteral("Qualification"), QStringLiteral("一級建築士")},
            {QStringLiteral("Years"), QStringLiteral("12")},
            {QStringLiteral("Unit"), QStringLiteral("年")},
            {QStringLiteral("Group"), group}};
}

TEST_F(ListBlock, RowPartsTakeTheirBoxesFontsAndSubRulesInEveryRow)
{
    // Far wider than 210-990 at 9 pt, so it must be spread with TextRectJust and not cut.
    const QString longName = QStringLiteral("とても長い氏名がここに入りきらないほど続いているとき");
    m_printer.draw(partedForm(), {{}, {staff(QStringLiteral("山田太郎")), staff(longName)}});
    ASSERT_EQ(m_canvas.PageCount(), 1);
    struct Expected
    {
        const char* op;
        int x1, x2, y1, y2;
        QString text;
        int height; // the font's cell height in units
    };
    // Recorded font heights are the negation of kvPointsToUnits of the size in points.
    const int h9 = -kvPointsToUnits(9), h7 = -kvPointsToUnits(7);
    const int h105 = -kvPointsToUnits(10.5);
    for (const Expected& e : {
             // The second row repeats the first 150 lower: 500 becomes 650, and the
             // qualification's first wrapped row at 580-610 becomes 730-760.
             Expected{"TextRectCC", 210, 990, 500, 575, QStringLiteral("山田太郎"), h9},
             Expected{"StringListOut", 210, 990, 580, 610, QStringLiteral("一級建築士"), h7},
             Expected{"TextRectRC", 1010, 1700, 500, 650, QStringLiteral("12"), h9},
             Expected{"TextRectRC", 1710, 1790, 500, 650, QStringLiteral("年"), h105},
             // Too wide for its part: spread and compressed into it, not cut.
             Expected{"TextRectJust", 210, 990, 650, 725, longName, h9},
             Expected{"StringListOut", 210, 990, 730, 760, QStringLiteral("一級建築士"), h7},
             Expected{"TextRectRC", 1710, 1790, 650, 800, QStringLiteral("年"), h105},
         }) {
        // An entry matches only on op, exact box and text together, so a part drawn one unit off
        // fails the ASSERT with the full dump.
        const auto found =
            std::find_if(m_canvas.entries().begin(), m_canvas.entries().end(), [&](const auto& d) {
                return d.op == QLatin1String(e.op) && d.x1 == e.x1 && d.x2 == e.x2 &&
                       d.y1 == e.y1 && d.y2 == e.y2 && d.text == e.text;
            });
        ASSERT_NE(found, m_canvas.entries().end()) << e.op << " " << e.text.toStdString() << "\n"
                                                   << m_canvas.dump().toStdString();
        EXPECT_EQ(found->font.height, e.height) << e.text.toStdString();
        EXPECT_EQ(found->font.name, e.height == h105 ? KvFace::Mincho : KvFace::Gothic);
    }
    // The sub-rule in every row of the form, the empty third one too, dotted and thin; the
    // row rules at the list's width; the frame at its own.
    QList<int> dotted, rows;
    // Sub-rules are told apart from row rules by pen: dotted, width 1 and spanning 200-1000,
    // against solid, width 2 and ending at 1800.
    for (const auto& d : m_canvas.entries()) {
        if (d.op == u"Line" && d.y1 == d.y2 && d.pen.style == psDot && d.x1 == 200 &&
            d.x2 == 1000 && d.pen.width == 1)
            dotted << d.y1;
        if (d.op == u"Line" && d.y1 == d.y2 && d.pen.style == psSolid && d.x2 == 1800 &&
            d.pen.width == 2)
            rows << d.y1;
    }
    std::sort(dotted.begin(), dotted.end());
    std::sort(rows.begin(), rows.end());
    // 875 belongs to the empty third row, which is still ruled.
    EXPECT_EQ(dotted, (QList<int>{575, 725, 875}));
    // Row rules sit at each row's top (500, 650, 800); the bottom at 950 is left to the frame.
    EXPECT_EQ(rows, (QList<int>{500, 650, 800}));
    // Searched by op alone, with an empty text; the frame uses frameWidth 1 and runs from headTop
    // 400 to the last row's bottom at 950.
    const auto frame = m_canvas.find(QString(), QStringLiteral("RectLine"));
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->pen.width, 1);
    EXPECT_EQ(std::tie(frame->x1, frame->x2, frame->y1, frame->y2),
              std::make_tuple(200, 1800, 400, 950));

    // Without the frame, only the rules are drawn.
    FormDescription open = partedForm();
    // With outline off, no RectLine may be recorded at all.
    open.list->outline = false;
    m_printer.draw(open, {{}, {staff(QStringLiteral("山田太郎"))}});
    EXPECT_FALSE(m_canvas.find(QString(), QStringLiteral("RectLine")).has_value());
}

TEST_F(ListBlock, TheFooterNumbersThePagesOfTheDocumentAcrossGroups)
{
    // Group A takes two pages of three rows, group B opens the third.
    QList<FormRecord> all;
    // Four A rows fill page 1 (three) and page 2 (A4 alone), and B1 opens page 3, whose footer
    // still reads "- 3 -".
    for (int i = 1; i <= 4; ++i)
        all << staff(QStringLiteral("A%1").arg(i));
    all << staff(QStringLiteral("B1"), QStringLiteral("B"));
    m_printer.draw(partedForm(), {{}, all});
    ASSERT_EQ(m_canvas.PageCount(), 3);
    for (int p = 1; p <= 3; ++p) {
        // Names are also drawn with TextRectCC, so only texts containing "- " are taken as
        // footers.
        const QStringList footers = textsOf(QStringLiteral("TextRectCC"), p).filter(u"- ");
        EXPECT_EQ(footers, QStringList{QStringLiteral("- %1 -").arg(p)}) << p;
    }
    const auto footer = m_canvas.find(QStringLiteral("- 3 -"));
    ASSERT_TRUE(footer.has_value());
    EXPECT_EQ(std::tie(footer->x1, footer->x2, footer->y1, footer->y2),
              std::make_tuple(280, 1910, 2750, 2800));
    EXPECT_EQ(footer->font.name, KvFace::Mincho);
    EXPECT_TRUE(textsOf(QStringLiteral("TextRectCC"), 3).contains(QStringLiteral("B1")));
}

TEST_F(ListBlock, APointTextStandsAtTheCornerItsAnchorNames)
{
    // The box is 100-300 by 1000-1100: LT gives (100, 1000), CC the centre (200, 1050), RB (300,
    // 1100) and CT (200, 1000).
    struct Case
    {
        KvAnchor anchor;
        const char* op;
        int x, y;
    };
    for (const Case c :
         {Case{KvAnchor::LT, "TextOutLT", 100, 1000}, Case{KvAnchor::CC, "TextOutCC", 200, 1050},
          Case{KvAnchor::RB, "TextOutRB", 300, 1100}, Case{KvAnchor::CT, "TextOutCT", 200, 1000}}) {
        FormDescription f;
        f.name = QStringLiteral("Point");
        FormText t{{100, 300, 1000, 1100}, QStringLiteral("点"), {}, FormPlace::Point};
        t.fit.anchor = c.anchor;
        f.texts = {t};
        // The description has no list and the data are empty, so the point text is the only entry
        // carrying "点".
        m_printer.draw(f, {});
        const auto e = m_canvas.find(QStringLiteral("点"));
        ASSERT_TRUE(e.has_value()) << c.op;
        EXPECT_EQ(e->op, QLatin1String(c.op));
        EXPECT_EQ(std::tie(e->x1, e->y1), std::tie(c.x, c.y)) << c.op;
    }
}

// "1,234" fits the 100-wide box, so it stays a TextOutRC at the right edge 400, centred at y (985
// + 1015) / 2 = 1000. The long figure does not fit and is spread across 300-400 from the top, 985.
TEST_F(ListBlock, AFittedPointTextIsSpreadIntoItsBoxOnlyWhenTooWide)
{
    struct Case
    {
        const char* text;
        const char* op;
        int x1, x2;
    };
    for (const Case c : {Case{"1,234", "TextOutRC", 400, 400},
                         Case{"123,456,789,012,345", "TextRectJust", 300, 400}}) {
        FormDescription f;
        f.name = QStringLiteral("Figure");
        FormSlot slot{QStringLiteral("Figure"),
                      {{300, 400, 985, 1015}, {}, {KvFace::Gothic, 8}, FormPlace::PointFit}};
        slot.cell.fit.anchor = KvAnchor::RC;
        f.fields = {slot};
        m_printer.draw(f, {{{QStringLiteral("Figure"), QString::fromUtf8(c.text)}}, {}});
        const auto e = m_canvas.find(QString::fromUtf8(c.text));
        ASSERT_TRUE(e.has_value()) << c.text;
        EXPECT_EQ(e->op, QLatin1String(c.op)) << c.text;
        EXPECT_EQ(std::tie(e->x1, e->x2), std::tie(c.x1, c.x2)) << c.text;
        EXPECT_EQ(e->y1, c.x1 == c.x2 ? 1000 : 985) << c.text;
    }
}

TEST_F(ListBlock, ThePageValuesFollowEveryPageWithTheFormOnlyWithTheEntry)
{
    struct Case
    {
        const char* what;
        bool entry;
        bool list;
        int rows;
        QStringList calls; // "page/pages" per call
    };
    const QStringList none;
    // Seven rows at three per page give 1/3, 2/3 and 3/3. A list with no rows or no entry never
    // calls the hook; a form without a list calls it once, as 1/1, when the entry is there.
    for (const Case& c : {
             Case{"three pages", true, true, 7, {"1/3", "2/3", "3/3"}},
             Case{"no rows, mark only", true, true, 0, none},
             Case{"no entry", false, true, 0, none},
             Case{"a form without list", true, false, 0, {"1/1"}},
             Case{"a form without list, no entry", false, false, 0, none},
         }) {
        // Per the cases, an empty source file counts as having the entry, and a path to an absent
        // file as not.
        m_printer.SetSourceFile(c.entry ? QString()
                                        : m_install.path(QStringLiteral("missing.qx9")));
        FormDescription f = partedForm();
        // Without grouping, the seven rows only paginate: 3 + 3 + 1.
        f.list->groupKey.clear();
        if (!c.list)
            f.list.reset();
        QStringList calls;
        f.drawValues = [&](KvCanvas&, const FormData& data, const FormListPage& page) {
            // The hook receives the form's values, not the row data.
            EXPECT_EQ(data.values.value(QStringLiteral("Total")), QStringLiteral("7"));
            calls << QStringLiteral("%1/%2").arg(page.number).arg(page.pages);
        };
        QList<FormRecord> rows;
        for (int i = 0; i < c.rows; ++i)
            rows << staff(QString::number(i));
        m_printer.draw(f, {{{QStringLiteral("Total"), QStringLiteral("7")}}, rows});
        EXPECT_EQ(calls, c.calls) << c.what;
        // At least one page comes out even when the hook is never called.
        EXPECT_EQ(m_canvas.PageCount(), std::max<int>(1, c.calls.size())) << c.what;
    }
    m_printer.SetSourceFile(QString());
}

TEST_F(ListBlock, AWrappedCellSetsItsRowsAsTheWrapperWithItsGlyphRuleAndMargin)
{
    // A text of two rows in a ruled row of 75, rows of 40 in 9 pt: one whole row fits, two
    // by their characters, and one again once the margin is kept clear; a cell that lost
    // the glyph rule or the margin would draw another block.
    const QString text = QStringLiteral("発注者の名称が長くて一行には収まりきらない場合の例です");
    struct Case
    {
        const char* what;
        bool glyphRows;
        int margin;
    };
    // Gathers every non-empty text drawn from the given top within 110-690, with op, box, font
    // height and text, so that two canvases can be compared row for row.
    const auto rowTexts = [](const RecordingCanvas& c, int top) {
        QStringList out;
        for (const auto& e : c.entries())
            if (!e.text.isEmpty() && e.y1 >= top && e.x1 >= 110 && e.x2 <= 690)
                out << QStringLiteral("%1 %2,%3,%4,%5 %6 %7")
                           .arg(e.op)
                           .arg(e.x1)
                           .arg(e.x2)
                           .arg(e.y1)
                           .arg(e.y2)
                           .arg(e.font.height)
                           .arg(e.text);
        return out;
    };
    QList<QStringList> seen;
    // Each case must produce output the earlier cases did not, which shows that both the glyph
    // rule and the margin change the result.
    for (const Case& k : {Case{"plain", false, 0}, Case{"glyph rule", true, 0},
                          Case{"glyph rule and margin", true, 4}}) {
        FormDescription f;
        f.name = QStringLiteral("Wrapped");
        FormListBlock list;
        list.X1 = 100;
        list.X2 = 700;
        list.headTop = 400;
        list.firstRowTop = 500;
        list.rowHeight = 75;
        list.rowsPerPage = 1;
        FormColumn column;
        column.X1 = 100;
        column.X2 = 700;
        // WrappedFit with row height 40 is compared against kvWrap with centred and shrink set and
        // the same glyphRows and margin.
        FormCell cell{QStringLiteral("Name"), FormPlace::WrappedFit, FormFormat::Text, 10, 10};
        cell.font = FormFont{KvFace::Gothic, 9};
        cell.rowHeight = 40;
        cell.fit.glyphRows = k.glyphRows;
        cell.fit.margin = k.margin;
        column.cell = cell;
        list.columns = {column};
        f.list = list;
        m_printer.draw(f, {{}, {{{QStringLiteral("Name"), text}}}});

        RecordingCanvas direct;
        direct.SetOrientation(poPortrait);
        direct.BeginDoc();
        direct.FontName(KvFace::Gothic);
        direct.FontSize(9);
        // The reference: the same font, the same 110-690 box and the same 75-high row from 500,
        // drawn directly.
        kvWrap(direct, 110, 690, 500, 575, text,
               {.rowH = 40,
                .centred = true,
                .shrink = true,
                .glyphRows = k.glyphRows,
                .margin = k.margin});
        direct.EndDoc();
        const QStringList expected = rowTexts(direct, 500);
        ASSERT_FALSE(expected.isEmpty()) << k.what;
        EXPECT_FALSE(seen.contains(expected)) << k.what << ": the case shows nothing new\n"
                                              << expected.join(u'\n').toStdString();
        seen << expected;
        // The list cell must draw exactly what the direct wrap drew, down to each box and font
        // height.
        EXPECT_EQ(rowTexts(m_canvas, 500), expected) << k.what;
    }
}

} // namespace
