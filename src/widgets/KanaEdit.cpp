#include "widgets/KanaEdit.h"

#include "widgets/ApplyImeMode.h"
#include "widgets/KanaText.h"

#include <QInputMethodEvent>

KanaEdit::KanaEdit(QWidget* parent) : QLineEdit(parent)
{
    applyImeMode(this, m_imeMode);
    connect(this, &QLineEdit::textChanged, this, &KanaEdit::storedTextChanged);
}

void KanaEdit::setOutputEdit(QLineEdit* outputEdit)
{
    m_outputEdit = outputEdit;
    m_pendingReading.clear();
}

void KanaEdit::setImeMode(ImeMode mode)
{
    m_imeMode = mode;
    applyImeMode(this, mode);
}

void KanaEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QLineEdit::inputMethodEvent(event);
    if (!m_outputEdit || isReadOnly())
        return;

    const QString commit = event->commitString();
    const QString preedit = event->preeditString();
    if (!commit.isEmpty()) {
        // A composition typed straight in kana and committed without a preedit step
        // is its own reading.
        const QString reading = !m_pendingReading.isEmpty()
                                    ? m_pendingReading
                                    : (isKanaReading(commit) ? commit : QString());
        if (!reading.isEmpty())
            m_outputEdit->setText(m_outputEdit->text() + toFullWidthKatakana(reading));
        m_pendingReading.clear();
    } else if (preedit.isEmpty()) {
        // The composition was cancelled: nothing was committed, so no reading.
        m_pendingReading.clear();
    }
    // Romaji still being typed ("やまd") or the converted form ("山田") is no reading;
    // the kana seen before it stays the candidate.
    if (isKanaReading(preedit))
        m_pendingReading = preedit;
}
