#pragma once

#include <QString>

// What kind of fault a finding reports.
enum class ReviewRule
{
    Required,  // a required field left empty
    Character, // a character outside JIS X 0208 and ASCII
    Value,     // a value that cannot be what it claims (number, date, postcode, code, kana)
    Total,     // a typed total that disagrees with its rows
    Length,    // a text longer than its box on the printed forms
};

// One thing an examiner would send back, with the place where the user fixes it.
struct ReviewFinding
{
    ReviewRule rule = ReviewRule::Required;
    QString page;        // page object name, "tbshtHonten"; empty when no page holds it
    QString pageCaption; // "申請者（本店等）"
    QString field;       // object name of the field; for a grid the key of the column
    QString fieldCaption;
    int row = -1; // grid row (0-based) or -1
    QString message;
    QString value;       // the stored value as it stands
    QString replacement; // the corrected value to offer, or empty
    QString node;        // where the value lives in the file
    QString key;
};
