#pragma once

#include "pagerows/WizardTypes.h"
#include "wizard/EditionTables.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class AppEvents;
class DraftStore;
struct DraftInfo;
struct DraftRow;
struct AbandonedCopy;
class MenuPage;
class PrintDispatcher;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
struct ReviewFinding;
struct ConversionNote;
class SavePage;
class SavedWorkingCopy;
class Tfrm_DataModule1;
class WizardPage;
class WorkingCopyClaim;

// The main window every edition shares: the page stack (page index = stack index),
// the button bar, the page list of the current category and the moves along it, the
// entry flows of the menu page, the whole-file read and write, the save page and the
// shared input behaviour. Each edition hands it its EditionTables.
class TMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the whole window (FormCreate); a failure is raised as KvError carrying
    // the stage reached.
    explicit TMainFrame(const EditionTables& tables, QWidget* parent = nullptr);
    ~TMainFrame() override;

    // "Tfrm_Main_Velmar_Ostrel" etc.: the name that error texts carry.
    const QString& editionClassName() const { return m_tables.className; }
    Edition edition() const { return m_tables.edition; }
    const EditionTables& tables() const { return m_tables; }

    // Shows the window the way a start opens it: 1024 × 768 centred in the screen's
    // available area, or maximised where that area is no larger (see startGeometry).
    void showAtStart();
    // Brings the visible main window to the front (a second start asks for this).
    void bringToFront();

    QStackedWidget* pgctrl1() const { return m_pgctrl1; }
    QWidget* grpnl0() const { return m_grpnl0; }
    QPushButton* plBtnPrevious() const { return m_previous; }
    QPushButton* plBtnNext() const { return m_next; }
    QPushButton* plBtnSuspend() const { return m_suspend; }
    QPushButton* plBtnClose() const { return m_close; }
    MenuPage* menuPage() const { return m_menu; }
    // The pages other than the menu are built on first use (these accessors build them)
    // or in idle time after the window is first painted.
    SavePage* savePage() const;
    int pageCount() const { return int(m_pages.size()); }
    WizardPage* page(int index) const;
    WizardPage* pageNamed(const QString& name) const;
    // Builds every page not built yet, in the order of the window's creation stages.
    void buildAllPages() const;
    bool allPagesBuilt() const;
    WizardPage* activePage() const;
    int activePageIndex() const;

    // Page list and the arithmetic on it.
    const QStringList& gyoshuTabSwitch() const { return FSLGyoshuTabSwitch; }
    int currentTabIndex() const { return FCurrentTabIndex; }
    bool SetGyoshuTabSwitch(const QString& AFilepath, bool PrintMode);
    int TabIndexToPageIndex(int ATabIndex) const;
    int PageIndexToTabIndex(int APageIndex) const;
    int GetCurrentTabIndex();
    int GetNextTabIndex() const;
    int GetPreviousTabIndex() const;
    int GetCurrentPageIndex();
    void SetActiveTabSetting();

    // The whole file, in the edition's section order.
    bool XMLINI_ReadAll(const QString& path);
    bool XMLINI_WriteAll(const QString& path);
    // Runs every entry page's set-up again: fields empty, lists refilled.
    void resetEntryPages();
    // The page that owns a section (all pages are built first), or nullptr.
    WizardPage* sectionOwner(WizardSection section) const;

    // The single entry to every document: draws it with the edition's printer, then
    // previews it or, once confirmed, prints it.
    virtual void PreviewPrint(int DocIndex, bool PrintFlag);
    PrintDispatcher* printDispatcher();

    // Input behaviour: attached once at creation.
    void SetControlEvents();
    // Moves the focus to the next field in tab order, as Tab does.
    void EnterAsTab();
    // The grid cell an overlay editor is editing.
    void SetActiveControl(QTableWidget* grid, int row, int col);
    void ClearActiveControl();

    // Button bar and menu handlers.
    void plBtnNextClick();
    void plBtnPreviousClick();
    void plBtnCloseClick();
    void plBtnSuspendClick();
    void plBtnNewClick();
    void plBtnBackClick();
    void plBtnNewCategoryClick(GyoshuCategory category);
    void plBtnFileOpenClick();
    void plBtnPrintClick();
    void plBtnContinueClick();
    // A new entry from an earlier period's file of the same municipality.
    void plBtnNextPeriodClick();
    // Resumes a draft as "中断を再開" does once it is chosen.
    bool resumeDraft(const DraftInfo& draft);
    // "他の自治体用に作成": converts a file or draft into an entry of an installed edition.
    // This edition's entry opens here as a draft; another edition's is kept as a draft of
    // that installation, and this window hands over to it (see EditionSwitch.h).
    void plBtnConvertClick();
    // Opens a draft that a conversion made, on its first page, and shows the conversion's
    // report (each line opens its field).
    bool openConvertedDraft(const QString& draftPath, const QList<ConversionNote>& notes);
    // At start: offers back, one by one, the entries that runs which did not end normally
    // left in their working copies; an entry not taken back is kept as a draft.
    void offerRecovery();
    // The drafts of this installation.
    DraftStore drafts() const;
    // The working copy this window claimed; null without a data module.
    const WorkingCopyClaim* workingCopyClaim() const { return m_claim.get(); }
    // Opens a file as "提出データ（QX9形式）を修正" does, without the dialog (a file
    // given on the command line). False when it was refused or failed (shown).
    bool openForCorrection(const QString& file);
    // Save page handlers.
    // Puts the entry's save target on the save page: the one chosen for it, else the
    // default folder of its company.
    void updateSaveTarget();
    void plButton416Click();
    void plbtnQX9Save_SaveClick();
    void plbtnQX9Save_CheckClick();

    // The check before handing in, over the working copy.
    QList<ReviewFinding> reviewWorkingCopy();
    // Goes to the finding's page and puts the focus in its field (or selects its grid
    // cell); false when the current page list has no such page.
    bool showFinding(const ReviewFinding& finding);
    // Puts the finding's replacement into the working copy and the pages; gives the
    // findings anew.
    QList<ReviewFinding> replaceFinding(const ReviewFinding& finding);
    void plbtnQX9Save_LabelPrintClick();
    void plbtnQX9Save_gotoTopClick();

    // Shared state of the pages.
    QPointer<QScrollArea> FtgtScrbx; // the current page's scroll box; none on the menu
    int FHPosition = 0;
    int FVPosition = 0;
    QPointer<QTableWidget> FtgtJvStrGr;
    int FtgtRow = -1;
    int FtgtCol = -1;

    // The open-file dialog's filter.
    static QString qx9FileFilter();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Work on an entry starts in the working copy: its save target (the corrected file,
    // or the one a draft kept) and the draft it came from are remembered, and the working
    // copy is marked as in use until the entry ends normally.
    struct EntryStart
    {
        QString chosenTarget;
        QString supersededDraft; // a recovered or earlier draft the next suspension replaces
    };

    void FormCreate();
    void buildPages();
    // Builds and sets up one page in its place of the stack; an error carries the creation
    // stage of the page.
    void buildPage(int index);
    int printOrdinalOf(int index) const;
    void buildNextPageWhenIdle();
    void buildButtonBar();
    void connectHandlers();
    void connectSaveHandlers();
    WizardPage* makePage(const PageSpec& spec);
    Tfrm_DataModule1& dm() const;
    // Runs a handler; an error ends up in an "エラー" box instead of the event loop.
    void guarded(const std::function<void()>& handler);
    void connectClick(QPushButton* button, const std::function<void()>& handler);
    // Loads a chosen file (or the suspended copy) into the working copy and the
    // pages, then starts the flow in the given mode.
    bool loadIntoWorkingCopy(const QString& source, int mode, bool printMode,
                             const EntryStart& start = EntryStart());
    QString chooseQX9File();
    bool askClose();
    void focusActivePage();
    // Ctrl+S on an entry page: the working copy written at once, said in the status bar.
    void saveWorkingCopyNow();
    QList<WizardSection> sectionOrder(bool write) const;
    // Copies the working copy to the save page's target ("保存" after the check).
    void saveToTarget();

    // Claims this window's working copy (creation stage 017).
    void claimWorkingCopy();
    void beginEntry(const EntryStart& start);
    void writeEntryMark();
    // The entry ended normally (closed after the question, suspended, saved and left).
    void endEntry();
    bool recoverCopy(const AbandonedCopy& copy);
    void keepAsDraft(const AbandonedCopy& copy);
    QList<DraftRow> draftRows(const QList<DraftInfo>& drafts) const;
    QString categoryCaption(const QString& gyoshuType) const;
    QString pageCaption(int pageIndex) const;
    void log(const QString& message) const;
    // Shows the check's report when there are findings; true when saving goes on.
    bool reviewAndAsk(bool saving);

    EditionTables m_tables;
    QStackedWidget* m_pgctrl1 = nullptr;
    QWidget* m_grpnl0 = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_suspend = nullptr;
    QPushButton* m_close = nullptr;
    class QShortcut* m_saveNow = nullptr;
    MenuPage* m_menu = nullptr;
    SavePage* m_save = nullptr;
    QVector<WizardPage*> m_pages; // null while a page is not built
    QMap<WizardSection, WizardPage*> m_sectionOwners;
    bool m_idleBuildStarted = false;
    bool m_idleBuildScheduled = false;
    // The operation mode last applied to the pages, for the pages built after it.
    bool m_modeApplied = false;
    int m_appliedMode = 0;
    AppEvents* m_appEvents = nullptr;
    bool m_closeApproved = false;
    // Previews running their own loop further up the stack, and a close that waits for
    // them to end.
    int m_previewDepth = 0;
    bool m_closeAfterPreview = false;
    PrintDispatcher* m_printDispatcher = nullptr;
    std::unique_ptr<SavedWorkingCopy> m_workingCopy;
    std::unique_ptr<WorkingCopyClaim> m_claim;
    EntryStart m_entry;
    QDateTime m_entryStarted;

    QStringList FSLGyoshuTabSwitch;
    qint32 FCurrentTabIndex = 0;
};
