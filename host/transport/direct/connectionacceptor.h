// SPDX-License-Identifier: MIT
#pragma once

#include "introduction.h"

#include <QByteArray>
#include <QObject>

#include <optional>

class IncomingHandshake;
class PeerLink;
class ProfileCertificate;
class QHostAddress;
class QTcpServer;
class Roster;

namespace qelvan {
class IModuleConnection;
}

// Takes the connections other logins open to this one. A connection is welcomed only when its
// introduction names a login of the roster, speaking for that login's user, to this login, and
// the peer proved the certificate the roster names for that login; it then becomes a link or
// a data connection. Lives on the user-interface thread.
class ConnectionAcceptor final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConnectionAcceptor)

public:
    ConnectionAcceptor(const Roster &roster, QByteArray ownLoginKey, QObject *parent = nullptr);
    ~ConnectionAcceptor() override;

    // Set before listen; identity outlives the acceptor.
    void setIdentity(const ProfileCertificate *certificate) { identity = certificate; }
    // The version this side's plugin answers to data connections.
    void setPluginVersion(const QByteArray &version) { pluginVersion = version; }
    bool listen(const QHostAddress &address, quint16 port, QString &error);
    quint16 port() const;
    // Stops accepting; handshakes under way are dropped as they end.
    void close();

    static constexpr int AcceptBackoffMinMs = 50;
    static constexpr int AcceptBackoffMaxMs = 2000;

signals:
    // A new link, for the receiver to own.
    void linkAccepted(PeerLink *link);
    void dataConnectionArrived(const QByteArray &fromUserId, qelvan::IModuleConnection *connection);
    void dataConnectionEncrypted(const QByteArray &sessionId, const QByteArray &fingerprint);

private:
    void onNewConnection();
    void onAcceptError();
    bool claimProven(const IncomingHandshake &handshake, const Introduction &introduction) const;
    void onIntroduced(IncomingHandshake *handshake, const std::optional<Introduction> &introduction);

    const Roster &roster;
    QByteArray ownLoginKey;
    const ProfileCertificate *identity = nullptr;
    QByteArray pluginVersion;
    QTcpServer *server = nullptr;
    int acceptBackoffMs = 0;
    bool closing = false;
};
