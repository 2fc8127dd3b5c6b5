/*
 * Fills EditionTables for the Darnow edition, and the constructor hands them to TMainFrame.
 * Tables() first builds page specs with per-category print memos, then the walked categories and
 * their page lists. It then sets the section orders keyed by category code, the Enter-keeping
 * fields, captions and save notes, and calls addPageMakers last on the filled tables. Unlike the
 * other two editions, three of Darnow's print pages carry a withdrawal notice, and its save page
 * ends with e-mail submission notes.
 */
#include "editions/Tfrm_Main_Darnow_Marsk.h"

#include "editions/EditionTableParts.h"
#include "pages/PageMakers.h"

using namespace editionparts;
using S = WizardSection;
using C = GyoshuCategory;

namespace {

// withdrawn picks the notice that the preview print was withdrawn, padded with an empty line so
// both variants give four lines. The two top-page notes are common to both.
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

    // Darnow numbers its input screens and words the consultant and goods pages its own
    // way; its last staff list is that of goods, not of building management.
    t.pages = pageSpecs(Edition::Darnow, {{C::Koji, printMemo(true)},
                                          {C::Gyomu, printMemo(true)},
                                          {C::Tatemono, printMemo(false)},
                                          {C::Buppin, printMemo(true)}});

    // The business machinery page is in no walk: its section only passes from a loaded
    // file to the written one.
    t.menuCategories = {C::Koji, C::Gyomu, C::Buppin};
    // Must follow menuCategories: lists are built only for those three categories, so Tatemono
    // gets no page list or print page entry even though its print page has a memo.
    setPageLists(t);
    t.fullCodeCategories = false;

    t.commonSections = commonSections();
    // Keyed by the category code as text. Every Darnow category is read and written in one order.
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
    // Built after labelButtonCaption so the third step names this edition's button.
    t.saveNotes = saveNotes(QStringLiteral("ドキュメントフォルダ"), t.labelButtonCaption);
    // Appended after the four common steps. Its last line carries GotoTop2, an action separate
    // from the common steps' GotoTop.
    t.saveNotes += QList<SaveNote>{
        {QStringLiteral("電子メールで提出する場合"), true},
        {QStringLiteral("①で保存した提出データ（QX9形式）を電子メールに添付して送信してください。"
                        "記録メディアへの書き込みとラベルは不要です。")},
        {QStringLiteral("送信後、トップページに戻り、「提出書類の印刷」から提出書類を印刷します。"),
         false, SaveAction::GotoTop2},
    };
    // The pages that are built; every other index keeps the frame's own page.
    addPageMakers(t);
    return t;
}

Tfrm_Main_Darnow_Marsk::Tfrm_Main_Darnow_Marsk(QWidget* parent) : TMainFrame(Tables(), parent) {}
