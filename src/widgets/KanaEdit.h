#pragma once

#include "pagerows/ImeMode.h"

#include <QLineEdit>
#include <QPointer>

// A line edit that writes the reading of what the user types through the input method
// into a linked reading field (OutputEdit): the last all-kana text the input method
// showed during a composition is the reading of what it commits. The reading field
// stays an ordinary edit that the user may correct; with none linked this is a plain
// edit.
class KanaEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KanaEdit(QWidget* parent = nullptr);

    // The reading field, or nullptr for a plain edit. Not owned.
    void setOutputEdit(QLineEdit* outputEdit);
    QLineEdit* outputEdit() const { return m_outputEdit; }

    void setImeMode(ImeMode mode);
    ImeMode imeMode() const { return m_imeMode; }

    // Same as text(); named like the other entry widgets so one binder fits all.
    QString storedText() const { return text(); }
    void setStoredText(const QString& text) { setText(text); }

signals:
    void storedTextChanged(const QString& text);

protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QPointer<QLineEdit> m_outputEdit;
    ImeMode m_imeMode = ImeMode::Hiragana;
    // Kana shown by the input method in the composition under way.
    QString m_pendingReading;
};
