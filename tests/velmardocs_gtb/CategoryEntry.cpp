/*
 * Builds entry files for the Gyomu, Tatemono and Buppin categories. Each writer first produces the
 * full construction entry with writeFullKojiEntry, then reopens the file with TXMLIniFile. Next it
 * replaces the root's GyoshuType and names and the category's sections, and last it saves with
 * UpdateFile. writeListSection deletes a list before writing it, so a later write of the same list
 * replaces the earlier rows. writeMaximalEntry relies on this: it builds a normal category entry,
 * then overwrites the root fields and lists with long texts.
 */
#include "CategoryEntry.h"

#include "storage/TXMLIniFile.h"
#include "velmardocs_koji/KojiEntry.h"

namespace {

// Opens the root, creating it if needed, and writes each pair there in order. The root is left as
// the open node.
void writeRoot(TXMLIniFile& xml, const KeyValueList& values)
{
    xml.OpenNode(QStringLiteral("/"), true);
    for (const auto& [key, value] : values)
        xml.WriteString(key, value);
}

// Opens or creates the section and writes the pairs into it. It then reopens the root, so the next
// writer starts from "/" whatever this one opened.
void writeSection(TXMLIniFile& xml, const QString& section, const KeyValueList& values)
{
    xml.OpenNode(section, true);
    for (const auto& [key, value] : values)
        xml.WriteString(key, value);
    xml.OpenNode(QStringLiteral("/"), false);
}

// Keeps the pairs in the given order and keeps duplicate keys. Only the keys are converted, from
// Latin-1; the values are already QStrings.
KeyValueList kv(std::initializer_list<std::pair<const char*, QString>> pairs)
{
    KeyValueList out;
    for (const auto& [k, v] : pairs)
        out.append({QString::fromLatin1(k), v});
    return out;
}

struct VelmarType
{
    int number;
};
// The building-management types in the order of the forms.
const VelmarType kTatemonoTypes[17] = {{6},  {7},  {8},  {9},  {11}, {10}, {12}, {13}, {14},
                                       {15}, {16}, {17}, {18}, {19}, {20}, {40}, {43}};

// The construction entry, turned into another category with a name that must print
// unescaped.
void writeBase(TXMLIniFile& xml, const QString& GyoshuType)
{
    // Only these three root values change. GyoshuType picks the category, and the name mixes "&"
    // with uncommon kanji.
    writeRoot(xml,
              {{QStringLiteral("GyoshuType"), GyoshuType},
               {QStringLiteral("ShogoMeisho"), QStringLiteral("髙﨑&ヴェルマー")},
               {QStringLiteral("ShogoMeishoKana"), QStringLiteral("タカサキアンドヴェルマー")}});
    // The construction sections stay in the file as a converted entry keeps them; no
    // document of these categories reads them.
}

void writeGyomuSections(TXMLIniFile& xml)
{
    // Six service rows that mix "○", a single blank and an empty flag. Number 42 is included so
    // the rows are not all consecutive.
    QList<KeyValueList> services;
    const struct
    {
        const char* no;
        const char* flag;
    } kinds[] = {{"1", "○"}, {"2", "○"}, {"3", " "}, {"4", ""}, {"5", "○"}, {"42", "○"}};
    for (const auto& k : kinds)
        services << kv(
            {{"ShinseiFlag", QString::fromUtf8(k.flag)}, {"No1", QString::fromUtf8(k.no)}});
    writeListSection(xml, QStringLiteral("/ShinseiGyoshuJoho_Gyomu"),
                     QStringLiteral("ShinseiGyoshuList_Gyomu"), services);

    const struct
    {
        const char* name;
        const char* number;
        const char* date;
    } registrations[] = {
        {"測量", "(7)-12345", "2019/04/01"},
        {"建設コンサルタント", "建05第6789", "2020/10/15"},
        {"建築士事務所", "Ostrel県知事登録第1-234", "2018/06/30"},
        {"地質業者", "", ""},
        {"補償関係コンサルタント", "補02第345", "2021/02/01"},
        {"不動産鑑定業者", "Ostrel(3)第77", "2017/07/07"},
        {"土地家屋調査士", "", ""},
        {"司法書士", "", ""},
        {"計量証明事業者", "第88", ""},
        {"", "", ""},
        {"", "", ""},
        {"", "", ""},
    };
    // Twelve registration rows in one list: some have neither a number nor a date, "第88" has a
    // number but no date, and the last three are empty.
    QList<KeyValueList> rows;
    for (const auto& r : registrations)
        rows << kv({{"TorokuMei", QString::fromUtf8(r.name)},
                    {"TorokuNo", QString::fromUtf8(r.number)},
                    {"Torokunengappi", QString::fromUtf8(r.date)}});
    writeListSection(xml, QStringLiteral("/TorokuKyokaNoJoho_Gyomu"),
                     QStringLiteral("TorokuKyokaNoList_Gyomu"), rows);

    writeSection(xml, QStringLiteral("/JissekiSokatsuJoho_Gyomu"),
                 kv({{"EigyonendoKaishi1", QStringLiteral("2024/04/01")},
                     {"EigyonendoShuryo1", QStringLiteral("2025/03/31")},
                     {"EigyonendoKaishi2", QStringLiteral("2025/04/01")},
                     {"EigyonendoShuryo2", QStringLiteral("2026/03/31")}}));
    // Eight rows of two years' totals, including a comma-grouped value, a zero, a non-numeric
    // "abc" and empty pairs. HeikinJissekidaka is written empty in every row.
    const char* const totals[8][2] = {
        {"125400", "138200"}, {"98300", "1,204,500"}, {"45000", "0"},  {"", ""},
        {"30100", "28800"},   {"12000", "15500"},     {"abc", "2200"}, {"", ""}};
    QList<KeyValueList> sums;
    for (const auto& t : totals)
        sums << kv({{"ZenzennenJissekidaka", QString::fromUtf8(t[0])},
                    {"ChokuzenJissekidaka", QString::fromUtf8(t[1])},
                    {"HeikinJissekidaka", QString()}});
    writeListSection(xml, QStringLiteral("/JissekiSokatsuJoho_Gyomu"),
                     QStringLiteral("JissekiSokatsuList_Gyomu"), sums);

    // Counts by qualification number; 23 (建設部門) feeds two grade sums.
    const char* const counts[32] = {"2", "3", "1", "1", "4", "6", "5", "7", "1", "1", "",
                                    "1", "1", "0", "1", "2", "1", "6", "2", "1", "1", "1",
                                    "3", "",  "",  "",  "",  "",  "1", "",  "",  "2"};
    QList<KeyValueList> staffSums;
    // Rows 1 to 32 take counts[n - 1], so row 23 gets "3". Rows 11, 24 to 28, 30 and 31 get an
    // empty count. ShikakuMei is always empty.
    for (int n = 1; n <= 32; ++n)
        staffSums << kv({{"ShikakuNo", QString::number(n)},
                         {"ShikakuMei", QString()},
                         {"Shokuinsu", QString::fromUtf8(counts[n - 1])}});
    writeListSection(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_Gyomu"),
                     QStringLiteral("GijutsushokuinsokatsuList_Gyomu"), staffSums);

    // Nineteen works in a single list: 15 of type 1, then 3 of type 2 and 1 of type 42, kept in
    // this order.
    QList<CategoryWork> works = numberedWorks(QStringLiteral("1"), 15);
    works << numberedWorks(QStringLiteral("2"), 3) << numberedWorks(QStringLiteral("42"), 1);
    writeWorks(xml, QStringLiteral("Gyomu"), works);
    // Twenty-one people. numberedStaff gives person i the codes at i % 4 and (i + 1) % 4, so
    // person 1 gets "033" and "1", and person 2 gets "1" and "8".
    writeStaff(xml, QStringLiteral("Gyomu"),
               numberedStaff(21, {QStringLiteral("007"), QStringLiteral("033"), QStringLiteral("1"),
                                  QStringLiteral("8")}));
}

void writeTatemonoSections(TXMLIniFile& xml)
{
    // Copied once so that both the service loop and the count and staff loops below can index
    // types by position.
    int types[17];
    for (int b = 0; b < 17; ++b)
        types[b] = kTatemonoTypes[b].number;
    QList<KeyValueList> services;
    for (int b = 0; b < 17; ++b) {
        // Every third applied, one blank pick, and the other maintenance work described.
        QString flag = b % 3 == 0 ? QStringLiteral("○") : QString();
        // With b % 3 == 0, the applied types are 6, 9, 12, 15, 18 and 40 (b = 0, 3, 6, 9, 12, 15).
        // b = 4 is type 11, which gets the single blank.
        if (b == 4)
            flag = QStringLiteral(" ");
        if (types[b] == 40)
            flag = QStringLiteral("○");
        services << kv(
            {{"ShinseiFlag", flag},
             {"No1", QString::number(types[b])},
             {"GyomuShosai", types[b] == 40 ? QStringLiteral("自動ドア保守点検及び&機械式駐車設備の"
                                                             "保守点検（髙﨑ビル）")
                                            : QString()}});
    }
    writeListSection(xml, QStringLiteral("/ShinseiGyoshuJoho_Tatemono"),
                     QStringLiteral("ShinseiGyoshuList_Tatemono"), services);

    // Only the second business year is given, with Ki2 = 35.
    writeSection(xml, QStringLiteral("/JissekiSokatsuJoho_Tatemono"),
                 kv({{"Ki2", QStringLiteral("35")},
                     {"EigyonendoKaishi2", QStringLiteral("2025/04/01")},
                     {"EigyonendoShuryo2", QStringLiteral("2026/03/31")}}));
    QList<KeyValueList> sales;
    // Each of the 18 rows carries its own RowID, so writeListSection adds none. Row 3 is "0", and
    // row 2, for example, is 2345.
    for (int id = 1; id <= 18; ++id)
        sales << kv({{"RowID", QString::number(id)},
                     {"HeikinJissekidaka",
                      id == 3 ? QStringLiteral("0") : QString::number(id * 1000 + 345)}});
    writeListSection(xml, QStringLiteral("/JissekiSokatsuJoho_Tatemono"),
                     QStringLiteral("JissekiSokatsuList_Tatemono"), sales);

    // Three business types in the user's order 6, 13, 7: the third is left out.
    QList<CategoryWork> works = numberedWorks(QStringLiteral("6"), 10);
    works << numberedWorks(QStringLiteral("13"), 3) << numberedWorks(QStringLiteral("7"), 2);
    writeWorks(xml, QStringLiteral("Tatemono"), works);

    QList<KeyValueList> counts;
    // Eighteen count rows. The first 17 follow kTatemonoTypes and the last is number 99.
    // Shokuinsu1 is i + 1. Shokuinsu2 is set only on odd i, so i = 1 (type 7) gets "2" and "3".
    // Columns 3 and 4 are set only on the row numbered 99.
    for (int i = 0; i < 18; ++i)
        counts << kv({{"ShikakuNo", QString::number(i < 17 ? types[i] : 99)},
                      {"ShikakuMei", QString()},
                      {"Shokuinsu1", QString::number(i + 1)},
                      {"Shokuinsu2", i % 2 ? QString::number(i + 2) : QString()},
                      {"Shokuinsu3", i == 17 ? QStringLiteral("3") : QString()},
                      {"Shokuinsu4", i == 17 ? QStringLiteral("4") : QString()}});
    writeListSection(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_Tatemono"),
                     QStringLiteral("GijutsushokuinsokatsuList_Tatemono"), counts);

    QList<CategoryStaff> staff = numberedStaff(11, {QStringLiteral("001"), QStringLiteral("3"),
                                                    QStringLiteral("013"), QStringLiteral("999")});
    // Types are assigned round the 17 in order, so person 1 gets 6 and person 11 gets 16.
    for (int i = 0; i < staff.size(); ++i)
        staff[i].GyoshuNo1 = QString::number(types[i % 17]);
    writeStaff(xml, QStringLiteral("Tatemono"), staff);
}

void writeBuppinSections(TXMLIniFile& xml)
{
    QList<KeyValueList> kinds;
    // Thirty-three kinds, No1 1 to 33. Every fourth (No1 1, 5, …, 33) is applied and carries a
    // dealer and items. No1 2 has a blank flag but still has Eigyokubun2 and items, and
    // Eigyokubun3 is a single blank on No1 5.
    for (int e = 0; e < 33; ++e) {
        const bool applied = e % 4 == 0;
        const QString o = QStringLiteral("○");
        kinds << kv(
            {{"ShinseiFlag", applied ? o : (e == 1 ? QStringLiteral(" ") : QString())},
             {"No1", QString::number(e + 1)},
             {"Eigyokubun1", e % 8 == 0 ? o : QString()},
             {"Eigyokubun2", applied || e == 1 ? o : QString()},
             {"Eigyokubun3", e == 4 ? QStringLiteral(" ") : QString()},
             {"Eigyokubun4", e == 8 ? o : QString()},
             {"Eigyokubun5", e == 12 ? o : QString()},
             {"Dairiten", applied ? QStringLiteral("髙﨑&商事（株） 特約店") : QString()},
             {"ToriatsukaiHimmoku",
              applied || e == 1 ? QStringLiteral("取扱品目%1：事務用品、清掃用具").arg(e + 1)
                                : QString()}});
    }
    writeListSection(xml, QStringLiteral("/ShinseiGyoshuJoho_Buppin"),
                     QStringLiteral("ShinseiGyoshuList_Buppin"), kinds);
    // Nine works, all of type 1.
    writeWorks(xml, QStringLiteral("Buppin"), numberedWorks(QStringLiteral("1"), 9));
}

// Long texts in every list column, every list one past a page's capacity.
void writeMaximalLists(TXMLIniFile& xml, const QString& GyoshuType)
{
    // Any GyoshuType other than these two codes is treated as Gyomu.
    const QString category = GyoshuType == u"0200000001"   ? QStringLiteral("Tatemono")
                             : GyoshuType == u"0300000000" ? QStringLiteral("Buppin")
                                                           : QStringLiteral("Gyomu");
    const QString first = category == u"Tatemono" ? QStringLiteral("6") : QStringLiteral("1");
    // Long texts go only on the works of the first type: 15 for Gyomu, 10 otherwise. The three and
    // two works added after them keep numberedWorks' short texts.
    QList<CategoryWork> works = numberedWorks(first, category == u"Gyomu" ? 15 : 10);
    for (CategoryWork& w : works) {
        w.Hatchusha =
            QStringLiteral("国土交通省Ostrel地方整備局Velmar河川国道事務所（髙﨑&出張所）");
        w.Kemmei = QStringLiteral("一級河川アルメ川広域河川改修事業に伴う測量設計及び地質調査並びに"
                                  "用地補償調査業務委託（その１２）<髙﨑&\"①\">");
        w.Kibo = QStringLiteral("延長12.5km、幅員25.0m、橋梁3橋、護岸工一式、用地調査120筆");
        w.Basho = QStringLiteral("Ostrel県Velmar市及びTarsel市");
        // A ten-digit amount with no grouping.
        w.Ukeoikingaku = QStringLiteral("1234567890");
    }
    works << numberedWorks(category == u"Tatemono" ? QStringLiteral("13") : QStringLiteral("2"), 3)
          << numberedWorks(category == u"Tatemono" ? QStringLiteral("7") : QStringLiteral("42"), 2);
    writeWorks(xml, category, works);

    QList<CategoryStaff> staff = numberedStaff(category == u"Tatemono" ? 11 : 21,
                                               {QStringLiteral("007"), QStringLiteral("008"),
                                                QStringLiteral("033"), QStringLiteral("999")});
    for (int i = 0; i < staff.size(); ++i) {
        staff[i].Shimei = QStringLiteral("髙﨑&ヴェルマー　左衛門三郎太%1").arg(i + 1);
        staff[i].GyoshuNo1 = QStringLiteral("40");
        // Tatemono staff fill all 15 code columns: even i gets 1 to 15 and odd i gets 6 to 20. The
        // other categories get the two codes from numberedStaff plus three more, which is the five
        // columns writeStaff writes.
        if (category == u"Tatemono") {
            staff[i].codes.clear();
            for (int k = 1; k <= 15; ++k)
                staff[i].codes << QString::number(k + (i % 2) * 5);
        } else {
            staff[i].codes << QStringLiteral("123") << QStringLiteral("456")
                           << QStringLiteral("789");
        }
    }
    // No staff list is written for Buppin.
    if (category != u"Buppin")
        writeStaff(xml, category, staff);

    if (category == u"Gyomu") {
        // Twelve rows, each with the long number and a date. The first five use fixed names, and
        // the rest are numbered 5 to 11.
        QList<KeyValueList> rows;
        for (int r = 0; r < 12; ++r)
            rows << kv(
                {{"TorokuMei",
                  r < 5 ? QStringList{QStringLiteral("測量"), QStringLiteral("建設コンサルタント"),
                                      QStringLiteral("建築士事務所"), QStringLiteral("地質業者"),
                                      QStringLiteral("補償関係コンサルタント")}
                              .at(r)
                        : QStringLiteral("髙﨑&その他の登録業種名%1").arg(r)},
                 {"TorokuNo", QStringLiteral("Ostrel県知事登録第（１２）-123456号")},
                 {"Torokunengappi", QStringLiteral("2019/12/28")}});
        writeListSection(xml, QStringLiteral("/TorokuKyokaNoJoho_Gyomu"),
                         QStringLiteral("TorokuKyokaNoList_Gyomu"), rows);
        // Thirty-two counts of 9999 with no ShikakuMei. writeListSection gives them RowID 1 to 32.
        QList<KeyValueList> counts;
        for (int n = 1; n <= 32; ++n)
            counts << kv(
                {{"ShikakuNo", QString::number(n)}, {"Shokuinsu", QStringLiteral("9999")}});
        writeListSection(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_Gyomu"),
                         QStringLiteral("GijutsushokuinsokatsuList_Gyomu"), counts);
        // Unlike writeGyomuSections, these rows carry no HeikinJissekidaka key.
        QList<KeyValueList> sums;
        for (int i = 0; i < 8; ++i)
            sums << kv({{"ZenzennenJissekidaka", QStringLiteral("999999999")},
                        {"ChokuzenJissekidaka", QStringLiteral("999999999")}});
        writeListSection(xml, QStringLiteral("/JissekiSokatsuJoho_Gyomu"),
                         QStringLiteral("JissekiSokatsuList_Gyomu"), sums);
    } else if (category == u"Tatemono") {
        // All 17 types are applied here, and only type 40 gets the long description.
        QList<KeyValueList> services;
        for (const VelmarType& t : kTatemonoTypes)
            services << kv({{"ShinseiFlag", QStringLiteral("○")},
                            {"No1", QString::number(t.number)},
                            {"GyomuShosai",
                             t.number == 40 ? QStringLiteral("自動ドア保守点検、機械式駐車設備保"
                                                             "守点検、舞台装置保守点検、髙﨑&ビル"
                                                             "の外壁清掃及び屋上防水点検、"
                                                             "非常用発電設備の負荷試験、その他"
                                                             "建築物の維持管理に関する業務一式")
                                            : QString()}});
        writeListSection(xml, QStringLiteral("/ShinseiGyoshuJoho_Tatemono"),
                         QStringLiteral("ShinseiGyoshuList_Tatemono"), services);
        QList<KeyValueList> sales;
        for (int id = 1; id <= 18; ++id)
            sales << kv({{"RowID", QString::number(id)},
                         {"HeikinJissekidaka", QStringLiteral("9999999999")}});
        writeListSection(xml, QStringLiteral("/JissekiSokatsuJoho_Tatemono"),
                         QStringLiteral("JissekiSokatsuList_Tatemono"), sales);
        // These rows carry no ShikakuNo. Because the list is deleted first, the numbers written by
        // writeTatemonoSections are gone from the file.
        QList<KeyValueList> counts;
        for (int i = 0; i < 18; ++i)
            counts << kv({{"Shokuinsu1", QStringLiteral("999")},
                          {"Shokuinsu2", QStringLiteral("999")},
                          {"Shokuinsu3", QStringLiteral("999")},
                          {"Shokuinsu4", QStringLiteral("999")}});
        writeListSection(xml, QStringLiteral("/GijutsushokuinsokatsuJoho_Tatemono"),
                         QStringLiteral("GijutsushokuinsokatsuList_Tatemono"), counts);
    } else {
        // Thirty-four kinds, one more than writeBuppinSections, all applied and all five kinds
        // marked.
        QList<KeyValueList> kinds;
        for (int e = 0; e < 34; ++e)
            kinds << kv(
                {{"ShinseiFlag", QStringLiteral("○")},
                 {"No1", QString::number(e + 1)},
                 {"Eigyokubun1", QStringLiteral("○")},
                 {"Eigyokubun2", QStringLiteral("○")},
                 {"Eigyokubun3", QStringLiteral("○")},
                 {"Eigyokubun4", QStringLiteral("○")},
                 {"Eigyokubun5", QStringLiteral("○")},
                 {"Dairiten", QStringLiteral("髙﨑&ヴェルマー事務機販売株式会社 特約店・代理店")},
                 {"ToriatsukaiHimmoku",
                  QStringLiteral("事務用品、清掃用具、文房具、コピー用紙、トナーカートリッ"
                                 "ジ、パソコン周辺機器、事務机及び椅子、書庫、髙﨑&印鑑")}});
        writeListSection(xml, QStringLiteral("/ShinseiGyoshuJoho_Buppin"),
                         QStringLiteral("ShinseiGyoshuList_Buppin"), kinds);
    }
}

} // namespace

// Replaces the list under section with one Item per entry. The section and the list are created
// when absent, and the method returns with the root open.
void writeListSection(TXMLIniFile& xml, const QString& section, const QString& list,
                      const QList<KeyValueList>& items)
{
    xml.OpenNode(section, true);
    xml.DeleteNode(list);
    xml.OpenNode(section + QStringLiteral("/") + list, true);
    const TXMLIniFile::Node node = xml.CurrentNode();
    for (int i = 0; i < items.size(); ++i) {
        xml.CreateNode(QStringLiteral("Item"), node);
        // The Item just appended is taken as the parent's last child, so every value of this entry
        // goes into it.
        const TXMLIniFile::Node item = node.last_child();
        // RowID is written first, as i + 1, only when the entry has none. For example, a third
        // item without one gets "3", while the Tatemono sales rows keep their own.
        bool hasRowId = false;
        for (const auto& [key, value] : items.at(i))
            hasRowId = hasRowId || key == u"RowID";
        if (!hasRowId)
            xml.WriteString(QStringLiteral("RowID"), QString::number(i + 1), item);
        for (const auto& [key, value] : items.at(i))
            xml.WriteString(key, value, item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}

// Writes the nine work fields of each work into JissekiShosaiList_ under the category, replacing
// any earlier works.
void writeWorks(TXMLIniFile& xml, const QString& category, const QList<CategoryWork>& works)
{
    QList<KeyValueList> items;
    for (const CategoryWork& w : works)
        items << kv({{"No1", w.No1},
                     {"Hatchusha", w.Hatchusha},
                     {"MotokeshitaukeType", w.MotokeshitaukeType},
                     {"Kemmei", w.Kemmei},
                     {"Kibo", w.Kibo},
                     {"Basho", w.Basho},
                     {"Ukeoikingaku", w.Ukeoikingaku},
                     {"Chakkonengatsu", w.Chakkonengatsu},
                     {"Kanseinengatsu", w.Kanseinengatsu}});
    writeListSection(xml, QStringLiteral("/JissekiShosaiJoho_") + category,
                     QStringLiteral("JissekiShosaiList_") + category, items);
}

QList<CategoryWork> numberedWorks(const QString& No1, int count)
{
    QList<CategoryWork> works;
    // Odd i gets Velmar市 as client and even i gets a name with "&". Every third work is 下請. The
    // project name includes the type and the index, for example "業務1-3".
    for (int i = 1; i <= count; ++i) {
        CategoryWork w;
        w.No1 = No1;
        w.Hatchusha = i % 2 ? QStringLiteral("Velmar市") : QStringLiteral("髙﨑&パートナーズ");
        w.MotokeshitaukeType = i % 3 ? QStringLiteral("元請") : QStringLiteral("下請");
        w.Kemmei = QStringLiteral("業務%1-%2 市道中央線測量設計業務").arg(No1).arg(i);
        w.Kibo = QStringLiteral("延長 %1.5km").arg(i);
        w.Basho = QStringLiteral("Velmar市");
        // i = 3 gives 3234.
        w.Ukeoikingaku = QString::number(1000 * i + 234);
        // The month is 1 + i % 12, zero-padded: i = 1 gives 2025/02/01, i = 11 gives 2025/12/01
        // and i = 12 gives 2025/01/01.
        w.Chakkonengatsu = QStringLiteral("2025/%1/01").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        w.Kanseinengatsu = QStringLiteral("2026/03/31");
        works << w;
    }
    return works;
}

void writeStaff(TXMLIniFile& xml, const QString& category, const QList<CategoryStaff>& staff)
{
    // Codes beyond the column count are dropped and missing ones are written empty. For example,
    // two codes in a five-column category give YushikakuNo3 to 5 empty.
    const int codeColumns = category == u"Tatemono" ? 15 : 5;
    QList<KeyValueList> items;
    for (const CategoryStaff& s : staff) {
        KeyValueList item = kv({{"Shimei", s.Shimei}, {"Seinengappi", s.Seinengappi}});
        // Only Tatemono staff carry GyoshuNo1.
        if (category == u"Tatemono")
            item << qMakePair(QStringLiteral("GyoshuNo1"), s.GyoshuNo1);
        for (int k = 0; k < codeColumns; ++k)
            item << qMakePair(QStringLiteral("YushikakuNo%1").arg(k + 1),
                              k < s.codes.size() ? s.codes.at(k) : QString());
        items << item;
    }
    // KanrigijutsushaSu is written empty in the section before the list replaces the old staff
    // rows.
    writeSection(xml, QStringLiteral("/GijutsushokuimmeiboJoho_") + category,
                 kv({{"KanrigijutsushaSu", QString()}}));
    writeListSection(xml, QStringLiteral("/GijutsushokuimmeiboJoho_") + category,
                     QStringLiteral("GijutsushokuimmeiboList_") + category, items);
}

QList<CategoryStaff> numberedStaff(int count, const QStringList& codes)
{
    QList<CategoryStaff> staff;
    for (int i = 1; i <= count; ++i) {
        CategoryStaff s;
        // Only the first person's name contains "&".
        s.Shimei = i == 1 ? QStringLiteral("髙﨑　&一") : QStringLiteral("職員　%1").arg(i);
        // Birth year is 1900 + 60 + i % 40: person 1 gives 1961/04/01 and person 40 gives
        // 1960/04/01.
        s.Seinengappi = QStringLiteral("19%1/04/01").arg(60 + i % 40);
        // A different pair of the codes for each person, so marks tell people apart.
        s.codes << codes.at(i % codes.size()) << codes.at((i + 1) % codes.size());
        staff << s;
    }
    return staff;
}

void writeGyomuEntry(const QString& path)
{
    // The construction entry is written to the path first. The file is then reopened, so the
    // category values land on top of it, and UpdateFile saves them.
    writeFullKojiEntry(path);
    TXMLIniFile xml(path);
    writeBase(xml, QStringLiteral("0200000000"));
    writeGyomuSections(xml);
    xml.UpdateFile();
}

void writeTatemonoEntry(const QString& path)
{
    writeFullKojiEntry(path);
    TXMLIniFile xml(path);
    writeBase(xml, QStringLiteral("0200000001"));
    writeTatemonoSections(xml);
    xml.UpdateFile();
}

void writeBuppinEntry(const QString& path)
{
    writeFullKojiEntry(path);
    TXMLIniFile xml(path);
    writeBase(xml, QStringLiteral("0300000000"));
    writeBuppinSections(xml);
    xml.UpdateFile();
}

void writeMaximalEntry(const QString& path, const QString& GyoshuType)
{
    // GyoshuType picks the category writer in the same way as writeMaximalLists, with Gyomu for
    // any other value.
    if (GyoshuType == u"0200000001")
        writeTatemonoEntry(path);
    else if (GyoshuType == u"0300000000")
        writeBuppinEntry(path);
    else
        writeGyomuEntry(path);
    TXMLIniFile xml(path);
    const QString longName = QStringLiteral("髙﨑&ヴェルマー総合建築設備管理サービス<東>\"①\"");
    KeyValueList root;
    // Each field is written twice, bare and with the Inin_ prefix, for example Choiki and
    // Inin_Choiki, both with the same long text.
    for (const QString& prefix : {QString(), QStringLiteral("Inin_")}) {
        root << qMakePair(prefix + QStringLiteral("Choiki"),
                          QStringLiteral("中央町一丁目２番３号　ヴェルマー中央ビルディング南館"
                                         "１２階１２０１号室（髙﨑&パートナーズ内）受付"));
        root << qMakePair(prefix + QStringLiteral("Eigyosho"),
                          QStringLiteral("Velmar中央本店営業本部第一営業部"));
        root << qMakePair(prefix + QStringLiteral("DaihyoshaYakushoku"),
                          QStringLiteral("代表取締役社長執行役員"));
        root << qMakePair(prefix + QStringLiteral("Daihyosha"),
                          QStringLiteral("髙﨑　左衛門三郎太"));
        root << qMakePair(prefix + QStringLiteral("DaihyoshaKana"),
                          QStringLiteral("タカサキ　サエモンサブロウタ"));
        root << qMakePair(prefix + QStringLiteral("EigyoshoKana"),
                          QStringLiteral("ヴェルマーチュウオウホンテンエイギョウホンブ"));
        root << qMakePair(prefix + QStringLiteral("TEL"), QStringLiteral("01234-567-890123"));
        root << qMakePair(prefix + QStringLiteral("FAX"), QStringLiteral("01234-567-890124"));
        root << qMakePair(prefix + QStringLiteral("Email"),
                          QStringLiteral("very.long.address.for.the.tender.office@"
                                         "takasaki-velmar-sogo-kenchiku.example.co.jp"));
    }
    root << qMakePair(QStringLiteral("ShogoMeisho"), longName);
    root << qMakePair(
        QStringLiteral("ShogoMeishoKana"),
        QStringLiteral("タカサキアンドヴェルマーソウゴウケンチクセツビカンリサービス"));
    root << qMakePair(QStringLiteral("ShinseitantoShozoku"),
                      QStringLiteral("総務本部総務部総務課入札契約担当グループ"));
    root << qMakePair(QStringLiteral("Shinseitantosha"), QStringLiteral("髙﨑　花子&太郎"));
    root << qMakePair(QStringLiteral("Eigyonensu"), QStringLiteral("123"));
    writeRoot(xml, root);
    // The lists are written after the root and after the category writer, so their replacements
    // are the ones left in the file.
    writeMaximalLists(xml, GyoshuType);
    xml.UpdateFile();
}
