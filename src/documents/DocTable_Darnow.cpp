// Darnow: DocIndex → document, and the rows of its three print pages (building
// management prints nothing).
#include "documents/DocTables.h"
#include "documents/TDoc_Darnow_marsk.h"

namespace {

// Builds the Darnow table. Its entries run 1 to 21 with no gaps, so Find succeeds for every
// DocIndex a print row names. DocIndexes 9, 15 and 20 are the same acceptance notice: same
// routine, title and landscape preview. This gives each of the three print pages its own row for
// it, while the drawing stays identical.
DocEditionTable build()
{
    // Shown in the landscape preview: 9, 15 and 20 (the acceptance notice).
    const KvOrientation P = poPortrait;
    const KvOrientation L = poLandscape;
    // One title shared by the three notice entries, so the confirmation question reads the same
    // from each page.
    const char* notice = "『受付通知票』";
    // Built once and reused in entries 9, 15 and 20. DocCall casts the printer to
    // TDoc_Darnow_marsk and throws KvError when it is of another edition.
    const DocRoutine noticeRoutine =
        DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::C1100_UketsukeTsuchihyo>;
    DocEditionTable t;
    t.entries = {
        {1, "C0100_CDFDLabel", "『CDラベル』", P, DocCallLabel},
        {2, "C0200_Ininjo", "『委任状』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::C0200_Ininjo>},
        {3, "C0300_Shiyoinkantodoke", "『使用印鑑届』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::C0300_Shiyoinkantodoke>},
        {4, "K0400_Shinseisho", "『建設工事競争入札参加資格審査申請書』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::K0400_Shinseisho>},
        {5, "K0500_Yushikakushasu", "『有資格技術職員数』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::K0500_Yushikakushasu>},
        {6, "K0600_Jokingijutsushashirabe", "『常勤技術者調べ』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::K0600_Jokingijutsushashirabe>},
        {7, "K0700_Kojikeirekisho", "『工事経歴書』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::K0700_Kojikeirekisho>},
        {8, "K0800_KeishinKakuninhyo", "『経審確認表』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::K0800_KeishinKakuninhyo>},
        {9, "C1100_UketsukeTsuchihyo", notice, L, noticeRoutine},
        {10, "G0400_Shinseisho", "『測量等競争入札参加資格審査申請書』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::G0400_Shinseisho>},
        {11, "G0900_Gyotaichosho", "『業態調書』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::G0900_Gyotaichosho>},
        {12, "G0500_Yushikakushasu", "『有資格技術職員数』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::G0500_Yushikakushasu>},
        {13, "G0600_Jokingijutsushashirabe", "『常勤技術者調べ』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::G0600_Jokingijutsushashirabe>},
        {14, "G0700_Gyomukeirekisho", "『業務経歴書』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::G0700_Gyomukeirekisho>},
        {15, "C1100_UketsukeTsuchihyo", notice, L, noticeRoutine},
        {16, "B0400_Shinseisho", "『物品等競争入札参加資格審査申請書』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::B0400_Shinseisho>},
        {17, "B1000_Kibohimmokuhyo", "『希望品目表』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::B1000_Kibohimmokuhyo>},
        {18, "B0600_Jokingijutsushashirabe", "『常勤技術者調べ』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::B0600_Jokingijutsushashirabe>},
        {19, "B0700_Gyomukeirekisho", "『業務経歴書』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::B0700_Gyomukeirekisho>},
        {20, "C1100_UketsukeTsuchihyo", notice, L, noticeRoutine},
        {21, "C1200_Sebyoshi", "『A4個別フォルダ用ラベル』", P,
         DocCall<TDoc_Darnow_marsk, &TDoc_Darnow_marsk::C1200_Sebyoshi>},
    };

    // The form notes that fill the print grids' form column. A marks the town's own form, B an
    // equivalent form, C the CD case label.
    const QString A = QStringLiteral("Darnow町指定様式");
    const QString B = QStringLiteral("左と同等内容の記載があれば任意様式でも可");
    const QString C = QStringLiteral("CDでデータを提出する場合、CDケース（不織布）に貼り付け");
    // Each row's DocIndex points into `entries` above. For example, "K1" leads to 4
    // (K0400_Shinseisho) and "K8" to 9, the Koji copy of the notice. Rows 2, 3, 21 and 1 recur on
    // all three pages.
    t.printRows[DocCategory::Koji] = {
        {"K1", "競争入札参加資格審査申請書", 4, A, false},
        {"K2", "委任状", 2, A, false},
        {"K3", "有資格技術職員数", 5, A, false},
        {"K4", "常勤技術者調べ", 6, B, false},
        {"K5", "使用印鑑届", 3, A, false},
        {"K6", "工事経歴書", 7, B, false},
        {"K7", "経審確認表", 8, A, false},
        {"K8", "受付通知票", 9, A, false},
        {"K9", "A4個別フォルダ用ラベル", 21, B, false},
        {"K10", "CDケース用ラベル", 1, C, false},
    };
    // Same layout as Koji, with the survey documents 10 to 15. Its notice is 15, not 9.
    t.printRows[DocCategory::Gyomu] = {
        {"I1", "競争入札参加資格審査申請書", 10, A, false},
        {"I2", "委任状", 2, A, false},
        {"I3", "業態調書", 11, A, false},
        {"I4", "有資格技術職員数", 12, A, false},
        {"I5", "常勤技術者調べ", 13, B, false},
        {"I6", "使用印鑑届", 3, A, false},
        {"I7", "業務経歴書", 14, B, false},
        {"I8", "受付通知票", 15, A, false},
        {"I9", "A4個別フォルダ用ラベル", 21, B, false},
        {"I10", "CDケース用ラベル", 1, C, false},
    };
    // Goods has no staff count row, so it has nine rows. Its notice is 20.
    t.printRows[DocCategory::Buppin] = {
        {"B1", "競争入札参加資格審査申請書", 16, A, false},
        {"B2", "委任状", 2, A, false},
        {"B3", "希望品目表", 17, A, false},
        {"B4", "常勤技術者調べ", 18, B, false},
        {"B5", "使用印鑑届", 3, A, false},
        {"B6", "業務経歴書", 19, B, false},
        {"B7", "受付通知票", 20, A, false},
        {"B8", "A4個別フォルダ用ラベル", 21, B, false},
        {"B9", "CDケース用ラベル", 1, C, false},
    };
    // Entry 1 is drawn by DocCallLabel, the base class routine. Every Darnow page already lists 1,
    // so CategoryDocIndexes does not append it a second time.
    t.labelDocIndex = 1;
    return t;
}

} // namespace

// A function-local static: built on the first call, with initialisation the language makes
// thread-safe. Every later call returns the same table, whose entries and rows DocumentCatalog
// hands out by reference.
const DocEditionTable& darnowDocTable()
{
    static const DocEditionTable table = build();
    return table;
}
