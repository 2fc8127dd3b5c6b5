#pragma once

#include "pagerows/GridColumn.h"
#include "pagerows/MasterKinds.h"

#include <QList>
#include <QString>
#include <QStringList>

// Between the grid of the construction business types page, the master list
// /KeishinList and the saved list /KeishinJoho/KeishinList.
namespace kibogyoshukojirows {

inline constexpr int kKindColumn = 2;
inline constexpr int kFirstFigureColumn = 3;

// Column 2 of a kind: the code with at least two digits, "0 ", then the name
// (code 1 gives "010 土木一式").
QString kindText(int no, const QString& meisho);
// The code that a column-2 text shows; 0 when it shows none. The code is every leading
// digit but the "0" the text adds, so codes of three digits survive a save as well.
int kindCode(const QString& kindText);

// One row per master kind, filled from the first saved item whose No1 is that kind's
// code in decimal. A kind with code 0 gives an empty row; saved items of kinds the list
// does not hold are not shown.
QList<QStringList> rowsFromMaster(const MasterKinds& kinds, const QList<GridRecord>& saved,
                                  const QList<GridColumn>& columns);
// One row per saved item, in their order, named from the master list (a code the list
// does not hold shows no name).
QList<QStringList> rowsFromSaved(const QList<GridRecord>& saved, const MasterKinds& kinds,
                                 const QList<GridColumn>& columns);

// The items to save, one per row: RowID, then each column's key, figures without
// thousands separators and No1 as the row's code in decimal.
QList<GridRecord> items(const QList<QStringList>& rows, const QList<GridColumn>& columns);
QStringList itemKeys(const QList<GridColumn>& columns);

} // namespace kibogyoshukojirows
