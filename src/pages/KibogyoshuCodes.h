#pragma once

#include <QString>

class MasterKinds;

// How the business types pages turn the code column into the stored codes No1/No2.
namespace kibogyoshucodes {

enum class Rule
{
    Kind,          // one-level list: No1 := the first two characters (empty counts "00")
    KindNumber,    // one-level list: No1 := the whole cell when it is a number
    ConsultantSub, // No2 := the first two characters, No1 := its parent in the sub-kinds list
    GoodsSub,      // No2 := the first no2Chars characters, No1 := the first no1Chars
};

struct Codes
{
    int no1 = 0;
    int no2 = 0;
};

// The code column of a row: the code zero-padded to the page's digits.
QString cellText(int code, int digits);

// The leading `chars` characters as a number when they are all digits; fallback
// otherwise (a code column that does not start with digits writes 0).
int leading(const QString& cell, int chars, int fallback = 0);

// No1 and No2 of a row. ConsultantSub looks the parent up in subKinds; a sub-kind the
// list does not know has no parent and writes No1 0.
Codes fromCell(const QString& cell, Rule rule, const MasterKinds& subKinds, int no2Chars = 0,
               int no1Chars = 0);

} // namespace kibogyoshucodes
