// The window as it is created: pages at their indices, the button bar, the menu.
#include "WizardFixture.h"

#include "editions/EditionWindows.h"
#include "shell/KvError.h"
#include "wizard/MenuPage.h"
#include "wizard/PrintDispatcher.h"
#include "wizard/SavePage.h"
#include "wizard/StartGeometry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace {

// Each FrameTest runs once for every edition, named after it by the instantiation further down.
class FrameTest : public WizardFixture, public ::testing::WithParamInterface<EditionCase>
{
};

// Page names by index, as saved files refer to them through TabPosition.
QStringList expectedPages(const QString& edition)
{
    // The first twenty pages, indices 0 to 19, are the same in every edition.
    QStringList names = {"tbshtMenu",
                         "tbshtHonten",
                         "tbshtShiten",
                         "tbshtKaishajoho",
                         "tbshtRingyoJoho",
                         "tbshtKibogyoshu_Koji",
                         "tbshtKibogyoshu_Gyomu",
                         "tbshtKibogyoshu_Tatemono",
                         "tbshtKibogyoshu_Buppin",
                         "tbshtTorokuKyokaNo_Gyomu",
                         "tbshtJisseki_Koji",
                         "tbshtJisseki_Gyomu",
                         "tbshtJisseki_Tatemono",
                         "tbshtJisseki_Buppin",
                         "tbshtGijutsushokuinSokatsu_Koji",
                         "tbshtGijutsushokuinSokatsu_Gyomu",
                         "tbshtGijutsushokuinSokatsu_Tatemono",
                         "tbshtGijutsushokuinSokatsu_Buppin",
                         "tbshtGijutsushokuimmeibo_Koji",
                         "tbshtGijutsushokuimmeibo_Gyomu"};
    // The tail differs by edition. velmar adds one roster page, giving 26 pages with print pages
    // at 21–24 and the save page at 25. quell and the others add a roster page and the machinery
    // page, giving 27 pages with the save page at 26.
    if (edition == "velmar")
        names << "tbshtGijutsushokuimmeibo_Tatemono";
    else
        names << (edition == "quell" ? "tbshtGijutsushokuimmeibo_Tatemono"
                                     : "tbshtGijutsushokuimmeibo_Buppin")
              << "tbshtEigyoyoKikaikigu_Koji";
    // The four print pages and the save page always end the list.
    names << "tbshtPrint_Koji"
          << "tbshtPrint_Gyomu"
          << "tbshtPrint_Tatemono"
          << "tbshtPrint_Buppin"
          << "tbshtQX9Save";
    return names;
}

} // namespace

TEST_P(FrameTest, PagesSitAtTheirIndicesAndTheMenuIsShown)
{
    install(GetParam());
    TMainFrame* w = openWindow();
    EXPECT_EQ(w->objectName(), GetParam().className);
    EXPECT_EQ(w->windowTitle(), GetParam().tables().captionPrefix + "1.0.1.1121");

    const QStringList names = expectedPages(GetParam().name);
    // The frame's page count and the stacked widget's count must both equal the expected list.
    ASSERT_EQ(w->pageCount(), names.size());
    ASSERT_EQ(w->pgctrl1()->count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->page(i)->objectName(), names[i]);
        EXPECT_EQ(w->pgctrl1()->widget(i), w->page(i));
        // Each page knows its own index, the same one the stack and TabPosition use.
        EXPECT_EQ(w->page(i)->pageIndex(), i);
    }

    // Menu: only 閉じる in the bar; the top menu, not the category choice.
    EXPECT_EQ(activePage(), 0);
    EXPECT_EQ(w->gyoshuTabSwitch(), QStringList{"0"});
    EXPECT_FALSE(w->plBtnPrevious()->isVisible());
    EXPECT_FALSE(w->plBtnNext()->isVisible());
    EXPECT_FALSE(w->plBtnSuspend()->isVisible());
    EXPECT_FALSE(w->plBtnSuspend()->isEnabled());
    EXPECT_TRUE(w->plBtnClose()->isVisible());
    EXPECT_TRUE(w->menuPage()->grpnlMenu1()->isVisible());
    EXPECT_FALSE(w->menuPage()->grpnlMenu2()->isVisible());
    // The menu has no scroll target, which is why the wheel does nothing there.
    EXPECT_EQ(w->FtgtScrbx, nullptr);
    EXPECT_EQ(w->plBtnPrevious()->text(), "前へ");
    EXPECT_EQ(w->plBtnNext()->text(), "次へ");
    EXPECT_EQ(w->plBtnSuspend()->text(), "中断保存");
    EXPECT_EQ(w->plBtnClose()->text(), "閉じる");
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

// The window is made with its menu page alone, so that it shows at once; the other pages
// are built in idle time once it has been painted (or as soon as something needs them),
// each where its index says.
TEST_P(FrameTest, OnlyTheMenuIsBuiltWithTheWindowTheRestInIdleTime)
{
    install(GetParam());
    EditionTables tables = GetParam().tables();
    // The window is built directly, not through openWindow, so its state before show can be
    // checked.
    TMainFrame* w = new TMainFrame(tables);
    m_window = w;
    EXPECT_FALSE(w->allPagesBuilt());
    EXPECT_EQ(w->pgctrl1()->currentWidget(), w->menuPage());
    // Before it is shown, the menu is the window's only page.
    EXPECT_EQ(w->findChildren<WizardPage*>().size(), 1);

    w->show();
    QElapsedTimer waited;
    waited.start();
    // Events are pumped in 50 ms slices for at most 20 seconds, until idle-time building finishes.
    while (!w->allPagesBuilt() && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(w->allPagesBuilt());
    EXPECT_EQ(w->findChildren<WizardPage*>().size(), w->pageCount());
    for (int i = 0; i < w->pageCount(); ++i)
        EXPECT_EQ(w->pgctrl1()->widget(i)->objectName(), tables.pages[i].name) << i;
    EXPECT_EQ(activePage(), 0);
    EXPECT_TRUE(m_messages->messages.isEmpty());
}

TEST_P(FrameTest, MenuOffersTheEditionsCategories)
{
    install(GetParam());
    TMainFrame* w = openWindow();
    const bool velmar = GetParam().name == "velmar";
    click(w->menuPage()->plBtnNew());
    EXPECT_FALSE(w->menuPage()->grpnlMenu1()->isVisible());
    EXPECT_TRUE(w->menuPage()->grpnlMenu2()->isVisible());
    EXPECT_EQ(w->menuPage()->titleLabel()->text(), GetParam().tables().titlePrefix + "　業種選択");
    EXPECT_EQ(w->menuPage()->categoryButton(GyoshuCategory::Koji)->text(), "建設工事");
    EXPECT_EQ(w->menuPage()->categoryButton(GyoshuCategory::Gyomu)->text(),
              "測量・建設コンサルタント等");
    // Only velmar offers the Tatemono category.
    EXPECT_EQ(w->menuPage()->categoryButton(GyoshuCategory::Tatemono) != nullptr, velmar);
    EXPECT_EQ(w->menuPage()->categoryButton(GyoshuCategory::Buppin)->text(),
              velmar ? "物品購入等" : "物品・役務の提供");
    // Back returns to the top panel and its title.
    click(w->menuPage()->plBtnBack());
    EXPECT_TRUE(w->menuPage()->grpnlMenu1()->isVisible());
    EXPECT_EQ(w->menuPage()->titleLabel()->text(),
              GetParam().tables().titlePrefix + "　トップページ");
}

TEST_P(FrameTest, ResumeIsOfferedExactlyWhenASuspendedCopyExists)
{
    install(GetParam());
    TMainFrame* w = openWindow();
    EXPECT_FALSE(w->menuPage()->plBtnContinue()->isEnabled());
    // The window is closed before the suspended copy is written, so the next window finds it at
    // start.
    closeWindow();
    writeQx9(tmpsave(), kGyoshuKoji, "3");
    w = openWindow();
    EXPECT_TRUE(w->menuPage()->plBtnContinue()->isEnabled());
}

TEST_P(FrameTest, ALeftoverWorkingCopyIsDeletedEvenWhenReadOnly)
{
    install(GetParam());
    writeQx9(tmp(), kGyoshuKoji, "3");
    // Only read permission is left, yet opening the window must still delete the leftover copy.
    QFile::setPermissions(tmp(), QFile::ReadOwner);
    openWindow();
    EXPECT_FALSE(QFile::exists(tmp()));
}

TEST_P(FrameTest, DispatchCreatesTheEditionsWindow)
{
    install(GetParam());
    // The window is made from the agency number alone, and the test checks that it is this
    // edition's class.
    m_window = createEditionWindow(GetParam().number);
    ASSERT_NE(m_window, nullptr);
    EXPECT_EQ(m_window->objectName(), GetParam().className);
    EXPECT_EQ(m_window->editionClassName(), GetParam().className);
    // The agency number names one edition, and the window, its pages and its printer
    // all carry that one.
    const std::optional<Edition> edition = DocEditionOf(GetParam().number);
    ASSERT_TRUE(edition.has_value());
    EXPECT_EQ(m_window->edition(), *edition);
    EXPECT_EQ(m_window->printDispatcher()->edition(), *edition);
}

// Every button and input can be told apart by what a user (or a screen reader) sees.
TEST_P(FrameTest, ButtonsAndInputsHaveUniqueNames)
{
    install(GetParam());
    TMainFrame* w = openWindow();
    QStringList names;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        // A button's accessible name is used when set, otherwise its caption. Each must be
        // non-empty and occur once in the window.
        const QString name = b->accessibleName().isEmpty() ? b->text() : b->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << b->objectName().toStdString();
        names.append(name);
    }
    for (const QString& name : names)
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
    // An edit inside a combo box or a composite field is labelled through that field.
    const QList<QLabel*> labels = w->findChildren<QLabel*>();
    // A field counts as labelled if it has its own accessible name or a label names it as its
    // buddy.
    auto labelled = [&](QWidget* field) {
        if (!field->accessibleName().isEmpty())
            return true;
        for (QLabel* l : labels)
            if (l->buddy() == field)
                return true;
        return false;
    };
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        bool named = false;
        // The walk climbs from the edit through its parents, stopping at the page. So a combo box
        // or composite field that holds the edit can carry the label.
        for (QWidget* f = e; f && !qobject_cast<WizardPage*>(f) && !named; f = f->parentWidget())
            named = labelled(f);
        EXPECT_TRUE(named) << e->objectName().toStdString() << " in "
                           << e->parentWidget()->objectName().toStdString() << " ("
                           << e->parentWidget()->metaObject()->className() << ")";
    }
}

// ---- Creation stages ---------------------------------------------------------------

namespace {

class FailingSetUpPage : public WizardPage
{
public:
    using WizardPage::WizardPage;
    // The page's setUp throws, so building it aborts the window's page creation.
    void setUp() override { throw KvError("マスタファイルが読めません"); }
};

class StageTest : public WizardFixture
{
};

} // namespace

TEST_F(StageTest, AFailingPageSetUpNamesTheStageReached)
{
    install(allEditions()[1]);
    const QList<QPair<QString, QString>> cases = {
        {"tbshtHonten", "006"},
        {"tbshtShiten", "007"},
        {"tbshtKaishajoho", "008"},
        {"tbshtJisseki_Gyomu", "009"},
        {"tbshtGijutsushokuimmeibo_Koji", "010"},
        {"tbshtEigyoyoKikaikigu_Koji", "010"},
        {"tbshtPrint_Koji", "012"},
        {"tbshtPrint_Gyomu", "014"},
        {"tbshtPrint_Buppin", "016"},
    };
    // Each case swaps one page's maker. The expected message is the stage code, the creation
    // routine in brackets, a CRLF, and the page's own error. The roster and machinery pages share
    // stage 010.
    for (const auto& [page, step] : cases) {
        SCOPED_TRACE(page.toStdString());
        EditionTables tables = m_edition.tables();
        tables.pageMakers.insert(
            page, [](TMainFrame& f, const PageSpec& s) { return new FailingSetUpPage(f, s); });
        // The page is built after the window (see below); building it names the stage.
        try {
            TMainFrame window(tables);
            // This builds the pages the constructor left for idle time. The failing page's
            // exception leaves through this call.
            window.buildAllPages();
            // Reaching this point means no page threw.
            ADD_FAILURE() << "created";
        } catch (const KvError& e) {
            EXPECT_EQ(e.message(),
                      step + "(Tfrm_Main_Quell_Marsk.FormCreate)\r\nマスタファイルが読めません");
        }
    }
}

namespace {

class PreviewRecorder : public TMainFrame
{
public:
    using TMainFrame::TMainFrame;
    // Records the document index and print flag instead of previewing or printing.
    void PreviewPrint(int DocIndex, bool PrintFlag) override
    {
        calls.append({DocIndex, PrintFlag});
    }
    QList<QPair<int, bool>> calls;
};

} // namespace

TEST_P(FrameTest, TheLabelButtonPreviewsTheEditionsLabelDocument)
{
    install(GetParam());
    auto* window = new PreviewRecorder(GetParam().tables());
    m_window = window;
    window->show();
    startNew(GyoshuCategory::Koji);
    while (window->plBtnNext()->isEnabled())
        click(window->plBtnNext());
    click(window->savePage()->plbtnQX9Save_LabelPrint());
    // The label document is index 20 in velmar and index 1 in the other editions.
    const int label = GetParam().name == "velmar" ? 20 : 1;
    // Exactly one call is expected, as a preview (false), not a print.
    EXPECT_EQ(window->calls, (QList<QPair<int, bool>>{{label, false}}));
}

INSTANTIATE_TEST_SUITE_P(Editions, FrameTest, ::testing::ValuesIn(allEditions()),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST(StartGeometry, OpensWithinTheScreensAvailableArea)
{
    const QMargins frame(4, 30, 4, 4);
    const struct
    {
        const char* name;
        QRect available;
        QRect geometry;
        bool maximised;
    } cases[] = {
        // Room to spare: the wanted size, centred below the title bar.
        {"1920x1080", QRect(0, 0, 1920, 1040), QRect(448, 149, 1024, 768), false},
        {"just fits", QRect(0, 0, 1032, 802), QRect(4, 30, 1024, 768), false},
        // A screen of the window's own size, less its panel: fitted and maximised.
        {"1024x768", QRect(0, 0, 1024, 740), QRect(4, 30, 1016, 706), true},
        {"1280x720", QRect(0, 27, 1280, 693), QRect(128, 57, 1024, 659), true},
        {"second screen", QRect(1920, 0, 1280, 1024), QRect(2048, 141, 1024, 768), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With frame margins (4,30,4,4), the outer size is 1032x802. On 1920x1040, the window goes
        // to x=(1920−1032)/2+4=448 and y=(1040−802)/2+30=149. On 1024x740, the client area shrinks
        // to 1016x706 at (4,30) and the window is maximised. On 1280x720 at y 27, only the height
        // is cut, to 693−34=659.
        const StartGeometry start = startGeometry(c.available, QSize(1024, 768), frame);
        EXPECT_EQ(start.geometry, c.geometry);
        EXPECT_EQ(start.maximised, c.maximised);
        // Whatever the case, the window together with its frame must lie inside the available
        // area.
        EXPECT_TRUE(c.available.contains(start.geometry.marginsAdded(frame)));
    }
}
