/*
 * Tests characters against the XML 1.0 rule for controls and U+FFFE/U+FFFF, finds the first
 * character that breaks it, and strips all such characters, copying the text only when one is
 * found.
 */
#include "shell/XmlChars.h"

bool kvIsXmlChar(char32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    return c != 0xFFFE && c != 0xFFFF;
}

qsizetype kvFindNonXmlChar(const QString& text)
{
    // Both kinds are single UTF-16 units, so no surrogate pair needs decoding.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!kvIsXmlChar(text.at(i).unicode()))
            return i;
    return -1;
}

QString kvRemoveNonXmlChars(const QString& text)
{
    qsizetype at = kvFindNonXmlChar(text);
    if (at < 0)
        return text;
    // The prefix before the first bad character is known to be clean, so it is copied whole.
    QString kept = text.left(at);
    for (++at; at < text.size(); ++at)
        if (kvIsXmlChar(text.at(at).unicode()))
            kept += text.at(at);
    return kept;
}
