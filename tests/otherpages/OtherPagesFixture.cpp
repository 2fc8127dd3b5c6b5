/*
 * Provides the harness for tests that run the wizard's other pages in each edition. install copies
 * the edition's sample system data into a temporary folder, reads its application number and year,
 * builds the data module and replaces the dialog handlers, so it must run before openWindow, which
 * builds the main frame from the stored edition's tables. The member helpers drive the wizard only
 * through its buttons, and click refuses hidden or disabled ones. TearDown closes the window,
 * drops the data module and gives back the saved dialog handlers. The free helpers read saved
 * files and type into widgets.
 */
#include "OtherPagesFixture.h"
#include "support/TestPaths.h"

#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "pages/KibogyoshuPage.h"
#include "pages/RingyoJohoPage.h"
#include "pages/TorokuKyokaNoPage.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"
#include "wizard/MenuPage.h"
#include "wizard/SavePage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

const QList<EditionCase>& allEditions()
{
    static const QList<EditionCase> editions = {
        {"velmar", "Tfrm_Main_Velmar_Ostrel", &Tfrm_Main_Velmar_Ostrel::Tables},
        {"quell", "Tfrm_Main_Quell_Marsk", &Tfrm_Main_Quell_Marsk::Tables},
        {"darnow", "Tfrm_Main_Darnow_Marsk", &Tfrm_Main_Darnow_Marsk::Tables},
    };
    return editions;
}

// Pairs every edition with the Gyomu and Buppin categories, and adds Tatemono only for velmar, so
// the three editions give seven cases.
QList<CategoryCase> otherCategories()
{
    QList<CategoryCase> cases;
    for (const EditionCase& e : allEditions())
        for (GyoshuCategory c :
             {GyoshuCategory::Gyomu, GyoshuCategory::Tatemono, GyoshuCategory::Buppin})
            if (c != GyoshuCategory::Tatemono || e.name == "velmar")
                cases.append({e, c});
    return cases;
}

// The window is deleted before the data module it was built on, and the dialog handlers are given
// back only when install got far enough to replace them.
void OtherPagesFixture::TearDown()
{
    closeWindow();
    m_dm.reset();
    if (m_hooked) {
        m_messages.reset();
        kvshell::setDialogHandlers(m_previousDialogs);
        m_reviews.reset();
        m_drafts.reset();
    }
    QDir(m_dir.path()).removeRecursively();
}

void OtherPagesFixture::install(const EditionCase& edition)
{
    ASSERT_TRUE(m_dir.isValid());
    m_edition = edition;
    m_messages.reset(); // the one before gives its handler back first
    m_messages = std::make_unique<MessageRecorder>();
    // The returned handlers are kept for TearDown. Open-file requests get whatever m_nextFile
    // holds, and the second handler answers true to every question.
    m_previousDialogs =
        kvshell::setDialogHandlers({[this](const kvshell::OpenFileRequest&) { return m_nextFile; },
                                    [](const QString&) { return true; }});
    m_hooked = true;
    m_reviews = std::make_unique<ReviewAnswer>();
    m_drafts = std::make_unique<DraftListAnswer>();

    const QString prog = m_dir.path() + "/prog";
    ASSERT_TRUE(QDir().mkpath(prog + "/systemdata"));
    const QString sample = kvtest::sourcePath() + "/data/" + edition.name + "/systemdata/";
    ASSERT_TRUE(QFile::copy(sample + "sys", prog + "/systemdata/sys"));
    ASSERT_TRUE(QFile::copy(sample + "mst", prog + "/systemdata/mst"));
    {
        TXMLIniFile sys(prog + "/systemdata/sys");
        sys.OpenNode("/", false);
        // These two values are written into every file writeQx9 makes, so that test files match
        // the copied system data.
        m_number = sys.ReadString("ShinseikikanNo", "");
        m_year = sys.ReadString("Haifunendo", "");
    }
    m_dm = std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", m_dir.path() + "/docs");
}

TMainFrame* OtherPagesFixture::openWindow()
{
    // The edition's own tables: these pages must be plugged in there.
    m_window = new TMainFrame(m_edition.tables());
    m_window->resize(1024, 768);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    return m_window;
}

void OtherPagesFixture::closeWindow()
{
    if (m_window) {
        // The window is deleted directly, with delete-on-close turned off first, and nothing
        // happens when there is no window.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window.data();
    }
}

bool OtherPagesFixture::sawMessage(const QString& fragment) const
{
    return m_messages && m_messages->saw(fragment);
}

void OtherPagesFixture::click(QPushButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    button->click();
}

void OtherPagesFixture::startNew(GyoshuCategory category)
{
    click(m_window->menuPage()->plBtnNew());
    click(m_window->menuPage()->categoryButton(category));
}

// Clicks 次へ until the given page is active. It fails as soon as 次へ is disabled, so asking for a
// page the list skips ends with an error instead of looping.
void OtherPagesFixture::nextUntil(int pageIndex)
{
    while (activePage() != pageIndex) {
        ASSERT_TRUE(m_window->plBtnNext()->isEnabled()) << "page " << pageIndex << " not reached";
        click(m_window->plBtnNext());
    }
}

// Returns the starting page and the page after each click. The walk stops when 次へ goes disabled,
// so the last entry is the final page reached.
QList<int> OtherPagesFixture::walkToSavePage()
{
    QList<int> shown = {activePage()};
    while (m_window->plBtnNext()->isEnabled()) {
        m_window->plBtnNext()->click();
        shown.append(activePage());
    }
    return shown;
}

void OtherPagesFixture::saveTo(const QString& path)
{
    m_window->savePage()->plKEdtTargetFilepath()->setText(path);
    // The answer is queued before the click because the overwrite question comes up during the
    // save.
    answer(kvmsg::Answer::Yes); // overwrite, when asked
    click(m_window->savePage()->plbtnQX9Save_Save());
}

void OtherPagesFixture::backToTop()
{
    click(m_window->savePage()->plbtnQX9Save_gotoTop());
}

void OtherPagesFixture::openForCorrection(const QString& file)
{
    // Set before the click so the open-file handler installed by install returns this path.
    m_nextFile = file;
    click(m_window->menuPage()->plBtnFileOpen());
}

void OtherPagesFixture::suspend()
{
    answer(kvmsg::Answer::Yes);
    click(m_window->plBtnSuspend());
}

void OtherPagesFixture::resume()
{
    click(m_window->menuPage()->plBtnContinue());
}

int OtherPagesFixture::activePage() const
{
    return m_window->activePageIndex();
}

// Entries that are not numbers become 0, since QString::toInt returns 0 on failure.
QList<int> OtherPagesFixture::pageList() const
{
    QList<int> list;
    for (const QString& entry : m_window->gyoshuTabSwitch())
        list.append(entry.toInt());
    return list;
}

KibogyoshuPage* OtherPagesFixture::kibogyoshuPage(GyoshuCategory category) const
{
    return qobject_cast<KibogyoshuPage*>(
        m_window->pageNamed(QStringLiteral("tbshtKibogyoshu_") + categoryWord(category)));
}

TorokuKyokaNoPage* OtherPagesFixture::torokuPage() const
{
    return qobject_cast<TorokuKyokaNoPage*>(m_window->pageNamed("tbshtTorokuKyokaNo_Gyomu"));
}

RingyoJohoPage* OtherPagesFixture::ringyoPage() const
{
    return qobject_cast<RingyoJohoPage*>(m_window->pageNamed("tbshtRingyoJoho"));
}

QString OtherPagesFixture::writeQx9(const QString& path, const QString& code)
{
    // Any old file is removed first, so the new file holds only the six header keys below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    TXMLIniFile ini(path);
    ini.OpenNode("/", true);
    ini.WriteString("ShinseikikanNo", m_number);
    ini.WriteString("Haifunendo", m_year);
    ini.WriteString("SystemVersion", "1.0.1.1121");
    ini.WriteString("OperationMode", "");
    ini.WriteString("TabPosition", "");
    ini.WriteString("GyoshuType", code);
    ini.UpdateFile();
    return path;
}

QStringList OtherPagesFixture::rootNames(const QString& path)
{
    TXMLIniFile ini(path);
    QStringList names;
    // Only element children are named, so comments and text at the root are skipped.
    for (TXMLIniFile::Node n = ini.RootNode().first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element)
            names.append(TXMLIniFile::nodeName(n));
    return names;
}

QList<QMap<QString, QString>> listItems(const QString& file, const QString& listPath)
{
    TXMLIniFile ini(file);
    return listitems::read(ini, listPath);
}

// The two markers tell a missing node apart from a missing key, and both apart from a stored empty
// value.
QString readValue(const QString& file, const QString& node, const QString& key)
{
    TXMLIniFile ini(file);
    if (!ini.OpenNode(node, false))
        return "<no node>";
    return ini.ReadString(key, "<none>");
}

// ASCII characters go in as key presses. Any other character, such as kana, goes in as an
// input-method commit, because a key press can only carry a Latin-1 character.
void typeText(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(field, &commit);
        }
    }
}

// Events are processed after focusing and after moving, so the grid has focus before the cell
// changes.
void focusCell(KvGrid* grid, int row, int column)
{
    QApplication::setActiveWindow(grid->window());
    grid->setFocus();
    QApplication::processEvents();
    grid->setCurrentCell(row, column);
    QApplication::processEvents();
}

void editCell(KvGrid* grid, int row, int column)
{
    focusCell(grid, row, column);
    // F2 is pressed only when no editor opened on its own when the cell was entered.
    if (!grid->activeEditor())
        QTest::keyClick(grid, Qt::Key_F2);
    QApplication::processEvents();
}
