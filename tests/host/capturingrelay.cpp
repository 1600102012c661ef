// SPDX-License-Identifier: MIT
#include "capturingrelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
    while (!stopping) {
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        std::vector<std::pair<size_t, int>> owners; // watched[i + 1] is end owners[i].second of connection owners[i].first
        for (size_t c = 0; c < connections.size(); ++c) {
            for (int side = 0; side < 2; ++side) {
                if (connections[c].reading[side]) {
                    watched.push_back({connections[c].end[side], POLLIN, 0});
                    owners.emplace_back(c, side);
                }
            }
        }
        if (::poll(watched.data(), watched.size(), 100) <= 0)
            continue;
        for (size_t i = 1; i < watched.size(); ++i) {
            if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            Connection &connection = connections[owners[i - 1].first];
            const int side = owners[i - 1].second;
            const int to = connection.end[side ^ 1];
            const ssize_t count = ::recv(connection.end[side], chunk.data(), chunk.size(), 0);
            if (count > 0) {
                {
                    std::lock_guard<std::mutex> guard(lock);
                    bytes.append(chunk.data(), static_cast<int>(count));
                }
                if (writeAll(to, chunk.data(), static_cast<size_t>(count)))
                    continue;
                connection.reading[side ^ 1] = false;
            }
            connection.reading[side] = false;
            ::shutdown(to, SHUT_WR);
        }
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
        if (watched[0].revents & POLLIN) {
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in remote = addressOf(QStringLiteral("127.0.0.1"), target);
            if (client >= 0 && upstream >= 0
                && ::connect(upstream, reinterpret_cast<const sockaddr *>(&remote), sizeof(remote)) == 0) {
                connections.push_back({{client, upstream}});
            } else {
                if (client >= 0)
                    ::close(client);
                if (upstream >= 0)
                    ::close(upstream);
            }
        }
    }
    for (const Connection &connection : connections) {
        ::close(connection.end[0]);
        ::close(connection.end[1]);
    }
}
