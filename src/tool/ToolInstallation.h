#pragma once

#include "storage/Tfrm_DataModule1.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// The installation a subcommand works against: by default the one the tool is installed
// in (its own folder), or the systemdata folder named by --systemdata. For the latter the
// data module runs in a private temporary program folder holding copies of that folder's
// sys and mst, so that checking a file never lays out folders next to someone's data.
class ToolInstallation
{
public:
    // Throws KvError when the folder has no settings file.
    explicit ToolInstallation(const QString& systemdataFolder = QString());
    ~ToolInstallation();

    Tfrm_DataModule1& dataModule() { return *m_dataModule; }

    // Takes "--systemdata DIR" out of the arguments; returns DIR or an empty text.
    // Sets *ok to false when the option has no value.
    static QString takeSystemdataOption(QStringList& arguments, bool* ok);

private:
    std::unique_ptr<QTemporaryDir> m_programFolder;
    std::unique_ptr<Tfrm_DataModule1> m_dataModule;
};
