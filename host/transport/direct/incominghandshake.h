// SPDX-License-Identifier: MIT
#pragma once

#include "introduction.h"
#include "tlshandshake.h"

#include <QByteArray>
#include <QList>

// The listening side of a new connection between hosts: TLS with this login's certificate,
// the challenge when the roster asks for one, then the introduction. Reports either outcome
// once.
class IncomingHandshake final : public TlsHandshake
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IncomingHandshake)

public:
    // Takes fd (non-blocking); secret is null when the roster needs no challenge.
    IncomingHandshake(int fd, const ProfileCertificate &identity, const QByteArray *secret, QObject *parent = nullptr);
    ~IncomingHandshake() override = default;

    // Sends the answer to the introduction; false when it cannot go out whole.
    bool answer(const QList<QByteArray> &fields) { return sendFrame(fields); }

    static constexpr int TimeoutMs = 10000;

signals:
    // introduction is empty when the peer said something that is no introduction.
    void introduced(IncomingHandshake *handshake, const std::optional<Introduction> &introduction);
    void failed(IncomingHandshake *handshake);

private:
    void onEncrypted() override;
    void onReadable() override;
    void onFailed() override { emit failed(this); }
    // Reads towards the next frame of the handshake; 1 with a frame, 0 waiting, -1 failed.
    int readFrame(QByteArray &payload);
    bool sendFrame(const QList<QByteArray> &fields);
    bool answerChallenge(const QList<QByteArray> &proof);

    const QByteArray *secret = nullptr;
    QByteArray serverNonce;
    QByteArray buffer;
    bool authenticated = false;
};
