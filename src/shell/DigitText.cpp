/*
 * Maps characters one for one: full-width digits by their offset from U+FF10, a set of dashes and
 * long-vowel marks to '-', and the full-width stop to '.'. halfWidthDigits applies this to every
 * character. hasFullWidthDigits stops at the first character it would change.
 */
#include "shell/DigitText.h"

namespace {

QChar halfWidth(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= 0xFF10 && c <= 0xFF19) // ０ to ９
        return QChar(char16_t(u'0' + (c - 0xFF10)));
    switch (c) {
    case 0xFF0D: // －
    case 0x2010: // ‐
    case 0x2011: // non-breaking hyphen
    case 0x2012: // figure dash
    case 0x2013: // –
    case 0x2014: // —
    case 0x2015: // ―
    case 0x2212: // −
    case 0x30FC: // ー, the minus key with the input method on
    case 0xFF70: // ｰ
        return QLatin1Char('-');
    case 0xFF0E: // ．
        return QLatin1Char('.');
    default:
        return ch;
    }
}

} // namespace

QString halfWidthDigits(const QString& text)
{
    QString result = text;
    for (QChar& ch : result)
        ch = halfWidth(ch);
    return result;
}

bool hasFullWidthDigits(const QString& text)
{
    for (const QChar ch : text) {
        if (halfWidth(ch) != ch)
            return true;
    }
    return false;
}
