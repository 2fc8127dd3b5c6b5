#include "ConvertStaff.h"
#include "ConvertParts.h"

void convertStaff(ConvertContext& cx)
{
    convertStaffSummary(cx);
    convertStaffList(cx);
    convertHolderCounts(cx);
}
