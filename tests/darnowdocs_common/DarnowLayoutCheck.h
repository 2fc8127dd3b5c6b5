#pragma once

#include "documents/RecordingCanvas.h"

#include <QStringList>

// What a printed page must not do, checked on the recorded operations with the real font
// metrics: a one-line text wider than the box it is aligned in (it would be clipped), a
// text or figure outside the sheet, and two texts whose ink overlaps (a wrapped row run
// into the next field, a note written over its entry). The confirmation mark is left out;
// it is drawn over the form on purpose. Each problem is one line of the result.
QStringList darnowLayoutProblems(const RecordingCanvas& canvas);
