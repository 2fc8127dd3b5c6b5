#pragma once

#include "wizard/WizardPage.h"

// An entry page for which the edition names no builder: it keeps its index, its title and
// its scroll box, so that page lists and TabPosition are right, and owns no section.
class PlaceholderPage : public WizardPage
{
    Q_OBJECT
public:
    PlaceholderPage(TMainFrame& frame, const PageSpec& spec);
};
