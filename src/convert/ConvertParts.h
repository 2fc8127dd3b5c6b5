#pragma once

#include "convert/ConvertContext.h"

// The parts of a conversion, each writing its sections of the new entry and its lines of
// the report. Internal; EntryConversion.cpp runs them in the order the pages are written.

void convertScalars(ConvertContext& cx);
// Desired business types: the construction kinds of work, or the other categories' kinds.
void convertKinds(ConvertContext& cx);
// Registrations (consultants).
void convertRegistrations(ConvertContext& cx);
// Track records and their summary block.
void convertWorks(ConvertContext& cx);
// Technical staff summary and staff list.
void convertStaff(ConvertContext& cx);
// Business machinery.
void convertMachinery(ConvertContext& cx);
