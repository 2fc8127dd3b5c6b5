// Fixed forms and sets of pages as descriptions: the placements a fixed form needs beside
// the list's, shapes, what a part prints without the entry, a document of several parts,
// and the builders that move a part and join parts.
#include "documents/FormLayoutCheck.h"
#include "documents/KvFonts.h"
#include "documents/RecordingCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "documents/TextLayout.h"
#include "shell/KvError.h"
#include "support/DocInstallation.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Exposes the protected form runner of TKV_Docs_Base so tests can draw one description or a set of
// pages directly, always as the Velmar edition.
class PartPrinter : public TKV_Docs_Base
{
public:
    using TKV_Docs_Base::FormPage;
    using TKV_Docs_Base::FormSource;
    using TKV_Docs_Base::TKV_Docs_Base;
    QString DocVersion() const override { return QStringLiteral("TEST"); }
    DocEdition Edition() const override { return DocEdition::Velmar; }

    void draw(const FormDescription& form, const FormSource& source, bool withMark = true)
    {
        // `withMark` false leaves out the mark texts, so the placement test sees only the
        // operations of the description itself.
        RunForm(form, source, withMark);
    }
    void drawSet(KvOrientation orientation, const QList<FormPage>& pages)
    {
        RunPages(orientation, pages);
    }
};

// The mark the runner adds on a page in mode 0; the cases without the entry show it absent in mode
// 4.
const QString kMark = QStringLiteral("※※※ 提出データ確認用 ※※※");

FormText text(FormBox box, const QString& t, FormPlace place, KvAnchor anchor = KvAnchor::LC)
{
    // Every test text is Gothic at 10.5 points. The anchor is set after the aggregate so it
    // defaults to LC unless a caller passes another.
    FormText out{box, t, {KvFace::Gothic, 10.5}, place};
    out.fit.anchor = anchor;
    return out;
}

FormDescription fixedForm(const QString& name, FormEmpty whenNoEntry = FormEmpty::Form)
{
    FormDescription f;
    f.name = name;
    f.whenNoEntry = whenNoEntry;
    // The title is the form's only fixed text; the two slots start empty and get their text from
    // the entry's values or from the source's defaults.
    f.texts = {text({700, 1400, 200, 280}, name, FormPlace::Centre)};
    FormSlot period{QStringLiteral("Period"), text({200, 1000, 400, 460}, {}, FormPlace::Left)};
    FormSlot company{QStringLiteral("Company"), text({200, 1000, 500, 560}, {}, FormPlace::Left)};
    f.fields = {period, company};
    return f;
}

// A list of three rows a page; `whenNoRows` for the empty one.
FormDescription listPart(const QString& name, FormEmpty whenNoRows)
{
    // With rows 100 high from 500, the three rows of a page lie at 500-600, 600-700 and 700-800.
    // The single column spans the whole list width.
    FormDescription f;
    f.name = name;
    f.whenNoRows = whenNoRows;
    f.texts = {text({700, 1400, 200, 280}, name, FormPlace::Centre)};
    FormListBlock list;
    list.X1 = 200;
    list.X2 = 1800;
    list.headTop = 400;
    list.firstRowTop = 500;
    list.rowHeight = 100;
    list.rowsPerPage = 3;
    FormColumn name_;
    name_.X1 = 200;
    name_.X2 = 1800;
    name_.cell = FormCell{QStringLiteral("Name"), FormPlace::Left};
    list.columns = {name_};
    f.list = list;
    return f;
}

PartPrinter::FormSource rows(int count)
{
    // The records are named N1 to N`count`, and the second member (the defaults without an entry)
    // is left empty. For example, rows(5) with three rows a page gives pages of N1-N3 and N4-N5.
    return {[count](TXMLIniFile&) {
                FormData d;
                for (int i = 1; i <= count; ++i)
                    d.records << FormRecord{{QStringLiteral("Name"), QStringLiteral("N%1").arg(i)}};
                return d;
            },
            {}};
}

class FormParts : public ::testing::Test
{
protected:
    // m_printer is built from m_install.dm(), so m_install must stay declared before it. Pointing
    // FplPrev at m_canvas makes every draw record into the fixture's canvas.
    FormParts() : m_install(QStringLiteral("velmar")), m_printer(m_install.dm())
    {
        m_install.writeWorkingCopy(QStringLiteral("0100000000"), {});
        m_printer.FplPrev = &m_canvas;
    }

    // The file is never written, so the printer runs as if there were no entry.
    void withoutEntry() { m_printer.SetSourceFile(m_install.path(QStringLiteral("none.qx9"))); }

    // The texts drawn on a page, whatever their operation.
    QStringList textsOn(int page) const
    {
        QStringList out;
        for (const auto& e : m_canvas.entries())
            if (e.page == page && !e.text.isEmpty())
                out << e.text;
        return out;
    }
    // A second entry with the same operation fails the test and also replaces the first, so the
    // last one is returned.
    std::optional<RecordingCanvas::Entry> only(const QString& op) const
    {
        std::optional<RecordingCanvas::Entry> found;
        for (const auto& e : m_canvas.entries()) {
            if (e.op != op)
                continue;
            EXPECT_FALSE(found.has_value()) << op.toStdString() << "\n"
                                            << m_canvas.dump().toStdString();
            found = e;
        }
        return found;
    }

    DocInstallation m_install;
    PartPrinter m_printer;
    RecordingCanvas m_canvas;
};

TEST_F(FormParts, EachPlacementAndShapeDrawsItsOperationInItsBox)
{
    // Too long for the 800-unit boxes below at 10.5 points, so the too-wide branches of FitOwnLine
    // and PointFit are taken.
    const QString wide = QStringLiteral("この値は枠の幅に収まらないほど長く続いている文字列です");
    const FormRule fill{
        .box = {100, 500, 2000, 2100}, .shape = FormRule::Shape::Fill, .brush = clSilver};
    const FormRule box{
        .box = {600, 900, 2000, 2100}, .width = 2, .shape = FormRule::Shape::Box, .brush = clBlack};
    const FormRule ellipse{
        .box = {1000, 1200, 2000, 2100}, .width = 3, .shape = FormRule::Shape::Ellipse};
    FormText splitRows = text({100, 1900, 1600, 1700}, QStringLiteral("一二三四五六七八九十壱弐参"),
                              FormPlace::SplitRows);
    // Ten characters of 50 units give a first row 500 wide (100-600) and the remaining three a row
    // 150 wide (100-250). The rows are 45 high: 1600-1645 and 1645-1690.
    splitRows.fit.split = 10;
    splitRows.fit.charWidth = 50;
    splitRows.rowHeight = 45;
    FormText paragraph = text({100, 1900, 1800, 1880}, QStringLiteral("第一の段落\n第二の段落"),
                              FormPlace::Paragraph);
    // Two lines of 40 units from the top, 1800, fill the box exactly to its Y2 of 1880.
    paragraph.rowHeight = 40;
    struct Case
    {
        const char* what;
        std::optional<FormText> text;
        std::optional<FormRule> rule;
        QStringList ops; // op x1 x2 y1 y2 [text]
    };
    KvFontSpec gothic;
    gothic.name = KvFace::Gothic;
    gothic.height = -kvPointsToUnits(10.5);
    // The rendered line height of that font, rounded. A too-wide own-line text is justified into a
    // box only this tall from its top, 300 + line.
    const int line = static_cast<int>(std::lround(TextLayout(KvFonts::font(gothic)).height()));
    for (const Case& c : {
             Case{"own line, fits",
                  text({100, 900, 300, 500}, QStringLiteral("短い値"), FormPlace::FitOwnLine,
                       KvAnchor::LT),
                  {},
                  {"TextRectLT 100 900 300 500 短い値"}},
             Case{"own line, too wide: its line's height from the top",
                  text({100, 900, 300, 500}, wide, FormPlace::FitOwnLine, KvAnchor::LT),
                  {},
                  {QStringLiteral("TextRectJust 100 900 300 %1 ").arg(300 + line) + wide}},
             Case{"at a point, fits: at the box's right and middle",
                  text({100, 900, 700, 760}, QStringLiteral("1,234"), FormPlace::PointFit,
                       KvAnchor::RC),
                  {},
                  {"TextOutRC 900 900 730 730 1,234"}},
             Case{"at a point, too wide: into the box",
                  text({100, 900, 700, 760}, wide, FormPlace::PointFit, KvAnchor::RC),
                  {},
                  {"TextRectJust 100 900 700 760 " + wide}},
             Case{"two rows parted at ten characters",
                  splitRows,
                  {},
                  {"TextRectJust 100 600 1600 1645 一二三四五六七八九十",
                   "TextRectJust 100 250 1645 1690 壱弐参"}},
             Case{"a paragraph: a row per line from the top, the last row's top at Y2",
                  paragraph,
                  {},
                  {"StringListOut 100 1900 1800 1840 第一の段落",
                   "StringListOut 100 1900 1840 1880 第二の段落"}},
             Case{"a circle round the box's centre",
                  {},
                  formCircle(1920, 2420, 35),
                  {"Circle 1902 1938 2402 2438"}},
             Case{"an ellipse in the box", {}, ellipse, {"Ellipse 1000 1200 2000 2100"}},
             Case{"a fill", {}, fill, {"FillRect 100 500 2000 2100"}},
             Case{"a box", {}, box, {"Rectangle 600 900 2000 2100"}},
         }) {
        // A fresh one-field or one-rule description per case. The comparison expects the canvas to
        // hold only this draw's entries.
        FormDescription f;
        f.name = QStringLiteral("Places");
        if (c.text)
            f.fields = {{QStringLiteral("V"), *c.text}};
        if (c.rule)
            f.rules = {*c.rule};
        m_printer.draw(f,
                       {[&](TXMLIniFile&) {
                            FormData d;
                            // Only a text case supplies a value under its slot's key; a rule case
                            // draws from an empty FormData.
                            if (c.text)
                                d.values.insert(QStringLiteral("V"), c.text->text);
                            return d;
                        },
                        {}},
                       false);
        QStringList drawn;
        for (const auto& e : m_canvas.entries()) {
            // Each entry is reduced to operation and box, plus its text when there is one. For
            // example, "TextOutRC 900 900 730 730 1,234" is the point at the box's right edge and
            // vertical middle, (700 + 760) / 2.
            QString s =
                QStringLiteral("%1 %2 %3 %4 %5").arg(e.op).arg(e.x1).arg(e.x2).arg(e.y1).arg(e.y2);
            if (!e.text.isEmpty())
                s += u' ' + e.text;
            drawn << s;
        }
        EXPECT_EQ(drawn, c.ops) << c.what << "\n" << drawn.join(u'\n').toStdString();
    }
    // The shapes draw with their own pen and brush, whatever was in force; a fill lies
    // under the texts, whichever comes first in the description.
    FormDescription f;
    f.name = QStringLiteral("Shapes");
    f.texts = {text({100, 500, 2000, 2100}, QStringLiteral("注記"), FormPlace::Left)};
    f.rules = {ellipse, box, fill};
    // No source and no mark: the only entries come from the fixed text and the three rules.
    m_printer.draw(f, {}, false);
    QStringList order;
    for (const auto& e : m_canvas.entries())
        order << e.op;
    // The rules are listed ellipse, box, fill, yet the rectangle and fill come before the text and
    // the ellipse after it. The order is set by the runner, not by the description.
    EXPECT_EQ(order, (QStringList{"Rectangle", "FillRect", "TextRectLC", "Ellipse"}));
    const auto filled = only(QStringLiteral("FillRect"));
    ASSERT_TRUE(filled.has_value());
    // The brush recorded on each shape is its rule's own, whatever the previous shape left in
    // force.
    EXPECT_EQ(filled->brush.color, clSilver);
    const auto boxed = only(QStringLiteral("Rectangle"));
    ASSERT_TRUE(boxed.has_value());
    EXPECT_EQ(boxed->brush.color, clBlack);
    EXPECT_EQ(boxed->pen.width, 2);
    const auto round = only(QStringLiteral("Ellipse"));
    ASSERT_TRUE(round.has_value());
    EXPECT_EQ(round->pen.width, 3);
}

TEST_F(FormParts, WithoutTheEntryAPartPrintsWhatItsDescriptionSays)
{
    struct Case
    {
        FormEmpty whenNoEntry;
        int mode;
        int pages;
        QStringList page1; // its texts, the mark included
    };
    const QString form = QStringLiteral("申請書");
    const QString period = QStringLiteral("令和9年4月1日から");
    const QString mark2 = QStringLiteral("これは提出しないでください");
    // Mode 0 adds the mark and its second line; mode 4 leaves both out. Form prints the title and
    // the default Period, and MarkOnly prints just the marks. NoPage still yields one page.
    for (const Case& c : {
             // The form with what it prints without the entry.
             Case{FormEmpty::Form, 0, 1, {kMark, mark2, form, period}},
             Case{FormEmpty::Form, 4, 1, {form, period}},
             Case{FormEmpty::MarkOnly, 0, 1, {kMark, mark2}},
             Case{FormEmpty::MarkOnly, 4, 1, {}},
             // The document's page 1 is there all the same.
             Case{FormEmpty::NoPage, 0, 1, {kMark, mark2}},
         }) {
        m_install.dm().FOperationMode = c.mode;
        // A page count of 1 in every case shows each draw starts a new document on the canvas.
        withoutEntry();
        bool read = false;
        m_printer.draw(fixedForm(form, c.whenNoEntry),
                       {[&](TXMLIniFile&) {
                            read = true;
                            return FormData{};
                        },
                        [&] {
                            return QHash<QString, QString>{{QStringLiteral("Period"), period}};
                        }});
        // The data callable must never be called when the entry is missing; only the defaults are
        // used.
        EXPECT_FALSE(read);
        EXPECT_EQ(m_canvas.PageCount(), c.pages);
        QStringList drawn = textsOn(1);
        drawn.sort();
        QStringList expected = c.page1;
        expected.sort();
        // Both lists are sorted, so only which texts are drawn counts, not their order.
        EXPECT_EQ(drawn, expected) << static_cast<int>(c.whenNoEntry) << " mode " << c.mode;
    }
    // With the entry, its values come over the form's own.
    m_install.dm().FOperationMode = 0;
    // An empty source path: here the data callable supplies values, and both its Company and its
    // Period must appear while the default Period must not.
    m_printer.SetSourceFile(QString());
    m_printer.draw(fixedForm(form, FormEmpty::NoPage),
                   {[](TXMLIniFile&) {
                        FormData d;
                        d.values = {{QStringLiteral("Company"), QStringLiteral("株式会社テスト")},
                                    {QStringLiteral("Period"), QStringLiteral("令和10年")}};
                        return d;
                    },
                    [&] {
                        return QHash<QString, QString>{{QStringLiteral("Period"), period}};
                    }});
    EXPECT_TRUE(textsOn(1).contains(QStringLiteral("株式会社テスト")));
    EXPECT_TRUE(textsOn(1).contains(QStringLiteral("令和10年")));
    EXPECT_FALSE(textsOn(1).contains(period));
}

TEST_F(FormParts, ASetDrawsItsPartsInOrderEachOnItsOwnPages)
{
    const FormDescription cover = fixedForm(QStringLiteral("表紙"));
    const FormDescription empty = listPart(QStringLiteral("空の一覧"), FormEmpty::NoPage);
    const FormDescription staff = listPart(QStringLiteral("職員名簿"), FormEmpty::NoPage);
    struct Case
    {
        const char* what;
        int staffRows;
        QStringList titles; // the title on each page
    };
    for (const Case& c : {
             Case{"two pages of staff", 5, {"表紙", "職員名簿", "職員名簿"}},
             Case{"no staff: the cover alone", 0, {"表紙"}},
         }) {
        // The empty list with NoPage and no rows adds no page. Five staff rows at three a page
        // give pages 2 and 3, so "no staff" leaves the cover alone.
        m_printer.drawSet(poPortrait,
                          {{&cover, {}}, {&empty, rows(0)}, {&staff, rows(c.staffRows)}});
        ASSERT_EQ(m_canvas.PageCount(), c.titles.size()) << c.what;
        for (int p = 1; p <= c.titles.size(); ++p) {
            const QStringList texts = textsOn(p);
            EXPECT_TRUE(texts.contains(c.titles.at(p - 1))) << c.what << " page " << p;
            // Each page of the set carries the mark exactly once, not once per part.
            EXPECT_EQ(texts.count(kMark), 1) << c.what << " page " << p;
        }
        if (c.staffRows > 0) {
            EXPECT_TRUE(textsOn(2).contains(QStringLiteral("N3")));
            // Page 3 holds the rows left after three on page 2, N4 and N5. No title or mark
            // contains "N", so the filter counts only rows.
            EXPECT_EQ(textsOn(3).filter(QStringLiteral("N")).size(), 2) << c.what;
        }
    }
    // Every part is in the set's orientation; the document is closed all the same.
    FormDescription landscape = cover;
    landscape.orientation = poLandscape;
    // A part whose orientation differs from the set's throws KvError. The next set must still draw
    // one page, which shows the failed document was closed.
    EXPECT_THROW(m_printer.drawSet(poPortrait, {{&cover, {}}, {&landscape, {}}}), KvError);
    m_printer.drawSet(poPortrait, {{&cover, {}}});
    EXPECT_EQ(m_canvas.PageCount(), 1);
}

// Every box of a shifted part is drawn moved, row parts and row rules too.
TEST_F(FormParts, AShiftedPartDrawsEveryBoxMoved)
{
    FormDescription part = listPart(QStringLiteral("控"), FormEmpty::Form);
    part.fields = fixedForm(QStringLiteral("x")).fields;
    // A circle and a horizontal rule 2 wide, so rules are among the moved boxes.
    part.rules = {formCircle(300, 300, 40), {{200, 1800, 380, 380}, 2}};
    FormListBlock& list = *part.list;
    list.columns.first().X2 = 1000;
    FormColumn second;
    second.X1 = 1000;
    second.X2 = 1800;
    second.captions = {{.text = QStringLiteral("金額"), .box = {}},
                       {.text = QStringLiteral("円"), .box = {1700, 1790, 410, 490}}};
    list.columns << second;
    list.headTexts = {text({200, 1000, 400, 500}, QStringLiteral("見出し"), FormPlace::Centre)};
    // The row rules, row texts and row part are given relative to the row's top; the runner adds
    // the row's position.
    list.rowRules = {{{1000, 1800, 50, 50}, 1, psDot}};
    list.rowTexts = {text({1700, 1790, 50, 100}, QStringLiteral("円"), FormPlace::Rect)};
    FormRowPart amount;
    amount.box = {1010, 1690, 0, 50};
    amount.cell.key = QStringLiteral("Amount");
    list.rowParts = {amount};
    list.groupKey = QStringLiteral("Name");
    list.groupCaptionKey = QStringLiteral("Name");
    list.groupCaption = text({200, 800, 300, 360}, {}, FormPlace::Left);
    list.footer = FormFooter::Always;
    // The footer is drawn always, anchored centre-centre in its box, so its box is moved too.
    list.footerText =
        text({900, 1100, 1000, 1040}, QStringLiteral("- %1 -"), FormPlace::Rect, KvAnchor::CC);
    const PartPrinter::FormSource source{
        [](TXMLIniFile&) {
            FormData d;
            d.values = {{QStringLiteral("Company"), QStringLiteral("会社")}};
            d.records << FormRecord{{QStringLiteral("Name"), QStringLiteral("甲")},
                                    {QStringLiteral("Amount"), QStringLiteral("5")}};
            return d;
        },
        {}};
    const auto drawn = [&](const FormDescription& f) {
        m_printer.draw(f, source, false);
        QStringList out;
        // Sorted, so the comparison ignores drawing order and checks only where each operation
        // lands.
        for (auto e : m_canvas.entries())
            out << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(e.op)
                       .arg(e.x1)
                       .arg(e.x2)
                       .arg(e.y1)
                       .arg(e.y2)
                       .arg(e.text);
        out.sort();
        return out;
    };
    const QStringList original = drawn(part);
    // The amount row part {1010, 1690, 0, 50} on the first row, whose top is 500, is drawn at
    // 500-550. This proves row parts are among the entries compared.
    ASSERT_TRUE(original.join(u'\n').contains(QStringLiteral("TextRectLC 1010 1690 500 550 5")))
        << original.join(u'\n').toStdString();
    QStringList expected;
    // Built from the entries the unshifted draw just left on the canvas, each moved 30 right and
    // 1400 down.
    for (auto e : m_canvas.entries())
        expected << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(e.op)
                        .arg(e.x1 + 30)
                        .arg(e.x2 + 30)
                        .arg(e.y1 + 1400)
                        .arg(e.y2 + 1400)
                        .arg(e.text);
    expected.sort();
    EXPECT_EQ(drawn(formShifted(part, 30, 1400)), expected);

    // A hook draws where it draws: such a part is not moved.
    part.handDrawn = [](KvCanvas&) {};
    // A part with a hand-drawn hook cannot be moved, since the hook draws at fixed places, so
    // formShifted throws even for a shift of 0 down.
    EXPECT_THROW(formShifted(part, 30, 0), KvError);
}

TEST_F(FormParts, AppendedPartsKeepTheirPiecesAndHooksInOrder)
{
    FormDescription into = fixedForm(QStringLiteral("本紙"));
    QStringList calls;
    into.handDrawn = [&](KvCanvas&) { calls << QStringLiteral("form 1"); };
    into.drawValues = [&](KvCanvas&, const FormData&, const FormListPage&) {
        calls << QStringLiteral("values 1");
    };
    FormDescription part = listPart(QStringLiteral("一覧"), FormEmpty::Form);
    part.handDrawn = [&](KvCanvas&) { calls << QStringLiteral("form 2"); };
    // After appending, `into` has the list of `part`, and both parts' hooks are kept.
    formAppend(into, part);
    ASSERT_TRUE(into.list.has_value());
    m_printer.draw(into, rows(1));
    // The hand-drawn hooks run in the order the parts were joined, both before the values hook.
    EXPECT_EQ(calls, (QStringList{"form 1", "form 2", "values 1"}));
    for (const QString& t : {QStringLiteral("本紙"), QStringLiteral("一覧"), QStringLiteral("N1")})
        EXPECT_TRUE(textsOn(1).contains(t)) << t.toStdString();
    // Appending a part with a list into a description that already has one throws.
    EXPECT_THROW(formAppend(into, part), KvError);
}

TEST(FormPartsCheck, TheLayoutCheckSeesPointTextsAndShapesOffTheSheet)
{
    FormDescription f;
    f.name = QStringLiteral("Edge");
    // Right-aligned at x 100: it reaches left of the sheet's edge.
    f.texts = {
        text({0, 100, 500, 560}, QStringLiteral("左へはみ出す文字列"), FormPlace::Point,
             KvAnchor::RC),
        text({0, 1000, 600, 660}, QStringLiteral("収まる文字列"), FormPlace::Point, KvAnchor::LC)};
    // The circle's box is reported as 2070-2110 across and 980-1020 down, and that box lies off
    // the sheet.
    f.rules = {formCircle(2090, 1000, 40)};
    const QStringList problems = formLayoutProblems(f);
    const QString all = problems.join(u'\n');
    EXPECT_EQ(problems.size(), 2) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("\"左へはみ出す文字列\"")) &&
                all.contains(QStringLiteral("lies off the sheet")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Edge: a shape (2070-2110, 980-1020) lies off")))
        << all.toStdString();
}

} // namespace
