// The frame's entry flows (new, correction, printing from a file), the whole-file read
// and write, and the save page. Drafts, suspension and recovery are in TMainFrameDrafts.cpp.
#include "wizard/TMainFrame.h"

#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/Messages.h"
#include "storage/EntrySummary.h"
#include "storage/NextPeriodFile.h"
#include "storage/StoreFile.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/FileCopy.h"
#include "wizard/MenuPage.h"
#include "wizard/PrintDispatcher.h"
#include "wizard/SavePage.h"
#include "wizard/SaveTarget.h"
#include "wizard/SavedWorkingCopy.h"
#include "wizard/ShellDialogs.h"
#include "wizard/WizardPage.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <memory>

namespace {

std::unique_ptr<TXMLIniFile> openSubmissionFile(const QString& path)
{
    try {
        return std::make_unique<TXMLIniFile>(path);
    } catch (const std::exception& e) {
        throw KvError(QStringLiteral("データ形式が不正です\r\n") + kvErrorText(e));
    }
}

} // namespace

QString TMainFrame::qx9FileFilter()
{
    return QStringLiteral("提出データ形式(*.qx9);;すべての形式(*.*)");
}

// ---- The whole file --------------------------------------------------------------

QList<WizardSection> TMainFrame::sectionOrder(bool write) const
{
    const SectionOrder& common = m_tables.commonSections;
    QList<WizardSection> order = write ? common.write : common.read;
    const auto it = m_tables.sectionOrders.constFind(dm().FGyoshuType);
    if (it != m_tables.sectionOrders.constEnd())
        order += write ? it->write : it->read;
    return order;
}

void TMainFrame::resetEntryPages()
{
    // A page built now is set up as it is built: once is enough.
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_tables.pages[i].kind != PageKind::Entry)
            continue;
        if (m_pages[i])
            m_pages[i]->setUp();
        else
            buildPage(i);
    }
    buildAllPages();
}

bool TMainFrame::XMLINI_ReadAll(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    const std::unique_ptr<TXMLIniFile> ini = openSubmissionFile(path);
    resetEntryPages();
    if (!dm().KV_IsQX9XML(*ini, true))
        return false;
    for (WizardSection section : sectionOrder(false))
        if (WizardPage* owner = sectionOwner(section))
            owner->readSection(section, *ini);
    return true;
}

bool TMainFrame::XMLINI_WriteAll(const QString& path)
{
    // Opening a missing file would create an empty one; there is nothing to update.
    if (!QFileInfo::exists(path))
        return false;
    TXMLIniFile* opened = nullptr;
    try {
        opened = &m_workingCopy->open(path);
    } catch (const std::exception&) {
        throw KvError(QStringLiteral("データ形式が不正です"));
    }
    TXMLIniFile& ini = *opened;
    // The writers only change the document in memory; it goes out once, atomically, when
    // all of them are done. A writer that fails leaves the working copy as the previous
    // page change saved it, whole: half an entry on disk would be read back as the entry.
    try {
        if (!dm().KV_IsQX9XML(ini, false))
            return false;
        ini.OpenNode(QStringLiteral("/"), true);
        ini.WriteInteger(QStringLiteral("TabPosition"), GetCurrentPageIndex());
        ini.CloseNode();
        for (WizardSection section : sectionOrder(true))
            if (WizardPage* owner = sectionOwner(section))
                owner->writeSection(section, ini);
        m_workingCopy->save();
    } catch (...) {
        m_workingCopy->forget();
        throw;
    }
    return true;
}

// ---- Menu page -------------------------------------------------------------------

void TMainFrame::plBtnNewClick()
{
    m_menu->showCategoryChoice();
    focusActivePage();
}

void TMainFrame::plBtnBackClick()
{
    m_menu->showTopMenu();
    focusActivePage();
}

void TMainFrame::plBtnNewCategoryClick(GyoshuCategory category)
{
    Tfrm_DataModule1& module = dm();
    const QString tmp = module.TemporaryfilePath();
    module.KV_CreateEmptyXML(gyoshuCode(category));
    if (!XMLINI_ReadAll(tmp))
        return;
    beginEntry({});
    module.FOperationMode = kModeNew;
    SetGyoshuTabSwitch(tmp, false);
    SetActiveTabSetting();
    focusActivePage();
}

QString TMainFrame::chooseQX9File()
{
    const QString folder = dm().QX9DataFolder();
    return kvshell::getOpenFileName(this, {QStringLiteral("開く"), folder, qx9FileFilter()});
}

bool TMainFrame::loadIntoWorkingCopy(const QString& source, int mode, bool printMode,
                                     const EntryStart& start)
{
    Tfrm_DataModule1& module = dm();
    const QString tmp = module.TemporaryfilePath();
    // The chosen file is checked where it lies before it replaces the working copy: a file
    // that is refused (unreadable, not a data file, another municipality) leaves the
    // working copy as it was.
    if (!module.KV_IsQX9XML(*readStoreFile(source), true))
        return false;
    // The copy is left writable: a file from a CD must not make the working copy
    // read-only for the next flow.
    kvCopyFileOver(source, tmp);
    if (!XMLINI_ReadAll(tmp))
        return false;
    // Printing from a file works on a copy of a saved file: nothing is typed that a
    // crash could lose.
    if (printMode)
        endEntry();
    else
        beginEntry(start);
    module.FOperationMode = mode;
    SetGyoshuTabSwitch(tmp, printMode);
    SetActiveTabSetting();
    focusActivePage();
    return true;
}

void TMainFrame::plBtnFileOpenClick()
{
    const QString file = chooseQX9File();
    if (file.isEmpty())
        return;
    openForCorrection(file);
}

bool TMainFrame::openForCorrection(const QString& file)
{
    try {
        return loadIntoWorkingCopy(file, kModeCorrection, false, {correctionSaveTarget(file), {}});
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
    return false;
}

void TMainFrame::plBtnNextPeriodClick()
{
    const QString file = chooseQX9File();
    if (file.isEmpty())
        return;
    Tfrm_DataModule1& module = dm();
    const QString tmp = module.TemporaryfilePath();
    NextPeriodFile::Result result;
    try {
        result = NextPeriodFile::Create(file, tmp, module.SystemfilePath());
        if (result.outcome != NextPeriodFile::Outcome::Created || !XMLINI_ReadAll(tmp))
            return;
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
        return;
    }
    // From here on it is a new entry: it saves under this period's name.
    beginEntry({});
    module.FOperationMode = kModeNew;
    SetGyoshuTabSwitch(tmp, false);
    SetActiveTabSetting();
    focusActivePage();

    QString text =
        result.previousYear + QStringLiteral("年度の提出データから、") + result.year +
        QStringLiteral("年度の提出データを作成しました。\r\n\r\n"
                       "・引き継いだ内容：前回入力された事業者の情報すべて\r\n"
                       "　（申請者、委任先、会社情報、希望業種、実績、技術職員など）\r\n");
    if (!result.emptied.isEmpty())
        text += QStringLiteral("・前回の期間の値のため空欄にした項目：") +
                result.emptied.join(QStringLiteral("、")) + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n各ページの内容が今回の申請でも正しいか、必ず確認してください。\r\n"
                           "特に、決算の数値、経営事項審査の情報、実績の一覧、技術職員の一覧は"
                           "\r\n今回の申請の時点のものに直してください。");
    kvmsg::info(text);
}

void TMainFrame::plBtnPrintClick()
{
    if (m_tables.printFromFileNotice)
        kvmsg::info(
            QStringLiteral("提出データ（QX9形式）を選択し、提出書類を印刷します。\r\n\r\n"
                           "※データが正しく記録メディアに保存できたかの確認も兼ねています\r\n"
                           "ので、必ず記録メディアに保存された提出データ（QX9形式）を選択\r\n"
                           "してください。"));
    const QString file = chooseQX9File();
    if (file.isEmpty())
        return;
    try {
        loadIntoWorkingCopy(file, kModePrint, true);
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
}

// ---- Save page -------------------------------------------------------------------

void TMainFrame::plButton416Click()
{
    const QString current = m_save->plKEdtTargetFilepath()->text();
    // The dialog opens in the company's folder, which the save would make anyway.
    ForceFolder(QFileInfo(current).absolutePath());
    // "保存" asks its own question, naming the companies, before it replaces a file.
    QString chosen = kvshell::getSaveFileName(
        this, {QStringLiteral("提出データの保存先"), current, qx9FileFilter(), false});
    if (chosen.isEmpty())
        return;
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".qx9");
    m_entry.chosenTarget = QFileInfo(chosen).absoluteFilePath();
    m_save->plKEdtTargetFilepath()->setText(m_entry.chosenTarget);
    writeEntryMark();
}

void TMainFrame::plbtnQX9Save_SaveClick()
{
    if (reviewAndAsk(true))
        saveToTarget();
}

void TMainFrame::saveToTarget()
{
    Tfrm_DataModule1& module = dm();
    const QString target = m_save->plKEdtTargetFilepath()->text();
    if (QFileInfo::exists(target)) {
        const QString question =
            overwriteQuestion(target, EntrySummary::Read(target),
                              EntrySummary::Read(module.TemporaryfilePath()).tradeName);
        const kvmsg::Answer answer =
            kvmsg::show({question, QStringLiteral("確認"), kvmsg::Icon::Warning,
                         kvmsg::Buttons::YesNo, kvmsg::Answer::No});
        if (answer != kvmsg::Answer::Yes)
            return;
    }
    try {
        if (target.isEmpty())
            throw KvError(QStringLiteral("保存先が指定されていません"));
        ForceFolder(QFileInfo(target).absolutePath());
        kvCopyFileOver(module.TemporaryfilePath(), target);
    } catch (const std::exception& e) {
        kvmsg::error(QStringLiteral("提出データを保存できませんでした\r\n") + kvErrorText(e));
        return;
    }
    m_save->setGotoTopEnabled(true);
    kvmsg::info(QStringLiteral("処理が完了しました"));
}

void TMainFrame::plbtnQX9Save_LabelPrintClick()
{
    PreviewPrint(m_tables.labelDocIndex, false);
}

void TMainFrame::PreviewPrint(int DocIndex, bool PrintFlag)
{
    // While the preview runs its own loop the frame must stay alive; a close asked for
    // meanwhile is carried out once that loop has ended (see closeEvent).
    ++m_previewDepth;
    printDispatcher()->PreviewPrint(DocIndex, PrintFlag);
    --m_previewDepth;
    if (m_previewDepth == 0 && m_closeAfterPreview) {
        m_closeAfterPreview = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

PrintDispatcher* TMainFrame::printDispatcher()
{
    if (!m_printDispatcher)
        m_printDispatcher = new PrintDispatcher(edition(), this);
    return m_printDispatcher;
}

void TMainFrame::plbtnQX9Save_gotoTopClick()
{
    // The entry is saved: it ends here.
    endEntry();
    m_menu->showTopMenu();
    FSLGyoshuTabSwitch.clear();
    m_pgctrl1->setCurrentIndex(0);
    SetActiveTabSetting();
    focusActivePage();
}
