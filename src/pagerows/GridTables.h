#pragma once

#include "pagerows/GridColumn.h"
#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QStringList>

// The column tables and group headings of the grid pages whose other parts need widgets:
// the business types pages of the categories other than construction, the registration
// numbers and the business machinery. Data only, so that the entry check names a grid
// column by the heading the page shows.
namespace gridtables {

// The wish column's pick list (" ", "○").
QStringList wishItems();

// The business types grid of a category other than construction. Building management
// exists in every edition's window (Quell and Darnow set it up and never show it).
QList<GridColumn> kibogyoshuColumns(GyoshuCategory category, Edition edition);
QList<GridHeadingGroup> kibogyoshuHeadings(GyoshuCategory category, Edition edition);

// The registration numbers grid: row number, name, "第", number, "号", date. Its
// headings are groups only.
QList<GridColumn> torokuKyokaNoColumns();
QList<GridHeadingGroup> torokuKyokaNoHeadings();

// The business machinery grid (a list grid) and the business types its column 2 offers
// (any other text may be typed).
QList<GridColumn> eigyoyoKikaikiguColumns();
QStringList eigyoyoKikaikiguItems();

} // namespace gridtables
