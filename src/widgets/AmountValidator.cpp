#include "AmountValidator.h"

AmountValidator::AmountValidator(int maxChars, QObject* parent)
    : QValidator(parent), m_maxChars(maxChars)
{}

QString AmountValidator::halfWidthNumberText(const QString& text)
{
    QString result = text;
    for (QChar& ch : result) {
        const char16_t c = ch.unicode();
        if (c >= 0xFF10 && c <= 0xFF19) // ０ to ９
            ch = QChar(char16_t(u'0' + (c - 0xFF10)));
        else if (c == 0xFF0C || c == 0x3001) // ， and 、 of the Japanese keyboard's comma key
            ch = QLatin1Char(',');
        else if (c == 0xFF0D || c == 0x2212 || c == 0x30FC) // －, − and the ー of the minus key
            ch = QLatin1Char('-');
    }
    return result;
}

QValidator::State AmountValidator::validate(QString& input, int&) const
{
    input = halfWidthNumberText(input);
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar ch = input.at(i);
        const bool ok = ch.isDigit() ? ch.unicode() < 0x80
                                     : ch == QLatin1Char(',') || (ch == QLatin1Char('-') && i == 0);
        if (!ok)
            return Invalid;
    }
    if (input.size() - input.count(QLatin1Char(',')) > m_maxChars)
        return Invalid;
    // A lone minus is a number on its way.
    return input == QLatin1String("-") ? Intermediate : Acceptable;
}
