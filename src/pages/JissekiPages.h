#pragma once

#include "wizard/EditionTables.h"

// Plugs the edition's track record pages (tbshtJisseki_<Cat>) into its tables; the
// edition is taken from the tables' class name. A category the edition does not offer
// keeps the frame's own page at its index.
void addJissekiPages(EditionTables& tables);
