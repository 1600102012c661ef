// SPDX-License-Identifier: MIT
#include "authenticator.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

// HMAC-SHA256 keyed by the secret over the role label, then the two nonces. The label ties each
// proof to one side.
QByteArray proof(const QByteArray &secret, const char *role, const QByteArray &first, const QByteArray &second)
{
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, secret);
    code.addData(role);
    code.addData(first);
    code.addData(second);
    return code.result();
}

} // namespace

QByteArray Authenticator::nonce()
{
    // The buffer is filled in 32-bit words, which needs NonceSize to be a multiple of four; 32 is.
    QByteArray bytes(NonceSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + NonceSize));
    return bytes;
}

QByteArray Authenticator::clientProof(const QByteArray &secret, const QByteArray &serverNonce,
                                      const QByteArray &clientNonce)
{
    return proof(secret, "ft-host client", serverNonce, clientNonce);
}

QByteArray Authenticator::serverProof(const QByteArray &secret, const QByteArray &serverNonce,
                                      const QByteArray &clientNonce)
{
    // The role label and the nonce order both differ from clientProof, so a client proof never
    // matches the server proof for the same nonces.
    return proof(secret, "ft-host server", clientNonce, serverNonce);
}

bool Authenticator::equal(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // ORs the XOR of every byte pair with no early exit, so the time does not depend on where the
    // bytes differ. Only the lengths are compared up front.
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}
