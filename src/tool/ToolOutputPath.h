#pragma once

#include <QString>

// Why the tool must not write to `output` for a command that reads `input`, or an empty
// text when it may. A write follows a link to where it points, so what counts is where the
// bytes would land: never the input itself (by any name or link to it) and never a
// submission data file (.qx9), whichever one it is.
QString refusedOutputReason(const QString& output, const QString& input);
