// SPDX-License-Identifier: MIT
#pragma once

#include "clienthandshake.h"
#include "connectionacceptor.h"
#include "hosttransport.h"
#include "linkdialer.h"
#include "linktable.h"
#include "portdirectory.h"
#include "roster.h"

#include <QByteArray>
#include <QList>
#include <QString>

class HostFrame;
class ProfileCertificate;

// The embedded transport between hosts: this login listens on its roster address, keeps one
// link to every other login it can reach, and opens data connections on request. Lives on the
// user-interface thread, except isLinked, isUserLinked and openDataConnection.
class HostNetwork final : public HostTransport
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HostNetwork)

public:
    // runFolder holds "<login key>.port" for logins whose roster port is 0.
    HostNetwork(const Roster &roster, QByteArray ownUserId, QByteArray ownLoginKey, QString runFolder,
                QObject *parent = nullptr);
    ~HostNetwork() override;

    void setIdentity(const ProfileCertificate *certificate) override;
    bool listen(QString &error) override;
    void setPluginVersion(const QByteArray &version) override { acceptor.setPluginVersion(version); }
    quint16 port() const override { return acceptor.port(); }
    bool isLinked(const QByteArray &loginKey) const override { return links.isLinked(loginKey); }
    bool isUserLinked(const Roster::User &user) const override;
    void closeAll() override;
    qelvan::IModuleConnection *openDataConnection(const QByteArray &partnerLoginKey, const QByteArray &sessionId,
                                                  const QByteArray &version) override;

private:
    void sendToUser(const Roster::User &user, const HostFrame &frame) override;
    // Where and to whom a connection to the login goes; false when it cannot be reached.
    bool locate(const QByteArray &loginKey, ClientHandshake::Target &target) const;
    void onFrame(const QByteArray &loginKey, const QList<QByteArray> &fields);

    const Roster &roster;
    const ProfileCertificate *identity = nullptr;
    QByteArray ownUserId;
    QByteArray ownLoginKey;
    PortDirectory ports;
    LinkTable links;
    ConnectionAcceptor acceptor;
    // Last: its destructor waits for the handshakes under way, which read the members above.
    LinkDialer dialer;
    bool closing = false;
};
