// The committed construction entry is the generator's output and a file the program accepts.
#include "DocInstallation.h"
#include "KojiEntry.h"
#include "TXMLIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(KojiFixture, CommittedFileIsWhatTheGeneratorWrites)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.qx9"));
    writeFullKojiEntry(fresh);
    const QByteArray committed = bytesOf(QStringLiteral(KOJI_FIXTURE));
    ASSERT_FALSE(committed.isEmpty()) << "missing " KOJI_FIXTURE;
    EXPECT_TRUE(bytesOf(fresh) == committed)
        << "regenerate with: velmardocs_koji_fixture " KOJI_FIXTURE;
}

TEST(KojiFixture, PassesTheFileCheckOfAVelmarInstallation)
{
    DocInstallation install(QStringLiteral("velmar"));
    EXPECT_TRUE(install.dm().KV_IsQX9XML(QStringLiteral(KOJI_FIXTURE), false));
    EXPECT_EQ(install.dm().FGyoshuType, QStringLiteral("0100000000"));

    // Every list the construction documents read is there and filled.
    TXMLIniFile xml(QStringLiteral(KOJI_FIXTURE));
    const struct
    {
        const char* list;
        int items;
    } lists[] = {{"/KeishinJoho/KeishinList", 29},
                 {"/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", 21},
                 {"/GijutsushokuinsokatsuJoho_Koji/GijutsushokuinsokatsuList_Koji", 30},
                 {"/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji", 35}};
    for (const auto& l : lists) {
        ASSERT_TRUE(xml.OpenNode(QString::fromLatin1(l.list), false)) << l.list;
        EXPECT_EQ(xml.ChildNodesCount(), l.items) << l.list;
    }
}
