// 有資格技術職員数 and 経審確認表 of construction: figures by the line of their code on three
// pages whatever the summary holds, sums and totals; the check sheet's rows by position.
#include "darnowdocs_common/DarnowDocTest.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

#include <functional>

namespace {

class DarnowCounts : public DarnowDocTest
{
protected:
    void setSummary(const QList<QStringList>& rows)
    {
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        xml.OpenNode(QStringLiteral("/"), false);
        writeDarnowSummary(xml, DarnowEntryKind::Koji, rows);
        xml.UpdateFile();
    }
    // The company count drawn on a page at the middle of a row, or empty.
    QString companyAt(int page, int middle) const
    {
        for (const auto& e : m_canvas.entries()) {
            if (e.page == page && e.x1 == 1675 && (e.y1 + e.y2) / 2 == middle)
                return e.text;
        }
        return QString();
    }
};

} // namespace

TEST_F(DarnowCounts, LinesOfTheCodes)
{
    const struct
    {
        int code;
        int line;
    } cases[] = {{10, 1},    {2342, 39},  {1370, 40},  {1550, 57}, {1900, 113},
                 {640, 137}, {9010, 138}, {7040, 156}, {990, 157}, {12345, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(m_printer.k0501_Yushikakushasu(c.code), c.line) << c.code;
}

TEST_F(DarnowCounts, TheFullListFillsThreePagesOneFigureALine)
{
    useEntry(DarnowEntryKind::Koji);
    QList<QStringList> rows;
    int line = 0;
    for (const QString& code : darnowSummaryCodes(DarnowEntryKind::Koji))
        rows << QStringList({code, QString::number(++line), QStringLiteral("1")});
    ASSERT_EQ(rows.size(), 157);
    setSummary(rows);
    m_printer.K0500_Yushikakushasu();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    for (int n = 1; n <= 157; ++n) {
        const int page = n <= 56 ? 1 : n <= 112 ? 2 : 3;
        const int row = n - (page - 1) * 56;
        EXPECT_EQ(companyAt(page, 460 + 40 * row), QString::number(n)) << n;
    }
    EXPECT_EQ(companyAt(3, 2300), QStringLiteral("5")) << "certificate holders";
    EXPECT_EQ(companyAt(3, 2350), QStringLiteral("12,403")) << "1 + … + 157";
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(markOn(p));
        EXPECT_EQ(onPage(QStringLiteral("- %1 -").arg(p), p).size(), 1);
    }
}

// Without 1550 and 1900, shuffled, with a code twice: every figure still on its line.
TEST_F(DarnowCounts, MissingCodesAndRepeatsKeepTheirLines)
{
    useEntry(DarnowEntryKind::Koji);
    setSummary({{"990", "4", ""},
                {"1370", "2", ""},
                {"2560", "3", "1"},
                {"0010", "1", ""},
                {"1370", "5", "2"},
                {"abc", "9", "9"}});
    m_printer.K0500_Yushikakushasu();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_EQ(companyAt(1, 460 + 40 * 1), QStringLiteral("1")) << "0010 is 10";
    EXPECT_EQ(companyAt(1, 460 + 40 * 40), QStringLiteral("7")) << "1370 twice adds up";
    EXPECT_EQ(companyAt(2, 460 + 40 * 2), QStringLiteral("3")) << "2560 on page 2 without 1550";
    EXPECT_EQ(companyAt(3, 460 + 40 * 45), QStringLiteral("4")) << "990, the last line";
    EXPECT_EQ(companyAt(3, 2350), QStringLiteral("15"));
    EXPECT_TRUE(m_canvas.find("3", "TextRectRC")) << "the delegate total";
}

TEST_F(DarnowCounts, WithoutAListThePagesStillCarryHoldersAndTotals)
{
    useEntry(DarnowEntryKind::Koji);
    {
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        xml.OpenNode(QStringLiteral("/GijutsushokuinsokatsuJoho_Koji"), false);
        xml.DeleteNode(QStringLiteral("GijutsushokuinsokatsuList_Koji"));
        xml.UpdateFile();
    }
    m_printer.K0500_Yushikakushasu();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_TRUE(m_canvas.find("合計（延人数）"));
    EXPECT_EQ(companyAt(3, 2300), QStringLiteral("5"));
    EXPECT_TRUE(companyAt(3, 2350).isEmpty()) << "a zero total prints as nothing";
}

TEST_F(DarnowCounts, CheckSheetRowsByPositionAndTheChosenAverage)
{
    for (const char* flag : {"3", "2", ""}) {
        useEntry(DarnowEntryKind::Koji);
        {
            TXMLIniFile xml(m_install.dm().TemporaryfilePath());
            xml.OpenNode(QStringLiteral("/KeishinJoho"), false);
            xml.WriteString(QStringLiteral("HeikinFlag"), QString::fromLatin1(flag));
            xml.UpdateFile();
        }
        m_printer.K0800_KeishinKakuninhyo();
        ASSERT_EQ(m_canvas.PageCount(), 1);
        const char* average = QByteArray(flag) == "3" ? "3年平均" : "2年平均";
        EXPECT_EQ(m_canvas.withText(average).size(), 2u) << flag;
    }
    EXPECT_TRUE(m_canvas.find("様式第７号（建）"));
    EXPECT_TRUE(m_canvas.find("資本金"));
    EXPECT_FALSE(m_canvas.find("総資本"));
    // Item 9 (管, 9,345) on row 9, items 9 and 10 (its sub-kinds) nowhere, item 12 on row 10.
    EXPECT_TRUE(m_canvas.find("9,345"));
    EXPECT_FALSE(m_canvas.find("10,345")) << "給排水 has no row";
    EXPECT_TRUE(m_canvas.find("13,345")) << "鋼構造物 on row 11";
    EXPECT_TRUE(m_canvas.find("30,000"));
    EXPECT_TRUE(m_canvas.find("215,400"));

    QFile::remove(m_install.dm().TemporaryfilePath());
    m_printer.K0800_KeishinKakuninhyo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(markOn(1));
    EXPECT_FALSE(m_canvas.find("様式第７号（建）"));
}

// The consultants' counts: each code in its cell, the rest left out, the totals.
TEST_F(DarnowCounts, ConsultantCountsByCell)
{
    useEntry(DarnowEntryKind::Gyomu);
    {
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        xml.OpenNode(QStringLiteral("/"), false);
        writeDarnowSummary(xml, DarnowEntryKind::Gyomu,
                           {{"22", "1", "2"},
                            {"1", "3", ""},
                            {"101", "4", ""},
                            {"10016", "5", ""},
                            {"10025", "6", "1"},
                            {"24", "100", "100"},
                            {"007", "7", ""}});
        xml.UpdateFile();
    }
    m_printer.G0500_Yushikakushasu();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    const struct
    {
        const char* text;
        QList<int> box;
    } cells[] = {{"1", {735, 885, 540, 630}},     // 22: left row 1
                 {"2", {905, 1055, 540, 630}},    // its delegate count
                 {"3", {735, 885, 720, 810}},     // 1: left row 3
                 {"4", {1620, 1770, 810, 900}},   // 101: right row 4
                 {"5", {1620, 1770, 1890, 1980}}, // 10016: right row 16
                 {"6", {1620, 1770, 540, 630}},   // 10025: right row 1
                 {"7", {735, 885, 1260, 1350}}};  // 007 is 7: left row 9
    for (const auto& c : cells)
        EXPECT_EQ(boxOf(c.text, "TextRectRC"), c.box) << c.text;
    EXPECT_FALSE(m_canvas.find("100")) << "24 has no cell";
    EXPECT_EQ(boxOf("26", "TextRectRC"), QList<int>({1325, 1505, 2620, 2710}));
    QList<QList<int>> threes;
    for (const auto& e : m_canvas.withText("3", "TextRectRC"))
        threes << entryBox(e);
    EXPECT_TRUE(threes.contains(QList<int>({1775, 1940, 2620, 2710}))) << "the delegate total";
}

// The delegate office's figures are printed only when there is a delegate: the file keeps
// them when the applicant answers 無, and a stale office's counts are no application's.
TEST_F(DarnowCounts, TheDelegateOfficesFiguresOnlyWithADelegate)
{
    using Where = std::function<bool(const RecordingCanvas::Entry&)>;
    // The texts a document draws in its delegate columns.
    const auto drawnIn = [&](const std::function<void()>& draw, const Where& where) {
        draw();
        QStringList texts;
        for (const auto& e : m_canvas.entries())
            if (!e.text.isEmpty() && where(e))
                texts << e.text;
        return texts;
    };
    // K0500: the count column x 1810–1950 under its header; G0500: the right half of each
    // cell and the delegate total; the application's page 2: 「委任先がある場合のみ記入」.
    const Where k0500 = [](const auto& e) { return e.x1 == 1815 && e.y1 >= 480; };
    const Where g0500 = [](const auto& e) {
        return e.op == u"TextRectRC" && (e.x1 == 905 || e.x1 == 1790 || e.x1 == 1775);
    };
    const Where c0402 = [](const auto& e) {
        return e.page == 2 && e.op == u"TextOutRC" && e.x1 == 1690;
    };
    for (const char* flag : {"1", "0", ""}) {
        SCOPED_TRACE(flag);
        const bool delegated = QByteArray(flag) == "1";
        useEntry(DarnowEntryKind::Koji, {{"DairininFlag", QString::fromUtf8(flag)}});
        EXPECT_EQ(drawnIn([&] { m_printer.K0500_Yushikakushasu(); }, k0500).isEmpty(), !delegated);
        EXPECT_EQ(companyAt(3, 2300), QStringLiteral("5")) << "the company's own stay";
        EXPECT_EQ(drawnIn([&] { m_printer.K0400_Shinseisho(); }, c0402).isEmpty(), !delegated);
        EXPECT_TRUE(m_canvas.find("33", "TextOutRC")) << "the company's own stay";
        useEntry(DarnowEntryKind::Gyomu, {{"DairininFlag", QString::fromUtf8(flag)}});
        EXPECT_EQ(drawnIn([&] { m_printer.G0500_Yushikakushasu(); }, g0500).isEmpty(), !delegated);
    }
}

// The staff-count forms: 「資格区分」 heads its column from the left; on page 3 the frame
// runs on past the double rule, which parts the count columns only. The check sheet's
// average columns part under 「完成工事高」; the types past its thirty rows are counted.
TEST_F(DarnowCounts, TheFormsRulesAndHeadings)
{
    useEntry(DarnowEntryKind::Koji);
    m_printer.K0500_Yushikakushasu();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    for (int p = 1; p <= 3; ++p) {
        const auto heading = onPage(QStringLiteral("資格区分"), p);
        ASSERT_EQ(heading.size(), 1);
        EXPECT_EQ(heading.first().op, QStringLiteral("TextRectLC"));
        EXPECT_EQ(heading.first().x1, 475);
    }
    // Page 3: each side of the frame one rule from the holders' row to the totals' foot.
    for (const int x : {250, 1950}) {
        bool whole = false;
        for (const auto& e : ops(QStringLiteral("Line"), 3))
            whole = whole || (e.x1 == x && e.x2 == x && std::min(e.y1, e.y2) <= 2280 &&
                              std::max(e.y1, e.y2) >= 2370);
        EXPECT_TRUE(whole) << x;
    }
    for (const auto& e : ops(QStringLiteral("RectLine"), 3))
        EXPECT_LT(std::min(e.y1, e.y2), 2280) << "no frame of their own for the foot rows";

    m_printer.K0800_KeishinKakuninhyo();
    for (const auto& e : ops(QStringLiteral("Line"))) {
        if (e.x1 == 960 && e.x2 == 960) {
            EXPECT_GE(std::min(e.y1, e.y2), 830) << "the rule starts under 完成工事高";
        }
    }
    EXPECT_FALSE(m_canvas.find(QStringLiteral("ほか 2 件")));
    {
        // Three items more than the master's kinds: the first fills the last row (その他),
        // the other two are past it.
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        QList<ListRow> rows = listitems::read(xml, QStringLiteral("/KeishinJoho/KeishinList"));
        for (int k = 0; k < 3; ++k)
            rows << ListRow{{QStringLiteral("P"), QString::number(777 + k)}};
        listitems::rewrite(xml, QStringLiteral("/KeishinJoho"), QStringLiteral("KeishinList"), rows,
                           rows.first().keys());
        xml.UpdateFile();
    }
    m_printer.K0800_KeishinKakuninhyo();
    EXPECT_TRUE(m_canvas.find(QStringLiteral("777")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("778")));
    EXPECT_TRUE(m_canvas.find(QStringLiteral("ほか 2 件")));
}
