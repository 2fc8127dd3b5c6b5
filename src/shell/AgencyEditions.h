#pragma once

#include "shell/Edition.h"

#include <QString>

#include <optional>
#include <span>

// The agency numbers an installation and a file carry (ShinseikikanNo), with the edition
// and the municipality each stands for. This is the one table of them; the callers keep
// their own way of comparing: the start form matches the text exactly (a blank or a
// leading zero opens nothing), the documents and the data module read it as a number.
struct AgencyEdition
{
    int number;
    Edition edition;
    const char* editionName; // "Velmar": in messages, listings and folder names
    const char* agencyName;  // "Velmar市", UTF-8: what the user is told
};

std::span<const AgencyEdition> agencyEditions();

std::optional<Edition> editionOfAgencyNumber(int number);
// Only the number's own digits, as the installation writes it ("990017").
std::optional<Edition> editionOfAgencyText(const QString& ShinseikikanNo);

QString editionName(Edition edition);
QString agencyName(Edition edition);
