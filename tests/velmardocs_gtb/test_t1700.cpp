// T1700 申請書2 (building management, landscape): the staff by office and type, and the
// qualified staff ten to a page with each person's own marks.
#include "GtbDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

class T1700 : public GtbDocTest
{
protected:
    void SetUp() override { useTatemono(); }

    void setStaff(const QList<CategoryStaff>& staff)
    {
        edit([&](TXMLIniFile& xml) { writeStaff(xml, QStringLiteral("Tatemono"), staff); });
    }
    // The qualification columns (1 … 21) marked in a staff row of a page.
    QList<int> markedColumns(int page, int row) const
    {
        QList<int> columns;
        const int top = 800 + 100 * row;
        for (const auto& e : onPage(page, QStringLiteral("TextRectCC"))) {
            if (e.text == u"○" && e.y1 == top)
                columns << (e.x1 - 560) / 88 + 1;
        }
        return columns;
    }
    // A count of page 1: type column i (0 … 17), line k (0 … 3).
    // The count of item i on line k of the head office's row: right-aligned in its cell,
    // or fitted into it when wider.
    QString count(int i, int k) const
    {
        const int right = 1140 + 87 * (i + 1);
        const int y = 830 + 45 * k;
        const QString text = textAt("TextRectRC", right - 87 + 3, right - 8, y, y + 45);
        return text != u"<nothing>" ? text
                                    : textAt("TextRectJust", right - 87 + 3, right - 8, y, y + 45);
    }
};

CategoryStaff person(const QString& name, const QStringList& codes, const QString& type = {})
{
    CategoryStaff s;
    s.Shimei = name;
    s.Seinengappi = QStringLiteral("1970/01/01");
    s.GyoshuNo1 = type;
    s.codes = codes;
    return s;
}

} // namespace

TEST_F(T1700, OneStaffPagePerTenStaff)
{
    const struct
    {
        int staff;
        int pages;
    } cases[] = {{0, 1}, {1, 2}, {10, 2}, {11, 3}, {21, 4}};
    for (const auto& k : cases) {
        setStaff(numberedStaff(k.staff, {QStringLiteral("1")}));
        m_printer.T1700_Shinseisho2();
        EXPECT_EQ(m_canvas.PageCount(), k.pages) << k.staff;
        for (const KvOrientation o : m_canvas.pageOrientations())
            EXPECT_EQ(o, poLandscape);
        if (k.staff > 10) {
            // Numbering runs on over the pages.
            EXPECT_EQ(textAt("TextRectCC", 100, 170, 800, 900, 3), QStringLiteral("11"));
        }
    }
}

TEST_F(T1700, EachPersonGetsOnlyTheirOwnMarks)
{
    setStaff({person(QStringLiteral("髙﨑　&一"), {QStringLiteral("001"), QStringLiteral("999")},
                     QStringLiteral("40")),
              person(QStringLiteral("二人目"),
                     {QStringLiteral("7"), QStringLiteral("007"), QStringLiteral("20")}),
              person(QStringLiteral("三人目"), {}),
              person(QStringLiteral("四人目"), {QStringLiteral("021"), QStringLiteral("abc")})});
    m_printer.T1700_Shinseisho2();
    ASSERT_EQ(m_canvas.PageCount(), 2);
    EXPECT_EQ(markedColumns(2, 0), (QList<int>{1, 21})); // 999 is その他
    EXPECT_EQ(markedColumns(2, 1), (QList<int>{7, 20})); // "7" and "007": one mark
    EXPECT_TRUE(markedColumns(2, 2).isEmpty());
    EXPECT_TRUE(markedColumns(2, 3).isEmpty()); // codes the form has no column for
    EXPECT_EQ(textAt("TextRectLC", 180, 550, 800, 900, 2), QStringLiteral("髙﨑　&一"));
    // The main business under 備考, named by the master.
    EXPECT_EQ(textsWithin(2418, 2860, 800, 900, 2),
              QStringList{QStringLiteral("その他の保守管理業")});
}

TEST_F(T1700, CountsOnTheHeadOfficeRowBracketsForTheTotals)
{
    m_printer.T1700_Shinseisho2();
    // Item i: Shokuinsu1 = i + 1, Shokuinsu2 = i + 2 on odd items, the last with 3 and 4.
    EXPECT_EQ(count(0, 0), QStringLiteral("1"));
    EXPECT_EQ(count(0, 1), QStringLiteral("(    )"));
    EXPECT_EQ(count(1, 1), QStringLiteral("(3)"));
    EXPECT_EQ(count(0, 2), QStringLiteral("<nothing>"));
    EXPECT_EQ(count(0, 3), QStringLiteral("(    )"));
    EXPECT_EQ(count(17, 0), QStringLiteral("18"));
    EXPECT_EQ(count(17, 2), QStringLiteral("3"));
    EXPECT_EQ(count(17, 3), QStringLiteral("(4)"));
    // At the data rows' height, as every count of the forms.
    int counts = 0;
    for (const auto& e : onPage(1)) {
        if (e.y1 >= 830 && e.y2 <= 1010 && e.x1 >= 1140 && !e.text.isEmpty()) {
            EXPECT_EQ(e.font.height, 30) << e.text.toStdString();
            ++counts;
        }
    }
    EXPECT_GT(counts, 18);
    EXPECT_TRUE(drawnOn(1, QStringLiteral("合計")));
    EXPECT_TRUE(drawnOn(1, QStringLiteral("樹木等の維持管理業")));
}

TEST_F(T1700, DelegateRowWithNameAddressAndTelephoneOnly)
{
    m_printer.T1700_Shinseisho2();
    EXPECT_EQ(textsWithin(200, 550, 1010, 1100).join(QString()),
              QStringLiteral("髙﨑&ヴェルマー株式会社 Tarsel営業所"));
    EXPECT_EQ(textAt("TextRectLC", 570, 990, 1145, 1190), QStringLiteral("TEL 0234-56-7890"));
    EXPECT_EQ(textAt("TextRectCC", 100, 190, 1010, 1190), QStringLiteral("2"));
    // No counts on the delegate's lines.
    for (int i = 0; i < 18; ++i) {
        const int right = 1140 + 87 * (i + 1);
        EXPECT_TRUE(textsWithin(right - 87, right, 1010, 1190).isEmpty()) << i;
    }

    setRoot(QStringLiteral("DairininFlag"), QStringLiteral("0"));
    m_printer.T1700_Shinseisho2();
    EXPECT_TRUE(textsWithin(100, 1000, 1010, 1190).isEmpty());
    EXPECT_EQ(textAt("TextRectLC", 570, 990, 965, 1010), QStringLiteral("TEL 0123-45-6789"));
}
