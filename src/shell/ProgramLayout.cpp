#include "shell/ProgramLayout.h"

#include "shell/LocalFunc.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The data folder relative to the installed executable, from the build's install dirs.
#ifndef KV_INSTALL_DATA_FROM_BIN
#define KV_INSTALL_DATA_FROM_BIN "../share/kv_qx9"
#endif

const QStringList kKnownEditions = {QStringLiteral("velmar"), QStringLiteral("quell"),
                                    QStringLiteral("darnow")};

QString userDataBase(const QString& userDataHome)
{
    const QString home = userDataHome.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             : userDataHome;
    return IncludeTrailingSeparator(QDir::cleanPath(home)) + QStringLiteral("KV_QX9/");
}

// A folder we may lay our user data out in: it exists and can be written, or it can
// be created.
bool canWriteIn(const QString& folder)
{
    QString path = QDir::cleanPath(folder);
    // A folder not there yet is made by the data module: its nearest existing
    // ancestor decides.
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return false;
        path = parent;
    }
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

QString ProgramLayout::InstalledDataFolder(const QString& exeFilePath)
{
    const QString bin = QFileInfo(exeFilePath).absolutePath();
    const QString data =
        QDir::cleanPath(bin + QLatin1Char('/') + QStringLiteral(KV_INSTALL_DATA_FROM_BIN));
    return QFileInfo(data).isDir() ? IncludeTrailingSeparator(data) : QString();
}

QStringList ProgramLayout::InstalledEditions(const QString& exeFilePath)
{
    const QString data = InstalledDataFolder(exeFilePath);
    if (data.isEmpty())
        return {};
    QStringList found;
    QStringList present = QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& known : kKnownEditions)
        if (present.removeAll(known) > 0)
            found << known;
    found += present;
    // Only folders that really hold an installation.
    QStringList out;
    for (const QString& edition : found)
        if (QFileInfo::exists(data + edition + QStringLiteral("/systemdata/sys")))
            out << edition;
    return out;
}

QString ProgramLayout::InstalledSystemData(const QString& exeFilePath, const QString& edition)
{
    if (!InstalledEditions(exeFilePath).contains(edition))
        return QString();
    return InstalledDataFolder(exeFilePath) + edition + QStringLiteral("/systemdata/");
}

ProgramLayout ProgramLayout::For(const QString& exeFilePath, const QString& edition,
                                 const QString& userDataHome)
{
    ProgramLayout layout;
    layout.programFolder = IncludeTrailingSeparator(QFileInfo(exeFilePath).absolutePath());
    const QString portableSystemData = layout.programFolder + QStringLiteral("systemdata/");
    const QStringList installed = InstalledEditions(exeFilePath);

    // A systemdata folder beside the executable always wins, so a program folder laid
    // out by hand (or by run.sh) next to an installed one behaves as it always has.
    if (QFileInfo(portableSystemData).isDir() || installed.isEmpty()) {
        layout.systemDataFolder = portableSystemData;
        if (canWriteIn(layout.programFolder)) {
            layout.writableRoot = layout.programFolder;
        } else {
            // A program folder we may not write (a shared or read-only copy): the user
            // data of its own under the folder's name.
            const QString name = QFileInfo(QDir::cleanPath(layout.programFolder)).fileName();
            layout.writableRoot = userDataBase(userDataHome) +
                                  (name.isEmpty() ? QStringLiteral("program") : name) +
                                  QLatin1Char('/');
        }
        return layout;
    }

    layout.installed = true;
    layout.edition = installed.contains(edition) ? edition : installed.first();
    layout.systemDataFolder = InstalledSystemData(exeFilePath, layout.edition);
    layout.writableRoot = userDataBase(userDataHome) + layout.edition + QLatin1Char('/');
    return layout;
}
