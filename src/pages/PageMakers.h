#pragma once

#include "pagerows/PageRegistry.h"
#include "wizard/EditionTables.h"

// The builder of an entry page laid out for the edition; empty for the frame's own pages
// (menu, print, save) and where the edition has no layout for the page (the frame then
// keeps a placeholder at its index).
PageMaker pageMaker(PageId id, Edition edition);

// Puts the builders of the pages in `only` (every page of the tables' edition when empty)
// into tables.pageMakers. A builder runs when its page is first needed.
void addPageMakers(EditionTables& tables, const QList<PageId>& only = {});
