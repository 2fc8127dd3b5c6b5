#pragma once

#include "pagerows/JissekiLayout.h"
#include "storage/ListItems.h"
#include "storage/ListSectionWriter.h"
#include "storage/TXMLIniFile.h"

#include <QString>

// The business-type code of a track record row between its grid cell and its Item.
namespace jissekicode {

// Integer of the cell's first `count` characters; an empty cell counts as that many
// zeros and anything that is not a whole number gives 0.
int leadingNumber(const QString& cell, int count);
// At least `digits` digits, zeros in front ("00" pattern): 1 -> "01", 123 -> "123".
QString padded(int value, int digits);
// Integer of a stored code: 0 when missing or not a whole number.
int storedNumber(const QString& text);

// Writes the code keys of the rule into the item (No1, or No2 then No1).
void write(TXMLIniFile& ini, TXMLIniFile::Node item, JissekiCode rule, const QString& cell);
// The same keys into the item the list writer has begun.
void write(ListSectionWriter& list, JissekiCode rule, const QString& cell);
// The cell text for the code keys of the item.
QString read(const ListRow& item, JissekiCode rule);
QString read(const TXMLIniFile& ini, TXMLIniFile::Node item, JissekiCode rule);

} // namespace jissekicode
