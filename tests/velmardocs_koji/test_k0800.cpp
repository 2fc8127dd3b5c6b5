// K0800 工事経歴書: works grouped by trade through the work table, 14 to a page, a new page
// for every trade; values in their columns; quotes in group values and names.
#include "KojiDocTest.h"
#include "storage/TXMLIniFile.h"
#include "storage/WorkDatabase.h"

#include <optional>

namespace {

const QString kTitle = QStringLiteral("工事経歴書");

class K0800 : public KojiDocTest
{
protected:
    // The trade name written at the head of a page.
    QString tradeOn(int page) const { return textAt("TextRectLT", 450, 960, 340, 380, page); }
    // Works printed on a page, counted by their amounts' anchors.
    int rowsOn(int page) const
    {
        int rows = 0;
        for (const auto& e : onPage(page, QStringLiteral("TextOutRC")))
            rows += e.x1 == 2350 ? 1 : 0;
        return rows;
    }
    static QList<KojiWork> works(int No1, int count)
    {
        QList<KojiWork> out;
        for (int i = 0; i < count; ++i)
            out.append({No1, QStringLiteral("Velmar市"), QStringLiteral("元請"),
                        QStringLiteral("工事%1").arg(i + 1), QStringLiteral("Velmar市"),
                        QString::number(1000 * (i + 1)), QStringLiteral("2025/04/01"),
                        QStringLiteral("2025/09/30")});
        return out;
    }
};

// A canvas whose pages are looked at as they are drawn, as the preview's is: it notes how
// many works the work table held when page 1 was handed over (the second page opened).
class WatchedCanvas : public RecordingCanvas
{
public:
    explicit WatchedCanvas(WorkDatabase& db) : m_db(db) {}
    bool pagesShownAsDrawn() const override { return true; }
    int stagedAtFirstPage = -1;

protected:
    void onNewPage() override
    {
        if (++m_opened == 2)
            stagedAtFirstPage = m_db.Query(QStringLiteral("select count(*) from JissekiShosai"))
                                    .FirstColumn()
                                    .value(0)
                                    .toInt();
        RecordingCanvas::onNewPage();
    }

private:
    WorkDatabase& m_db;
    int m_opened = 0;
};

} // namespace

TEST_F(K0800, FullEntryPrintsEachTradeOnItsOwnPagesInTextOrderOfTheCode)
{
    m_printer.K0800_JissekiAnken();
    ASSERT_EQ(m_canvas.PageCount(), 4);
    for (const KvOrientation o : m_canvas.pageOrientations())
        EXPECT_EQ(o, poLandscape);
    // Codes 1, 13, 2 ordered as text; 16 works of trade 1 fill a page and a bit.
    const char* trades[] = {"土木一式", "土木一式", "ほ装", "建築一式"};
    const int rows[] = {14, 2, 2, 3};
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(tradeOn(page), QString::fromUtf8(trades[page - 1])) << page;
        EXPECT_EQ(rowsOn(page), rows[page - 1]) << page;
        EXPECT_EQ(textsAt("TextRectJust", 1170, 1780, 210, 270, page), QStringList{kTitle});
    }

    // The first work in its row: client, type, name, place, amount, months.
    EXPECT_EQ(wrappedRows(170, 540, 530, 620, 1), QStringList{QStringLiteral("Velmar市")});
    EXPECT_EQ(textAt("TextRectCC", 550, 740, 530, 620), QStringLiteral("元請"));
    EXPECT_EQ(wrappedRows(750, 1755, 530, 620, 1),
              QStringList{QStringLiteral("市道中央線道路改良工事（第２工区）")});
    EXPECT_EQ(wrappedRows(1775, 2035, 530, 620, 1), QStringList{QStringLiteral("Velmar市")});
    EXPECT_EQ(textAt("TextOutRC", 2350, 2350, 575, 575), QStringLiteral("128,400"));
    EXPECT_EQ(textAt("TextRectJust", 2450, 2760, 530, 575), QStringLiteral("令和 7 年 4 月"));
    EXPECT_EQ(textAt("TextRectJust", 2450, 2760, 575, 620), QStringLiteral("令和 7 年 12 月"));

    // A long name takes both rows of its work; a long client wraps the same way.
    const QStringList name = wrappedRows(750, 1755, 620, 710, 1);
    EXPECT_EQ(name.size(), 2);
    EXPECT_EQ(name.join(QString()),
              QStringLiteral("一級河川アルメ川広域河川改修工事に伴う護岸整備及び付帯道路築造工事"
                             "（その３）"));
    EXPECT_EQ(wrappedRows(170, 540, 710, 800, 1).size(), 2);

    // The 16th work: a zero amount prints blank, no completion month the blank template.
    EXPECT_EQ(textAt("TextOutRC", 2350, 2350, 665, 665, 2), QString());
    EXPECT_EQ(textAt("TextRectJust", 2450, 2760, 665, 710, 2), QStringLiteral("令和　　年　　月"));
}

TEST_F(K0800, PagesPerTradeAndFourteenWorksAPage)
{
    const struct
    {
        QList<KojiWork> works;
        QList<int> rows;
        QStringList trades;
    } cases[] = {
        {works(5, 15), {14, 1}, {"とび・土工・コンクリート", "とび・土工・コンクリート"}},
        {works(5, 14), {14}, {"とび・土工・コンクリート"}},
        {works(3, 1) + works(8, 1), {1, 1}, {"大工", "電気"}},
    };
    for (const auto& k : cases) {
        edit([&](TXMLIniFile& xml) { writeKojiWorks(xml, k.works); });
        m_printer.K0800_JissekiAnken();
        ASSERT_EQ(m_canvas.PageCount(), k.rows.size()) << k.works.size();
        for (int page = 1; page <= k.rows.size(); ++page) {
            EXPECT_EQ(rowsOn(page), k.rows[page - 1]) << page;
            EXPECT_EQ(tradeOn(page), k.trades[page - 1]) << page;
        }
    }
    // The 15th work of a trade is the first row of its second page.
    edit([&](TXMLIniFile& xml) { writeKojiWorks(xml, works(5, 15)); });
    m_printer.K0800_JissekiAnken();
    EXPECT_EQ(wrappedRows(750, 1755, 530, 620, 2), QStringList{QStringLiteral("工事15")});
}

TEST_F(K0800, QuotesInTradeNamesAndCodesStillSelectTheirWorks)
{
    {
        TXMLIniFile master(m_install.dm().MasterfilePath());
        ASSERT_TRUE(master.OpenNode(QStringLiteral("/KeishinList"), false));
        master.WriteString(QStringLiteral("Meisho"), QStringLiteral("土木'一式"),
                           master.ChildNodes(0));
        master.UpdateFile();
    }
    edit([&](TXMLIniFile& xml) {
        writeKojiWorks(xml, works(1, 2) + works(2, 1));
        // A hand-edited code with a quote in it is a group of its own.
        xml.OpenNode(QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji"), false);
        xml.WriteString(QStringLiteral("No1"), QStringLiteral("2' or '1'='1"), xml.ChildNodes(2));
    });
    m_printer.K0800_JissekiAnken();
    ASSERT_EQ(m_canvas.PageCount(), 2) << m_canvas.dump().toStdString();
    EXPECT_EQ(tradeOn(1), QStringLiteral("土木'一式"));
    EXPECT_EQ(rowsOn(1), 2);
    EXPECT_EQ(tradeOn(2), QString());
    EXPECT_EQ(rowsOn(2), 1);
    EXPECT_EQ(wrappedRows(750, 1755, 530, 620, 2), QStringList{QStringLiteral("工事1")});
}

TEST_F(K0800, WithoutWorksOneEmptyPageAndNoLeftoversOfAnEarlierPrint)
{
    m_printer.K0800_JissekiAnken();
    ASSERT_EQ(m_canvas.PageCount(), 4);
    edit([](TXMLIniFile& xml) { xml.DeleteNode(QStringLiteral("JissekiShosaiJoho_Koji")); });
    m_printer.K0800_JissekiAnken();
    EXPECT_EQ(m_canvas.PageCount(), 1);
    EXPECT_FALSE(m_canvas.find(kTitle));
    EXPECT_EQ(rowsOn(1), 0);
    EXPECT_TRUE(m_canvas.find(QStringLiteral("※※※ 提出データ確認用 ※※※")));
}

// For a preview, page 1 is drawn from the first trade's works alone, before the whole list is
// staged; the document must come out exactly as drawn for printing.
TEST_F(K0800, FirstPageDrawnAheadForAPreviewIsThePrintedOne)
{
    WorkDatabase& db = *m_install.dm().SQLiteDB();
    const struct
    {
        const char* what;
        std::optional<QList<KojiWork>> works; // none: the fixture entry
        bool ahead;
    } cases[] = {
        {"fixture: trades 1, 13, 2", std::nullopt, true},
        {"one trade over two pages", works(5, 15), true},
        {"one full page, nothing more", works(5, 14), false},
        {"one work a trade", works(3, 1) + works(8, 1), true},
        // "10" comes before "2" as text; its works are not next to each other in the list.
        {"first trade in text order, spread",
         works(2, 2) + works(10, 2) + works(2, 1) + works(10, 1), true},
    };
    for (const auto& k : cases) {
        if (k.works)
            edit([&](TXMLIniFile& xml) { writeKojiWorks(xml, *k.works); });
        m_printer.K0800_JissekiAnken();
        const QString printed = m_canvas.dump();

        db.Execute(QStringLiteral("delete from JissekiShosai"));
        WatchedCanvas watched(db);
        m_printer.FplPrev = &watched;
        m_printer.K0800_JissekiAnken();
        m_printer.FplPrev = &m_canvas;
        EXPECT_EQ(watched.dump().toStdString(), printed.toStdString()) << k.what;
        // Drawn ahead: no work staged yet when page 1 went; otherwise one page, or all staged.
        if (k.ahead)
            EXPECT_EQ(watched.stagedAtFirstPage, 0) << k.what;
        else
            EXPECT_NE(watched.stagedAtFirstPage, 0) << k.what;
    }
}
