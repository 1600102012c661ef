// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <memory>

class ProfileCertificate;
class QSocketNotifier;
class TlsSession;

// The accepting side of a bytestream: a TLS 1.3 handshake as the client, on the event loop,
// that succeeds only when the partner proves the certificate its offer announced through the
// server. Reports once; the descriptor and its session stay with it until taken.
class StreamHandshake final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StreamHandshake)

public:
    // Takes fd (non-blocking).
    StreamHandshake(int fd, const ProfileCertificate &identity, QByteArray expectedFingerprint,
                    QObject *parent = nullptr);
    ~StreamHandshake() override;

    const QByteArray &peerFingerprint() const { return fingerprint; }
    // The descriptor and its session, for whoever carries the stream on; -1 once taken.
    int takeDescriptor();
    std::unique_ptr<TlsSession> takeSession();

    static constexpr int TimeoutMs = 10000;

signals:
    void succeeded(StreamHandshake *handshake);
    // refused: the partner spoke TLS but proved another certificate than announced.
    void failed(StreamHandshake *handshake, bool refused);

private:
    void step();
    void finish(bool ok, bool refused);

    int fd = -1;
    std::unique_ptr<TlsSession> tls;
    QSocketNotifier *readable = nullptr;
    QSocketNotifier *writable = nullptr;
    QByteArray expected;
    QByteArray fingerprint;
    bool done = false;
    QTimer timeout;
};
