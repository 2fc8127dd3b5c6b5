/*
 * Writes the Darnow test entries as XML files through TXMLIniFile: writeDarnowEntry creates an
 * entry of one DarnowEntryKind, in an ordinary or a maximal form. The maximal form fills the text
 * fields with long strings of full-width letters, rare kanji and the characters <, >, & and ", and
 * gives the figures very large values. The generator functions (darnowStaff, darnowWorks,
 * darnowGoodsItems, darnowRegistrations, darnowSummaryCodes) return plain rows that a test can
 * change before passing them to the matching write function. Each write function either sets
 * values under a section or builds one list with freshList and appendItem. It then reopens the
 * root node, so the next writer starts from "/".
 */
#include "DarnowEntry.h"

#include "storage/TXMLIniFile.h"
#include "support/EntryWriting.h"

#include <QFile>

namespace {

using namespace entrywriting;

// Writes the applicant's values at the root. The ordinary set is one plain company; test_sets
// expects its postcode "9120034" to print as "912-0034". The maximal set stretches every field
// with long, mixed-width text.
void writeApplicant(TXMLIniFile& xml, bool maximal)
{
    if (!maximal) {
        writeValues(xml, QStringLiteral("/"),
                    {{"KojinHojinKubun", QStringLiteral("1")},
                     {"HojinKubun", QStringLiteral("株式会社")},
                     {"HojinZengoKubun", QStringLiteral("1")},
                     {"ShogoMeisho", QStringLiteral("ダーノウ総合建設")},
                     {"ShogoMeishoKana", QStringLiteral("ダーノウソウゴウケンセツ")},
                     {"Eigyosho", QStringLiteral("本社")},
                     {"EigyoshoKana", QStringLiteral("ホンシャ")},
                     {"Daihyosha", QStringLiteral("北村　正義")},
                     {"DaihyoshaKana", QStringLiteral("キタムラ　マサヨシ")},
                     {"DaihyoshaYakushoku", QStringLiteral("代表取締役")},
                     {"DaihyoshaYakushokuKana", QStringLiteral("ダイヒョウトリシマリヤク")},
                     {"Yubimbango", QStringLiteral("9120034")},
                     {"Todofuken", QStringLiteral("Marsk県")},
                     {"Shikuchoson", QStringLiteral("Darnow町")},
                     {"Choiki", QStringLiteral("本町二丁目３番地の４")},
                     {"ShozaichiKana", QStringLiteral("マースクケンダーノウチョウホンマチ")},
                     {"TEL", QStringLiteral("0776-12-3456")},
                     {"FAX", QStringLiteral("0776-12-3457")},
                     {"ShinseishosakuseiDate", QStringLiteral("2027/01/15")},
                     {"ShinseitantoShozoku", QStringLiteral("総務部")},
                     {"Shinseitantosha", QStringLiteral("森　早苗")},
                     {"ShinseitantoTEL", QStringLiteral("0776-12-3458")}});
        return;
    }
    writeValues(
        xml, QStringLiteral("/"),
        {{"KojinHojinKubun", QStringLiteral("1")},
         {"HojinKubun", QStringLiteral("特定非営利活動法人")},
         {"HojinZengoKubun", QStringLiteral("2")},
         {"ShogoMeisho",
          QStringLiteral("髙﨑＆Ｓｏｎｓ<総合>\"エンジニアリング\"・アンド・コンストラクション"
                         "・マネジメント")},
         {"ShogoMeishoKana",
          QStringLiteral("タカサキアンドサンズソウゴウエンジニアリングアンドコンストラクション"
                         "マネジメント")},
         {"Eigyosho", QStringLiteral("Marsk県北部統括本部Darnow第一営業所①")},
         {"EigyoshoKana", QStringLiteral("マースクケンホクブトウカツホンブダーノウダイイチ")},
         {"Daihyosha", QStringLiteral("髙﨑　右衛門三郎兵衛之助左衛門太郎")},
         {"DaihyoshaKana", QStringLiteral("タカサキ　ウエモンサブロウベエノスケサエモンタロウ")},
         {"DaihyoshaYakushoku",
          QStringLiteral("代表取締役社長兼最高経営責任者兼北部統括本部長&<営業>担当")},
         {"DaihyoshaYakushokuKana",
          QStringLiteral("ダイヒョウトリシマリヤクシャチョウケンサイコウケイエイセキニンシャ")},
         {"Yubimbango", QStringLiteral("9120034")},
         {"Todofuken", QStringLiteral("Marsk県")},
         {"Shikuchoson", QStringLiteral("Darnow郡Darnow町大字北之庄字東浜通り")},
         {"Choiki",
          QStringLiteral("本町二丁目３番地の４　ダーノウ中央ビジネスセンタービル東館１２階１"
                         "２０１号室（髙﨑＆Ｓｏｎｓ<受付>\"北\"）")},
         {"ShozaichiKana",
          QStringLiteral("マースクケンダーノウグンダーノウチョウオオアザキタノショウアザヒガシ"
                         "ハマドオリホンマチ")},
         {"TEL", QStringLiteral("0776-12-3456（代表）内線1234〜1299")},
         {"FAX", QStringLiteral("0776-12-3457（総務部直通）0776-12-3499")},
         {"ShinseishosakuseiDate", QStringLiteral("2027/12/28")},
         {"ShinseitantoShozoku", QStringLiteral("管理本部総務部総務課法務・入札契約担当")},
         {"Shinseitantosha", QStringLiteral("髙﨑　早苗①")},
         {"ShinseitantoTEL", QStringLiteral("0776-12-3458（直通）内線2345")}});
}

// Writes the delegate office with DairininFlag "1". test_sets shows that this flag makes the
// application print these values, not the head office's, as the registered office.
void writeDelegate(TXMLIniFile& xml, bool maximal)
{
    if (!maximal) {
        writeValues(
            xml, QStringLiteral("/"),
            {{"DairininFlag", QStringLiteral("1")},
             {"Inin_Eigyosho", QStringLiteral("Darnow営業所")},
             {"Inin_EigyoshoKana", QStringLiteral("ダーノウエイギョウショ")},
             {"Inin_Daihyosha", QStringLiteral("南田　浩二")},
             {"Inin_DaihyoshaKana", QStringLiteral("ミナミダ　コウジ")},
             {"Inin_DaihyoshaYakushoku", QStringLiteral("所長")},
             {"Inin_DaihyoshaYakushokuKana", QStringLiteral("ショチョウ")},
             {"Inin_Yubimbango", QStringLiteral("9120101")},
             {"Inin_Todofuken", QStringLiteral("Marsk県")},
             {"Inin_Shikuchoson", QStringLiteral("Darnow町")},
             {"Inin_Choiki", QStringLiteral("港通り１番２号")},
             {"Inin_ShozaichiFurigana", QStringLiteral("マースクケンダーノウチョウミナトドオリ")},
             {"Inin_TEL", QStringLiteral("0776-98-7654")},
             {"Inin_FAX", QStringLiteral("0776-98-7655")}});
        return;
    }
    writeValues(
        xml, QStringLiteral("/"),
        {{"DairininFlag", QStringLiteral("1")},
         {"Inin_Eigyosho", QStringLiteral("Darnow港湾地区臨海工業団地内第二営業所＆資材センター")},
         {"Inin_EigyoshoKana", QStringLiteral("ダーノウコウワンチクリンカイコウギョウダンチ")},
         {"Inin_Daihyosha", QStringLiteral("南田　浩二郎左衛門之丞")},
         {"Inin_DaihyoshaKana", QStringLiteral("ミナミダ　コウジロウザエモンノジョウ")},
         {"Inin_DaihyoshaYakushoku", QStringLiteral("執行役員Darnow第二営業所長兼資材センター長")},
         {"Inin_DaihyoshaYakushokuKana",
          QStringLiteral("シッコウヤクインダーノウダイニエイギョウショチョウ")},
         {"Inin_Yubimbango", QStringLiteral("9120101")},
         {"Inin_Todofuken", QStringLiteral("Marsk県")},
         {"Inin_Shikuchoson", QStringLiteral("Darnow郡Darnow町大字南浜")},
         {"Inin_Choiki",
          QStringLiteral("港通り１番２号　臨海工業団地管理センタービル別館３階３０５号室（髙"
                         "﨑＆Ｓｏｎｓ<資材>\"南\"）①")},
         {"Inin_ShozaichiFurigana",
          QStringLiteral("マースクケンダーノウグンダーノウチョウオオアザミナミハマミナトドオリ")},
         {"Inin_TEL", QStringLiteral("0776-98-7654（代表）")},
         {"Inin_FAX", QStringLiteral("0776-98-7655（資材センター直通）")}});
}

// Writes the business figures and the certification slots that decide the 有/無 marks. The maximal
// form adds a second ISO number, a second other certification, and very large capital and staff
// totals.
void writeCompanyFigures(TXMLIniFile& xml, bool maximal)
{
    writeValues(xml, QStringLiteral("/"),
                {{"Eigyonensu", maximal ? QStringLiteral("123") : QStringLiteral("42")},
                 {"ISONo1", QStringLiteral("JQA-QM1234")},
                 {"ISONo2", maximal ? QStringLiteral("JQA-EM5678") : QString()},
                 {"ISMSPMarkFlag", QStringLiteral("1")},
                 {"SonotaShikaku1", maximal ? QStringLiteral("エコアクション21（認証・登録番"
                                                             "号0001234）＆健康経営優良法人"
                                                             "2027<大規模法人部門>\"ホワイト"
                                                             "500\"髙﨑①")
                                            : QStringLiteral("エコアクション21")},
                 {"SonotaShikaku2", maximal ? QStringLiteral("くるみん認定") : QString()},
                 {"SonotaShikaku3", QString()}});
    writeValues(xml, QStringLiteral("/JikoshihonJoho"),
                {{"Chokuzenkessanji_Shihonkin",
                  maximal ? QStringLiteral("999999999") : QStringLiteral("30000")},
                 {"Gokei_Kei", maximal ? QStringLiteral("9999999999") : QStringLiteral("215400")}});
    // Two sets of staff counts: the company's, and the one suffixed "_2". In the ordinary entry
    // their totals are 33 and 7.
    writeValues(xml, QStringLiteral("/YakuinJugyoinsuJoho"),
                {{"Shokuinsu3", QStringLiteral("8")},
                 {"Shokuinsu1", QStringLiteral("25")},
                 {"Shokuinsu1Uchiwake1", QStringLiteral("12")},
                 {"Shokuinsu1Uchiwake2", QStringLiteral("9")},
                 {"Shokuinsu1Uchiwake3", QStringLiteral("4")},
                 {"Shokuinsu4", QString()},
                 {"GokeiSu", maximal ? QStringLiteral("12345") : QStringLiteral("33")},
                 {"Shokuinsu3_2", QStringLiteral("2")},
                 {"Shokuinsu1_2", QStringLiteral("5")},
                 {"Shokuinsu1_2Uchiwake1", QStringLiteral("2")},
                 {"Shokuinsu1_2Uchiwake2", QStringLiteral("2")},
                 {"Shokuinsu1_2Uchiwake3", QStringLiteral("1")},
                 {"Shokuinsu4_2", QString()},
                 {"GokeiSu_2", QStringLiteral("7")}});
}

// Writes the 31 kind rows under KeishinJoho with their yearly averages and total, then the figures
// of each desired kind.
void writeKojiTypes(TXMLIniFile& xml, bool maximal)
{
    QList<QPair<QString, QString>> rows;
    long long total = 0;
    for (int n = 1; n <= 31; ++n) {
        // Every third kind desired; the maximal entry all of them with big amounts.
        const bool wanted = maximal || n % 3 == 1 || n == 9 || n == 10;
        const long long amount = !wanted ? 0 : maximal ? 999999999LL - n : 1000LL * n + 345;
        rows.append({wanted ? QStringLiteral("○") : QStringLiteral(" "),
                     wanted ? QString::number(amount) : QString()});
        // Rows that are not desired add 0, so the total covers only the desired amounts. Half of
        // it is written as the prime-contract total.
        total += amount;
    }
    writeValues(xml, QStringLiteral("/KeishinJoho"),
                {{"KanseikojidakaNenheikinGokei", QString::number(total)},
                 {"HeikinFlag", QStringLiteral("3")},
                 {"X2", QStringLiteral("812")},
                 {"Y", QStringLiteral("845")},
                 {"W", QStringLiteral("1021")},
                 {"MotokeKanseikojidakaNenheikinGokei", QString::number(total / 2)},
                 {"Gijutsushokuin1Gokei", QStringLiteral("29")},
                 {"GijutsushokuinKoshujukoGokei", QStringLiteral("4")},
                 {"GijutsushokuinKanrihosaGokei", QStringLiteral("2")},
                 {"GijutsushokuinKikanGokei", QStringLiteral("3")},
                 {"Gijutsushokuin2Gokei", QStringLiteral("30")},
                 {"GijutsushokuinSonotaGokei", QStringLiteral("9")},
                 {"ShinsaKijumDate", QStringLiteral("2026/03/31")},
                 {"KensetsugyoKyokaDaijinChiji1", QStringLiteral("Marsk県知事")},
                 {"KensetsugyoKyokaBangoNo1", QStringLiteral("(特-5)第4321")},
                 {"KensetsugyoKyokaDate1", QStringLiteral("2024/06/01")}});
    writeDarnowKinds(xml, rows);
    // The examination figures of the desired kinds.
    xml.OpenNode(QStringLiteral("/KeishinJoho/KeishinList"), false);
    const TXMLIniFile::Node list = xml.CurrentNode();
    int n = 0;
    for (TXMLIniFile::Node item = list.first_child(); item; item = item.next_sibling(), ++n) {
        // Rows left without an amount are the ones not desired, and their items get no figures.
        if (rows.at(n).second.isEmpty())
            continue;
        const char* const keys[] = {"P",
                                    "X1",
                                    "MotokeKanseikojidakaNenheikin",
                                    "Gijutsushokuin1",
                                    "GijutsushokuinKoshujuko",
                                    "GijutsushokuinKanrihosa",
                                    "GijutsushokuinKikan",
                                    "Gijutsushokuin2",
                                    "GijutsushokuinSonota",
                                    "Z"};
        // The values line up with keys by position. Example, n = 9 (ordinary): P 709, X1 659,
        // Motoke 4500, then 1, 1, 1, 0, 1, 1, and Z 729.
        const int values[] = {700 + n, 650 + n,   maximal ? 99999999 : 500 * n,
                              n % 4,   n % 2,     n % 3 == 0 ? 1 : 0,
                              0,       1 + n % 3, n % 2,
                              720 + n};
        // Only items 0 and 1 are written as 特, and each later desired item as 般. In the ordinary
        // entry item 1 is not desired, so only item 0 gets 特.
        xml.WriteString(QStringLiteral("TokuhanNo"),
                        n < 2 ? QStringLiteral("特") : QStringLiteral("般"), item);
        for (int k = 0; k < 10; ++k)
            xml.WriteString(QString::fromLatin1(keys[k]), QString::number(values[k]), item);
    }
    // Reopens the root, so the next writer's relative calls start from "/".
    xml.OpenNode(QStringLiteral("/"), false);
}

void writeGyomuRecord(TXMLIniFile& xml, bool maximal)
{
    QList<DarnowRegistration> rows = darnowRegistrations();
    if (maximal) {
        // Every row held and two more added by hand: two past the page's twelve rows.
        for (int i = 0; i < rows.size(); ++i) {
            DarnowRegistration& r = rows[i];
            // Only the rows without a name get one made up. For example, index 9 becomes
            // "その他登録（髙﨑＆<第10>）".
            if (r.TorokuMei.isEmpty())
                r.TorokuMei = QStringLiteral("その他登録（髙﨑＆<第%1>）").arg(i + 1);
            r.TorokuNo = QStringLiteral("（２７）－第%1号-12345678901234").arg(1000 + i);
            // Day 10 + i gives dates from 2019/12/10 to 2019/12/21.
            r.Torokunengappi = QStringLiteral("2019/12/%1").arg(10 + i);
        }
        rows.append({QStringLiteral("一級建築士事務所"), QStringLiteral("Marsk-1-9999"),
                     QStringLiteral("2020/05/01")});
        // The last added registration has a number but no date.
        rows.append({QStringLiteral("電気工事業者"), QStringLiteral("Marsk-E-0001"), QString()});
    }
    writeDarnowRegistrations(xml, rows);

    // Periods 2 and 4 are written empty, so only the first and third periods have dates.
    writeValues(xml, QStringLiteral("/JissekiSokatsuJoho_Gyomu"),
                {{"EigyonendoKaishi1", QStringLiteral("2024/04/01")},
                 {"EigyonendoShuryo1", QStringLiteral("2025/03/31")},
                 {"EigyonendoKaishi2", QString()},
                 {"EigyonendoShuryo2", QString()},
                 {"EigyonendoKaishi3", QStringLiteral("2025/04/01")},
                 {"EigyonendoShuryo3", QStringLiteral("2026/03/31")},
                 {"EigyonendoKaishi4", QString()},
                 {"EigyonendoShuryo4", QString()}});
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/JissekiSokatsuJoho_Gyomu"),
                                             QStringLiteral("JissekiSokatsuList_Gyomu"));
    long long totals[3] = {0, 0, 0};
    // Rows 1–6 hold the record; row 7 holds the column totals of rows 1–6.
    for (int n = 1; n <= 7; ++n) {
        const TXMLIniFile::Node item = appendItem(xml, list);
        long long a[3];
        if (n < 7) {
            // Row 4 (地質調査業務) has no record: zeros, printed as nothing.
            const long long base = maximal ? 99999999LL : (n == 4 ? 0 : 12000LL * n);
            a[0] = base;
            a[1] = base + (maximal || n == 4 ? 0 : 3000);
            // The average uses integer division, so an odd sum rounds down.
            a[2] = (a[0] + a[1]) / 2;
            for (int k = 0; k < 3; ++k)
                totals[k] += a[k];
        } else {
            // For the ordinary entry the total of the average column is 211500.
            for (int k = 0; k < 3; ++k)
                a[k] = totals[k];
        }
        xml.WriteString(QStringLiteral("RowID"), QString::number(n), item);
        xml.WriteString(QStringLiteral("ZenzennenJissekidaka"), QString::number(a[0]), item);
        // The two columns suffixed "2" are always written empty.
        xml.WriteString(QStringLiteral("ZenzennenJissekidaka2"), QString(), item);
        xml.WriteString(QStringLiteral("ChokuzenJissekidaka"), QString::number(a[1]), item);
        xml.WriteString(QStringLiteral("ChokuzenJissekidaka2"), QString(), item);
        xml.WriteString(QStringLiteral("HeikinJissekidaka"), QString::number(a[2]), item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// Writes the Buppin periods and a single record row. The ordinary average is 88000, the figure
// test_sets finds on page 2.
void writeBuppinRecord(TXMLIniFile& xml, bool maximal)
{
    writeValues(xml, QStringLiteral("/JissekiSokatsuJoho_Buppin"),
                {{"EigyonendoKaishi1", QStringLiteral("2024/04/01")},
                 {"EigyonendoShuryo1", QStringLiteral("2025/03/31")},
                 {"EigyonendoKaishi3", QStringLiteral("2025/04/01")},
                 {"EigyonendoShuryo3", QStringLiteral("2026/03/31")}});
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/JissekiSokatsuJoho_Buppin"),
                                             QStringLiteral("JissekiSokatsuList_Buppin"));
    const TXMLIniFile::Node item = appendItem(xml, list);
    xml.WriteString(QStringLiteral("ZenzennenJissekidaka"),
                    maximal ? QStringLiteral("999999999") : QStringLiteral("84000"), item);
    xml.WriteString(QStringLiteral("ChokuzenJissekidaka"),
                    maximal ? QStringLiteral("999999999") : QStringLiteral("92000"), item);
    xml.WriteString(QStringLiteral("HeikinJissekidaka"),
                    maximal ? QStringLiteral("999999999") : QStringLiteral("88000"), item);
    xml.OpenNode(QStringLiteral("/"), false);
}

// Maps a kind to the suffix of its section names. Koji, and any value outside the three kinds,
// gives "Koji".
QString sectionOf(DarnowEntryKind kind)
{
    switch (kind) {
    case DarnowEntryKind::Gyomu:
        return QStringLiteral("Gyomu");
    case DarnowEntryKind::Buppin:
        return QStringLiteral("Buppin");
    case DarnowEntryKind::Koji:
        break;
    }
    return QStringLiteral("Koji");
}

} // namespace

// Makes count staff rows from fixed tables indexed by i, so the same arguments always give the
// same rows. The qualification column holds a code for Koji and Gyomu, and a name for any other
// kind.
QList<DarnowStaff> darnowStaff(DarnowEntryKind kind, int count, bool maximal)
{
    static const char* const family[] = {"佐藤", "髙橋", "田中", "渡辺", "伊藤", "山本", "中村"};
    static const char* const given[] = {"一郎", "次郎", "花子", "誠", "﨑人"};
    // Construction codes of the master's qualification list, consultants' and goods' own.
    static const char* const kojiCodes[] = {"1110", "2120", "0020", "1550", "1900", "9010", "abc"};
    static const char* const gyomuCodes[] = {"1", "9", "10", "22", "101", "7", ""};
    static const char* const goodsNames[] = {
        "危険物取扱者（甲種）", "第二種電気工事士",    "101", "毒物劇物取扱責任者", "",
        "警備員指導教育責任者", "自動車整備士（１級）"};
    QList<DarnowStaff> staff;
    for (int i = 0; i < count; ++i) {
        DarnowStaff s;
        // k = i % 7 picks the qualification, so the qualifications repeat every seven rows.
        const int k = i % 7;
        s.YushikakuNo1 = QString::fromUtf8(kind == DarnowEntryKind::Koji    ? kojiCodes[k]
                                           : kind == DarnowEntryKind::Gyomu ? gyomuCodes[k]
                                                                            : goodsNames[k]);
        s.MenkyoNo = maximal ? QStringLiteral("第%1-１２３４５６７８９０号＆<甲>").arg(i + 1)
                             : QStringLiteral("第%1号").arg(10000 + i);
        s.MenkyoNengappi = QStringLiteral("2015/%1/01").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        s.Shimei = QString::fromUtf8(family[i % 7]) + QStringLiteral("　") +
                   QString::fromUtf8(given[(i / 7) % 5]) +
                   (maximal ? QStringLiteral("右衛門三郎兵衛%1").arg(i + 1) : QString());
        // Example: i = 0 gives "1960/04/01", and i = 31 gives "1961/04/04".
        s.Seinengappi =
            QStringLiteral("19%1/04/%2").arg(60 + i % 30).arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        // Only Koji rows where i is divisible by 3 get a manager's number, zero-padded to 8
        // digits. For example, i = 3 gives "01200111".
        if (kind == DarnowEntryKind::Koji && i % 3 == 0) {
            s.KanrigijutsushaNo =
                QStringLiteral("%1").arg(1200000 + i * 37, 8, 10, QLatin1Char('0'));
            s.KanrigijutsushaNengappi = QStringLiteral("2018/10/01");
        }
        // Every fifth row (i = 4, 9, …) has no hire date. The month is not zero-padded here: i = 5
        // gives "2010/6/01".
        s.KoyoNengappi = i % 5 == 4 ? QString() : QStringLiteral("2010/%1/01").arg(1 + i % 12);
        s.JitsumukeikenNensu = maximal ? QStringLiteral("12345") : QString::number(5 + i);
        staff << s;
    }
    return staff;
}

// Writes the staff into the list of the kind's section, with RowID counting from 1. The two
// Kanrigijutsusha fields are written only for Koji.
void writeDarnowStaff(TXMLIniFile& xml, DarnowEntryKind kind, const QList<DarnowStaff>& staff)
{
    const QString s = sectionOf(kind);
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/GijutsushokuimmeiboJoho_") + s,
                                             QStringLiteral("GijutsushokuimmeiboList_") + s);
    for (int r = 0; r < staff.size(); ++r) {
        const DarnowStaff& p = staff.at(r);
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(r + 1), item);
        xml.WriteString(QStringLiteral("YushikakuNo1"), p.YushikakuNo1, item);
        xml.WriteString(QStringLiteral("MenkyoNo"), p.MenkyoNo, item);
        xml.WriteString(QStringLiteral("MenkyoNengappi"), p.MenkyoNengappi, item);
        xml.WriteString(QStringLiteral("Shimei"), p.Shimei, item);
        xml.WriteString(QStringLiteral("Seinengappi"), p.Seinengappi, item);
        if (kind == DarnowEntryKind::Koji) {
            xml.WriteString(QStringLiteral("KanrigijutsushaNo"), p.KanrigijutsushaNo, item);
            xml.WriteString(QStringLiteral("KanrigijutsushaNengappi"), p.KanrigijutsushaNengappi,
                            item);
        }
        xml.WriteString(QStringLiteral("KoyoNengappi"), p.KoyoNengappi, item);
        xml.WriteString(QStringLiteral("JitsumukeikenNensu"), p.JitsumukeikenNensu, item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// Returns the work rows. A Gyomu or Buppin kind gets 5 rows (18 if maximal), alternating the town
// and the prefecture as client. A Koji kind gets groups with No1 "1", "10" and "2", in that order.
QList<DarnowWork> darnowWorks(DarnowEntryKind kind, bool maximal)
{
    QList<DarnowWork> works;
    const QString town = QStringLiteral("Darnow町");
    const QString pref = QStringLiteral("Marsk県");
    if (kind != DarnowEntryKind::Koji) {
        const int count = maximal ? 18 : 5;
        for (int i = 0; i < count; ++i) {
            DarnowWork w;
            w.Hatchusha = i % 2 ? pref : town;
            w.Kemmei = maximal ? QStringLiteral("町道北浜線ほか３路線道路台帳補正及び橋梁長寿命化"
                                                "修繕計画策定業務委託（髙﨑＆<第%1工区>）")
                                     .arg(i + 1)
                               : QStringLiteral("町道測量業務委託（第%1号）").arg(i + 1);
            w.Basho =
                maximal ? QStringLiteral("Marsk県Darnow郡Darnow町大字北之庄字東浜通り地内") : town;
            // Example (ordinary): i = 4 gives 1200 + 1240 = 2440.
            w.Ukeoikingaku = QString::number(maximal ? 999999999 : 1200 + 310 * i);
            w.Chakkonengatsu = QStringLiteral("2025/%1/01").arg(4 + i % 6);
            // The third row (i = 2) has no completion date.
            w.Kanseinengatsu = i == 2 ? QString() : QStringLiteral("2026/%1/28").arg(1 + i % 3);
            works << w;
        }
        return works;
    }
    // Types 1, 10 and 2 in the user's order; a maximal entry takes 18 of type 1.
    const struct
    {
        const char* no;
        int count;
    } groups[] = {{"1", maximal ? 18 : 3}, {"10", 1}, {"2", 2}};
    int n = 0;
    for (const auto& g : groups) {
        for (int i = 0; i < g.count; ++i, ++n) {
            DarnowWork w;
            w.No1 = QString::fromLatin1(g.no);
            w.Hatchusha =
                maximal ? QStringLiteral("国土交通省Marsk河川国道事務所Darnow出張所（髙﨑＆<北>）")
                        : (n % 2 ? pref : town);
            // Every third row (n = 2, 5, …) is 下請; the others are 元請.
            w.MotokeshitaukeType = n % 3 == 2 ? QStringLiteral("下請") : QStringLiteral("元請");
            w.Kemmei = maximal ? QStringLiteral("一級河川北浜川広域河川改修工事に伴う護岸整備及び"
                                                "付帯道路築造工事（その%1）＆\"<分割>\"")
                                     .arg(n + 1)
                               : QStringLiteral("町道改良工事（第%1工区）").arg(n + 1);
            w.Basho =
                maximal ? QStringLiteral("Marsk県Darnow郡Darnow町大字北之庄字東浜通り地内") : town;
            // Example (ordinary): n = 5 gives 15000 + 12500 = 27500.
            w.Ukeoikingaku = QString::number(maximal ? 999999999 : 15000 + 2500 * n);
            w.Chakkonengatsu = QStringLiteral("2025/%1/10").arg(4 + n % 8);
            // The second row (n = 1) has no completion date.
            w.Kanseinengatsu = n == 1 ? QString() : QStringLiteral("2026/%1/20").arg(1 + n % 3);
            works << w;
        }
    }
    return works;
}

// Writes the work rows into the kind's section, with RowID from 1. Koji rows also get No1,
// MotokeshitaukeType and an empty Kibo.
void writeDarnowWorks(TXMLIniFile& xml, DarnowEntryKind kind, const QList<DarnowWork>& works)
{
    const QString s = sectionOf(kind);
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/JissekiShosaiJoho_") + s,
                                             QStringLiteral("JissekiShosaiList_") + s);
    for (int r = 0; r < works.size(); ++r) {
        const DarnowWork& w = works.at(r);
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(r + 1), item);
        if (kind == DarnowEntryKind::Koji) {
            xml.WriteString(QStringLiteral("No1"), w.No1, item);
            xml.WriteString(QStringLiteral("MotokeshitaukeType"), w.MotokeshitaukeType, item);
            xml.WriteString(QStringLiteral("Kibo"), QString(), item);
        }
        xml.WriteString(QStringLiteral("Hatchusha"), w.Hatchusha, item);
        xml.WriteString(QStringLiteral("Kemmei"), w.Kemmei, item);
        xml.WriteString(QStringLiteral("Basho"), w.Basho, item);
        xml.WriteString(QStringLiteral("Ukeoikingaku"), w.Ukeoikingaku, item);
        xml.WriteString(QStringLiteral("Chakkonengatsu"), w.Chakkonengatsu, item);
        xml.WriteString(QStringLiteral("Kanseinengatsu"), w.Kanseinengatsu, item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// For each marked item, appends the item and then an unmarked filler row, so the list is twice
// marked long. The codes cycle through five pairs, and the business category and ratio go into
// slot i % 4. For example, i = 6 takes codes 1/104, and ○ and ratio 11 in the third slot.
QList<DarnowGoodsItem> darnowGoodsItems(int marked, bool maximal)
{
    QList<DarnowGoodsItem> items;
    const struct
    {
        const char* no1;
        const char* no2;
    } codes[] = {{"1", "101"}, {"1", "104"}, {"2", "201"}, {"3", "301"}, {"2", "205"}};
    for (int i = 0; i < marked; ++i) {
        DarnowGoodsItem item;
        item.ShinseiFlag = QStringLiteral("○");
        item.No1 = QString::fromLatin1(codes[i % 5].no1);
        item.No2 = QString::fromLatin1(codes[i % 5].no2);
        item.ToriatsukaiHimmoku =
            maximal ? QStringLiteral("作業服・防寒着・安全靴・ヘルメット・安全帯・反射ベスト・"
                                     "雨合羽・手袋・マスク・耳栓・保護メガネ（髙﨑＆<特注>"
                                     "\"品%1\"）・その他保安用品一式及びその修理・クリーニング")
                          .arg(i + 1)
                    : QStringLiteral("作業服、安全靴（品目%1）").arg(i + 1);
        item.EigyoKubun[i % 4] = QStringLiteral("○");
        item.EigyoHiritsu[i % 4] = QString::number(5 + i);
        items << item;
        DarnowGoodsItem blank;
        blank.ShinseiFlag = QStringLiteral(" ");
        blank.No1 = QStringLiteral("4");
        blank.No2 = QStringLiteral("401");
        blank.ToriatsukaiHimmoku = QStringLiteral("選ばれていない行");
        items << blank;
    }
    return items;
}

// Writes the other-business ratio at the section's root before building the goods list. RowID
// counts from 1.
void writeDarnowGoodsItems(TXMLIniFile& xml, const QList<DarnowGoodsItem>& items,
                           const QString& SonotaEigyohiritsu)
{
    writeValues(xml, QStringLiteral("/ShinseiGyoshuJoho_Buppin"),
                {{"SonotaEigyohiritsu", SonotaEigyohiritsu}});
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/ShinseiGyoshuJoho_Buppin"),
                                             QStringLiteral("ShinseiGyoshuList_Buppin"));
    for (int r = 0; r < items.size(); ++r) {
        const DarnowGoodsItem& g = items.at(r);
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(r + 1), item);
        xml.WriteString(QStringLiteral("ShinseiFlag"), g.ShinseiFlag, item);
        xml.WriteString(QStringLiteral("No2"), g.No2, item);
        xml.WriteString(QStringLiteral("No1"), g.No1, item);
        xml.WriteString(QStringLiteral("ToriatsukaiHimmoku"), g.ToriatsukaiHimmoku, item);
        for (int k = 0; k < 4; ++k)
            xml.WriteString(QStringLiteral("EigyoKubun%1").arg(k + 1), g.EigyoKubun[k], item);
        for (int k = 0; k < 4; ++k)
            xml.WriteString(QStringLiteral("EigyoHiritsu%1").arg(k + 1), g.EigyoHiritsu[k], item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// Each row is read by position as {No2, TorokuFlag, ShinseiFlag}. A missing cell is written empty
// through value(), and No1 is always empty.
void writeDarnowServiceKinds(TXMLIniFile& xml, const QList<QStringList>& rows)
{
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/ShinseiGyoshuJoho_Gyomu"),
                                             QStringLiteral("ShinseiGyoshuList_Gyomu"));
    for (int r = 0; r < rows.size(); ++r) {
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(r + 1), item);
        xml.WriteString(QStringLiteral("TorokuFlag"), rows.at(r).value(1), item);
        xml.WriteString(QStringLiteral("ShinseiFlag"), rows.at(r).value(2), item);
        xml.WriteString(QStringLiteral("No2"), rows.at(r).value(0), item);
        xml.WriteString(QStringLiteral("No1"), QString(), item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// Returns the master's code list, in its fixed order, for Koji or Gyomu. Any other kind gets an
// empty list.
QStringList darnowSummaryCodes(DarnowEntryKind kind)
{
    static const char* const koji[] = {
        "10",   "20",   "30",   "40",   "50",   "1110", "1112", "2120", "2122", "1130", "1132",
        "2140", "2142", "2150", "2152", "2160", "2162", "1200", "1202", "2210", "2220", "2230",
        "2232", "1270", "1272", "2280", "2282", "1290", "1292", "2300", "2302", "1310", "1312",
        "2320", "2322", "1330", "1332", "2340", "2342", "1370", "2380", "2390", "1410", "1420",
        "1430", "1440", "1450", "1460", "1470", "1480", "1490", "1500", "1510", "1520", "1530",
        "1540", "1550", "2560", "2581", "2582", "2583", "2590", "2350", "2650", "1680", "1690",
        "1710", "2710", "1640", "2640", "1720", "2720", "1570", "2570", "1730", "2730", "1660",
        "2660", "1740", "2740", "1750", "2750", "1760", "2760", "1700", "2700", "1770", "2770",
        "1780", "2780", "1790", "2790", "1800", "2800", "1810", "2810", "1820", "2820", "1830",
        "2830", "1840", "2840", "1850", "2850", "1860", "2860", "1870", "2870", "1880", "2880",
        "1890", "2890", "1900", "2900", "1910", "2910", "1670", "1920", "2920", "1930", "2930",
        "1940", "2940", "1950", "2950", "1960", "2960", "1970", "2970", "1980", "2980", "610",
        "400",  "620",  "630",  "600",  "640",  "9010", "9020", "9030", "9040", "9050", "9060",
        "9070", "9080", "9090", "9100", "9110", "9120", "9130", "9140", "9150", "9160", "9170",
        "7030", "7040", "990"};
    static const char* const gyomu[] = {
        "22",  "23",  "1",   "2",     "3",     "4",     "5",   "6",   "7",    "8",
        "9",   "10",  "11",  "12",    "13",    "14",    "15",  "16",  "17",   "18",
        "19",  "20",  "21",  "10025", "10026", "10027", "101", "102", "103",  "104",
        "105", "106", "107", "108",   "109",   "110",   "111", "112", "10016"};
    QStringList out;
    if (kind == DarnowEntryKind::Koji) {
        for (const char* c : koji)
            out << QString::fromLatin1(c);
    } else if (kind == DarnowEntryKind::Gyomu) {
        for (const char* c : gyomu)
            out << QString::fromLatin1(c);
    }
    return out;
}

// Each row is read by position as {ShikakuNo, ZenshaShokuinsu, Shokuinsu}, with missing cells
// written empty. ShikakuMei is always empty.
void writeDarnowSummary(TXMLIniFile& xml, DarnowEntryKind kind, const QList<QStringList>& rows)
{
    const QString s = sectionOf(kind);
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_") + s,
                                             QStringLiteral("GijutsushokuinsokatsuList_") + s);
    for (const QStringList& row : rows) {
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("ShikakuNo"), row.value(0), item);
        xml.WriteString(QStringLiteral("ShikakuMei"), QString(), item);
        xml.WriteString(QStringLiteral("ZenshaShokuinsu"), row.value(1), item);
        xml.WriteString(QStringLiteral("Shokuinsu"), row.value(2), item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// Koji, and any value outside the three kinds, gives "0100000000".
QString darnowGyoshuType(DarnowEntryKind kind)
{
    switch (kind) {
    case DarnowEntryKind::Gyomu:
        return QStringLiteral("0200000000");
    case DarnowEntryKind::Buppin:
        return QStringLiteral("0300000000");
    case DarnowEntryKind::Koji:
        break;
    }
    return QStringLiteral("0100000000");
}

// Twelve rows, nine of them named. Rows 0, 1 and 3 have a number and a date, and row 4 a number
// only, so four count as held in test_sets.
QList<DarnowRegistration> darnowRegistrations()
{
    const char* const names[12] = {"測量",
                                   "建設コンサルタント",
                                   "建築士事務所",
                                   "地質業者",
                                   "補償関係コンサルタント",
                                   "不動産鑑定業者",
                                   "土地家屋調査士",
                                   "司法書士",
                                   "計量証明事業者",
                                   "",
                                   "",
                                   ""};
    QList<DarnowRegistration> rows;
    for (int i = 0; i < 12; ++i)
        rows.append({QString::fromUtf8(names[i]), QString(), QString()});
    rows[0].TorokuNo = QStringLiteral("（１５）－１２３４５");
    rows[0].Torokunengappi = QStringLiteral("2023/06/01");
    rows[1].TorokuNo = QStringLiteral("建２７第６７８９");
    rows[1].Torokunengappi = QStringLiteral("2022/10/15");
    rows[3].TorokuNo = QStringLiteral("質２７第１１１");
    rows[3].Torokunengappi = QStringLiteral("2021/04/01");
    // A number without its date still counts as held.
    rows[4].TorokuNo = QStringLiteral("補２７第２２２");
    return rows;
}

// Writes the registrations in the given order, with RowID from 1. Empty fields are written as
// empty strings.
void writeDarnowRegistrations(TXMLIniFile& xml, const QList<DarnowRegistration>& rows)
{
    const TXMLIniFile::Node list = freshList(xml, QStringLiteral("/TorokuKyokaNoJoho_Gyomu"),
                                             QStringLiteral("TorokuKyokaNoList_Gyomu"));
    for (int i = 0; i < rows.size(); ++i) {
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(i + 1), item);
        xml.WriteString(QStringLiteral("TorokuMei"), rows.at(i).TorokuMei, item);
        xml.WriteString(QStringLiteral("TorokuNo"), rows.at(i).TorokuNo, item);
        xml.WriteString(QStringLiteral("Torokunengappi"), rows.at(i).Torokunengappi, item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// RowID counts from 0 here, while the other lists count from 1. The items follow the order of
// rows, which writeKojiTypes depends on when it walks them.
void writeDarnowKinds(TXMLIniFile& xml, const QList<QPair<QString, QString>>& rows)
{
    const TXMLIniFile::Node list =
        freshList(xml, QStringLiteral("/KeishinJoho"), QStringLiteral("KeishinList"));
    for (int i = 0; i < rows.size(); ++i) {
        const TXMLIniFile::Node item = appendItem(xml, list);
        xml.WriteString(QStringLiteral("RowID"), QString::number(i), item);
        xml.WriteString(QStringLiteral("ShinseiFlag"), rows.at(i).first, item);
        xml.WriteString(QStringLiteral("KanseikojidakaNenheikin"), rows.at(i).second, item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// Removes any existing file, then builds the entry in a fixed order: the header and category, the
// shared applicant, delegate, figures, staff and works, the summary (not for Buppin), and finally
// the sections of the category alone. UpdateFile is called once at the end.
void writeDarnowEntry(const QString& path, const DarnowEntryOptions& options)
{
    QFile::remove(path);
    TXMLIniFile xml(path);
    // OperationMode is written empty.
    writeValues(xml, QStringLiteral("/"),
                {{"ShinseikikanNo", QStringLiteral("990025")},
                 {"Haifunendo", QStringLiteral("2027")},
                 {"SystemVersion", QStringLiteral("1.0.1.1121")},
                 {"OperationMode", QString()}});
    xml.WriteInteger(QStringLiteral("TabPosition"), 1);
    // The installation reads GyoshuType back as FGyoshuType, which the fixture test compares with
    // darnowGyoshuType.
    writeValues(xml, QStringLiteral("/"),
                {{"GyoshuType", darnowGyoshuType(options.kind)},
                 {"ShinkikeizokuFlag", QStringLiteral("2")}});
    writeApplicant(xml, options.maximal);
    writeDelegate(xml, options.maximal);
    writeCompanyFigures(xml, options.maximal);
    // Construction one page of staff and one over; the others a single page.
    const int staffCount = options.kind == DarnowEntryKind::Koji ? 15 : 6;
    writeDarnowStaff(xml, options.kind, darnowStaff(options.kind, staffCount, options.maximal));
    writeDarnowWorks(xml, options.kind, darnowWorks(options.kind, options.maximal));
    if (options.kind != DarnowEntryKind::Buppin) {
        // Every master row; some counted, a few with a delegate's count.
        QList<QStringList> rows;
        int i = 0;
        for (const QString& code : darnowSummaryCodes(options.kind)) {
            // In the ordinary entry, every fourth code gets 1 + i % 9 company staff: i = 4 gives
            // 5, i = 8 gives 9, and i = 12 gives 4; the other codes stay empty. The delegate count
            // is set only when i % 12 == 0, and then always equals 1. The maximal entry uses 9999
            // and 1 + i % 3.
            const int company = options.maximal ? 9999 : (i % 4 == 0 ? 1 + i % 9 : 0);
            rows << QStringList(
                {code, company ? QString::number(company) : QString(),
                 options.maximal || i % 12 == 0 ? QString::number(1 + i % 3) : QString()});
            ++i;
        }
        writeDarnowSummary(xml, options.kind, rows);
    }
    if (options.kind == DarnowEntryKind::Koji)
        writeValues(xml, QStringLiteral("/GijutsushokuimmeiboJoho_Koji"),
                    {{"KanrigijutsushaZenshaSu", QStringLiteral("5")},
                     {"KanrigijutsushaIninsakiSu", QStringLiteral("1")}});
    switch (options.kind) {
    case DarnowEntryKind::Koji:
        writeKojiTypes(xml, options.maximal);
        break;
    case DarnowEntryKind::Gyomu: {
        writeGyomuRecord(xml, options.maximal);
        // The 58 kinds of service in the page's order, some registered, some desired.
        QList<QStringList> kinds;
        // Services n = 1, 8, …, 57 are registered and multiples of 3 are desired. An undesired
        // service is written as " ", while an unregistered one is written empty.
        for (int n = 1; n <= 58; ++n)
            kinds << QStringList(
                {QString::number(n),
                 options.maximal || n % 7 == 1 ? QStringLiteral("○") : QString(),
                 options.maximal || n % 3 == 0 ? QStringLiteral("○") : QStringLiteral(" ")});
        writeDarnowServiceKinds(xml, kinds);
        break;
    }
    case DarnowEntryKind::Buppin:
        // Writes the record, then the goods list with other-business ratio "12.5". Because of the
        // fillers, 4 marked items give 8 rows and 10 give 20.
        writeBuppinRecord(xml, options.maximal);
        // Ten marked items: one past the first page.
        writeDarnowGoodsItems(xml, darnowGoodsItems(options.maximal ? 10 : 4, options.maximal),
                              QStringLiteral("12.5"));
        break;
    }
    // The file is written once, after every section is in place.
    xml.UpdateFile();
}
