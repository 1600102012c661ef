// SPDX-License-Identifier: MIT
#include "socketcalls.h"

#include <QElapsedTimer>
#include <QHostAddress>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

socklen_t fillAddress(const QHostAddress &address, quint16 port, sockaddr_storage &storage)
{
    // Only IPv6 fills a sockaddr_in6; any other protocol is written as IPv4.
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *v6 = reinterpret_cast<sockaddr_in6 *>(&storage);
        v6->sin6_family = AF_INET6;
        // The port and address go into the structure in network byte order.
        v6->sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        memcpy(&v6->sin6_addr, &bytes, 16);
        return sizeof(sockaddr_in6);
    }
    auto *v4 = reinterpret_cast<sockaddr_in *>(&storage);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    v4->sin_addr.s_addr = htonl(address.toIPv4Address());
    return sizeof(sockaddr_in);
}

} // namespace

int SocketCalls::connectTo(const QHostAddress &address, quint16 port, int timeoutMs)
{
    // Zeroed, so the IPv6 flow info and scope id stay 0.
    sockaddr_storage storage{};
    const socklen_t length = fillAddress(address, port, storage);
    // Non-blocking, so connect returns at once with EINPROGRESS instead of waiting, and the
    // timeout is applied by waitFor.
    const int fd = ::socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    // An immediate success, as can happen on loopback, needs no waiting.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&storage), length) == 0)
        return fd;
    int error = 0;
    socklen_t size = sizeof(error);
    // waitFor is also true when the socket failed, so SO_ERROR decides whether the connection was
    // made; a timeout, an error or any other errno closes the socket.
    if (errno == EINPROGRESS && waitFor(fd, true, timeoutMs)
        && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
        return fd;
    ::close(fd);
    return -1;
}

int SocketCalls::duplicate(qintptr socket)
{
    // The lowest free descriptor, with close-on-exec set, stays open when Qt closes its own
    // socket.
    return ::fcntl(static_cast<int>(socket), F_DUPFD_CLOEXEC, 0);
}

bool SocketCalls::waitFor(int fd, bool forWriting, int timeoutMs)
{
    const short events = forWriting ? POLLOUT : POLLIN;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        pollfd entry{fd, events, 0};
        // The time left is recomputed on each pass, so retries after EINTR never stretch the whole
        // wait: with 2000 ms and 1500 ms spent, poll gets 500.
        const int left = static_cast<int>(qMax<qint64>(0, timeoutMs - clock.elapsed()));
        const int ready = ::poll(&entry, 1, left);
        if (ready > 0)
            return (entry.revents & (events | POLLHUP | POLLERR)) != 0;
        // Only an interrupted poll is retried; a timeout or any other error returns false.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool SocketCalls::wouldBlock()
{
    // Both values are checked because they need not be equal.
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

void SocketCalls::shutdownWrite(int fd)
{
    ::shutdown(fd, SHUT_WR);
}

void SocketCalls::close(int fd)
{
    ::close(fd);
}
