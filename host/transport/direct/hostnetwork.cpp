// SPDX-License-Identifier: MIT
#include "hostnetwork.h"

#include "clienthandshake.h"
#include "hostframe.h"
#include "incominghandshake.h"
#include "peerlink.h"
#include "profilecertificate.h"
#include "tlssession.h"
#include "tcpmoduleconnection.h"
#include "wireformat.h"

#include "lib_qelvan/handover.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThreadPool>

#include <sys/socket.h>
#include <unistd.h>

HostNetwork::HostNetwork(const Roster &rosterData, QByteArray userId, QByteArray loginKey, QString folder,
                         QObject *parent)
    : HostTransport(parent), roster(rosterData), ownUserId(std::move(userId)), ownLoginKey(std::move(loginKey)),
      runFolder(std::move(folder))
{
    retry.setInterval(RetryMs);
    connect(&retry, &QTimer::timeout, this, &HostNetwork::reconnect);
}

HostNetwork::~HostNetwork()
{
    closeAll();
    // Connection attempts report back to this object; let them end first.
    QThreadPool::globalInstance()->waitForDone();
}

const QByteArray *HostNetwork::secret() const
{
    return roster.needsAuthentication() ? &roster.secret() : nullptr;
}

bool HostNetwork::listen(QString &error)
{
    const Roster::Login *own = roster.findLogin(ownLoginKey);
    if (!identity || identity->isNull()) {
        error = QStringLiteral("the login has no key and certificate");
        return false;
    }
    if (!own) {
        error = QStringLiteral("the login is not in the roster");
        return false;
    }
    server = new QTcpServer(this);
    connect(server, &QTcpServer::newConnection, this, &HostNetwork::onNewConnection);
    connect(server, &QTcpServer::acceptError, this, &HostNetwork::onAcceptError);
    if (!server->listen(own->address, own->port)) {
        error = QStringLiteral("cannot listen: %1").arg(server->errorString());
        return false;
    }
    if (own->port == 0) {
        QDir().mkpath(runFolder);
        portFile = runFolder + QLatin1Char('/') + QString::fromUtf8(ownLoginKey) + QStringLiteral(".port");
        QSaveFile file(portFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(server->serverPort())) < 0
            || !file.commit()) {
            error = QStringLiteral("cannot write %1").arg(portFile);
            return false;
        }
    }
    retry.start();
    reconnect();
    return true;
}

quint16 HostNetwork::port() const
{
    return server ? server->serverPort() : 0;
}

void HostNetwork::closeAll()
{
    if (closing)
        return;
    closing = true;
    retry.stop();
    if (server)
        server->close();
    const auto all = links.values();
    for (PeerLink *link : all)
        link->close();
    links.clear();
    {
        std::lock_guard<std::mutex> guard(linkedLock);
        linked.clear();
    }
    if (!portFile.isEmpty())
        QFile::remove(portFile);
}

bool HostNetwork::resolve(const QByteArray &loginKey, QHostAddress &address, quint16 &port) const
{
    const Roster::Login *login = roster.findLogin(loginKey);
    if (!login)
        return false;
    address = login->address;
    port = login->port;
    if (port != 0)
        return true;
    QFile file(runFolder + QLatin1Char('/') + QString::fromUtf8(loginKey) + QStringLiteral(".port"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    const uint number = file.read(16).trimmed().toUInt(&ok);
    if (!ok || number == 0 || number > 65535)
        return false;
    port = static_cast<quint16>(number);
    return true;
}

bool HostNetwork::target(const QByteArray &loginKey, ClientHandshake::Target &target) const
{
    const Roster::Login *login = roster.findLogin(loginKey);
    if (!login || !resolve(loginKey, target.address, target.port))
        return false;
    target.identity = identity;
    target.fingerprint = login->fingerprint;
    target.secret = secret();
    return true;
}

bool HostNetwork::isLinked(const QByteArray &loginKey) const
{
    std::lock_guard<std::mutex> guard(linkedLock);
    return linked.contains(loginKey);
}

bool HostNetwork::sendToLogin(const QByteArray &loginKey, const HostFrame &frame)
{
    PeerLink *link = links.value(loginKey);
    return link && link->send(frame.fields());
}

bool HostNetwork::isUserLinked(const Roster::User &user) const
{
    for (const Roster::Login &login : user.logins) {
        if (login.key != ownLoginKey && isLinked(login.key))
            return true;
    }
    return false;
}

void HostNetwork::sendToUser(const Roster::User &user, const HostFrame &frame)
{
    for (const Roster::Login &login : user.logins) {
        if (login.key != ownLoginKey)
            sendToLogin(login.key, frame);
    }
}

void HostNetwork::sendDocument(const Roster::User &user, const QByteArray &document)
{
    sendToUser(user, HostFrame::document(document));
}

void HostNetwork::sendEvent(const Roster::User &user, const QByteArray &text, const QByteArray &sessionId)
{
    sendToUser(user, HostFrame::event(text, sessionId));
}

void HostNetwork::sendChat(const Roster::User &user, const QString &text)
{
    sendToUser(user, HostFrame::chat(text.toUtf8()));
}

void HostNetwork::reconnect()
{
    if (closing)
        return;
    for (const Roster::User &user : roster.users()) {
        for (const Roster::Login &login : user.logins) {
            if (!(ownLoginKey < login.key) || links.contains(login.key) || connecting.contains(login.key))
                continue;
            ClientHandshake::Target to;
            if (!target(login.key, to))
                continue;
            connecting.insert(login.key);
            const QByteArray key = login.key;
            const QList<QByteArray> introduction{"link", ownUserId, ownLoginKey, key};
            // A host that exits mid-handshake frees its key before the task ends: the task
            // keeps its own copies of what the handshake reads.
            auto ownIdentity = std::make_shared<const ProfileCertificate>(*to.identity);
            auto ownSecret = to.secret ? std::make_shared<const QByteArray>(*to.secret) : nullptr;
            QThreadPool::globalInstance()->start(handedOver([this, key, to, introduction, ownIdentity, ownSecret] {
                ClientHandshake::Target own = to;
                own.identity = ownIdentity.get();
                own.secret = ownSecret.get();
                auto result = std::make_shared<ClientHandshake::Result>();
                if (!ClientHandshake::run(own, introduction, ConnectTimeoutMs, *result))
                    result->fd = -1;
                QMetaObject::invokeMethod(this, handedOver([this, key, result] { onOutgoingLink(key, result); }),
                                          Qt::QueuedConnection);
            }));
        }
    }
}

void HostNetwork::onOutgoingLink(const QByteArray &loginKey, const std::shared_ptr<ClientHandshake::Result> &result)
{
    connecting.remove(loginKey);
    if (result->fd < 0)
        return;
    if (closing || links.contains(loginKey)) {
        result->tls.reset();
        ::close(result->fd);
        return;
    }
    adopt(new PeerLink(result->fd, std::move(result->tls), loginKey, result->leftover, this));
}

void HostNetwork::onAcceptError()
{
    // Out of descriptors the server stops accepting: try again a little later, slower each
    // time, rather than spin or stay deaf to real logins.
    server->pauseAccepting();
    acceptBackoffMs = qBound(AcceptBackoffMinMs, acceptBackoffMs * 2, AcceptBackoffMaxMs);
    QTimer::singleShot(acceptBackoffMs, this, [this] {
        if (!closing && server)
            server->resumeAccepting();
    });
}

void HostNetwork::onNewConnection()
{
    acceptBackoffMs = 0;
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        if (closing) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // TLS runs on the descriptor itself, so that a data connection can leave the event loop.
        const int fd = ::dup(static_cast<int>(socket->socketDescriptor()));
        socket->abort();
        delete socket;
        if (fd < 0)
            continue;
        auto *handshake = new IncomingHandshake(fd, *identity, secret(), this);
        connect(handshake, &IncomingHandshake::introduced, this, &HostNetwork::onIntroduced);
        connect(handshake, &IncomingHandshake::failed, this, [](IncomingHandshake *done) { done->deleteLater(); });
    }
}

bool HostNetwork::claimProven(const IncomingHandshake &handshake, const QList<QByteArray> &introduction) const
{
    // Only a login of the roster may speak for its user, only to this login, and only with the
    // certificate the roster names for it.
    if (introduction.size() < 4 || introduction[2] == ownLoginKey || introduction[3] != ownLoginKey)
        return false;
    const Roster::User *owner = roster.ownerOfLogin(introduction[2]);
    const Roster::Login *login = roster.findLogin(introduction[2]);
    if (!owner || !login || owner->id != introduction[1])
        return false;
    return login->fingerprint.isEmpty() || ProfileCertificate::sameFingerprint(handshake.peerFingerprint(), login->fingerprint);
}

void HostNetwork::onIntroduced(IncomingHandshake *handshake, const QList<QByteArray> &introduction)
{
    handshake->deleteLater();
    if (closing || !claimProven(*handshake, introduction))
        return;
    const QByteArray kind = introduction[0];
    const bool isLink = kind == "link" && introduction.size() == 4;
    const bool isData = kind == "data" && introduction.size() == 6;
    if (!(isLink ? handshake->answer({"welcome"}) : isData && handshake->answer({"welcome", pluginVersion})))
        return;
    const QByteArray fingerprint = handshake->peerFingerprint();
    std::unique_ptr<TlsSession> tls = handshake->takeSession();
    const int fd = handshake->takeDescriptor();
    if (isLink) {
        adopt(new PeerLink(fd, std::move(tls), introduction[2], QByteArray(), this));
        return;
    }
    emit dataConnectionEncrypted(introduction[4], fingerprint);
    // The data connection leaves Qt's event loop: its own thread reads it without one.
    emit dataConnectionArrived(introduction[1], new TcpModuleConnection(fd, std::move(tls), fingerprint,
                                                                        introduction[4].toStdString(),
                                                                        introduction[5].toStdString(), QByteArray()));
}

void HostNetwork::adopt(PeerLink *link)
{
    // A newer link to the same login replaces the old one (the peer may have restarted).
    if (PeerLink *old = links.take(link->loginKey())) {
        disconnect(old, nullptr, this, nullptr);
        old->close();
        old->deleteLater();
    }
    links.insert(link->loginKey(), link);
    {
        std::lock_guard<std::mutex> guard(linkedLock);
        linked.insert(link->loginKey());
    }
    connect(link, &PeerLink::frameReceived, this,
            [this](PeerLink *from, const QList<QByteArray> &fields) {
                if (const std::optional<HostFrame> frame = HostFrame::parse(fields))
                    deliver(from->loginKey(), *frame);
            });
    connect(link, &PeerLink::closed, this, &HostNetwork::onLinkClosed);
    emit linkUp(link->loginKey());
}

void HostNetwork::onLinkClosed(PeerLink *link)
{
    link->deleteLater();
    if (links.value(link->loginKey()) != link)
        return;
    links.remove(link->loginKey());
    {
        std::lock_guard<std::mutex> guard(linkedLock);
        linked.remove(link->loginKey());
    }
    emit linkDown(link->loginKey());
}

qelvan::IModuleConnection *HostNetwork::openDataConnection(const QByteArray &partnerLoginKey, const QByteArray &sessionId,
                                                           const QByteArray &version)
{
    ClientHandshake::Target to;
    if (!target(partnerLoginKey, to))
        return nullptr;
    ClientHandshake::Result result;
    if (!ClientHandshake::run(to, {"data", ownUserId, ownLoginKey, partnerLoginKey, sessionId, version}, ConnectTimeoutMs,
                              result))
        return nullptr;
    const QByteArray remoteVersion = result.answer.value(1);
    emit dataConnectionEncrypted(sessionId, result.peerFingerprint);
    return new TcpModuleConnection(result.fd, std::move(result.tls), result.peerFingerprint, sessionId.toStdString(),
                                   remoteVersion.toStdString(), result.leftover);
}
