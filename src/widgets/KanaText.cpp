#include "widgets/KanaText.h"

namespace {

bool isHalfWidthKana(char16_t c)
{
    return c >= 0xFF65 && c <= 0xFF9F;
}

bool isKanaChar(char16_t c)
{
    return (c >= 0x3041 && c <= 0x3096)    // hiragana, small ones included
           || (c >= 0x3099 && c <= 0x309F) // voicing marks, hiragana iteration marks
           || (c >= 0x30A1 && c <= 0x30FF) // katakana, middle dot, prolonged sound mark
           || (c >= 0x31F0 && c <= 0x31FF) // small katakana for Ainu
           || isHalfWidthKana(c);
}

} // namespace

bool isKanaReading(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (!isKanaChar(ch.unicode()))
            return false;
    }
    return true;
}

QString toFullWidthKatakana(const QString& text)
{
    QString result;
    result.reserve(text.size());
    QString halfWidthRun;
    // Half-width kana carry their voicing as a separate mark (ｶﾞ); compatibility
    // normalisation of the whole run joins them into one full-width letter (ガ).
    const auto flushRun = [&] {
        if (!halfWidthRun.isEmpty()) {
            result += halfWidthRun.normalized(QString::NormalizationForm_KC);
            halfWidthRun.clear();
        }
    };
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (isHalfWidthKana(c)) {
            halfWidthRun += ch;
            continue;
        }
        flushRun();
        if ((c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E)
            result += QChar(static_cast<char16_t>(c + 0x60));
        else
            result += ch;
    }
    flushRun();
    return result;
}
