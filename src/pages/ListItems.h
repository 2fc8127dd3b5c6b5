#pragma once

#include "GridColumn.h"

#include <QList>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// List sections of the submission data file: a node holding one "Item" element per row.
namespace listitems {

// The items of the list at listPath, each as child name -> text. A missing list gives
// nothing (check with TXMLIniFile::NodeExists where "missing" and "empty" differ).
QList<GridRecord> read(TXMLIniFile& ini, const QString& listPath);

// Rewrites listName below parentPath (created when missing) with one Item per record,
// the keys in the given order; a key the record lacks is written empty. The list comes
// out as a whole rewrite makes it, though items that already hold their values are left
// in place (see ListSectionWriter).
void rewrite(TXMLIniFile& ini, const QString& parentPath, const QString& listName,
             const QList<GridRecord>& records, const QStringList& keys);

} // namespace listitems
