#include "Tfrm_Main_Darnow_Marsk.h"

#include "CommonPages.h"
#include "EditionTableParts.h"
#include "EigyoyoKikaikiguPage.h"
#include "JissekiPages.h"
#include "KibogyoshuKojiPage.h"
#include "OtherPageMakers.h"
#include "StaffPageMakers.h"

using namespace editionparts;
using S = WizardSection;
using C = GyoshuCategory;

namespace {

QStringList printMemo(bool withdrawn)
{
    QStringList memo;
    if (withdrawn)
        memo << QStringLiteral(
                    "・確認用書類を間違えて提出される方がおられるため、この機能は廃止されました。")
             << QString();
    else
        memo << QStringLiteral("・確定前の提出データ確認用の書類が出力できます。")
             << QStringLiteral("　ここで出力した書類は提出しないでください。");
    memo << QStringLiteral(
                "※実際に提出可能な書類はトップページの「提出書類の印刷」から出力します。")
         << QStringLiteral("※トップページの「提出書類の印刷」を使用するには、提出データ保存が"
                           "完了している必要があります。");
    return memo;
}

} // namespace

EditionTables Tfrm_Main_Darnow_Marsk::Tables()
{
    EditionTables t;
    t.edition = Edition::Darnow;
    t.className = QStringLiteral("Tfrm_Main_Darnow_Marsk");
    t.captionPrefix = QStringLiteral("Darnow町Quindle Ver.");
    t.titlePrefix = QStringLiteral("Darnow町Quindle");

    t.pages = {
        menu(),
        entry(1, QStringLiteral("tbshtHonten"), QStringLiteral("申請者（本店等）"),
              QStringLiteral("【入力画面-共通1】")),
        entry(2, QStringLiteral("tbshtShiten"), QStringLiteral("代理人（支店等）"),
              QStringLiteral("【入力画面-共通2】")),
        entry(3, QStringLiteral("tbshtKaishajoho"),
              QStringLiteral("会社情報（経営状況・従業員数・その他）"),
              QStringLiteral("【入力画面-共通3】")),
        entry(4, QStringLiteral("tbshtRingyoJoho"), QStringLiteral("林業関連情報")),
        entry(5, QStringLiteral("tbshtKibogyoshu_Koji"),
              QStringLiteral("経営事項審査結果及び入札参加希望業種"),
              QStringLiteral("【入力画面-建設工事1】")),
        entry(6, QStringLiteral("tbshtKibogyoshu_Gyomu"),
              QStringLiteral("入札参加希望業種区分（測量等）"),
              QStringLiteral("【入力画面-測量等1】")),
        entry(7, QStringLiteral("tbshtKibogyoshu_Tatemono"),
              QStringLiteral("入札参加希望業種区分（建築物等管理業務）")),
        entry(8, QStringLiteral("tbshtKibogyoshu_Buppin"),
              QStringLiteral("入札参加希望品目（物品等）"), QStringLiteral("【入力画面-物品等1】")),
        entry(9, QStringLiteral("tbshtTorokuKyokaNo_Gyomu"), QStringLiteral("登録業種（測量等）"),
              QStringLiteral("【入力画面-測量等2】")),
        entry(10, QStringLiteral("tbshtJisseki_Koji"), QStringLiteral("実績（建設工事）"),
              QStringLiteral("【入力画面-建設工事2】")),
        entry(11, QStringLiteral("tbshtJisseki_Gyomu"), QStringLiteral("実績（測量等）"),
              QStringLiteral("【入力画面-測量等3】")),
        entry(12, QStringLiteral("tbshtJisseki_Tatemono"),
              QStringLiteral("実績（建築物等管理業務）")),
        entry(13, QStringLiteral("tbshtJisseki_Buppin"), QStringLiteral("実績（物品等）"),
              QStringLiteral("【入力画面-物品等2】")),
        entry(14, QStringLiteral("tbshtGijutsushokuinSokatsu_Koji"),
              QStringLiteral("技術職員数総括（建設工事）"),
              QStringLiteral("【入力画面-建設工事3】")),
        entry(15, QStringLiteral("tbshtGijutsushokuinSokatsu_Gyomu"),
              QStringLiteral("技術職員数総括（測量等）"), QStringLiteral("【入力画面-測量等4】")),
        entry(16, QStringLiteral("tbshtGijutsushokuinSokatsu_Tatemono"),
              QStringLiteral("技術職員数総括（建築物等管理業務）")),
        entry(17, QStringLiteral("tbshtGijutsushokuinSokatsu_Buppin"),
              QStringLiteral("技術職員数総括（物品等）")),
        entry(18, QStringLiteral("tbshtGijutsushokuimmeibo_Koji"),
              QStringLiteral("技術職員（建設工事）"), QStringLiteral("【入力画面-建設工事4】")),
        entry(19, QStringLiteral("tbshtGijutsushokuimmeibo_Gyomu"),
              QStringLiteral("技術職員（測量等）"), QStringLiteral("【入力画面-測量等5】")),
        entry(20, QStringLiteral("tbshtGijutsushokuimmeibo_Buppin"),
              QStringLiteral("技術職員（物品等）"), QStringLiteral("【入力画面-物品等3】")),
        entry(21, QStringLiteral("tbshtEigyoyoKikaikigu_Koji"),
              QStringLiteral("営業用機械器具調べ（建設工事）")),
        print(22, C::Koji, printMemo(true)),
        print(23, C::Gyomu, printMemo(true)),
        print(24, C::Tatemono, printMemo(false)),
        print(25, C::Buppin, printMemo(true)),
        save(26),
    };

    // The business machinery page (21) is in no list: its section only passes from a
    // loaded file to the written one.
    t.pageLists = {
        {C::Koji, {1, 2, 3, 5, 10, 14, 18, 26}},
        {C::Gyomu, {1, 2, 3, 6, 9, 11, 15, 19, 26}},
        {C::Buppin, {1, 2, 3, 8, 13, 20, 26}},
    };
    t.printPages = {{C::Koji, 22}, {C::Gyomu, 23}, {C::Buppin, 25}};
    t.menuCategories = {C::Koji, C::Gyomu, C::Buppin};
    t.fullCodeCategories = false;

    t.commonSections = commonSections();
    t.sectionOrders = {
        {QString::fromLatin1(kGyoshuKoji),
         both({S::Keishin, S::Jisseki_Koji, S::GijutsushokuinSokatsu_Koji,
               S::Gijutsushokuimmeibo_Koji, S::EigyoyoKikaikigu_Koji})},
        {QString::fromLatin1(kGyoshuGyomu),
         both({S::Kibogyoshu_Gyomu, S::TorokuKyokaNo_Gyomu, S::Jisseki_Gyomu,
               S::GijutsushokuinSokatsu_Gyomu, S::Gijutsushokuimmeibo_Gyomu})},
        {QString::fromLatin1(kGyoshuBuppin),
         both({S::Kibogyoshu_Buppin, S::Jisseki_Buppin, S::Gijutsushokuimmeibo_Buppin})},
    };

    t.enterKeepsOwn =
        companyEnterKeepers() + QStringList{QStringLiteral("plKEdtKanrigijutsushaZenshaSu"),
                                            QStringLiteral("plKEdtKanrigijutsushaIninsakiSu"),
                                            QStringLiteral("edtHojinBango")};

    t.confirmClose = true;
    t.printFromFileNotice = false;
    t.printPanelsOnlyInPrintMode = true;
    t.mediaWord = QStringLiteral("CD-R等");
    t.buppinCaption = QStringLiteral("物品・役務の提供");
    t.labelDocIndex = 1;
    t.labelButtonCaption = QStringLiteral("ラベル印刷プレビュー");
    t.saveNotes = {
        {QStringLiteral("①提出データの保存"), true},
        {QStringLiteral(
             "「保存」ボタンを押してください。提出データ（QX9形式）がドキュメントフォルダに"
             "保存されます。"),
         false, SaveAction::Target},
        {QStringLiteral("②提出データを記録メディアに書き込み"), true},
        {QStringLiteral("①で保存した提出データ（QX9形式）をCD-Rなどの記録メディアに書き込んで"
                        "ください。")},
        {QStringLiteral("③記録メディアにラベル貼り付け"), true, SaveAction::Label},
        {QStringLiteral("提出データの書き込みが完了した記録メディアにラベルをのり付けします。")},
        {QStringLiteral("右の「ラベル印刷プレビュー」から出力したラベルを使用してください。")},
        {QStringLiteral("※CDラベルはCDケースにのり付けしてください。")},
        {QStringLiteral("④提出書類の印刷"), true},
        {QStringLiteral("トップページに戻り、「提出書類の印刷」から提出書類を印刷します。"), false,
         SaveAction::GotoTop},
    };
    t.saveNotes += QList<SaveNote>{
        {QStringLiteral("電子メールで提出する場合"), true},
        {QStringLiteral("①で保存した提出データ（QX9形式）を電子メールに添付して送信してください。"
                        "記録メディアへの書き込みとラベルは不要です。")},
        {QStringLiteral("送信後、トップページに戻り、「提出書類の印刷」から提出書類を印刷します。"),
         false, SaveAction::GotoTop2},
    };
    // The pages that are built; every other index keeps the frame's own page.
    addCommonPages(t);
    addStaffPageMakers(t);
    addJissekiPages(t);
    KibogyoshuKojiPage::plugInto(t);
    EigyoyoKikaikiguPage::plugInto(t);
    t.pageMakers.insert(otherCategoryPageMakers(t.edition));
    return t;
}

Tfrm_Main_Darnow_Marsk::Tfrm_Main_Darnow_Marsk(QWidget* parent) : TMainFrame(Tables(), parent) {}
