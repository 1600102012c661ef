// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>

// The connecting side of a connection between hosts, on a plain socket and blocking with a
// deadline, so that it can run on any thread: connect, answer the challenge when the roster asks
// for one, send the introduction and read the answer.
class ClientHandshake final
{
public:
    struct Result {
        int fd = -1;                   // non-blocking; owned by the caller
        QList<QByteArray> answer;      // the listener's answer fields
        QByteArray leftover;           // bytes that came after the answer
    };

    // False (and no descriptor) when any step fails or timeoutMs passes.
    static bool run(const QHostAddress &address, quint16 port, const QByteArray *secret,
                    const QList<QByteArray> &introduction, int timeoutMs, Result &result);
};
