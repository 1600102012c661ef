// SPDX-License-Identifier: MIT
#include "hostnetwork.h"

#include "hostframe.h"
#include "introduction.h"
#include "peerlink.h"
#include "profilecertificate.h"
#include "tcpmoduleconnection.h"
#include "tlssession.h"

// The dialer gets its targets through locate, so accepted and dialed connections are checked
// against the same roster fingerprint and secret.
HostNetwork::HostNetwork(const Roster &rosterData, QByteArray userId, QByteArray loginKey, QString runFolder,
                         QObject *parent)
    : HostTransport(parent), roster(rosterData), ownUserId(std::move(userId)), ownLoginKey(std::move(loginKey)),
      ports(rosterData, std::move(runFolder)), acceptor(rosterData, ownLoginKey),
      dialer(
          rosterData, ownUserId, ownLoginKey,
          [this](const QByteArray &key, ClientHandshake::Target &target) { return locate(key, target); }, links)
{
    connect(&links, &LinkTable::linkUp, this, &HostTransport::linkUp);
    connect(&links, &LinkTable::linkDown, this, &HostTransport::linkDown);
    connect(&links, &LinkTable::frameReceived, this, &HostNetwork::onFrame);
    // Accepted and dialed links both end up in the one LinkTable, and adopt settles which link a
    // login keeps.
    connect(&acceptor, &ConnectionAcceptor::linkAccepted, &links, &LinkTable::adopt);
    connect(&acceptor, &ConnectionAcceptor::dataConnectionArrived, this, &HostTransport::dataConnectionArrived);
    connect(&acceptor, &ConnectionAcceptor::dataConnectionEncrypted, this, &HostTransport::dataConnectionEncrypted);
    connect(&dialer, &LinkDialer::linkDialed, &links, &LinkTable::adopt);
}

HostNetwork::~HostNetwork()
{
    // closeAll returns at once on a second call, so an earlier explicit close followed by
    // destruction does nothing more.
    closeAll();
}

void HostNetwork::setIdentity(const ProfileCertificate *certificate)
{
    identity = certificate;
    acceptor.setIdentity(certificate);
}

bool HostNetwork::listen(QString &error)
{
    const Roster::Login *own = roster.findLogin(ownLoginKey);
    // The certificate is checked before the roster entry, so a login with neither reports the
    // missing key first.
    if (!identity || identity->isNull()) {
        error = QStringLiteral("the login has no key and certificate");
        return false;
    }
    if (!own) {
        error = QStringLiteral("the login is not in the roster");
        return false;
    }
    if (!acceptor.listen(own->address, own->port, error))
        return false;
    // Roster port 0 means the listener took whatever port the system gave it, and that port is
    // published in the run folder so other logins can find it.
    if (own->port == 0 && !ports.publish(ownLoginKey, acceptor.port(), error))
        return false;
    // Dialing starts only once this login is listening, so links it dials can be answered the same
    // way as the ones it accepts.
    dialer.start();
    return true;
}

void HostNetwork::closeAll()
{
    if (closing)
        return;
    closing = true;
    // The dialer stops first so no new link is adopted while the existing ones close; the
    // published port is withdrawn last.
    dialer.stop();
    acceptor.close();
    links.closeAll();
    ports.withdraw();
}

bool HostNetwork::locate(const QByteArray &loginKey, ClientHandshake::Target &target) const
{
    const Roster::Login *login = roster.findLogin(loginKey);
    // False when the login is not in the roster or no port is known for it; the dialer then skips
    // that login until its next retry.
    if (!login || !ports.locate(loginKey, target.address, target.port))
        return false;
    target.identity = identity;
    // An empty fingerprint in the roster lets any certificate through.
    target.fingerprint = login->fingerprint;
    target.secret = roster.needsAuthentication() ? &roster.secret() : nullptr;
    return true;
}

bool HostNetwork::isUserLinked(const Roster::User &user) const
{
    for (const Roster::Login &login : user.logins) {
        // Only links to this user's other logins count, never this login itself.
        if (login.key != ownLoginKey && isLinked(login.key))
            return true;
    }
    return false;
}

void HostNetwork::sendToUser(const Roster::User &user, const HostFrame &frame)
{
    for (const Roster::Login &login : user.logins) {
        if (login.key != ownLoginKey)
            links.send(login.key, frame.fields());
    }
}




void HostNetwork::onFrame(const QByteArray &loginKey, const QList<QByteArray> &fields)
{
    // Fields that do not parse as a host frame are dropped without a reply.
    if (const std::optional<HostFrame> frame = HostFrame::parse(fields))
        deliver(loginKey, *frame);
}

qelvan::IModuleConnection *HostNetwork::openDataConnection(const QByteArray &partnerLoginKey, const QByteArray &sessionId,
                                                           const QByteArray &version)
{
    ClientHandshake::Target to;
    // Blocks the calling thread for up to LinkDialer::ConnectTimeoutMs, with the same target
    // details the dialer uses for links.
    if (!locate(partnerLoginKey, to))
        return nullptr;
    ClientHandshake::Result result;
    const Introduction introduction = Introduction::data(ownUserId, ownLoginKey, partnerLoginKey, sessionId, version);
    if (!ClientHandshake::run(to, introduction.fields(), LinkDialer::ConnectTimeoutMs, result))
        return nullptr;
    emit dataConnectionEncrypted(sessionId, result.peerFingerprint);
    // The partner's plugin version is field 1 of the welcome, and bytes read past the welcome go
    // to the connection so none are lost.
    return new TcpModuleConnection(result.fd, std::move(result.tls), result.peerFingerprint, sessionId.toStdString(),
                                   Introduction::versionIn(result.answer).toStdString(), result.leftover);
}
