// Which installations a program can make entries for: the editions of an installed
// program, or the program folders beside a program folder, each known by its agency
// number.
#include "convert/Installations.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void layOut(const QString& folder, const QString& edition)
{
    QDir().mkpath(folder + "/systemdata");
    for (const QString& f : {QStringLiteral("sys"), QStringLiteral("mst")})
        QFile::copy(kvtest::sourcePath(u"data/%1/systemdata/%2").arg(edition, f),
                    folder + "/systemdata/" + f);
}

QStringList editionsOf(const QList<Installation>& found)
{
    QStringList out;
    for (const Installation& in : found)
        out << editionKey(in.edition) + ":" + in.folder;
    return out;
}

TEST(Installations, AProgramFolderFindsTheProgramFoldersBesideIt)
{
    QTemporaryDir dir;
    layOut(dir.filePath("out/velmar"), "velmar");
    layOut(dir.filePath("out/quell"), "quell");
    // Known by its settings, not by its name; a folder without settings is no installation.
    layOut(dir.filePath("out/other"), "darnow");
    QDir().mkpath(dir.filePath("out/empty"));
    const QList<Installation> found = findInstallations(dir.filePath("out/quell/KV_QX9"));
    EXPECT_EQ(editionsOf(found), (QStringList{"velmar:velmar", "quell:quell", "darnow:other"}));
    const Installation* darnow = installationOf(found, Edition::Darnow);
    ASSERT_TRUE(darnow);
    EXPECT_EQ(darnow->agencyName(), QStringLiteral("Darnow町"));
    EXPECT_EQ(darnow->exeFilePath, dir.filePath("out/other/KV_QX9"));
    EXPECT_TRUE(darnow->editionArgument.isEmpty());

    // A copy of the program's edition beside it does not replace its own.
    layOut(dir.filePath("out/a-quell-copy"), "quell");
    const Installation* quell =
        installationOf(findInstallations(dir.filePath("out/quell/KV_QX9")), Edition::Quell);
    ASSERT_TRUE(quell);
    EXPECT_EQ(quell->folder, "quell");
}

TEST(Installations, AnInstalledProgramFindsEveryInstalledEdition)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("bin"));
    for (const QString& edition :
         {QStringLiteral("velmar"), QStringLiteral("quell"), QStringLiteral("darnow")})
        layOut(dir.filePath("share/kv_qx9/") + edition, edition);
    const QString exe = dir.filePath("bin/KV_QX9");
    const QList<Installation> found = findInstallations(exe);
    EXPECT_EQ(editionsOf(found), (QStringList{"velmar:velmar", "quell:quell", "darnow:darnow"}));
    for (const Installation& in : found) {
        EXPECT_EQ(in.exeFilePath, exe);
        EXPECT_EQ(in.editionArgument, in.folder);
    }
}

} // namespace
