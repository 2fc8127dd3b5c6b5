#include "app/Tfrm_Identifier.h"

#include "shell/NamedMutex.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
const QByteArray RaiseRequest = QByteArrayLiteral("raise");
// Followed by the file's path in UTF-8, percent-encoded so that no name breaks the line.
const QByteArray OpenRequest = QByteArrayLiteral("open\t");
// An empty line ends a request, so the running instance knows it has all of it whatever
// pieces the bytes arrive in.
const QByteArray EndOfRequest = QByteArrayLiteral("\n");
// A request is a word and a path; anything longer is not from a second start.
constexpr qsizetype kMaxRequest = 64 * 1024;
} // namespace

Tfrm_Identifier::Tfrm_Identifier(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Tfrm_Identifier"));
}

Tfrm_Identifier::~Tfrm_Identifier() = default;

QString Tfrm_Identifier::serverName()
{
    // In the user's own lock folder: a socket in a shared folder could be planted by
    // someone else, and a second start would hand them the path of the file it opens.
    return NamedMutex::lockFolder() + QLatin1Char('/') + QLatin1String(Title);
}

bool Tfrm_Identifier::listen(const QString& name)
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection())
            serve(socket);
    });
    return true;
}

void Tfrm_Identifier::serve(QLocalSocket* socket)
{
    struct Request
    {
        QByteArray bytes;
        bool done = false;
    };
    auto request = std::make_shared<Request>();
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A request that ends without its closing line (the other start gave up) is done
    // with what came.
    const auto finish = [this, request, socket = QPointer<QLocalSocket>(socket)] {
        if (request->done)
            return;
        request->done = true;
        if (socket)
            socket->disconnectFromServer();
        handle(request->bytes);
    };
    connect(socket, &QLocalSocket::readyRead, this, [request, socket, finish] {
        if (request->done)
            return;
        request->bytes += socket->readAll();
        if (request->bytes.size() > kMaxRequest) {
            request->done = true;
            socket->abort();
        } else if (request->bytes.endsWith(EndOfRequest + EndOfRequest)) {
            finish();
        }
    });
    connect(socket, &QLocalSocket::disconnected, this, finish);
}

void Tfrm_Identifier::handle(const QByteArray& request)
{
    bool raise = false;
    QStringList files;
    for (const QByteArray& line : request.split('\n')) {
        if (line == RaiseRequest)
            raise = true;
        else if (line.startsWith(OpenRequest))
            files << QString::fromUtf8(
                QByteArray::fromPercentEncoding(line.mid(OpenRequest.size())));
    }
    // What the request asks may show a message box, whose loop would run while the
    // socket's handler is still on the stack and the socket is deleted under it. So the
    // answer is given first and the work done once the handler has returned.
    QTimer::singleShot(0, this, [this, raise, files] {
        if (raise && onRaiseRequest)
            onRaiseRequest();
        for (const QString& file : files)
            if (onOpenRequest)
                onOpenRequest(file);
    });
}

bool Tfrm_Identifier::requestRaise(const QString& name, int timeoutMs, const QString& file)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // One write, so the running instance reads the whole request at once.
    QByteArray request = RaiseRequest + '\n';
    if (!file.isEmpty())
        request += OpenRequest + file.toUtf8().toPercentEncoding("/") + '\n';
    request += EndOfRequest;
    socket.write(request);
    const bool written = socket.waitForBytesWritten(timeoutMs);
    if (socket.state() == QLocalSocket::ConnectedState)
        socket.waitForDisconnected(timeoutMs);
    return written;
}
