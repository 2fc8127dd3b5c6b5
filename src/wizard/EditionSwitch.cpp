/*
 * Keeps at most one pending edition switch in a function-local static slot; a new request replaces
 * an unclaimed one, and taking it leaves the slot empty.
 */
#include "wizard/EditionSwitch.h"

namespace {

std::optional<EditionSwitch>& pending()
{
    static std::optional<EditionSwitch> request;
    return request;
}

} // namespace

void requestEditionSwitch(const EditionSwitch& request)
{
    pending() = request;
}

std::optional<EditionSwitch> takeEditionSwitch()
{
    std::optional<EditionSwitch> request = std::move(pending());
    pending().reset();
    return request;
}
