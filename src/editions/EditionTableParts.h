#pragma once

#include "wizard/EditionTables.h"

// Pieces the three editions' tables share.
namespace editionparts {

// The edition's page stack as the page registry has it; each print page carries the memo
// of its category.
QList<PageSpec> pageSpecs(Edition edition, const QMap<GyoshuCategory, QStringList>& memos);
// The indexes of the pages each of the menu's categories walks through, and of its print
// page.
void setPageLists(EditionTables& tables);

// The save page's four steps, as every edition has them: the folder the data goes to
// ("マイドキュメント"), and the label button the third step points at.
QList<SaveNote> saveNotes(const QString& documentsFolder, const QString& labelButtonCaption);

// Applicant, delegate office, company figures: read and written first in every file.
SectionOrder commonSections();
// The same sections for reading and writing.
SectionOrder both(const QList<WizardSection>& sections);

// Foreign-capital fields and the other company-page fields whose Enter stays theirs.
QStringList companyEnterKeepers();

} // namespace editionparts
