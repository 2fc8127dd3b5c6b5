#pragma once

#include "pagerows/GridColumn.h"
#include "pagerows/PageRows.h"

#include <QList>
#include <QStringList>

// The forestry page as data: its fields, the order in which their keys are written,
// and the columns of the staff careers grid.
namespace ringyojoho {

QList<RowSpec> rows();
// Items 1 to 5 of the section, in file order: the flag, date and counts of
// /RingyoJoho, the afforestation amounts, the machine operators, the machinery, then
// the qualification counts of /RingyoJoho.
QStringList keyOrder();
QList<GridColumn> careerColumns();
// The row that stays visible whatever the flag says.
inline const char* flagRow()
{
    return "rdbtnRingyoJigyotaiFlag";
}

} // namespace ringyojoho
