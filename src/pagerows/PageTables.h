#pragma once

#include "pagerows/PageRows.h"

// The row tables of the entry pages, one per page for all editions.
QList<RowSpec> hontenRows();
QList<RowSpec> shitenRows();
QList<RowSpec> kaishajohoRows();

// The company page's keys in the order in which they are written.
QStringList kaishajohoKeyOrder(Edition edition);
