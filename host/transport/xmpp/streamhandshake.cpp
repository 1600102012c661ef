// SPDX-License-Identifier: MIT
#include "streamhandshake.h"

#include "profilecertificate.h"
#include "tlssession.h"

StreamHandshake::StreamHandshake(int socket, const ProfileCertificate &identity, QByteArray expectedFingerprint,
                                 QObject *parent)
    : TlsHandshake(socket, identity, TlsSession::Role::Client, TimeoutMs, parent), expected(std::move(expectedFingerprint))
{
}

void StreamHandshake::onEncrypted()
{
    // TLS alone is not enough. The peer's certificate must match the fingerprint announced with
    // its offer; otherwise the failure is reported as refused.
    if (ProfileCertificate::sameFingerprint(peerFingerprint(), expected)) {
        finish();
        emit succeeded(this);
        return;
    }
    refused = true;
    fail();
}

void StreamHandshake::onFailed()
{
    // Sends a TLS close only when a session exists. refused stays false for every failure other
    // than the certificate mismatch.
    if (session().isValid())
        session().shutdown();
    emit failed(this, refused);
}
