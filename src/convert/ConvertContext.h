#pragma once

#include "convert/ConversionNote.h"
#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"
#include "storage/ListItems.h"

#include <QList>
#include <QString>

class TXMLIniFile;

// What every part of a conversion works with: the entry read, the entry made, the two
// installations' master lists, and the report being written. Internal to the conversion.
struct ConvertContext
{
    const TXMLIniFile& source;
    TXMLIniFile& target;
    Edition from;
    Edition to;
    GyoshuCategory fromCategory;
    GyoshuCategory toCategory;
    const TXMLIniFile& fromMaster;
    const TXMLIniFile& toMaster;
    // The source applies through a delegate office: counts typed "for the applying
    // office" are the delegate's.
    bool delegated = false;
    QList<ConversionNote> notes;

    // The notes in page order, the header's first; within a page as they were made.
    QList<ConversionNote> notesInPageOrder() const;

    // A place in the new entry (a page of the target edition).
    ReviewFinding targetPlace(const QString& page, const QString& field, const QString& caption,
                              int row = -1, const QString& node = QString(),
                              const QString& key = QString()) const;
    // A place in the source that the new entry has no page for: shown, not opened. The
    // page's name is kept in `node` until the note is made.
    ReviewFinding sourcePlace(const QString& page, const QString& caption, int row = -1) const;

    void add(ConversionOutcome outcome, ReviewFinding at, const QString& message,
             const QString& value = QString());

    // The source's values of a section, the first of each name, as the pages read them.
    ListRow sourceValues(const QString& node) const;
    QList<ListRow> sourceRows(const QString& listPath) const;
    bool sourceHas(const QString& path) const;
};

// A stored value that holds nothing: blank, or the 1899/12/31 (or /30) that the
// construction page stores for an empty date.
bool isBlankValue(const QString& value);
