// Keeping every client's work: the working copy claimed and marked while an entry is
// worked on, the recovery of an entry a crash left in it, suspension into one draft per
// company and category, and resumption from the list of drafts.
#include "wizard/TMainFrame.h"

#include "shell/KvError.h"
#include "shell/Messages.h"
#include "storage/DraftStore.h"
#include "storage/EntrySummary.h"
#include "storage/Tfrm_DataModule1.h"
#include "storage/WorkingCopyClaim.h"
#include "wizard/DraftListDialog.h"
#include "wizard/MenuPage.h"
#include "wizard/SavePage.h"
#include "wizard/SaveTarget.h"
#include "wizard/SavedWorkingCopy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

const QString kWhenFormat = QStringLiteral("yyyy/MM/dd HH:mm");

QString companyText(const EntrySummary& entry)
{
    if (!entry.readable)
        return QStringLiteral("（読み込めないデータ）");
    return entry.tradeName.isEmpty() ? QStringLiteral("（商号又は名称の入力なし）")
                                     : entry.tradeName;
}

QString originNote(DraftOrigin origin)
{
    switch (origin) {
    case DraftOrigin::Suspended:
        break;
    case DraftOrigin::Recovered:
        return QStringLiteral("異常終了時に入力中だったデータ");
    case DraftOrigin::Earlier:
        return QStringLiteral("以前のバージョンで中断したデータ");
    case DraftOrigin::Converted:
        return QStringLiteral("他の自治体のデータから作成");
    }
    return QString();
}

} // namespace

DraftStore TMainFrame::drafts() const
{
    return DraftStore(dm().UserDataFolder());
}

void TMainFrame::log(const QString& message) const
{
    const Tfrm_DataModule1* module = DataModule1();
    if (TFileLogger* logger = module ? module->AFileLogger() : nullptr) {
        try {
            logger->Report(message);
        } catch (const std::exception&) {
            // The log never stops the work it reports on.
        }
    }
}

QString TMainFrame::categoryCaption(const QString& gyoshuType) const
{
    return gyoshuType.isEmpty() ? QString()
                                : m_tables.categoryCaption(m_tables.categoryOf(gyoshuType));
}

QString TMainFrame::pageCaption(int pageIndex) const
{
    for (const PageSpec& spec : m_tables.pages) {
        if (spec.index != pageIndex || spec.kind == PageKind::Menu)
            continue;
        if (spec.kind == PageKind::Print)
            return QStringLiteral("提出データ確認用印刷");
        return spec.title;
    }
    return QString();
}

// ---- The working copy --------------------------------------------------------------

void TMainFrame::claimWorkingCopy()
{
    Tfrm_DataModule1* module = DataModule1();
    if (!module)
        return;
    m_claim = std::make_unique<WorkingCopyClaim>(module->UserDataFolder());
    if (m_claim->path() != module->TemporaryfilePath())
        log(QStringLiteral("作業データ ") + m_claim->path() +
            QStringLiteral(" を使用します（既定の作業データは実行中の別のプログラムが使用中）"));
    module->SetTemporaryfilePath(m_claim->path());
}

void TMainFrame::beginEntry(const EntryStart& start)
{
    m_entry = start;
    m_entryStarted = QDateTime::currentDateTime();
    writeEntryMark();
}

void TMainFrame::writeEntryMark()
{
    if (!m_claim)
        return;
    try {
        m_claim->markInUse({QCoreApplication::applicationPid(), m_entryStarted,
                            m_entry.chosenTarget, m_entry.supersededDraft});
    } catch (const std::exception& e) {
        log(QStringLiteral("作業データの使用中の印を書き込めません: ") + kvErrorText(e));
        kvmsg::error(QStringLiteral("作業データの使用中の印を書き込めませんでした。\r\n"
                                    "このまま入力を続けると、異常終了した場合に入力内容を"
                                    "復元できません。\r\n") +
                     kvErrorText(e));
    }
}

void TMainFrame::endEntry()
{
    m_entry = EntryStart();
    if (m_claim)
        m_claim->clearMark();
}

// ---- Recovery after a crash --------------------------------------------------------

void TMainFrame::offerRecovery()
{
    if (!m_claim)
        return;
    QList<AbandonedCopy> copies = m_claim->abandoned();
    std::stable_sort(copies.begin(), copies.end(),
                     [](const AbandonedCopy& a, const AbandonedCopy& b) {
                         return QFileInfo(a.path).lastModified() > QFileInfo(b.path).lastModified();
                     });
    bool resumed = false;
    for (const AbandonedCopy& copy : copies) {
        const EntrySummary entry = EntrySummary::Read(copy.path);
        log(QStringLiteral("前回正常に終了しなかった作業データ: ") + copy.path +
            QStringLiteral(" (pid ") + QString::number(copy.mark.pid) + QStringLiteral(")"));
        if (!entry.readable) {
            // Nothing to offer, and nothing is deleted: it stays for whoever looks into it.
            log(QStringLiteral("作業データを読み込めないため、そのまま残します: ") + copy.path);
            continue;
        }
        if (!resumed) {
            QString page = pageCaption(entry.tabPosition);
            if (!page.isEmpty())
                page = QStringLiteral("（") + page + QStringLiteral("のページ）");
            const QString text =
                QStringLiteral("前回、入力中のデータが保存されないまま終了しました。\r\n"
                               "（パソコンの停止やプログラムの異常終了など）\r\n\r\n"
                               "商号又は名称：") +
                companyText(entry) + QStringLiteral("\r\n業種：") +
                categoryCaption(entry.gyoshuType) + QStringLiteral("\r\n最後の変更：") +
                entry.modified.toString(kWhenFormat) + page +
                QStringLiteral("\r\n\r\nこのデータの入力を再開しますか？\r\n"
                               "※「いいえ」を選んでも削除はされません。中断データとして残り、"
                               "「中断を再開」からいつでも再開できます。");
            if (kvmsg::show({text, QStringLiteral("確認"), kvmsg::Icon::Question,
                             kvmsg::Buttons::YesNo, kvmsg::Answer::Yes}) == kvmsg::Answer::Yes &&
                recoverCopy(copy)) {
                resumed = true;
                continue;
            }
        }
        keepAsDraft(copy);
    }
    // Drafts kept just now can be resumed at once.
    if (!resumed && activePage() == m_menu)
        SetActiveTabSetting();
}

bool TMainFrame::recoverCopy(const AbandonedCopy& copy)
{
    Tfrm_DataModule1& module = dm();
    try {
        // Read where it lies: a copy that this installation refuses (another validity
        // year) has shown why, and is kept as a draft instead.
        if (!XMLINI_ReadAll(copy.path))
            return false;
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("入力中だったデータを読み込めませんでした\r\n") +
                     kvErrorText(e));
        return false;
    }
    m_claim->takeOver(copy.path);
    module.SetTemporaryfilePath(m_claim->path());
    m_entry = {copy.mark.saveTarget, copy.mark.draft};
    m_entryStarted = copy.mark.started.isValid() ? copy.mark.started : QDateTime::currentDateTime();
    writeEntryMark();
    log(QStringLiteral("入力中だったデータを再開します: ") + copy.path);
    // The entry goes on on the page of its last page change, as a resumption would.
    module.FOperationMode = kModeResume;
    SetGyoshuTabSwitch(m_claim->path(), false);
    guarded([this] { SetActiveTabSetting(); });
    focusActivePage();
    return true;
}

void TMainFrame::keepAsDraft(const AbandonedCopy& copy)
{
    try {
        const DraftInfo draft =
            drafts().save(copy.path, DraftOrigin::Recovered, copy.mark.saveTarget, copy.mark.draft);
        m_claim->settle(copy.path);
        dm().SetTemporaryfilePath(m_claim->path());
        log(QStringLiteral("入力中だったデータを中断データとして残しました: ") + draft.path);
    } catch (const std::exception& e) {
        // The copy stays marked: the next start offers it again.
        log(QStringLiteral("入力中だったデータを中断データにできません: ") + kvErrorText(e));
        kvmsg::error(QStringLiteral("入力中だったデータを中断データとして残せませんでした。\r\n"
                                    "次回の起動時にもう一度確認します。\r\n") +
                     kvErrorText(e));
    }
}

// ---- Suspension --------------------------------------------------------------------

void TMainFrame::plBtnSuspendClick()
{
    const QString tmp = dm().TemporaryfilePath();
    // The question names the entry as it stands now, so the working copy is brought up to
    // date first, as a page change would.
    EntrySummary entry;
    try {
        if (!XMLINI_WriteAll(tmp))
            throw KvError(QStringLiteral("作業データが見つからないか、形式が正しくありません"));
        entry = EntrySummary::Read(tmp);
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("入力データを中断保存できませんでした\r\n") + kvErrorText(e));
        return;
    }
    const QString text =
        QStringLiteral("入力を中断してデータを保存しますか？\r\n\r\n商号又は名称：") +
        companyText(entry) + QStringLiteral("\r\n業種：") + categoryCaption(entry.gyoshuType) +
        QStringLiteral("\r\n\r\n※同じ商号又は名称・業種の中断データがある場合は"
                       "上書きされます");
    if (kvmsg::show({text, QStringLiteral("確認"), kvmsg::Icon::Information, kvmsg::Buttons::YesNo,
                     kvmsg::Answer::Yes}) != kvmsg::Answer::Yes)
        return;
    // The window closes only once the draft really holds the entry.
    try {
        const DraftInfo draft = drafts().save(tmp, DraftOrigin::Suspended, m_entry.chosenTarget,
                                              m_entry.supersededDraft);
        log(QStringLiteral("中断保存しました: ") + draft.path);
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("入力データを中断保存できませんでした\r\n") + kvErrorText(e));
        return;
    }
    endEntry();
    m_closeApproved = true;
    close();
}

// ---- Resumption --------------------------------------------------------------------

QList<DraftRow> TMainFrame::draftRows(const QList<DraftInfo>& list) const
{
    QList<DraftRow> rows;
    for (const DraftInfo& draft : list) {
        DraftRow row{companyText(draft.entry), categoryCaption(draft.entry.gyoshuType),
                     pageCaption(draft.entry.tabPosition), draft.savedAt.toString(kWhenFormat),
                     originNote(draft.origin)};
        if (!draft.entry.readable)
            row.note = QFileInfo(draft.path).fileName();
        rows.append(row);
    }
    return rows;
}

void TMainFrame::plBtnContinueClick()
{
    DraftStore store = drafts();
    QList<DraftInfo> list = store.list();
    DraftListDialog dialog(
        draftRows(list),
        [&](int row) {
            const QString path = list.at(row).path;
            store.remove(path);
            log(QStringLiteral("中断データを削除しました: ") + path);
            list = store.list();
            return draftRows(list);
        },
        this);
    const bool resume = dialog.present() == DraftListDialog::Resume;
    m_menu->plBtnContinue()->setEnabled(!store.isEmpty());
    if (!resume) {
        focusActivePage();
        return;
    }
    resumeDraft(list.at(dialog.chosenRow()));
}

bool TMainFrame::resumeDraft(const DraftInfo& draft)
{
    // A recovered or earlier draft is an older state of the entry, which its next
    // suspension replaces. A suspended draft belongs to its company and category: it is
    // replaced by their next suspension only, since an entry resumed from it may become
    // another company's.
    const QString superseded = draft.origin == DraftOrigin::Suspended ? QString() : draft.path;
    log(QStringLiteral("中断データから再開します: ") + draft.path);
    return loadIntoWorkingCopy(draft.path, kModeResume, false, {draft.saveTarget, superseded});
}

// ---- The save target ---------------------------------------------------------------

void TMainFrame::updateSaveTarget()
{
    QString target = m_entry.chosenTarget;
    if (target.isEmpty()) {
        Tfrm_DataModule1& module = dm();
        const QString tmp = module.TemporaryfilePath();
        QString tradeName;
        try {
            // The document the last page change saved, when it is still the file.
            if (QFileInfo(tmp).isFile())
                tradeName = EntrySummary::Of(m_workingCopy->open(tmp)).tradeName;
        } catch (const std::exception&) {
            // A working copy that cannot be read names no company: the agency folder.
        }
        target = defaultSaveTarget(module.QX9DataFolder(), tradeName, module.FHaifunendo_Sys,
                                   m_tables.categoryOf(module.FGyoshuType));
    }
    m_save->plKEdtTargetFilepath()->setText(target);
}
