// SPDX-License-Identifier: MIT
#include "clienthandshake.h"

#include "authenticator.h"
#include "profilecertificate.h"
#include "tlssession.h"
#include "wireformat.h"

#include <QElapsedTimer>

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class Deadline
{
public:
    explicit Deadline(int ms) : total(ms) { clock.start(); }
    int left() const { return static_cast<int>(qMax<qint64>(0, total - clock.elapsed())); }

private:
    QElapsedTimer clock;
    qint64 total;
};

bool waitFor(int fd, short events, const Deadline &deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, deadline.left());
        if (ready > 0)
            return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool connectTo(int fd, const QHostAddress &address, quint16 port, const Deadline &deadline)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *v6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        memcpy(&v6->sin6_addr, &bytes, 16);
        length = sizeof(sockaddr_in6);
    } else {
        auto *v4 = reinterpret_cast<sockaddr_in *>(&storage);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        v4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof(sockaddr_in);
    }
    if (::connect(fd, reinterpret_cast<sockaddr *>(&storage), length) == 0)
        return true;
    if (errno != EINPROGRESS || !waitFor(fd, POLLOUT, deadline))
        return false;
    int error = 0;
    socklen_t size = sizeof(error);
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool writeAll(TlsSession &tls, int fd, const QByteArray &bytes, const Deadline &deadline)
{
    qint64 at = 0;
    while (at < bytes.size()) {
        const ssize_t written = tls.write(bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
        if (written > 0) {
            at += written;
            continue;
        }
        if (written < 0 && errno == EAGAIN && waitFor(fd, tls.wantsWrite() ? POLLOUT : POLLIN, deadline))
            continue;
        return false;
    }
    return true;
}

bool readFrame(TlsSession &tls, int fd, QByteArray &buffer, QByteArray &payload, const Deadline &deadline)
{
    for (;;) {
        const int taken = WireFormat::takeFrame(buffer, WireFormat::MaxLinkFrame, payload);
        if (taken != 0)
            return taken > 0;
        char chunk[4096];
        const ssize_t count = tls.read(chunk, sizeof(chunk));
        if (count > 0) {
            buffer.append(chunk, static_cast<int>(count));
            continue;
        }
        if (count < 0 && errno == EAGAIN && waitFor(fd, tls.wantsWrite() ? POLLOUT : POLLIN, deadline))
            continue;
        return false;
    }
}

bool readFields(TlsSession &tls, int fd, QByteArray &buffer, QList<QByteArray> &fields, const Deadline &deadline)
{
    QByteArray payload;
    return readFrame(tls, fd, buffer, payload, deadline) && WireFormat::unpackFields(payload, fields);
}

} // namespace

ClientHandshake::Result::Result() = default;
ClientHandshake::Result::~Result() = default;

bool ClientHandshake::run(const Target &target, const QList<QByteArray> &introduction, int timeoutMs, Result &result)
{
    const Deadline deadline(timeoutMs);
    const int family = target.address.protocol() == QAbstractSocket::IPv6Protocol ? AF_INET6 : AF_INET;
    const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    auto tls = std::make_unique<TlsSession>(*target.identity, fd, TlsSession::Role::Client);
    QByteArray buffer;
    QList<QByteArray> fields;
    bool ok = connectTo(fd, target.address, target.port, deadline) && tls->handshake(deadline.left());
    // A login named with a fingerprint must prove that certificate; the rest is only encrypted.
    const QByteArray peerFingerprint = ok ? tls->peerFingerprint() : QByteArray();
    ok = ok && (target.fingerprint.isEmpty() || ProfileCertificate::sameFingerprint(peerFingerprint, target.fingerprint));
    if (ok && target.secret) {
        ok = readFields(*tls, fd, buffer, fields, deadline) && fields.size() == 2 && fields[0] == "challenge"
             && fields[1].size() == Authenticator::NonceSize;
        const QByteArray serverNonce = ok ? fields[1] : QByteArray();
        const QByteArray clientNonce = Authenticator::nonce();
        const QByteArray &secret = *target.secret;
        ok = ok
             && writeAll(*tls, fd,
                         WireFormat::frame(WireFormat::packFields(
                             {"proof", clientNonce, Authenticator::clientProof(secret, serverNonce, clientNonce)})),
                         deadline)
             && readFields(*tls, fd, buffer, fields, deadline) && fields.size() == 2 && fields[0] == "proof"
             && Authenticator::equal(fields[1], Authenticator::serverProof(secret, serverNonce, clientNonce));
    }
    ok = ok && writeAll(*tls, fd, WireFormat::frame(WireFormat::packFields(introduction)), deadline)
         && readFields(*tls, fd, buffer, fields, deadline) && !fields.isEmpty() && fields[0] == "welcome";
    if (!ok) {
        tls.reset();
        ::close(fd);
        return false;
    }
    result.fd = fd;
    result.tls = std::move(tls);
    result.peerFingerprint = peerFingerprint;
    result.answer = fields;
    result.leftover = buffer;
    return true;
}
