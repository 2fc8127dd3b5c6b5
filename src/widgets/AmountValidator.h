#pragma once

#include <QValidator>

// What the amount and count fields accept: a whole number, that is digits with thousands
// commas and a leading minus. Digits, commas and minus signs typed with the input
// method on arrive full-width and are taken as their half-width forms, so a user who
// forgot to switch the input method off still gets the number. The length limit does
// not count the commas, which are not stored.
class AmountValidator : public QValidator
{
    Q_OBJECT

public:
    explicit AmountValidator(int maxChars, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // The half-width form of the digits, commas and minus signs in text; every other
    // character is left as it is. One character for one, so a caret position holds.
    static QString halfWidthNumberText(const QString& text);

private:
    int m_maxChars;
};
