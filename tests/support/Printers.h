#pragma once

#include <QString>
#include <ostream>

// How a failing expectation shows a QString: quoted, in UTF-8. In the global namespace,
// where QString lives, so that gtest finds it.
void PrintTo(const QString& text, std::ostream* os);
