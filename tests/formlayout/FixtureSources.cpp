/*
 * Gathers the entries an edition's documents are drawn from. It walks the test tree for fixture
 * entries and keeps those whose agency number gives the edition. For each kept fixture named in
 * the variant table, it writes a changed copy into the given folder, then adds "none" for a file
 * that is never written. The result is sorted by name so cases come in a stable order. Because
 * drawSources reports a vanished variant fixture through a non-fatal gtest failure, it must run
 * inside a test.
 */
#include "FixtureSources.h"
#include "support/TestPaths.h"

#include "shell/AtomicFile.h"
#include "shell/RegularFile.h"
#include "storage/TXMLIniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Cap on the bytes read from one entry, passed to kvReadRegularFile: 16 × 1024 × 1024, i.e. 16
// MiB.
constexpr qint64 kMaxEntryBytes = 16 * 1024 * 1024;

std::unique_ptr<TXMLIniFile> readEntry(const QString& path)
{
    // The entry is opened at its root so that editionOfEntry can read top-level keys directly.
    auto xml = TXMLIniFile::fromBytes(kvReadRegularFile(path, kMaxEntryBytes));
    xml->OpenNode(QStringLiteral("/"), false);
    return xml;
}

void noDelegate(TXMLIniFile& xml)
{
    xml.WriteString(QStringLiteral("DairininFlag"), QStringLiteral("0"));
}

// The construction entry with no track records and no technical staff: the lists print
// their form alone.
void emptyKojiLists(TXMLIniFile& xml)
{
    // Each list's parent node is opened before its list is deleted. The cursor is then returned to
    // the root so later writes and reads on this copy start from there.
    xml.OpenNode(QStringLiteral("/JissekiShosaiJoho_Koji"), true);
    xml.DeleteNode(QStringLiteral("JissekiShosaiList_Koji"));
    xml.OpenNode(QStringLiteral("/GijutsushokuimmeiboJoho_Koji"), true);
    xml.DeleteNode(QStringLiteral("GijutsushokuimmeiboList_Koji"));
    xml.OpenNode(QStringLiteral("/"), false);
}

struct Variant
{
    const char* fixture;
    const char* change;
    void (*apply)(TXMLIniFile&);
};

// Matched against a fixture's file name without ".qx9", exactly. A fixture named twice, like
// velmar_koji_full, yields one written file per change.
const Variant kVariants[] = {
    {"velmar_koji_full", "nodelegate", noDelegate},
    {"velmar_koji_full", "emptylists", emptyKojiLists},
    {"quell_full", "nodelegate", noDelegate},
    {"darnow_koji", "nodelegate", noDelegate},
};

std::optional<DocEdition> editionOfEntry(const TXMLIniFile& xml)
{
    // Only the agency number decides the edition; drawSources keeps an entry only when this
    // compares equal to the edition asked for.
    return DocEditionOf(xml.ReadString(QStringLiteral("ShinseikikanNo"), QString()));
}

} // namespace

QStringList fixtureEntries()
{
    QStringList files;
    QDirIterator it(kvtest::sourcePath(u"tests"), {QStringLiteral("*.qx9")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Only entries under a fixtures folder count; sorting the paths afterwards keeps the order
        // independent of the directory walk.
        if (file.contains(QStringLiteral("/fixtures/")))
            files << file;
    }
    files.sort();
    return files;
}

QList<DrawSource> drawSources(DocEdition edition, const QString& dir)
{
    QList<DrawSource> sources;
    for (const QString& file : fixtureEntries()) {
        const auto xml = readEntry(file);
        if (editionOfEntry(*xml) != edition)
            continue;
        const QString name = QFileInfo(file).completeBaseName();
        sources.append({name, file});
        for (const Variant& v : kVariants) {
            if (name != QLatin1String(v.fixture))
                continue;
            // Each change works on its own copy, so the next variant of the same fixture starts
            // again from the unchanged entry.
            const auto changed = TXMLIniFile::copyOf(*xml);
            v.apply(*changed);
            // For example, "velmar_koji_full" with "emptylists" becomes
            // "velmar_koji_full~emptylists", written as that name plus ".qx9" in `dir`.
            const QString variant = name + u'~' + QLatin1String(v.change);
            const QString path = QDir(dir).filePath(variant + QStringLiteral(".qx9"));
            kvWriteFileAtomic(path, changed->SaveToBytes());
            sources.append({variant, path});
        }
    }
    sources.append({QStringLiteral("none"), QDir(dir).filePath(QStringLiteral("none.qx9"))});
    std::sort(sources.begin(), sources.end(),
              [](const DrawSource& a, const DrawSource& b) { return a.name < b.name; });
    // A variant whose fixture has gone would silently stop covering its branch.
    for (const Variant& v : kVariants) {
        const QString variant = QLatin1String(v.fixture) + u'~' + QLatin1String(v.change);
        // A variant belongs to an edition by the prefix of its fixture name. For the edition named
        // "Velmar", "velmar_koji_full" matches and "quell_full" does not, so other editions'
        // variants are never reported here.
        const bool ofThisEdition =
            QLatin1String(v.fixture).startsWith(DocEditionName(edition).toLower());
        const bool present = std::any_of(sources.begin(), sources.end(),
                                         [&](const DrawSource& s) { return s.name == variant; });
        if (ofThisEdition && !present)
            ADD_FAILURE() << "the fixture of variant " << variant.toStdString() << " is missing";
    }
    return sources;
}
