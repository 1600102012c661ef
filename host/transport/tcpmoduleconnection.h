// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/imoduleconnection.h"

#include <QByteArray>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class TlsSession;

// A data connection between two hosts over TCP, through TLS when it was set up with it. Every send is one frame, so messages keep their
// boundaries. receive never blocks; waitForMessage waits on the socket and on an eventfd that
// wake() signals from any thread. Any failure (reset, end of stream, an oversized frame, a send
// that cannot progress for a minute) marks the connection broken and raises ConnectionException.
class TcpModuleConnection final : public qelvan::IModuleConnection
{
public:
    // Takes fd (non-blocking); leftover holds bytes already read past the handshake.
    TcpModuleConnection(int fd, std::string sessionId, std::string remoteVersion, const QByteArray &leftover);
    // Every byte passes through tls; peerFingerprint names the certificate the partner proved.
    TcpModuleConnection(int fd, std::unique_ptr<TlsSession> tls, QByteArray peerFingerprint, std::string sessionId,
                        std::string remoteVersion, const QByteArray &leftover);
    ~TcpModuleConnection() override;
    TcpModuleConnection(const TcpModuleConnection &) = delete;
    TcpModuleConnection &operator=(const TcpModuleConnection &) = delete;

    const char *sessionId() const override { return session.c_str(); }
    const char *remoteVersion() const override { return version.c_str(); }
    const char *peerFingerprint() const override { return fingerprint.constData(); }
    void send(const void *data, int length, int flags) override;
    int receive(int flags) override;
    bool waitForMessage(int timeoutMs) override;
    void wake() override;
    const void *receivedData() const override { return current.data(); }
    bool isUsable() const override { return !broken.load(); }
    void close() override;

    // How long a send may wait for room before the partner counts as gone.
    static constexpr int SendStallMs = 60000;
    // Slows every data connection of the process to this many bytes per second (0: no limit),
    // to stand in for a slow network.
    static void setRateLimit(qint64 bytesPerSecond) { rateLimit.store(bytesPerSecond); }

private:
    // Reads what the socket holds; false at the end of the stream or on an error.
    bool fill();
    // One read or one send on the socket, through TLS when there is a session; like recv/send.
    ssize_t readSome(char *data, size_t size);
    void sendSecured(const char *data, size_t size);
    bool hasWholeMessage() const;
    [[noreturn]] void fail();
    void keepRate(size_t bytes);

    static std::atomic<qint64> rateLimit;

    int fd = -1;
    int wakeFd = -1;
    std::unique_ptr<TlsSession> tls;
    QByteArray fingerprint;
    // A message's header and payload together, handed to TLS in one write.
    std::vector<char> sealed;
    std::string session;
    std::string version;
    std::vector<char> incoming;
    size_t incomingStart = 0;
    std::vector<char> current;
    std::atomic<bool> broken{false};
    qint64 sentBytes = 0;
    qint64 firstSendMs = -1;
};
