/*
 * Sets up the data module a tool command works against. With no folder it uses the default data
 * module. With a folder it needs that folder's sys file, copies sys and mst (mst only when
 * present) into systemdata of a new temporary program folder, and gives the data module a program
 * path there. The data module's folders are therefore made inside the temporary folder, which is
 * removed with the installation.
 */
#include "tool/ToolInstallation.h"

#include "shell/KvError.h"
#include "shell/LocalFunc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ToolInstallation::ToolInstallation(const QString& systemdataFolder)
{
    if (systemdataFolder.isEmpty()) {
        m_dataModule = std::make_unique<Tfrm_DataModule1>();
        return;
    }
    const QString sys = QDir(systemdataFolder).filePath(QStringLiteral("sys"));
    if (!QFileInfo::exists(sys))
        throw KvError(QStringLiteral("システムファイルが見つかりません: ") + sys);
    m_programFolder = std::make_unique<QTemporaryDir>();
    if (!m_programFolder->isValid())
        throw KvError(QStringLiteral("作業フォルダを作成できません: ") +
                      m_programFolder->errorString());
    const QDir program(m_programFolder->path());
    program.mkpath(QStringLiteral("systemdata"));
    for (const QString& name : {QStringLiteral("sys"), QStringLiteral("mst")}) {
        const QString from = QDir(systemdataFolder).filePath(name);
        if (QFileInfo::exists(from) &&
            !QFile::copy(from, program.filePath(QStringLiteral("systemdata/") + name)))
            throw KvError(QStringLiteral("ファイルをコピーできません: ") + from);
    }
    // The executable name is placed inside the temporary folder, as if the tool were installed
    // there.
    const QString exe =
        program.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    m_dataModule =
        std::make_unique<Tfrm_DataModule1>(exe, program.filePath(QStringLiteral("Documents")));
}

ToolInstallation::~ToolInstallation() = default;

QString ToolInstallation::takeSystemdataOption(QStringList& arguments, bool* ok)
{
    *ok = true;
    // Only the first --systemdata is taken, e.g. [check, f, --systemdata, d] becomes [check, f]
    // and returns d.
    const int at = arguments.indexOf(QStringLiteral("--systemdata"));
    if (at < 0)
        return QString();
    if (at + 1 >= arguments.size()) {
        *ok = false;
        return QString();
    }
    const QString folder = arguments.at(at + 1);
    arguments.remove(at, 2);
    return folder;
}
