#pragma once

#include <QString>

// The edition a submission data file belongs to, by its agency number, as the folder
// name an installation keeps it under ("velmar", "quell", "darnow"). Empty when the file
// cannot be read or names no edition. The file is only read.
QString DocEditionFolderOfFile(const QString& path);
