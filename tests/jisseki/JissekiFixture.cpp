/*
 * Builds a throwaway program folder for one edition per test: the edition's sample sys and mst
 * files are copied into prog/systemdata, then the data module and a shown main window are created,
 * whose tables hold the four track record pages plus any the test adds through m_otherPages.
 * Entries pass between the pages and the working copy named by tmp(). newEntry creates an empty
 * entry there and reads it in, saveAll writes every page, and reloadAll reads them back. install
 * must run first, since the other methods dereference m_dm and m_window. The free helpers read a
 * saved file directly, so a test can set what the grid shows against what was written.
 */
#include "JissekiFixture.h"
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

QString editionFolder(Edition edition)
{
    // Darnow leaves the switch and reaches the return after it, so any value not listed also maps
    // to "darnow".
    switch (edition) {
    case Edition::Velmar:
        return QStringLiteral("velmar");
    case Edition::Quell:
        return QStringLiteral("quell");
    case Edition::Darnow:
        break;
    }
    return QStringLiteral("darnow");
}

EditionTables jissekiTables(Edition edition)
{
    // Only Velmar and Quell choose their own tables; any other edition gets Darnow's, the same
    // fallback editionFolder uses.
    EditionTables t = edition == Edition::Velmar  ? Tfrm_Main_Velmar_Ostrel::Tables()
                      : edition == Edition::Quell ? Tfrm_Main_Quell_Marsk::Tables()
                                                  : Tfrm_Main_Darnow_Marsk::Tables();
    addPageMakers(t, {PageId::Jisseki_Koji, PageId::Jisseki_Gyomu, PageId::Jisseki_Tatemono,
                      PageId::Jisseki_Buppin});
    return t;
}

void JissekiFixture::TearDown()
{
    // Released in the reverse of the order install builds them, with the window first and the
    // recorder last; the folder is deleted only after all three are gone.
    m_window.reset();
    m_dm.reset();
    m_messages.reset();
    QDir(m_dir.path()).removeRecursively();
}

void JissekiFixture::install(Edition edition)
{
    // ASSERT_TRUE returns from this void method on failure, so m_dm and m_window stay null and
    // later calls would dereference them.
    ASSERT_TRUE(m_dir.isValid());
    m_edition = edition;
    m_messages.reset(); // the one before gives its handler back first
    m_messages = std::make_unique<MessageRecorder>();
    // With m_dir at /tmp/X, the data module gets /tmp/X/prog/KV_QX9 and the documents folder
    // /tmp/X/docs.
    const QString prog = m_dir.path() + "/prog";
    ASSERT_TRUE(QDir().mkpath(prog + "/systemdata"));
    const QString sample =
        kvtest::sourcePath() + "/data/" + editionFolder(edition) + "/systemdata/";
    ASSERT_TRUE(QFile::copy(sample + "sys", prog + "/systemdata/sys"));
    ASSERT_TRUE(QFile::copy(sample + "mst", prog + "/systemdata/mst"));
    m_dm = std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", m_dir.path() + "/docs");
    EditionTables tables = jissekiTables(edition);
    // The hook runs after the track record pages are added and before the window is built, so its
    // pages exist from construction.
    if (m_otherPages)
        m_otherPages(tables);
    m_window = std::make_unique<TMainFrame>(tables);
    // A fixed size keeps the page layout the same on every run, and making the window active lets
    // focus move during the test.
    m_window->resize(1100, 800);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
}

void JissekiFixture::newEntry(GyoshuCategory category)
{
    // The empty entry is written to the working copy first, then every page reads it; a false
    // result from reading fails the test.
    m_dm->KV_CreateEmptyXML(gyoshuCode(category));
    ASSERT_TRUE(m_window->XMLINI_ReadAll(tmp()));
}

void JissekiFixture::saveAll()
{
    ASSERT_TRUE(m_window->XMLINI_WriteAll(tmp()));
}

void JissekiFixture::reloadAll()
{
    ASSERT_TRUE(m_window->XMLINI_ReadAll(tmp()));
}

JissekiPage* JissekiFixture::page(GyoshuCategory category) const
{
    // The name is "tbshtJisseki_" plus the category word; the cast gives null when no page has
    // that name or it is not a JissekiPage.
    return qobject_cast<JissekiPage*>(
        m_window->pageNamed(QStringLiteral("tbshtJisseki_") + categoryWord(category)));
}

QList<QStringList> gridRows(const KvGrid* grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList texts = grid->rowTexts(r);
        // Column 1 is dropped from every row, so index 1 of the result is the grid's column 2.
        texts.removeAt(1);
        rows.append(texts);
    }
    return rows;
}

QString fileValue(const QString& path, const QString& node, int item, const QString& key,
                  QString* type)
{
    TXMLIniFile ini(path);
    if (!ini.OpenNode(node, false))
        return QStringLiteral("<none>");
    TXMLIniFile::Node parent = ini.CurrentNode();
    if (item >= 0) {
        // item counts from zero among the Item children: item 2 takes the first Item, then steps
        // two siblings along. A negative item reads the key on the node itself.
        parent = parent.child("Item");
        for (int i = 0; i < item && parent; ++i)
            parent = parent.next_sibling("Item");
        if (!parent)
            return QStringLiteral("<none>");
    }
    if (!ini.ValueExists(key, parent))
        return QStringLiteral("<none>");
    if (type)
        *type = QString::number(int(ini.GetNodeType(key, parent)));
    return ini.ReadString(key, QString(), parent);
}

int fileItemCount(const QString& path, const QString& listPath)
{
    TXMLIniFile ini(path);
    // -1 separates a missing list from an existing list with no Item children, which counts 0.
    if (!ini.OpenNode(listPath, false))
        return -1;
    int count = 0;
    for (auto n = ini.CurrentNode().child("Item"); n; n = n.next_sibling("Item"))
        ++count;
    return count;
}
