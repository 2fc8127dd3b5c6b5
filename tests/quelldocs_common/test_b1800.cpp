// The goods application form: three pages always, the marks of page 2 by goods code, the
// figures of page 3.
#include "QuellDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

const QString kGoodsTypes = QStringLiteral("/ShinseiGyoshuJoho_Buppin");
const QString kGoodsTypesList = QStringLiteral("ShinseiGyoshuList_Buppin");

// No1 is the first character of the code, so "252" gives "2", "0101" gives "0" and "abc" gives
// "a".
QuellRow wish(const QString& No2, const QString& flag = QStringLiteral("○"))
{
    return {{QStringLiteral("ShinseiFlag"), flag},
            {QStringLiteral("No1"), No2.left(1)},
            {QStringLiteral("No2"), No2}};
}

class QuellGoodsForm : public QuellDocTest
{
protected:
    // The marks of page 2 as (x1, y1, text).
    QList<QList<int>> marks() const
    {
        QList<QList<int>> out;
        // Only page-2 TextRectCC cells exactly 100 wide and 31 high count as marks. Just their
        // top-left corner is kept.
        for (const auto& e : ops(QStringLiteral("TextRectCC"), 2)) {
            if (e.x2 - e.x1 == 100 && e.y2 - e.y1 == 31)
                out << QList<int>{e.x1, e.y1};
        }
        return out;
    }
    // The ellipses of page 1 as (centre x, width).
    QList<QList<int>> circles() const
    {
        QList<QList<int>> out;
        // Each ellipse is recorded as its integer centre x and its width, so x1 200 and x2 350
        // give (275, 150).
        for (const auto& e : ops(QStringLiteral("Ellipse"), 1))
            out << QList<int>{(e.x1 + e.x2) / 2, e.x2 - e.x1};
        return out;
    }
};

} // namespace

TEST_F(QuellGoodsForm, ThreePagesWithOrWithoutAWorkingCopy)
{
    // The first print comes before any useEntry call and must still give three landscape pages
    // with no circles.
    m_printer.B1800_Shinseisho1();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>(3, poLandscape));
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(markOn(p)) << p;
    EXPECT_EQ(
        m_canvas.find(QStringLiteral("一般競争（指名競争）参加資格審査申請書（物品製造等）"))->page,
        1);
    EXPECT_EQ(m_canvas.find(QStringLiteral("101 衣料・その他繊維製品類"))->page, 2);
    EXPECT_EQ(m_canvas.find(QStringLiteral("599 その他物品の買受け"))->page, 2);
    EXPECT_EQ(m_canvas.find(QStringLiteral("自己資本額"))->page, 3);
    EXPECT_TRUE(circles().isEmpty());

    // With the filled entry the page count stays three, and the applicant's details appear on page
    // 1.
    useEntry();
    m_printer.B1800_Shinseisho1();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    EXPECT_EQ(m_canvas.find(QStringLiteral("クエル建設株式会社 本店"))->page, 1);
    EXPECT_TRUE(m_canvas.find(QStringLiteral("　令和9・10年度における物品の製造等に係る競争に参加す"
                                             "る資格の審査を申請します。")));
}

// A code's row is fixed by the form; a blank flag is no wish; an unknown code has no row.
TEST_F(QuellGoodsForm, Page2MarksTheWishedGoodsByCode)
{
    useEntry();
    const struct
    {
        const char* code;
        const char* flag;
        QList<QList<int>> expected;
    } cases[] = {
        {"101", "○", {{150, 293}}},
        {"133", "○", {{150, 293 + 32 * 31}}},
        {"199", "○", {{150, 293 + 33 * 31}}},
        {"252", "○", {{840, 293 + 51 * 31}}},
        {"299", "○", {{840, 293 + 52 * 31}}},
        {"347", "○", {{1530, 293 + 46 * 31}}},
        {"399", "○", {{1530, 293 + 47 * 31}}},
        {"406", "○", {{2220, 293 + 5 * 31}}},
        {"499", "○", {{2220, 293 + 6 * 31}}},
        {"501", "○", {{2220, 293 + 21 * 31}}},
        {"599", "○", {{2220, 293 + 23 * 31}}},
        {"0101", "○", {{150, 293}}},
        {"134", "○", {}},
        {"500", "○", {}},
        {"abc", "○", {}},
        {"101", " ", {}},
        {"101", "", {}},
    };
    // setList replaces the whole list with one row on each pass, so the cases do not affect one
    // another.
    for (const auto& c : cases) {
        setList(kGoodsTypes, kGoodsTypesList,
                {wish(QString::fromLatin1(c.code), QString::fromUtf8(c.flag))});
        m_printer.B1800_Shinseisho1();
        EXPECT_EQ(marks(), c.expected) << c.code << " [" << c.flag << "]";
    }
    // The fixture's list: flagged 101, 123, 201, 399, 406, 599; blank 105 and 133; 134.
    useEntry();
    m_printer.B1800_Shinseisho1();
    // Six marks: the six flagged known codes. The blank flags and the unknown 134 add none.
    EXPECT_EQ(marks().size(), 6);
}

TEST_F(QuellGoodsForm, Page1CirclesTheChosenCodesOnly)
{
    const struct
    {
        const char* teiki;
        const char* shinki;
        const char* kojin;
        QList<QList<int>> expected;
    } cases[] = {
        {"1", "2", "1", {{275, 145}, {875, 145}, {1125, 145}}},
        {"2", "1", "2", {{450, 195}, {725, 145}, {1275, 145}}},
        {"3", "", "9", {}},
    };
    for (const auto& c : cases) {
        // Each case calls useEntry again, so the three flags are overridden on a fresh working
        // copy.
        useEntry({{"TeikiZuijiFlag", QString::fromLatin1(c.teiki)},
                  {"ShinkikeizokuFlag", QString::fromLatin1(c.shinki)},
                  {"KojinHojinKubun", QString::fromLatin1(c.kojin)}});
        m_printer.B1800_Shinseisho1();
        EXPECT_EQ(circles(), c.expected) << c.teiki << c.shinki << c.kojin;
    }
    // Missing flags circle the first items.
    useEntry();
    // All three flags are removed from the root before printing.
    for (const char* key : {"TeikiZuijiFlag", "ShinkikeizokuFlag", "KojinHojinKubun"})
        removeNode(QStringLiteral("/"), QString::fromLatin1(key));
    m_printer.B1800_Shinseisho1();
    EXPECT_EQ(circles(), (QList<QList<int>>{{275, 145}, {725, 145}, {1125, 145}}));
}

TEST_F(QuellGoodsForm, Page1PrintsTheApplicantInItsBoxes)
{
    useEntry();
    m_printer.B1800_Shinseisho1();
    // The postal code "9120034" prints in two fitted boxes, its first 3 digits and its last 4.
    const auto fit = ops(QStringLiteral("TextRectFit"));
    ASSERT_EQ(fit.size(), 2);
    EXPECT_EQ(fit[0].text, QStringLiteral("912"));
    EXPECT_EQ(entryBox(fit[0]), QList<int>({570, 690, 950, 1000}));
    EXPECT_EQ(fit[1].text, QStringLiteral("0034"));
    EXPECT_EQ(entryBox(fit[1]), QList<int>({730, 890, 950, 1000}));
    const auto date = m_canvas.find(QStringLiteral("令和 9 年 1 月 15 日"));
    ASSERT_TRUE(date);
    EXPECT_EQ(entryBox(*date), QList<int>({350, 850, 720, 760}));
    const auto tel = m_canvas.find(QStringLiteral("0776-12-3456"));
    ASSERT_TRUE(tel);
    EXPECT_EQ(tel->y1, 1800);
    // The contact's telephone and mail address are not on this form.
    EXPECT_FALSE(m_canvas.find(QStringLiteral("0776-12-3458")));
    EXPECT_FALSE(m_canvas.find(QStringLiteral("info@quell-kensetsu.example.jp")));

    // A six-digit postal code draws no fitted boxes at all.
    useEntry({{"Yubimbango", "912003"}});
    m_printer.B1800_Shinseisho1();
    EXPECT_TRUE(ops(QStringLiteral("TextRectFit")).isEmpty());
}

TEST_F(QuellGoodsForm, Page3PrintsTheFiguresButNotIntoStruckCells)
{
    useEntry();
    m_printer.B1800_Shinseisho1();
    const QStringList page3 = textsOn(3);
    for (const char* text :
         {"令和6年4月から", "令和6年9月まで", "令和8年3月まで", "120,500", "218,500", "60,000",
          "192,345", "-4,000", "441,900", "298,700", "147.9", "35", "49"})
        EXPECT_TRUE(page3.contains(QString::fromUtf8(text))) << text;
    // Zogengaku_Kurikoshikin (777) belongs to a struck cell; the second track-record item
    // (999) has no row.
    EXPECT_FALSE(page3.contains(QStringLiteral("777")));
    EXPECT_FALSE(page3.contains(QStringLiteral("999")));
    // Zero prints as 0 ("#,##0").
    EXPECT_TRUE(page3.contains(QStringLiteral("0")));

    // Periods that are no dates print the templates.
    {
        // The block ends this TXMLIniFile's life before the printer reads the working copy. The
        // empty end date is written as an empty value.
        TXMLIniFile xml(workingCopy());
        xml.OpenNode(QStringLiteral("/JissekiSokatsuJoho_Buppin"), false);
        xml.WriteString(QStringLiteral("EigyonendoKaishi1"), QStringLiteral("未定"));
        xml.WriteString(QStringLiteral("EigyonendoShuryo1"), QString());
        xml.UpdateFile();
    }
    m_printer.B1800_Shinseisho1();
    EXPECT_TRUE(textsOn(3).contains(QStringLiteral("令和　年　月から")));
    EXPECT_TRUE(textsOn(3).contains(QStringLiteral("令和　年　月まで")));
}
