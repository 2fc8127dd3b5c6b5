#pragma once

struct EditionTables;

// Plugs the applicant, delegate office and company figures pages into an edition's
// tables (pageMakers for "tbshtHonten", "tbshtShiten", "tbshtKaishajoho").
void addCommonPages(EditionTables& tables);
