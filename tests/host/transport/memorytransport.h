// SPDX-License-Identifier: MIT
#pragma once

#include "hosttransport.h"
#include "memorymoduleconnection.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

class HostFrame;
class MemoryTransport;

// The wire of the in-memory backend: every transport that listens on it reaches every other
// one. Keeps the data connections it made until it goes. Outlives its transports.
class MemoryNetwork final
{
public:
    MemoryNetwork() = default;
    MemoryNetwork(const MemoryNetwork &) = delete;
    MemoryNetwork &operator=(const MemoryNetwork &) = delete;

private:
    friend class MemoryTransport;

    std::mutex lock;
    QHash<QByteArray, MemoryTransport *> members; // login key -> transport
    std::vector<std::shared_ptr<MemoryModuleConnection>> connections;
};

// A backend without sockets: what a login sends arrives on the next turn of the event loop,
// presence is membership of the network, and data connections are in-memory pairs. Lives on
// the user-interface thread, except isLinked, isUserLinked and openDataConnection.
class MemoryTransport final : public HostTransport
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MemoryTransport)

public:
    MemoryTransport(MemoryNetwork &network, QByteArray ownUserId, QByteArray ownLoginKey, QObject *parent = nullptr);
    ~MemoryTransport() override;

    bool listen(QString &error) override;
    void setPluginVersion(const QByteArray &version) override { pluginVersion = version; }
    quint16 port() const override { return 0; }
    bool isLinked(const QByteArray &loginKey) const override;
    bool isUserLinked(const Roster::User &user) const override;
    void closeAll() override;
    qelvan::IModuleConnection *openDataConnection(const QByteArray &partnerLoginKey, const QByteArray &sessionId,
                                                  const QByteArray &version) override;

signals:
    void connectionOffered(const QByteArray &fromUserId, qelvan::IModuleConnection *connection);

private:
    void sendToUser(const Roster::User &user, const HostFrame &frame) override;
    void onJoined(const QByteArray &loginKey);
    void onLeft(const QByteArray &loginKey);

    MemoryNetwork &network;
    QByteArray ownUserId;
    QByteArray ownLoginKey;
    QByteArray pluginVersion;
    std::atomic<bool> joined{false}; // written on the user-interface thread
};
