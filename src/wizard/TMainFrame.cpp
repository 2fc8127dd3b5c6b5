#include "TMainFrame.h"

#include <QGuiApplication>
#include <QScreen>

TMainFrame::TMainFrame(const QString& className, const QString& captionPrefix, QWidget* parent)
    : QMainWindow(parent), m_className(className)
{
    setObjectName(className);
    setWindowTitle(captionPrefix + QStringLiteral(KV_VERSION_TEXT));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(1024, 768);
}

void TMainFrame::showAtStart()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    showMaximized();
}

void TMainFrame::bringToFront()
{
    if (isMinimized())
        showMaximized();
    else if (!isVisible())
        show();
    raise();
    activateWindow();
}
