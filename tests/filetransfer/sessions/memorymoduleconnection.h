// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/imoduleconnection.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// One end of an in-memory data connection. Ends come in pairs (makePair); what one end
// sends, the other receives, message by message. receive never blocks, and raises
// ConnectionException once the partner's end is closed and its messages are read (from
// then on, so does send);
// waitForMessage waits for a message, a wake() or the timeout. Failures can be injected: the next send or
// receive of an end then raises ConnectionException. close() only marks the end closed,
// since the test owns both ends; closing an end twice is counted.
class MemoryModuleConnection final : public qelvan::IModuleConnection
{
public:
    using Pair = std::pair<std::shared_ptr<MemoryModuleConnection>, std::shared_ptr<MemoryModuleConnection>>;

    static Pair makePair(const std::string &sessionId, const std::string &remoteVersion = "3.0");
    // Each end names the other's version: the first end's remote is firstRemoteVersion.
    static Pair makePair(const std::string &sessionId, const std::string &firstRemoteVersion,
                         const std::string &secondRemoteVersion);

    ~MemoryModuleConnection() override = default;
    MemoryModuleConnection(const MemoryModuleConnection &) = delete;
    MemoryModuleConnection &operator=(const MemoryModuleConnection &) = delete;

    const char *sessionId() const override { return id.c_str(); }
    const char *remoteVersion() const override { return version.c_str(); }
    void send(const void *data, int length, int flags) override;
    int receive(int flags) override;
    bool waitForMessage(int timeoutMs) override;
    void wake() override;
    const void *receivedData() const override { return current.data(); }
    bool isUsable() const override;
    void close() override;

    // Test controls, callable from any thread.
    void failNextSend() { sendFailures.store(true); }
    void failNextReceive() { receiveFailures.store(true); }
    bool isClosed() const { return closeCount.load() > 0; }
    int closes() const { return closeCount.load(); }
    int wakes() const { return wakeCount.load(); }
    // Messages sent by this end whose first byte (a packet's type) is type.
    int sentOfType(unsigned char type) const { return sentByType[type].load(); }

private:
    struct Channel {
        std::mutex lock;
        std::condition_variable arrived;
        std::deque<std::vector<char>> messages;
        bool wakePending = false;
    };

    MemoryModuleConnection(std::string sessionId, std::string remoteVersion) :
        id(std::move(sessionId)), version(std::move(remoteVersion))
    {
    }

    std::string id;
    std::string version;
    std::shared_ptr<Channel> incoming;
    std::shared_ptr<Channel> outgoing;
    std::weak_ptr<MemoryModuleConnection> peer;
    std::vector<char> current;
    std::atomic<bool> sendFailures{false};
    std::atomic<bool> receiveFailures{false};
    std::atomic<bool> broken{false}; // the partner's end was found closed
    std::atomic<int> closeCount{0};
    std::atomic<int> wakeCount{0};
    std::array<std::atomic<int>, 256> sentByType{};
};
