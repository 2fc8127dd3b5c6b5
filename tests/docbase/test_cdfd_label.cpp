// The CD/FD label: frame, agency line, category name sizes, the four name rows, with
// and without the working copy and the master list.
#include "documents/KvFonts.h"
#include "documents/RecordingCanvas.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "documents/TextLayout.h"
#include "support/DocInstallation.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// This is the same top mark text the base draws. Here it is used only to check that the label has
// none.
const QString kMarkTop = QStringLiteral("※※※ 提出データ確認用 ※※※");

// m_install is declared before m_printer, so its dm() exists when the printer is built. The canvas
// address is set in the body, after every member has been constructed.
class Label : public ::testing::Test
{
protected:
    Label() : m_install(QStringLiteral("velmar")), m_printer(m_install.dm())
    {
        m_printer.FplPrev = &m_canvas;
    }

    // The tests treat every TextRectJust on the label as a name row, in drawing order.
    QList<RecordingCanvas::Entry> nameRows() const
    {
        QList<RecordingCanvas::Entry> out;
        for (const auto& e : m_canvas.entries()) {
            if (e.op == u"TextRectJust")
                out << e;
        }
        return out;
    }
    // The agency line is found by its position, because its text changes with the category and
    // master values. It is nullopt when nothing is drawn there.
    std::optional<RecordingCanvas::Entry> agencyLine() const
    {
        for (const auto& e : m_canvas.entries()) {
            if (e.op == u"TextOutLT" && e.x1 == 390 && e.y1 == 360)
                return e;
        }
        return std::nullopt;
    }
    // The category box runs from 390 to 900, the 510 units that the size test measures the name
    // against.
    std::optional<RecordingCanvas::Entry> categoryName() const
    {
        for (const auto& e : m_canvas.entries()) {
            if (e.op == u"TextRectCC" && e.x1 == 390 && e.x2 == 900 && e.y1 == 410)
                return e;
        }
        return std::nullopt;
    }

    DocInstallation m_install;
    TDoc_velmar_ostrel m_printer;
    RecordingCanvas m_canvas;
};

// It repeats the 30 letters in a cycle, so any length can be built.
QString nameOf(int length)
{
    const QString letters =
        QStringLiteral("アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ");
    QString name;
    while (name.size() < length)
        name += letters.at(name.size() % letters.size());
    return name;
}

} // namespace

TEST_F(Label, FrameAndDataOfAFilledWorkingCopy)
{
    // With HojinZengoKubun 1, the expected row puts the corporate kind before the trade name, then
    // a space, then the office.
    m_install.writeWorkingCopy("0100000000", {{"HojinKubun", "株式会社"},
                                              {"HojinZengoKubun", "1"},
                                              {"ShogoMeisho", "ヴェルマー建設"},
                                              {"Eigyosho", "本店"}});
    m_printer.C0100_CDFDLabel();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    EXPECT_EQ(m_canvas.designedSize(), QSize(2100, 2970));

    const auto cut = m_canvas.find(QStringLiteral("きりとり"), QStringLiteral("TextRectCC"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(QList<int>({cut->x1, cut->x2, cut->y1, cut->y2}), QList<int>({350, 950, 290, 330}));
    EXPECT_EQ(cut->font.height, -25);
    const auto reception = m_canvas.find(QStringLiteral("受付番号"), QStringLiteral("TextRectLC"));
    ASSERT_TRUE(reception);
    EXPECT_EQ(QList<int>({reception->x1, reception->x2, reception->y1, reception->y2}),
              QList<int>({390, 570, 680, 760}));
    const auto note1 = m_canvas.find(
        QStringLiteral("※上記ラベルを切り取り、CDケース（不織布）にのり付けするか、"));
    const auto note2 = m_canvas.find(QStringLiteral("　同様の内容を明記すること。"));
    ASSERT_TRUE(note1 && note2);
    EXPECT_EQ(QPoint(note1->x1, note1->y1), QPoint(350, 1050));
    EXPECT_EQ(QPoint(note2->x1, note2->y1), QPoint(350, 1090));

    // The cut frame: four dash-dot-dot sides, the top one open from 550 to 750.
    QList<QList<int>> lines;
    QList<int> boxes;
    for (const auto& e : m_canvas.entries()) {
        if (e.op == u"Line") {
            lines << QList<int>{e.x1, e.x2, e.y1, e.y2};
            EXPECT_EQ(e.pen.style, psDashDotDot);
            EXPECT_EQ(e.pen.width, 1);
        }
        if (e.op == u"RectLine") {
            boxes << e.x1 << e.x2 << e.y1 << e.y2 << e.pen.width;
            EXPECT_EQ(e.pen.style, psSolid);
        }
    }
    EXPECT_EQ(lines, (QList<QList<int>>{{350, 550, 310, 310},
                                        {750, 950, 310, 310},
                                        {350, 350, 310, 800},
                                        {950, 950, 310, 800},
                                        {350, 950, 800, 800}}));
    // The single solid box, pen width 2, sits right of the reception label (390–570) on the same
    // rows, 680 to 760.
    EXPECT_EQ(boxes, QList<int>({570, 920, 680, 760, 2}));

    const auto agency = agencyLine();
    ASSERT_TRUE(agency);
    EXPECT_EQ(agency->text, QStringLiteral("Velmar市 令和9・10年度"));
    EXPECT_EQ(agency->font.height, -37);
    const auto category = categoryName();
    ASSERT_TRUE(category);
    EXPECT_EQ(category->text, QStringLiteral("建設工事"));
    EXPECT_EQ(category->font.height, -kvPointsToUnits(22));

    const auto rows = nameRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text, QStringLiteral("株式会社ヴェルマー建設 本店"));
    EXPECT_EQ(QList<int>({rows[0].x1, rows[0].x2, rows[0].y1, rows[0].y2}),
              QList<int>({390, 910, 500, 540}));
    EXPECT_EQ(rows[0].font.height, -37);
    EXPECT_EQ(rows[0].font.name, QStringLiteral("ＭＳ ゴシック"));
}

TEST_F(Label, NoConfirmationMarkInAnyMode)
{
    m_install.writeWorkingCopy("0100000000", {{"ShogoMeisho", "テスト"}});
    for (int mode : {0, 1, 2, 4}) {
        m_install.dm().FOperationMode = mode;
        m_printer.C0100_CDFDLabel();
        EXPECT_FALSE(m_canvas.find(kMarkTop)) << mode;
        EXPECT_FALSE(m_canvas.find(QStringLiteral("これは提出しないでください"))) << mode;
    }
}

// The name is L characters: rows of 14 (40 units each, 520 at most), shared evenly over
// four rows above 56.
TEST_F(Label, NameRowsByLength)
{
    // Above 56 characters, four rows share the text and the remainder goes to the last row. For
    // 57: 57 / 4 = 14 remainder 1, giving 14, 14, 14, 15. For 83: 20 remainder 3, giving 20, 20,
    // 20, 23.
    const struct
    {
        int length;
        QList<int> counts;
    } cases[] = {{1, {1}},
                 {14, {14}},
                 {15, {14, 1}},
                 {28, {14, 14}},
                 {29, {14, 14, 1}},
                 {42, {14, 14, 14}},
                 {43, {14, 14, 14, 1}},
                 {56, {14, 14, 14, 14}},
                 {57, {14, 14, 14, 15}},
                 {60, {15, 15, 15, 15}},
                 {83, {20, 20, 20, 23}}};
    const int tops[] = {500, 540, 580, 620};
    for (const auto& c : cases) {
        // ShogoMeisho + " " + Eigyosho makes exactly `length` characters.
        const QString name = nameOf(c.length);
        // The trade name is L - 2 characters, plus the space and a 1-character office. For L = 1
        // both are empty, and the expected line is the lone space.
        const QString shogo = name.left(std::max(c.length - 2, 0));
        const QString eigyosho = c.length >= 2 ? name.right(1) : QString();
        const QString line = c.length >= 2 ? shogo + u' ' + eigyosho : QStringLiteral(" ");
        m_install.writeWorkingCopy("0100000000", {{"ShogoMeisho", shogo}, {"Eigyosho", eigyosho}});
        m_printer.C0100_CDFDLabel();
        const auto rows = nameRows();
        ASSERT_EQ(rows.size(), c.counts.size()) << c.length << "\n"
                                                << m_canvas.dump().toStdString();
        int first = 0;
        for (int k = 0; k < rows.size(); ++k) {
            const int count = c.counts.at(k);
            EXPECT_EQ(rows[k].text, line.mid(first, count)) << c.length << " row " << k;
            EXPECT_EQ(rows[k].x1, 390);
            // Rows of 13 or fewer characters are 40 per character. Longer rows are capped at 520:
            // 15 × 40 = 600 becomes 520.
            EXPECT_EQ(rows[k].x2, 390 + std::min(40 * count, 520)) << c.length << " row " << k;
            EXPECT_EQ(rows[k].y1, tops[k]);
            EXPECT_EQ(rows[k].y2, tops[k] + 40);
            first += count;
        }
        // The rows together must use up the whole line, with nothing dropped.
        EXPECT_EQ(first, line.size());
    }
}

TEST_F(Label, CategoryNameSizeStepsAndANameTooWideForItsBoxIsSetSmaller)
{
    const struct
    {
        const char* name;
        // 22 pt is expected up to 6 characters, 18 pt at 7, and 14 pt at 8. The 20 half-width
        // letters still fit at 14 pt, but the 11-character name needs a smaller size.
        double points; // the step; a name too wide for it is set smaller
        bool fitsAtStep;
    } cases[] = {{"建設工事", 22, true},
                 {"建築物等管理", 22, true},
                 {"建築物等管理業", 18, true},
                 {"建築物等の管理業", 14, true},
                 {"ABCDEFGHIJKLMNOPQRST", 14, true},
                 {"建築物等の管理業務委託", 14, false}};
    for (const auto& c : cases) {
        m_install.setCategoryName("0100000000", QString::fromUtf8(c.name));
        m_install.writeWorkingCopy("0100000000", {{"ShogoMeisho", "テスト"}});
        m_printer.C0100_CDFDLabel();
        const auto category = categoryName();
        ASSERT_TRUE(category) << c.name;
        EXPECT_EQ(category->text, QString::fromUtf8(c.name));
        if (c.fitsAtStep)
            EXPECT_EQ(category->font.height, -kvPointsToUnits(c.points)) << c.name;
        else
            EXPECT_GT(category->font.height, -kvPointsToUnits(c.points)) << c.name;
        // Whatever the step, the name stands inside its 510 units.
        const qreal width = TextLayout(KvFonts::font(category->font)).width(category->text);
        EXPECT_LE(width, 510) << c.name;
    }
    // The consultants' name of the sample master (13 characters) does not fit at 14 pt.
    m_install.writeWorkingCopy("0200000000", {{"ShogoMeisho", "テスト"}});
    m_printer.C0100_CDFDLabel();
    const auto consultants = categoryName();
    ASSERT_TRUE(consultants);
    EXPECT_EQ(consultants->text, QStringLiteral("測量・建設コンサルタント等"));
    EXPECT_GT(consultants->font.height, -kvPointsToUnits(14));
    EXPECT_LE(TextLayout(KvFonts::font(consultants->font)).width(consultants->text), 510);
    EXPECT_GE(-consultants->font.height, kvPointsToUnits(10));
}

TEST_F(Label, PeriodTextByTheFirstTwoCharactersOfTheCategory)
{
    // The three period values differ, so the agency line shows which one was picked for each code.
    m_install.setMasterValues({{"Ininkikan-In-Koji", "工事期間"},
                               {"Ininkikan-In-Gyomu", "測量期間"},
                               {"Ininkikan-In-Buppin", "物品期間"}});
    const struct
    {
        const char* code;
        const char* line;
        const char* category;
    } cases[] = {{"0100000000", "Velmar市 工事期間", "建設工事"},
                 {"0200000001", "Velmar市 測量期間", "建築物等管理"},
                 {"0300000000", "Velmar市 物品期間", nullptr},
                 {"9900000000", "Velmar市 ", ""}};
    for (const auto& c : cases) {
        m_install.writeWorkingCopy(c.code, {{"ShogoMeisho", "テスト"}});
        m_printer.C0100_CDFDLabel();
        const auto agency = agencyLine();
        ASSERT_TRUE(agency) << c.code;
        EXPECT_EQ(agency->text, QString::fromUtf8(c.line)) << c.code;
        if (c.category) {
            ASSERT_TRUE(categoryName());
            EXPECT_EQ(categoryName()->text, QString::fromUtf8(c.category)) << c.code;
        }
    }
}

TEST_F(Label, WithoutTheWorkingCopyOnlyTheAgencyNameIsPrinted)
{
    // Without the working copy, the label still draws its frame, the agency name with an empty
    // period, and an empty category. It draws no name rows and must not create the file.
    QFile::remove(m_install.dm().TemporaryfilePath());
    m_printer.C0100_CDFDLabel();
    EXPECT_TRUE(nameRows().isEmpty());
    const auto agency = agencyLine();
    ASSERT_TRUE(agency);
    EXPECT_EQ(agency->text, QStringLiteral("Velmar市 "));
    ASSERT_TRUE(categoryName());
    EXPECT_EQ(categoryName()->text, QString());
    EXPECT_TRUE(m_canvas.find(QStringLiteral("受付番号")));
    EXPECT_FALSE(QFile::exists(m_install.dm().TemporaryfilePath()));
}

TEST_F(Label, WithoutTheMasterListTheNameIsStillPrinted)
{
    m_install.writeWorkingCopy("0100000000", {{"ShogoMeisho", "テスト建設"}, {"Eigyosho", "本店"}});
    // Without the master list, neither the agency line nor the category name is drawn, but the
    // name rows still come from the working copy. The master file must not be recreated.
    ASSERT_TRUE(QFile::remove(m_install.dm().MasterfilePath()));
    m_printer.C0100_CDFDLabel();
    EXPECT_FALSE(agencyLine());
    EXPECT_FALSE(categoryName());
    const auto rows = nameRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text, QStringLiteral("テスト建設 本店"));
    EXPECT_FALSE(QFile::exists(m_install.dm().MasterfilePath()));
}
