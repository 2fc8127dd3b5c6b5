// G1100 申請書 (consultants): the applicant and delegate blocks, the services applied for with
// the blank-pick rule, the registrations with "ほか n 件", and values printed unescaped.
#include "GtbDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

class G1100 : public GtbDocTest
{
protected:
    // Each test starts from the filled consultant entry, written into the working copy.
    void SetUp() override { useGyomu(); }

    // The rows of the services part that carry a mark, from 0.
    QList<int> markedServiceRows() const
    {
        QList<int> rows;
        // A mark is found by its text and the 250–320 column. Rows are 70 high from y 2150, so a
        // mark at y 2290 is row (2290 - 2150) / 70 = 2.
        for (const auto& e : m_canvas.withText(QStringLiteral("○"), QStringLiteral("TextRectCC"))) {
            if (e.x1 == 250 && e.x2 == 320)
                rows << (e.y1 - 2150) / 70;
        }
        return rows;
    }

    void writeRegistrations(const QList<QStringList>& rows)
    {
        // Each row must hold at least three strings: name, number and date, in that order.
        edit([&](TXMLIniFile& xml) {
            QList<KeyValueList> items;
            for (const QStringList& r : rows)
                items << KeyValueList{{QStringLiteral("TorokuMei"), r.at(0)},
                                      {QStringLiteral("TorokuNo"), r.at(1)},
                                      {QStringLiteral("Torokunengappi"), r.at(2)}};
            // writeListSection rewrites the section whole, so the entry's earlier registrations
            // are dropped.
            writeListSection(xml, QStringLiteral("/TorokuKyokaNoJoho_Gyomu"),
                             QStringLiteral("TorokuKyokaNoList_Gyomu"), items);
        });
    }
};

} // namespace

TEST_F(G1100, FilledEntryPrintsTitleApplicantAndContact)
{
    m_printer.G1100_Shinseisho();
    // ASSERT stops the test on a wrong page count, because every box check below reads page 1.
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    EXPECT_TRUE(markOn(1));
    // Each row gives an operation, its exact box and the text expected there. textAt joins several
    // hits with "|", so a box drawn twice fails as well.
    const struct
    {
        const char* op;
        int x1, x2, y1, y2;
        const char* text;
    } expected[] = {
        {"TextRectRT", 1450, 1900, 730, 770, "令和 9 年 1 月 15 日"},
        {"TextRectLC", 470, 1900, 1150, 1190, "タカサキアンドヴェルマー ホンテン"},
        // The trade name keeps "&" and 髙﨑 as typed.
        {"TextRectLC", 470, 1900, 1190, 1280, "髙﨑&ヴェルマー株式会社 本店"},
        {"TextRectLC", 470, 1900, 1280, 1320, "ヤマダ　タロウ"},
        {"TextRectLC", 470, 1800, 1320, 1400, "代表取締役 山田　太郎"},
        {"TextRectLC", 470, 740, 1400, 1450, "〒987-0123"},
        {"TextRectLC", 1000, 1320, 1400, 1450, "0123-45-6789"},
        {"TextRectLC", 1570, 1900, 1400, 1450, "0123-45-6790"},
        {"TextRectLC", 470, 1900, 1450, 1500, "info@velmar-kensetsu.example.jp"},
        {"TextRectLC", 600, 1270, 2750, 2790, "総務部総務課"},
        {"TextRectLC", 600, 1270, 2790, 2830, "鈴木　花子"},
        {"TextRectLC", 1410, 1900, 2750, 2790, "0123-45-6789"},
    };
    for (const auto& p : expected)
        EXPECT_EQ(textAt(p.op, p.x1, p.x2, p.y1, p.y2), QString::fromUtf8(p.text))
            << p.op << " " << p.x1 << "," << p.y1;
    EXPECT_TRUE(
        drawnOn(1, QStringLiteral("令和9・10年度測量・建設ｺﾝｻﾙﾀﾝﾄ等競争入札参加資格審査申請書")));
    EXPECT_TRUE(drawnOn(1, QStringLiteral("（あて先）Velmar市長")));
    EXPECT_TRUE(drawnOn(1, QStringLiteral(" ◇住所・氏名等（本人）")));
    EXPECT_TRUE(drawnOn(1, QStringLiteral(" ◆代理人を選任した場合")));
    EXPECT_TRUE(drawnOn(1, QStringLiteral("資格審査を申請する業務")));
    // Joining every text on the page checks that no escaped ampersand appears anywhere, not only
    // in the boxes listed above.
    EXPECT_FALSE(textsOn(1).join(u'\n').contains(QStringLiteral("&amp;")));
}

TEST_F(G1100, DelegateBlockOnlyWithTheFlag)
{
    const struct
    {
        const char* flag;
        bool filled;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {" 1", false}};
    // Only exactly "1" fills the delegate block. "0", an empty value and " 1" with a leading space
    // all leave just the captions.
    for (const auto& k : cases) {
        setRoot(QStringLiteral("DairininFlag"), QString::fromUtf8(k.flag));
        m_printer.G1100_Shinseisho();
        const QString name = textAt("TextRectLC", 470, 1900, 1780, 1850);
        const QString post = textAt("TextRectLC", 470, 740, 1980, 2030);
        if (k.filled) {
            EXPECT_EQ(name, QStringLiteral("髙﨑&ヴェルマー株式会社 Tarsel営業所")) << k.flag;
            EXPECT_EQ(post, QStringLiteral("〒987-0456")) << k.flag;
            EXPECT_EQ(textAt("TextRectLC", 470, 1900, 1730, 1770),
                      QStringLiteral("タカサキアンドヴェルマー タルセルエイギョウショ"));
        } else {
            // Captions only: the stale office stays unnamed.
            EXPECT_EQ(name, QStringLiteral("<nothing>")) << k.flag;
            EXPECT_EQ(post, QStringLiteral("<nothing>")) << k.flag;
            // The whole page is searched, so the delegate's office name may not appear in any
            // other box either.
            EXPECT_FALSE(textsOn(1).join(u'\n').contains(QStringLiteral("Tarsel"))) << k.flag;
        }
        // Whatever the flag, the caption beside the name box is drawn exactly once.
        EXPECT_EQ(textsAt("TextRectCC", 170, 460, 1780, 1850).size(), 1) << "caption " << k.flag;
    }
}

TEST_F(G1100, PostcodeOnlyWithSevenCharacters)
{
    const struct
    {
        const char* code;
        const char* printed;
    } cases[] = {{"9870123", "〒987-0123"},
                 {"987012", "〒      -"},
                 {"", "〒      -"},
                 {"98701234", "〒      -"}};
    // Only a seven-character code is split three and four after 〒: 9870123 prints as 〒987-0123.
    // Six, eight or no characters give the blank template.
    for (const auto& k : cases) {
        setRoot(QStringLiteral("Yubimbango"), QString::fromUtf8(k.code));
        m_printer.G1100_Shinseisho();
        EXPECT_EQ(textAt("TextRectLC", 470, 740, 1400, 1450), QString::fromUtf8(k.printed))
            << k.code;
    }
}

TEST_F(G1100, ServicesMarkedOnlyWhenChosenAndNotBlank)
{
    // The entry: 1 ○, 2 ○, 3 " ", 4 "", 5 ○, 42 ○.
    m_printer.G1100_Shinseisho();
    // Numbers 3 (flag " ") and 4 (empty flag) are blank picks, so they get no mark.
    EXPECT_EQ(markedServiceRows(), (QList<int>{0, 1, 4, 6}));

    // Numbers compare as numbers; number 0 never marks the unlabelled row.
    edit([](TXMLIniFile& xml) {
        // The numbers compare as numbers, so "03" marks row 2. "0" marks nothing, and a flag of
        // two spaces counts as blank.
        writeListSection(xml, QStringLiteral("/ShinseiGyoshuJoho_Gyomu"),
                         QStringLiteral("ShinseiGyoshuList_Gyomu"),
                         {{{QStringLiteral("ShinseiFlag"), QStringLiteral("○")},
                           {QStringLiteral("No1"), QStringLiteral("03")}},
                          {{QStringLiteral("ShinseiFlag"), QStringLiteral("○")},
                           {QStringLiteral("No1"), QStringLiteral("0")}},
                          {{QStringLiteral("ShinseiFlag"), QStringLiteral("  ")},
                           {QStringLiteral("No1"), QStringLiteral("4")}}});
    });
    m_printer.G1100_Shinseisho();
    EXPECT_EQ(markedServiceRows(), QList<int>{2});
}

TEST_F(G1100, NamedRegistrationsInTheirRows)
{
    m_printer.G1100_Shinseisho();
    // First registration row: the number is wrapped as 第 … 号 and the date is converted to the
    // Japanese era.
    EXPECT_EQ(textAt("TextRectCC", 1280, 1530, 2150, 2220), QStringLiteral("第 (7)-12345 号"));
    EXPECT_EQ(textAt("TextRectCC", 1550, 1900, 2150, 2220), QStringLiteral("平成 31 年 4 月 1 日"));
    // 地質業者 is listed without a number: the template.
    EXPECT_EQ(textAt("TextRectCC", 1280, 1530, 2360, 2430), QStringLiteral("第   号"));
    // A row without a number prints the form's blank date template as well.
    EXPECT_EQ(textAt("TextRectCC", 1550, 1900, 2360, 2430), QStringLiteral("令和　年　月　日"));
    // The registration page names it 補償関係コンサルタント.
    EXPECT_EQ(textAt("TextRectCC", 1280, 1530, 2430, 2500), QStringLiteral("第 補02第345 号"));
}

TEST_F(G1100, OtherRegistrationsTwoRowsThenTheRestCounted)
{
    // Every row shares this date, which prints as 令和 2 年 1 月 10 日.
    const QString date = QStringLiteral("2020/01/10");
    const struct
    {
        int others;
        const char* secondDate; // on the second row's date
    } cases[] = {{1, nullptr},
                 {2, "令和 2 年 1 月 10 日"},
                 {3, "令和 2 年 1 月 10 日　ほか 1 件"},
                 {7, "令和 2 年 1 月 10 日　ほか 5 件"}};
    // The first other registration goes in the row at 2570 and the second in the row at 2640. From
    // the third on they are only counted, so 7 others print 第 X2 号 with "ほか 5 件" after the second
    // date.
    for (const auto& k : cases) {
        QList<QStringList> rows = {{QStringLiteral("測量"), QStringLiteral("1"), date},
                                   // no number: not an "other" registration
                                   {QStringLiteral("不動産鑑定業者"), QString(), date}};
        for (int i = 1; i <= k.others; ++i)
            rows << QStringList{QStringLiteral("その他%1").arg(i), QStringLiteral("X%1").arg(i),
                                date};
        // The list is rewritten whole, so each case holds only its own rows.
        writeRegistrations(rows);
        m_printer.G1100_Shinseisho();
        EXPECT_EQ(textAt("TextRectCC", 1280, 1530, 2570, 2640), QStringLiteral("第 X1 号"))
            << k.others;
        EXPECT_EQ(textAt("TextRectLC", 1010, 1260, 2570, 2640), QStringLiteral("その他1"));
        if (!k.secondDate) {
            // With a single other registration, the second row stays empty.
            EXPECT_EQ(textAt("TextRectCC", 1280, 1530, 2640, 2710), QStringLiteral("<nothing>"));
            continue;
        }
        EXPECT_EQ(textAt("TextRectCC", 1280, 1530, 2640, 2710), QStringLiteral("第 X2 号"))
            << k.others;
        // The counted rest is fitted into the date box of the last row.
        const QStringList second = textsWithin(1550, 1900, 2640, 2710);
        EXPECT_EQ(second, QStringList{QString::fromUtf8(k.secondDate)}) << k.others;
        // The third and later numbers are never drawn, only counted.
        EXPECT_FALSE(drawnOn(1, QStringLiteral("第 X3 号")));
    }
}

TEST_F(G1100, WithoutTheWorkingCopyOnlyTheForm)
{
    // Without the working copy, one page of the blank form is printed, with no marks and not even
    // the postcode template.
    QFile::remove(m_install.dm().TemporaryfilePath());
    m_printer.G1100_Shinseisho();
    EXPECT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(drawnOn(1, QStringLiteral("商号又は名称")));
    EXPECT_FALSE(drawnOn(1, QStringLiteral("○")));
    EXPECT_EQ(textAt("TextRectLC", 470, 740, 1400, 1450), QStringLiteral("<nothing>"));
}
