// B1800 申請書 (goods): three pages whatever the data; the categories wished for with their
// business kinds, the company figures and the main contracts.
#include "GtbDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

class B1800 : public GtbDocTest
{
protected:
    void SetUp() override { useBuppin(); }

    // Rows (from 0) of page 2 with the applied mark.
    QList<int> appliedRows() const
    {
        QList<int> rows;
        for (const auto& e : onPage(2, QStringLiteral("TextRectCC"))) {
            if (e.text == u"○" && e.x1 == 260)
                rows << (e.y1 - 374) / 74;
        }
        return rows;
    }
    // The filled business-kind boxes (0 … 4) of a row of page 2.
    QList<int> filledKinds(int row) const
    {
        const int kindX[] = {700, 800, 925, 1100, 1275};
        QList<int> kinds;
        for (const auto& e : onPage(2, QStringLiteral("TextOutCC"))) {
            if (e.text != u"■" || e.y1 != (374 + 74 * row + 374 + 74 * row + 37) / 2)
                continue;
            for (int k = 0; k < 5; ++k) {
                if (e.x1 == kindX[k])
                    kinds << k;
            }
        }
        return kinds;
    }
    int emptyBoxes(int row) const
    {
        int n = 0;
        for (const auto& e : onPage(2, QStringLiteral("TextOutCC")))
            n += e.text == u"□" && e.y1 == (374 + 74 * row + 374 + 74 * row + 37) / 2;
        return n;
    }
    void setKinds(const QList<KeyValueList>& items)
    {
        edit([&](TXMLIniFile& xml) {
            writeListSection(xml, QStringLiteral("/ShinseiGyoshuJoho_Buppin"),
                             QStringLiteral("ShinseiGyoshuList_Buppin"), items);
        });
    }
};

} // namespace

TEST_F(B1800, AlwaysThreePages)
{
    m_printer.B1800_Shinseisho();
    EXPECT_EQ(m_canvas.PageCount(), 3);
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(markOn(p));

    QFile::remove(m_install.dm().TemporaryfilePath());
    m_printer.B1800_Shinseisho();
    EXPECT_EQ(m_canvas.PageCount(), 3);
    EXPECT_TRUE(drawnOn(2, QStringLiteral("２　参加を希望する業種")));
    EXPECT_TRUE(drawnOn(3, QStringLiteral("（４）使用する印鑑")));
    EXPECT_TRUE(appliedRows().isEmpty());
}

TEST_F(B1800, ApplicationPageHeadingsAndDelegate)
{
    m_printer.B1800_Shinseisho();
    EXPECT_TRUE(drawnOn(1, QStringLiteral("令和9・10年度物品購入等競争入札参加資格審査申請書")));
    EXPECT_TRUE(drawnOn(1, QStringLiteral(" １　住所・氏名等（本人）")));
    EXPECT_TRUE(drawnOn(
        1, QStringLiteral(" *代理人を選任したときは代理人について下表に記載してください。")));
    EXPECT_EQ(textAt("TextRectLC", 470, 1900, 2000, 2140),
              QStringLiteral("髙﨑&ヴェルマー株式会社 Tarsel営業所"));
    setRoot(QStringLiteral("DairininFlag"), QString());
    m_printer.B1800_Shinseisho();
    EXPECT_EQ(textAt("TextRectLC", 470, 1900, 2000, 2140), QStringLiteral("<nothing>"));
}

TEST_F(B1800, CategoriesByPositionWithTheBlankPickRule)
{
    // Applied every fourth (0, 4, …, 32); row 1 holds a blank pick with a sales mark and
    // products, which must not print.
    m_printer.B1800_Shinseisho();
    EXPECT_EQ(appliedRows(), (QList<int>{0, 4, 8, 12, 16, 20, 24, 28, 32}));
    EXPECT_EQ(filledKinds(0), (QList<int>{0, 1}));
    EXPECT_EQ(filledKinds(8), (QList<int>{0, 1, 3}));
    EXPECT_EQ(filledKinds(12), (QList<int>{1, 4}));
    EXPECT_TRUE(filledKinds(1).isEmpty());
    EXPECT_EQ(filledKinds(4), QList<int>{1}); // Eigyokubun3 " " is no choice
    EXPECT_FALSE(drawnOn(2, QStringLiteral("取扱品目2：事務用品、清掃用具")));
    // A category not applied for still shows its five empty boxes.
    EXPECT_EQ(emptyBoxes(1), 5);
    EXPECT_EQ(textAt("TextRectLC", 1360, 1980, 374, 411, 2),
              QStringLiteral("髙﨑&商事（株） 特約店"));
    EXPECT_EQ(textAt("TextRectLC", 330, 1980, 411, 448, 2),
              QStringLiteral("取扱品目1：事務用品、清掃用具"));
    // Numbered 1 to 33 with the form's names.
    EXPECT_EQ(textAt("TextRectCC", 215, 260, 374 + 74 * 32, 448 + 74 * 32, 2),
              QStringLiteral("33"));
    EXPECT_TRUE(drawnOn(2, QStringLiteral("企画展示広告・映画・室内デザイン類")));
}

TEST_F(B1800, OnlyTheFirstThirtyThreeItems)
{
    QList<KeyValueList> items;
    for (int e = 0; e < 35; ++e)
        items << KeyValueList{{QStringLiteral("ShinseiFlag"), QStringLiteral("○")},
                              {QStringLiteral("No1"), QString::number(e + 1)}};
    setKinds(items);
    m_printer.B1800_Shinseisho();
    EXPECT_EQ(appliedRows().size(), 33);
    EXPECT_EQ(appliedRows().last(), 32);
}

TEST_F(B1800, CompanyFiguresAndContracts)
{
    m_printer.B1800_Shinseisho();
    // 役員, 販売員, 製造員, 事務員, その他, 計 from YakuinSu, Shokuinsu2, 1, 3, 4, GokeiSu.
    const char* const counts[] = {"5", nullptr, "35", "8", "4", "47"};
    for (int k = 0; k < 6; ++k) {
        const int x = 420 + 248 * k;
        const QStringList texts = textsAt("TextRectRC", x + 10, x + 248 - 55, 630, 730, 3);
        EXPECT_EQ(texts, counts[k] ? QStringList{QString::fromUtf8(counts[k])} : QStringList{})
            << k;
    }
    EXPECT_EQ(textAt("TextRectFit", 680, 1080, 330, 430, 3), QStringLiteral("1991"));
    // Eight contract rows; the ninth is counted on the last.
    QStringList names;
    for (int j = 0; j < 8; ++j)
        names << textsWithin(180, 1040, 930 + 80 * j, 1010 + 80 * j, 3).join(QString());
    EXPECT_EQ(names.first(), QStringLiteral("業務1-1 市道中央線測量設計業務"));
    EXPECT_EQ(names.last(), QStringLiteral("業務1-8 市道中央線測量設計業務　ほか 1 件"));
    EXPECT_EQ(textAt("TextRectRC", 1610, 1895, 930, 1010, 3), QStringLiteral("1,234"));
    EXPECT_TRUE(drawnOn(
        3, QStringLiteral("*社印及び代表者印を使用している場合は両方とも押印してください。")));
}
