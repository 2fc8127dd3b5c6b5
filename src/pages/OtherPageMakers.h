#pragma once

#include "wizard/EditionTables.h"

#include <QHash>
#include <QString>

// The pages of the consultant, building-management and goods categories of an
// edition: their business types pages, the registration numbers page and the forestry
// page, by page name, ready for EditionTables::pageMakers.
QHash<QString, PageMaker> otherCategoryPageMakers(Edition edition);
