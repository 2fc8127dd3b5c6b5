#pragma once

#include <QLineEdit>

// Postal code in a mask: three required digits, a hyphen, four optional digits. The
// stored form is the seven digit positions without the hyphen, an unfilled position
// being a blank: "123    " when three digits were typed, "1234567" when all seven,
// seven blanks when none.
class PostalCodeEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PostalCodeEdit(QWidget* parent = nullptr);

    QString storedText() const;
    // Shows a stored value in the mask. A value written with the hyphen ("123-4567")
    // is accepted as well.
    void setStoredText(const QString& text);

signals:
    void storedTextChanged(const QString& text);

private:
    void updateStored();

    QString m_stored;
    bool m_filling = false; // setStoredText is placing digits one by one
};
