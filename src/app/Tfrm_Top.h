#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;
#include "wizard/TMainFrame.h"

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

    // A file from the command line: once the window is shown, it is opened as
    // "提出データ（QX9形式）を修正" would open it.
    void setFileToOpen(const QString& path) { m_fileToOpen = path; }
    // Instead of a file: what the shown window is to do first (open the entry another
    // edition's window made for it).
    void setOnShown(std::function<void(TMainFrame&)> onShown) { m_onShown = std::move(onShown); }
    // Opens a file in the shown window as the correction flow would, but only from the
    // top page: an entry in progress is never replaced behind the user's back.
    void openFile(const QString& path);
    // A file handed over by a second start: queued, and opened as openFile does once the
    // program is free, one after the other. Not while a dialog or a message box of the
    // window waits for the user, nor while an earlier handed-over file is being opened.
    void handOver(const QString& path);

    static QString dispatchErrorText(const QString& prefix, const QString& step);

signals:
    // The application should end: no window could be opened, or the window closed.
    void finished();

private:
    void fail(const QString& step, const QString& detail = QString());
    void openHandedOver();

    QString m_subSystemId;
    QString m_systemfilePath;
    QString m_fileToOpen;
    std::function<void(TMainFrame&)> m_onShown;
    QTimer* m_topTimer = nullptr;
    QStringList m_handedOver;
    bool m_opening = false;
    QPointer<TMainFrame> m_window;
};
