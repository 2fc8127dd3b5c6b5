#pragma once

#include "shell/TFileLogger.h"
#include "storage/WorkDatabase.h"

#include <QString>
#include <memory>

class TXMLIniFile;

// The program's one non-visual object: folders and file paths beside the executable
// and in the user's documents, the daily log, the work database, the wizard's shared
// state and the submission-file routines. Created once at start-up; every part of the
// program reaches it through DataModule1().
class Tfrm_DataModule1
{
public:
    // Lays out the folders, opens the daily log and creates the work database.
    // exeFilePath and documentsFolder default to the running executable and the
    // user's documents folder; tests pass their own. Where system and user data live
    // follows ProgramLayout: `edition` picks the edition of an installed program,
    // userDataHome stands in for the user's data folder. Errors while reading the
    // master file, opening the log or creating the work tables are raised as KvError.
    explicit Tfrm_DataModule1(const QString& exeFilePath = QString(),
                              const QString& documentsFolder = QString(),
                              const QString& edition = QString(),
                              const QString& userDataHome = QString());
    ~Tfrm_DataModule1();
    Tfrm_DataModule1(const Tfrm_DataModule1&) = delete;
    Tfrm_DataModule1& operator=(const Tfrm_DataModule1&) = delete;

    // "A" launcher, "B" this program, "X" the tool, "C" any other executable name.
    // A trailing ".exe" is ignored so that the names match on every platform.
    static QString SubSystemIDFor(const QString& exeFilePath);

    // Folders end with '/', except QX9DataFolder, which never does.
    const QString& SubSystemID() const { return m_subSystemID; }
    const QString& ProgramFolder() const { return m_programFolder; }
    // Installed with cmake --install (system data under share/, user data in the
    // user's folder), and the edition folder chosen there.
    bool Installed() const { return m_installed; }
    const QString& InstalledEdition() const { return m_installedEdition; }
    const QString& SystemDataFolder() const { return m_systemDataFolder; }
    const QString& TempDataFolder() const { return m_tempDataFolder; }
    const QString& UserDataFolder() const { return m_userDataFolder; }
    const QString& LogDataFolder() const { return m_logDataFolder; }
    const QString& PackageFolder() const { return m_packageFolder; }
    const QString& PackageWorkFolder() const { return m_packageWorkFolder; }
    const QString& PackageReleaseFolder() const { return m_packageReleaseFolder; }
    const QString& SystemfilePath() const { return m_systemfilePath; }
    const QString& MasterfilePath() const { return m_masterfilePath; }
    // The compiled postcode data (PostcodeBook); the file may be missing.
    const QString& PostcodefilePath() const { return m_postcodefilePath; }
    static constexpr const char* kPostcodeFile = "postcodes.kvpc";
    const QString& TemporaryfilePath() const { return m_temporaryfilePath; }
    const QString& TemporarySavefilePath() const { return m_temporarySavefilePath; }
    // The wizard works in the working copy it has claimed (WorkingCopyClaim), which is
    // another file than "tmp" while another running program holds that one.
    void SetTemporaryfilePath(const QString& path) { m_temporaryfilePath = path; }
    const QString& MainfilePath() const { return m_mainfilePath; }
    const QString& UpdaterExeName() const { return m_updaterExeName; }
    const QString& WorkSystemfilePath() const { return m_workSystemfilePath; }
    const QString& WorkMasterfilePath() const { return m_workMasterfilePath; }
    const QString& QX9DataFolder() const { return m_qx9DataFolder; }

    TFileLogger* AFileLogger() const { return m_logger.get(); }
    WorkDatabase* SQLiteDB() const { return m_sqliteDB.get(); }

    // The wizard's shared state.
    QString FShinseikikanNo_Sys;
    QString FShinseikikanNo_File;
    QString FHaifunendo_Sys;
    QString FHaifunendo_File;
    QString FGyoshuType;
    int FTabPosition = 0;
    int FOperationMode = 0; // 0 new, 1 resumed, 2 correction, 4 printing from a file
    int FDairininFlag = 0;
    int FISMSPMarkFlag = 0;
    int FRingyoJigyotaiFlag = 0;

    // Submission data file routines.

    // Replaces the working copy (TemporaryfilePath) with a fresh file holding only the
    // header keys for GyoshuType. Failures are raised as KvError.
    void KV_CreateEmptyXML(const QString& GyoshuType);
    // Checks a submission data file against the system settings and records its
    // header (agency number, year, category, page position). Missing files and a
    // malformed header are raised as KvError; another municipality or year gives false
    // (with a "確認" box when MessageFlag is set).
    bool KV_IsQX9XML(TXMLIniFile& xml, bool MessageFlag);
    bool KV_IsQX9XML(const QString& APath, bool MessageFlag);
    // "Velmar市", "Darnow町", "Quell町", or "未対応の申請先".
    static QString KV_ShinseikikanNo2Name(const QString& ShinseikikanNo);
    // Lookup in a list section: DstField of the first item whose tgtField equals
    // tgtData, as the DOM holds the texts; empty when there is none. Errors are shown
    // in a box and give an empty result. The store form leaves the store at XPath.
    QString KV_XMLDataSearch(const QString& APath, const QString& XPath, const QString& tgtField,
                             const QString& tgtData, const QString& DstField);
    QString KV_XMLDataSearch(TXMLIniFile& xml, const QString& XPath, const QString& tgtField,
                             const QString& tgtData, const QString& DstField);

private:
    void readSystemSettings();
    bool checkHeader(TXMLIniFile& xml, bool MessageFlag);
    static QString searchList(TXMLIniFile& xml, const QString& XPath, const QString& tgtField,
                              const QString& tgtData, const QString& DstField);
    void log(const QString& message);

    QString m_subSystemID;
    QString m_programFolder;
    bool m_installed = false;
    QString m_installedEdition;
    QString m_systemDataFolder;
    QString m_tempDataFolder;
    QString m_userDataFolder;
    QString m_logDataFolder;
    QString m_packageFolder;
    QString m_packageWorkFolder;
    QString m_packageReleaseFolder;
    QString m_systemfilePath;
    QString m_masterfilePath;
    QString m_temporaryfilePath;
    QString m_temporarySavefilePath;
    QString m_mainfilePath;
    QString m_updaterExeName;
    QString m_workSystemfilePath;
    QString m_workMasterfilePath;
    QString m_postcodefilePath;
    QString m_qx9DataFolder;

    std::unique_ptr<TFileLogger> m_logger;
    std::unique_ptr<WorkDatabase> m_sqliteDB;
};

// The process-wide data module: set when one has been fully created, cleared when it
// is destroyed; null outside that span.
Tfrm_DataModule1* DataModule1();
