// 主観的事項調査票: the applicant block, the two ISO rows under the fixed example, the
// note on its grey band.
#include "VelmarDocTest.h"

namespace {

using Survey = VelmarDocTest;

struct Placed
{
    const char* text;
    const char* op;
    QList<int> box;
    int height;
};

} // namespace

TEST_F(Survey, FormAndDataOfAFilledEntry)
{
    useFixture();
    m_printer.C0500_Chosahyo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    EXPECT_TRUE(markOn(1));

    const Placed expected[] = {
        {"主観的事項調査票", "TextRectJust", {650, 1450, 420, 490}, -71},
        {"(ＩＳＯ取得状況)", "TextRectCC", {650, 1450, 510, 580}, -71},
        {"所在地", "TextRectJust", {820, 1020, 880, 920}, -37},
        {"商号又は名称", "TextRectJust", {820, 1020, 980, 1020}, -37},
        {"代表者氏名", "TextRectJust", {820, 1020, 1080, 1120}, -37},
        {"ＩＳＯの種類", "TextRectCC", {300, 640, 1250, 1350}, -37},
        {"認証登録番号", "TextRectCC", {640, 940, 1250, 1350}, -37},
        {"認証登録範囲", "TextRectCC", {940, 1420, 1250, 1350}, -37},
        {"取得年月日", "TextRectCC", {1420, 1660, 1250, 1350}, -37},
        {"有効期限", "TextRectCC", {1660, 1900, 1250, 1350}, -37},
        {"例", "TextRectCC", {200, 300, 1350, 1510}, -37},
        {"ISO(9001:2000)", "TextRectLC", {310, 630, 1350, 1430}, -32},
        {"1234", "TextRectLC", {650, 930, 1350, 1430}, -32},
        {"土木構造物の施工", "TextRectLC", {950, 1410, 1350, 1430}, -32},
        {"ISO(14001:1996)", "TextRectLC", {310, 630, 1430, 1510}, -32},
        {"9876", "TextRectLC", {650, 930, 1430, 1510}, -32},
        {"登録組織における事業活動", "TextRectLC", {950, 1410, 1430, 1510}, -32},
        {"注）登録証等の写しを添付すること。", "TextRectLC", {220, 1900, 1870, 1930}, -37},
        // Data: the applicant block at 10.5 pt.
        {"令和 9 年 1 月 15 日", "TextRectRC", {1330, 1740, 750, 800}, -37},
        {"ヴェルマー建設株式会社 本店", "TextRectLT", {1050, 1740, 980, 1020}, -37},
        {"代表取締役 山田　太郎", "TextRectLT", {1050, 1740, 1080, 1120}, -37},
        // The ISO rows at a cell height of 30.
        {"ISO(9001:2015)", "TextRectLC", {310, 630, 1510, 1670}, 30},
        {"JQ-4521", "TextRectLC", {650, 930, 1510, 1670}, 30},
        {"土木構造物及び建築物の施工", "StringListOut", {950, 1410, 1520, 1555}, 30},
        {"平成24年6月1日", "TextRectCC", {1420, 1660, 1510, 1670}, 30},
        {"令和9年5月31日", "TextRectCC", {1660, 1900, 1510, 1670}, 30},
        {"ISO(14001:2015)", "TextRectLC", {310, 630, 1670, 1830}, 30},
        {"JE-1187", "TextRectLC", {650, 930, 1670, 1830}, 30},
        {"平成26年9月1日", "TextRectCC", {1420, 1660, 1670, 1830}, 30},
        {"令和9年8月31日", "TextRectCC", {1660, 1900, 1670, 1830}, 30},
    };
    for (const Placed& p : expected) {
        const auto e = m_canvas.find(QString::fromUtf8(p.text), QString::fromUtf8(p.op));
        ASSERT_TRUE(e) << p.text << "\n" << m_canvas.dump().toStdString();
        EXPECT_EQ(entryBox(*e), p.box) << p.text;
        EXPECT_EQ(e->font.height, p.height) << p.text;
    }
    // The address wraps in the data column beside its caption.
    const auto address = ops("StringListOut");
    ASSERT_GE(address.size(), 2);
    EXPECT_EQ(entryBox(address[0]), QList<int>({1050, 1740, 880, 920}));
    EXPECT_EQ(entryBox(address[1]), QList<int>({1050, 1740, 920, 960}));
    EXPECT_EQ(address[0].text + address[1].text,
              QStringLiteral("Ostrel県Velmar市中央町一丁目２番３号　ヴェルマー中央ビル５階"));
    // The second range wraps in its own cell.
    QString range2;
    for (const auto& e : address) {
        if (e.x1 == 950 && e.y1 >= 1670 && e.y2 <= 1830)
            range2 += e.text;
    }
    EXPECT_EQ(range2, QStringLiteral("本店及びTarsel営業所における建設工事の施工"));

    // The note stands on a silver band across the table's width.
    const auto bands = ops("FillRect");
    ASSERT_EQ(bands.size(), 1);
    EXPECT_EQ(entryBox(bands[0]), QList<int>({200, 1900, 1870, 1930}));
    EXPECT_EQ(bands[0].brush.color, clSilver);
    EXPECT_EQ(bands[0].brush.style, bsSolid);
    // The frame is heavier than the rules inside it.
    const auto frames = ops("RectLine");
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(entryBox(frames[0]), QList<int>({200, 1900, 1250, 1830}));
    EXPECT_EQ(frames[0].pen.width, 3);
}

// A range too long for its cell stops after four rows instead of running into the next
// row; a missing or null date prints nothing (no template in this table).
TEST_F(Survey, LongRangeStaysInItsCellAndMissingDatesStayBlank)
{
    useFixture(
        {{"ISOHani1", QStringLiteral("土木構造物及び建築物の設計・施工、上下水道施設の維持管理、"
                                     "道路及び河川の維持修繕、造園工事の施工、解体工事の施工、"
                                     "建設副産物の収集運搬並びにこれらに付帯する一切の業務")},
         {"ISONengappi1", ""},
         {"ISOYukokigen1", "1899/12/30"},
         {"ISONengappi2", "未定"}});
    m_printer.C0500_Chosahyo();
    QList<RecordingCanvas::Entry> range;
    for (const auto& e : ops("StringListOut")) {
        if (e.x1 == 950)
            range << e;
    }
    // Four rows of the first range, then the second range's own.
    ASSERT_GE(range.size(), 5) << m_canvas.dump().toStdString();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(range[i].y1, 1520 + 35 * i);
        EXPECT_LE(range[i].y2, 1670);
    }
    EXPECT_GE(range[4].y1, 1670);
    for (const auto& e : ops("TextRectCC")) {
        if (e.x1 >= 1420 && e.y1 >= 1510 && e.y1 < 1830 && e.y1 != 1670) {
            EXPECT_TRUE(e.text.isEmpty()) << e.text.toStdString();
        }
    }
    EXPECT_TRUE(m_canvas.find(QStringLiteral("令和9年8月31日"), "TextRectCC"));
}

TEST_F(Survey, WithoutAWorkingCopyOnlyTheFormPrints)
{
    m_printer.C0500_Chosahyo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(m_canvas.find("主観的事項調査票"));
    EXPECT_TRUE(m_canvas.find("ISO(14001:1996)"));
    EXPECT_TRUE(ops("TextRectLT").isEmpty()) << m_canvas.dump().toStdString();
    EXPECT_TRUE(ops("StringListOut").isEmpty());
    EXPECT_TRUE(ops("TextRectRC").isEmpty());
}
