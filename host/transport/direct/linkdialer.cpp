// SPDX-License-Identifier: MIT
#include "linkdialer.h"

#include "introduction.h"
#include "linktable.h"
#include "peerlink.h"
#include "profilecertificate.h"
#include "roster.h"
#include "socketcalls.h"
#include "tlssession.h"

#include "lib_qelvan/handover.h"

LinkDialer::LinkDialer(const Roster &rosterData, QByteArray userId, QByteArray loginKey, Locate locateLogin,
                       const LinkTable &linkTable, QObject *parent)
    : QObject(parent), roster(rosterData), ownUserId(std::move(userId)), ownLoginKey(std::move(loginKey)),
      locate(std::move(locateLogin)), links(linkTable)
{
    // Every RetryMs (200 ms) the dialer tries again each unlinked login it is responsible for.
    retry.setInterval(RetryMs);
    connect(&retry, &QTimer::timeout, this, &LinkDialer::dialAll);
}

LinkDialer::~LinkDialer()
{
    // stop keeps the timer from starting new attempts while the pool drains.
    stop();
    // Attempts under way report back to this object; let them end first.
    pool.waitForDone();
}

void LinkDialer::start()
{
    stopped = false;
    retry.start();
    // Dials once at once instead of waiting for the first tick.
    dialAll();
}

void LinkDialer::stop()
{
    stopped = true;
    retry.stop();
}

void LinkDialer::dialAll()
{
    if (stopped)
        return;
    for (const Roster::User &user : roster.users()) {
        for (const Roster::Login &login : user.logins) {
            // Only logins with a greater key are dialed, which also skips this login itself; a
            // login already linked or with an attempt under way is skipped, so each login has at
            // most one attempt at a time.
            if (!(ownLoginKey < login.key) || links.contains(login.key) || connecting.contains(login.key))
                continue;
            ClientHandshake::Target to;
            if (locate(login.key, to))
                dial(login.key, to);
        }
    }
}

void LinkDialer::dial(const QByteArray &loginKey, ClientHandshake::Target to)
{
    // Marked before the task starts, so the next retry tick cannot start a second attempt for the
    // same login.
    connecting.insert(loginKey);
    const QList<QByteArray> introduction = Introduction::link(ownUserId, ownLoginKey, loginKey).fields();
    // A host that exits mid-handshake frees its key before the task ends: the task keeps its
    // own copies of what the handshake reads.
    auto ownIdentity = std::make_shared<const ProfileCertificate>(*to.identity);
    auto ownSecret = to.secret ? std::make_shared<const QByteArray>(*to.secret) : nullptr;
    pool.start(handedOver([this, loginKey, to, introduction, ownIdentity, ownSecret]() mutable {
        // The copy of the target gets pointers to the task's own copies of the certificate and
        // secret.
        ClientHandshake::Target own = to;
        own.identity = ownIdentity.get();
        own.secret = ownSecret.get();
        auto result = std::make_shared<ClientHandshake::Result>();
        if (!ClientHandshake::run(own, introduction, ConnectTimeoutMs, *result))
            result->fd = -1;
        // The copies may be the last ones of the key: they go before the thread's TLS state.
        ownIdentity.reset();
        ownSecret.reset();
        TlsSession::releaseThreadState();
        // Queued so onDialed runs on the dialer's own thread, where the sets and the table are
        // used.
        QMetaObject::invokeMethod(this, handedOver([this, loginKey, result] { onDialed(loginKey, result); }),
                                  Qt::QueuedConnection);
    }));
}

void LinkDialer::onDialed(const QByteArray &loginKey, const std::shared_ptr<ClientHandshake::Result> &result)
{
    // Cleared first, so a failed or discarded attempt can be retried on the next tick.
    connecting.remove(loginKey);
    if (result->fd < 0)
        return;
    if (stopped || links.contains(loginKey)) {
        // The TLS session is dropped before its descriptor is closed, because it works on that
        // descriptor.
        result->tls.reset();
        SocketCalls::close(result->fd);
        return;
    }
    emit linkDialed(new PeerLink(result->fd, std::move(result->tls), loginKey, result->leftover));
}
