#pragma once

#include <QString>

// Kana tests and conversions for the readings the kana edits collect.

// True for a non-empty text made only of kana: hiragana, katakana (full and half
// width), the prolonged sound mark, small kana, voicing and iteration marks.
bool isKanaReading(const QString& text);

// The reading as the reading fields hold it: full-width katakana. Hiragana becomes
// katakana, half-width katakana becomes full width; anything else is kept.
QString toFullWidthKatakana(const QString& text);
