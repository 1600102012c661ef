// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

// A TCP relay on its own thread that keeps every byte it passes on, both ways: what anyone
// between two ends of a connection could read.
class CapturingRelay final
{
public:
    CapturingRelay() = default;
    ~CapturingRelay();
    CapturingRelay(const CapturingRelay &) = delete;
    CapturingRelay &operator=(const CapturingRelay &) = delete;

    // Listens on address:port (0: a free port) and passes each connection on to 127.0.0.1:targetPort.
    bool start(const QString &address, quint16 port, quint16 targetPort);
    // The port it listens on.
    quint16 port() const { return listeningPort; }
    QByteArray captured() const;

private:
    void run();

    int listener = -1;
    quint16 listeningPort = 0;
    quint16 target = 0;
    std::atomic<bool> stopping{false};
    std::thread worker;
    mutable std::mutex lock;
    QByteArray bytes;
};
