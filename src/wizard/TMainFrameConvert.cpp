// 「他の自治体用に作成」: an entry of another municipality made from a file or a draft. The
// new entry becomes a draft of its company in the installation of that municipality and
// opens on its first page with the report of what was carried; an entry for another
// edition hands this window over to that edition's (EditionSwitch.h).
#include "wizard/TMainFrame.h"

#include "convert/ConvertFile.h"
#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/Messages.h"
#include "storage/DraftStore.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/ConversionReportDialog.h"
#include "wizard/ConvertDialog.h"
#include "wizard/EditionSwitch.h"
#include "wizard/MenuPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace {

const QString kWhenFormat = QStringLiteral("yyyy/MM/dd HH:mm");

// Puts the new entry aside as a draft of the installation whose user data is given.
DraftInfo keepAsConvertedDraft(const QString& userDataFolder, const QByteArray& entry)
{
    // The other installation's program may never have run: its folder is made here.
    if (!ForceFolder(userDataFolder))
        throw KvError(QStringLiteral("フォルダを作成できません: ") + userDataFolder);
    // The drafts take a file; the entry passes through one of its own beside them.
    const QString passing =
        userDataFolder + QStringLiteral("converted-%1.tmp").arg(QCoreApplication::applicationPid());
    kvWriteFileAtomic(passing, entry);
    try {
        const DraftInfo draft = DraftStore(userDataFolder).save(passing, DraftOrigin::Converted);
        QFile::remove(passing);
        return draft;
    } catch (...) {
        QFile::remove(passing);
        throw;
    }
}

} // namespace

void TMainFrame::plBtnConvertClick()
{
    Tfrm_DataModule1& module = dm();
    const QList<Installation> installations = findInstallations(module.MainfilePath());
    QList<ConvertDraftChoice> choices;
    for (const DraftInfo& d : drafts().list()) {
        if (!d.entry.readable)
            continue;
        choices.append(
            {QStringLiteral("%1／%2／%3")
                 .arg(d.entry.tradeName.isEmpty() ? QStringLiteral("（商号又は名称の入力なし）")
                                                  : d.entry.tradeName,
                      categoryCaption(d.entry.gyoshuType), d.savedAt.toString(kWhenFormat)),
             d.path});
    }
    ConvertDialog dialog(
        choices, installations, edition(), [this] { return chooseQX9File(); }, this);
    if (dialog.present() != ConvertDialog::Create) {
        focusActivePage();
        return;
    }
    const Installation target = dialog.target();
    const QString source = dialog.sourcePath();
    ConversionResult result;
    DraftInfo draft;
    try {
        result = convertFile(source, installations, target.edition, dialog.category());
        draft = keepAsConvertedDraft(target.edition == edition() ? module.UserDataFolder()
                                                                 : target.userDataFolder(),
                                     result.entry->SaveToBytes());
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("他の自治体用の提出データを作成できませんでした\r\n") +
                     kvErrorText(e));
        focusActivePage();
        return;
    }
    log(QStringLiteral("他の自治体用のデータを作成しました: ") + source + QStringLiteral(" → ") +
        draft.path);
    m_menu->plBtnContinue()->setEnabled(!drafts().isEmpty());
    if (target.edition == edition()) {
        openConvertedDraft(draft.path, result.notes);
        return;
    }
    const QString name = target.agencyName();
    const QString question = name + QStringLiteral("用の提出データを作成し、") + name +
                             QStringLiteral("の中断データとして保存しました。\r\n\r\n") + name +
                             QStringLiteral("の入力画面に切り替えて開きますか？\r\n"
                                            "※「いいえ」を選んだ場合は、") +
                             name + QStringLiteral("の画面の「中断を再開」から開けます。");
    if (kvmsg::show({question, QStringLiteral("確認"), kvmsg::Icon::Question, kvmsg::Buttons::YesNo,
                     kvmsg::Answer::Yes}) != kvmsg::Answer::Yes) {
        focusActivePage();
        return;
    }
    requestEditionSwitch({target.exeFilePath, target.editionArgument, draft.path, result.notes});
    // Nothing is in progress on the top page: the window closes without its question.
    endEntry();
    m_closeApproved = true;
    close();
}

bool TMainFrame::openConvertedDraft(const QString& draftPath, const QList<ConversionNote>& notes)
{
    DraftInfo draft;
    for (const DraftInfo& d : drafts().list())
        if (QFileInfo(d.path) == QFileInfo(draftPath))
            draft = d;
    if (draft.path.isEmpty()) {
        kvmsg::error(QStringLiteral("作成した中断データが見つかりません\r\n") + draftPath);
        return false;
    }
    bool opened = false;
    try {
        opened = resumeDraft(draft);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
    if (!opened)
        return false;
    const QString company = draft.entry.tradeName.isEmpty()
                                ? QStringLiteral("（商号又は名称の入力なし）")
                                : draft.entry.tradeName;
    ConversionReportDialog report(
        QStringLiteral("%1の%2（%3）を、中断データとして作成して開きました。")
            .arg(Tfrm_DataModule1::KV_ShinseikikanNo2Name(draft.entry.shinseikikanNo),
                 categoryCaption(draft.entry.gyoshuType), company),
        notes, this);
    if (report.present() == ConversionReportDialog::Open)
        showFinding(report.opened().at);
    return true;
}
