#pragma once

#include <QString>

// The half-width form of the digits, hyphens and full stops in a text; every other
// character stays. One character for one, so a caret position holds. Digits typed with
// the input method on arrive full-width (０１２), and the minus key of a Japanese
// keyboard gives －, ー or − depending on the input method's state: a field of digits
// wants 0-9 and '-' whatever the user's input method was doing.
QString halfWidthDigits(const QString& text);

// Whether halfWidthDigits would change the text.
bool hasFullWidthDigits(const QString& text);
