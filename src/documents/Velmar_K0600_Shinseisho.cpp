// K0600 建設工事競争入札参加資格審査申請書: the construction application form, one A4
// portrait page with the applicant, the permit, the permitted and applied trades and the
// past orders.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/TDoc_velmar_ostrel.h"
#include "storage/FileKeys.h"
#include "storage/TXMLIniFile.h"

namespace {

// The trades' abbreviations in code order, 15 to a line of the trade grid.
const QStringList kTradeAbbreviations = {
    QStringLiteral("土"), QStringLiteral("建"),   QStringLiteral("大"), QStringLiteral("左"),
    QStringLiteral("と"), QStringLiteral("石"),   QStringLiteral("屋"), QStringLiteral("電"),
    QStringLiteral("管"), QStringLiteral("タ"),   QStringLiteral("鋼"), QStringLiteral("鉄"),
    QStringLiteral("ほ"), QStringLiteral("しゅ"), QStringLiteral("板"), QStringLiteral("ガ"),
    QStringLiteral("塗"), QStringLiteral("防"),   QStringLiteral("内"), QStringLiteral("機"),
    QStringLiteral("熱"), QStringLiteral("通"),   QStringLiteral("造"), QStringLiteral("井"),
    QStringLiteral("具"), QStringLiteral("水"),   QStringLiteral("消"), QStringLiteral("清"),
    QStringLiteral("解")};

constexpr int kTradesPerLine = 15;
constexpr int kTradeCount = 29;

// The trade grid: the first column 615–704, then columns of 84.
constexpr int kGridLeft = 615;
constexpr int kGridRight = 1880;
constexpr int kFirstRule = 704;
constexpr int kColumnWidth = 84;
// Tops of the mark rows of the permitted grid's two lines; the applied grid lies 270 lower.
constexpr int kMarkRowTop[] = {1980, 2120};
constexpr int kAppliedOffset = 270;
constexpr int kMarkRowHeight = 70;

QString read(const TXMLIniFile& xml, const char* key)
{
    return xml.ReadString(QString::fromLatin1(key), QString());
}

} // namespace

void TDoc_velmar_ostrel::K0600_Shinseisho()
{
    RunDocument(
        poPortrait, [this] { K0600_DrawForm(); },
        [this](TXMLIniFile& xml) { K0600_DrawData(xml); });
}

void TDoc_velmar_ostrel::K0600_DrawForm()
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontColor(clBlack);
    c.PenColor(clBlack);
    c.PenStyle(psSolid);

    QString period;
    if (const auto master = OpenMaster())
        period = DocReadAgency(*master, DocPeriodCategory::Koji).Ininkikan;
    c.FontSize(16);
    c.TextOut(350, 300, period + QStringLiteral("建設工事競争入札参加資格審査申請書"));

    c.FontSize(11);
    c.TextOut(230, 520, QStringLiteral("（あて先）Velmar市長"));

    // The applicant's block.
    c.FontSize(10.5);
    c.TextRectJust(470, 740, 650, 690, QStringLiteral("主たる営業所の"));
    c.TextRectJust(470, 740, 720, 760, QStringLiteral("所在地"));
    c.TextRectJust(470, 740, 820, 860, QStringLiteral("商号又は名称"));
    c.TextRectJust(470, 740, 950, 990, QStringLiteral("代表者職・氏名"));
    c.TextRectJust(470, 740, 1030, 1080, QStringLiteral("郵便番号"));
    c.TextRectJust(470, 740, 1120, 1160, QStringLiteral("電話番号"));
    c.TextRectJust(470, 740, 1200, 1240, QStringLiteral("メールアドレス"));
    c.TextRectJust(470, 740, 1280, 1320, QStringLiteral("委任先"));
    c.TextRectJust(1200, 1470, 1120, 1160, QStringLiteral("FAX番号"));
    c.TextRectJust(910, 1120, 1030, 1080, QStringLiteral("－"));
    c.TextRectJust(1850, 1880, 950, 990, QStringLiteral("印"));
    c.FontSize(6);
    c.TextRectJust(470, 740, 800, 820, QStringLiteral("フリガナ"));
    c.TextRectJust(470, 740, 930, 950, QStringLiteral("フリガナ"));

    // Postcode cells: three, a hyphen, four.
    c.PenWidth(4);
    c.RectLine(770, 980, 1020, 1090);
    for (const int x : {840, 910})
        c.Line(x, x, 1020, 1090);
    c.RectLine(1050, 1330, 1020, 1090);
    for (const int x : {1120, 1190, 1260})
        c.Line(x, x, 1020, 1090);

    c.FontSize(10.5);
    c.TextOut(
        200, 1360,
        QStringLiteral("　貴庁の発注に係る建設工事の競争入札に参加したいので、別紙指定の書類を"
                       "添えて競争入札参加資格"));
    c.TextOut(200, 1420, QStringLiteral("審査を申請します。"));
    c.TextOut(
        200, 1480,
        QStringLiteral("　なお、この申請書及び添付書類のすべての記載事項は事実と相違ないことを"
                       "誓約するとともに、市税"));
    c.TextOut(200, 1540, QStringLiteral("の納付状況についての確認を行うことに同意します。"));

    // The permit and trades table.
    c.PenWidth(4);
    c.RectLine(190, 1880, 1600, 2610);
    c.TextRectJust(450, 770, 1600, 1690, QStringLiteral("許可年月日"));
    c.TextRectJust(1290, 1630, 1600, 1690, QStringLiteral("許可番号"));
    c.TextRectJust(240, 580, 1970, 2010, QStringLiteral("許可を受けている"));
    c.TextRectJust(240, 580, 2030, 2070, QStringLiteral("建設業"));
    c.TextRectJust(240, 580, 2090, 2130, QStringLiteral("(業種の下に○を記入)"));
    c.TextRectJust(240, 580, 2240, 2280, QStringLiteral("資格審査を申請する"));
    c.TextRectJust(240, 580, 2300, 2340, QStringLiteral("建設業"));
    c.TextRectJust(240, 580, 2360, 2400, QStringLiteral("(業種の下に○を記入)"));

    // The two trade grids: columns, then an abbreviation row over a mark row per line.
    c.PenWidth(1);
    for (int x = kFirstRule; x < kGridRight; x += kColumnWidth)
        c.Line(x, x, 1910, 2460);
    for (const int y : {1980, 2120, 2250, 2390})
        c.Line(kGridLeft, kGridRight, y, y);
    const int abbreviationRows[][2] = {{1945, 2085}, {2220, 2355}};
    for (const auto& rows : abbreviationRows) {
        for (int t = 0; t < kTradeCount; ++t) {
            const int column = t % kTradesPerLine;
            c.TextOutCC(662 + kColumnWidth * column, rows[t / kTradesPerLine],
                        kTradeAbbreviations.at(t));
        }
    }
    c.PenWidth(4);
    for (const int y : {1690, 1910, 2190, 2460})
        c.Line(190, 1880, y, y);
    for (const int y : {2050, 2320})
        c.Line(kGridLeft, kGridRight, y, y);
    c.Line(1035, 1035, 1600, 1910);
    c.Line(kGridLeft, kGridLeft, 1910, 2610);
    c.Line(1015, 1015, 2460, 2610);
    c.Line(1450, 1450, 2460, 2610);

    // Past orders.
    c.TextRectJust(240, 580, 2480, 2520, QStringLiteral("直前２年間のVelmar市"));
    c.TextRectJust(240, 580, 2550, 2590, QStringLiteral("発注工事の有無"));
    c.TextRectJust(1050, 1420, 2480, 2520, QStringLiteral("直前２年間のその他の"));
    c.TextRectJust(1050, 1420, 2550, 2590, QStringLiteral("官公庁発注工事の有無"));

    // The person in charge, under the table. The captions reach to the values at x 600:
    // at 10.5 pt "（所属）" is wider than the 130 units up to x 570.
    c.TextRectLT(240, 440, 2620, 2660, QStringLiteral("申請担当者"));
    c.TextRectLT(440, 600, 2620, 2660, QStringLiteral("（所属）"));
    c.TextRectLT(440, 600, 2660, 2700, QStringLiteral("（氏名）"));
    c.TextRectLT(1300, 1380, 2620, 2660, QStringLiteral("TEL"));
    c.PenWidth(1);
}

void TDoc_velmar_ostrel::K0600_DrawData(TXMLIniFile& xml)
{
    KvCanvas& c = Canvas();
    c.FontName(KvFace::Gothic);
    c.FontStyle({});
    c.FontSize(10.5);

    c.TextRectRT(1450, 1900, 450, 490,
                 DocDateText(read(xml, "ShinseishosakuseiDate"), 3, kDocBlankEraDate));
    DrawWrappedFit(DocAddress(xml), 770, 1900, 650, 760, 60);

    const QString tradeName = DocTradeNameLine(xml);
    const bool noTradeName = DocTrim(tradeName).isEmpty();
    c.FontSize(6);
    DrawLeftFit(770, 1900, 800, 820,
                read(xml, "ShogoMeishoKana") + QStringLiteral(" ") + read(xml, "EigyoshoKana"));
    c.TextRectLC(770, 1900, 930, 950,
                 DocTrim(read(xml, "DaihyoshaYakushokuKana") + QStringLiteral(" ") +
                         read(xml, "DaihyoshaKana")));
    c.FontSize(10.5);
    DrawLeftFit(770, 1900, 820, 860, tradeName);
    // The line ends before the seal mark "印" (1850-1880).
    DrawLeftFit(
        770, 1840, 950, 990,
        DocTrim(DocRepresentativeTitle(xml) + QStringLiteral(" ") + DocRepresentativeName(xml)));

    DrawPostcodeCells(read(xml, "Yubimbango"), 770, 980, 1050, 1330, 1020, 1090);
    c.TextRectLC(770, 1170, 1120, 1160, read(xml, "TEL"));
    c.TextRectLC(1500, 1900, 1120, 1160, read(xml, "FAX"));
    DrawLeftFit(770, 1900, 1200, 1240, read(xml, "Email"));

    QString delegate;
    if (noTradeName)
        delegate = QStringLiteral("　有（所在地：　　　　　　　　　　　　　　）　　　無");
    else if (read(xml, "DairininFlag") == u"1")
        delegate = QStringLiteral("　有（所在地：") +
                   DocTrim(read(xml, "Inin_Todofuken") + read(xml, "Inin_Shikuchoson")) +
                   QStringLiteral("）");
    else
        delegate = QStringLiteral("　無");
    c.TextRectLC(770, 1900, 1280, 1320, delegate);

    DrawLeftTopFit(600, 1270, 2620, 2660, read(xml, "ShinseitantoShozoku"));
    c.TextRectLT(600, 1270, 2660, 2700, read(xml, "Shinseitantosha"));
    c.TextRectLT(1410, 1900, 2620, 2660, read(xml, "ShinseitantoTEL"));

    // The permit.
    if (xml.OpenNode(qx9::section::KeishinJoho, false)) {
        c.TextRectCC(190, 1035, 1690, 1910,
                     DocDateText(read(xml, "KensetsugyoKyokaDate1"), 3, kDocBlankEraDate));
        c.TextRectCC(1035, 1880, 1690, 1910,
                     DocTrim(read(xml, "KensetsugyoKyokaDaijinChiji1") + QStringLiteral(" 許可") +
                             read(xml, "KensetsugyoKyokaBangoNo1") + QStringLiteral("号")));
    }
    xml.OpenNode(QStringLiteral("/"), false);

    // Trades: a mark under each permitted trade, and under it in the applied grid when the
    // trade is also applied for. A blank pick-list entry means "not chosen", as on the page.
    const QList<DocListItem> trades = DocReadListItems(xml, qx9::list::KeishinList);
    for (int i = 0; i < trades.size() && i < kTradeCount; ++i) {
        const DocListItem& trade = trades.at(i);
        if (DocTrim(trade.value(QStringLiteral("TokuhanNo"))).isEmpty())
            continue;
        bool numeric = false;
        const int number = DocTrim(trade.value(QStringLiteral("No1"))).toInt(&numeric);
        const int index = number - 1;
        if (!numeric || index < 0 || index >= 2 * kTradesPerLine)
            continue;
        const int column = index % kTradesPerLine;
        const int top = kMarkRowTop[index / kTradesPerLine];
        const int x1 = kGridLeft + kColumnWidth * column;
        const int x2 = 705 + kColumnWidth * column;
        c.TextRectCC(x1, x2, top, top + kMarkRowHeight, QStringLiteral("○"));
        if (!DocTrim(trade.value(QStringLiteral("ShinseiFlag"))).isEmpty())
            c.TextRectCC(x1, x2, top + kAppliedOffset, top + kAppliedOffset + kMarkRowHeight,
                         QStringLiteral("○"));
    }

    // Past orders, when the track record page has been saved.
    if (xml.NodeExists(qx9::section::JissekiSokatsuJoho(GyoshuCategory::Koji))) {
        xml.OpenNode(qx9::section::JissekiSokatsuJoho(GyoshuCategory::Koji), false);
        const auto answer = [&](const char* key) {
            if (noTradeName)
                return QStringLiteral("有　　無");
            return xml.ReadString(QString::fromLatin1(key), QStringLiteral("0")) == u"1"
                       ? QStringLiteral("有")
                       : QStringLiteral("無");
        };
        c.TextRectCC(615, 1015, 2460, 2610, answer("JuchuJissekiFlag1"));
        c.TextRectCC(1450, 1880, 2460, 2610, answer("JuchuJissekiFlag2"));
        xml.OpenNode(QStringLiteral("/"), false);
    }
}
