#pragma once

#include <QString>
#include <QStringList>

// Where the program's files live. Two layouts:
//  - portable (a program folder as run.sh lays it out): the system data beside the
//    executable in systemdata/, the user data beside it too while the folder can be
//    written, else in the user's data folder;
//  - installed (cmake --install): the executable in <prefix>/bin, the system data of
//    each edition read-only in <prefix>/share/kv_qx9/<edition>/systemdata, the user
//    data of each edition in the user's data folder.
// Paths of folders end with '/'.
struct ProgramLayout
{
    QString programFolder;    // the executable's folder
    QString systemDataFolder; // sys and mst
    QString writableRoot;     // holds UserData, UpdateFiles and the system data's temp
    QString edition;          // the installed edition chosen; empty when portable
    bool installed = false;

    // edition: the folder name of an installed edition ("velmar"); empty or unknown
    // takes the first one installed. userDataHome: the user's data folder (default the
    // platform's, e.g. ~/.local/share).
    static ProgramLayout For(const QString& exeFilePath, const QString& edition = QString(),
                             const QString& userDataHome = QString());

    // <prefix>/share/kv_qx9/ for an executable in <prefix>/bin, or an empty text when
    // the executable is not installed that way.
    static QString InstalledDataFolder(const QString& exeFilePath);
    // The editions installed there, the known ones first in their usual order.
    static QStringList InstalledEditions(const QString& exeFilePath);
    // The installed edition's system data folder, or an empty text.
    static QString InstalledSystemData(const QString& exeFilePath, const QString& edition);
};
