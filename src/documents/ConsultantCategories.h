#pragma once

#include "documents/DocTypes.h"

#include <QString>

// The 58 kinds of consultant business of the Marsk editions' business form surveys (業態調書),
// numbered as the consultants' desired-types list stores them in No2. Both editions print
// the same list; three names are worded differently in Darnow.
inline constexpr int kConsultantCategoryCount = 58;

// The name of kind `no` (1 … 58) as the edition prints it; empty for any other number.
QString consultantCategoryName(int no, DocEdition edition);
