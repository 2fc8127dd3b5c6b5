/*
 * Looks up the fixed agency table in three directions: from an edition to its edition and agency
 * names, and from an agency number, given as an int or as exact text, to its edition. Each lookup
 * scans the rows in order and takes the first match, returning nullopt or an empty string when
 * none matches.
 */
#include "shell/AgencyEditions.h"

namespace {

constexpr AgencyEdition kAgencies[] = {
    {990017, Edition::Velmar, "Velmar", "Velmar市"},
    {990025, Edition::Darnow, "Darnow", "Darnow町"},
    {990033, Edition::Quell, "Quell", "Quell町"},
};

const AgencyEdition* rowOf(Edition edition)
{
    for (const AgencyEdition& row : kAgencies)
        if (row.edition == edition)
            return &row;
    return nullptr;
}

} // namespace

std::span<const AgencyEdition> agencyEditions()
{
    return kAgencies;
}

std::optional<Edition> editionOfAgencyNumber(int number)
{
    for (const AgencyEdition& row : kAgencies)
        if (row.number == number)
            return row.edition;
    return std::nullopt;
}

// Compares with the number's plain decimal form, so "0990017" or " 990017" matches no row.
std::optional<Edition> editionOfAgencyText(const QString& ShinseikikanNo)
{
    for (const AgencyEdition& row : kAgencies)
        if (ShinseikikanNo == QString::number(row.number))
            return row.edition;
    return std::nullopt;
}

QString editionName(Edition edition)
{
    const AgencyEdition* row = rowOf(edition);
    return row ? QString::fromLatin1(row->editionName) : QString();
}

QString agencyName(Edition edition)
{
    const AgencyEdition* row = rowOf(edition);
    return row ? QString::fromUtf8(row->agencyName) : QString();
}
