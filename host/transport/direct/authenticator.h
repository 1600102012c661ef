// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The challenge both ends of a connection answer when the roster reaches beyond loopback: each
// side sends a fresh nonce and proves the roster's secret with an HMAC-SHA256 over both nonces.
class Authenticator final
{
public:
    static constexpr int NonceSize = 32;

    static QByteArray nonce();
    // The client's proof over (server nonce, client nonce).
    static QByteArray clientProof(const QByteArray &secret, const QByteArray &serverNonce, const QByteArray &clientNonce);
    // The server's proof over (client nonce, server nonce); differs from the client's so one
    // cannot be reflected as the other.
    static QByteArray serverProof(const QByteArray &secret, const QByteArray &serverNonce, const QByteArray &clientNonce);
    // Comparison in time independent of where the texts differ.
    static bool equal(const QByteArray &a, const QByteArray &b);
};
