// SPDX-License-Identifier: MIT
#include "capturingrelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace {

sockaddr_in addressOf(const QString &text, quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, text.toLatin1().constData(), &address.sin_addr);
    return address;
}

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// One relayed connection: end[0] accepted, end[1] onward. An end that reached its end of
// stream is half-closed on the other side, so what still flows the other way arrives.
struct Connection {
    int end[2];
    bool reading[2] = {true, true};
};

// What one round polls: the listener first, then every end still read from; owners[i] names
// the connection and the side of fds[i + 1].
struct Watched {
    std::vector<pollfd> fds;
    std::vector<std::pair<size_t, int>> owners;
};

Watched watchedEnds(int listener, const std::vector<Connection> &connections)
{
    Watched watched{{{listener, POLLIN, 0}}, {}};
    for (size_t c = 0; c < connections.size(); ++c) {
        for (int side = 0; side < 2; ++side) {
            if (connections[c].reading[side]) {
                watched.fds.push_back({connections[c].end[side], POLLIN, 0});
                watched.owners.emplace_back(c, side);
            }
        }
    }
    return watched;
}

// Moves what side has to the other end, keeping a copy; at the end of side's stream (or when
// the other end takes no more) stops reading there and half-closes the other end.
void passOn(Connection &connection, int side, std::vector<char> &chunk, const std::function<void(const char *, int)> &keep)
{
    const int to = connection.end[side ^ 1];
    const ssize_t count = ::recv(connection.end[side], chunk.data(), chunk.size(), 0);
    if (count > 0) {
        keep(chunk.data(), static_cast<int>(count));
        if (writeAll(to, chunk.data(), static_cast<size_t>(count)))
            return;
        connection.reading[side ^ 1] = false;
    }
    connection.reading[side] = false;
    ::shutdown(to, SHUT_WR);
}

// Closes the connections that neither side reads from any more.
void closeFinished(std::vector<Connection> &connections)
{
    std::vector<Connection> open;
    for (const Connection &connection : connections) {
        if (connection.reading[0] || connection.reading[1]) {
            open.push_back(connection);
            continue;
        }
        ::close(connection.end[0]);
        ::close(connection.end[1]);
    }
    connections.swap(open);
}

// Accepts one connection and opens its onward end to 127.0.0.1:target; closes both when either fails.
void acceptOne(int listener, quint16 target, std::vector<Connection> &connections)
{
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    const int upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in remote = addressOf(QStringLiteral("127.0.0.1"), target);
    if (client >= 0 && upstream >= 0 && ::connect(upstream, reinterpret_cast<const sockaddr *>(&remote), sizeof(remote)) == 0) {
        connections.push_back({{client, upstream}});
        return;
    }
    if (client >= 0)
        ::close(client);
    if (upstream >= 0)
        ::close(upstream);
}

} // namespace

CapturingRelay::~CapturingRelay()
{
    stopping = true;
    if (worker.joinable())
        worker.join();
    if (listener >= 0)
        ::close(listener);
}

bool CapturingRelay::start(const QString &address, quint16 port, quint16 targetPort)
{
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in local = addressOf(address, port);
    socklen_t size = sizeof(local);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr *>(&local), sizeof(local)) != 0
        || ::listen(listener, 16) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr *>(&local), &size) != 0)
        return false;
    listeningPort = ntohs(local.sin_port);
    target = targetPort;
    worker = std::thread([this] { run(); });
    return true;
}

QByteArray CapturingRelay::captured() const
{
    std::lock_guard<std::mutex> guard(lock);
    return bytes;
}

void CapturingRelay::run()
{
    std::vector<Connection> connections;
    std::vector<char> chunk(256 * 1024);
    const auto keep = [this](const char *data, int count) {
        std::lock_guard<std::mutex> guard(lock);
        bytes.append(data, count);
    };
    while (!stopping) {
        Watched watched = watchedEnds(listener, connections);
        if (::poll(watched.fds.data(), watched.fds.size(), 100) <= 0)
            continue;
        for (size_t i = 1; i < watched.fds.size(); ++i) {
            if (watched.fds[i].revents & (POLLIN | POLLHUP | POLLERR))
                passOn(connections[watched.owners[i - 1].first], watched.owners[i - 1].second, chunk, keep);
        }
        closeFinished(connections);
        if (watched.fds[0].revents & POLLIN)
            acceptOne(listener, target, connections);
    }
    for (const Connection &connection : connections) {
        ::close(connection.end[0]);
        ::close(connection.end[1]);
    }
}
