#pragma once

#include "review/ReviewFinding.h"

#include <QList>
#include <QString>

// What a conversion did with one part of the entry.
enum class ConversionOutcome
{
    Carried, // carried over into the new entry
    LeftOut, // in the source, but the new entry cannot hold it
    Empty,   // the new entry asks for it, and the source had nothing to give
};

// One line of the conversion's report, placed as a finding of the check before handing
// in: `at.page` and `at.field` (and `at.row`, `at.key`) are where the user sees it in the
// new entry, so that a line can be opened there; a part the new entry has no place for
// names the page of the source it came from, with an empty `at.page`. `at.message` says
// what happened and why; `at.value` what the source held.
struct ConversionNote
{
    ConversionOutcome outcome = ConversionOutcome::Carried;
    ReviewFinding at;
    QString sourcePage; // the source's page it comes from ("tbshtJisseki_Koji"), if any
};

// "引継ぎ", "引継ぎなし", "未入力": the first column of a report line.
QString conversionOutcomeText(ConversionOutcome outcome);

// One note as the tool prints it: outcome, page, field, reason, value, tab-separated.
QString conversionLine(const ConversionNote& note);

// How many notes have the outcome.
int countOutcome(const QList<ConversionNote>& notes, ConversionOutcome outcome);
