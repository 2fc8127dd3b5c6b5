#pragma once

// Input-method state a field starts in, as the entry pages' tables name it. Qt can switch
// the input method on or off for a widget but cannot choose the IME's conversion mode,
// so Hiragana and Katakana both mean "Japanese input on" and differ only as a record of
// what the field expects.
enum class ImeMode
{
    Disabled, // no input method at all
    Closed,   // present but off: alphanumeric entry, the user may switch it on
    Hiragana, // Japanese input on
    Katakana, // Japanese input on
};
