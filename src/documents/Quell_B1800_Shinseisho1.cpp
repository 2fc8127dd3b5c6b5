// B1800: the goods application form, A4 landscape, always three pages: the
// applicant (the shared first page), the goods wished for (marks by goods code,
// staged through the work table ShinseiGyoshuJoho_Buppin_work) and the figures
// (track record, equity, ratios).
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/DocWorkTable.h"
#include "documents/QuellDraw.h"
#include "documents/Quell_FirstPage.h"
#include "documents/Quell_PeriodEquity.h"
#include "documents/TDoc_quell_marsk.h"
#include "shell/KvError.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "storage/WorkDatabase.h"

namespace {

// ---- Page 1 ----

// Numbered items: number box, captions, entry boxes from x 570.
constexpr int kNumberX1 = 150;
constexpr int kNumberX2 = 200;
constexpr int kCaptionX1 = 220;
constexpr int kCaptionX2 = 550;
constexpr int kEntryX = 570;

// The lambda builds this once, on the first call, and B1800_DrawForm1 and B1800_DrawData1 share it
// through FirstPage_DrawForm and FirstPage_DrawData. The postcode boxes here repeat the boxes
// ruled for item 04. Each name field's x of 580 sits 10 inside the entry boxes, which start at
// 570.
const QuellFirstPage& firstPage()
{
    static const QuellFirstPage page = [] {
        QuellFirstPage p;
        p.title = QStringLiteral("一般競争（指名競争）参加資格審査申請書（物品製造等）");
        p.titleBox = {150, 2760, 300, 550};
        p.titleAtTop = false;
        p.period = DocPeriodCategory::Buppin;
        p.declarationTail =
            QStringLiteral("における物品の製造等に係る競争に参加する資格の審査を申請します。");
        p.declarationSecond =
            QStringLiteral("　なお、この申請書及び添付書類の内容については、事実と"
                           "相違しないことを誓約します。");
        p.declarationLine1 = {220, 2760, 550, 600};
        p.declarationLine2 = {220, 2760, 600, 650};
        p.declarationPoints = 10.5;
        p.addressee = {600, 980, 850, 910};
        p.addresseePoints = 14;
        p.dataPoints = 10.5;
        p.date = {350, 850, 720, 760};
        p.postcode3 = {570, 690, 950, 1000};
        p.postcode4 = {730, 890, 950, 1000};
        p.names = {
            {QuellNameField::ShozaichiKana, 580, 1080, 2175},
            {QuellNameField::Address, 580, 1135, 2175},
            {QuellNameField::TradeNameKana, 580, 1260, 2175},
            {QuellNameField::TradeName, 580, 1315, 2175},
            {QuellNameField::DaihyoshaYakushoku, 580, 1495, 745},
            {QuellNameField::DaihyoshaKana, 1530, 1440, 745},
            {QuellNameField::Daihyosha, 1530, 1495, 745},
            {QuellNameField::ShinseitantoshaKana, 580, 1620, 740},
            {QuellNameField::Shinseitantosha, 580, 1670, 740},
        };
        return p;
    }();
    return page;
}

// ---- Page 2: the goods wished for ----

struct GoodsBlock
{
    const char* heading;
    int x1;
    int headingY; // the heading's top; the caption row follows, the rows start at
                  // rowsY
    int rowsY;
    // Counted from kGoodsTop in rows of kGoodsRow. It is 21 for 物品の買受け, which shares x 2220 with
    // 水道関係, so that block's rowsY is 293 + 21 × 31 = 944.
    int firstRow; // position of the block's first row in its column
    // May exceed the item count: all ruled rows are drawn, and the items fill them from the top.
    int rows;     // ruled rows
    QList<const char*> items;
};

// Row height, and the top of the first row in every block that starts at the head of its column;
// the caption row takes the 34 units above each block's rowsY.
constexpr int kGoodsRow = 31;
constexpr int kGoodsTop = 293;
// A block is 600 wide with a 100-wide mark column: the block at x 150 runs to 750, its marks go in
// 150–250 and its item names from 260 to 742.
constexpr int kBlockWidth = 600;
constexpr int kMarkWidth = 100;

const QList<GoodsBlock>& goodsBlocks()
{
    // The list order is the block index that goodsPosition returns, so a block moved here must be
    // moved there too. 物品の製造 has 34 items in 53 rows, 物品の販売 53 in 53, 役務の提供等 48 in 48, 水道関係 7 in
    // 16 and 物品の買受け 3 in 3.
    static const QList<GoodsBlock> blocks = {
        {"物品の製造",
         150,
         175,
         kGoodsTop,
         0,
         53,
         {"101 衣料・その他繊維製品類",
          "102 ゴム・皮革・ﾌﾟﾗｽﾁｯｸ製品類",
          "103 窯業・土石製品類",
          "104 非鉄金属・金属製品類",
          "105 フォーム印刷",
          "106 その他印刷類",
          "107 図書類",
          "108 電子出版物類",
          "109 紙・紙加工品類",
          "110 車両類",
          "111 その他輸送・運搬機械器具類",
          "112 船舶類",
          "113 燃料類",
          "114 家具・什器類",
          "115 一般・産業用機械類",
          "116 電気・通信用機器類",
          "117 電子計算機類",
          "118 精密機器類",
          "119 医療用機器類",
          "120 事務用機器類",
          "121 その他機器類",
          "122 医薬品・医療用品類",
          "123 事務用品類",
          "124 土木・建設・建築材料",
          "125 造幣・印刷事業用原材料類",
          "126 造幣事業用金属加工品類",
          "127 警察用装備品類",
          "128 防衛用装備品類",
          "129 木製品",
          "130 看板・標識",
          "131 模型類",
          "132 スポーツ用品",
          "133 介護関連",
          "199 その他物品の製造"}},
        {"物品の販売",
         840,
         175,
         kGoodsTop,
         0,
         53,
         {"201 衣料・その他繊維製品類",
          "202 ゴム・皮革・ﾌﾟﾗｽﾁｯｸ製品類",
          "203 窯業・土石製品類",
          "204 非鉄金属・金属製品類",
          "205 フォーム印刷",
          "206 その他印刷類",
          "207 図書類",
          "208 電子出版物類",
          "209 紙・紙加工品類",
          "210 車両類",
          "211 その他輸送・搬送機械器具類",
          "212 船舶類",
          "213 燃料類",
          "214 家具・什器類",
          "215 一般・産業用機器類",
          "216 電気・通信用機器類",
          "217 電子計算機類",
          "218 精密機器類",
          "219 医療用機器類",
          "220 事務用機器類",
          "221 その他機器類",
          "222 医薬品・医療用品類",
          "223 事務用品類",
          "224 土木・建設・建築材料",
          "225 造幣・印刷事業用原材料類",
          "226 造幣事業用金属工芸品類",
          "227 警察用装備品類",
          "228 防衛用装備品類",
          "229 灯油・重油・プロパンガス",
          "230 情報処理機器",
          "231 ソフトウェア",
          "232 楽器及び関連商品",
          "233 スポーツ用品",
          "234 ゴミ処理機器等",
          "235 浄水器",
          "236 木製品",
          "237 図書",
          "238 産業廃棄物関連",
          "239 暖房機器",
          "240 化学薬品類",
          "241 環境保護関連",
          "242 音響・映像機器類",
          "243 贈答品類",
          "244 写真類",
          "245 福祉用具",
          "246 消防機器類",
          "247 看板・標識",
          "248 水道関連",
          "249 計器・分析計",
          "250 遊具関連",
          "251 食器類",
          "252 学校設備品類",
          "299 その他物品の販売"}},
        {"役務の提供等",
         1530,
         175,
         kGoodsTop,
         0,
         48,
         {"301 広告・宣伝",
          "302 写真・製図",
          "303 調査・研究",
          "304 情報処理",
          "305 翻訳・通訳・速記",
          "306 ソフトウェア開発",
          "307 会場等の借り上げ",
          "308 賃貸借",
          "309 建物管理等各種保守管理",
          "310 運送",
          "311 車両整備",
          "312 船舶整備",
          "313 電子出版",
          "314 防衛用装備品類の整備",
          "315 点検業務",
          "316 ディスプレイ",
          "317 体育用具の安全・保守点検",
          "318 電子機器の保守点検",
          "319 映像等の研究・開発",
          "320 プール管理運営",
          "321 福祉関連",
          "322 衛生害虫駆除",
          "323 清掃",
          "324 検査・測定",
          "325 警備・保障等",
          "326 産業廃棄物関連",
          "327 催事関係",
          "328 設備運転",
          "329 水質分析",
          "330 デザイン一般",
          "331 音響設備保守業務関連",
          "332 設備・機械等設計",
          "333 電算業務",
          "334 海洋・航行関連",
          "335 交通誘導警備",
          "336 スポーツ施設関連",
          "337 スポーツ指導",
          "338 図書館業務",
          "339 給食業務",
          "340 人材派遣",
          "341 事務機器等の保守点検・修理",
          "342 企画・計画",
          "343 廃品回収",
          "344 空中防除",
          "345 燻蒸業務",
          "346 防災・防犯関連",
          "347 漏水調査",
          "399 その他役務の提供等"}},
        {"水道関係",
         2220,
         175,
         kGoodsTop,
         0,
         16,
         {"401 排水材料（直管・異形管）", "402 バルブ関係", "403 鉄蓋枠関係", "404 給水材料関係",
          "405 薬品関係", "406 水道メーター", "499 その他水道関係"}},
        {"物品の買受け",
         2220,
         871,
         kGoodsTop + 21 * kGoodsRow,
         21,
         3,
         {"501 立木竹", "502 古紙・金属", "599 その他物品の買受け"}},
    };
    return blocks;
}

// The block and row of a goods code; false for a code without a row.
bool goodsPosition(int code, int& block, int& position)
{
    // Each offset makes code − offset the row, counted from the top of the block's column. Codes
    // 101–133 take rows 0–32, and 199 gets 199 − 166 = 33, the row after them. 501 gives 501 − 480
    // = 21, the first row of 物品の買受け below 水道関係, and 599 gives 23.
    const struct
    {
        int from, to, block, offset;
    } ranges[] = {
        {101, 133, 0, 101}, {199, 199, 0, 199 - 33}, {201, 252, 1, 201}, {299, 299, 1, 299 - 52},
        {301, 347, 2, 301}, {399, 399, 2, 399 - 47}, {401, 406, 3, 401}, {499, 499, 3, 499 - 6},
        {501, 502, 4, 480}, {599, 599, 4, 599 - 23},
    };
    // The ranges do not overlap, so the first match is the only one. A code outside all of them,
    // such as 134, 400 or 503, returns false and leaves block and position untouched.
    for (const auto& r : ranges) {
        if (code >= r.from && code <= r.to) {
            block = r.block;
            position = code - r.offset;
            return true;
        }
    }
    return false;
}

// ---- Page 3: figures ----

const QuellPeriodHeader& periodHeader()
{
    // The four left and right edges (410–790 up to 1610–1990) are those of the first four amount
    // boxes that B1800_DrawData3 fills. Each box sits 10 inside the lines at 400, 800, 1200, 1600
    // and 2000 ruled by B1800_DrawForm3.
    static const QuellPeriodHeader header = {
        qx9::section::JissekiSokatsuJoho(GyoshuCategory::Buppin),
        {410, 810, 1210, 1610},
        {790, 1190, 1590, 1990},
        250,
        300,
        300,
        350,
        QStringLiteral("ggge年m月から"),
        QStringLiteral("ggge年m月まで"),
        QStringLiteral("令和　年　月から"),
        QStringLiteral("令和　年　月まで")};
    return header;
}

const QuellEquityTable& equityTable()
{
    static const QuellEquityTable table = [] {
        QuellEquityTable t;
        t.itemNumber = QStringLiteral("13");
        t.itemCaption = QStringLiteral("自己資本額");
        t.left = 150;
        t.captionX1 = 260;
        t.captionX2 = 700;
        t.captionHeading = QStringLiteral("区　　分");
        t.headY1 = 500;
        t.headY2 = 600;
        t.columns = {{QStringLiteral("直前決算時"), 700, 1150, 1140},
                     {QStringLiteral("剰余（欠損）金処分"), 1150, 1600, 1590},
                     {QStringLiteral("決算後の増減額"), 1600, 2050, 2040},
                     {QStringLiteral("合　　計"), 2050, 2500, 2490}};
        // Each row's four keys follow the column order above. An empty key is a cell with no
        // value, and the empty cells are exactly the ones listed in t.struck.
        t.rows = {
            {QStringLiteral("①"),
             QStringLiteral("払込資本金"),
             600,
             650,
             {QStringLiteral("Chokuzenkessanji_Shihonkin"), QString(),
              QStringLiteral("Zogengaku_Shihonkin"), QStringLiteral("Gokei_Shihonkin")}},
            {QString(),
             QStringLiteral("（うち外国資本）"),
             650,
             700,
             {QStringLiteral("Chokuzenkessanji_Shihonkin_Gaishi"), QString(),
              QStringLiteral("Zogengaku_Shihonkin_Gaishi"),
              QStringLiteral("Gokei_Shihonkin_Gaishi")}},
            {QStringLiteral("②"),
             QStringLiteral("準備金・積立金等"),
             700,
             800,
             {QStringLiteral("Chokuzenkessanji_Tsumitatekin"),
              QStringLiteral("Joyokessonkin_Tsumitatekin"),
              QStringLiteral("Zogengaku_Tsumitatekin"), QStringLiteral("Gokei_Tsumitatekin")}},
            {QStringLiteral("③"),
             QStringLiteral("次期繰越利益（欠損）金"),
             800,
             900,
             {QString(), QStringLiteral("Joyokessonkin_Kurikoshikin"), QString(),
              QStringLiteral("Gokei_Kurikoshikin")}},
            {QStringLiteral("④"),
             QStringLiteral("　　計"),
             900,
             1000,
             {QStringLiteral("Chokuzenkessanji_Kei"), QStringLiteral("Joyokessonkin_Kei"),
              QStringLiteral("Zogengaku_Kei"), QStringLiteral("Gokei_Kei")}},
        };
        // 直前決算時 × ③, 剰余金処分 × ① with its foreign-capital line, 増減額 × ③.
        t.struck = {{0, 3}, {1, 0}, {1, 1}, {2, 3}};
        return t;
    }();
    return table;
}

} // namespace

// Three pages in fixed order. Each is a pair of a form pass, which rules the blank page, and a
// data pass, which writes the store's values. The lambdas capture this so that RunPages can call
// the member functions.
void TDoc_quell_marsk::B1800_Shinseisho1()
{
    RunPages(poLandscape,
             {{[this] { B1800_DrawForm1(); }, [this](TXMLIniFile& xml) { B1800_DrawData1(xml); }},
              {[this] { B1800_DrawForm2(); }, [this](TXMLIniFile& xml) { B1800_DrawData2(xml); }},
              {[this] { B1800_DrawForm3(); }, [this](TXMLIniFile& xml) { B1800_DrawData3(xml); }}});
}

void TDoc_quell_marsk::B1800_DrawForm1()
{
    KvCanvas& c = Canvas();
    // The shared applicant page draws its own parts first. The font and pen are then set here, so
    // items 04–10 do not depend on the state that page leaves.
    FirstPage_DrawForm(firstPage());

    c.FontName(KvFace::Gothic);
    c.FontSize(10.5);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    // The number box is capped at 50 high even for taller items, and the captions share the item's
    // height by integer division. Item 05 at 1070–1185 with two captions gives h = 57, so フリガナ
    // takes 1070–1127 and 住所 1127–1184.
    const auto item = [&](const char* number, int y1, int y2, const QStringList& captions) {
        c.RectLine(kNumberX1, kNumberX2, y1, std::min(y2, y1 + 50));
        c.TextRectCC(kNumberX1, kNumberX2, y1, std::min(y2, y1 + 50), QString::fromUtf8(number));
        const int h = (y2 - y1) / static_cast<int>(captions.size());
        for (qsizetype i = 0; i < captions.size(); ++i)
            c.TextRectJust(kCaptionX1, kCaptionX2, y1 + h * static_cast<int>(i),
                           y1 + h * static_cast<int>(i + 1), captions.at(i));
    };
    const auto box = [&](int x1, int x2, int y1, int y2) { c.RectLine(x1, x2, y1, y2); };

    // 04 postcode: three cells, "-", four cells.
    item("04", 950, 1000, {QStringLiteral("郵便番号")});
    box(570, 690, 950, 1000);
    box(730, 890, 950, 1000);
    c.TextRectCC(690, 730, 950, 1000, QStringLiteral("-"));
    // Thin dotted lines split the postcode boxes into 40-wide cells, three in 570–690 and four in
    // 730–890. The solid 2-wide pen is restored for the boxes that follow.
    c.PenWidth(1);
    c.PenStyle(psDot);
    for (const int x : {610, 650, 770, 810, 850})
        c.Line(x, x, 950, 1000);
    c.PenStyle(psSolid);
    c.PenWidth(2);

    // 05 address, 06 trade name: reading over the value.
    item("05", 1070, 1185, {QStringLiteral("フリガナ"), QStringLiteral("住所")});
    box(kEntryX, 2760, 1070, 1130);
    box(kEntryX, 2760, 1130, 1185);
    item("06", 1250, 1365, {QStringLiteral("フリガナ"), QStringLiteral("商号又は名称")});
    box(kEntryX, 2760, 1250, 1310);
    box(kEntryX, 2760, 1310, 1365);

    // 07 representative: title on the left, reading and name on the right, then
    // the seal.
    item("07", 1430, 1545, {QStringLiteral("フリガナ"), QStringLiteral("代表者氏名")});
    // The title's label sits in the upper row and its box in the lower one, 570–1330. Reading and
    // name take the two rows of 1520–2280, with 印 beyond them at 2300–2400.
    c.TextRectLC(kEntryX, 1000, 1430, 1485, QStringLiteral("（役職）"));
    box(kEntryX, 1330, 1485, 1545);
    c.TextRectRC(1340, 1515, 1485, 1545, QStringLiteral("（氏名）"));
    box(1520, 2280, 1430, 1485);
    box(1520, 2280, 1485, 1545);
    c.TextRectCC(2300, 2400, 1485, 1545, QStringLiteral("印"));

    // 08 contact, 09 telephone, 10 fax.
    item("08", 1610, 1720, {QStringLiteral("フリガナ"), QStringLiteral("担当者氏名")});
    box(kEntryX, 1330, 1610, 1660);
    box(kEntryX, 1330, 1660, 1720);
    item("09", 1800, 1850, {QStringLiteral("電話番号")});
    box(kEntryX, 1330, 1800, 1850);
    // Item 10 gets its number box here rather than through `item`, whose captions would start at
    // 220, inside the telephone line.
    c.RectLine(1450, 1500, 1800, 1850);
    c.TextRectCC(1450, 1500, 1800, 1850, QStringLiteral("10"));
    c.TextRectJust(1520, 1780, 1800, 1850, QStringLiteral("ＦＡＸ番号"));
    box(1800, 2560, 1800, 1850);
    c.PenWidth(1);
}

void TDoc_quell_marsk::B1800_DrawData1(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    FirstPage_DrawData(xml, firstPage());
    // Telephone and fax are drawn here rather than through the shared page's name fields; the fax
    // stays 10 inside its box at 1800–2560.
    c.FontSize(10.5);
    // The telephone box ends at x 1330; the number stays inside it.
    DrawLeftFit(580, 1320, 1800, 1850, DocTrim(xml.ReadString(QStringLiteral("TEL"), QString())));
    DrawLeftFit(1810, 2550, 1800, 1850, DocTrim(xml.ReadString(QStringLiteral("FAX"), QString())));
}

void TDoc_quell_marsk::B1800_DrawForm2()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);

    c.FontSize(10.5);
    c.RectLine(150, 200, 110, 160);
    c.TextRectCC(150, 200, 110, 160, QStringLiteral("11"));
    c.TextRectLC(220, 900, 110, 160, QStringLiteral("希望する営業品目等"));

    for (const GoodsBlock& block : goodsBlocks()) {
        const int x1 = block.x1;
        const int x2 = x1 + kBlockWidth;
        // The caption row is the 34 units above rowsY, and the heading fills from headingY down to
        // it. For the first block the heading is 175–259, the caption row 259–293 and the rows
        // 293–1936 (53 × 31).
        const int captionY = block.rowsY - 34;
        const int bottom = block.rowsY + block.rows * kGoodsRow;
        c.PenWidth(2);
        c.FontSize(10.5);
        c.RectLine(x1, x2, block.headingY, captionY);
        c.TextRectCC(x1, x2, block.headingY, captionY, QString::fromUtf8(block.heading));
        c.RectLine(x1, x2, captionY, bottom);
        c.Line(x1 + kMarkWidth, x1 + kMarkWidth, captionY, bottom);
        c.FontSize(8);
        c.TextRectCC(x1, x1 + kMarkWidth, captionY, block.rowsY, QStringLiteral("希望"));
        c.TextRectCC(x1 + kMarkWidth, x2, captionY, block.rowsY, QStringLiteral("営 業 品 目"));
        c.PenWidth(1);
        // Only each row's top line is drawn here; the outer rectangle supplies the bottom line.
        for (int r = 0; r < block.rows; ++r) {
            const int y = block.rowsY + r * kGoodsRow;
            c.Line(x1, x2, y, y);
        }
        // Names are set 26 high within the 31-unit rows. They are fitted between 10 past the mark
        // column and 8 before the block's right edge.
        c.FontHeight(26);
        for (qsizetype i = 0; i < block.items.size(); ++i) {
            const int y = block.rowsY + static_cast<int>(i) * kGoodsRow;
            DrawLeftFit(x1 + kMarkWidth + 10, x2 - 8, y, y + kGoodsRow,
                        QString::fromUtf8(block.items.at(i)));
        }
    }
    c.FontSize(10.5);
    c.PenWidth(1);
}

void TDoc_quell_marsk::B1800_DrawData2(TXMLIniFile& xml)
{
    const QString list = qx9::list::ShinseiGyoshuList(GyoshuCategory::Buppin);
    // Without the list, the work table is left as it was and page 2 gets no marks.
    if (!QuellHasNode(xml, list))
        return;
    const QStringList columns = {QStringLiteral("RowID"),    QStringLiteral("ShinseiFlag"),
                                 QStringLiteral("No1"),      QStringLiteral("No2"),
                                 QStringLiteral("Dairiten"), QStringLiteral("ToriatsukaiHimmoku")};
    QList<QStringList> rows;
    for (const DocListItem& item : DocReadListItems(xml, list)) {
        QStringList row;
        for (const QString& column : columns)
            row << item.value(column);
        rows << row;
    }
    // This is reached only when the list exists; a missing work database then aborts the document
    // with KvError.
    WorkDatabase* db = DataModule().SQLiteDB();
    if (!db)
        throw KvError(QStringLiteral("作業データベースが開かれていません"));
    DocWorkTable table(*db, QStringLiteral("ShinseiGyoshuJoho_Buppin_work"));
    // The marks below are drawn from the rows read back from the work table, not from `rows`
    // directly.
    table.Refill(columns, rows);

    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(8);
    const WorkRows wished = table.AllRows();
    for (int r = 0; r < wished.Count(); ++r) {
        // The pick list's blank item is no wish.
        const QString flag = DocTrim(wished.Field(r, QStringLiteral("ShinseiFlag")));
        int code = 0;
        int block = 0;
        int position = 0;
        // A row is skipped when its flag is blank, when No2 is not a code, or when the code has no
        // row. For No2 "502", goodsPosition gives block 4 and position 22, so the flag text is
        // centred in 2220–2320 at y 293 + 31 × 22 = 975.
        if (flag.isEmpty() || !QuellCode(wished.Field(r, QStringLiteral("No2")), code) ||
            !goodsPosition(code, block, position))
            continue;
        const int x1 = goodsBlocks().at(block).x1;
        // kGoodsTop serves every block because goodsPosition counts positions from the top of the
        // column, not from the top of the block.
        const int y = kGoodsTop + kGoodsRow * position;
        c.TextRectCC(x1, x1 + kMarkWidth, y, y + kGoodsRow, flag);
    }
    c.FontSize(10.5);
}

void TDoc_quell_marsk::B1800_DrawForm3()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);
    c.PenWidth(2);
    c.FontSize(9);

    // 12: the track record over four periods and the two-year average.
    c.RectLine(150, 200, 200, 250);
    c.TextRectCC(150, 200, 200, 250, QStringLiteral("12"));
    c.TextRectJust(210, 390, 260, 310, QStringLiteral("製造・販売等"));
    c.TextRectJust(210, 390, 340, 390, QStringLiteral("実績"));
    // Heavy lines at 400, 1200 and 2000 split this frame into the caption, the two years and the
    // average. Thin lines at 800 and 1600 split each year into two halves.
    c.RectLine(150, 2500, 200, 450);
    for (const int x : {400, 1200, 2000})
        c.Line(x, x, 200, 450);
    c.PenWidth(1);
    for (const int x : {800, 1600})
        c.Line(x, x, 250, 450);
    c.Line(400, 2000, 250, 250);
    // The line at y 400 closes the unit row; the band 400–450 below it is the value row that
    // B1800_DrawData3 fills.
    c.Line(400, 2500, 400, 400);
    c.TextRectCC(400, 1200, 200, 250, QStringLiteral("①直前々年度分決算"));
    c.TextRectCC(1200, 2000, 200, 250, QStringLiteral("②直前年度分決算"));
    c.TextRectCC(2000, 2500, 250, 320, QStringLiteral("③前２ヶ年間の平均実績高"));
    c.TextRectLC(2000, 2500, 330, 400, QStringLiteral("　　　　　　　　（千円）"));
    // Each half's unit label is right-aligned 10 before its right line: x = 800 gives 400–790 and
    // x = 2000 gives 1600–1990.
    for (const int x : {800, 1200, 1600, 2000})
        c.TextRectRC(x - 400, x - 10, 350, 400, QStringLiteral("（千円）"));
    c.PenWidth(2);

    // 13: equity.
    QuellDrawEquityForm(c, equityTable());

    // 14: current ratio as a fraction; 15 years in business; 16 full-time staff.
    c.RectLine(150, 2350, 1050, 1250);
    c.RectLine(150, 200, 1050, 1100);
    c.TextRectCC(150, 200, 1050, 1100, QStringLiteral("14"));
    c.TextRectJust(210, 330, 1090, 1140, QStringLiteral("経営"));
    c.TextRectJust(210, 330, 1160, 1210, QStringLiteral("状況"));
    c.Line(340, 340, 1050, 1250);
    c.TextRectJust(350, 440, 1090, 1140, QStringLiteral("流動"));
    c.TextRectJust(350, 440, 1160, 1210, QStringLiteral("比率"));
    c.Line(450, 450, 1050, 1250);
    c.TextRectLC(470, 640, 1095, 1145, QStringLiteral("流動資産（"));
    c.TextRectLC(980, 1120, 1095, 1145, QStringLiteral("千円）"));
    c.TextRectLC(470, 640, 1155, 1205, QStringLiteral("流動負債（"));
    c.TextRectLC(980, 1120, 1155, 1205, QStringLiteral("千円）"));
    c.PenWidth(1);
    c.Line(470, 1110, 1150, 1150);
    c.PenWidth(2);
    c.TextRectLC(1130, 1290, 1125, 1175, QStringLiteral("×100="));
    c.TextRectLC(1500, 1640, 1125, 1175, QStringLiteral("（％）"));
    c.Line(1650, 1650, 1050, 1250);
    c.Line(2000, 2000, 1050, 1250);
    // This line splits items 15 and 16 into a caption half and a value half; their values go at
    // 1670–1840 and 2020–2190.
    c.Line(1650, 2350, 1150, 1150);
    c.RectLine(1650, 1700, 1050, 1100);
    c.TextRectCC(1650, 1700, 1050, 1100, QStringLiteral("15"));
    c.TextRectJust(1720, 1980, 1075, 1125, QStringLiteral("営業年数"));
    c.TextRectCC(1850, 1990, 1175, 1225, QStringLiteral("年"));
    c.RectLine(2000, 2050, 1050, 1100);
    c.TextRectCC(2000, 2050, 1050, 1100, QStringLiteral("16"));
    c.TextRectJust(2060, 2340, 1075, 1125, QStringLiteral("常勤職員の人数"));
    c.TextRectCC(2200, 2340, 1175, 1225, QStringLiteral("人"));
    c.PenWidth(1);
    c.FontSize(10.5);
}

void TDoc_quell_marsk::B1800_DrawData3(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontSize(9);

    // The period header draws the dates over the four columns described by periodHeader(); the
    // amounts go below it, in the value row 400–450.
    QuellDrawPeriodHeader(c, xml, periodHeader());
    // Only the first track-record item has a row on the form.
    const QList<DocListItem> record =
        DocReadListItems(xml, qx9::list::JissekiSokatsuList(GyoshuCategory::Buppin));
    if (!record.isEmpty()) {
        const char* keys[] = {"ZenzennenJissekidaka", "ZenzennenJissekidaka2",
                              "ChokuzenJissekidaka", "ChokuzenJissekidaka2", "HeikinJissekidaka"};
        const int left[] = {410, 810, 1210, 1610, 2010};
        const int right[] = {790, 1190, 1590, 1990, 2490};
        // keys, left and right are paired by index: the two halves of ①, the two halves of ②, then
        // the ③ average in 2010–2490.
        for (int k = 0; k < 5; ++k)
            QuellRightFit(
                c, left[k], right[k], 400, 450,
                DocAmountText(record.constFirst().value(QString::fromLatin1(keys[k])), false));
    }

    // The equity amounts are placed by the same equityTable() the form pass used, so form and data
    // agree on rows and columns.
    QuellDrawEquityData(c, xml, equityTable());

    const auto root = [&xml](const char* key) {
        return xml.ReadString(QString::fromLatin1(key), QString());
    };
    QuellRightFit(c, 650, 970, 1095, 1145, DocAmountText(root("RyudoShisan"), false));
    QuellRightFit(c, 650, 970, 1155, 1205, DocAmountText(root("RyudoFusai"), false));
    // The ratio and the years are drawn as stored, without the amount formatting used for the two
    // current figures.
    QuellRightFit(c, 1300, 1490, 1125, 1175, root("RyudoHiritsu"));
    QuellRightFit(c, 1670, 1840, 1175, 1225, root("Eigyonensu"));
    // The staff count is read inside YakuinJugyoinsuJoho. When the section is absent the box stays
    // blank; otherwise the store is sent back to "/" afterwards.
    if (xml.OpenNode(qx9::section::YakuinJugyoinsuJoho, false)) {
        QuellRightFit(c, 2020, 2190, 1175, 1225,
                      xml.ReadString(QStringLiteral("GokeiSu"), QString()));
        xml.OpenNode(QStringLiteral("/"), false);
    }
    c.FontSize(10.5);
}
