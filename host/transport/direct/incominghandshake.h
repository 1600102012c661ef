// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

class ProfileCertificate;
class QSocketNotifier;
class TlsSession;

// The listening side of a new connection between hosts: TLS with this login's certificate,
// the challenge when the roster asks for one, then the introduction. Reports either outcome
// once; the descriptor and its TLS session stay with it until taken.
class IncomingHandshake final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IncomingHandshake)

public:
    // Takes fd (non-blocking); secret is null when the roster needs no challenge.
    IncomingHandshake(int fd, const ProfileCertificate &identity, const QByteArray *secret, QObject *parent = nullptr);
    ~IncomingHandshake() override;

    // The fingerprint of the certificate the peer proved.
    const QByteArray &peerFingerprint() const { return fingerprint; }
    // Sends the answer to the introduction; false when it cannot go out whole.
    bool answer(const QList<QByteArray> &fields) { return sendFrame(fields); }
    // The descriptor and its session, for whoever carries the connection on; -1 once taken.
    int takeDescriptor();
    std::unique_ptr<TlsSession> takeSession();

    static constexpr int TimeoutMs = 10000;

signals:
    void introduced(IncomingHandshake *handshake, const QList<QByteArray> &introduction);
    void failed(IncomingHandshake *handshake);

private:
    void step();
    // Reads towards the next frame of the handshake; 1 with a frame, 0 waiting, -1 failed.
    int readFrame(QByteArray &payload);
    bool sendFrame(const QList<QByteArray> &fields);
    void fail();
    void finish();

    int fd = -1;
    std::unique_ptr<TlsSession> tls;
    QSocketNotifier *readable = nullptr;
    QSocketNotifier *writable = nullptr;
    const QByteArray *secret = nullptr;
    QByteArray serverNonce;
    QByteArray fingerprint;
    QByteArray buffer;
    bool encrypted = false;
    bool authenticated = false;
    bool done = false;
    QTimer timeout;
};
