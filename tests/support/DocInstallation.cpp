#include "DocInstallation.h"

#include "TestPaths.h"
#include "storage/TXMLIniFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

DocInstallation::DocInstallation(const QString& edition)
{
    const QDir program(m_dir.path());
    program.mkpath(QStringLiteral("systemdata"));
    const QString source = kvtest::systemdata(edition) + QLatin1Char('/');
    for (const QString& name : {QStringLiteral("sys"), QStringLiteral("mst")}) {
        if (!QFile::copy(source + name, program.filePath(QStringLiteral("systemdata/") + name)))
            ADD_FAILURE() << "cannot copy " << (source + name).toStdString();
    }
    m_dm = std::make_unique<Tfrm_DataModule1>(program.filePath(QStringLiteral("KV_QX9")),
                                              program.filePath(QStringLiteral("Documents")));
}

DocInstallation::~DocInstallation() = default;

void DocInstallation::writeWorkingCopy(const QString& GyoshuType, const KeyValues& values)
{
    m_dm->KV_CreateEmptyXML(GyoshuType);
    TXMLIniFile xml(m_dm->TemporaryfilePath());
    xml.OpenNode(QStringLiteral("/"), true);
    for (const auto& [key, value] : values)
        xml.WriteString(key, value);
    xml.UpdateFile();
}

void DocInstallation::setMasterValues(const KeyValues& values)
{
    TXMLIniFile xml(m_dm->MasterfilePath());
    xml.OpenNode(QStringLiteral("/"), false);
    for (const auto& [key, value] : values)
        xml.WriteString(key, value);
    xml.UpdateFile();
}

void DocInstallation::setCategoryName(const QString& no, const QString& name)
{
    TXMLIniFile xml(m_dm->MasterfilePath());
    ASSERT_TRUE(xml.OpenNode(QStringLiteral("/GyoshuTypeList"), false));
    for (int i = 0; i < xml.ChildNodesCount(); ++i) {
        const TXMLIniFile::Node item = xml.ChildNodes(i);
        if (xml.ReadString(QStringLiteral("No"), QString(), item) == no) {
            xml.WriteString(QStringLiteral("Meisho"), name, item);
            xml.UpdateFile();
            return;
        }
    }
    ADD_FAILURE() << "no category " << no.toStdString();
}

void writeSubmissionFile(const QString& path, const QString& ShinseikikanNo,
                         const QString& GyoshuType, const KeyValues& values)
{
    TXMLIniFile xml(path);
    xml.OpenNode(QStringLiteral("/"), true);
    xml.WriteString(QStringLiteral("ShinseikikanNo"), ShinseikikanNo);
    xml.WriteString(QStringLiteral("Haifunendo"), QStringLiteral("2027"));
    xml.WriteString(QStringLiteral("GyoshuType"), GyoshuType);
    for (const auto& [key, value] : values)
        xml.WriteString(key, value);
    xml.UpdateFile();
}
