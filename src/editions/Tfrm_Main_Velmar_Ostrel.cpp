#include "Tfrm_Main_Velmar_Ostrel.h"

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

QStringList printMemo()
{
    return {QStringLiteral("・確定前の提出データ確認用の書類が出力できます。"),
            QStringLiteral("　ここで出力した書類は提出しないでください。"),
            QStringLiteral("※実際に提出可能な書類はトップページの「提出書類の印刷」から行います。"),
            QStringLiteral("※トップページの「提出書類の印刷」を使用するには、提出データ保存/"
                           "記録メディアへの書き込みが完了している必要があります。")};
}

} // namespace

EditionTables Tfrm_Main_Velmar_Ostrel::Tables()
{
    EditionTables t;
    t.edition = Edition::Velmar;
    t.className = QStringLiteral("Tfrm_Main_Velmar_Ostrel");
    t.captionPrefix = QStringLiteral("Velmar市Tesmora Ver.");
    t.titlePrefix = QStringLiteral("Velmar市Tesmora");

    const QStringList memo = printMemo();
    t.pages = {
        menu(),
        entry(1, QStringLiteral("tbshtHonten"), QStringLiteral("申請者（本店等）")),
        entry(2, QStringLiteral("tbshtShiten"), QStringLiteral("代理人（支店等）")),
        entry(3, QStringLiteral("tbshtKaishajoho"),
              QStringLiteral("会社情報（経営状況・従業員数・その他）")),
        entry(4, QStringLiteral("tbshtRingyoJoho"), QStringLiteral("林業関連情報")),
        entry(5, QStringLiteral("tbshtKibogyoshu_Koji"),
              QStringLiteral("経営事項審査結果及び入札参加希望業種")),
        entry(6, QStringLiteral("tbshtKibogyoshu_Gyomu"),
              QStringLiteral("入札参加希望業種区分（測量・建設コンサルタント等）")),
        entry(7, QStringLiteral("tbshtKibogyoshu_Tatemono"),
              QStringLiteral("入札参加希望業種区分（建築物等管理業務）")),
        entry(8, QStringLiteral("tbshtKibogyoshu_Buppin"),
              QStringLiteral("入札参加希望業種区分（物品購入等）")),
        entry(9, QStringLiteral("tbshtTorokuKyokaNo_Gyomu"),
              QStringLiteral("登録業種（測量・建設コンサルタント等）")),
        entry(10, QStringLiteral("tbshtJisseki_Koji"), QStringLiteral("実績（建設工事）")),
        entry(11, QStringLiteral("tbshtJisseki_Gyomu"),
              QStringLiteral("実績（測量・建設コンサルタント等）")),
        entry(12, QStringLiteral("tbshtJisseki_Tatemono"),
              QStringLiteral("実績（建築物等管理業務）")),
        entry(13, QStringLiteral("tbshtJisseki_Buppin"), QStringLiteral("実績（物品購入等）")),
        entry(14, QStringLiteral("tbshtGijutsushokuinSokatsu_Koji"),
              QStringLiteral("技術職員数総括（建設工事）")),
        entry(15, QStringLiteral("tbshtGijutsushokuinSokatsu_Gyomu"),
              QStringLiteral("技術職員数総括（測量・建設コンサルタント等）")),
        entry(16, QStringLiteral("tbshtGijutsushokuinSokatsu_Tatemono"),
              QStringLiteral("技術職員数総括（建築物等管理業務）")),
        entry(17, QStringLiteral("tbshtGijutsushokuinSokatsu_Buppin"),
              QStringLiteral("技術職員数総括（物品購入等）")),
        entry(18, QStringLiteral("tbshtGijutsushokuimmeibo_Koji"),
              QStringLiteral("技術職員（建設工事）")),
        entry(19, QStringLiteral("tbshtGijutsushokuimmeibo_Gyomu"),
              QStringLiteral("技術職員（測量・建設コンサルタント）")),
        entry(20, QStringLiteral("tbshtGijutsushokuimmeibo_Tatemono"),
              QStringLiteral("技術職員（建築物等管理業務）")),
        print(21, C::Koji, memo),
        print(22, C::Gyomu, memo),
        print(23, C::Tatemono, memo),
        print(24, C::Buppin, memo),
        save(25),
    };

    t.pageLists = {
        {C::Koji, {1, 2, 3, 5, 10, 14, 18, 21, 25}},
        {C::Gyomu, {1, 2, 3, 6, 9, 11, 15, 19, 22, 25}},
        {C::Tatemono, {1, 2, 3, 7, 12, 16, 20, 23, 25}},
        {C::Buppin, {1, 2, 3, 8, 13, 24, 25}},
    };
    t.printPages = {{C::Koji, 21}, {C::Gyomu, 22}, {C::Tatemono, 23}, {C::Buppin, 24}};
    t.menuCategories = {C::Koji, C::Gyomu, C::Tatemono, C::Buppin};
    t.fullCodeCategories = true;

    t.commonSections = commonSections();
    t.sectionOrders = {
        {QString::fromLatin1(kGyoshuKoji),
         both({S::Keishin, S::Jisseki_Koji, S::GijutsushokuinSokatsu_Koji,
               S::Gijutsushokuimmeibo_Koji})},
        {QString::fromLatin1(kGyoshuGyomu),
         both({S::Kibogyoshu_Gyomu, S::TorokuKyokaNo_Gyomu, S::Jisseki_Gyomu,
               S::GijutsushokuinSokatsu_Gyomu, S::Gijutsushokuimmeibo_Gyomu})},
        // The forestry sections are written (empty: no list reaches that page) but
        // never read.
        {QString::fromLatin1(kGyoshuTatemono),
         {{S::Kibogyoshu_Tatemono, S::Jisseki_Tatemono, S::GijutsushokuinSokatsu_Tatemono,
           S::Gijutsushokuimmeibo_Tatemono},
          {S::Sub4, S::RingyoGijutsushokuin, S::Kibogyoshu_Tatemono, S::Jisseki_Tatemono,
           S::GijutsushokuinSokatsu_Tatemono, S::Gijutsushokuimmeibo_Tatemono}}},
        {QString::fromLatin1(kGyoshuBuppin), both({S::Kibogyoshu_Buppin, S::Jisseki_Buppin})},
    };

    t.enterKeepsOwn =
        companyEnterKeepers() + QStringList{QStringLiteral("plKEdtTekikakukumiaiNo"),
                                            QStringLiteral("jvdbdpedtTekikakukumiaiDate")};

    t.confirmClose = false;
    t.printFromFileNotice = true;
    t.printPanelsOnlyInPrintMode = false;
    t.mediaWord = QStringLiteral("CD-R/FD等");
    t.buppinCaption = QStringLiteral("物品購入等");
    t.labelDocIndex = 20;
    t.labelButtonCaption = QStringLiteral("CDラベル印刷プレビュー");
    t.saveNotes = {
        {QStringLiteral("①提出データの保存"), true},
        {QStringLiteral("「保存」ボタンを押してください。提出データ（QX9形式）がマイドキュメントに"
                        "保存されます。"),
         false, SaveAction::Target},
        {QStringLiteral("②提出データを記録メディアに書き込み"), true},
        {QStringLiteral("①で保存した提出データ（QX9形式）をCD-Rなどの記録メディアに書き込んで"
                        "ください。")},
        {QStringLiteral("③記録メディアにラベル貼り付け"), true, SaveAction::Label},
        {QStringLiteral("提出データの書き込みが完了した記録メディアにラベルをのり付けします。")},
        {QStringLiteral("右の「CDラベル印刷プレビュー」から出力したラベルを使用してください。")},
        {QStringLiteral("※CDラベルはCDケースにのり付けしてください。")},
        {QStringLiteral("④提出書類の印刷"), true},
        {QStringLiteral("トップページに戻り、「提出書類の印刷」から提出書類を印刷します。"), false,
         SaveAction::GotoTop},
    };
    // The pages that are built; every other index keeps the frame's own page.
    addCommonPages(t);
    addStaffPageMakers(t);
    addJissekiPages(t);
    KibogyoshuKojiPage::plugInto(t);
    t.pageMakers.insert(otherCategoryPageMakers(t.edition));
    return t;
}

Tfrm_Main_Velmar_Ostrel::Tfrm_Main_Velmar_Ostrel(QWidget* parent) : TMainFrame(Tables(), parent) {}
