// 委任状: the fixed form, the principal and agent blocks, the delegation period by the
// file's category.
#include "VelmarDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

// The constructor gives each category a period with a different month, so the printed dates show
// which category was chosen. For example, Koji's 2027/04/01 is expected to be drawn as 令和 9 年 4 月
// 1 日 and Gyomu's as 5 月 1 日.
class Attorney : public VelmarDocTest
{
protected:
    Attorney()
    {
        // Distinct periods per category, so a test sees which one was taken.
        m_install.setMasterValues({{"IninkikanKaishi-In-Koji", "2027/04/01"},
                                   {"IninkikanShuryo-In-Koji", "2029/03/31"},
                                   {"IninkikanKaishi-In-Gyomu", "2027/05/01"},
                                   {"IninkikanShuryo-In-Gyomu", "2029/04/30"},
                                   {"IninkikanKaishi-In-Tatemono", "2027/06/01"},
                                   {"IninkikanShuryo-In-Tatemono", "2029/05/31"},
                                   {"IninkikanKaishi-In-Buppin", "2027/07/01"},
                                   {"IninkikanShuryo-In-Buppin", "2029/06/30"}});
    }

    // The two period texts (start, end) as drawn in their boxes, or empty texts.
    QStringList period() const
    {
        // A text is matched by its exact box: the left box holds the start and the right box holds
        // the end. A later match replaces an earlier one, so the newest drawing decides. If
        // nothing is drawn in a box, its string stays empty.
        QString start;
        QString end;
        for (const auto& e : ops("TextRectCT")) {
            if (entryBox(e) == QList<int>({480, 930, 1120, 1160}))
                start = e.text;
            if (entryBox(e) == QList<int>({1030, 1480, 1120, 1160}))
                end = e.text;
        }
        return {start, end};
    }

    // Data texts drawn in the agent's rows (x from 680, y 2010–2350).
    QStringList agentTexts() const
    {
        // Taking x1 == 680 and y1 from 2010 up to but not including 2350 covers the agent rows at
        // 2010, 2140, 2270 and 2310. It leaves out the principal's rows, which run from 1590 to
        // 1890.
        QStringList out;
        for (const auto& e : m_canvas.entries()) {
            if (e.x1 == 680 && e.y1 >= 2010 && e.y1 < 2350 && !e.text.isEmpty())
                out << e.text;
        }
        return out;
    }
};

struct Placed
{
    const char* text;
    const char* op;
    QList<int> box;
    int height;
};

} // namespace

TEST_F(Attorney, FormAndBothBlocksOfAFilledEntry)
{
    useFixture();
    m_printer.C0300_Ininjo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    EXPECT_TRUE(markOn(1));

    // Heights are negative font heights in units. The expected values use -37 for the 10.5 pt body
    // and data, -42 for the addressee line, -64 for the title and -32 for the notes.
    const Placed expected[] = {
        {"委任状", "TextRectJust", {820, 1190, 350, 410}, -64},
        {"　私は下記の者を代理人と定め、貴市との間における下記事項に関する権限を委任します。",
         "TextOutLT",
         {290, 290, 510, 510},
         -37},
        {"委任事項", "TextRectJust", {870, 1150, 630, 670}, -37},
        {"・入札・見積りに関する件", "TextOutLT", {290, 290, 690, 690}, -37},
        {"・契約締結又は解除に関する件", "TextOutLT", {290, 290, 750, 750}, -37},
        {"・契約金、保証金及び前払金の請求金額に関する件", "TextOutLT", {290, 290, 820, 820}, -37},
        {"・契約の履行に関する件", "TextOutLT", {290, 290, 880, 880}, -37},
        {"・復代理人選任に関する件", "TextOutLT", {290, 290, 940, 940}, -37},
        {"・上記各号に付帯する一切の件", "TextOutLT", {290, 290, 1000, 1000}, -37},
        {"委任期間", "TextOutLT", {290, 290, 1120, 1120}, -37},
        {"から", "TextRectCC", {930, 1030, 1120, 1160}, -37},
        {"まで", "TextRectCC", {1480, 1580, 1120, 1160}, -37},
        {"（あて先）Velmar市長", "TextOutLT", {290, 290, 1420, 1420}, -42},
        {"委任者", "TextOutLT", {290, 290, 1590, 1590}, -37},
        {"受任者", "TextOutLT", {290, 290, 2010, 2010}, -37},
        {"注意事項", "TextOutLT", {290, 290, 2450, 2450}, -32},
        {"１　代表者名で入札、契約等をされる場合は必要ありません。",
         "TextOutLC",
         {290, 290, 2520, 2520},
         -32},
        {"２　上記委任事項に追加・変更がある場合は訂正してください。",
         "TextOutLC",
         {290, 290, 2560, 2560},
         -32},
        {"３　委任者の　は、申請書に押印したもの、受任者の　は使用印鑑に押印したものをそれぞ"
         "れ押印してく",
         "TextOutLC",
         {290, 290, 2600, 2600},
         -32},
        {"　　ださい。", "TextOutLC", {290, 290, 2640, 2640}, -32},
        // Data, 10.5 pt.
        {"令和 9 年 4 月 1 日", "TextRectCT", {480, 930, 1120, 1160}, -37},
        {"令和 11 年 3 月 31 日", "TextRectCT", {1030, 1480, 1120, 1160}, -37},
        {"Ostrel県Velmar市中央町一丁目２番３号　ヴェルマー中央ビル５階",
         "StringListOut",
         {680, 1800, 1590, 1630},
         -37},
        {"ヴェルマー建設株式会社 本店", "TextRectLT", {680, 1800, 1720, 1760}, -37},
        {"代表取締役", "TextRectLT", {680, 1800, 1850, 1890}, -37},
        {"山田　太郎", "TextRectLT", {680, 1150, 1890, 1930}, -37},
        {"Ostrel県Tarsel市港町四丁目５番６号", "StringListOut", {680, 1800, 2010, 2050}, -37},
        {"ヴェルマー建設株式会社 Tarsel営業所", "TextRectLT", {680, 1800, 2140, 2180}, -37},
        {"営業所長", "TextRectLT", {680, 1800, 2270, 2310}, -37},
        {"佐藤　次郎", "TextRectLT", {680, 1150, 2310, 2350}, -37},
    };
    // Each expected entry must be found with exactly this op. A missing one stops the test and
    // dumps the whole canvas.
    for (const Placed& p : expected) {
        const auto e = m_canvas.find(QString::fromUtf8(p.text), QString::fromUtf8(p.op));
        ASSERT_TRUE(e) << p.text << "\n" << m_canvas.dump().toStdString();
        EXPECT_EQ(entryBox(*e), p.box) << p.text;
        EXPECT_EQ(e->font.height, p.height) << p.text;
    }
    // The three captions of each block.
    const char* captions[] = {"所在地", "商号又は名称", "代表者職氏名"};
    // Each caption is drawn once per block, principal first and agent second. Every caption box is
    // 40 units high, for example 1590 to 1630.
    const int principal[] = {1590, 1720, 1850};
    const int agent[] = {2010, 2140, 2270};
    for (int i = 0; i < 3; ++i) {
        const auto drawn = m_canvas.withText(QString::fromUtf8(captions[i]), "TextRectJust");
        ASSERT_EQ(drawn.size(), 2) << captions[i];
        EXPECT_EQ(entryBox(drawn[0]), QList<int>({430, 650, principal[i], principal[i] + 40}));
        EXPECT_EQ(entryBox(drawn[1]), QList<int>({430, 650, agent[i], agent[i] + 40}));
    }
    // Four seal marks: 7 pt 印 in a solid circle of diameter 28.
    QList<QPoint> marks;
    // The marks come out in drawing order: one beside each name row (y 1910 and 2330, the middle
    // of rows 1890–1930 and 2310–2350), then two inside the third note line at y 2600.
    for (const auto& e : m_canvas.withText("印", "TextOutCC")) {
        EXPECT_EQ(e.font.height, -25);
        marks << QPoint(e.x1, e.y1);
    }
    EXPECT_EQ(marks, (QList<QPoint>{{1200, 1910}, {1200, 2330}, {500, 2600}, {1076, 2600}}));
    QList<QPoint> circles;
    for (const auto& e : ops("Circle")) {
        if (e.pen.color != clBlack)
            continue;
        // A diameter of 28 is measured as x2 - x1. The centre is taken as the integer average of
        // the box, so a circle from 1186 to 1214 gives 1200.
        EXPECT_EQ(e.x2 - e.x1, 28);
        EXPECT_EQ(e.pen.style, psSolid);
        circles << QPoint((e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2);
    }
    // Each circle's centre must equal its mark's point, in the same order.
    EXPECT_EQ(circles, marks);
}

// By the first two characters of GyoshuType: "02" the consultants' period (building
// management too), "03" goods, anything else construction's.
TEST_F(Attorney, PeriodByCategory)
{
    // Any value starting with "02" takes the Gyomu period, whatever follows, and "03" takes
    // Buppin. "99" and an empty value both fall back to Koji.
    const struct
    {
        const char* gyoshuType;
        QStringList expected;
    } cases[] = {
        {"0100000000", {"令和 9 年 4 月 1 日", "令和 11 年 3 月 31 日"}},
        {"0200000000", {"令和 9 年 5 月 1 日", "令和 11 年 4 月 30 日"}},
        {"0200000001", {"令和 9 年 5 月 1 日", "令和 11 年 4 月 30 日"}},
        {"0300000000", {"令和 9 年 7 月 1 日", "令和 11 年 6 月 30 日"}},
        {"9900000000", {"令和 9 年 4 月 1 日", "令和 11 年 3 月 31 日"}},
        {"", {"令和 9 年 4 月 1 日", "令和 11 年 3 月 31 日"}},
    };
    // Each pass rewrites the working copy and prints again. period() keeps the last matching
    // entry, so this pass's dates are the ones compared.
    for (const auto& c : cases) {
        useFixture({{"GyoshuType", QString::fromUtf8(c.gyoshuType)}});
        m_printer.C0300_Ininjo();
        EXPECT_EQ(period(), c.expected) << c.gyoshuType;
    }
}

TEST_F(Attorney, FileWithoutCategoryTakesTheCurrentCategorysPeriod)
{
    useFixture();
    {
        // The block ends the file object's lifetime before the printer reads the file. OpenNode is
        // called with false because the root already exists.
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        xml.OpenNode("/", false);
        ASSERT_TRUE(xml.DeleteNode("GyoshuType"));
        xml.UpdateFile();
    }
    // With GyoshuType removed from the file, the data manager's FGyoshuType decides. "0300000000"
    // selects Buppin, so July to June is expected.
    m_install.dm().FGyoshuType = QStringLiteral("0300000000");
    m_printer.C0300_Ininjo();
    EXPECT_EQ(period(), QStringList({"令和 9 年 7 月 1 日", "令和 11 年 6 月 30 日"}));
}

TEST_F(Attorney, PeriodThatIsNoDateGivesTheTemplateAndNoMasterGivesNothing)
{
    // A start that is not a date and an empty end both give the blank date template, not an error.
    m_install.setMasterValues(
        {{"IninkikanKaishi-In-Buppin", "未定"}, {"IninkikanShuryo-In-Buppin", ""}});
    useFixture({{"GyoshuType", "0300000000"}});
    m_printer.C0300_Ininjo();
    EXPECT_EQ(period(), QStringList({"令和　　年　　月　　日", "令和　　年　　月　　日"}));

    // Without the master file, no period text is drawn at y 1120 at all, yet the principal's block
    // still prints.
    ASSERT_TRUE(QFile::remove(m_install.dm().MasterfilePath()));
    m_printer.C0300_Ininjo();
    for (const auto& e : ops("TextRectCT"))
        EXPECT_NE(e.y1, 1120) << e.text.toStdString();
    EXPECT_TRUE(m_canvas.find("ヴェルマー建設株式会社 本店")) << "the blocks still print";
}

// The delegate's fields stay in the file after the applicant answers 無; they are not
// the agent then.
TEST_F(Attorney, WithoutADelegateTheAgentBlockStaysEmpty)
{
    // Only "1" makes the agent block print. "0", an empty value and "2" all leave it empty even
    // though the delegate's fields remain in the file.
    for (const char* flag : {"0", "", "2"}) {
        useFixture({{"DairininFlag", QString::fromUtf8(flag)}});
        m_printer.C0300_Ininjo();
        EXPECT_TRUE(agentTexts().isEmpty())
            << flag << ": " << agentTexts().join(", ").toStdString();
        EXPECT_FALSE(m_canvas.find("佐藤　次郎")) << flag;
        EXPECT_FALSE(m_canvas.find("ヴェルマー建設株式会社 Tarsel営業所")) << flag;
        // The form's agent captions and the principal stay.
        EXPECT_EQ(m_canvas.withText("代表者職氏名").size(), 2) << flag;
        EXPECT_TRUE(m_canvas.find("山田　太郎")) << flag;
    }
    useFixture({{"DairininFlag", "1"}});
    m_printer.C0300_Ininjo();
    EXPECT_EQ(agentTexts(),
              QStringList({"Ostrel県Tarsel市港町四丁目５番６号",
                           "ヴェルマー建設株式会社 Tarsel営業所", "営業所長", "佐藤　次郎"}));
}

TEST_F(Attorney, WithoutAWorkingCopyOnlyTheFormPrints)
{
    m_printer.C0300_Ininjo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(m_canvas.find("委任状"));
    // Both period strings are empty here because no period was drawn.
    EXPECT_TRUE(period().join("").isEmpty());
    EXPECT_TRUE(ops("TextRectLT").isEmpty()) << m_canvas.dump().toStdString();
}
