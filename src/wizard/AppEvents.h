#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

class QKeyEvent;
class QWheelEvent;
class QWidget;
class TMainFrame;

// The main window's application-wide hook. It sees every event before its receiver
// and does three things:
//  - Enter in a plain input field of an entry page moves the focus on as Tab does,
//    after the field has had the key (memos, grids and the listed exceptions keep
//    their Enter);
//  - the wheel scrolls the current page's scroll box by 32 pixels per step wherever
//    the pointer is, and the control under the pointer still gets the wheel;
//  - characters XML cannot carry (control characters, U+FFFE/U+FFFF) that arrive in a
//    text field by pasting or from the input method are dropped at once, so that what
//    the user sees is what the data file can hold.
class AppEvents : public QObject
{
    Q_OBJECT
public:
    explicit AppEvents(TMainFrame& frame);

    bool eventFilter(QObject* watched, QEvent* event) override;

    static constexpr int kWheelStep = 32;

    // Drops such characters from every edit of the field by the user from now on.
    static void keepXmlCharsOnly(class QLineEdit* edit);

private:
    bool keyPress(QWidget* receiver, QKeyEvent* event);
    bool wheel(QWidget* receiver, QWheelEvent* event);
    bool isPlainEntryField(QWidget* receiver) const;
    bool belongsToFrame(QWidget* receiver) const;

    TMainFrame& m_frame;
    // A wheel step travels up the parent chain as copies; only the first one scrolls.
    quint64 m_lastWheelTime = 0;
    QPointF m_lastWheelPos;
    QPoint m_lastWheelDelta;
    bool m_haveLastWheel = false;
};
