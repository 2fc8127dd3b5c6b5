/*
 * Converts the staff summary, then the staff list, then the holder counts.
 */
#include "convert/ConvertStaff.h"
#include "convert/ConvertParts.h"

void convertStaff(ConvertContext& cx)
{
    convertStaffSummary(cx);
    convertStaffList(cx);
    convertHolderCounts(cx);
}
