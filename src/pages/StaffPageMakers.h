#pragma once

#include "wizard/EditionTables.h"

// Plugs the technical staff summary and staff list pages of the tables' edition into
// them (pages 14 to 20, each where the edition has it).
void addStaffPageMakers(EditionTables& tables);
