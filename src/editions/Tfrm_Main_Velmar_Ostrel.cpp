/*
 * Fills EditionTables for the Velmar edition, and the constructor passes them to TMainFrame.
 * Unlike Darnow and Quell, Velmar's menu walks all four categories, including Tatemono, and its
 * Tatemono entry reads and writes different section lists. Velmar also names its own documents
 * folder and media wording on the save page.
 */
#include "editions/Tfrm_Main_Velmar_Ostrel.h"

#include "editions/EditionTableParts.h"
#include "pages/PageMakers.h"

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
    t.pages =
        pageSpecs(Edition::Velmar,
                  {{C::Koji, memo}, {C::Gyomu, memo}, {C::Tatemono, memo}, {C::Buppin, memo}});

    // With Tatemono in the menu, setPageLists also builds its page list and print page index.
    t.menuCategories = {C::Koji, C::Gyomu, C::Tatemono, C::Buppin};
    setPageLists(t);
    t.fullCodeCategories = true;

    t.commonSections = commonSections();
    // Tatemono is the one entry here given as two lists: the write order puts Sub4 and
    // RingyoGijutsushokuin before the four sections that both orders share.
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
    // Built after labelButtonCaption so step three names this edition's button.
    t.saveNotes = saveNotes(QStringLiteral("マイドキュメント"), t.labelButtonCaption);
    // The pages that are built; every other index keeps the frame's own page.
    addPageMakers(t);
    return t;
}

Tfrm_Main_Velmar_Ostrel::Tfrm_Main_Velmar_Ostrel(QWidget* parent) : TMainFrame(Tables(), parent) {}
