#pragma once

#include "wizard/EditionTables.h"

// Pieces the three editions' tables share.
namespace editionparts {

PageSpec menu();
PageSpec entry(int index, const QString& name, const QString& title,
               const QString& heading = QString());
PageSpec print(int index, GyoshuCategory category, const QStringList& memo);
PageSpec save(int index);

// The menu and the edition's entry pages, with the titles and headings of the page
// title table (PageTitles.h).
QList<PageSpec> entryPages(Edition edition);
// The print pages of the four categories from firstIndex on, in menu order, each with
// the memo of its category, and the save page after them.
QList<PageSpec> printAndSavePages(int firstIndex, const QList<QStringList>& memos);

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
