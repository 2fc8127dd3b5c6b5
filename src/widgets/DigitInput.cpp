/*
 * A filter on the line edit resends key presses and input-method commits that carry full-width
 * digits as copies with half-width text, and a textEdited handler rewrites pasted text. A dynamic
 * property marks the field and its line edit, so a second install adds nothing.
 */
#include "widgets/DigitInput.h"

#include "shell/DigitText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace digitinput {

namespace {

// Dynamic property set on the field and on its line edit; isInstalled reads it.
const char* const kInstalled = "kvDigitInput";

class DigitFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!hasFullWidthDigits(key->text()))
                return false;
            // Same key code, modifiers and native data as the original; only the text differs.
            QKeyEvent half(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                           key->nativeVirtualKey(), key->nativeModifiers(),
                           halfWidthDigits(key->text()), key->isAutoRepeat(), ushort(key->count()));
            // Sending to watched runs this filter again, but the copy has no full-width digits, so
            // it passes on to the line edit.
            QCoreApplication::sendEvent(watched, &half);
            key->setAccepted(half.isAccepted());
            return true;
        }
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!hasFullWidthDigits(im->commitString()))
                return false;
            // Preedit and attributes are kept, so the composition shown does not change; only the
            // commit is converted, with the same replacement range.
            QInputMethodEvent half(im->preeditString(), im->attributes());
            half.setCommitString(halfWidthDigits(im->commitString()), im->replacementStart(),
                                 im->replacementLength());
            QCoreApplication::sendEvent(watched, &half);
            return true;
        }
        default:
            return false;
        }
    }
};

QLineEdit* lineEditOf(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    // A composite widget that hands its focus to a line edit is searched through its focus proxy,
    // and through that proxy's proxy in turn.
    if (QWidget* proxy = field->focusProxy())
        return lineEditOf(proxy);
    return nullptr;
}

} // namespace

void install(QWidget* field)
{
    // The mark goes on the field before the lookup, so a field without a line edit is not searched
    // again either.
    if (!field || field->property(kInstalled).toBool())
        return;
    field->setProperty(kInstalled, true);
    QLineEdit* edit = lineEditOf(field);
    if (!edit)
        return;
    // Marking the edit too lets a later install called on the line edit itself return early.
    edit->setProperty(kInstalled, true);
    edit->installEventFilter(new DigitFilter(edit));
    // A paste arrives as an edit of the text; where the field let it in (no mask, no
    // validator in the way), it is converted in place.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (!hasFullWidthDigits(text))
            return;
        // Through insert, so that the field's own listeners see an edit as they did.
        const int cursor = edit->cursorPosition();
        edit->selectAll();
        edit->insert(halfWidthDigits(text));
        edit->setCursorPosition(cursor);
    });
}

bool isInstalled(const QWidget* field)
{
    return field && field->property(kInstalled).toBool();
}

} // namespace digitinput
