// The committed Darnow entries are the generator's output and files a Darnow installation
// accepts (the layout check over every fixture renders them).
#include "darnowdocs_entry/DarnowEntry.h"
#include "support/DocInstallation.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads a whole file. A file that cannot be opened gives an empty array, which the test reports as
// missing rather than as a byte mismatch.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(DarnowFixture, CommittedFilesAreWhatTheGeneratorWritesAndAreAccepted)
{
    // The fresh entries are written here, so the comparison never touches the committed files. The
    // directory and its contents go away with this object.
    QTemporaryDir dir;
    const struct
    {
        DarnowEntryKind kind;
        const char* name;
    } kinds[] = {{DarnowEntryKind::Koji, "koji"},
                 {DarnowEntryKind::Gyomu, "gyomu"},
                 {DarnowEntryKind::Buppin, "buppin"}};
    // One installation checks all six files. The test expects its data module's FGyoshuType to
    // hold the category of the file that KV_IsQX9XML has just checked.
    DocInstallation install(QStringLiteral("darnow"));
    for (const auto& k : kinds) {
        for (const bool maximal : {false, true}) {
            // Example: Gyomu with maximal gives "darnow_gyomu_max.qx9", and without it
            // "darnow_gyomu.qx9".
            const QString name =
                QStringLiteral("darnow_%1%2.qx9")
                    .arg(QString::fromLatin1(k.name), maximal ? QStringLiteral("_max") : QString());
            const QString committed = kvtest::fixture(u"darnowdocs_entry/fixtures/") + name;
            const QString fresh = dir.filePath(name);
            writeDarnowEntry(fresh, {k.kind, maximal});
            const QByteArray bytes = bytesOf(committed);
            ASSERT_FALSE(bytes.isEmpty()) << "missing " << committed.toStdString();
            // The comparison is byte for byte, so any change in the generator's values or element
            // order fails here until the committed files are rewritten with the named tool.
            EXPECT_TRUE(bytesOf(fresh) == bytes)
                << "regenerate with: darnowdocs_fixture tests/darnowdocs_entry/fixtures";
            EXPECT_TRUE(install.dm().KV_IsQX9XML(committed, false)) << name.toStdString();
            EXPECT_EQ(install.dm().FGyoshuType, darnowGyoshuType(k.kind));
        }
    }
}
