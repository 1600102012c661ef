// SPDX-License-Identifier: MIT
#pragma once

#include "tlssession.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <memory>

class ProfileCertificate;
class QSocketNotifier;

// A new connection's TLS handshake, driven by the event loop and bounded by a deadline. The
// kinds of handshake differ in what they check once it is through and in what they exchange
// after it. The descriptor and its session stay with it until taken.
class TlsHandshake : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TlsHandshake)

public:
    ~TlsHandshake() override;

    // The fingerprint of the certificate the peer proved; empty before.
    const QByteArray &peerFingerprint() const { return fingerprint; }
    // The descriptor and its session, for whoever carries the connection on; -1 once taken.
    int takeDescriptor();
    std::unique_ptr<TlsSession> takeSession();

protected:
    // Takes fd (non-blocking).
    TlsHandshake(int fd, const ProfileCertificate &identity, TlsSession::Role role, int timeoutMs, QObject *parent);

    TlsSession &session() { return *tls; }
    // TLS is through: peerFingerprint is known.
    virtual void onEncrypted() = 0;
    // The socket may hold more of what follows TLS.
    virtual void onReadable() {}
    // Called once, at the first failure or at the deadline.
    virtual void onFailed() = 0;
    // Nothing more is read or reported.
    void finish();
    void fail();
    bool isFinished() const { return done; }

private:
    void step();

    int fd = -1;
    std::unique_ptr<TlsSession> tls;
    QSocketNotifier *readable = nullptr;
    QSocketNotifier *writable = nullptr;
    QByteArray fingerprint;
    bool encrypted = false;
    bool done = false;
    QTimer timeout;
};
