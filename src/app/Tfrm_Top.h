#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
#include "TMainFrame.h"

// The invisible start form: right after the event loop starts, its one-shot timer reads
// the agency number of the installation and opens that edition's main window.
class Tfrm_Top : public QObject
{
    Q_OBJECT
public:
    Tfrm_Top(const QString& SubSystemID, const QString& SystemfilePath, QObject* parent = nullptr);

    // The edition dispatch. Returns the shown window, or nullptr after the error box.
    TMainFrame* TopTimerTimer();

    TMainFrame* mainWindow() const { return m_window; }

    static QString dispatchErrorText(const QString& prefix, const QString& step);

signals:
    // The application should end: no window could be opened, or the window closed.
    void finished();

private:
    void fail(const QString& step, const QString& detail = QString());

    QString m_subSystemId;
    QString m_systemfilePath;
    QTimer* m_topTimer = nullptr;
    QPointer<TMainFrame> m_window;
};
