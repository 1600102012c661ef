// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/imoduleconnection.h"

#include <QByteArray>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class TlsSession;
struct iovec;

// A data connection between two hosts over TCP, through TLS when it was set up with it. Every send is one frame, so messages keep their
// boundaries. receive never blocks; waitForMessage waits on the socket and on an eventfd that
// wake() signals from any thread. Any failure (reset, end of stream, an oversized frame, a send
// that cannot progress for a minute) marks the connection broken and raises ConnectionException.
// The socket is read in large blocks straight into one buffer, and receivedData points into it:
// a message is never copied. Its bytes stay valid until the next receive or waitForMessage,
// across any number of sends. A small message sent while others wait to be read is held back
// and leaves with the next answers once receive finds none waiting, at waitForMessage, or at
// close: answers to a burst go out together, in order.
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
    const void *receivedData() const override { return current; }
    bool isUsable() const override { return !broken.load(); }
    void close() override;

    // How long a send may wait for room before the partner counts as gone.
    static constexpr int SendStallMs = 60000;
    // Slows every data connection of the process to this many bytes per second (0: no limit),
    // to stand in for a slow network.
    static void setRateLimit(qint64 bytesPerSecond) { rateLimit.store(bytesPerSecond); }

private:
    // Reads what the socket holds, up to the buffer's room; false at the end of the stream or
    // on an error. keepLent: the message last announced must stay where it is.
    bool fill(bool keepLent);
    // Room for one more read at the end of the buffer, moving or growing it as allowed.
    void makeRoom(bool keepLent);
    // The announced message is no longer needed: its bytes and any retired buffer may go.
    void releaseMessage();
    size_t unread() const { return incomingEnd - incomingStart; }
    // One read or one send on the socket, through TLS when there is a session; like recv/send.
    ssize_t readSome(char *data, size_t size);
    // more: the same message goes on after these bytes.
    void sendSecured(const char *data, size_t size, bool more);
    // The parts in order, in as few sendmsg calls as the socket allows.
    void sendPlain(const iovec *parts, int partCount);
    // Sends the messages held back, if any.
    void sendHeld();
    bool hasWholeMessage() const;
    [[noreturn]] void fail();
    void keepRate(size_t bytes);

    static std::atomic<qint64> rateLimit;
    // Small messages (header included) are held back while more messages wait to be read,
    // up to HeldMax bytes: one TLS record.
    static constexpr size_t HeldMessageMax = 2048;
    static constexpr size_t HeldMax = 16384;

    int fd = -1;
    int wakeFd = -1;
    std::unique_ptr<TlsSession> tls;
    QByteArray fingerprint;
    // A message's header with the start of its payload, up to a record's worth (whatever
    // does not fill the following records whole).
    char firstRecord[4 + 16384];
    std::string session;
    std::string version;
    // Bytes read and not yet announced are incoming[incomingStart, incomingEnd).
    std::vector<char> incoming;
    size_t incomingStart = 0;
    size_t incomingEnd = 0;
    const char *current = nullptr;
    // The buffer the announced message lives in, when a send had to grow the buffer under it.
    std::vector<char> retired;
    // Whole messages, headers included, that send held back.
    std::vector<char> held;
    std::atomic<bool> broken{false};
    qint64 sentBytes = 0;
    qint64 firstSendMs = -1;
};
