#pragma once

#include <QString>

// Whether `convert` may write its new entry to `output`. The new entry is a .qx9 by
// nature, so only the file it is made from is refused: the input itself, or a path that
// resolves to it (a link, another spelling, a hard link). Empty when writing is allowed,
// else the reason, to print as it stands.
QString convertOutputRefusal(const QString& input, const QString& output);
