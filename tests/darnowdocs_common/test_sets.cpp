// The application sets: their pages whatever the data, the registered office by the
// delegate flag, the business figures and certifications, the construction kinds and the
// consultants' registrations and record.
#include "DarnowDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

class DarnowSets : public DarnowDocTest
{
protected:
    // Opens the working copy at its root, lets the caller change it, then writes it back, so the
    // next print reads the edited entry. A caller that needs another node opens that node itself.
    void editEntry(const std::function<void(TXMLIniFile&)>& edit)
    {
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        xml.OpenNode(QStringLiteral("/"), false);
        edit(xml);
        xml.UpdateFile();
    }
    // The registered office's data texts (y 2090–2690).
    QStringList officeTexts()
    {
        // Prints the application on every call, then collects the data texts of the office block
        // on page 1. The entry must be set up before the call.
        return dataTextsIn([this] { m_printer.B0400_Shinseisho(); }, 1, 900, 1870, 2090, 2690);
    }
};

// The head office's address, expected whenever the delegate flag is anything but "1".
const QString kTown = QStringLiteral("Marsk県Darnow町本町二丁目３番地の４");

} // namespace

TEST_F(DarnowSets, EverySetHasItsPagesWhateverTheData)
{
    const struct
    {
        // A pointer to the printing routine, called through m_printer with .*, so one loop covers
        // all three sets.
        void (TDoc_Darnow_marsk::*routine)();
        const char* code;
        int pages;
        const char* lastPageText;
    } sets[] = {{&TDoc_Darnow_marsk::K0400_Shinseisho, "0100000000", 3, "様式第１号の３（建）"},
                {&TDoc_Darnow_marsk::G0400_Shinseisho, "0200000000", 3, "様式第１号の３（測）"},
                {&TDoc_Darnow_marsk::B0400_Shinseisho, "0300000000", 2, "様式第１号の２（物）"}};
    for (const auto& s : sets) {
        SCOPED_TRACE(s.code);
        // Each set is printed with no working copy, with an empty entry of its code and with a
        // full entry, in modes 0 and 4. Every combination must give the same page count.
        for (const int state : {0, 1, 2}) {
            // No working copy; an empty new entry; a filled one.
            if (state == 0)
                QFile::remove(m_install.dm().TemporaryfilePath());
            if (state == 1)
                m_install.writeWorkingCopy(QString::fromLatin1(s.code), {});
            // This is set after the working copy is handled, so the code decides the category even
            // when no file exists.
            m_install.dm().FGyoshuType = QString::fromLatin1(s.code);
            // The full entry's kind follows from the table: two pages means Buppin, a code
            // starting with "02" means Gyomu, and anything else means Koji.
            if (state == 2)
                useEntry(s.pages == 2                                   ? DarnowEntryKind::Buppin
                         : QString::fromLatin1(s.code).startsWith("02") ? DarnowEntryKind::Gyomu
                                                                        : DarnowEntryKind::Koji);
            for (const int mode : {0, 4}) {
                m_install.dm().FOperationMode = mode;
                (m_printer.*s.routine)();
                ASSERT_EQ(m_canvas.PageCount(), s.pages) << state << " " << mode;
                EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>(s.pages, poPortrait));
                for (int p = 1; p <= s.pages; ++p)
                    EXPECT_EQ(markOn(p), mode != 4) << "page " << p << " mode " << mode;
                // The last page carries its own form title, which shows that no page is missing or
                // shifted.
                EXPECT_FALSE(onPage(s.lastPageText, s.pages).isEmpty())
                    << state << " " << mode << "\n"
                    << textsOn(s.pages).toStdString();
            }
        }
    }
}

TEST_F(DarnowSets, RegisteredOfficeIsTheDelegateOnlyWithTheFlag)
{
    useEntry(DarnowEntryKind::Koji);
    // The fixture's DairininFlag is "1", so the block shows the delegate office. Its postcode
    // "9120101" prints as "912-0101".
    EXPECT_EQ(officeTexts(),
              QStringList({"912-0101", "マースクケンダーノウチョウミナトドオリ",
                           "Marsk県Darnow町港通り１番２号",
                           "ダーノウソウゴウケンセツ ダーノウエイギョウショ",
                           "株式会社ダーノウ総合建設 Darnow営業所", "所長", "ミナミダ　コウジ",
                           "南田　浩二", "0776-98-7654", "0776-98-7655"}));
    // Any flag other than "1", including an empty flag and "2", falls back to the head office's
    // data.
    for (const char* flag : {"0", "", "2"}) {
        useEntry(DarnowEntryKind::Koji, {{"DairininFlag", QString::fromUtf8(flag)}});
        EXPECT_EQ(officeTexts(),
                  QStringList({"912-0034", "マースクケンダーノウチョウホンマチ", kTown,
                               "ダーノウソウゴウケンセツ ホンシャ", "株式会社ダーノウ総合建設 本社",
                               "代表取締役", "キタムラ　マサヨシ", "北村　正義", "0776-12-3456",
                               "0776-12-3457"}))
            << flag;
        EXPECT_FALSE(textsOn(1).contains("南田")) << flag;
    }
}

TEST_F(DarnowSets, ApplicantRowsAbutAndStayInTheirBoxes)
{
    // A 40-character name and an 80-character town part push both fields to their longest, so
    // their wrapping is tested.
    useEntry(DarnowEntryKind::Koji,
             {{"ShogoMeisho", QString(40, QChar(0x30A2))}, {"Choiki", QString(80, QChar(0x6771))}});
    m_printer.B0400_Shinseisho();
    QList<QList<int>> nameRows;
    // The name rows at x 900 must be exactly two lines of 35 units that touch: 1490–1525 and
    // 1525–1560.
    for (const auto& e : ops("TextRectJust")) {
        if (e.x1 == 900 && e.y1 >= 1490 && e.y1 < 1565)
            nameRows << QList<int>({e.y1, e.y2});
    }
    EXPECT_EQ(nameRows, (QList<QList<int>>{{1490, 1525}, {1525, 1560}}));
    for (const auto& e : m_canvas.entries()) {
        // Every text drawn at x 900 in the address rows of page 1 must end at y 1420 or above.
        if (e.page == 1 && e.x1 == 900 && e.y1 >= 1340 && e.y1 < 1430) {
            EXPECT_LE(e.y2, 1420) << e.op.toStdString() << " " << e.text.toStdString();
        }
    }
}

TEST_F(DarnowSets, BusinessFiguresAndStaffCounts)
{
    const struct
    {
        DarnowEntryKind kind;
        const char* average;
    } cases[] = {{DarnowEntryKind::Koji, "189,140"},
                 {DarnowEntryKind::Gyomu, "211,500"},
                 {DarnowEntryKind::Buppin, "88,000"}};
    for (const auto& c : cases) {
        useEntry(c.kind);
        m_printer.B0400_Shinseisho();
        // The average is drawn right-aligned at one point, so its box's left equals its right: x
        // 1560, y 735 on page 2 for every category.
        const auto average = m_canvas.find(QString::fromUtf8(c.average), "TextOutRC");
        ASSERT_TRUE(average) << c.average << "\n" << textsOn(2).toStdString();
        EXPECT_EQ(entryBox(*average), QList<int>({1560, 1560, 735, 735}));
        EXPECT_EQ(average->page, 2);
    }
    // These figures come from the last entry used, Buppin, which carries the shared company
    // figures: capital 30000, own capital total 215400, 42 years in business, and staff totals 33
    // and 7, each at a fixed point.
    EXPECT_EQ(boxOf("30,000"), QList<int>({1560, 1560, 555, 555}));
    EXPECT_EQ(boxOf("215,400"), QList<int>({1560, 1560, 645, 645}));
    EXPECT_EQ(boxOf("42"), QList<int>({1560, 1560, 820, 820}));
    EXPECT_EQ(boxOf("33"), QList<int>({1380, 1380, 1300, 1300}));
    EXPECT_EQ(boxOf("7"), QList<int>({1690, 1690, 1300, 1300}));
}

TEST_F(DarnowSets, CertificationMarks)
{
    // Which cell of the four rows carries ○: 'h' 有, 'l' 無, '-' none.
    const struct
    {
        KeyValues values;
        const char* marks;
    } cases[] = {
        {{{"ISONo1", "JQA-1"}, {"ISONo2", ""}, {"ISMSPMarkFlag", "1"}, {"SonotaShikaku1", "エコ"}},
         "hlhh"},
        {{{"ISONo1", ""}, {"ISONo2", "E-2"}, {"ISMSPMarkFlag", "0"}, {"SonotaShikaku1", ""}},
         "lhll"},
        {{{"ISONo1", "empty-data"},
          {"ISONo2", "empty-data"},
          {"ISMSPMarkFlag", ""},
          {"SonotaShikaku1", "empty-data"}},
         "----"},
        {{{"ISMSPMarkFlag", "2"}, {"SonotaShikaku1", ""}, {"SonotaShikaku2", "くるみん"}}, "hl-h"},
    };
    // The y spans of the four certification rows on page 2, in the order of the marks string.
    const int rows[][2] = {{2150, 2230}, {2230, 2320}, {2320, 2410}, {2410, 2500}};
    // Worked cases: a non-empty value marks 有, an empty value marks 無, and "empty-data" marks
    // neither. ISMSPMarkFlag "1" marks 有, "0" marks 無, and "" or "2" marks neither. In the last
    // case the fixture's own ISO values apply, and one non-empty later other-certification slot is
    // enough for 有.
    for (const auto& c : cases) {
        useEntry(DarnowEntryKind::Buppin, c.values);
        m_printer.B0400_Shinseisho();
        // Starts as "----", so a row without ○ stays '-'. A ○ at x 1070 gives 'h', one at 1390
        // gives 'l', and a ○ anywhere else gives '?'.
        QString got = QStringLiteral("----");
        for (const auto& e : ops("TextRectCC", 2)) {
            if (e.text != u"○")
                continue;
            // Every ○ drawn on page 2 must use font height -71.
            EXPECT_EQ(e.font.height, -71);
            for (int r = 0; r < 4; ++r) {
                if (e.y1 == rows[r][0] && e.y2 == rows[r][1])
                    got[r] = e.x1 == 1070 ? u'h' : e.x1 == 1390 ? u'l' : u'?';
            }
        }
        EXPECT_EQ(got, QString::fromLatin1(c.marks));
    }
    // The captions follow the rules too.
    EXPECT_EQ(boxOf("ＩＳＭＳ／Ｐマーク"), QList<int>({470, 1000, 2320, 2410}));
    // 有 is drawn once for each of the four rows.
    EXPECT_EQ(m_canvas.withText("有").size(), 4u);
}

TEST_F(DarnowSets, OtherCertificationsAreListedButNotTheEmptyDataMark)
{
    useEntry(DarnowEntryKind::Koji, {{"SonotaShikaku1", "empty-data"},
                                     {"SonotaShikaku2", "くるみん"},
                                     {"SonotaShikaku3", "えるぼし"}});
    m_printer.B0400_Shinseisho();
    // The "empty-data" value in the first slot is left out; the other certifications follow in
    // slot order.
    EXPECT_EQ(textsIn(2, 410, 1700, 2500, 2760), QStringList({"くるみん", "えるぼし"}));
}

TEST_F(DarnowSets, ConstructionKinds)
{
    useEntry(DarnowEntryKind::Koji);
    // Row n is marked with amount n×1000. Row index 2 (row 3) is then unmarked but keeps its
    // amount of 3000.
    QList<QPair<QString, QString>> rows;
    for (int n = 1; n <= 31; ++n)
        rows.append({QStringLiteral("○"), QString::number(n * 1000)});
    rows[2].first = QStringLiteral(" ");
    editEntry([&](TXMLIniFile& xml) {
        writeDarnowKinds(xml, rows);
        xml.OpenNode(QStringLiteral("/KeishinJoho"), false);
        // With HeikinFlag 2 (the fixture writes 3), the test expects a single ellipse on page 3,
        // centred at x 1350.
        xml.WriteString(QStringLiteral("HeikinFlag"), QStringLiteral("2"));
    });
    m_printer.K0400_Shinseisho();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    QList<int> amountRows;
    for (const auto& e : ops("TextOutRC", 3)) {
        if (e.x1 == 1850 && e.y1 != 2745)
            amountRows << (e.y1 - 495) / 70;
    }
    QList<int> expected;
    for (int n = 1; n <= 31; ++n) {
        if (n != 10 && n != 11)
            expected << n;
    }
    EXPECT_EQ(amountRows, expected) << "the sub-kinds of 管 print no amount";
    EXPECT_EQ(boxOf("9,000"), QList<int>({1850, 1850, 1125, 1125}));
    EXPECT_EQ(boxOf("12,000"), QList<int>({1850, 1850, 1335, 1335}));
    int marks = 0;
    for (const auto& e : ops("TextRectCC", 3))
        marks += e.text == u"○" && e.x1 == 1050 ? 1 : 0;
    // Thirty-one rows, minus the one left blank, give 30 marks at x 1050.
    EXPECT_EQ(marks, 30);
    const auto ellipses = ops("Ellipse", 3);
    ASSERT_EQ(ellipses.size(), 1);
    EXPECT_EQ((ellipses[0].x1 + ellipses[0].x2) / 2, 1350);

    // The row numbers skip the two sub-kinds.
    EXPECT_EQ(boxOf("10", "TextRectRC"), QList<int>({280, 350, 1300, 1370}));
}

TEST_F(DarnowSets, ConsultantRegistrationsHeldOnlyWithTheRestCounted)
{
    useEntry(DarnowEntryKind::Gyomu);
    m_printer.G0400_Shinseisho();
    ASSERT_EQ(m_canvas.PageCount(), 3);
    // Four held of twelve: 測量, 建設コンサルタント, 地質業者 and 補償 (number only).
    QStringList names;
    // Only held registrations are listed at x 480, that is, those with a number, whether or not
    // they have a date.
    for (const auto& e : ops("TextRectJust", 3)) {
        if (e.x1 == 480)
            names << e.text;
    }
    EXPECT_EQ(names,
              QStringList({"測量", "建設コンサルタント", "地質業者", "補償関係コンサルタント"}));
    // One "第" is drawn for each of the four held rows.
    EXPECT_EQ(m_canvas.withText("第", "TextRectLC").size(), 4u);
    EXPECT_EQ(boxOf("（１５）－１２３４５"), QList<int>({930, 1320, 536, 612}));
    EXPECT_TRUE(m_canvas.find("令和5年6月1日")) << textsOn(3).toStdString();
    // 補償 has a number but no date, so its date cell prints blank.
    EXPECT_TRUE(m_canvas.find("　　　年　月　日")) << "held by number, no date";
    EXPECT_FALSE(textsOn(3).contains("ほか"));

    // Fourteen held: twelve rows and "ほか 2 件" on the last.
    QList<DarnowRegistration> many;
    // Fourteen registrations, each with a name, a number and a date, so all of them are held.
    // Example: i = 0 gives "登録1", "100", "2020/01/01".
    for (int i = 0; i < 14; ++i)
        many.append({QStringLiteral("登録%1").arg(i + 1), QString::number(100 + i),
                     QStringLiteral("2020/01/%1").arg(i + 1, 2, 10, QLatin1Char('0'))});
    editEntry([&](TXMLIniFile& xml) { writeDarnowRegistrations(xml, many); });
    m_printer.G0400_Shinseisho();
    const auto rest = m_canvas.find("ほか 2 件");
    ASSERT_TRUE(rest);
    // The rest line takes the twelfth row: 536 plus 11 rows of 76 gives 1372.
    EXPECT_EQ(rest->y1, 536 + 76 * 11);
    EXPECT_TRUE(m_canvas.find("登録12"));
    EXPECT_FALSE(m_canvas.find("登録13"));
}

TEST_F(DarnowSets, ConsultantRecordYearsAndAmounts)
{
    useEntry(DarnowEntryKind::Gyomu);
    m_printer.G0400_Shinseisho();
    // "2024/04/01" prints as 令和6年4月から and "2025/03/31" as 令和7年3月まで. The third period's start goes
    // in the next column, starting at x 1200.
    EXPECT_EQ(boxOf("令和6年4月から"), QList<int>({870, 1200, 1650, 1700}));
    EXPECT_EQ(boxOf("令和7年3月まで"), QList<int>({870, 1200, 1700, 1750}));
    EXPECT_EQ(boxOf("令和7年4月から"), QList<int>({1200, 1550, 1650, 1700}));
    // 12000 is row 1's figure for the year before last, as written by writeGyomuRecord.
    EXPECT_EQ(boxOf("12,000"), QList<int>({880, 1190, 1800, 1890}));
    // Row 4 holds zeros: "#,###" prints them as nothing.
    EXPECT_TRUE(textsIn(3, 880, 1860, 2070, 2160).isEmpty());
    // The average of rows 1–6: bases 12000×(1+2+3+5+6) = 204000, plus 1500 for each of the five
    // non-zero rows, gives 211500.
    const auto total = onPage("211,500", 3);
    ASSERT_EQ(total.size(), 1);
    EXPECT_EQ(entryBox(total[0]), QList<int>({1560, 1850, 2340, 2430}));

    editEntry([](TXMLIniFile& xml) {
        xml.OpenNode(QStringLiteral("/JissekiSokatsuJoho_Gyomu"), false);
        xml.WriteString(QStringLiteral("EigyonendoKaishi1"), QStringLiteral("第10期"));
    });
    m_printer.G0400_Shinseisho();
    // A start value that is not a date is printed unchanged, in the same box as a formatted year.
    EXPECT_EQ(boxOf("第10期"), QList<int>({870, 1200, 1650, 1700})) << "printed as stored";
}
