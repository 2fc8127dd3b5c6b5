// The list documents: pages per capacity and per group, group order, the empty list, the
// values of a row.
#include "QuellDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

// Each section path, starting with a slash, goes to setList together with the list name after it;
// the four pairs are the construction record, the machinery, the engineers and the goods record
// that the tests below fill.
const QString kKojiSection = QStringLiteral("/JissekiShosaiJoho_Koji");
const QString kKojiList = QStringLiteral("JissekiShosaiList_Koji");
const QString kMachineSection = QStringLiteral("/EigyoyoKikaikiguJoho_Koji");
const QString kMachineList = QStringLiteral("EigyoyoKikaikiguList_Koji");
const QString kStaffSection = QStringLiteral("/GijutsushokuimmeiboJoho_Koji");
const QString kStaffList = QStringLiteral("GijutsushokuimmeiboList_Koji");
const QString kGoodsSection = QStringLiteral("/JissekiShosaiJoho_Buppin");
const QString kGoodsList = QStringLiteral("JissekiShosaiList_Buppin");

using Routine = void (TDoc_quell_marsk::*)();

// Adds two readers of m_canvas, the record of what the last routine drew; both give back one item
// per page, counted from page 1 to PageCount.
class QuellLists : public QuellDocTest
{
protected:
    // The group caption of every page, read from the caption's box.
    QStringList pageCaptions(int x1, int y1 = 330) const
    {
        // A page with no matching text still gets an item, an empty string, which is how a group
        // without a caption shows in the expected lists below.
        QStringList out;
        for (int page = 1; page <= m_canvas.PageCount(); ++page) {
            QString caption;
            for (const auto& e : m_canvas.entries()) {
                // Both coordinates must match exactly; if several non-empty texts share the spot
                // on one page, the last one in entry order is kept.
                if (e.page == page && e.x1 == x1 && e.y1 == y1 && !e.text.isEmpty())
                    caption = e.text;
            }
            out << caption;
        }
        return out;
    }
    // How many times a text was drawn on each page.
    QList<int> perPage(const QString& text) const
    {
        // Every page starts at zero, so a page where the text never appears reads 0 instead of
        // being left out.
        QList<int> counts(m_canvas.PageCount(), 0);
        // Pages number from 1, hence the index page - 1.
        for (const auto& e : m_canvas.withText(text))
            ++counts[e.page - 1];
        return counts;
    }
};

// Builds count rows of the one trade code No1, each named 工事<No1>-<n> with n counting from 1, so
// works(2, "2") yields 工事2-1 and 工事2-2; the tests look these names up on the canvas to learn the
// page a row landed on. No2 is handed through unchanged, and the goods test uses it as the
// sub-kind.
QList<QuellRow> works(int count, const QString& No1, const QString& No2 = QString())
{
    QList<QuellRow> rows;
    for (int i = 0; i < count; ++i)
        rows << quellWork(No1, QStringLiteral("工事%1-%2").arg(No1).arg(i + 1), No2);
    return rows;
}

} // namespace

TEST_F(QuellLists, TheRecordOfWorksBreaksAfterEightAndAtEveryTradeInTextOrder)
{
    // Rows against expected pages: a page takes eight rows, so 8 still fits on one, 9 spills onto
    // a second and 17 needs a third.
    const struct
    {
        int count;
        int pages;
    } capacity[] = {{1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
    useEntry();
    // The same entry is used for every pass; each pass sets the list anew before the routine runs
    // again.
    for (const auto& c : capacity) {
        setList(kKojiSection, kKojiList, works(c.count, QStringLiteral("1")));
        m_printer.K0800_Shinseisho5();
        EXPECT_EQ(m_canvas.PageCount(), c.pages) << c.count;
        // Every page, not only the first, must carry the mark.
        for (int p = 1; p <= c.pages; ++p)
            EXPECT_TRUE(markOn(p)) << c.count;
    }

    // Trades 2, 10 and 1 in the user's order come as 1, 10, 2; each keeps its list order.
    setList(kKojiSection, kKojiList,
            works(2, QStringLiteral("2")) + works(9, QStringLiteral("1")) +
                works(1, QStringLiteral("10")));
    // Twelve rows in three trades: code 1 has nine and so takes two pages, codes 10 and 2 one page
    // each, four pages in all.
    m_printer.K0800_Shinseisho5();
    ASSERT_EQ(m_canvas.PageCount(), 4);
    // Captions are read at x 390; they follow the codes compared as text, 1 before 10 before 2,
    // not the order the rows were typed in.
    EXPECT_EQ(pageCaptions(390),
              QStringList({"土木一式", "土木一式", "タイル・れんが・ブロック", "建築一式"}));
    // The ninth row of trade 1 is the first past the eight that fit, so it opens page 2.
    EXPECT_EQ(m_canvas.find("工事1-9")->page, 2);
    EXPECT_EQ(m_canvas.find("工事10-1")->page, 3);
    EXPECT_EQ(m_canvas.find("工事2-2")->page, 4);
    // The title and the company line are drawn once on every page, the pages a group continues on
    // included.
    EXPECT_EQ(perPage(QStringLiteral("工　事　経　歴　書")), QList<int>({1, 1, 1, 1}));
    EXPECT_EQ(perPage(QStringLiteral("クエル建設株式会社 本店")), QList<int>({1, 1, 1, 1}));
}

TEST_F(QuellLists, TheSurveyingRecordNamesItsGroupsFromTheConsultantsList)
{
    useEntry();
    // Eleven rows in three codes: nine of code 3, then one each of codes 1 and 99.
    setList(QStringLiteral("/JissekiShosaiJoho_Gyomu"), QStringLiteral("JissekiShosaiList_Gyomu"),
            works(9, QStringLiteral("3")) + works(1, QStringLiteral("1")) +
                works(1, QStringLiteral("99")));
    m_printer.G1600_Shinseisho5();
    // Code 1 takes one page, the nine rows of code 3 take two, and code 99 takes the last.
    ASSERT_EQ(m_canvas.PageCount(), 4);
    // Unknown code 99: an empty header.
    EXPECT_EQ(pageCaptions(390), QStringList({"測量", "土木関係建設コンサルタント業務",
                                              "土木関係建設コンサルタント業務", ""}));
    // The record's title and one of its column headings must each be drawn somewhere in the pages.
    EXPECT_TRUE(m_canvas.find(QStringLiteral("測 量 等 実 績 調 書")));
    EXPECT_TRUE(m_canvas.find(QStringLiteral("業務実施箇所")));
}

TEST_F(QuellLists, TheRowOfAWorkShowsItsValues)
{
    useEntry();
    // The second row starts as an ordinary work and then has two of its values changed by their
    // position in the row, 5 and 6.
    QuellRow zero = quellWork(QStringLiteral("1"), QStringLiteral("ゼロ円の工事"));
    zero[5].second = QStringLiteral("0"); // Ukeoikingaku
    zero[6].second = QString();           // Chakkonengatsu
    setList(kKojiSection, kKojiList,
            {quellWork(QStringLiteral("1"), QStringLiteral("工事")), zero});
    m_printer.K0800_Shinseisho5();
    // The first row's amount must be found before its place and count are checked.
    const auto amount = m_canvas.find(QStringLiteral("1,500"));
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->y1, 570);
    EXPECT_EQ(m_canvas.withText(QStringLiteral("1,500")).size(), 1) << "0 prints blank";
    // The start date survives only in the first row, while the other date is drawn in both rows,
    // hence one April and two Decembers.
    EXPECT_EQ(m_canvas.withText(QStringLiteral("令和 7 年 4 月")).size(), 1);
    EXPECT_EQ(m_canvas.withText(QStringLiteral("令和 7 年 12 月")).size(), 2);
    // The emptied start date prints as the empty template, with full-width spaces where the
    // numbers would stand.
    const auto blank = m_canvas.find(QStringLiteral("令和　　年　　月"));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->y1, 690) << "the upper half of the second row";
}

TEST_F(QuellLists, TheMachineryBreaksAfterFourteenPerTypedName)
{
    useEntry();
    QList<QuellRow> rows;
    // Fifteen machines under one typed name, one more than a page takes.
    for (int i = 0; i < 15; ++i)
        rows << quellMachine(QStringLiteral("舗装工事"), QStringLiteral("機械%1").arg(i + 1));
    setList(kMachineSection, kMachineList, rows);
    m_printer.K0700_Shinseisho4();
    EXPECT_EQ(m_canvas.PageCount(), 2);
    // Fourteen, the most that one page takes.
    rows.removeLast();
    setList(kMachineSection, kMachineList, rows);
    m_printer.K0700_Shinseisho4();
    EXPECT_EQ(m_canvas.PageCount(), 1);

    // A name with a quote still selects its rows; machines without a name come first.
    setList(kMachineSection, kMachineList,
            {quellMachine(QStringLiteral("O'Brien工事"), QStringLiteral("クレーン")),
             quellMachine(QString(), QStringLiteral("発電機")),
             quellMachine(QStringLiteral("O'Brien工事"), QStringLiteral("ポンプ"))});
    m_printer.K0700_Shinseisho4();
    ASSERT_EQ(m_canvas.PageCount(), 2);
    // The unnamed machine's page comes first with an empty caption, although its row was typed
    // second.
    EXPECT_EQ(pageCaptions(350), QStringList({"", "O'Brien工事"}));
    EXPECT_EQ(m_canvas.find(QStringLiteral("発電機"))->page, 1);
    EXPECT_EQ(m_canvas.find(QStringLiteral("クレーン"))->page, 2);
    EXPECT_EQ(m_canvas.find(QStringLiteral("ポンプ"))->page, 2);
    EXPECT_TRUE(m_canvas.find(QStringLiteral("令和1年6月1日")));
}

TEST_F(QuellLists, TheEngineersAreNumberedAcrossPagesWithKOfN)
{
    useEntry();
    // Engineers against the footers expected: ten fit on a page, so 10 is still 1/1, 11 gives two
    // pages and 21 gives three.
    const struct
    {
        int count;
        QStringList footers;
    } cases[] = {
        {1, {"1/1"}},
        {10, {"1/1"}},
        {11, {"1/2", "2/2"}},
        {21, {"1/3", "2/3", "3/3"}},
    };
    for (const auto& c : cases) {
        setList(kStaffSection, kStaffList, quellStaff(c.count));
        m_printer.K0900_Shinseisho6();
        // The page count is asserted so that the footer loop below looks only for footers that
        // should exist.
        ASSERT_EQ(m_canvas.PageCount(), c.footers.size()) << c.count;
        for (int p = 0; p < c.footers.size(); ++p) {
            const auto footer = m_canvas.find(c.footers.at(p));
            ASSERT_TRUE(footer) << c.count;
            EXPECT_EQ(footer->page, p + 1);
            EXPECT_EQ(footer->font.name, QStringLiteral("ＭＳ 明朝"));
        }
    }
    // The eleventh engineer is the first row of page 2, numbered 11.
    setList(kStaffSection, kStaffList, quellStaff(11));
    m_printer.K0900_Shinseisho6();
    QList<int> numbered; // pages of the running numbers 1 and 11 in the number column
    // Each hit at the number cell's position is stored as number * 10 + page, so 1 on page 1 gives
    // 11 and 11 on page 2 gives 112; an 11 still on page 1 would give 111 and fail the comparison.
    for (const auto& e :
         ops(QStringLiteral("TextRectRC"), 1) + ops(QStringLiteral("TextRectRC"), 2)) {
        if (e.x1 == 158 && e.y1 == 550)
            numbered << e.text.toInt() * 10 + e.page;
    }
    EXPECT_EQ(numbered, QList<int>({11, 112}));
    // Codes are looked up in the master lists; a code that is no number leaves its cell blank.
    EXPECT_TRUE(m_canvas.find(QStringLiteral("１級土木施工管理技士")));
    EXPECT_TRUE(m_canvas.find(QStringLiteral("土木一式")));
    // One engineer whose first field is replaced by text that is no number.
    QList<QuellRow> odd = quellStaff(1);
    odd[0][0].second = QStringLiteral("土木");
    setList(kStaffSection, kStaffList, odd);
    m_printer.K0900_Shinseisho6();
    EXPECT_EQ(m_canvas.withText(QStringLiteral("土木一式")).size(), 1) << "only the supervisor's";
}

// An engineer's schooling and notes never lose their end unseen: a long text is set smaller
// as a whole, and one that not even the smallest size holds ends in "…" (and is a finding
// of the check before saving).
TEST_F(QuellLists, TheEngineersLongTextsAreSetSmallerAndACutOneShowsIt)
{
    useEntry();
    // A schooling text that must still print whole, which it can only do when set smaller.
    const QString school =
        QStringLiteral("国立高﨑工業高等専門学校専攻科建設＆環境システム工学専攻<修了>");
    // Notes long enough to be cut even at the smallest size: a prefix followed by six repeats of
    // one phrase.
    const QString notes = QStringLiteral("監理技術者講習修了＆登録基幹技能者<舗装>＆") +
                          QStringLiteral("一級建築施工管理技士補＆").repeated(6);
    QList<QuellRow> rows = quellStaff(1);
    // Only the two fields, found by key, are replaced; the rest of the generated row stays as it
    // was.
    for (auto& [key, value] : rows[0]) {
        if (key == u"Saishugakureki")
            value = school;
        if (key == u"Biko")
            value = notes;
    }
    setList(kStaffSection, kStaffList, rows);
    m_printer.K0900_Shinseisho6();
    // Collects in drawing order the text and the font height of every StringListOut drawn at x1,
    // one pair per drawn line.
    const auto column = [&](int x1) {
        QStringList texts;
        QList<int> heights;
        for (const auto& e : ops(QStringLiteral("StringListOut")))
            if (e.x1 == x1) {
                texts << e.text;
                heights << e.font.height;
            }
        return std::make_pair(texts, heights);
    };
    // Schooling column: joining its lines must give back the whole text, with nothing dropped.
    const auto [schoolRows, schoolHeights] = column(1950 + 8);
    EXPECT_EQ(schoolRows.join(QString()), school) << "the whole schooling";
    ASSERT_FALSE(schoolHeights.isEmpty());
    // The height is compared by its magnitude, so the sign it is stored with does not matter.
    EXPECT_LT(std::abs(schoolHeights.first()), kvPointsToUnits(10)) << "set smaller than 10 pt";
    EXPECT_EQ(schoolHeights.count(schoolHeights.first()), schoolHeights.size()) << "all alike";
    // Every schooling line must end above the same lower bound that the cut mark is checked
    // against below.
    for (const auto& e : ops(QStringLiteral("StringListOut"))) {
        if (e.x1 == 1950 + 8) {
            EXPECT_LE(e.y2, 550 + 130);
        }
    }

    // Notes column: what is drawn is a proper start of the notes, so text was left out.
    const auto [noteRows, noteHeights] = column(2610 + 8);
    ASSERT_FALSE(noteRows.isEmpty());
    EXPECT_TRUE(notes.startsWith(noteRows.join(QString())));
    EXPECT_LT(noteRows.join(QString()).size(), notes.size());
    // The ellipsis must lie left of the right bound less the inset and inside the same vertical
    // bounds as the lines.
    const auto mark = m_canvas.find(QStringLiteral("…"));
    ASSERT_TRUE(mark) << "the cut shows";
    EXPECT_LE(mark->x2, 2820 - 8);
    EXPECT_GE(mark->y1, 550);
    EXPECT_LE(mark->y2, 550 + 130);
}

TEST_F(QuellLists, TheGoodsRecordBreaksAfterTenPerSubKindUnderKindAndSubKind)
{
    useEntry();
    // Thirteen rows: eleven of kind 1 with sub-kind 123, then one of 3 with 301 and one of 9 with
    // 999.
    setList(kGoodsSection, kGoodsList,
            works(11, QStringLiteral("1"), QStringLiteral("123")) +
                works(1, QStringLiteral("3"), QStringLiteral("301")) +
                works(1, QStringLiteral("9"), QStringLiteral("999")));
    m_printer.B2100_Shinseisho4();
    // Ten rows fit a page, so the eleven rows of 123 take two pages, and 301 and 999 take one page
    // each.
    ASSERT_EQ(m_canvas.PageCount(), 4);
    // Captions put the kind in brackets before the sub-kind; the codes 9 and 999 give an empty
    // caption.
    EXPECT_EQ(pageCaptions(430), QStringList({"[物品の製造] 事務用品類", "[物品の製造] 事務用品類",
                                              "[役務の提供等] 広告・宣伝", ""}));
    // Each of the thirteen rows prints its delivery date.
    EXPECT_EQ(m_canvas.withText(QStringLiteral("令和7年12月19日")).size(), 13);
    // The delivery date left empty prints the template.
    QList<QuellRow> rows = works(1, QStringLiteral("1"), QStringLiteral("101"));
    for (auto& [key, value] : rows[0]) {
        if (key == u"Kanseinengatsu")
            value.clear();
    }
    setList(kGoodsSection, kGoodsList, rows);
    m_printer.B2100_Shinseisho4();
    EXPECT_TRUE(m_canvas.find(QStringLiteral("令和　年　月　日")));
}

// An empty or missing list prints one page: the mark alone while editing, nothing when
// printing from the file.
TEST_F(QuellLists, AnEmptyListIsOnePageWithTheMarkOnly)
{
    // Each routine with the section and list it reads; the routine is called through its pointer
    // to member.
    const struct
    {
        Routine routine;
        QString section;
        QString list;
    } docs[] = {
        {&TDoc_quell_marsk::K0800_Shinseisho5, kKojiSection, kKojiList},
        {&TDoc_quell_marsk::G1600_Shinseisho5, QStringLiteral("/JissekiShosaiJoho_Gyomu"),
         QStringLiteral("JissekiShosaiList_Gyomu")},
        {&TDoc_quell_marsk::B2100_Shinseisho4, kGoodsSection, kGoodsList},
        {&TDoc_quell_marsk::K0700_Shinseisho4, kMachineSection, kMachineList},
        {&TDoc_quell_marsk::K0900_Shinseisho6, kStaffSection, kStaffList},
    };
    for (const auto& d : docs) {
        // Each list is tried twice, once emptied and once with its node removed.
        for (const bool missing : {false, true}) {
            useEntry();
            if (missing)
                removeNode(d.section, d.list);
            else
                setList(d.section, d.list, {});
            // Mode 0 and mode 4 both run on the same entry.
            for (const int mode : {0, 4}) {
                m_install.dm().FOperationMode = mode;
                (m_printer.*d.routine)();
                ASSERT_EQ(m_canvas.PageCount(), 1) << d.list.toStdString();
                EXPECT_EQ(markOn(1), mode == 0) << d.list.toStdString();
                // Beyond the page count, the number of drawn entries is fixed: four in mode 0,
                // where the mark is on, and none in mode 4.
                const int drawn = static_cast<int>(m_canvas.entries().size());
                EXPECT_EQ(drawn, mode == 0 ? 4 : 0) << d.list.toStdString() << "\n"
                                                    << m_canvas.dump().toStdString();
            }
            // The mode goes back to 0, so the next round starts from it.
            m_install.dm().FOperationMode = 0;
        }
    }
}
