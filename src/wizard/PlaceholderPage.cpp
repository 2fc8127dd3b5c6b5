/*
 * Constructs a page that only hands its frame and spec to WizardPage.
 */
#include "wizard/PlaceholderPage.h"

PlaceholderPage::PlaceholderPage(TMainFrame& frame, const PageSpec& spec) : WizardPage(frame, spec)
{}
