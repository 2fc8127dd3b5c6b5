#pragma once

#include "shell/GyoshuCategory.h"

#include <QString>

struct EntrySummary;

// Where an entry is saved by default: the agency folder, in it a folder named after the
// company (its trade name made safe as a folder name) so that each client company's file
// stays apart, and the file name the municipality expects on the medium
// ("2027-koji.qx9"). An entry without a trade name goes into the agency folder itself.
QString defaultSaveTarget(const QString& qx9DataFolder, const QString& tradeName,
                          const QString& year, GyoshuCategory category);

// The file a correction proposes to save to: the opened file itself, unless it cannot be
// written there (a CD), in which case an empty text (the default target).
QString correctionSaveTarget(const QString& openedFile);

// The question before an existing file is replaced: which company and year that file
// holds, and which company is about to replace it.
QString overwriteQuestion(const QString& target, const EntrySummary& existing,
                          const QString& entryCompany);
