/*
 * Builds the entry files that the construction tests print from. `writeFullKojiEntry` deletes any
 * file at the path and writes a complete entry section by section. `writeMaximalKojiEntry` writes
 * that entry, reopens it and overwrites names, figures, trades, works, staff counts and staff with
 * their widest values. The section writers share one open `TXMLIniFile` and each leaves it at the
 * root, so the next writer starts from a known node. Nothing reaches disk until `UpdateFile`.
 * `fullKojiWorks`, `fullKojiStaff` and `kojiStaffRows` also give tests lists to write themselves
 * through `writeKojiWorks` and `writeKojiStaff`.
 */
#include "KojiEntry.h"

#include "storage/TXMLIniFile.h"
#include "support/EntryWriting.h"

#include <QFile>

namespace {

using namespace entrywriting;

// Examination figures of the permitted trades; every other trade is an empty row.
struct Trade
{
    // Matched against the trade numbers 1 … 29 that `writeDesiredTypes` loops over.
    int No;
    const char* ShinseiFlag;
    const char* TokuhanNo;
    // P, KanseikojidakaNenheikin, X1, MotokeKanseikojidakaNenheikin, Gijutsushokuin1,
    // GijutsushokuinKoshujuko, GijutsushokuinKikan, Gijutsushokuin2, GijutsushokuinSonota, Z
    const char* figures[10];
};

// Looked up by `No`, so order here does not matter. Seven of the ten are flagged "○"; trades 9, 17
// and 22 carry figures but no flag. The company totals written elsewhere are the sums of these
// columns.
const Trade kTrades[] = {
    {1, "○", "特", {"845", "412560", "812", "298340", "12", "2", "1", "8", "3", "905"}},
    {2, "○", "特", {"798", "286300", "776", "201500", "6", "1", "0", "5", "2", "842"}},
    {5, "○", "般", {"702", "45210", "648", "12500", "3", "0", "1", "4", "1", "721"}},
    {8, "○", "般", {"689", "38500", "633", "20100", "2", "0", "0", "3", "1", "705"}},
    {9, "", "般", {"655", "21000", "612", "9800", "1", "0", "0", "2", "0", "680"}},
    {13, "○", "般", {"731", "98700", "701", "65400", "4", "1", "0", "3", "1", "760"}},
    {16, "○", "般", {"598", "5400", "540", "0", "0", "0", "0", "1", "0", "610"}},
    {17, "", "般", {"612", "12300", "566", "4200", "0", "0", "0", "2", "0", "640"}},
    {22, "", "般", {"604", "8800", "552", "3100", "1", "0", "0", "0", "1", "620"}},
    {29, "○", "般", {"640", "15600", "590", "7700", "0", "0", "1", "2", "0", "655"}},
};

// Index k names the key for `figures[k]` here and for `values[k]` in `writeMaximalTrades`, so the
// three must keep the same order.
const char* const kFigureKeys[] = {"P",
                                   "KanseikojidakaNenheikin",
                                   "X1",
                                   "MotokeKanseikojidakaNenheikin",
                                   "Gijutsushokuin1",
                                   "GijutsushokuinKoshujuko",
                                   "GijutsushokuinKikan",
                                   "Gijutsushokuin2",
                                   "GijutsushokuinSonota",
                                   "Z"};

// Staff counts of the 30 summary rows (qualification numbers 1 … 30).
const char* const kSummaryCounts[30] = {"1", "2", "1", "3", "2", "6", "4",  "1",  "2", "1",
                                        "1", "1", "0", "0", "0", "3", "2",  "1",  "2", "1",
                                        "1", "1", "0", "2", "3", "4", "45", "35", "8", "43"};

// Repeats some header keys that `writeFullKojiEntry` has already written, and gives
// `ShinkikeizokuFlag` the value "2" where the header left it empty.
void writeApplicant(TXMLIniFile& xml)
{
    writeValues(xml, QStringLiteral("/"),
                {{"ShinseikikanNo", QStringLiteral("990017")},
                 {"Haifunendo", QStringLiteral("2027")},
                 {"SystemVersion", QStringLiteral("1.0.1.1121")},
                 {"ShinkikeizokuFlag", QStringLiteral("2")},
                 {"KojinHojinKubun", QStringLiteral("1")},
                 {"HojinKubun", QStringLiteral("株式会社")},
                 {"HojinZengoKubun", QStringLiteral("2")},
                 {"ShogoMeisho", QStringLiteral("ヴェルマー建設")},
                 {"ShogoMeishoKana", QStringLiteral("ヴェルマーケンセツ")},
                 {"Eigyosho", QStringLiteral("本店")},
                 {"EigyoshoKana", QStringLiteral("ホンテン")},
                 {"Daihyosha", QStringLiteral("山田　太郎")},
                 {"DaihyoshaKana", QStringLiteral("ヤマダ　タロウ")},
                 {"DaihyoshaYakushoku", QStringLiteral("代表取締役")},
                 {"DaihyoshaYakushokuKana", QStringLiteral("ダイヒョウトリシマリヤク")},
                 {"Yubimbango", QStringLiteral("9870123")},
                 {"Todofuken", QStringLiteral("Ostrel県")},
                 {"Shikuchoson", QStringLiteral("Velmar市")},
                 {"Choiki", QStringLiteral("中央町一丁目２番３号　ヴェルマー中央ビル５階")},
                 {"ShozaichiKana", QStringLiteral("オストレルケンヴェルマーシチュウオウチョウ")},
                 {"TEL", QStringLiteral("0123-45-6789")},
                 {"FAX", QStringLiteral("0123-45-6790")},
                 {"Email", QStringLiteral("info@velmar-kensetsu.example.jp")}});
}

// `DairininFlag` "1" turns on the delegate row; the T1700 test sets it to "0" to check that the
// row disappears. Every key mirrors an applicant key with the `Inin_` prefix, except
// `Inin_ShozaichiFurigana`.
void writeDelegate(TXMLIniFile& xml)
{
    writeValues(xml, QStringLiteral("/"),
                {{"DairininFlag", QStringLiteral("1")},
                 {"Inin_Eigyosho", QStringLiteral("Tarsel営業所")},
                 {"Inin_EigyoshoKana", QStringLiteral("タルセルエイギョウショ")},
                 {"Inin_Daihyosha", QStringLiteral("佐藤　次郎")},
                 {"Inin_DaihyoshaKana", QStringLiteral("サトウ　ジロウ")},
                 {"Inin_DaihyoshaYakushoku", QStringLiteral("営業所長")},
                 {"Inin_DaihyoshaYakushokuKana", QStringLiteral("エイギョウショチョウ")},
                 {"Inin_Yubimbango", QStringLiteral("9870456")},
                 {"Inin_Todofuken", QStringLiteral("Ostrel県")},
                 {"Inin_Shikuchoson", QStringLiteral("Tarsel市")},
                 {"Inin_Choiki", QStringLiteral("港町四丁目５番６号")},
                 {"Inin_ShozaichiFurigana", QStringLiteral("オストレルケンタルセルシミナトマチ")},
                 {"Inin_TEL", QStringLiteral("0234-56-7890")},
                 {"Inin_FAX", QStringLiteral("0234-56-7891")},
                 {"Inin_Email", QStringLiteral("tarsel@velmar-kensetsu.example.jp")}});
}

// Fills four sections in turn, each named by the path passed to `writeValues`.
void writeCompanyFigures(TXMLIniFile& xml)
{
    // Equals the sum of the ten `kTrades` second figures: 412560 + 286300 + … + 15600 = 944370.
    writeValues(xml, QStringLiteral("/KeishinJoho"),
                {{"KanseikojidakaNenheikinGokei", QStringLiteral("944370")}});
    writeValues(
        xml, QStringLiteral("/"),
        {{"Soshihon", QStringLiteral("652300")}, {"Koteishisan", QStringLiteral("210400")}});
    // The rows add up. For example, Kei_Tsumitatekin 102200 is 98200 + 4000, Kei_Kei 178345 is
    // 50000 + 102200 + 26145, and Gokei_Kei 182345 is 178345 + 4000.
    writeValues(xml, QStringLiteral("/JikoshihonJoho"),
                {{"Chokuzenkessanji_Shihonkin", QStringLiteral("50000")},
                 {"Chokuzenkessanji_Shihonkin_Gaishi", QStringLiteral("0")},
                 {"Chokuzenkessanji_Tsumitatekin", QStringLiteral("98200")},
                 {"Chokuzenkessanji_Kurikoshikin", QStringLiteral("30145")},
                 {"Chokuzenkessanji_Kei", QStringLiteral("178345")},
                 {"Joyokessonkin_Shihonkin", QString()},
                 {"Joyokessonkin_Shihonkin_Gaishi", QString()},
                 {"Joyokessonkin_Tsumitatekin", QStringLiteral("4000")},
                 {"Joyokessonkin_Kurikoshikin", QStringLiteral("-4000")},
                 {"Joyokessonkin_Kei", QStringLiteral("0")},
                 {"Kei_Shihonkin", QStringLiteral("50000")},
                 {"Kei_Shihonkin_Gaishi", QStringLiteral("0")},
                 {"Kei_Tsumitatekin", QStringLiteral("102200")},
                 {"Kei_Kurikoshikin", QStringLiteral("26145")},
                 {"Kei_Kei", QStringLiteral("178345")},
                 {"Zogengaku_Shihonkin", QStringLiteral("0")},
                 {"Zogengaku_Shihonkin_Gaishi", QStringLiteral("0")},
                 {"Zogengaku_Tsumitatekin", QStringLiteral("4000")},
                 {"Zogengaku_Kurikoshikin", QString()},
                 {"Zogengaku_Kei", QStringLiteral("4000")},
                 {"Gokei_Shihonkin", QStringLiteral("50000")},
                 {"Gokei_Shihonkin_Gaishi", QStringLiteral("0")},
                 {"Gokei_Tsumitatekin", QStringLiteral("106200")},
                 {"Gokei_Kurikoshikin", QStringLiteral("26145")},
                 {"Gokei_Kei", QStringLiteral("182345")}});
    // The ratios agree with the amounts rounded to one decimal. For example, 182345 / 652300 gives
    // 28.0, 182345 / 210400 gives 86.7, 441900 / 298700 gives 147.9, 43800 / 652300 gives 6.7 and
    // 41200 / 652300 gives 6.3.
    writeValues(xml, QStringLiteral("/"),
                {{"ZeibikimaetTokirieki", QStringLiteral("41200")},
                 {"KeijoRieki", QStringLiteral("43800")},
                 {"RyudoShisan", QStringLiteral("441900")},
                 {"RyudoFusai", QStringLiteral("298700")},
                 {"JikoshihonHiritsu", QStringLiteral("28.0")},
                 {"JikoshihonKoteihiritsu", QStringLiteral("86.7")},
                 {"RyudoHiritsu", QStringLiteral("147.9")},
                 {"SoshihonKeijoriekiritsu", QStringLiteral("6.7")},
                 {"SoshihonJunriekiritsu", QStringLiteral("6.3")},
                 {"Eigyonensu", QStringLiteral("35")},
                 {"KyugyoKikanKaishiDate", QString()},
                 {"KyugyoKikanShuryoDate", QString()},
                 {"GenSoshikiHenkoDate", QStringLiteral("1998/04/01")},
                 {"SogyoDate", QStringLiteral("1991/10/15")}});
    // `GokeiSu` is the sum of the four counts: 35 + 0 + 8 + 4 = 47.
    writeValues(xml, QStringLiteral("/YakuinJugyoinsuJoho"),
                {{"Shokuinsu1", QStringLiteral("35")},
                 {"Shokuinsu2", QStringLiteral("0")},
                 {"Shokuinsu3", QStringLiteral("8")},
                 {"Shokuinsu4", QStringLiteral("4")},
                 {"GokeiSu", QStringLiteral("47")},
                 {"YakuinSu", QStringLiteral("5")}});
    // With `GaikokusekiFlag` "0" the two country and share pairs stay empty; both ISO entries are
    // filled.
    writeValues(xml, QStringLiteral("/"),
                {{"GaikokusekiFlag", QStringLiteral("0")},
                 {"GaishiKokumei1", QString()},
                 {"GaishiHiritsu1", QString()},
                 {"GaishiKokumei2", QString()},
                 {"GaishiHiritsu2", QString()},
                 {"ISOType1", QStringLiteral("ISO(9001:2015)")},
                 {"ISOType2", QStringLiteral("ISO(14001:2015)")},
                 {"ISONo1", QStringLiteral("JQ-4521")},
                 {"ISONo2", QStringLiteral("JE-1187")},
                 {"ISOHani1", QStringLiteral("土木構造物及び建築物の施工")},
                 {"ISOHani2", QStringLiteral("本店及びTarsel営業所における建設工事の施工")},
                 {"ISONengappi1", QStringLiteral("2012/06/01")},
                 {"ISONengappi2", QStringLiteral("2014/09/01")},
                 {"ISOYukokigen1", QStringLiteral("2027/05/31")},
                 {"ISOYukokigen2", QStringLiteral("2027/08/31")},
                 {"TekikakukumiaiNo", QString()},
                 {"TekikakukumiaiDate", QString()},
                 {"ShinseishosakuseiDate", QStringLiteral("2027/01/15")},
                 {"ShinseitantoShozoku", QStringLiteral("総務部総務課")},
                 {"Shinseitantosha", QStringLiteral("鈴木　花子")},
                 {"ShinseitantoshaKana", QStringLiteral("スズキ　ハナコ")},
                 {"ShinseitantoTEL", QStringLiteral("0123-45-6789")},
                 {"ShinseitantoTELNaisen", QStringLiteral("201")},
                 {"ShinseitantoFAX", QStringLiteral("0123-45-6790")},
                 {"ShinseitantoEmail", QStringLiteral("soumu@velmar-kensetsu.example.jp")}});
}

void writeDesiredTypes(TXMLIniFile& xml)
{
    // Each total is the sum of its column in `kTrades`. For example, 298340 + 201500 + … + 7700 =
    // 622640, 12 + 6 + 3 + 2 + 1 + 4 + 1 = 29 for `Gijutsushokuin1`, and 8 + 5 + 4 + 3 + 2 + 3 + 1
    // + 2 + 2 = 30 for `Gijutsushokuin2`.
    writeValues(xml, QStringLiteral("/KeishinJoho"),
                {{"X2", QStringLiteral("812")},
                 {"Y", QStringLiteral("845")},
                 {"W", QStringLiteral("1021")},
                 {"ShinsaKijumDate", QStringLiteral("2026/03/31")},
                 {"KensetsugyoKyokaDaijinChiji1", QStringLiteral("Ostrel県知事")},
                 {"KensetsugyoKyokaBangoNo1", QStringLiteral("(特-4)第12345")},
                 {"KensetsugyoKyokaDate1", QStringLiteral("2024/06/01")},
                 {"MotokeKanseikojidakaNenheikinGokei", QStringLiteral("622640")},
                 {"Gijutsushokuin1Gokei", QStringLiteral("29")},
                 {"GijutsushokuinKoshujukoGokei", QStringLiteral("4")},
                 {"GijutsushokuinKikanGokei", QStringLiteral("3")},
                 {"Gijutsushokuin2Gokei", QStringLiteral("30")},
                 {"GijutsushokuinSonotaGokei", QStringLiteral("9")}});
    const TXMLIniFile::Node list =
        freshList(xml, QStringLiteral("/KeishinJoho"), QStringLiteral("KeishinList"));
    // Always writes 29 items, one per trade number, with `RowID` counted from 0 and `No1` from 1.
    // For example, trade 5 gets RowID "4" and No1 5.
    for (int no = 1; no <= 29; ++no) {
        const Trade* trade = nullptr;
        // A linear search over the ten trades. A miss leaves `trade` null, and that item's flag,
        // type and ten figures are all written as empty strings.
        for (const Trade& t : kTrades) {
            if (t.No == no)
                trade = &t;
        }
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(no - 1), item);
        xml.WriteString(QStringLiteral("ShinseiFlag"),
                        trade ? QString::fromUtf8(trade->ShinseiFlag) : QString(), item);
        xml.WriteString(QStringLiteral("TokuhanNo"),
                        trade ? QString::fromUtf8(trade->TokuhanNo) : QString(), item);
        xml.WriteInteger(QStringLiteral("No1"), no, item);
        // Writes every figure key, even for empty rows, so each item has the same set of children.
        for (int k = 0; k < 10; ++k)
            xml.WriteString(QString::fromLatin1(kFigureKeys[k]),
                            trade ? QString::fromUtf8(trade->figures[k]) : QString(), item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// The works themselves come from `fullKojiWorks`, through the same writer that tests use for their
// own work lists.
void writeTrackRecord(TXMLIniFile& xml)
{
    writeValues(
        xml, QStringLiteral("/JissekiSokatsuJoho_Koji"),
        {{"JuchuJissekiFlag1", QStringLiteral("1")}, {"JuchuJissekiFlag2", QStringLiteral("0")}});
    writeKojiWorks(xml, fullKojiWorks());
}

// Writes 30 items numbered 1 … 30. `names`, `codes` and `kSummaryCounts` share the index i. The
// counts are consistent: rows 1 … 26 sum to 45, the 27th count; 35 equals the number of staff in
// `fullKojiStaff`; and 43 is 35 + 8.
void writeStaffSummary(TXMLIniFile& xml)
{
    static const char* const names[30] = {"技術士",
                                          "１級建築士",
                                          "２級建築士",
                                          "１級建築施工管理技士",
                                          "２級建築施工管理技士",
                                          "１級土木施工管理技士",
                                          "２級土木施工管理技士",
                                          "１級建設機械施工技士",
                                          "２級建設機械施工技士",
                                          "１級電気工事施工管理技士",
                                          "２級電気工事施工管理技士",
                                          "１級管工事施工管理技士",
                                          "２級管工事施工管理技士",
                                          "１級造園施工管理技士",
                                          "２級造園施工管理技士",
                                          "１級技能士",
                                          "２級技能士",
                                          "第１種電気工事士",
                                          "第２種電気工事士",
                                          "電気通信主任技術者",
                                          "消防設備士",
                                          "とび・とび工（１級）",
                                          "とび・とび工（２級）",
                                          "解体工事",
                                          "基幹技能者",
                                          "その他",
                                          "合計人数（延べ人数）",
                                          "実人数",
                                          "事務職員数",
                                          "合計実人数"};
    // Written as each row's `Biko` text; the last five rows have none.
    static const char* const codes[30] = {
        "141～154", "137", "238", "120", "221～223", "113",      "214～216", "111", "212", "127",
        "228",      "129", "230", "133", "234",      "166～198", "266～298", "155", "256", "259",
        "168～169", "157", "257", "060", "064",      "",         "",         "",    "",    ""};
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_Koji"),
                                             QStringLiteral("GijutsushokuinsokatsuList_Koji"));
    for (int i = 0; i < 30; ++i) {
        const TXMLIniFile::Node item = appendItem(xml, list);
        // Numbered from 1, unlike `RowID` in the trade list.
        xml.WriteString(QStringLiteral("ShikakuNo"), QString::number(i + 1), item);
        xml.WriteString(QStringLiteral("ShikakuMei"), QString::fromUtf8(names[i]), item);
        xml.WriteString(QStringLiteral("Shokuinsu"), QString::fromUtf8(kSummaryCounts[i]), item);
        xml.WriteString(QStringLiteral("Biko"), QString::fromUtf8(codes[i]), item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// The maximal entry's names: as long as the fields realistically hold, with the characters
// that need escaping in the file and the ones outside the common character sets.
const QString kLongCompany =
    QStringLiteral("髙﨑&ヴェルマー総合建設工業ホールディングス<東日本>\"①\"");
// Used as `Basho` for every work of the maximal entry.
const QString kLongPlace = QStringLiteral("Ostrel県Velmar市及びTarsel市並びに髙﨑郡&①町");
// Twelve digits, used for every amount that the maximal entry widens.
const QString kBigAmount = QStringLiteral("123456789012");

using NamedValues = QList<QPair<QString, QString>>;

// Unlike `writeValues`, takes `QString` keys, so keys built at run time, such as prefixed or
// composed names, can be written. The pairs are written in list order at the section node, which
// is opened and created if needed, and the file is then returned to the root.
void writeNamed(TXMLIniFile& xml, const QString& section, const NamedValues& values)
{
    xml.OpenNode(section, true);
    for (const auto& [key, value] : values)
        xml.WriteString(key, value);
    xml.OpenNode(QStringLiteral("/"), false);
}

void writeMaximalRoot(TXMLIniFile& xml)
{
    NamedValues root;
    // Runs twice, first with no prefix and then with `Inin_`, so the applicant and the delegate
    // get the same widest values, for example under "Eigyosho" and "Inin_Eigyosho". `Yubimbango`
    // is not in this loop, so the applicant keeps the postcode from `writeApplicant`.
    for (const QString& prefix : {QString(), QStringLiteral("Inin_")}) {
        const auto key = [&prefix](const char* name) { return prefix + QLatin1String(name); };
        root.append({key("Eigyosho"), QStringLiteral("Velmar中央本店営業本部&第一営業部①")});
        root.append(
            {key("EigyoshoKana"),
             QStringLiteral("ヴェルマーチュウオウホンテンエイギョウホンブダイイチエイギョウブ")});
        root.append({key("Daihyosha"), QStringLiteral("髙﨑　左衛門三郎太兵衛&①")});
        root.append({key("DaihyoshaKana"), QStringLiteral("タカサキ　サエモンサブロウタヘエ")});
        root.append(
            {key("DaihyoshaYakushoku"), QStringLiteral("代表取締役社長兼最高経営責任者&執行役員")});
        root.append(
            {key("DaihyoshaYakushokuKana"),
             QStringLiteral("ダイヒョウトリシマリヤクシャチョウケンサイコウケイエイセキニンシャ")});
        root.append({key("Todofuken"), QStringLiteral("Ostrel県")});
        root.append({key("Shikuchoson"), QStringLiteral("Velmar市髙﨑郡&①町")});
        root.append({key("Choiki"),
                     QStringLiteral("大字髙﨑字中央町一丁目２番３号　ヴェルマー中央ビルディング"
                                    "南館１２階１２０１号室<髙﨑&パートナーズ内>\"受付\"")});
        root.append({key("TEL"), QStringLiteral("01234-567-890123")});
        root.append({key("FAX"), QStringLiteral("01234-567-890124")});
        root.append({key("Email"), QStringLiteral("very.long.address.for.the.tender.office@"
                                                  "takasaki-velmar-sogo-kensetsu.example.co.jp")});
    }
    // Keys without a matching pair are added one at a time; the two kana addresses differ in name
    // (`ShozaichiKana` against `Inin_ShozaichiFurigana`), so they cannot share the prefixed loop.
    root.append({QStringLiteral("ShogoMeisho"), kLongCompany});
    root.append(
        {QStringLiteral("ShogoMeishoKana"),
         QStringLiteral("タカサキアンドヴェルマーソウゴウケンセツコウギョウホールディングス")});
    root.append(
        {QStringLiteral("ShozaichiKana"),
         QStringLiteral("オストレルケンヴェルマーシタカサキグンチュウオウチョウイッチョウメ")});
    root.append(
        {QStringLiteral("Inin_ShozaichiFurigana"),
         QStringLiteral("オストレルケンヴェルマーシタカサキグンチュウオウチョウイッチョウメ")});
    // A delegate's postcode typed with its hyphen: not seven characters, so not printed.
    root.append({QStringLiteral("Inin_Yubimbango"), QStringLiteral("987-0456")});
    root.append({QStringLiteral("Soshihon"), kBigAmount});
    root.append({QStringLiteral("Koteishisan"), kBigAmount});
    // The only negative amount at the root: the sign makes it thirteen characters, one wider than
    // `kBigAmount`.
    root.append({QStringLiteral("ZeibikimaetTokirieki"), QStringLiteral("-123456789012")});
    root.append({QStringLiteral("KeijoRieki"), kBigAmount});
    root.append({QStringLiteral("RyudoShisan"), kBigAmount});
    root.append({QStringLiteral("RyudoFusai"), kBigAmount});
    // Each ratio is six characters wide, either with a minus sign and three digits or with four
    // digits.
    root.append({QStringLiteral("JikoshihonHiritsu"), QStringLiteral("-999.9")});
    root.append({QStringLiteral("JikoshihonKoteihiritsu"), QStringLiteral("9999.9")});
    root.append({QStringLiteral("RyudoHiritsu"), QStringLiteral("9999.9")});
    root.append({QStringLiteral("SoshihonKeijoriekiritsu"), QStringLiteral("-999.9")});
    root.append({QStringLiteral("SoshihonJunriekiritsu"), QStringLiteral("-999.9")});
    root.append({QStringLiteral("Eigyonensu"), QStringLiteral("123")});
    root.append({QStringLiteral("ISOType1"), QStringLiteral("ISO(9001:2015)&JIS Q 9001<①>")});
    root.append({QStringLiteral("ISOType2"), QStringLiteral("ISO(14001:2015)&JIS Q 14001<①>")});
    root.append({QStringLiteral("ISONo1"), QStringLiteral("JQA-QMA12345678-髙﨑①")});
    root.append({QStringLiteral("ISONo2"), QStringLiteral("JQA-EM123456789-髙﨑①")});
    root.append(
        {QStringLiteral("ISOHani1"), QStringLiteral("土木構造物及び建築物の設計・施工並びに付帯する"
                                                    "設備工事の施工管理<髙﨑&①>\"全事業所\"")});
    root.append({QStringLiteral("ISOHani2"),
                 QStringLiteral("本店及びTarsel営業所における建設工事の施工並びに"
                                "環境配慮設計<髙﨑&①>\"全事業所\"")});
    root.append({QStringLiteral("ShinseitantoShozoku"),
                 QStringLiteral("総務本部総務部総務課入札契約担当グループ&①")});
    root.append({QStringLiteral("Shinseitantosha"), QStringLiteral("髙﨑　花子&太郎兵衛①")});
    root.append({QStringLiteral("ShinseitantoshaKana"),
                 QStringLiteral("タカサキ　ハナコアンドタロウベエ")});
    root.append({QStringLiteral("ShinseitantoTEL"), QStringLiteral("01234-567-890123")});
    root.append({QStringLiteral("ShinseitantoTELNaisen"), QStringLiteral("12345")});
    root.append({QStringLiteral("ShinseitantoFAX"), QStringLiteral("01234-567-890124")});
    root.append({QStringLiteral("ShinseitantoEmail"),
                 QStringLiteral("very.long.address.for.the.tender.office@"
                                "takasaki-velmar-sogo-kensetsu.example.co.jp")});
    // The whole root list is written in one call, after every value has been collected.
    writeNamed(xml, QStringLiteral("/"), root);

    NamedValues equity;
    // Builds the 5 × 5 = 25 equity keys from a row prefix and a column name, for example "Gokei_"
    // + "Kurikoshikin".
    for (const char* row :
         {"Chokuzenkessanji_", "Joyokessonkin_", "Kei_", "Zogengaku_", "Gokei_"}) {
        for (const char* column :
             {"Shihonkin", "Shihonkin_Gaishi", "Tsumitatekin", "Kurikoshikin", "Kei"}) {
            // A loss carried forward: the widest figure is the negative one.
            const bool loss = qstrcmp(column, "Kurikoshikin") == 0;
            // `qstrcmp` compares whole strings, so only "Kurikoshikin" takes the negative figure
            // and "Shihonkin_Gaishi" does not.
            equity.append({QLatin1String(row) + QLatin1String(column),
                           loss ? QStringLiteral("-123456789012") : kBigAmount});
        }
    }
    writeNamed(xml, QStringLiteral("/JikoshihonJoho"), equity);
    // `GokeiSu` stays the sum of the four counts: 4 × 99999 = 399996.
    writeValues(xml, QStringLiteral("/YakuinJugyoinsuJoho"),
                {{"Shokuinsu1", QStringLiteral("99999")},
                 {"Shokuinsu2", QStringLiteral("99999")},
                 {"Shokuinsu3", QStringLiteral("99999")},
                 {"Shokuinsu4", QStringLiteral("99999")},
                 {"GokeiSu", QStringLiteral("399996")},
                 {"YakuinSu", QStringLiteral("99999")}});
}

// Every trade applied for, with the largest figures of each column.
void writeMaximalTrades(TXMLIniFile& xml)
{
    // Widens the company totals and permit fields; the rest of `/KeishinJoho` keeps the values
    // from `writeDesiredTypes`.
    writeValues(xml, QStringLiteral("/KeishinJoho"),
                {{"KanseikojidakaNenheikinGokei", kBigAmount},
                 {"MotokeKanseikojidakaNenheikinGokei", kBigAmount},
                 {"X2", QStringLiteral("2136")},
                 {"Y", QStringLiteral("1595")},
                 {"W", QStringLiteral("2091")},
                 {"KensetsugyoKyokaDaijinChiji1", QStringLiteral("国土交通大臣")},
                 {"KensetsugyoKyokaBangoNo1", QStringLiteral("(特-31)第123456")},
                 {"Gijutsushokuin1Gokei", QStringLiteral("99999")},
                 {"GijutsushokuinKoshujukoGokei", QStringLiteral("99999")},
                 {"GijutsushokuinKikanGokei", QStringLiteral("99999")},
                 {"Gijutsushokuin2Gokei", QStringLiteral("99999")},
                 {"GijutsushokuinSonotaGokei", QStringLiteral("99999")}});
    const TXMLIniFile::Node list =
        freshList(xml, QStringLiteral("/KeishinJoho"), QStringLiteral("KeishinList"));
    // Every one of the 29 trades is flagged, and the type alternates by parity: odd numbers get
    // "特" and even numbers "般", so trade 1 is 特 and trade 2 is 般.
    for (int no = 1; no <= 29; ++no) {
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(no - 1), item);
        xml.WriteString(QStringLiteral("ShinseiFlag"), QStringLiteral("○"), item);
        xml.WriteString(QStringLiteral("TokuhanNo"),
                        no % 2 ? QStringLiteral("特") : QStringLiteral("般"), item);
        xml.WriteInteger(QStringLiteral("No1"), no, item);
        // Every trade gets the same figures, in `kFigureKeys` order.
        const QString values[10] = {QStringLiteral("2136"), kBigAmount,
                                    QStringLiteral("2309"), kBigAmount,
                                    QStringLiteral("9999"), QStringLiteral("9999"),
                                    QStringLiteral("9999"), QStringLiteral("9999"),
                                    QStringLiteral("9999"), QStringLiteral("2441")};
        for (int k = 0; k < 10; ++k)
            xml.WriteString(QString::fromLatin1(kFigureKeys[k]), values[k], item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

} // namespace

// Builds sixteen works for trade 1, then five more that alternate between trades 2 and 13. The
// list is therefore not grouped by trade in the order it is written: trade 2 has three works and
// trade 13 two.
QList<KojiWork> fullKojiWorks()
{
    QList<KojiWork> works;
    // Civil engineering: sixteen works, so the trade runs onto a second page.
    const QString city = QStringLiteral("Velmar市");
    const QString pref = QStringLiteral("Ostrel県");
    const QString river = QStringLiteral("国土交通省Ostrel河川国道事務所");
    const QString gen = QStringLiteral("元請");
    const QString sub = QStringLiteral("下請");
    const struct
    {
        // Fields in the order in which the braces of the append below pass them on after trade
        // number 1.
        QString hatchusha, type, kemmei, basho, amount, start, end;
    } civil[] = {
        {city, gen, QStringLiteral("市道中央線道路改良工事（第２工区）"), city,
         QStringLiteral("128400"), QStringLiteral("2025/04/10"), QStringLiteral("2025/12/19")},
        {pref, gen,
         QStringLiteral("一級河川アルメ川広域河川改修工事に伴う護岸整備及び付帯道路築造工事"
                        "（その３）"),
         QStringLiteral("Velmar市"), QStringLiteral("96500"), QStringLiteral("2025/06/02"),
         QStringLiteral("2026/03/13")},
        {river, sub, QStringLiteral("国道９号Velmar地区電線共同溝工事"), city,
         QStringLiteral("45800"), QStringLiteral("2025/05/12"), QStringLiteral("2026/02/27")},
        {city, gen, QStringLiteral("Velmar港臨港道路舗装補修工事"), city, QStringLiteral("38200"),
         QStringLiteral("2025/07/01"), QStringLiteral("2025/11/28")},
        {QStringLiteral("株式会社ノルド開発"), sub, QStringLiteral("北町宅地造成工事"), city,
         QStringLiteral("21700"), QStringLiteral("2025/03/03"), QStringLiteral("2025/09/30")},
        {pref, gen, QStringLiteral("県道Tarsel・Velmar線交通安全施設整備工事"),
         QStringLiteral("Tarsel市"), QStringLiteral("67300"), QStringLiteral("2025/08/18"),
         QStringLiteral("2026/01/30")},
        {city, gen, QStringLiteral("市営住宅南団地外構整備工事"), city, QStringLiteral("18900"),
         QStringLiteral("2025/09/01"), QStringLiteral("2025/12/12")},
        {city, gen, QStringLiteral("西部下水処理場放流渠改築工事"), city, QStringLiteral("154000"),
         QStringLiteral("2024/10/07"), QStringLiteral("2025/09/26")},
        {QStringLiteral("Ostrel県土地開発公社"), gen,
         QStringLiteral("Velmar東工業団地調整池築造工事"), city, QStringLiteral("88600"),
         QStringLiteral("2024/11/11"), QStringLiteral("2025/08/29")},
        {city, gen, QStringLiteral("大橋橋梁耐震補強工事"), city, QStringLiteral("73500"),
         QStringLiteral("2024/09/02"), QStringLiteral("2025/03/21")},
        {pref, sub, QStringLiteral("砂防堰堤改築工事（Velmar沢）"), QStringLiteral("Velmar市"),
         QStringLiteral("26400"), QStringLiteral("2024/07/16"), QStringLiteral("2025/02/28")},
        {city, gen, QStringLiteral("農業用水路改修工事（第１工区）"), city, QStringLiteral("14800"),
         QStringLiteral("2024/06/03"), QStringLiteral("2024/12/20")},
        {QStringLiteral("Velmar市上下水道局"), gen, QStringLiteral("配水管布設替工事（３－７）"),
         city, QStringLiteral("32100"), QStringLiteral("2024/05/13"), QStringLiteral("2024/11/29")},
        {city, gen, QStringLiteral("緑が丘公園園路整備工事"), city, QStringLiteral("9800"),
         QStringLiteral("2024/04/15"), QStringLiteral("2024/08/30")},
        {pref, gen, QStringLiteral("海岸保全施設整備工事（Velmar海岸）"), city,
         QStringLiteral("112300"), QStringLiteral("2025/10/01"), QStringLiteral("2026/06/30")},
        {city, gen, QStringLiteral("市道環状線側溝改良工事"), city, QStringLiteral("0"),
         QStringLiteral("2026/01/13"), QString()},
    };
    // Every row of `civil` becomes a work of trade 1. The last one has amount "0" and no end, like
    // the final trade 2 work.
    for (const auto& w : civil)
        works.append({1, w.hatchusha, w.type, w.kemmei, w.basho, w.amount, w.start, w.end});

    works.append({2, city, gen, QStringLiteral("Velmar市立中央小学校校舎改築工事"), city,
                  QStringLiteral("486200"), QStringLiteral("2024/07/01"),
                  QStringLiteral("2026/02/27")});
    works.append({13, city, gen, QStringLiteral("市道駅前通線舗装打換工事"), city,
                  QStringLiteral("24300"), QStringLiteral("2025/05/19"),
                  QStringLiteral("2025/08/29")});
    works.append({2, QStringLiteral("社会福祉法人ひかり会"), gen,
                  QStringLiteral("特別養護老人ホームひかりの里増築工事"),
                  QStringLiteral("Tarsel市"), QStringLiteral("212000"),
                  QStringLiteral("2025/02/03"), QStringLiteral("2025/12/26")});
    works.append({13, pref, sub, QStringLiteral("県道北部幹線舗装修繕工事"),
                  QStringLiteral("Tarsel市"), QStringLiteral("17600"), QStringLiteral("2025/09/08"),
                  QStringLiteral("2025/11/21")});
    works.append({2, QStringLiteral("株式会社ノルド開発"), sub,
                  QStringLiteral("（仮称）Velmar駅前複合ビル新築工事のうち躯体工事"), city,
                  QStringLiteral("58900"), QStringLiteral("2025/11/04"), QString()});
    return works;
}

// Builds 35 staff. The name joins `family[i % 7]` and `given[i / 7]` with a full-width space, so
// all 35 names differ; for example, i = 8 takes `family[1]` and `given[1]`.
QList<KojiStaff> fullKojiStaff()
{
    static const char* const family[] = {"佐々木", "高橋", "伊藤", "渡辺", "中村", "小林", "加藤"};
    static const char* const given[] = {"一郎", "健太", "美咲", "大輔", "直樹"};
    // Qualification codes of the staff list's combo (three digits).
    static const char* const codes[] = {"113", "214", "120", "221", "127", "228", "129",
                                        "230", "111", "212", "137", "238", "155", "256",
                                        "060", "064", "157", "257", "171", "271", "099"};
    QList<KojiStaff> staff;
    int code = 0;
    for (int i = 0; i < 35; ++i) {
        KojiStaff s;
        s.Shimei = QString::fromUtf8(family[i % 7]) + QStringLiteral("　") +
                   QString::fromUtf8(given[i / 7]);
        // The year is 1958 plus 0 … 39, the month 1 … 12 and the day 1 … 28, so every generated
        // date exists. For example, i = 3 gives year offset 21, month 04 and day 06.
        s.Seinengappi = QStringLiteral("%1/%2/%3")
                            .arg(1958 + (i * 7) % 40)
                            .arg(1 + (i * 5) % 12, 2, 10, QLatin1Char('0'))
                            .arg(1 + (i * 11) % 28, 2, 10, QLatin1Char('0'));
        // Staff 5, 11, 17, 23 and 29 hold no licence code from the list. Staff 5, 17 and 29 get
        // "001" and two trades; staff 11 and 23 get "002" and one trade.
        if (i % 6 == 5) {
            // Experience instead of a licence: the trades the experience counts for.
            s.YushikakuNo[0] = i % 12 == 5 ? QStringLiteral("001") : QStringLiteral("002");
            s.GyoshuNo1 = QStringLiteral("01");
            s.GyoshuNo2 = i % 12 == 5 ? QStringLiteral("13") : QString();
        } else {
            // One to four codes each, so the limit of five never binds. `code` runs on across
            // staff and wraps after the 21 codes, so consecutive staff continue the cycle.
            const int count = 1 + i % 4;
            for (int k = 0; k < count && k < 5; ++k)
                s.YushikakuNo[k] = QString::fromLatin1(codes[code++ % 21]);
        }
        // Only staff 0, 9, 18 and 27 get a number, padded to eight digits. For example, i = 9
        // gives 1204000 + 1233 = 1205233, written as "01205233".
        if (i % 9 == 0)
            s.KanrigijutsushaNo =
                QStringLiteral("%1").arg(1204000 + i * 137, 8, 10, QLatin1Char('0'));
        staff.append(s);
    }
    return staff;
}

// Returns `count` rows cycling through the 35 full staff; zero or a negative count gives an empty
// list.
QList<KojiStaff> kojiStaffRows(int count)
{
    const QList<KojiStaff> full = fullKojiStaff();
    QList<KojiStaff> rows;
    for (int n = 0; n < count; ++n) {
        KojiStaff s = full.at(n % full.size());
        // Rows past the first round get the round number added to the name, so names stay
        // distinct. For example, n = 35 repeats staff 0 with "2" appended, and n = 70 with "3".
        if (n >= full.size())
            s.Shimei += QString::number(n / full.size() + 1);
        rows.append(s);
    }
    return rows;
}

void writeKojiWorks(TXMLIniFile& xml, const QList<KojiWork>& works)
{
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/JissekiShosaiJoho_Koji"),
                                             QStringLiteral("JissekiShosaiList_Koji"));
    for (int r = 0; r < works.size(); ++r) {
        const KojiWork& w = works.at(r);
        const TXMLIniFile::Node item = appendItem(xml, list);
        // Numbered from 1, unlike the trade list.
        xml.WriteString(QStringLiteral("RowID"), QString::number(r + 1), item);
        xml.WriteInteger(QStringLiteral("No1"), w.No1, item);
        xml.WriteString(QStringLiteral("Hatchusha"), w.Hatchusha, item);
        xml.WriteString(QStringLiteral("MotokeshitaukeType"), w.MotokeshitaukeType, item);
        xml.WriteString(QStringLiteral("Kemmei"), w.Kemmei, item);
        xml.WriteString(QStringLiteral("Basho"), w.Basho, item);
        xml.WriteString(QStringLiteral("Ukeoikingaku"), w.Ukeoikingaku, item);
        xml.WriteString(QStringLiteral("Chakkonengatsu"), w.Chakkonengatsu, item);
        xml.WriteString(QStringLiteral("Kanseinengatsu"), w.Kanseinengatsu, item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

void writeKojiStaff(TXMLIniFile& xml, const QList<KojiStaff>& staff)
{
    // Counts the staff with a non-empty `KanrigijutsushaNo`, so the stored total always matches
    // the list: 4 for `fullKojiStaff`, 31 for the maximal staff.
    int holders = 0;
    for (const KojiStaff& s : staff)
        holders += s.KanrigijutsushaNo.isEmpty() ? 0 : 1;
    writeValues(xml, QStringLiteral("/GijutsushokuimmeiboJoho_Koji"),
                {{"KanrigijutsushaSu", QString::number(holders)}});
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/GijutsushokuimmeiboJoho_Koji"),
                                             QStringLiteral("GijutsushokuimmeiboList_Koji"));
    for (int r = 0; r < staff.size(); ++r) {
        const KojiStaff& s = staff.at(r);
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(r + 1), item);
        xml.WriteString(QStringLiteral("Shimei"), s.Shimei, item);
        xml.WriteString(QStringLiteral("Seinengappi"), s.Seinengappi, item);
        // Array indices 0 … 4 become keys `YushikakuNo1` … `YushikakuNo5`; unset codes are written
        // as empty strings.
        for (int k = 0; k < 5; ++k)
            xml.WriteString(QStringLiteral("YushikakuNo%1").arg(k + 1), s.YushikakuNo[k], item);
        xml.WriteString(QStringLiteral("GyoshuNo1"), s.GyoshuNo1, item);
        xml.WriteString(QStringLiteral("GyoshuNo2"), s.GyoshuNo2, item);
        xml.WriteString(QStringLiteral("KanrigijutsushaNo"), s.KanrigijutsushaNo, item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

void writeFullKojiEntry(const QString& path)
{
    // Removing the file first means no keys from a previous entry survive into the new one.
    QFile::remove(path);
    TXMLIniFile xml(path);
    // The header as a new entry creates it.
    writeValues(xml, QStringLiteral("/"),
                {{"ShinseikikanNo", QStringLiteral("990017")},
                 {"Haifunendo", QStringLiteral("2027")},
                 {"SystemVersion", QStringLiteral("1.0.1.1121")},
                 {"OperationMode", QString()}});
    xml.WriteInteger(QStringLiteral("TabPosition"), 13);
    writeValues(xml, QStringLiteral("/"),
                {{"GyoshuType", QStringLiteral("0100000000")},
                 {"ShinkikeizokuFlag", QString()},
                 {"GyoshaNo", QString()},
                 {"RerationNo", QString()}});
    // Later writers may overwrite keys written by earlier ones, so this order decides the final
    // values, as with `ShinkikeizokuFlag`.
    writeApplicant(xml);
    writeDelegate(xml);
    writeCompanyFigures(xml);
    writeDesiredTypes(xml);
    writeTrackRecord(xml);
    writeStaffSummary(xml);
    writeKojiStaff(xml, fullKojiStaff());
    // The only save: all of the writes above reach disk here together.
    xml.UpdateFile();
}

namespace {

// Fourteen works of civil engineering fill its page; fifteen of building run one onto a
// second page.
QList<KojiWork> maximalKojiWorks()
{
    QList<KojiWork> works;
    // Trade 1 gets 14 works and trade 2 gets 15, 29 works in all.
    for (const auto& [no, count] : {std::pair{1, 14}, std::pair{2, 15}}) {
        for (int i = 1; i <= count; ++i) {
            KojiWork w;
            w.No1 = no;
            w.Hatchusha = QStringLiteral("国土交通省Ostrel地方整備局Velmar河川国道事務所"
                                         "<髙﨑&出張所>\"①\"");
            // Odd positions are 元請 and even positions 下請.
            w.MotokeshitaukeType = i % 2 ? QStringLiteral("元請") : QStringLiteral("下請");
            // `arg(i)` numbers each name, so for example the third work reads "（その3）".
            w.Kemmei = QStringLiteral("一級河川アルメ川広域河川改修事業に伴う護岸整備及び付帯道路"
                                      "築造並びに橋梁下部工工事（その%1）<髙﨑&\"①\">")
                           .arg(i);
            w.Basho = kLongPlace;
            w.Ukeoikingaku = kBigAmount;
            w.Chakkonengatsu = QStringLiteral("2025/04/10");
            // Only the last work of each trade has no end.
            w.Kanseinengatsu = i == count ? QString() : QStringLiteral("2026/12/25");
            works.append(w);
        }
    }
    return works;
}

// Thirty-one staff: one past the thirty rows of a page, every column at its widest.
QList<KojiStaff> maximalKojiStaff()
{
    QList<KojiStaff> staff;
    for (int i = 1; i <= 31; ++i) {
        KojiStaff s;
        // The index in the name keeps the 31 names distinct.
        s.Shimei = QStringLiteral("髙﨑&ヴェルマー　左衛門三郎太<%1>\"①\"").arg(i);
        s.Seinengappi = QStringLiteral("1958/12/28");
        const char* const codes[] = {"113", "214", "120", "221", "127"};
        for (int k = 0; k < 5; ++k)
            s.YushikakuNo[k] = QString::fromLatin1(codes[k]);
        s.GyoshuNo1 = QStringLiteral("01");
        s.GyoshuNo2 = QStringLiteral("29");
        // Already eight digits for every i from 1 to 31, for example "98765401", so the padding
        // never adds zeros, and every one of the 31 staff is counted as a holder.
        s.KanrigijutsushaNo = QStringLiteral("%1").arg(98765400 + i, 8, 10, QLatin1Char('0'));
        staff.append(s);
    }
    return staff;
}

void writeMaximalStaffSummary(TXMLIniFile& xml)
{
    // Reuses the 30 items written by `writeStaffSummary`, so it only works on a file that already
    // holds the full entry.
    xml.OpenNode(QStringLiteral("/GijutsushokuinsokatsuJoho_Koji/GijutsushokuinsokatsuList_Koji"),
                 false);
    // Walks the items until `next_sibling` yields a node that tests false, and overwrites only
    // `Shokuinsu`, leaving the names and codes as they were.
    for (TXMLIniFile::Node item = xml.CurrentNode().first_child(); item; item = item.next_sibling())
        xml.WriteString(QStringLiteral("Shokuinsu"), QStringLiteral("99999"), item);
    xml.OpenNode(QStringLiteral("/"), false);
}

} // namespace

void writeMaximalKojiEntry(const QString& path)
{
    // Writes and saves the full entry first; anything the steps below leave untouched, such as the
    // delegate flag or the applicant postcode, keeps its full-entry value.
    writeFullKojiEntry(path);
    TXMLIniFile xml(path);
    writeMaximalRoot(xml);
    writeMaximalTrades(xml);
    // Replaces the works and then the staff lists as a whole, while the summary rows are edited in
    // place.
    writeKojiWorks(xml, maximalKojiWorks());
    writeMaximalStaffSummary(xml);
    writeKojiStaff(xml, maximalKojiStaff());
    // The maximal changes reach disk only here.
    xml.UpdateFile();
}
