#pragma once

#include <QString>

class TMainFrame;

// The edition table: the agency number of the system settings file, compared exactly
// as text, picks the main window. Returns nullptr when no edition matches.
TMainFrame* createEditionWindow(const QString& ShinseikikanNo);
