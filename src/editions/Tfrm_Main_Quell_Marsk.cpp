/*
 * Fills EditionTables for the Quell edition, and the constructor passes them to TMainFrame. All
 * four print pages share one four-line memo, and the menu walks Koji, Gyomu and Buppin. Each
 * category's sections are read and written in the same order.
 */
#include "editions/Tfrm_Main_Quell_Marsk.h"

#include "editions/EditionTableParts.h"
#include "pages/PageMakers.h"

using namespace editionparts;
using S = WizardSection;
using C = GyoshuCategory;

namespace {

QStringList printMemo()
{
    return {
        QStringLiteral("・確定前の提出データ確認用の書類が出力できます。"),
        QStringLiteral("　ここで出力した書類は提出しないでください。"),
        QStringLiteral("※実際に提出可能な書類はトップページの「提出書類の印刷」から出力します。"),
        QStringLiteral("※トップページの「提出書類の印刷」を使用するには、提出データ保存/"
                       "記録メディアへの書き込みが完了している必要があります。")};
}

} // namespace

EditionTables Tfrm_Main_Quell_Marsk::Tables()
{
    EditionTables t;
    t.edition = Edition::Quell;
    t.className = QStringLiteral("Tfrm_Main_Quell_Marsk");
    t.captionPrefix = QStringLiteral("Quell町Quindle Ver.");
    t.titlePrefix = QStringLiteral("Quell町Quindle");

    // One memo list is built once and given to every print page.
    const QStringList memo = printMemo();
    t.pages =
        pageSpecs(Edition::Quell,
                  {{C::Koji, memo}, {C::Gyomu, memo}, {C::Tatemono, memo}, {C::Buppin, memo}});

    // Tatemono is left out of the walk, so setPageLists gives it no page list or print page index.
    t.menuCategories = {C::Koji, C::Gyomu, C::Buppin};
    setPageLists(t);
    t.fullCodeCategories = false;

    t.commonSections = commonSections();
    t.sectionOrders = {
        {QString::fromLatin1(kGyoshuKoji),
         both({S::Keishin, S::Jisseki_Koji, S::GijutsushokuinSokatsu_Koji,
               S::Gijutsushokuimmeibo_Koji, S::EigyoyoKikaikigu_Koji})},
        {QString::fromLatin1(kGyoshuGyomu),
         both({S::Kibogyoshu_Gyomu, S::TorokuKyokaNo_Gyomu, S::Jisseki_Gyomu,
               S::GijutsushokuinSokatsu_Gyomu})},
        {QString::fromLatin1(kGyoshuBuppin), both({S::Kibogyoshu_Buppin, S::Jisseki_Buppin})},
    };

    t.enterKeepsOwn =
        companyEnterKeepers() + QStringList{QStringLiteral("plKEdtTekikakukumiaiNo"),
                                            QStringLiteral("jvdbdpedtTekikakukumiaiDate"),
                                            QStringLiteral("plKEdtKanrigijutsushaZenshaSu")};

    t.confirmClose = true;
    t.printFromFileNotice = true;
    t.printPanelsOnlyInPrintMode = false;
    t.mediaWord = QStringLiteral("CD-R等");
    t.buppinCaption = QStringLiteral("物品・役務の提供");
    t.labelDocIndex = 1;
    t.labelButtonCaption = QStringLiteral("CDラベル印刷プレビュー");
    // Built after labelButtonCaption so step three names the CD label button. Quell adds nothing
    // after the four common steps.
    t.saveNotes = saveNotes(QStringLiteral("ドキュメントフォルダ"), t.labelButtonCaption);
    // The pages that are built; every other index keeps the frame's own page.
    addPageMakers(t);
    return t;
}

Tfrm_Main_Quell_Marsk::Tfrm_Main_Quell_Marsk(QWidget* parent) : TMainFrame(Tables(), parent) {}
