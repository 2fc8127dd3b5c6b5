/*
 * Routes kvmsg messages to a modal QMessageBox over the active window: installGuiMessageHandler
 * registers showBox, which maps the icon, the buttons and the default answer and turns the button
 * pressed back into a kvmsg::Answer.
 */
#include "widgets/GuiMessages.h"

#include "shell/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon toIcon(kvmsg::Icon icon)
{
    switch (icon) {
    case kvmsg::Icon::Information:
        return QMessageBox::Information;
    case kvmsg::Icon::Warning:
        return QMessageBox::Warning;
    case kvmsg::Icon::Error:
        return QMessageBox::Critical;
    case kvmsg::Icon::Question:
        return QMessageBox::Question;
    case kvmsg::Icon::None:
        break;
    }
    // None, and any value outside the cases above, gives a box without an icon.
    return QMessageBox::NoIcon;
}

kvmsg::Answer showBox(const kvmsg::Message& m)
{
    QMessageBox box(toIcon(m.icon), m.caption, m.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    switch (m.buttons) {
    case kvmsg::Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case kvmsg::Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
        box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
        // Any default answer other than Yes makes No the default button.
        box.setDefaultButton(m.defaultAnswer == kvmsg::Answer::Yes ? QMessageBox::Yes
                                                                   : QMessageBox::No);
        break;
    case kvmsg::Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("キャンセル"));
        // Any default answer other than Cancel makes Ok the default button.
        box.setDefaultButton(m.defaultAnswer == kvmsg::Answer::Cancel ? QMessageBox::Cancel
                                                                      : QMessageBox::Ok);
        break;
    }
    // Anything but Yes, No or Cancel, Ok included, is reported as Ok.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return kvmsg::Answer::Yes;
    case QMessageBox::No:
        return kvmsg::Answer::No;
    case QMessageBox::Cancel:
        return kvmsg::Answer::Cancel;
    default:
        return kvmsg::Answer::Ok;
    }
}

} // namespace

void installGuiMessageHandler()
{
    kvmsg::setHandler(showBox);
}
