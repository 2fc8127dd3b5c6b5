#pragma once

#include <QString>

// Texts of the amount fields. Amounts are whole numbers of up to 17 digits, more than a
// double holds exactly, so plain decimal input is rounded and grouped on its digits.

// The stored form of what an amount field holds: commas removed; a number rounded
// (half away from zero) to a whole number without leading zeros; anything else kept as
// it stands.
QString amountStoredText(const QString& text);

// "#,##0" of a stored whole number; any other text is shown as it stands.
QString amountDisplayText(const QString& stored);
