// 委任状 and 使用印鑑届: the principal and agent blocks, the agent only with DairininFlag
// "1", the period by category, the split name rows, and values kept inside their boxes.
#include "DarnowDocTest.h"

#include <QFile>

namespace {

// Sets the master's start and end of the period for each category, so each category prints a
// different period.
class DarnowAttorney : public DarnowDocTest
{
protected:
    DarnowAttorney()
    {
        m_install.setMasterValues({{"IninkikanKaishi-In-Koji", "2027/04/01"},
                                   {"IninkikanShuryo-In-Koji", "2029/03/31"},
                                   {"IninkikanKaishi-In-Gyomu", "2027/05/01"},
                                   {"IninkikanShuryo-In-Gyomu", "2029/04/30"},
                                   {"IninkikanKaishi-In-Buppin", "2027/07/01"},
                                   {"IninkikanShuryo-In-Buppin", "2029/06/30"}});
    }

    // The period line after "６．期間", or empty.
    QString period() const
    {
        // The period is the TextRectLC entry drawn in exactly this box.
        for (const auto& e : ops("TextRectLC")) {
            if (entryBox(e) == QList<int>({650, 1800, 2500, 2550}))
                return e.text;
        }
        return QString();
    }

    // The data texts of the agent's block (x from 770, y 1700–2180).
    QStringList agentTexts()
    {
        // Only texts starting at x 770–1800 and y 1700–2180 on page 1 count, minus those the form
        // draws without a working copy.
        return dataTextsIn([this] { m_printer.C0200_Ininjo(); }, 1, 770, 1800, 1700, 2180);
    }
};

} // namespace

TEST_F(DarnowAttorney, BothBlocksOfAFilledEntry)
{
    useEntry(DarnowEntryKind::Koji);
    m_printer.C0200_Ininjo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    EXPECT_TRUE(markOn(1));
    EXPECT_EQ(boxOf("令和 9 年 1 月 15 日"), QList<int>({1250, 1800, 500, 550}));
    EXPECT_EQ(
        dataTextsIn([this] { m_printer.C0200_Ininjo(); }, 1, 770, 1800, 850, 1330),
        QStringList({"912-0034", "Marsk県Darnow町本町二丁目３番地の４",
                     "株式会社ダーノウ総合建設 本社", "ダイヒョウトリシマリヤク キタムラ　マサヨシ",
                     "代表取締役 北村　正義", "0776-12-3456", "0776-12-3457"}));
    EXPECT_EQ(agentTexts(),
              QStringList({"912-0101", "Marsk県Darnow町港通り１番２号",
                           "株式会社ダーノウ総合建設 Darnow営業所", "ショチョウ ミナミダ　コウジ",
                           "所長 南田　浩二", "0776-98-7654", "0776-98-7655"}));
    EXPECT_EQ(period(), QStringLiteral("（　2027 年 4 月 1 日 ～ 2029 年 3 月 31 日 ）"));
}

// The delegate's fields stay in the file when the applicant answers 無: only the flag says
// there is an agent.
TEST_F(DarnowAttorney, TheAgentOnlyWithTheDelegateFlag)
{
    // None of these flag values prints the agent's data. The (受任者) caption and the principal's
    // name still print.
    for (const char* flag : {"0", "", " ", "2", "yes"}) {
        useEntry(DarnowEntryKind::Koji, {{"DairininFlag", QString::fromUtf8(flag)}});
        m_printer.C0200_Ininjo();
        EXPECT_TRUE(agentTexts().isEmpty())
            << "[" << flag << "] " << agentTexts().join(", ").toStdString();
        EXPECT_TRUE(m_canvas.find("(受任者)")) << flag;
        EXPECT_TRUE(m_canvas.find("代表取締役 北村　正義")) << flag;
    }
    useEntry(DarnowEntryKind::Koji);
    removeValue(QStringLiteral("DairininFlag"));
    m_printer.C0200_Ininjo();
    // With the key gone, the agent's data is left out, just as with 0.
    EXPECT_TRUE(agentTexts().isEmpty()) << "a missing flag is 0";
}

TEST_F(DarnowAttorney, PeriodByCategoryAndWithoutTheMaster)
{
    const struct
    {
        DarnowEntryKind kind;
        const char* expected;
    } cases[] = {
        {DarnowEntryKind::Koji, "（　2027 年 4 月 1 日 ～ 2029 年 3 月 31 日 ）"},
        {DarnowEntryKind::Gyomu, "（　2027 年 5 月 1 日 ～ 2029 年 4 月 30 日 ）"},
        {DarnowEntryKind::Buppin, "（　2027 年 7 月 1 日 ～ 2029 年 6 月 30 日 ）"},
    };
    for (const auto& c : cases) {
        useEntry(c.kind);
        m_printer.C0200_Ininjo();
        EXPECT_EQ(period(), QString::fromUtf8(c.expected));
    }
    // The entry is still the Buppin one from the last case. An undetermined start prints as
    // blanks, while the end still prints.
    m_install.setMasterValues({{"IninkikanKaishi-In-Buppin", "未定"}});
    m_printer.C0200_Ininjo();
    EXPECT_EQ(period(), QStringLiteral("（　　　　　年　　月　　日 ～ 2029 年 6 月 30 日 ）"));

    // Without the master file the period line is not drawn at all, but the title and the ６．期間
    // caption stay.
    ASSERT_TRUE(QFile::remove(m_install.dm().MasterfilePath()));
    m_printer.C0200_Ininjo();
    EXPECT_TRUE(period().isEmpty());
    EXPECT_TRUE(m_canvas.find("委　　　任　　　状　（物品等）")) << "the title stays";
    EXPECT_TRUE(m_canvas.find("６．期間"));
}

// Split rows: N 29 characters of 35 units, at most 1030 units a row.
TEST_F(DarnowAttorney, TradeNameRows)
{
    const struct
    {
        QString shogo;
        QList<QList<int>> boxes;
        QStringList rows;
    } cases[] = {
        // The trade name line adds " " and the office name "本社".
        // 30 characters: 29 in the first row, 1 in the second.
        {QString(27, QChar(0x3042)),
         {{770, 1785, 1030, 1065}, {770, 805, 1065, 1100}},
         {QString(27, QChar(0x3042)) + QStringLiteral(" 本"), QStringLiteral("社")}},
        // 60 characters: two halves of 30, each compressed into 1030 units.
        {QString(57, QChar(0x3042)),
         {{770, 1800, 1030, 1065}, {770, 1800, 1065, 1100}},
         {QString(30, QChar(0x3042)), QString(27, QChar(0x3042)) + QStringLiteral(" 本社")}},
        {QStringLiteral("短名"), {{770, 945, 1030, 1065}}, {QStringLiteral("短名 本社")}},
    };
    for (const auto& c : cases) {
        // HojinKubun is emptied, so the rows are expected to hold only ShogoMeisho, a space and
        // 本社.
        useEntry(DarnowEntryKind::Koji, {{"ShogoMeisho", c.shogo}, {"HojinKubun", ""}});
        m_printer.C0200_Ininjo();
        QList<QList<int>> boxes;
        QStringList rows;
        for (const auto& e : ops("TextRectJust")) {
            if (e.x1 == 770 && e.y1 >= 1030 && e.y1 < 1100) {
                boxes << entryBox(e);
                rows << e.text;
            }
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(boxes, c.boxes);
    }
}

// The address has two rows of 40 above the trade name: a longer one is squeezed into the
// second row instead of running into the name rows.
TEST_F(DarnowAttorney, ALongAddressStaysInItsTwoRows)
{
    const QString longAddress =
        QStringLiteral("本町二丁目３番地の４　ダーノウ中央ビジネスセンタービル東館１２階１２０１"
                       "号室　北側通用口　受付経由　総務部気付　入札担当者様宛");
    useEntry(DarnowEntryKind::Koji, {{"Choiki", longAddress}});
    for (auto routine :
         {&TDoc_Darnow_marsk::C0200_Ininjo, &TDoc_Darnow_marsk::C0300_Shiyoinkantodoke}) {
        (m_printer.*routine)();
        // The address rows start at y 920 and x 770 on the attorney form, and at y 2220 and x 1030
        // on the seal form. Two rows span 80 units.
        const int top = routine == &TDoc_Darnow_marsk::C0200_Ininjo ? 920 : 2220;
        QString drawn;
        for (const auto& e : m_canvas.entries()) {
            if (e.y1 >= top && e.y1 < top + 80 && e.x1 == (top == 920 ? 770 : 1030) &&
                (e.op == u"StringListOut" || e.op == u"TextRectJust"))
                drawn += e.text;
            // No StringListOut row may start in the 120 units below the two address rows.
            EXPECT_FALSE(e.op == u"StringListOut" && e.y1 >= top + 80 && e.y1 < top + 200)
                << "a third row at " << e.y1;
        }
        // With spaces removed, the rows joined together must give the prefecture and town followed
        // by the whole address.
        EXPECT_EQ(drawn.remove(u' '), (QStringLiteral("Marsk県Darnow町") + longAddress))
            << "nothing of the address is lost";
    }
}

TEST_F(DarnowAttorney, PostcodeOnlyWithSevenCharacters)
{
    // Codes of 6, 8, 0 and 4 characters. None of them prints anything in the postcode's place.
    for (const char* code : {"912003", "91200345", "", "9120"}) {
        useEntry(DarnowEntryKind::Koji, {{"Yubimbango", QString::fromLatin1(code)}});
        EXPECT_TRUE(
            dataTextsIn([this] { m_printer.C0200_Ininjo(); }, 1, 850, 1800, 850, 900).isEmpty())
            << code;
    }
}

TEST_F(DarnowAttorney, SealRegistrationNamesTheCompany)
{
    // With ShinseishosakuseiDate emptied, the date prints as the blank 令和 line in its box.
    useEntry(DarnowEntryKind::Gyomu, {{"ShinseishosakuseiDate", ""}});
    m_printer.C0300_Shiyoinkantodoke();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(boxOf("令和　　年　　月　　日"), QList<int>({1350, 1850, 1880, 1930}));
    EXPECT_EQ(
        dataTextsIn([this] { m_printer.C0300_Shiyoinkantodoke(); }, 1, 1030, 1900, 2220, 2500),
        QStringList({"Marsk県Darnow町本町二丁目３番地の４", "株式会社ダーノウ総合建設 本社",
                     "代表取締役", "北村　正義"}));
    EXPECT_EQ(boxOf("北村　正義"), QList<int>({1030, 1700, 2450, 2500}));
    EXPECT_EQ(m_canvas.find("使用印", "TextRectJust")->pen.style, psDot);
}

TEST_F(DarnowAttorney, EscapedCharactersPrintAsTyped)
{
    useEntry(DarnowEntryKind::Koji,
             {{"ShogoMeisho", "髙﨑&<Sons>\"①\""}, {"HojinKubun", ""}, {"Eigyosho", "本社"}});
    m_printer.C0200_Ininjo();
    EXPECT_TRUE(m_canvas.find("髙﨑&<Sons>\"①\" 本社")) << textsOn(1).toStdString();
    // Characters that need escaping in the file come back as typed; no escape sequence reaches the
    // page.
    EXPECT_FALSE(textsOn(1).contains("&amp;"));
}
