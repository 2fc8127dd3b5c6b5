#pragma once

#include "pagerows/GridColumn.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// The list writing and reading that the staff pages' section routines share.
namespace staffio {

// Rewrites a list section whole: listName below sectionPath (created when missing) with
// one `Item` per record and the keys in the order given, as a delete and re-create would
// leave it; items that already hold their values stay in place (see ListSectionWriter). Keys in
// integerKeys are written as integers (their text must already be a decimal number); all others as
// text.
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
