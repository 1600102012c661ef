// SPDX-License-Identifier: MIT
#include "memorytransport.h"

#include "hostframe.h"

// connectionOffered is emitted while openDataConnection still holds the network lock, perhaps on
// another thread. The queued hop lets dataConnectionArrived reach listeners only after that call
// has returned.
MemoryTransport::MemoryTransport(MemoryNetwork &wire, QByteArray userId, QByteArray loginKey, QObject *parent)
    : HostTransport(parent), network(wire), ownUserId(std::move(userId)), ownLoginKey(std::move(loginKey))
{
    // The opener's thread offers; the partner hands the connection on from its own.
    connect(this, &MemoryTransport::connectionOffered, this, &HostTransport::dataConnectionArrived, Qt::QueuedConnection);
}

MemoryTransport::~MemoryTransport()
{
    // Leaving the network here removes this object from the members map before it is destroyed.
    closeAll();
}

bool MemoryTransport::listen(QString &error)
{
    std::lock_guard<std::mutex> guard(network.lock);
    // A login key may be on the network only once; a second transport with the same key is
    // refused.
    if (network.members.contains(ownLoginKey)) {
        error = QStringLiteral("the login is on the network already");
        return false;
    }
    // Each member and the newcomer learn of each other through queued calls, so linkUp fires on
    // the next event-loop turn rather than inside listen. For example, with A on the network and B
    // joining, A gets onJoined("B") and B gets onJoined("A").
    for (MemoryTransport *other : qAsConst(network.members)) {
        const QByteArray key = other->ownLoginKey;
        QMetaObject::invokeMethod(other, [other, joining = ownLoginKey] { other->onJoined(joining); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, [this, key] { onJoined(key); }, Qt::QueuedConnection);
    }
    // This transport is inserted only after the loop, so it never announces itself to itself.
    network.members.insert(ownLoginKey, this);
    joined = true;
    return true;
}

void MemoryTransport::closeAll()
{
    // The exchange makes a second call, or the destructor after an explicit closeAll, do nothing;
    // closeAll before listen does nothing too.
    if (!joined.exchange(false))
        return;
    QList<QByteArray> left;
    {
        std::lock_guard<std::mutex> guard(network.lock);
        // The other members are told through queued calls, while this side's own linkDown signals
        // for each of them are emitted directly below.
        network.members.remove(ownLoginKey);
        for (MemoryTransport *other : qAsConst(network.members)) {
            QMetaObject::invokeMethod(other, [other, leaving = ownLoginKey] { other->onLeft(leaving); },
                                      Qt::QueuedConnection);
            left << other->ownLoginKey;
        }
    }
    // Outside the lock: a receiver may ask isLinked at once.
    for (const QByteArray &key : qAsConst(left))
        onLeft(key);
}

void MemoryTransport::onJoined(const QByteArray &loginKey)
{
    emit linkUp(loginKey);
}

void MemoryTransport::onLeft(const QByteArray &loginKey)
{
    emit linkDown(loginKey);
}

bool MemoryTransport::isLinked(const QByteArray &loginKey) const
{
    std::lock_guard<std::mutex> guard(network.lock);
    // False before listen, after closeAll, and for this transport's own key.
    return joined && loginKey != ownLoginKey && network.members.contains(loginKey);
}

bool MemoryTransport::isUserLinked(const Roster::User &user) const
{
    // A user counts as linked when any one of its logins is; a user without logins never is.
    for (const Roster::Login &login : user.logins) {
        if (isLinked(login.key))
            return true;
    }
    return false;
}

// Each of the user's logins that is on the network gets the frame on its own next loop turn.
// Nothing is delivered to this transport's own key, and nothing at all while not joined.
void MemoryTransport::sendToUser(const Roster::User &user, const HostFrame &frame)
{
    std::lock_guard<std::mutex> guard(network.lock);
    for (const Roster::Login &login : user.logins) {
        MemoryTransport *other = login.key == ownLoginKey ? nullptr : network.members.value(login.key);
        if (!joined || !other)
            continue;
        QMetaObject::invokeMethod(other, [other, from = ownLoginKey, frame] { other->deliver(from, frame); },
                                  Qt::QueuedConnection);
    }
}




// Returns nullptr when not joined, when the partner is absent, or when the key is the caller's
// own. The network keeps both ends, so the returned pointers stay valid until the network itself
// goes.
qelvan::IModuleConnection *MemoryTransport::openDataConnection(const QByteArray &partnerLoginKey,
                                                               const QByteArray &sessionId, const QByteArray &version)
{
    std::lock_guard<std::mutex> guard(network.lock);
    MemoryTransport *partner = partnerLoginKey == ownLoginKey ? nullptr : network.members.value(partnerLoginKey);
    if (!joined || !partner)
        return nullptr;
    MemoryModuleConnection::Pair pair = MemoryModuleConnection::makePair(
        sessionId.toStdString(), partner->pluginVersion.toStdString(), version.toStdString());
    network.connections.push_back(pair.first);
    network.connections.push_back(pair.second);
    qelvan::IModuleConnection *theirs = pair.second.get();
    // The second end goes to the partner and the first to the caller.
    emit partner->connectionOffered(ownUserId, theirs);
    return pair.first.get();
}
