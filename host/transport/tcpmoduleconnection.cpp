// SPDX-License-Identifier: MIT
#include "tcpmoduleconnection.h"

#include "tlssession.h"
#include "wireformat.h"

#include <QElapsedTimer>

#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

uint32_t readLength(const char *at)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(at);
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
}

// Unread bytes kept at most while a send waits for room; the partner's acknowledgements are small.
constexpr size_t MaxBuffered = 64u << 20;
// One read takes up to this much; a stream of 20 KiB packets is read a dozen at a time.
constexpr size_t ReadSpace = 256u << 10;
constexpr size_t InitialBuffer = 1u << 20;
// What the kernel may hold per direction: a whole window of data packets (101 of about
// 20 KiB) in flight, and room to spare, so the sender never waits on the acknowledgements'
// round trip. The kernel caps it at its own maximum.
constexpr int SocketBuffer = 4 << 20;

// A partner that vanished without closing (power loss, a pulled cable) is noticed after
// about two minutes of silence instead of never: 60 s idle, then 6 probes 10 s apart.
void enableKeepAlive(int socket)
{
    const int on = 1;
    const int idle = 60;
    const int interval = 10;
    const int probes = 6;
    ::setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof(on));
    ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof(idle));
    ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof(interval));
    ::setsockopt(socket, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof(probes));
}

} // namespace

std::atomic<qint64> TcpModuleConnection::rateLimit{0};

TcpModuleConnection::TcpModuleConnection(int socket, std::string sessionId, std::string remoteVersion,
                                         const QByteArray &leftover)
    : fd(socket), wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), session(std::move(sessionId)),
      version(std::move(remoteVersion)),
      incoming(std::max(InitialBuffer, static_cast<size_t>(leftover.size()) + ReadSpace)),
      incomingEnd(static_cast<size_t>(leftover.size()))
{
    std::copy(leftover.constBegin(), leftover.constEnd(), incoming.begin());
    if (wakeFd < 0)
        broken = true;
    enableKeepAlive(fd);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &SocketBuffer, sizeof(SocketBuffer));
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &SocketBuffer, sizeof(SocketBuffer));
}

TcpModuleConnection::TcpModuleConnection(int socket, std::unique_ptr<TlsSession> session, QByteArray peerFingerprint,
                                         std::string sessionId, std::string remoteVersion, const QByteArray &leftover)
    : TcpModuleConnection(socket, std::move(sessionId), std::move(remoteVersion), leftover)
{
    tls = std::move(session);
    fingerprint = std::move(peerFingerprint);
#ifdef FT_BENCH_PLAIN_DATA
    // Only in the benchmark's plain build: the handshake proved the partner, the data goes
    // in the clear (both ends run this build), as the baseline of what TLS costs.
    tls.reset();
    std::fprintf(stderr, "bench build: data connection unencrypted\n");
#endif
}

TcpModuleConnection::~TcpModuleConnection()
{
    tls.reset();
    if (fd >= 0)
        ::close(fd);
    if (wakeFd >= 0)
        ::close(wakeFd);
}

void TcpModuleConnection::fail()
{
    broken = true;
    throw ConnectionException();
}

void TcpModuleConnection::send(const void *data, int length, int)
{
    if (broken || length < 0 || length > WireFormat::MaxDataFrame)
        fail();
    char header[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
    const size_t frame = 4 + static_cast<size_t>(length);
    // An answer to one of several messages already here (an acknowledgement, mostly) waits
    // for the answers to the others: the caller comes back for them, and they leave together
    // once it has read them all, or waits, or closes.
    if (frame <= HeldMessageMax && held.size() + frame <= HeldMax && hasWholeMessage()) {
        held.insert(held.end(), header, header + 4);
        held.insert(held.end(), static_cast<const char *>(data), static_cast<const char *>(data) + length);
        keepRate(frame);
        return;
    }
    if (tls) {
        if (!held.empty()) {
            sendSecured(held.data(), held.size(), true);
            held.clear();
        }
        // The header rides in the first record with the payload's start, not in a tiny record
        // of its own. That record is the short one, so that little is copied: the rest of the
        // payload goes to TLS where it lies, uncopied, in full records.
        const size_t size = static_cast<size_t>(length);
        const size_t head = size % TlsSession::MaxRecord;
        std::memcpy(firstRecord, header, 4);
        if (head > 0)
            std::memcpy(firstRecord + 4, data, head);
        sendSecured(firstRecord, 4 + head, size > head);
        if (size > head)
            sendSecured(static_cast<const char *>(data) + head, size - head, false);
        keepRate(4 + size);
        return;
    }
    iovec parts[3] = {{held.data(), held.size()}, {header, 4}, {const_cast<void *>(data), static_cast<size_t>(length)}};
    sendPlain(parts, 3);
    held.clear();
    keepRate(frame);
}

void TcpModuleConnection::sendPlain(const iovec *parts, int partCount)
{
    size_t total = 0;
    for (int i = 0; i < partCount; ++i)
        total += parts[i].iov_len;
    size_t done = 0;
    QElapsedTimer stalled;
    stalled.start();
    while (done < total) {
        msghdr message{};
        iovec rest[3];
        int count = 0;
        size_t skip = done;
        for (int i = 0; i < partCount; ++i) {
            const iovec &part = parts[i];
            if (skip >= part.iov_len) {
                skip -= part.iov_len;
                continue;
            }
            rest[count++] = {static_cast<char *>(part.iov_base) + skip, part.iov_len - skip};
            skip = 0;
        }
        message.msg_iov = rest;
        message.msg_iovlen = static_cast<size_t>(count);
        const ssize_t written = ::sendmsg(fd, &message, MSG_NOSIGNAL);
        if (written > 0) {
            done += static_cast<size_t>(written);
            stalled.restart();
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && stalled.elapsed() < SendStallMs) {
            // Read while waiting, so that two ends sending at once cannot block each other.
            pollfd entry{fd, POLLOUT | POLLIN, 0};
            if (::poll(&entry, 1, 100) > 0 && (entry.revents & POLLIN) && unread() < MaxBuffered && !fill(true))
                fail();
            continue;
        }
        fail();
    }
}

void TcpModuleConnection::sendHeld()
{
    if (held.empty())
        return;
    if (tls) {
        sendSecured(held.data(), held.size(), false);
    } else {
        const iovec part{held.data(), held.size()};
        sendPlain(&part, 1);
    }
    held.clear();
}

void TcpModuleConnection::sendSecured(const char *data, size_t size, bool more)
{
    size_t done = 0;
    QElapsedTimer stalled;
    stalled.start();
    while (done < size) {
        const ssize_t written = tls->write(data + done, size - done, more);
        if (written > 0) {
            done += static_cast<size_t>(written);
            stalled.restart();
            continue;
        }
        if (written < 0 && errno == EAGAIN && stalled.elapsed() < SendStallMs) {
            // As for plain sends: read while waiting, so two ends sending at once cannot block.
            pollfd entry{fd, POLLOUT | POLLIN, 0};
            if (::poll(&entry, 1, 100) > 0 && (entry.revents & POLLIN) && unread() < MaxBuffered && !fill(true))
                fail();
            continue;
        }
        fail();
    }
}

ssize_t TcpModuleConnection::readSome(char *data, size_t size)
{
    return tls ? tls->read(data, size) : ::recv(fd, data, size, 0);
}

void TcpModuleConnection::keepRate(size_t bytes)
{
    const qint64 limit = rateLimit.load();
    if (limit <= 0)
        return;
    const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch()).count();
    if (firstSendMs < 0)
        firstSendMs = now;
    sentBytes += static_cast<qint64>(bytes);
    const qint64 ahead = firstSendMs + sentBytes * 1000 / limit - now;
    if (ahead > 0)
        QThread::msleep(static_cast<unsigned long>(ahead));
}

bool TcpModuleConnection::hasWholeMessage() const
{
    if (unread() < 4)
        return false;
    const uint32_t length = readLength(incoming.data() + incomingStart);
    return unread() - 4 >= length;
}

void TcpModuleConnection::releaseMessage()
{
    current = nullptr;
    std::vector<char>().swap(retired);
    if (incomingStart == incomingEnd)
        incomingStart = incomingEnd = 0;
}

void TcpModuleConnection::makeRoom(bool keepLent)
{
    if (incoming.size() - incomingEnd >= ReadSpace)
        return;
    const size_t keep = unread();
    const size_t needed = keep + ReadSpace;
    // The announced message sits before incomingStart unless a growth retired its buffer.
    const bool lentHere = keepLent && current && retired.empty();
    if (!lentHere && needed <= incoming.size()) {
        std::memmove(incoming.data(), incoming.data() + incomingStart, keep);
    } else {
        std::vector<char> larger(std::max(incoming.size(), needed));
        std::copy(incoming.begin() + static_cast<std::ptrdiff_t>(incomingStart),
                  incoming.begin() + static_cast<std::ptrdiff_t>(incomingEnd), larger.begin());
        if (lentHere)
            retired = std::move(incoming);
        incoming = std::move(larger);
    }
    incomingStart = 0;
    incomingEnd = keep;
}

bool TcpModuleConnection::fill(bool keepLent)
{
    size_t taken = 0;
    for (;;) {
        if (unread() >= MaxBuffered)
            return true;
        makeRoom(keepLent);
        const size_t room = incoming.size() - incomingEnd;
        const ssize_t count = readSome(incoming.data() + incomingEnd, room);
        if (count > 0) {
            incomingEnd += static_cast<size_t>(count);
            taken += static_cast<size_t>(count);
            // TLS gives one record per read: what it read ahead is taken too, so that the
            // messages that came together are all known at once (a bounded amount, though,
            // when the partner keeps sending). A short plain read emptied the socket; a full
            // one may have left more than a message.
            const bool done = tls ? !tls->hasBuffered() || (taken >= ReadSpace && hasWholeMessage())
                                  : static_cast<size_t>(count) < room || hasWholeMessage();
            if (done)
                return true;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

int TcpModuleConnection::receive(int)
{
    if (broken)
        fail();
    releaseMessage();
    if (!hasWholeMessage())
        sendHeld();
    if (!hasWholeMessage() && !fill(false) && !hasWholeMessage())
        fail();
    if (unread() >= 4 && readLength(incoming.data() + incomingStart) > static_cast<uint32_t>(WireFormat::MaxDataFrame))
        fail();
    if (!hasWholeMessage())
        return 0;
    const uint32_t length = readLength(incoming.data() + incomingStart);
    current = incoming.data() + incomingStart + 4;
    incomingStart += 4 + length;
    // An empty message reads as none; the engines never send one.
    return static_cast<int>(length);
}

bool TcpModuleConnection::waitForMessage(int timeoutMs)
{
    if (broken)
        return false;
    releaseMessage();
    try {
        sendHeld();
    } catch (const ConnectionException &) {
        return true; // the next receive reports the failure
    }
    // Bytes TLS already decrypted do not wake poll.
    if (!hasWholeMessage() && tls && tls->hasBuffered() && !fill(false))
        return true;
    if (hasWholeMessage())
        return true;
    pollfd entries[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    if (::poll(entries, 2, timeoutMs) <= 0)
        return false;
    if (entries[1].revents & POLLIN) {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t drained = ::read(wakeFd, &count, sizeof(count));
    }
    if (entries[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        if (!fill(false))
            return true; // the next receive reports the failure
    }
    return hasWholeMessage();
}

void TcpModuleConnection::wake()
{
    const uint64_t one = 1;
    if (wakeFd >= 0)
        [[maybe_unused]] const ssize_t written = ::write(wakeFd, &one, sizeof(one));
}

void TcpModuleConnection::close()
{
    // What is held goes out if the socket takes it; a partner that stopped reading is not waited for.
    if (!held.empty() && !broken) {
        if (tls) {
            for (size_t done = 0; done < held.size();) {
                const ssize_t written = tls->write(held.data() + done, held.size() - done);
                if (written <= 0)
                    break;
                done += static_cast<size_t>(written);
            }
        } else {
            [[maybe_unused]] const ssize_t written = ::send(fd, held.data(), held.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    }
    const bool usedTls = tls != nullptr;
    if (tls)
        tls->shutdown();
    ::shutdown(fd, SHUT_RDWR);
    delete this;
    // The plugin closes from the thread that used the connection; a process may exit before
    // that thread has run its own clean-up, and then OpenSSL's state for it would be lost.
    if (usedTls)
        TlsSession::releaseThreadState();
}
