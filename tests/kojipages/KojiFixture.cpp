/*
 * Gives each test a fresh program folder for one edition and drives that edition's main window
 * over it. open() copies the edition's sample sys file, and its mst file unless told not to, into
 * a temporary prog/systemdata folder. It then builds the data module over that folder, and creates
 * and shows the window from the edition's tables. startNewEntry(), writeAll(), readAll() and
 * saveAndReload() all work on the data module's temporary file, so open() must run before any of
 * them. The static helpers read values and list items back out of a saved file without the window,
 * and typeText() feeds text to whichever widget has focus.
 */
#include "KojiFixture.h"
#include "support/TestPaths.h"

#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "pagerows/WizardTypes.h"
#include "pages/EigyoyoKikaikiguPage.h"
#include "pages/KibogyoshuKojiPage.h"
#include "storage/TXMLIniFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QStackedWidget>
#include <QTest>

const QList<KojiEdition>& kojiEditions()
{
    // Built once on first call. The last field is the number of kinds in each sample master list,
    // which the page tests compare with the grid's row count and the saved item count.
    static const QList<KojiEdition> editions = {
        {"velmar", Edition::Velmar, &Tfrm_Main_Velmar_Ostrel::Tables, 29},
        {"quell", Edition::Quell, &Tfrm_Main_Quell_Marsk::Tables, 30},
        {"darnow", Edition::Darnow, &Tfrm_Main_Darnow_Marsk::Tables, 31},
    };
    return editions;
}

const KojiEdition& kojiEdition(Edition edition)
{
    for (const KojiEdition& e : kojiEditions())
        if (e.edition == edition)
            return e;
    // An edition not in the table falls back to the first entry, Velmar, instead of failing.
    return kojiEditions().first();
}

void KojiFixture::TearDown()
{
    // m_window is a QPointer, so if the window is already destroyed it reads as null and nothing
    // is deleted twice.
    if (m_window) {
        // Delete-on-close is switched off so that the window is deleted only by the explicit
        // delete below.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window.data();
    }
    // Teardown runs in the reverse of open()'s creation order: window, then data module, then
    // message recorder.
    m_dm.reset();
    m_messages.reset();
}

void KojiFixture::open(const KojiEdition& edition, bool withMaster)
{
    // ASSERT macros only return from this helper, so a failed check here leaves the calling test
    // running unless it checks for a fatal failure itself.
    ASSERT_TRUE(m_dir.isValid());
    m_edition = edition;
    // Each open() gets a new recorder, so messages from an earlier run never reach a later check.
    m_messages = std::make_unique<MessageRecorder>();
    const QString prog = m_dir.path() + "/prog";
    ASSERT_TRUE(QDir().mkpath(prog + "/systemdata"));
    // Sample files live in the source tree under data/<edition name>/systemdata/, for example
    // data/quell/systemdata/sys.
    const QString sample = kvtest::sourcePath() + "/data/" + edition.name + "/systemdata/";
    // QFile::copy does not overwrite an existing file, so this relies on the temporary folder
    // being fresh for each test.
    ASSERT_TRUE(QFile::copy(sample + "sys", prog + "/systemdata/sys"));
    if (withMaster) {
        ASSERT_TRUE(QFile::copy(sample + "mst", prog + "/systemdata/mst"));
    }
    // The data module gets prog/KV_QX9 and a docs folder, both inside the temporary folder; tmp()
    // and writeHeader() later take their paths from it.
    m_dm = std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", m_dir.path() + "/docs");

    // The edition's own tables: the pages are plugged in as the program has them.
    m_window = new TMainFrame(edition.tables());
    // A fixed size keeps grid cells and screenshots the same size from run to run.
    m_window->resize(1024, 768);
    m_window->show();
    // The window is made active so that focus and key events reach its widgets.
    QApplication::setActiveWindow(m_window);
    // Every edition must have the construction business types page; machinery() may be null, as it
    // is for Velmar, but keishin() may not.
    ASSERT_NE(keishin(), nullptr);
}

void KojiFixture::startNewEntry()
{
    // kGyoshuKoji selects the construction category for the empty file, and readAll() then loads
    // that empty file into every page.
    m_dm->KV_CreateEmptyXML(QString::fromLatin1(kGyoshuKoji));
    ASSERT_TRUE(readAll());
}

bool KojiFixture::writeAll()
{
    // Every page of the window writes into the data module's temporary file; the result is false
    // when that fails.
    return m_window->XMLINI_WriteAll(tmp());
}

bool KojiFixture::readAll()
{
    return m_window->XMLINI_ReadAll(tmp());
}

void KojiFixture::saveAndReload()
{
    // Both steps must succeed. Tests fetch page and grid pointers again after this call.
    ASSERT_TRUE(writeAll());
    ASSERT_TRUE(readAll());
}

KibogyoshuKojiPage* KojiFixture::keishin() const
{
    // Pages are looked up by object name; qobject_cast yields null when the page is missing or
    // belongs to another class.
    return qobject_cast<KibogyoshuKojiPage*>(m_window->pageNamed("tbshtKibogyoshu_Koji"));
}

EigyoyoKikaikiguPage* KojiFixture::machinery() const
{
    return qobject_cast<EigyoyoKikaikiguPage*>(m_window->pageNamed("tbshtEigyoyoKikaikigu_Koji"));
}

void KojiFixture::showPage(int index)
{
    // Switching the stack alone is not enough: processEvents and the 20 ms wait let the show,
    // layout and focus events run before the test measures cells.
    m_window->pgctrl1()->setCurrentIndex(index);
    QApplication::processEvents();
    QTest::qWait(20);
}

QString KojiFixture::writeHeader(const QString& path) const
{
    // The old file is removed first so that the header goes into a new document, not into whatever
    // was there.
    QFile::remove(path);
    // The application number and year are copied from the system settings file; keys missing there
    // are written as empty strings.
    TXMLIniFile sys(m_dm->SystemfilePath());
    sys.OpenNode("/", false);
    TXMLIniFile ini(path);
    ini.OpenNode("/", true);
    ini.WriteString("ShinseikikanNo", sys.ReadString("ShinseikikanNo", ""));
    ini.WriteString("Haifunendo", sys.ReadString("Haifunendo", ""));
    ini.WriteString("SystemVersion", "1.0.1.1121");
    ini.WriteString("OperationMode", "");
    ini.WriteString("TabPosition", "");
    ini.WriteString("GyoshuType", QString::fromLatin1(kGyoshuKoji));
    ini.UpdateFile();
    return path;
}

QList<QMap<QString, QString>> KojiFixture::listItems(const QString& path, const QString& listPath)
{
    QList<QMap<QString, QString>> items;
    TXMLIniFile ini(path);
    // A missing list node yields an empty list rather than an error.
    if (!ini.OpenNode(listPath, false))
        return items;
    // Only children named Item count, and each becomes one map from child element name to its
    // text.
    for (auto item = ini.CurrentNode().child("Item"); item; item = item.next_sibling("Item")) {
        QMap<QString, QString> values;
        // Non-element children are skipped, and a child name that appears twice leaves a single
        // key in the map.
        for (auto child = item.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                values.insert(TXMLIniFile::nodeName(child),
                              ini.ReadString(TXMLIniFile::nodeName(child), "", item));
        items.append(values);
    }
    return items;
}

QString KojiFixture::readValue(const QString& path, const QString& node, const QString& key)
{
    TXMLIniFile ini(path);
    // The two markers tell a missing node from a missing key, and both differ from a stored empty
    // string.
    if (!ini.OpenNode(node, false))
        return "<no node>";
    return ini.ReadString(key, "<none>");
}

bool KojiFixture::hasValue(const QString& path, const QString& node, const QString& key)
{
    TXMLIniFile ini(path);
    // The key is looked up only if the node opened.
    return ini.OpenNode(node, false) && ini.ValueExists(key);
}

QString KojiFixture::shotPath(const QString& name) const
{
    // Screenshots are taken only when KV_KOJI_SHOTS names a folder; the empty result tells callers
    // to skip the grab.
    const QString folder = qEnvironmentVariable("KV_KOJI_SHOTS");
    if (folder.isEmpty())
        return QString();
    QDir().mkpath(folder);
    return folder + "/" + name + ".png";
}

void KojiFixture::typeText(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    bool ascii = true;
    // A single character at or above U+0080 sends the whole text as one input-method commit: "850"
    // is typed key by key, while "○" is committed.
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(target, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(target, &commit);
    }
    // The target handles the events before the caller checks its state.
    QApplication::processEvents();
}
