// The committed construction entries are the generator's output and files the program accepts.
#include "KojiEntry.h"
#include "storage/TXMLIniFile.h"
#include "support/DocInstallation.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the whole file, or an empty array when the file can't be opened, so a missing fixture
// shows up as empty bytes rather than an error.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One committed fixture: its path below tests/, the generator function that writes it, and the two
// list sizes that differ between the full and the maximal entry.
struct FixtureCase
{
    const char* path; // below tests/
    void (*write)(const QString&);
    int works;
    int staff;
};

// Kept in the order full, then maximal, because the regeneration hint below builds the generator's
// two arguments from indexes 0 and 1.
const FixtureCase kFixtures[] = {
    {"velmardocs_koji/fixtures/velmar_koji_full.qx9", writeFullKojiEntry, 21, 35},
    {"velmardocs_koji/fixtures/velmar_koji_maximal.qx9", writeMaximalKojiEntry, 29, 31},
};

} // namespace

// Each fixture is written fresh into a temporary directory and compared byte for byte, so any
// change in the generator's output fails until the committed files are regenerated.
TEST(KojiFixture, CommittedFilesAreWhatTheGeneratorWrites)
{
    for (const FixtureCase& f : kFixtures) {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.qx9"));
        f.write(fresh);
        const QByteArray committed = bytesOf(kvtest::fixture(QString::fromUtf8(f.path)));
        ASSERT_FALSE(committed.isEmpty()) << "missing " << f.path;
        EXPECT_TRUE(bytesOf(fresh) == committed)
            << "regenerate with: velmardocs_koji_fixture tests/" << kFixtures[0].path << " tests/"
            << kFixtures[1].path;
    }
}

// Opens each committed file the way a velmar installation does and checks that it passes the file
// check and has the expected type string.
TEST(KojiFixture, PassTheFileCheckOfAVelmarInstallation)
{
    for (const FixtureCase& f : kFixtures) {
        DocInstallation install(QStringLiteral("velmar"));
        EXPECT_TRUE(install.dm().KV_IsQX9XML(kvtest::fixture(QString::fromUtf8(f.path)), false))
            << f.path;
        EXPECT_EQ(install.dm().FGyoshuType, QStringLiteral("0100000000")) << f.path;

        // Every list the construction documents read is there and filled.
        TXMLIniFile xml(kvtest::fixture(QString::fromUtf8(f.path)));
        // Only the works and staff lists take their sizes from the fixture; the other two lists
        // are expected to hold 29 and 30 items in both files.
        const struct
        {
            const char* list;
            int items;
        } lists[] = {{"/KeishinJoho/KeishinList", 29},
                     {"/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", f.works},
                     {"/GijutsushokuinsokatsuJoho_Koji/GijutsushokuinsokatsuList_Koji", 30},
                     {"/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji", f.staff}};
        for (const auto& l : lists) {
            // ASSERT ends the test at the first list that can't be opened, so ChildNodesCount is
            // only read after a successful OpenNode.
            ASSERT_TRUE(xml.OpenNode(QString::fromLatin1(l.list), false)) << f.path << l.list;
            EXPECT_EQ(xml.ChildNodesCount(), l.items) << f.path << l.list;
        }
    }
}
