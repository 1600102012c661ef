// SPDX-License-Identifier: MIT
#include "memorymoduleconnection.h"

#include <chrono>

MemoryModuleConnection::Pair MemoryModuleConnection::makePair(const std::string &sessionId,
                                                              const std::string &remoteVersion)
{
    return makePair(sessionId, remoteVersion, remoteVersion);
}

MemoryModuleConnection::Pair MemoryModuleConnection::makePair(const std::string &sessionId,
                                                              const std::string &firstRemoteVersion,
                                                              const std::string &secondRemoteVersion)
{
    // Each end sends into the channel the other reads from, so the two channels cross; the peers
    // point at each other weakly, so neither keeps the other alive.
    std::shared_ptr<MemoryModuleConnection> a(new MemoryModuleConnection(sessionId, firstRemoteVersion));
    std::shared_ptr<MemoryModuleConnection> b(new MemoryModuleConnection(sessionId, secondRemoteVersion));
    auto toB = std::make_shared<Channel>();
    auto toA = std::make_shared<Channel>();
    a->outgoing = toB;
    a->incoming = toA;
    b->outgoing = toA;
    b->incoming = toB;
    a->peer = b;
    b->peer = a;
    return {a, b};
}

void MemoryModuleConnection::send(const void *data, int length, int)
{
    // exchange(false) reads and clears an injected failure in one step, so each failNextSend
    // affects only one call.
    if (sendFailures.exchange(false) || isClosed() || broken)
        throw ConnectionException();
    std::vector<char> message(static_cast<const char *>(data), static_cast<const char *>(data) + length);
    if (length > 0)
        ++sentByType[static_cast<unsigned char>(message.front())];
    auto other = peer.lock();
    if (!other || other->isClosed())
        return; // the partner has gone: the message is lost, as on a real link
    {
        std::lock_guard<std::mutex> guard(outgoing->lock);
        outgoing->messages.push_back(std::move(message));
    }
    // The notify comes after the lock is released, so a waiting receiver can take the mutex at
    // once.
    outgoing->arrived.notify_all();
}

int MemoryModuleConnection::receive(int)
{
    if (receiveFailures.exchange(false) || isClosed())
        throw ConnectionException();
    std::lock_guard<std::mutex> guard(incoming->lock);
    if (incoming->messages.empty()) {
        // As on a real link: once what the partner sent is read, its end shows as a failure.
        const auto other = peer.lock();
        // An empty queue with a live partner reads as 0 bytes; only once the partner is gone does
        // receive set broken, and from then on send throws as well.
        if (!other || other->isClosed()) {
            broken = true;
            throw ConnectionException();
        }
        return 0;
    }
    // The message moves into current, which receivedData points at until the next receive.
    current = std::move(incoming->messages.front());
    incoming->messages.pop_front();
    return static_cast<int>(current.size());
}

bool MemoryModuleConnection::waitForMessage(int timeoutMs)
{
    std::unique_lock<std::mutex> guard(incoming->lock);
    // A wake() ends the wait even when no message has come; the flag is cleared afterwards, so one
    // wake ends one wait, and the result says only whether a message is waiting.
    incoming->arrived.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                               [this] { return !incoming->messages.empty() || incoming->wakePending; });
    incoming->wakePending = false;
    return !incoming->messages.empty();
}

void MemoryModuleConnection::wake()
{
    ++wakeCount;
    {
        std::lock_guard<std::mutex> guard(incoming->lock);
        incoming->wakePending = true;
    }
    incoming->arrived.notify_all();
}

bool MemoryModuleConnection::isUsable() const
{
    auto other = peer.lock();
    return !isClosed() && other && !other->isClosed();
}

void MemoryModuleConnection::close()
{
    // Only counts: the channels and the peer link stay intact, and isClosed is true from the first
    // call on.
    ++closeCount;
}
