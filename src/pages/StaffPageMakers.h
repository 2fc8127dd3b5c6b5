#pragma once

#include "EditionTables.h"
#include "StaffEdition.h"

// Plugs the technical staff summary and staff list pages of an edition into its tables
// (pages 14 to 20, each where the edition has it).
void addStaffPageMakers(EditionTables& tables, StaffEdition edition);
