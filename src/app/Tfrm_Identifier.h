#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

// How a second start finds the running one. The original registered a hidden window
// under a known class and title; here the running instance listens on a local socket
// of that name, and a second start connects to it and asks it to raise its window.
class Tfrm_Identifier : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* Title = "Korvel_QX9_Client";

    explicit Tfrm_Identifier(QObject* parent = nullptr);
    ~Tfrm_Identifier() override;

    // Starts listening; only the holder of the client mutex calls this, so a socket left
    // behind by a crashed instance can safely be removed first.
    bool listen(const QString& name = serverName());

    // Called on every raise request, once the request has been answered (never inside
    // the socket's handler: what they do may show a message box).
    std::function<void()> onRaiseRequest;
    // Called after the raise when the second start was given a file to open.
    std::function<void(const QString& file)> onOpenRequest;

    // A second start: asks the running instance to come to the front, and to open
    // `file` when one is given. True when the request was delivered.
    static bool requestRaise(const QString& name = serverName(), int timeoutMs = 2000,
                             const QString& file = QString());

    // Per user, like the original's logon-local window search: a socket in the user's
    // own lock folder.
    static QString serverName();

private:
    // Collects one second start's request, answers it and hands it to handle().
    void serve(QLocalSocket* socket);
    void handle(const QByteArray& request);

    QLocalServer* m_server = nullptr;
};
