#pragma once

#include "pagerows/ImeMode.h"

class QWidget;

// Applies the mode to a widget (and to the line edit of an editable combo box). Other
// input-method hints of the widget are kept.
void applyImeMode(QWidget* widget, ImeMode mode);
