#pragma once

#include "GridColumn.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// The list writing and reading that the staff pages' section routines share.
namespace staffio {

// Rewrites a list section whole: opens (creating) sectionPath, deletes its child
// listName, creates it again and appends one `Item` per record with the keys in the
// order given. Keys in integerKeys are written as integers (their text must already be
// a decimal number); all others as text.
void rewriteList(TXMLIniFile& ini, const QString& sectionPath, const QString& listName,
                 const QList<GridRecord>& records, const QStringList& keys,
                 const QSet<QString>& integerKeys = {});

// The integer a code cell stands for: the first `width` characters (an empty cell counts
// as that many zeros), 0 when they are not a number.
int codeNumber(const QString& cell, int width);

// A code read back from the file with at least `digits` digits; a missing or
// non-numeric value gives 0 ("00").
QString codeWithDigits(const QString& stored, int digits);

} // namespace staffio
