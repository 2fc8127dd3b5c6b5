#include "storage/Tfrm_DataModule1.h"

#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/Messages.h"
#include "shell/ProgramLayout.h"
#include "storage/TXMLIniFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

Tfrm_DataModule1* g_dataModule = nullptr;

#ifdef Q_OS_WIN
const QString kExeSuffix = QStringLiteral(".exe");
#else
const QString kExeSuffix;
#endif

} // namespace

Tfrm_DataModule1* DataModule1()
{
    return g_dataModule;
}

QString Tfrm_DataModule1::SubSystemIDFor(const QString& exeFilePath)
{
    QString name = QFileInfo(exeFilePath).fileName();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    if (name == QLatin1String("KV_ShinseiStart"))
        return QStringLiteral("A");
    if (name == QLatin1String("KV_QX9"))
        return QStringLiteral("B");
    if (name == QLatin1String("KV_QX9Tool"))
        return QStringLiteral("X");
    return QStringLiteral("C");
}

Tfrm_DataModule1::Tfrm_DataModule1(const QString& exeFilePath, const QString& documentsFolder,
                                   const QString& edition, const QString& userDataHome)
{
    const QString exe = exeFilePath.isEmpty() ? GetExeFilePath() : exeFilePath;
    m_subSystemID = SubSystemIDFor(exe);

    // A folder that cannot be created is left to fail later, where it is used. An
    // installed program only reads its system data; everything it writes goes below
    // the layout's writable root. The tool lays out nothing: it only reads an
    // installation, and keeps its log where the program's folders already are (never
    // making a missing home folder or the user data of an edition never started).
    const ProgramLayout layout = ProgramLayout::For(exe, edition, userDataHome);
    const bool laysOut = m_subSystemID != QLatin1String("X");
    m_installed = layout.installed;
    m_installedEdition = layout.edition;
    m_programFolder = layout.programFolder;
    m_systemDataFolder = layout.systemDataFolder;
    m_tempDataFolder = layout.writableRoot + QStringLiteral("systemdata/temp/");
    if (laysOut) {
        if (!m_installed)
            ForceFolder(m_systemDataFolder);
        ForceFolder(m_tempDataFolder);
    }

    m_userDataFolder = layout.writableRoot + QStringLiteral("UserData/");
    m_logDataFolder = m_userDataFolder + QStringLiteral("Log/");
    if (laysOut || QFileInfo(layout.writableRoot).isDir()) {
        ForceFolder(m_userDataFolder);
        ForceFolder(m_logDataFolder);
    }

    m_packageFolder = layout.writableRoot + QStringLiteral("UpdateFiles/");
    m_packageWorkFolder = m_packageFolder + QStringLiteral("work/");
    m_packageReleaseFolder = m_packageFolder + QStringLiteral("Release/");
    if (laysOut) {
        ForceFolder(m_packageWorkFolder);
        ForceFolder(m_packageReleaseFolder);
    }

    m_systemfilePath = m_systemDataFolder + QStringLiteral("sys");
    m_masterfilePath = m_systemDataFolder + QStringLiteral("mst");
    // Japan Post's postcodes, compiled at build time: beside the program in a program
    // folder, beside the editions' data (share/kv_qx9/) when installed.
    m_postcodefilePath = m_installed
                             ? QDir::cleanPath(m_systemDataFolder + QStringLiteral("../../") +
                                               QLatin1String(kPostcodeFile))
                             : m_programFolder + QLatin1String(kPostcodeFile);
    m_temporaryfilePath = m_userDataFolder + QStringLiteral("tmp");
    m_temporarySavefilePath = m_userDataFolder + QStringLiteral("tmpsave");
    m_mainfilePath = m_programFolder + QStringLiteral("KV_QX9") + kExeSuffix;
    m_updaterExeName = m_programFolder + QStringLiteral("KV_ShinseiStart") + kExeSuffix;
    m_workSystemfilePath = m_packageWorkFolder + QStringLiteral("sys");
    m_workMasterfilePath = m_packageWorkFolder + QStringLiteral("mst");

    // A missing master file is created here as an empty document (by the program only).
    QString agencyName;
    if (laysOut || QFileInfo::exists(m_masterfilePath)) {
        TXMLIniFile master(m_masterfilePath);
        master.OpenNode(QStringLiteral("/"), true);
        agencyName = master.ReadString(QStringLiteral("ShinseikikanMei"), QString());
        master.CloseNode();
    }
    // The agency name comes from a file: it may name one folder and nothing more.
    const QString agencyFolder = SafePathComponent(agencyName);
    const QString documents = documentsFolder.isEmpty() ? GetKnownFolder(3, true)
                                                        : IncludeTrailingSeparator(documentsFolder);
    // Made by the program when it saves there, not here: the tool and a program that
    // never saves have no business in the user's documents.
    m_qx9DataFolder = documents + QStringLiteral("Tesmora");
    if (!agencyFolder.isEmpty())
        m_qx9DataFolder += QLatin1Char('/') + agencyFolder;

    m_logger = std::make_unique<TFileLogger>();
    try {
        m_logger->Open(m_logDataFolder + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                       m_subSystemID + QStringLiteral(".log"));
    } catch (const KvError&) {
        // The tool is run from installations it may not write to (a shared or read-only
        // program folder); it then works without a log rather than refusing every command.
        if (m_subSystemID != QLatin1String("X"))
            throw;
        m_logger.reset();
    }
    log(QStringLiteral("#################### APP START ####################"));
    log(QStringLiteral("Tfrm_DataModule1.DataModuleCreate 初期化完了"));
    log(QStringLiteral("SQLite3.dll Version ") + WorkDatabase::LibraryVersion());

    m_sqliteDB = std::make_unique<WorkDatabase>(QStringLiteral(":memory:"),
                                                [this](const QString& message) { log(message); });
    m_sqliteDB->CreateWorkTables();

    g_dataModule = this;
}

Tfrm_DataModule1::~Tfrm_DataModule1()
{
    if (g_dataModule == this)
        g_dataModule = nullptr;
    try {
        try {
            log(QStringLiteral("Tfrm_DataModule1.DataModuleDestroy クラス解放"));
        } catch (...) {
        }
        if (m_sqliteDB) {
            m_sqliteDB.reset();
            log(QStringLiteral("SQLiteDB解放"));
        }
        if (m_logger) {
            try {
                log(QStringLiteral("ロガー解放中"));
            } catch (...) {
            }
            m_logger.reset();
        }
    } catch (const std::exception& e) {
        kvmsg::error(kvErrorText(e), QStringLiteral("Error"));
    } catch (...) {
        kvmsg::error(QStringLiteral("不明なエラーが発生しました"), QStringLiteral("Error"));
    }
}

void Tfrm_DataModule1::log(const QString& message)
{
    if (m_logger)
        m_logger->Report(message);
}
