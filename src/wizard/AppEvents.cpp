#include "wizard/AppEvents.h"

#include "shell/XmlChars.h"
#include "wizard/TMainFrame.h"
#include "wizard/WizardPage.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

AppEvents::AppEvents(TMainFrame& frame) : QObject(&frame), m_frame(frame)
{
    setObjectName(QStringLiteral("AppEvents_") +
                  frame.editionClassName().section(QLatin1Char('_'), 2));
}

bool AppEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPress(widget, static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        return wheel(widget, static_cast<QWheelEvent*>(event));
    case QEvent::Polish:
        // Fields made later (cell editors, combo boxes' edits) are polished before they
        // are first shown.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            keepXmlCharsOnly(edit);
        return false;
    default:
        return false;
    }
}

void AppEvents::keepXmlCharsOnly(QLineEdit* edit)
{
    static const char* const kWatched = "kvXmlCharsOnly";
    if (edit->property(kWatched).toBool())
        return;
    edit->setProperty(kWatched, true);
    // textEdited comes only from the user (typing, pasting, the input method), never from
    // setText, so a value read from a file is shown as it is.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (kvFindNonXmlChar(text) < 0)
            return;
        const int cursor = edit->cursorPosition();
        const int dropped = int(cursor - kvRemoveNonXmlChars(text.left(cursor)).size());
        edit->setText(kvRemoveNonXmlChars(text));
        edit->setCursorPosition(cursor - dropped);
    });
}

bool AppEvents::belongsToFrame(QWidget* receiver) const
{
    QWidget* window = receiver->window();
    if (window == &m_frame)
        return true;
    // A dropped-down list is a window of its own, owned by a control of ours.
    return window->windowType() == Qt::Popup && window->parentWidget() &&
           window->parentWidget()->window() == &m_frame;
}

bool AppEvents::isPlainEntryField(QWidget* receiver) const
{
    QWidget* field = receiver;
    if (QWidget* parent = receiver->parentWidget();
        parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)))
        field = parent;
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QComboBox*>(field) &&
        !qobject_cast<QRadioButton*>(field) && !qobject_cast<QAbstractSpinBox*>(field))
        return false;

    const QStringList& keepers = m_frame.tables().enterKeepsOwn;
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        if (auto* page = qobject_cast<WizardPage*>(w))
            return page->kind() == PageKind::Entry && &page->frame() == &m_frame;
        if (qobject_cast<QAbstractItemView*>(w))
            return false; // a cell editor: the grid decides
        if (w->property("kvEnterKeepsOwn").toBool() || keepers.contains(w->objectName()))
            return false;
    }
    return false;
}

bool AppEvents::keyPress(QWidget* receiver, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Ignored keys travel on to the parents; act on the field itself only.
    if (receiver != QApplication::focusWidget() || !isPlainEntryField(receiver))
        return false;
    // The field gets its Enter first; the move follows, as a Tab typed after it would.
    QPointer<QWidget> field(receiver);
    QTimer::singleShot(0, &m_frame, [this, field] {
        if (field && field->hasFocus())
            m_frame.EnterAsTab();
    });
    return false;
}

bool AppEvents::wheel(QWidget* receiver, QWheelEvent* event)
{
    QScrollArea* box = m_frame.FtgtScrbx;
    if (!box || !box->isVisible() || !belongsToFrame(receiver))
        return false;
    const QPoint delta = event->angleDelta();
    if (delta.y() == 0)
        return false;

    const bool sameStep = m_haveLastWheel && m_lastWheelTime == event->timestamp() &&
                          m_lastWheelPos == event->globalPosition() && m_lastWheelDelta == delta;
    if (!sameStep) {
        m_haveLastWheel = true;
        m_lastWheelTime = event->timestamp();
        m_lastWheelPos = event->globalPosition();
        m_lastWheelDelta = delta;
        QScrollBar* bar = box->verticalScrollBar();
        bar->setValue(bar->value() + (delta.y() > 0 ? -kWheelStep : kWheelStep));
        box->viewport()->update();
    }

    // The scroll box itself must not scroll a second time by its own step.
    if (receiver == box || receiver == box->viewport() || receiver == box->verticalScrollBar() ||
        receiver == box->horizontalScrollBar())
        return true;
    // A closed combo box or spin box would change its value under a passing pointer;
    // only the one being edited takes the wheel.
    if ((qobject_cast<QComboBox*>(receiver) || qobject_cast<QAbstractSpinBox*>(receiver)) &&
        !receiver->hasFocus())
        return true;
    return false;
}
