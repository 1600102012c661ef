// SPDX-License-Identifier: MIT
#pragma once

#include "tlshandshake.h"

#include <QByteArray>

// The accepting side of a bytestream: a TLS 1.3 handshake as the client, on the event loop,
// that succeeds only when the partner proves the certificate its offer announced through the
// server. Reports once.
class StreamHandshake final : public TlsHandshake
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StreamHandshake)

public:
    // Takes fd (non-blocking).
    StreamHandshake(int fd, const ProfileCertificate &identity, QByteArray expectedFingerprint,
                    QObject *parent = nullptr);
    ~StreamHandshake() override = default;

    static constexpr int TimeoutMs = 10000;

signals:
    void succeeded(StreamHandshake *handshake);
    // refused: the partner spoke TLS but proved another certificate than announced.
    void failed(StreamHandshake *handshake, bool refused);

private:
    void onEncrypted() override;
    void onFailed() override;

    QByteArray expected;
    bool refused = false;
};
