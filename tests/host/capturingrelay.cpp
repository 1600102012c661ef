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
    const sockaddr_in local = addressOf(address, port);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr *>(&local), sizeof(local)) != 0
        || ::listen(listener, 16) != 0)
        return false;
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
    std::vector<int> ends; // pairs: ends[2k] and ends[2k + 1] are one connection's two sides
    std::vector<char> chunk(256 * 1024);
    while (!stopping) {
        std::vector<pollfd> watched{{listener, POLLIN, 0}};
        for (int fd : ends)
            watched.push_back({fd, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), 100) <= 0)
            continue;
        if (watched[0].revents & POLLIN) {
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in remote = addressOf(QStringLiteral("127.0.0.1"), target);
            if (client >= 0 && upstream >= 0
                && ::connect(upstream, reinterpret_cast<const sockaddr *>(&remote), sizeof(remote)) == 0) {
                ends.push_back(client);
                ends.push_back(upstream);
            } else {
                ::close(client);
                ::close(upstream);
            }
        }
        std::vector<size_t> closed;
        for (size_t i = 1; i < watched.size(); ++i) {
            if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const size_t index = i - 1;
            const int from = ends[index];
            const int to = ends[index ^ 1];
            const ssize_t count = ::recv(from, chunk.data(), chunk.size(), 0);
            if (count <= 0 || !writeAll(to, chunk.data(), static_cast<size_t>(count))) {
                closed.push_back(index & ~size_t(1));
                continue;
            }
            std::lock_guard<std::mutex> guard(lock);
            bytes.append(chunk.data(), static_cast<int>(count));
        }
        // Highest first, so that erasing keeps the other indexes valid.
        for (auto it = closed.rbegin(); it != closed.rend(); ++it) {
            if (*it + 1 >= ends.size() || ends[*it] < 0)
                continue;
            ::close(ends[*it]);
            ::close(ends[*it + 1]);
            ends[*it] = ends[*it + 1] = -1;
        }
        std::vector<int> open;
        for (int fd : ends) {
            if (fd >= 0)
                open.push_back(fd);
        }
        ends.swap(open);
    }
    for (int fd : ends)
        ::close(fd);
}
