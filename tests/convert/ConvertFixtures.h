#pragma once

#include "convert/EntryConversion.h"
#include "convert/Installations.h"
#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"
#include "storage/ListItems.h"

#include <QList>
#include <QString>
#include <memory>

class TXMLIniFile;

// The complete entries the conversions start from: the fixture entries of the document
// tests, one per edition and category the editions share. Quell's fixture is a
// construction entry that holds the consultants' and goods' sections as well; it is read
// as an entry of those categories by its category code.
struct CompleteEntry
{
    Edition edition;
    GyoshuCategory category;
    QString file; // below tests/
};
QList<CompleteEntry> completeEntries();
const CompleteEntry& completeEntry(Edition edition, GyoshuCategory category);
std::unique_ptr<TXMLIniFile> loadEntry(const CompleteEntry& entry);

// The sample installations of data/ (velmar, quell, darnow).
const QList<Installation>& sampleInstallations();
std::unique_ptr<TXMLIniFile> masterOf(Edition edition);

QString editionText(Edition edition);
QString categoryText(GyoshuCategory category);

// The value of a root or section key of an entry.
QString valueOf(const TXMLIniFile& entry, const QString& node, const QString& key);

// Notes of an outcome whose value or message contains a text.
int notesMentioning(const QList<ConversionNote>& notes, ConversionOutcome outcome,
                    const QString& text);
