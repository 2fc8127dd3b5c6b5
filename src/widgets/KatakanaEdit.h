#pragma once

#include <QLineEdit>

// A reading field ("※全角カタカナで入力"): what the user typed in hiragana or in
// half-width katakana becomes full-width katakana when the field is left. Other
// characters stay as typed; the check before saving reports them.
class KatakanaEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KatakanaEdit(QWidget* parent = nullptr);

    // Converts the text now, as leaving the field does.
    void settleText();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
