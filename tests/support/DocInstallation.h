#pragma once

#include "storage/Tfrm_DataModule1.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <memory>

using KeyValues = QList<QPair<QString, QString>>;

// A throw-away installation of one edition ("velmar", "quell", "darnow"): the sample
// sys and mst copied into a temporary program folder, and the data module laid out
// there, so a test owns its working copy, master list and work database.
class DocInstallation
{
public:
    explicit DocInstallation(const QString& edition);
    ~DocInstallation();

    Tfrm_DataModule1& dm() { return *m_dm; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A fresh working copy of the category with these root values.
    void writeWorkingCopy(const QString& GyoshuType, const KeyValues& values);
    // Changes root values of the master list.
    void setMasterValues(const KeyValues& values);
    // Changes the Meisho of the master's /GyoshuTypeList item whose No is `no`.
    void setCategoryName(const QString& no, const QString& name);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Tfrm_DataModule1> m_dm;
};

// A submission data file of an edition with these root values (header keys included).
void writeSubmissionFile(const QString& path, const QString& ShinseikikanNo,
                         const QString& GyoshuType, const KeyValues& values);
