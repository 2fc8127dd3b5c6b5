#pragma once

#include <QLineEdit>

// Amount field: shows "#,##0" while it does not have the focus and the plain number
// while it is edited; right-aligned, at most 17 characters (commas not counted). Typing
// takes digits, commas and a leading minus only (AmountValidator). The stored text has
// no commas; a stored value read from a file that is no number is shown as it stands.
class CalcEdit : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int kMaxChars = 17;

    explicit CalcEdit(QWidget* parent = nullptr);

    QString storedText() const { return m_stored; }
    void setStoredText(const QString& text);

signals:
    void storedTextChanged(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void takeEdited(const QString& text);
    void setStored(const QString& stored);
    void showStored();

    QString m_stored;
};
