// SPDX-License-Identifier: MIT
#include "connectionacceptor.h"

#include "incominghandshake.h"
#include "peerlink.h"
#include "profilecertificate.h"
#include "roster.h"
#include "socketcalls.h"
#include "tcpmoduleconnection.h"
#include "tlssession.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

ConnectionAcceptor::ConnectionAcceptor(const Roster &rosterData, QByteArray loginKey, QObject *parent)
    : QObject(parent), roster(rosterData), ownLoginKey(std::move(loginKey))
{
}

ConnectionAcceptor::~ConnectionAcceptor() = default;

bool ConnectionAcceptor::listen(const QHostAddress &address, quint16 port, QString &error)
{
    server = new QTcpServer(this);
    connect(server, &QTcpServer::newConnection, this, &ConnectionAcceptor::onNewConnection);
    connect(server, &QTcpServer::acceptError, this, &ConnectionAcceptor::onAcceptError);
    if (!server->listen(address, port)) {
        error = QStringLiteral("cannot listen: %1").arg(server->errorString());
        return false;
    }
    return true;
}

quint16 ConnectionAcceptor::port() const
{
    return server ? server->serverPort() : 0;
}

void ConnectionAcceptor::close()
{
    closing = true;
    if (server)
        server->close();
}

void ConnectionAcceptor::onAcceptError()
{
    // Out of descriptors the server stops accepting: try again a little later, slower each
    // time, rather than spin or stay deaf to real logins.
    server->pauseAccepting();
    // acceptBackoffMs starts at 0, and qBound lifts 0 * 2 to the 50 ms minimum, so successive
    // errors wait 50, 100, 200, and so on, capped at 2000 ms.
    acceptBackoffMs = qBound(AcceptBackoffMinMs, acceptBackoffMs * 2, AcceptBackoffMaxMs);
    QTimer::singleShot(acceptBackoffMs, this, [this] {
        // The timer can fire after close, and must not reopen a server that was closed.
        if (!closing && server)
            server->resumeAccepting();
    });
}

void ConnectionAcceptor::onNewConnection()
{
    // A connection that gets through resets the backoff, so the next accept error waits only the
    // minimum again.
    acceptBackoffMs = 0;
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        // Pending connections that come in after close are still taken from the server, so they do
        // not pile up, and are dropped at once.
        if (closing) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // TLS runs on the descriptor itself, so that a data connection can leave the event loop.
        const int fd = SocketCalls::duplicate(socket->socketDescriptor());
        // Qt's socket is discarded right away; from here on only the duplicate fd carries the
        // connection.
        socket->abort();
        delete socket;
        // A failed duplicate silently drops this connection and goes on with the next pending one.
        if (fd < 0)
            continue;
        // The pointer refers into the roster and is null when no challenge is needed, in which
        // case the handshake starts out authenticated.
        const QByteArray *secret = roster.needsAuthentication() ? &roster.secret() : nullptr;
        auto *handshake = new IncomingHandshake(fd, *identity, secret, this);
        connect(handshake, &IncomingHandshake::introduced, this, &ConnectionAcceptor::onIntroduced);
        // A failed handshake is only freed; nothing is reported further.
        connect(handshake, &IncomingHandshake::failed, this, [](IncomingHandshake *done) { done->deleteLater(); });
    }
}

bool ConnectionAcceptor::claimProven(const IncomingHandshake &handshake, const Introduction &introduction) const
{
    // Rejects a peer claiming to be this login and an introduction meant for some other login.
    if (introduction.fromLogin == ownLoginKey || introduction.toLogin != ownLoginKey)
        return false;
    const Roster::User *owner = roster.ownerOfLogin(introduction.fromLogin);
    const Roster::Login *login = roster.findLogin(introduction.fromLogin);
    // The claimed user id must be the roster owner of the claimed login, so one user cannot speak
    // for another's login.
    if (!owner || !login || owner->id != introduction.userId)
        return false;
    // An empty roster fingerprint accepts any certificate; otherwise the certificate the peer
    // presented in TLS must match it.
    return login->fingerprint.isEmpty() || ProfileCertificate::sameFingerprint(handshake.peerFingerprint(), login->fingerprint);
}

void ConnectionAcceptor::onIntroduced(IncomingHandshake *handshake, const std::optional<Introduction> &introduction)
{
    // Deletion is deferred, so the handshake can still be read below, and every early return still
    // frees it.
    handshake->deleteLater();
    if (closing || !introduction || !claimProven(*handshake, *introduction)
        || !handshake->answer(introduction->welcome(pluginVersion)))
        return;
    const QByteArray fingerprint = handshake->peerFingerprint();
    // After these two takes the handshake no longer owns the TLS state or the fd, so its deferred
    // deletion leaves the connection open.
    std::unique_ptr<TlsSession> tls = handshake->takeSession();
    const int fd = handshake->takeDescriptor();
    if (introduction->kind == Introduction::Kind::Link) {
        // A link gets no leftover bytes because the handshake reads only up to the end of the
        // introduction frame.
        emit linkAccepted(new PeerLink(fd, std::move(tls), introduction->fromLogin, QByteArray()));
        return;
    }
    // The fingerprint is reported before the connection itself is handed on.
    emit dataConnectionEncrypted(introduction->sessionId, fingerprint);
    // The data connection leaves Qt's event loop: its own thread reads it without one.
    emit dataConnectionArrived(introduction->userId,
                               new TcpModuleConnection(fd, std::move(tls), fingerprint, introduction->sessionId.toStdString(),
                                                       introduction->version.toStdString(), QByteArray()));
}
