/*
 * Fixture for page tests. install copies an edition's sample sys and mst files into a temporary
 * program folder and builds the data module; it must run before the other steps. openWindow builds
 * a main frame that makes only the Honten, Shiten and Kaishajoho pages. startEntry has the data
 * module create an empty entry and reads tmp() into the window. saveAll and loadAll write tmp()
 * from the window and read it back, while stored, keysOf and plant read or write tmp() directly.
 */
#include "PagesFixture.h"
#include "support/TestPaths.h"

#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "pages/PageMakers.h"
#include "storage/TXMLIniFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStackedWidget>

const QList<PagesEdition>& pagesEditions()
{
    // Each edition's name also names its sample data folder, next to its main form's class name
    // and its tables function.
    static const QList<PagesEdition> editions = {
        {"velmar", Edition::Velmar, "Tfrm_Main_Velmar_Ostrel", &Tfrm_Main_Velmar_Ostrel::Tables},
        {"quell", Edition::Quell, "Tfrm_Main_Quell_Marsk", &Tfrm_Main_Quell_Marsk::Tables},
        {"darnow", Edition::Darnow, "Tfrm_Main_Darnow_Marsk", &Tfrm_Main_Darnow_Marsk::Tables},
    };
    return editions;
}

// Names each parameterised test after its edition.
std::string editionName(const ::testing::TestParamInfo<PagesEdition>& info)
{
    return info.param.name.toStdString();
}

void PagesFixture::TearDown()
{
    // The window goes first, then the data module, then the message recorder.
    closeWindow();
    m_dm.reset();
    m_messages.reset();
}

void PagesFixture::install(const PagesEdition& edition)
{
    ASSERT_TRUE(m_dir.isValid());
    m_edition = edition;
    m_messages = std::make_unique<MessageRecorder>();
    const QString prog = m_dir.path() + "/prog";
    // Only sys and mst are copied. QFile::copy fails when the source is missing or the target
    // already exists, and either case stops the test.
    QDir().mkpath(prog + "/systemdata");
    const QString sample = kvtest::sourcePath() + "/data/" + edition.name + "/systemdata/";
    ASSERT_TRUE(QFile::copy(sample + "sys", prog + "/systemdata/sys"));
    ASSERT_TRUE(QFile::copy(sample + "mst", prog + "/systemdata/mst"));
    m_dm = std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", m_dir.path() + "/docs");
}

TMainFrame* PagesFixture::openWindow()
{
    EditionTables tables = m_edition.tables();
    // The edition's page makers are dropped and replaced by three, so every other page is left
    // unbuilt.
    tables.pageMakers.clear();
    addPageMakers(tables, {PageId::Honten, PageId::Shiten, PageId::Kaishajoho});
    m_window = new TMainFrame(tables);
    m_window->resize(1024, 768);
    m_window->show();
    // Made the active window so that keyboard focus and typed keys reach it.
    QApplication::setActiveWindow(m_window);
    return m_window;
}

void PagesFixture::closeWindow()
{
    if (m_window) {
        // The window is deleted directly, with delete-on-close switched off first.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window.data();
    }
}

void PagesFixture::reopenWindow()
{
    // Whatever closing and reopening do to tmp(), it ends up holding the content it had before.
    const QString kept = m_dir.path() + "/kept.qx9";
    // Removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(kept);
    ASSERT_TRUE(QFile::copy(tmp(), kept));
    closeWindow();
    openWindow();
    QFile::remove(tmp());
    ASSERT_TRUE(QFile::copy(kept, tmp()));
}

void PagesFixture::startEntry(const QString& gyoshuType)
{
    m_dm->KV_CreateEmptyXML(gyoshuType);
    ASSERT_TRUE(m_window->XMLINI_ReadAll(tmp()));
}

void PagesFixture::saveAll()
{
    ASSERT_TRUE(m_window->XMLINI_WriteAll(tmp()));
}

void PagesFixture::loadAll()
{
    const bool loaded = m_window->XMLINI_ReadAll(tmp());
    QStringList said;
    for (const kvmsg::Message& m : m_messages->messages)
        said.append(m.text);
    // On failure, the assertion shows every recorded message, joined by " / ".
    ASSERT_TRUE(loaded) << said.join(" / ").toStdString();
}

void PagesFixture::showPage(QWidget* page)
{
    m_window->pgctrl1()->setCurrentWidget(page);
    QApplication::processEvents();
}

HontenPage* PagesFixture::honten() const
{
    return qobject_cast<HontenPage*>(m_window->pageNamed("tbshtHonten"));
}

ShitenPage* PagesFixture::shiten() const
{
    return qobject_cast<ShitenPage*>(m_window->pageNamed("tbshtShiten"));
}

KaishajohoPage* PagesFixture::kaishajoho() const
{
    return qobject_cast<KaishajohoPage*>(m_window->pageNamed("tbshtKaishajoho"));
}

QString PagesFixture::stored(const QString& node, const QString& key) const
{
    TXMLIniFile ini(tmp());
    if (!ini.OpenNode(node, false))
        return "<none>";
    return ini.ReadString(key, "<none>");
}

QStringList PagesFixture::keysOf(const QString& node) const
{
    TXMLIniFile ini(tmp());
    QStringList names;
    // A missing node gives an empty list.
    if (ini.OpenNode(node, false))
        ini.GetNodeNames(names);
    return names;
}

void PagesFixture::plant(const QList<std::tuple<QString, QString, QString>>& values)
{
    TXMLIniFile ini(tmp());
    for (const auto& [node, key, value] : values) {
        // OpenNode with true creates the path when it is absent; each value is written into the
        // node just opened, and a single UpdateFile writes them all.
        ini.OpenNode(node, true);
        ini.WriteString(key, value);
    }
    ini.UpdateFile();
}
