#pragma once

#include "convert/ConversionNote.h"
#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"
#include "storage/TXMLIniFile.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// What an entry says it is: the edition of its agency number and its category.
struct EntryKind
{
    Edition edition = Edition::Velmar;
    GyoshuCategory category = GyoshuCategory::Koji;
};

// Nothing when the agency number names no edition or the category code no category.
std::optional<EntryKind> entryKindOf(const TXMLIniFile& entry);

// The categories an edition takes, in the order of its menu.
QList<GyoshuCategory> editionCategories(Edition edition);

// The category an entry becomes in an edition when none is asked for: its own where the
// edition has it; Velmar's building management becomes goods and services, under which
// the towns take building maintenance, cleaning and security.
GyoshuCategory defaultTargetCategory(GyoshuCategory category, Edition edition);

// The entry to make: its edition and category, and the header of the installation that
// takes it (agency number and validity year of its system settings).
struct ConversionTarget
{
    Edition edition = Edition::Velmar;
    GyoshuCategory category = GyoshuCategory::Koji;
    QString agencyNo;
    QString year;
};

struct ConversionResult
{
    std::unique_ptr<TXMLIniFile> entry; // the new entry, in memory (no file name)
    EntryKind source;
    QList<ConversionNote> notes;

    // Nothing of the source was left out.
    bool complete() const;
};

// Makes the entry of another edition (or category) from `source`, which is only read.
// Every value both pages keep passes as it stands, lists row by row; a code of a master
// list passes as the target's item of the same name (sourceMaster and targetMaster are
// the two installations' master lists). The header is the target installation's, and the
// entry opens on its first page. The report lists what was carried, what was left out and
// why, and what the target asks for that the source could not give.
// Raises KvError when the source is no entry of a known edition and category, or when it
// already is what was asked for.
ConversionResult convertEntry(const TXMLIniFile& source, const TXMLIniFile& sourceMaster,
                              const ConversionTarget& target, const TXMLIniFile& targetMaster);
