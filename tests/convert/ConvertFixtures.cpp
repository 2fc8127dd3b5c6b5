/*
 * Builds the table of complete fixture entries and the helpers the conversion tests load them
 * with. completeEntry looks an edition and category up in that table, and loadEntry opens the
 * matching fixture and stamps its category code, so one shared file can serve several categories.
 * The sample installations under data/ are read once and cached; masterOf opens the master store
 * of one of them. valueOf and notesMentioning read back a converted entry and its report.
 */
#include "ConvertFixtures.h"
#include "support/TestPaths.h"

#include "convert/ReadOnlyStore.h"
#include "storage/TXMLIniFile.h"

QList<CompleteEntry> completeEntries()
{
    using E = Edition;
    using C = GyoshuCategory;
    return {
        {E::Velmar, C::Koji, "velmardocs_koji/fixtures/velmar_koji_full.qx9"},
        {E::Velmar, C::Gyomu, "velmardocs_gtb/fixtures/velmar_gyomu_full.qx9"},
        {E::Velmar, C::Buppin, "velmardocs_gtb/fixtures/velmar_buppin_full.qx9"},
        {E::Velmar, C::Tatemono, "velmardocs_gtb/fixtures/velmar_tatemono_full.qx9"},
        {E::Quell, C::Koji, "quelldocs_common/fixtures/quell_full.qx9"},
        {E::Quell, C::Gyomu, "quelldocs_common/fixtures/quell_full.qx9"},
        {E::Quell, C::Buppin, "quelldocs_common/fixtures/quell_full.qx9"},
        {E::Darnow, C::Koji, "darnowdocs_entry/fixtures/darnow_koji.qx9"},
        {E::Darnow, C::Gyomu, "darnowdocs_entry/fixtures/darnow_gyomu.qx9"},
        {E::Darnow, C::Buppin, "darnowdocs_entry/fixtures/darnow_buppin.qx9"},
    };
}

const CompleteEntry& completeEntry(Edition edition, GyoshuCategory category)
{
    // Built on first use and kept for the whole test run, so the reference returned stays valid.
    static const QList<CompleteEntry> all = completeEntries();
    for (const CompleteEntry& e : all)
        if (e.edition == edition && e.category == category)
            return e;
    // A pair missing from the table, such as Quell with Tatemono, falls back to the first entry,
    // Velmar construction, rather than failing.
    return all.first();
}

std::unique_ptr<TXMLIniFile> loadEntry(const CompleteEntry& entry)
{
    auto store = readOnlyStore(kvtest::sourcePath(u"tests/") + entry.file);
    store->OpenNode(QStringLiteral("/"), false);
    // Overwrites the category code at the root so that Quell's single fixture reads as a works,
    // goods or construction entry; the root node has to be opened first for WriteString to land
    // there.
    store->WriteString(QStringLiteral("GyoshuType"), gyoshuCode(entry.category));
    return store;
}

const QList<Installation>& sampleInstallations()
{
    // Read once from the source tree; later calls share the same list.
    static const QList<Installation> all = installationsIn(kvtest::sourcePath(u"data"));
    return all;
}

std::unique_ptr<TXMLIniFile> masterOf(Edition edition)
{
    return readOnlyStore(installationOf(sampleInstallations(), edition)->masterPath());
}

QString editionText(Edition edition)
{
    return editionKey(edition);
}

QString categoryText(GyoshuCategory category)
{
    return categoryWord(category);
}

QString valueOf(const TXMLIniFile& entry, const QString& node, const QString& key)
{
    // Only the first non-section key of that name counts; an absent key and an empty one both give
    // an empty string.
    for (const listitems::SectionEntry& e : listitems::entries(entry, node))
        if (!e.isSection && e.name == key)
            return e.text;
    return QString();
}

int notesMentioning(const QList<ConversionNote>& notes, ConversionOutcome outcome,
                    const QString& text)
{
    int n = 0;
    // A note counts when either its value or its message contains the text, so a name quoted only
    // in the message still counts.
    for (const ConversionNote& note : notes)
        if (note.outcome == outcome &&
            (note.at.value.contains(text) || note.at.message.contains(text)))
            ++n;
    return n;
}
