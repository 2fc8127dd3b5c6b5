#include "Tfrm_Identifier.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {
const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
// Followed by the file's path in UTF-8 and a line break.
const QByteArray OpenRequest = QByteArrayLiteral("open\t");
} // namespace

Tfrm_Identifier::Tfrm_Identifier(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Tfrm_Identifier"));
}

Tfrm_Identifier::~Tfrm_Identifier() = default;

QString Tfrm_Identifier::serverName()
{
    return QStringLiteral("%1-%2").arg(QLatin1String(Title)).arg(::getuid());
}

bool Tfrm_Identifier::listen(const QString& name)
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                const QByteArray request = socket->readAll();
                if (request.startsWith(RaiseRequest.trimmed()) && onRaiseRequest)
                    onRaiseRequest();
                for (const QByteArray& line : request.split('\n')) {
                    if (line.startsWith(OpenRequest) && onOpenRequest)
                        onOpenRequest(QString::fromUtf8(line.mid(OpenRequest.size())));
                }
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool Tfrm_Identifier::requestRaise(const QString& name, int timeoutMs, const QString& file)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // One write, so the running instance reads the whole request at once.
    QByteArray request = RaiseRequest;
    if (!file.isEmpty())
        request += OpenRequest + file.toUtf8() + '\n';
    socket.write(request);
    const bool written = socket.waitForBytesWritten(timeoutMs);
    if (socket.state() == QLocalSocket::ConnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}
