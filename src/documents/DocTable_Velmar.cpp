// Velmar: DocIndex → document, and the rows of the four print pages.
#include "documents/DocTables.h"
#include "documents/TDoc_velmar_ostrel.h"

namespace {

// Builds the Velmar table. DocIndex 5 has no entry. Entry 16 is listed with a null routine, so
// DocumentCatalog::Draw reports NotYetAvailable for it and DocumentSet::Draw records it in
// notAvailable.
DocEditionTable build()
{
    // Shown in the landscape preview: 6, 11 and 15.
    const KvOrientation P = poPortrait;
    const KvOrientation L = poLandscape;
    DocEditionTable t;
    // Entries 18 and 19 are the office lists drawn by the edition printer. The label, 20, comes
    // last and uses the base routine.
    t.entries = {
        {1, "K0600_Shinseisho", "『建設工事競争入札参加資格審査申請書』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::K0600_Shinseisho>},
        {2, "K0700_KeishinKakuninhyo", "『経審確認表』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::K0700_KeishinKakuninhyo>},
        {3, "C0200_ShiyoinkanTodoke", "『使用印鑑届』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::C0200_ShiyoinkanTodoke>},
        {4, "C0300_Ininjo", "『委任状』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::C0300_Ininjo>},
        {6, "K0800_JissekiAnken", "『工事経歴書』", L,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::K0800_JissekiAnken>},
        {7, "K0900_Gijutsushokuimmeibo_Sokatsuhyo", "『技術職員名簿（総括表）』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::K0900_Gijutsushokuimmeibo_Sokatsuhyo>},
        {8, "K1000_Gijutsushokuimmeibo", "『技術職員名簿』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::K1000_Gijutsushokuimmeibo>},
        {9, "C0500_Chosahyo", "『主観的事項に関する調査票』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::C0500_Chosahyo>},
        {10, "G1100_Shinseisho", "『測量・建設コンサルタント等競争入札参加資格審査申請書』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::G1100_Shinseisho>},
        {11, "G1200_JissekiAnken", "『業務経歴書』", L,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::G1200_JissekiAnken>},
        {12, "G1300_Gijutsushokuimmeibo_Sokatsuhyo", "『技術職員名簿（総括表）』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::G1300_Gijutsushokuimmeibo_Sokatsuhyo>},
        {13, "G1400_Gijutsushokuimmeibo", "『技術職員名簿』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::G1400_Gijutsushokuimmeibo>},
        {14, "T1600_Shinseisho1", "『建築物管理業務競争入札参加資格審査申請書1』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::T1600_Shinseisho1>},
        {15, "T1700_Shinseisho2", "『建築物管理業務競争入札参加資格審査申請書2』", L,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::T1700_Shinseisho2>},
        {16, "G1500_Shokuintoshinsashiryo", "『職員等審査資料』", P, nullptr},
        {17, "B1800_Shinseisho", "『物品購入等競争入札参加資格審査申請書』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::B1800_Shinseisho>},
        {18, "K0400_Eigyoshoichiran", "『営業所一覧表』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::K0400_Eigyoshoichiran>},
        {19, "G0400_Eigyoshoichiran", "『営業所一覧表』", P,
         DocCall<TDoc_velmar_ostrel, &TDoc_velmar_ostrel::G0400_Eigyoshoichiran>},
        {20, "C0100_CDFDLabel", "『CD/FDラベル』", P, DocCallLabel},
    };

    // The three form notes that fill the print grids' form column.
    const QString city = QStringLiteral("Velmar市");
    const QString own = QStringLiteral("申請者作成様式でも可");
    const QString pref = QStringLiteral("県または国土交通省様式でも可");
    // K5 and K9 are hidden. CategoryDocIndexes still includes them and gives
    // [1,2,3,4,18,6,7,8,9,20]. Offered skips them: with delegate false it gives [1,2,3,6,7,8],
    // because K4 is the delegation letter.
    t.printRows[DocCategory::Koji] = {
        {"K1", "入札参加資格審査申請書", 1, city, false},
        {"K2", "経審確認表", 2, city, false},
        {"K3", "使用印鑑届", 3, city, false},
        {"K4", "委任状", 4, city, false},
        {"K5", "営業所一覧表", 18, own, true},
        {"K6", "工事経歴書", 6, pref, false},
        {"K7", "技術職員名簿（総括表）", 7, city, false},
        {"K8", "技術職員名簿", 8, pref, false},
        {"K9", "主観的事項に関する調査票", 9, city, true},
    };
    // I8 has DocIndex 0 and is hidden, so both CategoryDocIndexes and Offered leave it out.
    t.printRows[DocCategory::Gyomu] = {
        {"I1", "入札参加資格審査申請書", 10, city, false},
        {"I2", "使用印鑑届", 3, city, false},
        {"I3", "委任状", 4, city, false},
        {"I4", "営業所一覧表", 19, own, true},
        {"I5", "業務経歴書", 11, pref, false},
        {"I6", "技術職員名簿（総括表）", 12, city, false},
        {"I7", "技術職員名簿", 13, pref, false},
        {"I8", "職員等調査票", 0, city, true},
    };
    // Building management has print rows only in this edition. The other tables give PrintRows an
    // empty list for it.
    t.printRows[DocCategory::Tatemono] = {
        {"T1", "入札参加資格審査申請書1", 14, city, false},
        {"T2", "入札参加資格審査申請書2", 15, city, false},
        {"T3", "委任状", 4, city, false},
    };
    // Both goods rows are also found on other pages. The delegation letter is 4 on all four Velmar
    // pages.
    t.printRows[DocCategory::Buppin] = {
        {"B1", "入札参加資格審査申請書", 17, city, false},
        {"B2", "委任状", 4, city, false},
    };
    // 20 appears on no page, so CategoryDocIndexes appends it after each category's rows.
    t.labelDocIndex = 20;
    return t;
}

} // namespace

// Built once on first use, like the other editions' tables.
const DocEditionTable& velmarDocTable()
{
    static const DocEditionTable table = build();
    return table;
}
