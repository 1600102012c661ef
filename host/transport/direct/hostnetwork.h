// SPDX-License-Identifier: MIT
#pragma once

#include "clienthandshake.h"
#include "hosttransport.h"
#include "roster.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>
#include <mutex>

class HostFrame;
class IncomingHandshake;
class PeerLink;
class ProfileCertificate;
class QTcpServer;

// The embedded transport between hosts: this login listens on its roster address, keeps one
// link to every other login it can reach (the login with the smaller key connects), and opens
// data connections on request. Lives on the user-interface thread, except openDataConnection.
class HostNetwork final : public HostTransport
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HostNetwork)

public:
    // runFolder holds "<login key>.port" for logins whose roster port is 0.
    HostNetwork(const Roster &roster, QByteArray ownUserId, QByteArray ownLoginKey, QString runFolder,
                QObject *parent = nullptr);
    ~HostNetwork() override;

    void setIdentity(const ProfileCertificate *certificate) override { identity = certificate; }
    bool listen(QString &error) override;
    // The version this side's plugin answers to data connections.
    void setPluginVersion(const QByteArray &version) override { pluginVersion = version; }
    quint16 port() const override;
    // Callable from any thread (the plugin looks users up from its connection threads).
    bool isLinked(const QByteArray &loginKey) const override;
    bool isUserLinked(const Roster::User &user) const override;
    void sendDocument(const Roster::User &user, const QByteArray &document) override;
    void sendEvent(const Roster::User &user, const QByteArray &text, const QByteArray &sessionId) override;
    void sendChat(const Roster::User &user, const QString &text) override;
    void closeAll() override;

    // Blocking; callable from any thread. Null when the partner login cannot be reached.
    qelvan::IModuleConnection *openDataConnection(const QByteArray &partnerLoginKey, const QByteArray &sessionId,
                                                  const QByteArray &version) override;

    static constexpr int ConnectTimeoutMs = 10000;
    static constexpr int RetryMs = 200;
    static constexpr int AcceptBackoffMinMs = 50;
    static constexpr int AcceptBackoffMaxMs = 2000;

private:
    bool sendToLogin(const QByteArray &loginKey, const HostFrame &frame);
    void sendToUser(const Roster::User &user, const HostFrame &frame);
    bool resolve(const QByteArray &loginKey, QHostAddress &address, quint16 &port) const;
    const QByteArray *secret() const;
    // Where and to whom a connection to the login goes; false when it cannot be reached.
    bool target(const QByteArray &loginKey, ClientHandshake::Target &target) const;
    void onNewConnection();
    void onAcceptError();
    // Whether the introduction names a login of the roster, to this login, and the peer proved
    // that login's certificate.
    bool claimProven(const IncomingHandshake &handshake, const QList<QByteArray> &introduction) const;
    void onIntroduced(IncomingHandshake *handshake, const QList<QByteArray> &introduction);
    void reconnect();
    void onOutgoingLink(const QByteArray &loginKey, const std::shared_ptr<ClientHandshake::Result> &result);
    void adopt(PeerLink *link);
    void onLinkClosed(PeerLink *link);

    const Roster &roster;
    const ProfileCertificate *identity = nullptr;
    QByteArray ownUserId;
    QByteArray ownLoginKey;
    QString runFolder;
    QByteArray pluginVersion;
    QString portFile;
    QTcpServer *server = nullptr;
    QHash<QByteArray, PeerLink *> links;
    mutable std::mutex linkedLock;
    QSet<QByteArray> linked; // the keys of links, for other threads
    QSet<QByteArray> connecting;
    QTimer retry;
    int acceptBackoffMs = 0;
    bool closing = false;
};
