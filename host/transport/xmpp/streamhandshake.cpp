// SPDX-License-Identifier: MIT
#include "streamhandshake.h"

#include "profilecertificate.h"
#include "tlssession.h"

#include <QSocketNotifier>

#include <unistd.h>

StreamHandshake::StreamHandshake(int socket, const ProfileCertificate &identity, QByteArray expectedFingerprint,
                                 QObject *parent)
    : QObject(parent), fd(socket), tls(std::make_unique<TlsSession>(identity, socket, TlsSession::Role::Client)),
      readable(new QSocketNotifier(socket, QSocketNotifier::Read, this)),
      writable(new QSocketNotifier(socket, QSocketNotifier::Write, this)), expected(std::move(expectedFingerprint))
{
    writable->setEnabled(false);
    connect(readable, &QSocketNotifier::activated, this, &StreamHandshake::step);
    connect(writable, &QSocketNotifier::activated, this, &StreamHandshake::step);
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, this, [this] { finish(false, false); });
    timeout.start(TimeoutMs);
    QTimer::singleShot(0, this, &StreamHandshake::step);
}

StreamHandshake::~StreamHandshake()
{
    tls.reset();
    if (fd >= 0)
        ::close(fd);
}

int StreamHandshake::takeDescriptor()
{
    const int taken = fd;
    fd = -1;
    return taken;
}

std::unique_ptr<TlsSession> StreamHandshake::takeSession()
{
    return std::move(tls);
}

void StreamHandshake::step()
{
    if (done)
        return;
    const int state = tls->isValid() ? tls->handshakeStep() : -1;
    if (state == 0) {
        writable->setEnabled(tls->wantsWrite());
        return;
    }
    if (state < 0) {
        finish(false, false);
        return;
    }
    fingerprint = tls->peerFingerprint();
    const bool proven = ProfileCertificate::sameFingerprint(fingerprint, expected);
    finish(proven, !proven);
}

void StreamHandshake::finish(bool ok, bool refused)
{
    if (done)
        return;
    done = true;
    timeout.stop();
    readable->setEnabled(false);
    writable->setEnabled(false);
    if (ok) {
        emit succeeded(this);
        return;
    }
    if (tls && tls->isValid())
        tls->shutdown();
    emit failed(this, refused);
}
