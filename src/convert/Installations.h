#pragma once

#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QString>

// One installation a conversion can read from or make an entry for: an edition's system
// settings and master lists.
struct Installation
{
    Edition edition = Edition::Velmar;
    QString folder;     // "velmar": the folder it was found in
    QString systemData; // its systemdata folder (sys, mst), ending with '/'
    QString agencyNo;   // ShinseikikanNo of its settings
    QString year;       // Haifunendo
    // What a data module of this installation is made with (see Tfrm_DataModule1):
    // the program it belongs to and, for an installed program, the edition folder.
    QString exeFilePath;
    QString editionArgument;

    QString masterPath() const { return systemData + QStringLiteral("mst"); }
    QString settingsPath() const { return systemData + QStringLiteral("sys"); }
    // "Quell町"
    QString agencyName() const;
    // Where its program keeps its user data (the drafts among them), as its data module
    // lays it out.
    QString userDataFolder() const;
    // The category's name in its master list ("物品・役務の提供").
    QString categoryName(GyoshuCategory category) const;
};

// The installations around a program, one per edition, each recognised by the agency
// number of its settings (the folder's name does not count):
//  - an installed program (cmake --install): every edition under <prefix>/share/kv_qx9/;
//  - a program folder (as run.sh lays out out/<edition>/): its own system data, and the
//    program folders beside it that hold system data (out/quell/, out/darnow/).
// Where two folders hold one edition, the program's own wins, then the first by name.
QList<Installation> findInstallations(const QString& exeFilePath);

// Every sub-folder of `parent` that holds systemdata/sys, as installations of programs
// in those folders (`installed`: the editions of an installed program, under its
// executable `exeFilePath`).
QList<Installation> installationsIn(const QString& parent, bool installed = false,
                                    const QString& exeFilePath = QString(),
                                    const QString& preferred = QString());

// The installation of an edition, or null.
const Installation* installationOf(const QList<Installation>& installations, Edition edition);

// "velmar", "quell", "darnow"; and back (nothing for another name).
QString editionKey(Edition edition);
bool editionFromKey(const QString& key, Edition* edition);
