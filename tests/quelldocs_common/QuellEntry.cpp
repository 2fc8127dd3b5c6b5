/*
 * Builds the Quell entry file that the document tests print from, in a Filled or a Maximal
 * variant. writeQuellEntry deletes the target, opens the root and hands the one open TXMLIniFile
 * to each section writer in turn, then saves once with UpdateFile. Root values go through
 * writeValues, and every list goes through writeQuellList, which deletes the list and writes it
 * again as numbered Item nodes. The row builders are exported, so tests can rebuild a single list
 * from the same rows or from variations of them and write it over a working copy.
 */
#include "QuellEntry.h"

#include "documents/StaffCountTable.h"
#include "storage/TXMLIniFile.h"
#include "support/EntryWriting.h"

#include <QFile>

namespace {

using entrywriting::Pairs;
using entrywriting::writeValues;

// Turns Latin-1 keys into QString pairs without reordering them. The order matters: writeQuellList
// writes the keys in this order, and quellKojiWorks edits rows by index.
QuellRow row(const Pairs& values)
{
    QuellRow out;
    for (const auto& [key, value] : values)
        out.append({QString::fromLatin1(key), value});
    return out;
}

bool maximal(QuellEntryKind kind)
{
    return kind == QuellEntryKind::Maximal;
}

// A text of `length` characters built from a word, for the maximal entry.
QString longText(const QString& word, int length)
{
    // Appends the whole word until the text is at least `length` long, then cuts it. For example,
    // a 4-character word with length 10 gives 12 characters after three passes, cut to 10.
    QString out;
    while (out.size() < length)
        out += word;
    return out.left(length);
}

// Writes the applicant's values at the root. The Maximal kind swaps in long names, addresses and
// contacts, while the identifiers, flags and dates stay the same in both kinds. GyoshuType is
// passed through from writeQuellEntry.
void writeApplicant(TXMLIniFile& xml, QuellEntryKind kind, const QString& GyoshuType)
{
    const bool m = maximal(kind);
    writeValues(
        xml, QStringLiteral("/"),
        {{"ShinseikikanNo", QStringLiteral("990033")},
         {"Haifunendo", QStringLiteral("2027")},
         {"GyoshuType", GyoshuType},
         {"SystemVersion", QStringLiteral("1.0.1.1121")},
         {"TeikiZuijiFlag", QStringLiteral("1")},
         {"ShinkikeizokuFlag", QStringLiteral("2")},
         {"KojinHojinKubun", QStringLiteral("1")},
         {"HojinKubun", QStringLiteral("株式会社")},
         {"HojinZengoKubun", QStringLiteral("2")},
         {"ShogoMeisho",
          m ? QStringLiteral("髙﨑＆クエル総合建設工業ホールディングス<東日本>\"本社\"")
            : QStringLiteral("クエル建設")},
         {"ShogoMeishoKana",
          m ? longText(QStringLiteral("タカサキアンドクエルソウゴウケンセツコウギョウ"), 60)
            : QStringLiteral("クエルケンセツ")},
         {"Eigyosho", m ? QStringLiteral("本店営業部＆第一事業本部①") : QStringLiteral("本店")},
         {"EigyoshoKana", m ? QStringLiteral("ホンテンエイギョウブアンドダイイチジギョウホンブ")
                            : QStringLiteral("ホンテン")},
         {"Daihyosha",
          m ? QStringLiteral("髙﨑　左衛門之助太郎兵衛") : QStringLiteral("高橋　一郎")},
         {"DaihyoshaKana", m ? QStringLiteral("タカサキ　サエモンノスケタロウベエ")
                             : QStringLiteral("タカハシ　イチロウ")},
         {"DaihyoshaYakushoku", m ? QStringLiteral("代表取締役社長兼最高経営責任者＆執行役員")
                                  : QStringLiteral("代表取締役")},
         {"DaihyoshaYakushokuKana",
          m ? QStringLiteral("ダイヒョウトリシマリヤクシャチョウケンサイコウケイエイセキニンシャ")
            : QStringLiteral("ダイヒョウトリシマリヤク")},
         {"Yubimbango", QStringLiteral("9120034")},
         {"Todofuken", QStringLiteral("Marsk県")},
         {"Shikuchoson", QStringLiteral("Quell町")},
         {"Choiki",
          m ? QStringLiteral("大字髙﨑字中央通り一丁目二番三号　クエル＆マースク中央合同庁舎"
                             "ビルディング東館十五階<1501>号室")
            : QStringLiteral("中央一丁目２番３号")},
         {"ShozaichiKana",
          m ? longText(
                  QStringLiteral("マースクケンクエルチョウオオアザタカサキアザチュウオウドオリ"),
                  70)
            : QStringLiteral("マースクケンクエルチョウチュウオウ")},
         {"TEL",
          m ? QStringLiteral("0776-12-3456（代表）内線1234") : QStringLiteral("0776-12-3456")},
         {"FAX", m ? QStringLiteral("0776-12-3457（総務部直通）") : QStringLiteral("0776-12-3457")},
         {"Email",
          m ? QStringLiteral("soumu-department.headoffice@quell-takasaki-kensetsu.example.jp")
            : QStringLiteral("info@quell-kensetsu.example.jp")},
         {"ShinseishosakuseiDate", QStringLiteral("2027/01/15")},
         {"Shinseitantosha", m ? QStringLiteral("髙﨑　花子右衛門") : QStringLiteral("鈴木　花子")},
         {"ShinseitantoshaKana",
          m ? QStringLiteral("タカサキ　ハナコウエモン") : QStringLiteral("スズキ　ハナコ")},
         {"ShinseitantoTEL", QStringLiteral("0776-12-3458")},
         {"ShinseitantoTELNaisen", QStringLiteral("201")},
         {"Eigyonensu", QStringLiteral("35")},
         {"TECRISID", QStringLiteral("12345678")}});
}

// Writes the delegate's Inin_ values at the root with DairininFlag set to "1". Inin_EigyoshoKana
// keeps its short text even in the Maximal kind.
void writeDelegate(TXMLIniFile& xml, QuellEntryKind kind)
{
    const bool m = maximal(kind);
    writeValues(
        xml, QStringLiteral("/"),
        {{"DairininFlag", QStringLiteral("1")},
         {"Inin_Eigyosho", m ? QStringLiteral("Darnow＆Velmar広域営業所<北陸>第二工事部①")
                             : QStringLiteral("Darnow営業所")},
         {"Inin_EigyoshoKana", QStringLiteral("ダーナウエイギョウショ")},
         {"Inin_Daihyosha",
          m ? QStringLiteral("髙﨑　次郎左衛門之丞") : QStringLiteral("佐藤　次郎")},
         {"Inin_DaihyoshaKana", m ? QStringLiteral("タカサキ　ジロウサエモンノジョウ")
                                  : QStringLiteral("サトウ　ジロウ")},
         {"Inin_DaihyoshaYakushoku",
          m ? QStringLiteral("執行役員広域営業所長兼第二工事部長") : QStringLiteral("営業所長")},
         {"Inin_Yubimbango", QStringLiteral("9130045")},
         {"Inin_Todofuken", QStringLiteral("Marsk県")},
         {"Inin_Shikuchoson", QStringLiteral("Darnow町")},
         {"Inin_Choiki",
          m ? QStringLiteral("大字﨑浜字港町四丁目五番六号　ダーナウ港湾＆物流センター"
                             "ビル北棟<B>十二階")
            : QStringLiteral("港町四丁目５番６号")},
         {"Inin_TEL",
          m ? QStringLiteral("0776-98-7654（営業所代表）") : QStringLiteral("0776-98-7654")},
         {"Inin_FAX",
          m ? QStringLiteral("0776-98-7655（工事部直通）") : QStringLiteral("0776-98-7655")}});
}

// Writes the same figures for both kinds. They add up: Gokei_Shihonkin 60000 = 50000 + 10000,
// Gokei_Tsumitatekin 106200 = 98200 + 4000 + 4000, and Gokei_Kei 192345 = 178345 + 0 + 14000.
// Gokei_Kurikoshikin 26145 = 30145 − 4000 leaves out Zogengaku_Kurikoshikin (777), and
// Zogengaku_Kei 14000 = 10000 + 4000 leaves it out too.
void writeCompanyFigures(TXMLIniFile& xml)
{
    writeValues(xml, QStringLiteral("/JikoshihonJoho"),
                {{"Chokuzenkessanji_Shihonkin", QStringLiteral("50000")},
                 {"Chokuzenkessanji_Shihonkin_Gaishi", QStringLiteral("0")},
                 {"Chokuzenkessanji_Tsumitatekin", QStringLiteral("98200")},
                 {"Chokuzenkessanji_Kurikoshikin", QStringLiteral("30145")},
                 {"Chokuzenkessanji_Kei", QStringLiteral("178345")},
                 {"Joyokessonkin_Tsumitatekin", QStringLiteral("4000")},
                 {"Joyokessonkin_Kurikoshikin", QStringLiteral("-4000")},
                 {"Joyokessonkin_Kei", QStringLiteral("0")},
                 {"Zogengaku_Shihonkin", QStringLiteral("10000")},
                 {"Zogengaku_Shihonkin_Gaishi", QStringLiteral("0")},
                 {"Zogengaku_Tsumitatekin", QStringLiteral("4000")},
                 {"Zogengaku_Kurikoshikin", QStringLiteral("777")},
                 {"Zogengaku_Kei", QStringLiteral("14000")},
                 {"Gokei_Shihonkin", QStringLiteral("60000")},
                 {"Gokei_Shihonkin_Gaishi", QStringLiteral("0")},
                 {"Gokei_Tsumitatekin", QStringLiteral("106200")},
                 {"Gokei_Kurikoshikin", QStringLiteral("26145")},
                 {"Gokei_Kei", QStringLiteral("192345")}});
    // RyudoHiritsu 147.9 is RyudoShisan / RyudoFusai as a percentage: 441900 / 298700 ≈ 1.479.
    writeValues(xml, QStringLiteral("/"),
                {{"Soshihon", QStringLiteral("652300")},
                 {"Koteishisan", QStringLiteral("210400")},
                 {"ZeibikimaetTokirieki", QStringLiteral("41200")},
                 {"RyudoShisan", QStringLiteral("441900")},
                 {"RyudoFusai", QStringLiteral("298700")},
                 {"RyudoHiritsu", QStringLiteral("147.9")},
                 {"JikoshihonKoteihiritsu", QStringLiteral("86.7")},
                 {"SoshihonJunriekiritsu", QStringLiteral("6.3")},
                 {"SogyoDate", QStringLiteral("1991/10/15")},
                 {"GenSoshikiHenkoDate", QStringLiteral("1998/04/01")}});
    // GokeiSu 49 is the sum of the four counts: 35 + 2 + 8 + 4.
    writeValues(xml, QStringLiteral("/YakuinJugyoinsuJoho"),
                {{"Shokuinsu1", QStringLiteral("35")},
                 {"Shokuinsu2", QStringLiteral("2")},
                 {"Shokuinsu3", QStringLiteral("8")},
                 {"Shokuinsu4", QStringLiteral("4")},
                 {"GokeiSu", QStringLiteral("49")},
                 {"YakuinSu", QStringLiteral("5")}});
}

// Writes four half-year periods, then a two-row list. The second row carries only 999, which the
// page-3 test expects never to be printed.
void writeGoodsSummary(TXMLIniFile& xml)
{
    writeValues(xml, QStringLiteral("/JissekiSokatsuJoho_Buppin"),
                {{"EigyonendoKaishi1", QStringLiteral("2024/04/01")},
                 {"EigyonendoShuryo1", QStringLiteral("2024/09/30")},
                 {"EigyonendoKaishi2", QStringLiteral("2024/10/01")},
                 {"EigyonendoShuryo2", QStringLiteral("2025/03/31")},
                 {"EigyonendoKaishi3", QStringLiteral("2025/04/01")},
                 {"EigyonendoShuryo3", QStringLiteral("2025/09/30")},
                 {"EigyonendoKaishi4", QStringLiteral("2025/10/01")},
                 {"EigyonendoShuryo4", QStringLiteral("2026/03/31")}});
    writeQuellList(xml, QStringLiteral("/JissekiSokatsuJoho_Buppin"),
                   QStringLiteral("JissekiSokatsuList_Buppin"),
                   {row({{"ZenzennenJissekidaka", QStringLiteral("120500")},
                         {"ZenzennenJissekidaka2", QStringLiteral("98000")},
                         {"ChokuzenJissekidaka", QStringLiteral("131000")},
                         {"ChokuzenJissekidaka2", QStringLiteral("87500")},
                         {"HeikinJissekidaka", QStringLiteral("218500")}}),
                    row({{"ZenzennenJissekidaka", QStringLiteral("999")}})});
}

// The construction business types: every trade of the master with its figures, the ones
// applied for marked; the maximal entry applies for 33 (two more than the form's rows).
void writeKeishin(TXMLIniFile& xml, QuellEntryKind kind)
{
    // These values are the same for both kinds; only the trade list below depends on the kind.
    writeValues(xml, QStringLiteral("/KeishinJoho"),
                {{"X2", QStringLiteral("812")},
                 {"Y", QStringLiteral("845")},
                 {"W", QStringLiteral("1021")},
                 {"ShinsaKijumDate", QStringLiteral("2026/03/31")},
                 {"KensetsugyoKyokaDaijinChiji1", QStringLiteral("Marsk県知事")},
                 {"KensetsugyoKyokaBangoNo1", QStringLiteral("(特-4)第12345")},
                 {"KensetsugyoKyokaDate1", QStringLiteral("2024/06/01")},
                 {"KanseikojidakaNenheikinGokei", QStringLiteral("944370")},
                 {"MotokeKanseikojidakaNenheikinGokei", QStringLiteral("622640")},
                 {"Gijutsushokuin1Gokei", QStringLiteral("29")},
                 {"GijutsushokuinKoshujukoGokei", QStringLiteral("4")},
                 {"GijutsushokuinKanrihosaGokei", QStringLiteral("2")},
                 {"GijutsushokuinKikanGokei", QStringLiteral("3")},
                 {"Gijutsushokuin2Gokei", QStringLiteral("30")},
                 {"GijutsushokuinSonotaGokei", QStringLiteral("9")}});
    // Maximal writes 33 trades, Filled writes 30.
    const int count = maximal(kind) ? 33 : 30;
    QList<QuellRow> rows;
    for (int no = 1; no <= count; ++no) {
        // In the Maximal kind every trade is applied for; in the Filled kind only trades 1, 2, 5,
        // 9 and 29 are.
        const bool applied = maximal(kind) || no == 1 || no == 2 || no == 5 || no == 9 || no == 29;
        // Trade 9 is applied for with an amount typed with its comma; trade 3 carries a
        // blank pick.
        const QString flag = applied   ? QStringLiteral("○")
                             : no == 3 ? QStringLiteral(" ")
                                       : QString();
        // Trade 9's amount is the text "1,200"; every other trade gets 1000·no + 500, so trade 4
        // gets 4500.
        const QString amount = no == 9 ? QStringLiteral("1,200") : QString::number(1000 * no + 500);
        // Odd trade numbers get "特" and even ones "般". The staff counts cycle through no mod 2, 3,
        // 4 and 5.
        rows << row({{"ShinseiFlag", flag},
                     {"TokuhanNo", no % 2 ? QStringLiteral("特") : QStringLiteral("般")},
                     {"No1", QString::number(no)},
                     {"P", QString::number(600 + no)},
                     {"KanseikojidakaNenheikin", amount},
                     {"X1", QString::number(700 + no)},
                     {"MotokeKanseikojidakaNenheikin", QString::number(500 * no)},
                     {"Gijutsushokuin1", QString::number(no % 4)},
                     {"GijutsushokuinKoshujuko", QString::number(no % 2)},
                     {"GijutsushokuinKanrihosa", QStringLiteral("0")},
                     {"GijutsushokuinKikan", QString::number(no % 3)},
                     {"Gijutsushokuin2", QString::number(no % 5)},
                     {"GijutsushokuinSonota", QString::number(no % 2)},
                     {"Z", QString::number(800 + no)}});
    }
    writeQuellList(xml, QStringLiteral("/KeishinJoho"), QStringLiteral("KeishinList"), rows);
}

// The consultants' desired kinds: 1, 5 (with a registration mark, which kind 5 has no
// cell for), 20 with both marks, 49, 58; kind 7 a blank pick.
void writeConsultantTypes(TXMLIniFile& xml)
{
    // TECRISID here repeats the value written at the root by writeApplicant.
    writeValues(xml, QStringLiteral("/ShinseiGyoshuJoho_Gyomu"),
                {{"TECRISID", QStringLiteral("12345678")}});
    QList<QuellRow> rows;
    // Each entry is a kind number, its wish flag and its registration flag. Kind 21 carries a
    // registration flag without a wish.
    const struct
    {
        int no;
        const char* wish;
        const char* registered;
    } kinds[] = {{1, "○", ""},  {5, "○", "○"}, {7, " ", " "}, {20, "○", "○"},
                 {21, "", "○"}, {49, "○", ""}, {58, "○", ""}};
    // No1 is derived from the kind number: below 4 gives 1, below 19 gives 2, below 49 gives 3,
    // and anything else gives 5. So kind 5 falls in group 2, kind 20 in group 3, and kinds 49 and
    // 58 in group 5.
    for (const auto& k : kinds)
        rows << row({{"No1", QString::number(k.no < 4    ? 1
                                             : k.no < 19 ? 2
                                             : k.no < 49 ? 3
                                                         : 5)},
                     {"No2", QString::number(k.no)},
                     {"ShinseiFlag", QString::fromUtf8(k.wish)},
                     {"TorokuFlag", QString::fromUtf8(k.registered)}});
    writeQuellList(xml, QStringLiteral("/ShinseiGyoshuJoho_Gyomu"),
                   QStringLiteral("ShinseiGyoshuList_Gyomu"), rows);
}

// The consultants' registrations, track record and qualified staff. The maximal entry holds
// 14 registrations, one of them with neither number nor date (no registration held), so 13
// are held: one more than the form's cells.
void writeConsultantFigures(TXMLIniFile& xml, QuellEntryKind kind)
{
    QList<QuellRow> registrations;
    // Maximal writes 14 registrations, Filled writes 4; index 2 is the empty one in both.
    const int count = maximal(kind) ? 14 : 4;
    for (int i = 0; i < count; ++i) {
        // Gives the number "(i+1)-(12345+i)", so index 0 gets "(1)-12345". Index 3 gets the date
        // "未定", and the rest get 2020/(1 + i mod 12)/01, so index 13 gets "2020/2/01".
        const bool empty = i == 2;
        registrations << row(
            {{"TorokuMei", maximal(kind)
                               ? QStringLiteral("測量業者登録＆建設コンサルタント登録%1").arg(i + 1)
                               : QStringLiteral("測量業者%1").arg(i + 1)},
             {"TorokuNo", empty ? QString() : QStringLiteral("(%1)-%2").arg(i + 1).arg(12345 + i)},
             {"Torokunengappi", empty    ? QString()
                                : i == 3 ? QStringLiteral("未定")
                                         : QStringLiteral("2020/%1/01").arg(1 + i % 12)}});
    }
    writeQuellList(xml, QStringLiteral("/TorokuKyokaNoJoho_Gyomu"),
                   QStringLiteral("TorokuKyokaNoList_Gyomu"), registrations);

    // The fourth period starts with "未定" and has an empty end, the same non-date case the goods
    // test writes by hand.
    writeValues(xml, QStringLiteral("/JissekiSokatsuJoho_Gyomu"),
                {{"EigyonendoKaishi1", QStringLiteral("2024/04/01")},
                 {"EigyonendoShuryo1", QStringLiteral("2024/09/30")},
                 {"EigyonendoKaishi2", QStringLiteral("2024/10/01")},
                 {"EigyonendoShuryo2", QStringLiteral("2025/03/31")},
                 {"EigyonendoKaishi3", QStringLiteral("2025/04/01")},
                 {"EigyonendoShuryo3", QStringLiteral("2025/09/30")},
                 {"EigyonendoKaishi4", QStringLiteral("未定")},
                 {"EigyonendoShuryo4", QString()}});
    // Seven rows whose values scale with r + 1; row 2 has a zero ZenzennenJissekidaka2.
    QList<QuellRow> track;
    for (int r = 0; r < 7; ++r)
        track << row({{"ZenzennenJissekidaka", QString::number(1000 * (r + 1))},
                      {"ZenzennenJissekidaka2", QString::number(r == 2 ? 0 : 2000 * (r + 1))},
                      {"ChokuzenJissekidaka", QString::number(3000 * (r + 1))},
                      {"ChokuzenJissekidaka2", QString::number(4000 * (r + 1))},
                      {"HeikinJissekidaka", QString::number(5000 * (r + 1))}});
    writeQuellList(xml, QStringLiteral("/JissekiSokatsuJoho_Gyomu"),
                   QStringLiteral("JissekiSokatsuList_Gyomu"), track);

    // Thirty-three rows with ShikakuNo 1 to 33 and counts of n mod 5, the same in both kinds.
    QList<QuellRow> staff;
    for (int n = 1; n <= 33; ++n)
        staff << row({{"ShikakuNo", QString::number(n)}, {"Shokuinsu", QString::number(n % 5)}});
    writeQuellList(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_Gyomu"),
                   QStringLiteral("GijutsushokuinsokatsuList_Gyomu"), staff);
    // Eigyonensu is written again with the same value writeApplicant gave it, so the value at the
    // root stays 35.
    writeValues(xml, QStringLiteral("/"),
                {{"KyugyoKikanKaishiDate", QStringLiteral("2001/04/01")},
                 {"KyugyoKikanShuryoDate", QStringLiteral("2002/03/31")},
                 {"Eigyonensu", QStringLiteral("35")}});
}

void writeStaffSummary(TXMLIniFile& xml)
{
    // The rows come from quellStaffSummary, so tests can compare what is printed against the same
    // rows.
    writeQuellList(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_Koji"),
                   QStringLiteral("GijutsushokuinsokatsuList_Koji"), quellStaffSummary());
    writeValues(xml, QStringLiteral("/GijutsushokuimmeiboJoho_Koji"),
                {{"KanrigijutsushaSu", QStringLiteral("6")}});
}

} // namespace

QList<QuellRow> quellStaffSummary()
{
    // The codes start with those of staffCountCommonLines in their order, then the five extra
    // codes are appended.
    QList<int> codes;
    for (const StaffCountLine& line : staffCountCommonLines())
        codes << line.code;
    codes << 7030 << 7040 << 990 << 9980 << 9990;
    QList<QuellRow> rows;
    for (int i = 0; i < codes.size(); ++i) {
        const int code = codes.at(i);
        // Each code counts (i+1) mod 7 by its position, so the seventh code counts 0. Codes 9980
        // and 9990 are matched by value and get 245 and 120.
        const QString count = code == 9980   ? QStringLiteral("245")
                              : code == 9990 ? QStringLiteral("120")
                                             : QString::number((i + 1) % 7);
        rows << row({{"ShikakuNo", QString::number(code)}, {"Shokuinsu", count}});
    }
    return rows;
}

void writeQuellList(TXMLIniFile& xml, const QString& section, const QString& list,
                    const QList<QuellRow>& rows)
{
    // Opens the section, creating it if needed, and deletes the old list beneath it. The list is
    // then created afresh, so old Items never survive next to new ones.
    xml.OpenNode(section, true);
    xml.DeleteNode(list);
    xml.OpenNode(section + QStringLiteral("/") + list, true);
    // Every Item is created under this list node and then taken as its last child, so the values
    // are written into the Item just made.
    const TXMLIniFile::Node node = xml.CurrentNode();
    int id = 0;
    for (const QuellRow& r : rows) {
        xml.CreateNode(QStringLiteral("Item"), node);
        const TXMLIniFile::Node item = node.last_child();
        // RowID counts from 0 in row order and comes before the row's own keys.
        xml.WriteString(QStringLiteral("RowID"), QString::number(id++), item);
        for (const auto& [key, value] : r)
            xml.WriteString(key, value, item);
    }
    // Leaves the current node at the root for whatever the caller writes next.
    xml.OpenNode(QStringLiteral("/"), false);
}

void writeQuellListFile(const QString& path, const QString& section, const QString& list,
                        const QList<QuellRow>& rows)
{
    // Opens the file at `path`, rewrites the one list and saves it.
    TXMLIniFile xml(path);
    writeQuellList(xml, section, list, rows);
    xml.UpdateFile();
}

QuellRow quellWork(const QString& No1, const QString& Kemmei, const QString& No2)
{
    // No2 is added only when it is not a null QString; an empty but non-null string is still
    // written. Without No2, the indices are fixed: 1 Hatchusha, 4 Basho, 5 Ukeoikingaku and 6
    // Chakkonengatsu.
    QuellRow r = row({{"No1", No1}});
    if (!No2.isNull())
        r.append({QStringLiteral("No2"), No2});
    r += row({{"Hatchusha", QStringLiteral("Quell町")},
              {"MotokeshitaukeType", QStringLiteral("元請")},
              {"Kemmei", Kemmei},
              {"Basho", QStringLiteral("Quell町中央")},
              {"Ukeoikingaku", QStringLiteral("1500")},
              {"Chakkonengatsu", QStringLiteral("2025/04/10")},
              {"Kanseinengatsu", QStringLiteral("2025/12/19")},
              {"Suryo", QStringLiteral("12")},
              {"Biko", QStringLiteral("備考")}});
    return r;
}

QuellRow quellMachine(const QString& GyoshuMei, const QString& KikaikiguMeisho)
{
    return row({{"GyoshuMei", GyoshuMei},
                {"KikaikiguMeisho", KikaikiguMeisho},
                {"Shurui", QStringLiteral("油圧ショベル")},
                {"Noryoku", QStringLiteral("0.45m3")},
                {"SeizojoMei", QStringLiteral("コマツ")},
                {"Shutokunengappi", QStringLiteral("2019/06/01")},
                {"Biko", QStringLiteral("PC200-10 No.312345")}});
}

QList<QuellRow> quellKojiWorks(QuellEntryKind kind)
{
    QList<QuellRow> rows;
    // Nine trade-1 works, then works of trades 10, 2 and 10, so the two trade-10 works are not
    // next to each other.
    const bool m = maximal(kind);
    // Nine works of trade 1 (a page and one more), two of trade 10, one of 2: pages in
    // text order 1, 1, 10, 2.
    for (int i = 0; i < 9; ++i) {
        QuellRow r =
            quellWork(QStringLiteral("1"),
                      m ? QStringLiteral("一級河川髙﨑川広域河川改修工事に伴う護岸整備＆付帯"
                                         "道路築造工事<その%1>（第二工区）")
                              .arg(i + 1)
                        : QStringLiteral("町道中央線道路改良工事（第%1工区）").arg(i + 1));
        // The Maximal kind overwrites Hatchusha, Basho and Ukeoikingaku by index. These indices
        // hold only because these rows have no No2.
        if (m) {
            r[1].second = QStringLiteral("国土交通省北陸地方整備局Marsk河川国道事務所＆Quell町");
            r[4].second = QStringLiteral("Marsk県Quell町大字髙﨑字中央通り地内ほか");
            r[5].second = QStringLiteral("1234567890");
        }
        // This runs after the Maximal overrides, so in both kinds the ninth work has amount "0"
        // and an empty start date.
        if (i == 8) {
            r[5].second = QStringLiteral("0");
            r[6].second = QString();
        }
        rows << r;
    }
    rows << quellWork(QStringLiteral("10"), QStringLiteral("Quell町立小学校プール塗装工事"));
    rows << quellWork(QStringLiteral("2"), QStringLiteral("Quell町立中央公民館改築工事"));
    rows << quellWork(QStringLiteral("10"), QStringLiteral("町営住宅外壁塗装工事"));
    return rows;
}

QList<QuellRow> quellGyomuWorks(QuellEntryKind kind)
{
    QList<QuellRow> rows;
    // Three trade-1 works and one trade-3 work; the Maximal kind changes only the last work's
    // name.
    for (int i = 0; i < 3; ++i)
        rows << quellWork(QStringLiteral("1"),
                          QStringLiteral("町道路線測量業務委託（%1）").arg(i + 1));
    rows << quellWork(QStringLiteral("3"),
                      maximal(kind) ? QStringLiteral("髙﨑川護岸詳細設計業務委託＆地質調査<その２>"
                                                     "（橋梁下部工・取付道路を含む）")
                                    : QStringLiteral("橋梁点検業務委託"));
    return rows;
}

QList<QuellRow> quellBuppinWorks(QuellEntryKind kind)
{
    QList<QuellRow> rows;
    // Eleven rows of sub-kind 123 (a page and one), two of 201.
    for (int i = 0; i < 11; ++i) {
        // These rows pass No2 "123", so No2 sits at index 1 and shifts every later key by one.
        QuellRow r =
            quellWork(QStringLiteral("1"),
                      maximal(kind) ? QStringLiteral("庁舎用事務用品（コピー用紙Ａ４＆Ａ３・"
                                                     "トナーカートリッジ<純正>）単価契約%1")
                                          .arg(i + 1)
                                    : QStringLiteral("事務用品%1").arg(i + 1),
                      QStringLiteral("123"));
        rows << r;
    }
    rows << quellWork(QStringLiteral("2"), QStringLiteral("作業服"), QStringLiteral("201"));
    rows << quellWork(QStringLiteral("2"), QStringLiteral("雨衣"), QStringLiteral("201"));
    return rows;
}

QList<QuellRow> quellMachines(QuellEntryKind kind)
{
    QList<QuellRow> rows;
    // Fifteen of one type (a page and one), one typed with a quote, one without a type.
    for (int i = 0; i < 15; ++i)
        rows << quellMachine(
            QStringLiteral("土木一式工事"),
            maximal(kind) ? QStringLiteral("髙﨑式バックホウ＆ブレーカー<超大型>①号機%1").arg(i + 1)
                          : QStringLiteral("バックホウ%1").arg(i + 1));
    // A business-type name with an apostrophe.
    rows << quellMachine(QStringLiteral("O'Brien工事"), QStringLiteral("クレーン"));
    // A row with a null business-type name.
    rows << quellMachine(QString(), QStringLiteral("発電機"));
    return rows;
}

QList<QuellRow> quellStaff(int count, QuellEntryKind kind)
{
    // In the Maximal kind every row has the same long name; otherwise the names cycle family[i mod
    // 5] and given[i mod 3], a pattern that repeats every 15 rows. Age is 30 + i, GyoshuNo1 is 1 +
    // i mod 3, and the qualification cycles over four codes.
    const bool m = maximal(kind);
    static const char* const family[] = {"佐々木", "髙橋", "伊藤", "渡辺", "中村"};
    static const char* const given[] = {"一郎", "健太", "美咲"};
    static const char* const qualifications[] = {"1130", "1200", "10", "2140"};
    QList<QuellRow> rows;
    for (int i = 0; i < count; ++i) {
        rows << row(
            {{"GyoshuNo1", QString::number(1 + i % 3)},
             {"Shimei", m ? QStringLiteral("髙﨑　左衛門之助①")
                          : QString::fromUtf8(family[i % 5]) + QStringLiteral("　") +
                                QString::fromUtf8(given[i % 3])},
             {"Nenrei", QString::number(30 + i)},
             {"YushikakuNo1", QString::fromLatin1(qualifications[i % 4])},
             {"MenkyoNo", m ? QStringLiteral("第1234567890号") : QStringLiteral("12345")},
             {"MenkyoNengappi", QStringLiteral("2001/04/01")},
             {"KanrigijutsushaNo", QStringLiteral("00123456")},
             {"kanrigijutsushaGyoshuNo", QStringLiteral("1")},
             {"Saishugakureki", m ? QStringLiteral("国立髙﨑工業高等専門学校専攻科"
                                                   "建設＆環境システム工学専攻<修了>")
                                  : QStringLiteral("Quell工業高校")},
             {"JitsumukeikenNensu", QString::number(10 + i)},
             {"KoyoNengappi", QStringLiteral("2001/04/01")},
             {"Biko", m ? QStringLiteral("監理技術者講習修了＆登録基幹技能者<舗装>") : QString()}});
    }
    return rows;
}

QList<QuellRow> quellGoodsTypes()
{
    // Flagged: 101, 123, 201, 399, 406, 599; 105 and 133 with blank flags; 134 unknown.
    const struct
    {
        const char* No1;
        const char* No2;
        const char* flag;
    } items[] = {{"1", "101", "○"}, {"1", "105", " "}, {"1", "123", "○"},
                 {"1", "133", ""},  {"1", "134", "○"}, {"2", "201", "○"},
                 {"3", "399", "○"}, {"4", "406", "○"}, {"5", "599", "○"}};
    QList<QuellRow> rows;
    // Dairiten and ToriatsukaiHimmoku are written as empty values on every row.
    for (const auto& i : items)
        rows << row({{"ShinseiFlag", QString::fromUtf8(i.flag)},
                     {"No1", QString::fromLatin1(i.No1)},
                     {"No2", QString::fromLatin1(i.No2)},
                     {"Dairiten", QString()},
                     {"ToriatsukaiHimmoku", QString()}});
    return rows;
}

void writeQuellEntry(const QString& path, QuellEntryKind kind, const QString& GyoshuType)
{
    // Deleting the file first means the entry is built from nothing, not merged into an older
    // file.
    QFile::remove(path);
    TXMLIniFile xml(path);
    // Opens the root, creating it if needed, before any section is written.
    xml.OpenNode(QStringLiteral("/"), true);
    writeApplicant(xml, kind, GyoshuType);
    writeDelegate(xml, kind);
    writeCompanyFigures(xml);
    writeQuellList(xml, QStringLiteral("/JissekiShosaiJoho_Koji"),
                   QStringLiteral("JissekiShosaiList_Koji"), quellKojiWorks(kind));
    writeQuellList(xml, QStringLiteral("/JissekiShosaiJoho_Gyomu"),
                   QStringLiteral("JissekiShosaiList_Gyomu"), quellGyomuWorks(kind));
    writeQuellList(xml, QStringLiteral("/JissekiShosaiJoho_Buppin"),
                   QStringLiteral("JissekiShosaiList_Buppin"), quellBuppinWorks(kind));
    writeQuellList(xml, QStringLiteral("/EigyoyoKikaikiguJoho_Koji"),
                   QStringLiteral("EigyoyoKikaikiguList_Koji"), quellMachines(kind));
    writeQuellList(xml, QStringLiteral("/GijutsushokuimmeiboJoho_Koji"),
                   QStringLiteral("GijutsushokuimmeiboList_Koji"), quellStaff(11, kind));
    writeQuellList(xml, QStringLiteral("/ShinseiGyoshuJoho_Buppin"),
                   QStringLiteral("ShinseiGyoshuList_Buppin"), quellGoodsTypes());
    writeGoodsSummary(xml);
    writeKeishin(xml, kind);
    writeConsultantTypes(xml);
    writeConsultantFigures(xml, kind);
    writeStaffSummary(xml);
    // The single save; all the writers above share this one TXMLIniFile.
    xml.UpdateFile();
}
