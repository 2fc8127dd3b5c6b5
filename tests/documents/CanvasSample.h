#pragma once

#include "documents/KvCanvas.h"

#include <QRect>
#include <vector>

// Draws a two-page sample exercising every canvas operation (portrait page 1,
// landscape page 2) and returns the frames every text is meant to stay inside.
std::vector<QRect> drawCanvasSample(KvCanvas& canvas);
