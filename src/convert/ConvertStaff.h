#pragma once

#include "convert/ConvertContext.h"

// The parts of the technical staff conversion. Internal.
void convertStaffSummary(ConvertContext& cx);
void convertHolderCounts(ConvertContext& cx);
void convertStaffList(ConvertContext& cx);
