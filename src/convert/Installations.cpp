/*
 * Finds the installations around a program by scanning the sub-folders of one parent folder for
 * systemdata/sys, reading each one's agency number and year, and keeping a folder only when that
 * agency number names an edition. installationsIn puts the preferred folder first, keeps the first
 * installation found for each edition, records what its data module is made with, then sorts by
 * edition. findInstallations picks the parent folder from the program layout. The Installation
 * methods read its master list or ask its data module, and editionKey and editionFromKey map an
 * edition to its lower-case name and back.
 */
#include "convert/Installations.h"

#include "convert/ReadOnlyStore.h"
#include "documents/DocTypes.h"
#include "shell/ProgramLayout.h"
#include "storage/FileKeys.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The executable each program folder holds when the program is not installed.
const QString kProgram = QStringLiteral("KV_QX9");

// Fills agencyNo and year from the root of the settings store; in.edition is set only when the
// call returns true.
bool readSettings(Installation& in)
{
    try {
        const auto sys = readOnlyStore(in.settingsPath());
        const TXMLIniFile::Node root = sys->RootNode();
        in.agencyNo = sys->ReadString(QStringLiteral("ShinseikikanNo"), QString(), root);
        in.year = sys->ReadString(QStringLiteral("Haifunendo"), QString(), root);
    } catch (const std::exception&) {
        return false; // a folder whose settings cannot be read holds no installation
    }
    // The edition comes from the agency number alone, so a folder's name never decides it.
    const auto edition = DocEditionOf(in.agencyNo);
    if (!edition)
        return false;
    in.edition = *edition;
    return true;
}

} // namespace

QString Installation::agencyName() const
{
    return Tfrm_DataModule1::KV_ShinseikikanNo2Name(agencyNo);
}

QString Installation::userDataFolder() const
{
    return ProgramLayout::For(exeFilePath, editionArgument).writableRoot +
           QStringLiteral("UserData/");
}

// The master list's GyoshuTypeList item whose trimmed No equals the category's code gives the
// name; an unreadable master or no such item falls back to categoryWord.
QString Installation::categoryName(GyoshuCategory category) const
{
    try {
        const auto master = readOnlyStore(masterPath());
        for (const ListRow& item : listitems::read(*master, mst::list::GyoshuTypeList))
            if (item.value(QStringLiteral("No")).trimmed() == gyoshuCode(category))
                return item.value(QStringLiteral("Meisho"));
    } catch (const std::exception&) {
        // Named by its word below.
    }
    return categoryWord(category);
}

QList<Installation> installationsIn(const QString& parent, bool installed,
                                    const QString& exeFilePath, const QString& preferred)
{
    // Sorted by name, so among folders of one edition the first by name is met first.
    QStringList folders = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // The program's own folder first, so that it wins over a copy of its edition.
    if (folders.removeAll(preferred) > 0)
        folders.prepend(preferred);
    QList<Installation> found;
    for (const QString& name : std::as_const(folders)) {
        Installation in;
        in.folder = name;
        in.systemData = QDir(parent).filePath(name) + QStringLiteral("/systemdata/");
        // Checking for the file first skips folders without settings before any read is tried.
        if (!QFileInfo(in.settingsPath()).isFile() || !readSettings(in))
            continue;
        // Later folders of an edition already found are dropped, so the preferred folder, met
        // first, wins.
        if (installationOf(found, in.edition))
            continue;
        // An installed program runs every edition from one executable and is told its edition by
        // the folder name.
        if (installed) {
            in.exeFilePath = exeFilePath;
            in.editionArgument = name;
        } else {
            in.exeFilePath = QDir(parent).filePath(name) + QLatin1Char('/') + kProgram;
        }
        found.append(in);
    }
    // In the editions' usual order.
    std::stable_sort(found.begin(), found.end(), [](const Installation& a, const Installation& b) {
        return int(a.edition) < int(b.edition);
    });
    return found;
}

QList<Installation> findInstallations(const QString& exeFilePath)
{
    const ProgramLayout layout = ProgramLayout::For(exeFilePath);
    if (layout.installed)
        return installationsIn(ProgramLayout::InstalledDataFolder(exeFilePath), true, exeFilePath);
    // cleanPath drops a trailing slash, so "/x/out/velmar/" becomes "/x/out/velmar", whose path()
    // "/x/out" is the parent to scan and whose fileName() "velmar" is the preferred folder.
    const QString program = QDir::cleanPath(layout.programFolder);
    return installationsIn(QFileInfo(program).path(), false, QString(),
                           QFileInfo(program).fileName());
}

// The first installation of the edition; the pointer points into the list and is valid only while
// that list is unchanged.
const Installation* installationOf(const QList<Installation>& installations, Edition edition)
{
    for (const Installation& in : installations)
        if (in.edition == edition)
            return &in;
    return nullptr;
}

QString editionKey(Edition edition)
{
    return DocEditionName(edition).toLower();
}

// Compares the key without regard to case against the three editions' keys; *edition is left
// untouched when the call returns false.
bool editionFromKey(const QString& key, Edition* edition)
{
    for (Edition e : {Edition::Velmar, Edition::Quell, Edition::Darnow})
        if (key.compare(editionKey(e), Qt::CaseInsensitive) == 0) {
            *edition = e;
            return true;
        }
    return false;
}
