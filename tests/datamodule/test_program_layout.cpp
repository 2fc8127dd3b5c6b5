// Where system data and user data live: beside the program, or for an installed program
// its read-only share folder and the user's data folder.
#include "shell/ProgramLayout.h"
#include "storage/Tfrm_DataModule1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Fixture with one temporary root. path() resolves names under it, and installEdition lays out an
// edition's systemdata folder, with sys and mst, under prefix/share/kv_qx9.
class ProgramLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

    QString path(const QString& rel) const { return m_root.path() + "/" + rel; }
    void installEdition(const QString& prefix, const QString& edition)
    {
        const QString sd = path(prefix + "/share/kv_qx9/" + edition + "/systemdata/");
        QDir().mkpath(sd);
        writeFile(sd + "sys");
        writeFile(sd + "mst");
    }
    // Writes an XML file with an empty root element.
    static void writeFile(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"shift-jis\"?><root/>");
    }

    QTemporaryDir m_root;
};

// Three rules decide each layout. A folder with its own systemdata, or one with no share tree
// beside it, is portable and keeps everything beside the executable. A bin folder next to
// share/kv_qx9 is installed: it reads the named edition, or velmar when the name is empty or not
// an edition, and writes under home/KV_QX9/<edition>/.
TEST_F(ProgramLayoutTest, EachLayoutPutsSystemAndUserDataWhereItBelongs)
{
    installEdition("usr", "velmar");
    installEdition("usr", "quell");
    QDir().mkpath(path("usr/bin"));
    QDir().mkpath(path("portable/systemdata"));
    // A program folder beside an installed tree keeps its own system data.
    QDir().mkpath(path("usr/bin2/systemdata"));
    QDir().mkpath(path("usr/share/kv_qx9/broken")); // no sys: not an edition
    const QString home = path("home");

    struct Case
    {
        QString exe;
        QString edition;
        bool installed;
        QString systemData; // relative to the root
        QString writable;   // relative to the root
    };
    const QList<Case> cases = {
        {"portable/KV_QX9", "", false, "portable/systemdata/", "portable/"},
        {"portable/KV_QX9", "quell", false, "portable/systemdata/", "portable/"},
        {"fresh/KV_QX9", "", false, "fresh/systemdata/", "fresh/"},
        {"usr/bin/KV_QX9", "quell", true, "usr/share/kv_qx9/quell/systemdata/",
         "home/KV_QX9/quell/"},
        {"usr/bin/KV_QX9", "", true, "usr/share/kv_qx9/velmar/systemdata/", "home/KV_QX9/velmar/"},
        {"usr/bin/KV_QX9", "broken", true, "usr/share/kv_qx9/velmar/systemdata/",
         "home/KV_QX9/velmar/"},
        {"usr/bin2/KV_QX9", "quell", false, "usr/bin2/systemdata/", "usr/bin2/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.exe + " " + c.edition).toStdString());
        // home is passed explicitly, so no case touches the real user folder.
        const ProgramLayout layout = ProgramLayout::For(path(c.exe), c.edition, home);
        EXPECT_EQ(layout.installed, c.installed);
        EXPECT_EQ(layout.systemDataFolder, path(c.systemData));
        EXPECT_EQ(layout.writableRoot, path(c.writable));
    }
    // Only folders holding sys count as editions, so broken is left out.
    EXPECT_EQ(ProgramLayout::InstalledEditions(path("usr/bin/KV_QX9")),
              QStringList({"velmar", "quell"}));
}

// An installed module reads sys and mst from its edition's share folder and writes only below
// home. Its log folder is created and holds at least one file after construction.
TEST_F(ProgramLayoutTest, InstalledDataModuleReadsTheShareFolderAndWritesOnlyInTheUsersFolder)
{
    installEdition("prefix", "velmar");
    installEdition("prefix", "darnow");
    QDir().mkpath(path("prefix/bin"));
    const QString home = path("home");

    Tfrm_DataModule1 dm(path("prefix/bin/KV_QX9"), path("docs"), "darnow", home);
    EXPECT_TRUE(dm.Installed());
    EXPECT_EQ(dm.InstalledEdition(), "darnow");
    EXPECT_EQ(dm.SystemfilePath(), path("prefix/share/kv_qx9/darnow/systemdata/sys"));
    EXPECT_EQ(dm.MasterfilePath(), path("prefix/share/kv_qx9/darnow/systemdata/mst"));
    // The postcode data is one file for every edition, beside their folders.
    EXPECT_EQ(dm.PostcodefilePath(), path("prefix/share/kv_qx9/postcodes.kvpc"));
    EXPECT_EQ(dm.TemporaryfilePath(), home + "/KV_QX9/darnow/UserData/tmp");
    EXPECT_EQ(dm.TemporarySavefilePath(), home + "/KV_QX9/darnow/UserData/tmpsave");
    EXPECT_TRUE(QFileInfo(dm.LogDataFolder()).isDir());
    EXPECT_TRUE(dm.LogDataFolder().startsWith(home));
    EXPECT_FALSE(QDir(dm.LogDataFolder()).entryList(QDir::Files).isEmpty());
    // Nothing laid out beside the executable or in the share folder.
    EXPECT_EQ(QDir(path("prefix/bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
    // The share folder still holds only the two installed files.
    EXPECT_EQ(QDir(path("prefix/share/kv_qx9/darnow/systemdata"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"mst", "sys"}));
}

// A portable folder the user cannot write to stays not installed and keeps its system data, but
// its writable root moves to home/KV_QX9/ followed by the folder's own name.
TEST_F(ProgramLayoutTest, ReadOnlyProgramFolderSendsUserDataToTheUsersFolder)
{
    // Permission bits do not stop root, so the folder would not really be read-only.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QDir().mkpath(path("shared/systemdata"));
    writeFile(path("shared/systemdata/sys"));
    writeFile(path("shared/systemdata/mst"));
    // Write permission is removed only for the For call and restored at once, so QTemporaryDir can
    // delete the tree afterwards.
    QFile::setPermissions(path("shared"), QFile::ReadOwner | QFile::ExeOwner);
    const ProgramLayout layout = ProgramLayout::For(path("shared/KV_QX9"), {}, path("home"));
    QFile::setPermissions(path("shared"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(layout.installed);
    EXPECT_EQ(layout.systemDataFolder, path("shared/systemdata/"));
    EXPECT_EQ(layout.writableRoot, path("home/KV_QX9/shared/"));
}

} // namespace
