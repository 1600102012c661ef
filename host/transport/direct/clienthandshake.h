// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>

#include <memory>

class ProfileCertificate;
class TlsSession;

// The connecting side of a connection between hosts, blocking with a deadline, so that it can
// run on any thread: connect, TLS with the listener's certificate checked against the
// fingerprint the roster names, answer the challenge when the roster asks for one, send the
// introduction and read the answer.
class ClientHandshake final
{
public:
    struct Target {
        QHostAddress address;
        quint16 port = 0;
        const ProfileCertificate *identity = nullptr;
        QByteArray fingerprint;           // empty: any certificate (loopback rosters only)
        const QByteArray *secret = nullptr; // null: no challenge
    };
    struct Result {
        Result();
        ~Result();
        int fd = -1;                   // non-blocking; owned by the caller
        std::unique_ptr<TlsSession> tls; // all bytes pass through it
        QByteArray peerFingerprint;
        QList<QByteArray> answer;      // the listener's answer fields
        QByteArray leftover;           // bytes that came after the answer
    };

    // False (and no descriptor) when any step fails or timeoutMs passes.
    static bool run(const Target &target, const QList<QByteArray> &introduction, int timeoutMs, Result &result);
};
