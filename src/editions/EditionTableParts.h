#pragma once

#include "EditionTables.h"

// Pieces the three editions' tables share.
namespace editionparts {

PageSpec menu();
PageSpec entry(int index, const QString& name, const QString& title,
               const QString& heading = QString());
PageSpec print(int index, GyoshuCategory category, const QStringList& memo);
PageSpec save(int index);

// Applicant, delegate office, company figures: read and written first in every file.
SectionOrder commonSections();
// The same sections for reading and writing.
SectionOrder both(const QList<WizardSection>& sections);

// Foreign-capital fields and the other company-page fields whose Enter stays theirs.
QStringList companyEnterKeepers();

} // namespace editionparts
