// SPDX-License-Identifier: MIT
#include "tlshandshake.h"

#include <QSocketNotifier>

#include <unistd.h>

TlsHandshake::TlsHandshake(int socket, const ProfileCertificate &identity, TlsSession::Role role, int timeoutMs,
                           QObject *parent)
    : QObject(parent), fd(socket), tls(std::make_unique<TlsSession>(identity, socket, role)),
      readable(new QSocketNotifier(socket, QSocketNotifier::Read, this)),
      writable(new QSocketNotifier(socket, QSocketNotifier::Write, this))
{
    // A socket is almost always writable, so the write notifier runs only while the session waits
    // for room.
    writable->setEnabled(false);
    connect(readable, &QSocketNotifier::activated, this, &TlsHandshake::step);
    connect(writable, &QSocketNotifier::activated, this, &TlsHandshake::step);
    timeout.setSingleShot(true);
    // At the deadline fail reports onFailed, unless the handshake already finished.
    connect(&timeout, &QTimer::timeout, this, &TlsHandshake::fail);
    timeout.start(timeoutMs);
    // The first step waits for the event loop, so that the owner connects its signals first.
    QTimer::singleShot(0, this, &TlsHandshake::step);
}

TlsHandshake::~TlsHandshake()
{
    // The session goes before the descriptor it reads and writes; the descriptor is closed only if
    // nobody took it.
    tls.reset();
    if (fd >= 0)
        ::close(fd);
}

int TlsHandshake::takeDescriptor()
{
    const int taken = fd;
    fd = -1;
    return taken;
}

std::unique_ptr<TlsSession> TlsHandshake::takeSession()
{
    return std::move(tls);
}

void TlsHandshake::step()
{
    if (done)
        return;
    if (!encrypted) {
        const int state = tls->handshakeStep();
        if (state < 0) {
            fail();
            return;
        }
        // Still waiting: watch for room only when the session asked to write; the read notifier
        // stays on.
        if (state == 0) {
            writable->setEnabled(tls->wantsWrite());
            return;
        }
        writable->setEnabled(false);
        encrypted = true;
        fingerprint = tls->peerFingerprint();
        // onEncrypted may finish or fail, and then onReadable is skipped; once encrypted, every
        // later step goes straight to onReadable.
        onEncrypted();
    }
    if (!done)
        onReadable();
}

void TlsHandshake::finish()
{
    done = true;
    timeout.stop();
    readable->setEnabled(false);
    writable->setEnabled(false);
}

void TlsHandshake::fail()
{
    // done makes onFailed run at most once, and never after finish.
    if (done)
        return;
    finish();
    onFailed();
}
