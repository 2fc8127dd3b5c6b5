// T1600 申請書1 (building management): five pages whatever the data; the application's
// blocks, the founding and staff figures, the ticked types, the sales by type and the main
// contracts of the first two types.
#include "GtbDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

class T1600 : public GtbDocTest
{
protected:
    void SetUp() override { useTatemono(); }

    // Page 3 rows (from 0) that carry a tick: its first stroke starts at x 250.
    QList<int> tickedRows() const
    {
        QList<int> rows;
        for (const auto& e : onPage(3, QStringLiteral("Line"))) {
            if (e.x1 == 250 && e.x2 == 260 && e.pen.width == 5)
                rows << (e.y1 < 2210 ? (e.y1 - 500 - 57) / 114 : (e.y1 < 2610 ? 15 : 16));
        }
        return rows;
    }
    void setWorks(const QList<CategoryWork>& works)
    {
        edit([&](TXMLIniFile& xml) { writeWorks(xml, QStringLiteral("Tatemono"), works); });
    }
    // The names of the contracts of a block of page 5, one per used row, its wrapped lines
    // joined.
    QStringList contractNames(int block) const
    {
        const int top = (block == 0 ? 400 : 1520) + 150;
        QStringList names;
        for (int j = 0; j < 9; ++j) {
            const QString name =
                textsWithin(910, 1550, top + 100 * j, top + 100 * (j + 1), 5).join(QString());
            if (!name.isEmpty())
                names << name;
        }
        return names;
    }
};

} // namespace

TEST_F(T1600, AlwaysFivePagesEachWithTheMark)
{
    m_printer.T1600_Shinseisho1();
    EXPECT_EQ(m_canvas.PageCount(), 5);
    for (int p = 1; p <= 5; ++p)
        EXPECT_TRUE(markOn(p)) << p;

    QFile::remove(m_install.dm().TemporaryfilePath());
    m_printer.T1600_Shinseisho1();
    ASSERT_EQ(m_canvas.PageCount(), 5);
    // The empty forms: headings, no values.
    EXPECT_TRUE(drawnOn(2, QStringLiteral("２　役員及び従業員数")));
    EXPECT_TRUE(drawnOn(3, QStringLiteral("４　申 請 業 種 表")));
    EXPECT_TRUE(drawnOn(4, QStringLiteral("５　売上金額一覧表")));
    EXPECT_TRUE(drawnOn(5, QStringLiteral("６　主な契約（取引）の概要")));
    EXPECT_FALSE(drawnOn(1, QStringLiteral("髙﨑&ヴェルマー株式会社 本店")));
    EXPECT_TRUE(tickedRows().isEmpty());
}

TEST_F(T1600, ApplicationPageWithItsOwnRows)
{
    m_printer.T1600_Shinseisho1();
    EXPECT_TRUE(
        drawnOn(1, QStringLiteral("令和9・10年度建築物等管理業務競争入札参加資格審査申請書")));
    EXPECT_EQ(textAt("TextRectRT", 1450, 1910, 730, 770), QStringLiteral("令和 9 年 1 月 15 日"));
    EXPECT_EQ(textAt("TextRectLC", 470, 1900, 1260, 1400),
              QStringLiteral("髙﨑&ヴェルマー株式会社 本店"));
    EXPECT_EQ(textAt("TextRectLC", 470, 1800, 1440, 1580), QStringLiteral("代表取締役 山田　太郎"));
    EXPECT_EQ(textAt("TextRectLC", 470, 740, 1580, 1640), QStringLiteral("〒987-0123"));
    EXPECT_EQ(textAt("TextRectLC", 470, 1900, 2000, 2140),
              QStringLiteral("髙﨑&ヴェルマー株式会社 Tarsel営業所"));
    EXPECT_EQ(textAt("TextRectLC", 600, 1270, 2520, 2560), QStringLiteral("総務部総務課"));

    setRoot(QStringLiteral("DairininFlag"), QStringLiteral("0"));
    m_printer.T1600_Shinseisho1();
    EXPECT_EQ(textAt("TextRectLC", 470, 1900, 2000, 2140), QStringLiteral("<nothing>"));
    EXPECT_EQ(textAt("TextRectLC", 470, 740, 2320, 2380), QStringLiteral("<nothing>"));
}

TEST_F(T1600, FoundingAndStaffFigures)
{
    m_printer.T1600_Shinseisho1();
    EXPECT_EQ(textAt("TextRectFit", 680, 1080, 250, 350, 2), QStringLiteral("1991"));
    EXPECT_EQ(textAt("TextRectFit", 1260, 1460, 250, 350, 2), QStringLiteral("10"));
    EXPECT_EQ(textAt("TextRectRC", 1680, 1780, 280, 340, 2), QStringLiteral("35"));
    EXPECT_EQ(textAt("TextRectRC", 320, 460, 700, 830, 2), QStringLiteral("5"));
    EXPECT_EQ(textAt("TextRectRC", 530, 1040, 700, 830, 2), QStringLiteral("35"));
    EXPECT_EQ(textAt("TextRectRC", 1110, 1610, 700, 830, 2), QStringLiteral("4"));
    EXPECT_EQ(textAt("TextRectRC", 1680, 1840, 700, 830, 2), QStringLiteral("47"));
    EXPECT_TRUE(drawnOn(
        2, QStringLiteral("※代理人を選任した場合、使用印鑑の押印は代理人のものを押印してくだ"
                          "さい。")));

    // A one-digit month goes into the last cell; a value too long for its cells is fitted.
    setRoot(QStringLiteral("SogyoDate"), QStringLiteral("2005/04/01"));
    m_printer.T1600_Shinseisho1();
    EXPECT_EQ(textAt("TextRectFit", 1260, 1460, 250, 350, 2), QStringLiteral("4"));
    setRoot(QStringLiteral("SogyoDate"), QStringLiteral("平成十七年"));
    m_printer.T1600_Shinseisho1();
    EXPECT_EQ(textAt("TextRectFit", 680, 1080, 250, 350, 2), QStringLiteral("<nothing>"));
    EXPECT_EQ(textsWithin(680, 1080, 250, 350, 2), QStringList{QStringLiteral("平成十七年")});
}

TEST_F(T1600, TicksOnlyForChosenTypesInFormOrder)
{
    // The entry ticks rows 0, 3, 6, 9, 12 and 15 (type 40); row 4 holds a blank pick.
    m_printer.T1600_Shinseisho1();
    EXPECT_EQ(tickedRows(), (QList<int>{0, 3, 6, 9, 12, 15}));
    EXPECT_EQ(
        textsWithin(750, 1610, 2322, 2600, 3),
        QStringList{QStringLiteral("自動ドア保守点検及び&機械式駐車設備の保守点検（髙﨑ビル）")});

    // Matched by type number, whatever the list order; "043" is type 43.
    edit([](TXMLIniFile& xml) {
        writeListSection(xml, QStringLiteral("/ShinseiGyoshuJoho_Tatemono"),
                         QStringLiteral("ShinseiGyoshuList_Tatemono"),
                         {{{QStringLiteral("ShinseiFlag"), QStringLiteral("○")},
                           {QStringLiteral("No1"), QStringLiteral("043")}},
                          {{QStringLiteral("ShinseiFlag"), QStringLiteral(" ")},
                           {QStringLiteral("No1"), QStringLiteral("6")}},
                          {{QStringLiteral("ShinseiFlag"), QStringLiteral("○")},
                           {QStringLiteral("No1"), QStringLiteral("10")}}});
    });
    m_printer.T1600_Shinseisho1();
    EXPECT_EQ(tickedRows(), (QList<int>{5, 16}));
}

TEST_F(T1600, SalesRowsReadTheirRowIdsFromTheList)
{
    m_printer.T1600_Shinseisho1();
    // Row r at 590 + 85r; the entry's amount of RowID n is n × 1000 + 345, RowID 3 is "0".
    const struct
    {
        int row;
        const char* text;
    } cases[] = {{0, "1,345"}, {2, "<nothing>"}, {5, "6,345"},  {6, "17,345"},
                 {7, "7,345"}, {13, "13,345"},   {14, "18,345"}};
    for (const auto& k : cases)
        EXPECT_EQ(textAt("TextRectRC", 1310, 1900, 590 + 85 * k.row, 675 + 85 * k.row, 4),
                  QString::fromUtf8(k.text))
            << k.row;
    EXPECT_EQ(textAt("TextRectCC", 500, 600, 390, 430, 4), QStringLiteral("35"));
    EXPECT_EQ(textAt("TextRectJust", 320, 700, 450, 490, 4), QStringLiteral("令和7年4月1日"));
    EXPECT_EQ(textAt("TextRectJust", 760, 1140, 450, 490, 4), QStringLiteral("令和8年3月31日"));
    // RowIDs 14 to 16 (totals) have no row.
    EXPECT_FALSE(drawnOn(4, QStringLiteral("14,345")));
    EXPECT_FALSE(drawnOn(4, QStringLiteral("16,345")));
}

TEST_F(T1600, ContractsOfTheFirstTwoTypesInTheUsersOrder)
{
    // The entry: ten of type 6, three of 13, two of 7.
    m_printer.T1600_Shinseisho1();
    EXPECT_EQ(textAt("TextRectLC", 540, 1900, 400, 460, 5), QStringLiteral("清掃業"));
    EXPECT_EQ(textAt("TextRectLC", 540, 1900, 1520, 1580, 5), QStringLiteral("空調設備保守管理業"));
    const QStringList first = contractNames(0);
    ASSERT_EQ(first.size(), 9);
    EXPECT_EQ(first.at(0), QStringLiteral("業務6-1 市道中央線測量設計業務"));
    EXPECT_EQ(first.at(8), QStringLiteral("業務6-9 市道中央線測量設計業務　ほか 1 件"));
    // The second block: three contracts, and the third type's two counted on its last row
    // under the type's name, so that they do not read as more of the second type.
    const QStringList second = contractNames(1);
    EXPECT_EQ(second, (QStringList{QStringLiteral("業務13-1 市道中央線測量設計業務"),
                                   QStringLiteral("業務13-2 市道中央線測量設計業務"),
                                   QStringLiteral("業務13-3 市道中央線測量設計業務"),
                                   QStringLiteral("ほか 警備業 2 件")}));
    EXPECT_TRUE(drawnOn(5, QStringLiteral("1,234")));
    EXPECT_TRUE(drawnOn(5, QStringLiteral("髙﨑&パートナーズ")));

    // A full second block with its own rest, and two types without a block (one whose
    // code the master list does not name): each counted apart, fitted into the last row.
    QList<CategoryWork> works = numberedWorks(QStringLiteral("6"), 1);
    works += numberedWorks(QStringLiteral("13"), 11);
    works += numberedWorks(QStringLiteral("7"), 2);
    works += numberedWorks(QStringLiteral("98"), 1);
    setWorks(works);
    m_printer.T1600_Shinseisho1();
    const QStringList full = contractNames(1);
    ASSERT_EQ(full.size(), 9);
    EXPECT_TRUE(full.at(8).endsWith(QStringLiteral("　ほか 2 件　ほか 警備業 2 件、98 1 件")))
        << full.at(8).toStdString();
}

TEST_F(T1600, ContractCapacityAtTheBoundary)
{
    const struct
    {
        int count;
        int rows;
        bool more;
    } cases[] = {{9, 9, false}, {10, 9, true}, {0, 0, false}};
    for (const auto& k : cases) {
        setWorks(numberedWorks(QStringLiteral("8"), k.count));
        m_printer.T1600_Shinseisho1();
        const QStringList names = contractNames(0);
        EXPECT_EQ(names.size(), k.rows) << k.count;
        EXPECT_EQ(textsOn(5).join(u'\n').contains(QStringLiteral("ほか")), k.more) << k.count;
        EXPECT_TRUE(contractNames(1).isEmpty());
    }
}
