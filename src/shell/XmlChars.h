#pragma once

#include <QString>

// Characters XML 1.0 cannot carry, not even as a reference: the C0 controls other than tab,
// LF and CR, and U+FFFE/U+FFFF. A file holding one is refused by every standard reader, so
// they never reach a data file: input drops them and the store refuses them.
bool kvIsXmlChar(char32_t c);

// Position of the first character XML cannot carry, or -1.
qsizetype kvFindNonXmlChar(const QString& text);

// The text without the characters XML cannot carry.
QString kvRemoveNonXmlChars(const QString& text);
