// SPDX-License-Identifier: MIT
#pragma once

#include "clienthandshake.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

class LinkTable;
class PeerLink;
class Roster;

// Keeps trying to link this login to every login of the roster with a greater key (of two
// logins the one with the smaller key connects) that has no link yet. Each attempt is a
// blocking handshake on the dialer's own thread pool, which it waits for when destroyed.
// Lives on the user-interface thread.
class LinkDialer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkDialer)

public:
    // Fills in where and to whom a connection to the login goes; false when it cannot be reached.
    using Locate = std::function<bool(const QByteArray &loginKey, ClientHandshake::Target &target)>;

    LinkDialer(const Roster &roster, QByteArray ownUserId, QByteArray ownLoginKey, Locate locate, const LinkTable &links,
               QObject *parent = nullptr);
    ~LinkDialer() override;

    void start();
    // No new attempt starts, and links that come through after this are closed.
    void stop();

    static constexpr int ConnectTimeoutMs = 10000;
    static constexpr int RetryMs = 200;

signals:
    // A new link, for the receiver to own.
    void linkDialed(PeerLink *link);

private:
    void dialAll();
    void dial(const QByteArray &loginKey, ClientHandshake::Target target);
    void onDialed(const QByteArray &loginKey, const std::shared_ptr<ClientHandshake::Result> &result);

    const Roster &roster;
    QByteArray ownUserId;
    QByteArray ownLoginKey;
    Locate locate;
    const LinkTable &links;
    QSet<QByteArray> connecting;
    QTimer retry;
    bool stopped = false;
    QThreadPool pool;
};
