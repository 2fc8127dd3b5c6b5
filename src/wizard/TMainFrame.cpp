// The frame: creation, the page list and the moves along it, page entry, closing.
// The entry flows and the whole-file routines are in TMainFrameFlows.cpp.
#include "wizard/TMainFrame.h"

#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/Messages.h"
#include "storage/DraftStore.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "storage/WorkingCopyClaim.h"
#include "widgets/KvGrid.h"
#include "wizard/AppEvents.h"
#include "wizard/MenuPage.h"
#include "wizard/PlaceholderPage.h"
#include "wizard/PrintPage.h"
#include "wizard/SavePage.h"
#include "wizard/SavedWorkingCopy.h"
#include "wizard/StartGeometry.h"
#include "wizard/WizardPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

// How long after the first frame the pages not yet built start to be built.
constexpr int kIdleBuildDelayMs = 250;

// Creation stage in which a page is set up; the stage names the step of an error.
QString setUpStage(const PageSpec& spec, int printOrdinal)
{
    switch (spec.kind) {
    case PageKind::Menu:
        return QStringLiteral("005");
    case PageKind::Save:
        return QStringLiteral("017");
    case PageKind::Print:
        // The first print page is laid out with the printers, the others after.
        return printOrdinal == 0 ? QStringLiteral("012")
                                 : QString::number(13 + std::min(printOrdinal, 3))
                                       .rightJustified(3, QLatin1Char('0'));
    case PageKind::Entry:
        break;
    }
    const QString suffix = spec.suffix();
    if (suffix == QLatin1String("Honten"))
        return QStringLiteral("006");
    if (suffix == QLatin1String("Shiten"))
        return QStringLiteral("007");
    if (suffix == QLatin1String("Kaishajoho"))
        return QStringLiteral("008");
    if (suffix.startsWith(QLatin1String("Gijutsushokuimmeibo")) ||
        suffix.startsWith(QLatin1String("EigyoyoKikaikigu")))
        return QStringLiteral("010");
    return QStringLiteral("009");
}

QPushButton* barButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setMinimumHeight(40);
    button->setAutoDefault(false);
    return button;
}

} // namespace

TMainFrame::TMainFrame(const EditionTables& tables, QWidget* parent)
    : QMainWindow(parent), m_tables(tables), m_workingCopy(std::make_unique<SavedWorkingCopy>())
{
    FormCreate();
}

TMainFrame::~TMainFrame()
{
    // The filter goes first: it must not see the events of a half-destroyed window.
    delete m_appEvents;
    m_appEvents = nullptr;
}

void TMainFrame::FormCreate()
{
    QString step = QStringLiteral("001");
    try {
        setObjectName(m_tables.className);
        setWindowTitle(m_tables.captionPrefix + QStringLiteral(KV_VERSION_TEXT));
        setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        resize(1024, 768);

        step = QStringLiteral("002");
        FSLGyoshuTabSwitch.clear();
        m_pgctrl1 = new QStackedWidget;
        m_pgctrl1->setObjectName(QStringLiteral("pgctrl1"));
        step = QStringLiteral("005");
        buildPages();

        step = QStringLiteral("003");
        m_pgctrl1->setCurrentIndex(0);

        step = QStringLiteral("004");
        auto* central = new QWidget;
        central->setObjectName(QStringLiteral("pnlClient"));
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(m_pgctrl1, 1);
        buildButtonBar();
        layout->addWidget(m_grpnl0);
        setCentralWidget(central);
        // Where fields say what they have to say (a wrong date, an address found) without
        // a box that would take the keys typed next.
        statusBar()->setObjectName(QStringLiteral("stbMain"));
        statusBar()->setSizeGripEnabled(false);

        step = QStringLiteral("017");
        claimWorkingCopy();
        connectHandlers();
        SetActiveTabSetting();
        SetControlEvents();
        // A keyboard user starts on the first menu button.
        focusActivePage();

        step = QStringLiteral("018");
    } catch (const std::exception& e) {
        throw KvError(step + QStringLiteral("(") + m_tables.className +
                      QStringLiteral(".FormCreate)\r\n") + kvErrorText(e));
    }
}

WizardPage* TMainFrame::makePage(const PageSpec& spec)
{
    if (spec.kind == PageKind::Entry || spec.kind == PageKind::Print) {
        const PageMaker maker = m_tables.pageMakers.value(spec.name);
        if (maker)
            if (WizardPage* page = maker(*this, spec))
                return page;
    }
    switch (spec.kind) {
    case PageKind::Menu:
        return m_menu = new MenuPage(*this, spec, m_tables);
    case PageKind::Save:
        return m_save = new SavePage(*this, spec, m_tables);
    case PageKind::Print:
        return new PrintPage(*this, spec, m_tables.printPanelsOnlyInPrintMode);
    case PageKind::Entry:
        break;
    }
    return new PlaceholderPage(*this, spec);
}

void TMainFrame::buildPages()
{
    // Only the menu page is built with the window, so that it shows at once; every other
    // page is built in idle time once the window is shown, or when something first needs
    // it (a flow that loads an entry builds all of them before it reads the file).
    m_pages.fill(nullptr, m_tables.pages.size());
    for (int i = 0; i < m_tables.pages.size(); ++i) {
        const PageSpec& spec = m_tables.pages[i];
        if (spec.index != i)
            throw KvError(QStringLiteral("ページ番号が不正です: ") + spec.name);
        auto* placeholder = new QWidget;
        placeholder->setObjectName(QStringLiteral("unbuilt_") + spec.name);
        m_pgctrl1->addWidget(placeholder);
    }
    int menus = 0;
    int saves = 0;
    for (const PageSpec& spec : m_tables.pages) {
        menus += spec.kind == PageKind::Menu ? 1 : 0;
        saves += spec.kind == PageKind::Save ? 1 : 0;
    }
    if (menus != 1 || saves != 1)
        throw KvError(QStringLiteral("トップページまたは保存ページがありません"));
    for (int i = 0; i < m_tables.pages.size(); ++i)
        if (m_tables.pages[i].kind == PageKind::Menu)
            buildPage(i);
}

void TMainFrame::buildPage(int index)
{
    if (m_pages[index])
        return;
    const PageSpec& spec = m_tables.pages[index];
    // The stage of the window's creation that sets this page up: an error names it, as it
    // would have had the page been built with the window.
    const QString stage = setUpStage(spec, printOrdinalOf(index));
    try {
        WizardPage* page = makePage(spec);
        QWidget* placeholder = m_pgctrl1->widget(index);
        m_pgctrl1->insertWidget(index, page);
        m_pgctrl1->removeWidget(placeholder);
        delete placeholder;
        m_pages[index] = page;
        for (WizardSection section : page->sections())
            m_sectionOwners.insert(section, page);
        page->setUp();
        if (m_modeApplied)
            page->applyOperationMode(m_appliedMode);
        // The input hooks of the window's creation, for the fields of a page built later.
        if (m_appEvents)
            for (QLineEdit* edit : page->findChildren<QLineEdit*>())
                AppEvents::keepXmlCharsOnly(edit);
        if (page == m_save)
            connectSaveHandlers();
    } catch (const std::exception& e) {
        throw KvError(stage + QStringLiteral("(") + m_tables.className +
                      QStringLiteral(".FormCreate)\r\n") + kvErrorText(e));
    }
}

void TMainFrame::buildAllPages() const
{
    auto* self = const_cast<TMainFrame*>(this);
    // In the order in which the window's creation sets the pages up.
    QList<int> order;
    for (int i = 0; i < m_pages.size(); ++i)
        if (!m_pages[i])
            order.append(i);
    if (order.isEmpty())
        return;
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return setUpStage(m_tables.pages[a], printOrdinalOf(a)) <
               setUpStage(m_tables.pages[b], printOrdinalOf(b));
    });
    for (int index : order)
        self->buildPage(index);
}

int TMainFrame::printOrdinalOf(int index) const
{
    int ordinal = 0;
    for (int i = 0; i < index; ++i)
        ordinal += m_tables.pages[i].kind == PageKind::Print ? 1 : 0;
    return ordinal;
}

bool TMainFrame::allPagesBuilt() const
{
    return !m_pages.contains(nullptr);
}

void TMainFrame::buildNextPageWhenIdle()
{
    if (m_idleBuildScheduled || allPagesBuilt())
        return;
    m_idleBuildScheduled = true;
    // One page a turn of the event loop, so that a key or a click never waits for more
    // than one page.
    QTimer::singleShot(0, this, [this] {
        m_idleBuildScheduled = false;
        for (int i = 0; i < m_pages.size(); ++i) {
            if (!m_pages[i]) {
                guarded([this, i] { buildPage(i); });
                break;
            }
        }
        buildNextPageWhenIdle();
    });
}

bool TMainFrame::event(QEvent* event)
{
    // The first frame is on the screen: the other pages follow while the user reads the
    // menu, a moment later, so that the window answers its first input at once.
    if (event->type() == QEvent::Paint && !m_idleBuildStarted) {
        m_idleBuildStarted = true;
        QTimer::singleShot(kIdleBuildDelayMs, this, [this] { buildNextPageWhenIdle(); });
    }
    return QMainWindow::event(event);
}

void TMainFrame::buildButtonBar()
{
    m_grpnl0 = new QWidget;
    m_grpnl0->setObjectName(QStringLiteral("grpnl0"));
    m_grpnl0->setFixedHeight(60);
    auto* grid = new QGridLayout(m_grpnl0);
    grid->setContentsMargins(0, 0, 5, 0);
    grid->setSpacing(0);
    // 5 px, the rest, 100, 5, 100, 20, 100, 5, 100.
    const int widths[] = {5, 0, 100, 5, 100, 20, 100, 5, 100};
    for (int c = 0; c < 9; ++c) {
        if (widths[c] > 0)
            grid->setColumnMinimumWidth(c, widths[c]);
        grid->setColumnStretch(c, widths[c] == 0 ? 1 : 0);
    }
    m_previous = barButton(m_grpnl0, QStringLiteral("plBtnPrevious"), QStringLiteral("前へ"));
    m_next = barButton(m_grpnl0, QStringLiteral("plBtnNext"), QStringLiteral("次へ"));
    m_suspend = barButton(m_grpnl0, QStringLiteral("plBtnSuspend"), QStringLiteral("中断保存"));
    m_close = barButton(m_grpnl0, QStringLiteral("plBtnClose"), QStringLiteral("閉じる"));
    grid->addWidget(m_previous, 0, 2);
    grid->addWidget(m_next, 0, 4);
    grid->addWidget(m_suspend, 0, 6);
    grid->addWidget(m_close, 0, 8);
    // The long pages have some thirty fields between the user and these two buttons.
    // Alt+arrow is the browser's back and forward; the captions stay as they are.
    m_previous->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    m_next->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    m_previous->setToolTip(QStringLiteral("前へ（Alt+←）"));
    m_next->setToolTip(QStringLiteral("次へ（Alt+→）"));
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
    m_suspend->setEnabled(false);

    m_saveNow = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    m_saveNow->setObjectName(QStringLiteral("scSaveWorkingCopy"));
    m_saveNow->setEnabled(false);
    connect(m_saveNow, &QShortcut::activated, this,
            [this] { guarded([this] { saveWorkingCopyNow(); }); });
}

void TMainFrame::showAtStart()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        show();
        return;
    }
    const StartGeometry start = startGeometry(screen->availableGeometry(), size());
    setGeometry(start.geometry);
    if (start.maximised)
        showMaximized();
    else
        show();
}

void TMainFrame::bringToFront()
{
    if (isMinimized())
        showMaximized();
    else if (!isVisible())
        show();
    raise();
    activateWindow();
}

WizardPage* TMainFrame::page(int index) const
{
    if (index < 0 || index >= m_pages.size())
        return nullptr;
    if (!m_pages[index])
        const_cast<TMainFrame*>(this)->buildPage(index);
    return m_pages[index];
}

WizardPage* TMainFrame::pageNamed(const QString& name) const
{
    for (int i = 0; i < m_tables.pages.size(); ++i)
        if (m_tables.pages[i].name == name)
            return page(i);
    return nullptr;
}

SavePage* TMainFrame::savePage() const
{
    if (!m_save)
        buildAllPages();
    return m_save;
}

WizardPage* TMainFrame::sectionOwner(WizardSection section) const
{
    buildAllPages();
    return m_sectionOwners.value(section);
}

WizardPage* TMainFrame::activePage() const
{
    return page(m_pgctrl1->currentIndex());
}

int TMainFrame::activePageIndex() const
{
    return m_pgctrl1->currentIndex();
}

Tfrm_DataModule1& TMainFrame::dm() const
{
    Tfrm_DataModule1* module = DataModule1();
    if (!module)
        throw KvError(QStringLiteral("データモジュールが作成されていません"));
    return *module;
}

// ---- The page list ---------------------------------------------------------------

int TMainFrame::TabIndexToPageIndex(int ATabIndex) const
{
    if (FSLGyoshuTabSwitch.isEmpty())
        return 0;
    const int last = int(FSLGyoshuTabSwitch.size()) - 1;
    return VarToIntDef(FSLGyoshuTabSwitch[std::clamp(ATabIndex, 0, last)], 0);
}

int TMainFrame::PageIndexToTabIndex(int APageIndex) const
{
    for (int i = 0; i < FSLGyoshuTabSwitch.size(); ++i) {
        const QString& entry = FSLGyoshuTabSwitch[i];
        if (IsNumericText(entry) && VarToIntDef(entry, -1) == APageIndex)
            return i;
    }
    // A page outside the list (a resumed file of another list): its first page.
    return 0;
}

int TMainFrame::GetCurrentTabIndex()
{
    if (FSLGyoshuTabSwitch.isEmpty())
        return 0;
    FCurrentTabIndex = std::clamp(FCurrentTabIndex, 0, int(FSLGyoshuTabSwitch.size()) - 1);
    return FCurrentTabIndex;
}

int TMainFrame::GetNextTabIndex() const
{
    if (FSLGyoshuTabSwitch.isEmpty())
        return 0;
    const qint64 next = qint64(FCurrentTabIndex) + 1;
    return int(std::clamp<qint64>(next, 0, FSLGyoshuTabSwitch.size() - 1));
}

int TMainFrame::GetPreviousTabIndex() const
{
    if (FSLGyoshuTabSwitch.isEmpty())
        return 0;
    const qint64 previous = qint64(FCurrentTabIndex) - 1;
    return int(std::clamp<qint64>(previous, 0, FSLGyoshuTabSwitch.size() - 1));
}

int TMainFrame::GetCurrentPageIndex()
{
    if (FSLGyoshuTabSwitch.isEmpty())
        return 0;
    return VarToIntDef(FSLGyoshuTabSwitch[GetCurrentTabIndex()], 0);
}

bool TMainFrame::SetGyoshuTabSwitch(const QString& AFilepath, bool PrintMode)
{
    try {
        if (!QFileInfo::exists(AFilepath))
            return false;
        int remembered = 1;
        {
            TXMLIniFile ini(AFilepath);
            if (ini.OpenNode(QStringLiteral("/"), false))
                remembered = VarToIntDef(
                    ini.ReadString(QStringLiteral("TabPosition"), QStringLiteral("1")), 1);
            ini.CloseNode();
        }
        Tfrm_DataModule1& module = dm();
        const GyoshuCategory category = m_tables.categoryOf(module.FGyoshuType);
        buildAllPages();

        QStringList list;
        int start = remembered;
        if (PrintMode) {
            const int printPage = m_tables.printPages.value(category, 0);
            list = {QStringLiteral("0"), QString::number(printPage)};
            start = printPage;
        } else {
            for (int index : m_tables.pageLists.value(category))
                list.append(QString::number(index));
            updateSaveTarget();
            for (WizardPage* p : m_pages)
                p->applyCategorySettings(category);
            m_save->setGotoTopEnabled(false);
        }
        if (module.FOperationMode == kModeNew || module.FOperationMode == kModeCorrection)
            start = 1;

        FSLGyoshuTabSwitch = list;
        FCurrentTabIndex = PageIndexToTabIndex(start);
        m_pgctrl1->setCurrentIndex(GetCurrentPageIndex());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TMainFrame::SetActiveTabSetting()
{
    const Tfrm_DataModule1* module = DataModule1();
    const int mode = module ? module->FOperationMode : kModeNew;
    const bool printMode = mode == kModePrint;

    m_previous->setVisible(true);
    m_next->setVisible(true);
    m_suspend->setVisible(!printMode);
    m_suspend->setEnabled(!printMode);
    m_modeApplied = true;
    m_appliedMode = mode;
    for (WizardPage* p : m_pages)
        if (p)
            p->applyOperationMode(mode);

    WizardPage* active = activePage();
    const bool onMenu = active == m_menu;
    QWidget* const focusBefore = focusWidget();
    // A failed write is reported once the page is set up, so the buttons stay right.
    std::exception_ptr writeFailure;
    if (!printMode && !onMenu && module) {
        try {
            XMLINI_WriteAll(module->TemporaryfilePath());
        } catch (...) {
            writeFailure = std::current_exception();
        }
    }

    if (onMenu) {
        FSLGyoshuTabSwitch = {QStringLiteral("0")};
        FCurrentTabIndex = 0;
        m_menu->plBtnContinue()->setEnabled(module && !drafts().isEmpty());
        m_previous->setVisible(false);
        m_next->setVisible(false);
        m_suspend->setVisible(false);
        m_suspend->setEnabled(false);
        FtgtScrbx = nullptr;
    } else {
        if (active->makesScrollBoxCurrent())
            FtgtScrbx = active->scrollBox();
        active->enterPage();
    }

    m_previous->setEnabled(GetPreviousTabIndex() != GetCurrentTabIndex());
    m_next->setEnabled(GetNextTabIndex() != GetCurrentTabIndex());
    // Ctrl+S writes the working copy on the entry pages; the save page has its own.
    m_saveNow->setEnabled(active->kind() == PageKind::Entry);
    // Whatever moved here (a button, Alt+arrow, a jump), the keys typed next go into the
    // page's first field, unless the page's entry action put the focus on one itself.
    if (!onMenu && focusBefore == focusWidget())
        focusActivePage();
    else if (auto* grid = qobject_cast<KvGrid*>(focusWidget());
             grid && !grid->isEditableCell(grid->currentRow(), grid->currentColumn()))
        grid->selectFirstEditableCell(); // a page's cell that is only shown takes no keys

    if (writeFailure)
        std::rethrow_exception(writeFailure);
}

void TMainFrame::saveWorkingCopyNow()
{
    const Tfrm_DataModule1* module = DataModule1();
    if (!module || activePage()->kind() != PageKind::Entry)
        return;
    if (!XMLINI_WriteAll(module->TemporaryfilePath()))
        return;
    statusBar()->showMessage(QStringLiteral("入力内容を作業用ファイルに保存しました（%1）")
                                 .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))),
                             15000);
}

void TMainFrame::plBtnNextClick()
{
    FCurrentTabIndex = GetNextTabIndex();
    m_pgctrl1->setCurrentIndex(GetCurrentPageIndex());
    SetActiveTabSetting();
}

void TMainFrame::plBtnPreviousClick()
{
    FCurrentTabIndex = GetPreviousTabIndex();
    m_pgctrl1->setCurrentIndex(GetCurrentPageIndex());
    SetActiveTabSetting();
    if (activePage() == m_menu)
        focusActivePage();
}

void TMainFrame::focusActivePage()
{
    QWidget* first = activePage()->firstInput();
    if (!first) {
        if (m_next->isVisible() && m_next->isEnabled())
            m_next->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A grid starts on its first cell that takes a value, unless the page chose one.
    if (auto* grid = qobject_cast<KvGrid*>(first);
        grid && !grid->isEditableCell(grid->currentRow(), grid->currentColumn()))
        grid->selectFirstEditableCell();
    first->setFocus(Qt::TabFocusReason);
}

// ---- Closing ---------------------------------------------------------------------

bool TMainFrame::askClose()
{
    // An entry under way lives only in the working copy, which the next start deletes:
    // every edition asks then. On the menu page only Quell and Darnow ask.
    if (activePage() == m_menu && !m_tables.confirmClose)
        return true;
    QString text = QStringLiteral("システムを終了してもよろしいですか？");
    if (activePage() != m_menu)
        text += QStringLiteral("\r\n※未保存のデータは破棄されます");
    return kvmsg::show({text, QStringLiteral("確認"), kvmsg::Icon::Information,
                        kvmsg::Buttons::YesNo, kvmsg::Answer::Yes}) == kvmsg::Answer::Yes;
}

void TMainFrame::plBtnCloseClick()
{
    if (!askClose())
        return;
    m_closeApproved = true;
    close();
}

void TMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_previewDepth > 0) {
        // A preview (and perhaps its print dialog) is open over the frame, each in a loop
        // of its own further up the stack. Deleting the frame now would free them under
        // those loops; they are closed first and the frame once they have ended.
        event->ignore();
        if (!m_closeApproved && !askClose())
            return;
        m_closeApproved = true;
        m_closeAfterPreview = true;
        const auto ours = [this](const QObject* window) {
            for (; window; window = window->parent())
                if (window == this)
                    return true;
            return false;
        };
        QWidget* closed = nullptr;
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal == closed || !ours(modal))
                break;
            closed = modal;
            modal->close();
        }
        return;
    }
    // The title bar's close button asks as "閉じる" does.
    if (!m_closeApproved && !askClose()) {
        event->ignore();
        return;
    }
    m_closeApproved = true;
    endEntry();
    QMainWindow::closeEvent(event);
}

// ---- Input -----------------------------------------------------------------------

void TMainFrame::SetControlEvents()
{
    if (m_appEvents)
        return;
    m_appEvents = new AppEvents(*this);
    qApp->installEventFilter(m_appEvents);
    // Fields polished while the pages were laid out went by before the hook was in.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        AppEvents::keepXmlCharsOnly(edit);
}

void TMainFrame::EnterAsTab()
{
    focusNextChild();
}

void TMainFrame::SetActiveControl(QTableWidget* grid, int row, int col)
{
    FtgtJvStrGr = grid;
    FtgtRow = row;
    FtgtCol = col;
}

void TMainFrame::ClearActiveControl()
{
    FtgtJvStrGr = nullptr;
    FtgtRow = -1;
    FtgtCol = -1;
}

// ---- Handlers --------------------------------------------------------------------

void TMainFrame::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e));
    }
}

void TMainFrame::connectClick(QPushButton* button, const std::function<void()>& handler)
{
    if (button)
        connect(button, &QPushButton::clicked, this, [this, handler] { guarded(handler); });
}

void TMainFrame::connectHandlers()
{
    connectClick(m_previous, [this] { plBtnPreviousClick(); });
    connectClick(m_next, [this] { plBtnNextClick(); });
    connectClick(m_suspend, [this] { plBtnSuspendClick(); });
    connectClick(m_close, [this] { plBtnCloseClick(); });

    connectClick(m_menu->plBtnNew(), [this] { plBtnNewClick(); });
    connectClick(m_menu->plBtnBack(), [this] { plBtnBackClick(); });
    connectClick(m_menu->plBtnPrint(), [this] { plBtnPrintClick(); });
    connectClick(m_menu->plBtnContinue(), [this] { plBtnContinueClick(); });
    connectClick(m_menu->plBtnFileOpen(), [this] { plBtnFileOpenClick(); });
    connectClick(m_menu->plBtnNextPeriod(), [this] { plBtnNextPeriodClick(); });
    connectClick(m_menu->plBtnConvert(), [this] { plBtnConvertClick(); });
    for (GyoshuCategory category : m_tables.menuCategories)
        connectClick(m_menu->categoryButton(category),
                     [this, category] { plBtnNewCategoryClick(category); });
}

void TMainFrame::connectSaveHandlers()
{
    connectClick(m_save->plButton416(), [this] { plButton416Click(); });
    connectClick(m_save->plbtnQX9Save_Save(), [this] { plbtnQX9Save_SaveClick(); });
    connectClick(m_save->plbtnQX9Save_Check(), [this] { plbtnQX9Save_CheckClick(); });
    connectClick(m_save->plbtnQX9Save_LabelPrint(), [this] { plbtnQX9Save_LabelPrintClick(); });
    connectClick(m_save->plbtnQX9Save_gotoTop(), [this] { plbtnQX9Save_gotoTopClick(); });
    connectClick(m_save->plbtnQX9Save_gotoTop2(), [this] { plbtnQX9Save_gotoTopClick(); });
}
