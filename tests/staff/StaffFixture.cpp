/*
 * Builds the setting the staff-page tests share. editionCase maps an Edition to its sample folder,
 * number, main class name and table factory; install copies that edition's sample sys and mst
 * files into a fresh prog/systemdata folder under the temporary directory and creates the data
 * module on it; openWindow builds the main frame from the edition's tables with the eight staff
 * pages added. startEntry, readAll and writeAll move the working copy between file and pages, and
 * the list helpers read or rewrite XML lists of the master or working file directly. install must
 * come before openWindow, and both before the entry and list helpers, which use m_dm and m_window.
 */
#include "StaffFixture.h"
#include "support/TestPaths.h"

#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "pages/PageMakers.h"
#include "storage/TXMLIniFile.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>

// The table is built once on first call and searched in order; an edition not in it falls back to
// the first row.
const StaffEditionCase& editionCase(Edition edition)
{
    static const QList<StaffEditionCase> cases = {
        {"velmar", "990017", Edition::Velmar, "Tfrm_Main_Velmar_Ostrel",
         &Tfrm_Main_Velmar_Ostrel::Tables},
        {"quell", "990033", Edition::Quell, "Tfrm_Main_Quell_Marsk",
         &Tfrm_Main_Quell_Marsk::Tables},
        {"darnow", "990025", Edition::Darnow, "Tfrm_Main_Darnow_Marsk",
         &Tfrm_Main_Darnow_Marsk::Tables},
    };
    for (const StaffEditionCase& c : cases)
        if (c.edition == edition)
            return c;
    return cases.first();
}

void StaffFixture::SetUp()
{
    m_messages.reset(); // the one before gives its handler back first
    m_messages = std::make_unique<MessageRecorder>();
}

void StaffFixture::TearDown()
{
    // m_window is a QPointer, so it is already null if the window deleted itself; clearing
    // delete-on-close leaves the delete below as the only one.
    if (m_window) {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window.data();
    }
    // Window first, then data module, then recorder, so message boxes raised while the others are
    // destroyed are still recorded.
    m_dm.reset();
    m_messages.reset();
}

void StaffFixture::install(Edition edition)
{
    ASSERT_TRUE(m_dir.isValid());
    m_edition = edition;
    const StaffEditionCase& c = editionCase(edition);
    // Layout: prog/systemdata/sys and prog/systemdata/mst, copied from data/<name>/systemdata/ in
    // the source tree.
    const QString prog = m_dir.path() + "/prog";
    ASSERT_TRUE(QDir().mkpath(prog + "/systemdata"));
    const QString sample = kvtest::sourcePath() + "/data/" + c.name + "/systemdata/";
    // QFile::copy does not overwrite, so a test that installs again must first remove the
    // temporary folder, as the looping tests do.
    ASSERT_TRUE(QFile::copy(sample + "sys", prog + "/systemdata/sys"));
    ASSERT_TRUE(QFile::copy(sample + "mst", prog + "/systemdata/mst"));
    // The data module gets the program path prog/KV_QX9 and a docs folder beside prog; tmp() and
    // mst() ask it for the working and master file paths.
    m_dm = std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", m_dir.path() + "/docs");
}

TMainFrame* StaffFixture::openWindow()
{
    const StaffEditionCase& c = editionCase(m_edition);
    // Calls the edition's static factory through the stored pointer, giving a fresh set of tables
    // to extend.
    EditionTables tables = c.tables();
    // The edition's tables may already carry the staff pages; adding them again is
    // harmless and keeps these tests independent of that registration.
    addPageMakers(tables,
                  {PageId::GijutsushokuinSokatsu_Koji, PageId::GijutsushokuinSokatsu_Gyomu,
                   PageId::GijutsushokuinSokatsu_Tatemono, PageId::GijutsushokuinSokatsu_Buppin,
                   PageId::Gijutsushokuimmeibo_Koji, PageId::Gijutsushokuimmeibo_Gyomu,
                   PageId::Gijutsushokuimmeibo_Tatemono, PageId::Gijutsushokuimmeibo_Buppin});
    m_window = new TMainFrame(tables);
    m_window->show();
    // Makes the new window active so keyboard events such as the F4 that opens a combo go to it.
    QApplication::setActiveWindow(m_window);
    return m_window;
}

void StaffFixture::startEntry(const QString& gyoshuCode)
{
    // Creates an empty working copy for the category code, then loads it into the pages.
    m_dm->KV_CreateEmptyXML(gyoshuCode);
    readAll();
}

void StaffFixture::readAll()
{
    // An ASSERT in a helper returns only from the helper; the calling test goes on.
    ASSERT_TRUE(m_window->XMLINI_ReadAll(tmp()));
}

void StaffFixture::writeAll()
{
    ASSERT_TRUE(m_window->XMLINI_WriteAll(tmp()));
}

// Opens the master file at its root, removes any list at the path (given without its leading
// slash, relative to the root), recreates it and writes one Item element per record with one child
// per key, then saves the file.
void StaffFixture::setMasterList(const QString& listPath, const QList<GridRecord>& items)
{
    TXMLIniFile ini(mst());
    ini.OpenNode("/", false);
    ini.DeleteNode(listPath.mid(1));
    ini.OpenNode(listPath, true);
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (const GridRecord& item : items) {
        ini.CreateNode("Item", list);
        for (auto it = item.cbegin(); it != item.cend(); ++it)
            ini.WriteString(it.key(), it.value(), list.last_child());
    }
    ini.UpdateFile();
}

// Like setMasterList but on the working copy, with the child order set by keys; a key an item
// lacks is left out entirely, which differs from writing it empty.
void StaffFixture::setWorkingList(const QString& sectionPath, const QString& listName,
                                  const QList<GridRecord>& items, const QStringList& keys)
{
    TXMLIniFile ini(tmp());
    ini.OpenNode(sectionPath, true);
    ini.DeleteNode(listName);
    ini.OpenNode(sectionPath + "/" + listName, true);
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (const GridRecord& item : items) {
        ini.CreateNode("Item", list);
        for (const QString& key : keys)
            if (item.contains(key))
                ini.WriteString(key, item.value(key), list.last_child());
    }
    ini.UpdateFile();
}

// A missing list gives an empty result; text and other non-element nodes are skipped, and each
// Item becomes a map of element name to text.
QList<GridRecord> StaffFixture::workingList(const QString& listPath)
{
    QList<GridRecord> items;
    TXMLIniFile ini(tmp());
    if (!ini.OpenNode(listPath, false))
        return items;
    for (TXMLIniFile::Node item = ini.CurrentNode().first_child(); item;
         item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        GridRecord record;
        QStringList order;
        for (TXMLIniFile::Node v = item.first_child(); v; v = v.next_sibling()) {
            if (v.type() != pugi::node_element)
                continue;
            record.insert(TXMLIniFile::nodeName(v), TXMLIniFile::nodeText(v));
            order.append(TXMLIniFile::nodeName(v));
        }
        // The order of the keys, as written, under a key no item holds.
        record.insert("#order", order.join(','));
        items.append(record);
    }
    return items;
}

// The node type of one value of the item-th item, as its number in text, so tests can compare with
// "9" or "10"; a missing list gives "<no list>".
QString StaffFixture::workingType(const QString& listPath, int item, const QString& key)
{
    TXMLIniFile ini(tmp());
    if (!ini.OpenNode(listPath, false))
        return "<no list>";
    const TXMLIniFile::Node node = ini.ChildNodes(item);
    return QString::number(int(ini.GetNodeType(key, node)));
}

QString StaffFixture::workingValue(const QString& section, const QString& key)
{
    TXMLIniFile ini(tmp());
    if (!ini.OpenNode(section, false))
        return "<no section>";
    return ini.ReadString(key, "<none>");
}

QStringList StaffFixture::rowCells(KvGrid* grid, int row, int from)
{
    return grid->rowTexts(row).mid(from);
}
