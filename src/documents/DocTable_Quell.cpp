// Quell: DocIndex → document, and the rows of its three print pages (building
// management prints nothing).
#include "documents/DocTables.h"
#include "documents/TDoc_quell_marsk.h"

namespace {

using Q = TDoc_quell_marsk;

// Builds the Quell table. Its entries skip 13, 14, 19 and 20, so Find gives null for those and
// DocumentCatalog::Draw reports NoEntry. No print row below names them.
DocEditionTable build()
{
    // Shown in the landscape preview: 2–4, 7–9, 12–16 and 18–21; the staff counts (6) are
    // drawn in portrait and listed so.
    const KvOrientation P = poPortrait;
    const KvOrientation L = poLandscape;
    DocEditionTable t;
    // Most entries use the landscape preview. The label (1) is drawn by the base routine
    // DocCallLabel, the others by TDoc_quell_marsk routines.
    t.entries = {
        {1, "C0100_CDFDLabel", "『CDラベル』", P, DocCallLabel},
        {2, "C0200_Eigyoshoichiran", "『営業所一覧』", L, DocCall<Q, &Q::C0200_Eigyoshoichiran>},
        {3, "C0300_Shiyoinkantodoke", "『使用印鑑届』", L, DocCall<Q, &Q::C0300_Shiyoinkantodoke>},
        {4, "K0400_Shinseisho1", "『申請書』", L, DocCall<Q, &Q::K0400_Shinseisho1>},
        {5, "K0500_Shinseisho2", "『希望工種区分・完成工事高一覧』", P,
         DocCall<Q, &Q::K0500_Shinseisho2>},
        {6, "K0600_Shinseisho3", "『有資格技術職員数』", P, DocCall<Q, &Q::K0600_Shinseisho3>},
        {7, "K0700_Shinseisho4", "『機械器具調べ』", L, DocCall<Q, &Q::K0700_Shinseisho4>},
        {8, "K0800_Shinseisho5", "『工事経歴書』", L, DocCall<Q, &Q::K0800_Shinseisho5>},
        {9, "K0900_Shinseisho6", "『常勤技術者調べ』", L, DocCall<Q, &Q::K0900_Shinseisho6>},
        {10, "K1000_Shinseisho7", "『委任状』", P, DocCall<Q, &Q::K1000_Shinseisho7>},
        {11, "K1100_Shinseisho8", "『経審確認表』", P, DocCall<Q, &Q::K1100_Shinseisho8>},
        {12, "G1200_Shinseisho1", "『申請書』", L, DocCall<Q, &Q::G1200_Shinseisho1>},
        {15, "G1500_Shinseisho4", "『業態調書』", L, DocCall<Q, &Q::G1500_Shinseisho4>},
        {16, "G1600_Shinseisho5", "『測量等実績調書』", L, DocCall<Q, &Q::G1600_Shinseisho5>},
        {17, "G1700_Shinseisho6", "『委任状』", P, DocCall<Q, &Q::G1700_Shinseisho6>},
        {18, "B1800_Shinseisho1", "『申請書』", L, DocCall<Q, &Q::B1800_Shinseisho1>},
        {21, "B2100_Shinseisho4", "『業務経歴書』", L, DocCall<Q, &Q::B2100_Shinseisho4>},
        {22, "B2200_Shinseisho5", "『委任状』", P, DocCall<Q, &Q::B2200_Shinseisho5>},
    };

    const QString A = QStringLiteral("Quell町指定様式");
    const QString B = QStringLiteral("左と同等内容の記載があれば任意様式でも可");
    // The Koji grid's order differs from DocIndex order. For example, row K1 leads to 4 and K2 to
    // 2. The label (1) is on no Quell page, so CategoryDocIndexes appends it: Koji gives
    // [4,2,5,6,7,8,9,3,10,11,1].
    t.printRows[DocCategory::Koji] = {
        {"K1", "入札参加資格審査申請書", 4, A, false},
        {"K2", "営業所一覧表", 2, B, false},
        {"K3", "希望工事区分・完成工事高一覧", 5, A, false},
        {"K4", "有資格技術職員数", 6, A, false},
        {"K5", "機械器具調べ", 7, "Quell町指定様式（県内業者のみ）", false},
        {"K6", "工事経歴書", 8, B, false},
        {"K7", "常勤技術者調べ", 9, A, false},
        {"K8", "使用印鑑届", 3, B, false},
        {"K9", "委任状", 10, A, false},
        {"K10", "経審確認表", 11, A, false},
    };
    // The delegation row I6 (17) is recognised by DocumentSet::IsDelegateRow through its name.
    // Offered drops it unless `delegate` is set.
    t.printRows[DocCategory::Gyomu] = {
        {"I1", "入札参加資格審査申請書", 12, A, false},
        {"I2", "業態調書", 15, A, false},
        {"I3", "営業所一覧表", 2, B, false},
        {"I4", "測量等実績調書", 16, B, false},
        {"I5", "使用印鑑届", 3, B, false},
        {"I6", "委任状", 17, A, false},
    };
    // Goods has five rows. Its delegation letter is 22, a DocIndex of its own rather than 10 or
    // 17.
    t.printRows[DocCategory::Buppin] = {
        {"B1", "入札参加資格審査申請書", 18, A, false},
        {"B2", "営業所一覧", 2, B, false},
        {"B3", "業務経歴書", 21, B, false},
        {"B4", "使用印鑑届", 3, B, false},
        {"B5", "委任状", 22, A, false},
    };
    // The label is offered from the save page only. It reaches a category's document list solely
    // through CategoryDocIndexes appending it.
    t.labelDocIndex = 1;
    return t;
}

} // namespace

const DocEditionTable& quellDocTable()
{
    static const DocEditionTable table = build();
    return table;
}
