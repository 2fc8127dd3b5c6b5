// 使用印鑑届: the complete form, the company's data in their boxes, a wrapping address.
#include "VelmarDocTest.h"

namespace {

using Seal = VelmarDocTest;

struct Placed
{
    const char* text;
    const char* op;
    QList<int> box; // x1, x2, y1, y2 (a point repeats its x and y)
    int height;     // font height in units
};

} // namespace

TEST_F(Seal, FormAndDataOfAFilledEntry)
{
    useFixture();
    m_printer.C0200_ShiyoinkanTodoke();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    EXPECT_EQ(m_canvas.designedSize(), QSize(2100, 2970));
    EXPECT_TRUE(markOn(1));

    const Placed expected[] = {
        {"使用印鑑届", "TextRectJust", {810, 1310, 420, 480}, -71},
        {"《社印》", "TextOutCT", {630, 630, 770, 770}, -42},
        {"《代表者印》", "TextOutCT", {1520, 1520, 770, 770}, -42},
        {"　上記の印鑑は、入札・見積りに参加し、契約の締結並びに代金の請求及び受領の",
         "TextOutLT",
         {280, 280, 1480, 1480},
         -42},
        {"ために使用したいのでお届けします。", "TextOutLT", {280, 280, 1540, 1540}, -42},
        {"住所", "TextRectJust", {780, 1040, 2050, 2090}, -42},
        {"商号又は名称", "TextRectJust", {780, 1040, 2200, 2240}, -42},
        {"代表者", "TextRectJust", {780, 1040, 2350, 2390}, -42},
        {"印", "TextOutCC", {1920, 1920, 2420, 2420}, -32},
        {"※代表者が代理人を選任した場合、社印・代表者印は代理人（Tarsel営業所など）のものを押"
         "印してください。",
         "TextOutLT",
         {280, 280, 2680, 2680},
         -32},
        {"　また、届出者は代表者（本社、本店など）となります。",
         "TextOutLT",
         {280, 280, 2720, 2720},
         -32},
        // Data, 12 pt.
        {"令和 9 年 1 月 15 日", "TextRectLT", {280, 780, 1670, 1710}, -42},
        // The address is wider than its box: it breaks at the ideographic space onto a
        // second row under the caption's box.
        {"Ostrel県Velmar市中央町一丁目２番３号　", "StringListOut", {1070, 1900, 2050, 2090}, -42},
        {"ヴェルマー中央ビル５階", "StringListOut", {1070, 1900, 2090, 2130}, -42},
        {"ヴェルマー建設株式会社 本店", "TextRectLT", {1070, 1900, 2200, 2240}, -42},
        {"代表取締役", "TextRectLT", {1070, 1900, 2350, 2390}, -42},
        {"山田　太郎", "TextRectLT", {1070, 1900, 2395, 2435}, -42},
    };
    for (const Placed& p : expected) {
        const QString text = QString::fromUtf8(p.text);
        const auto e = m_canvas.find(text, QString::fromUtf8(p.op));
        ASSERT_TRUE(e) << p.text << "\n" << m_canvas.dump().toStdString();
        EXPECT_EQ(entryBox(*e), p.box) << p.text;
        EXPECT_EQ(e->font.height, p.height) << p.text;
    }
    EXPECT_EQ(m_canvas.find("《社印》")->font.name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(m_canvas.find("使用印鑑届")->font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(m_canvas.find("住所")->font.name, QStringLiteral("ＭＳ ゴシック"));

    // The seal places: a dotted box for the company seal, a dotted circle for the
    // representative's; the small solid circle around 印.
    const auto boxes = ops("RectLine");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(entryBox(boxes[0]), QList<int>({410, 850, 840, 1220}));
    EXPECT_EQ(boxes[0].pen.style, psDot);
    EXPECT_EQ(boxes[0].pen.width, 1);
    QList<QList<int>> circles;
    for (const auto& e : ops("Circle")) {
        if (e.pen.color == clBlack)
            circles << QList<int>{e.x1, e.x2, e.y1, e.y2, int(e.pen.style)};
    }
    // Bounding boxes: centre ± round(D / 2).
    EXPECT_EQ(circles, (QList<QList<int>>{{1902, 1938, 2402, 2438, int(psSolid)},
                                          {1365, 1675, 865, 1175, int(psDot)}}));
}

TEST_F(Seal, LongAddressAndNameAreKeptWholeInsideTheirBoxes)
{
    const QString choiki = QStringLiteral(
        "中央町一丁目２番３号　ヴェルマー中央ビル５階　総合受付カウンター横通用口　守衛室前");
    useFixture({{"Choiki", choiki},
                {"ShogoMeisho", QStringLiteral("ヴェルマー総合建設工業ホールディングスグループ")}});
    m_printer.C0200_ShiyoinkanTodoke();
    // The address is set smaller until it fits the two rows of its box (y 2050–2130),
    // rather than losing its end or running into the trade name's row.
    const auto rows = ops("StringListOut");
    ASSERT_GE(rows.size(), 2) << m_canvas.dump().toStdString();
    QString written;
    for (const auto& row : rows) {
        const QList<int> box = entryBox(row);
        EXPECT_EQ(box.mid(0, 2), QList<int>({1070, 1900}));
        EXPECT_GE(box[2], 2050);
        EXPECT_LE(box[3], 2130);
        written += row.text;
    }
    EXPECT_EQ(written, QStringLiteral("Ostrel県Velmar市") + choiki);
    // The trade name is fitted into its one box instead of being clipped at x 1900.
    EXPECT_EQ(boxOf(QStringLiteral("ヴェルマー総合建設工業ホールディングスグループ株式会社 本店"),
                    "TextRectJust"),
              QList<int>({1070, 1900, 2200, 2240}));
}

TEST_F(Seal, EmptyDateGivesTheBlankTemplate)
{
    useFixture({{"ShinseishosakuseiDate", ""}});
    m_printer.C0200_ShiyoinkanTodoke();
    EXPECT_EQ(boxOf(QStringLiteral("令和　　年　　月　　日"), "TextRectLT"),
              QList<int>({280, 780, 1670, 1710}));
}

TEST_F(Seal, WithoutAWorkingCopyOnlyTheFormPrints)
{
    m_printer.C0200_ShiyoinkanTodoke();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_TRUE(m_canvas.find("使用印鑑届"));
    EXPECT_TRUE(m_canvas.find("代表者"));
    EXPECT_TRUE(ops("TextRectLT").isEmpty()) << m_canvas.dump().toStdString();
    EXPECT_TRUE(ops("StringListOut").isEmpty());
}
