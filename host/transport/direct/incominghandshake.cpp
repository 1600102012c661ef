// SPDX-License-Identifier: MIT
#include "incominghandshake.h"

#include "authenticator.h"
#include "tlssession.h"
#include "wireformat.h"

#include <QSocketNotifier>

#include <cerrno>
#include <unistd.h>

namespace {

constexpr int MaxHandshakeFrame = 4096;

} // namespace

IncomingHandshake::IncomingHandshake(int socket, const ProfileCertificate &identity, const QByteArray *secretBytes,
                                     QObject *parent)
    : QObject(parent), fd(socket), tls(std::make_unique<TlsSession>(identity, socket, TlsSession::Role::Server)),
      readable(new QSocketNotifier(socket, QSocketNotifier::Read, this)),
      writable(new QSocketNotifier(socket, QSocketNotifier::Write, this)), secret(secretBytes)
{
    authenticated = !secret;
    writable->setEnabled(false);
    connect(readable, &QSocketNotifier::activated, this, &IncomingHandshake::step);
    connect(writable, &QSocketNotifier::activated, this, &IncomingHandshake::step);
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, this, &IncomingHandshake::fail);
    timeout.start(TimeoutMs);
    QTimer::singleShot(0, this, &IncomingHandshake::step);
}

IncomingHandshake::~IncomingHandshake()
{
    tls.reset();
    if (fd >= 0)
        ::close(fd);
}

int IncomingHandshake::takeDescriptor()
{
    const int taken = fd;
    fd = -1;
    return taken;
}

std::unique_ptr<TlsSession> IncomingHandshake::takeSession()
{
    return std::move(tls);
}

int IncomingHandshake::readFrame(QByteArray &payload)
{
    // Only the frames of the handshake are read here; the rest stays for the connection's owner.
    for (;;) {
        const int wanted = buffer.size() < 4 ? 4 - buffer.size() : 0;
        if (wanted == 0) {
            const int taken = WireFormat::takeFrame(buffer, MaxHandshakeFrame, payload);
            if (taken != 0)
                return taken;
        }
        const quint32 length = buffer.size() < 4 ? 0
                                                 : (quint32(quint8(buffer[0])) << 24) | (quint32(quint8(buffer[1])) << 16)
                                                       | (quint32(quint8(buffer[2])) << 8) | quint32(quint8(buffer[3]));
        const int missing = wanted > 0 ? wanted : static_cast<int>(4 + length) - buffer.size();
        char chunk[MaxHandshakeFrame + 4];
        const ssize_t count = tls->read(chunk, static_cast<size_t>(missing));
        if (count > 0) {
            buffer.append(chunk, static_cast<int>(count));
            continue;
        }
        return count < 0 && errno == EAGAIN ? 0 : -1;
    }
}

bool IncomingHandshake::sendFrame(const QList<QByteArray> &fields)
{
    // A handshake frame is far smaller than the socket's buffer: it goes out whole or the peer
    // is not reading at all.
    const QByteArray bytes = WireFormat::frame(WireFormat::packFields(fields));
    return tls->write(bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
}

void IncomingHandshake::step()
{
    if (done)
        return;
    if (!encrypted) {
        const int state = tls->handshakeStep();
        if (state < 0) {
            fail();
            return;
        }
        if (state == 0) {
            writable->setEnabled(tls->wantsWrite());
            return;
        }
        writable->setEnabled(false);
        encrypted = true;
        fingerprint = tls->peerFingerprint();
        if (secret) {
            serverNonce = Authenticator::nonce();
            if (!sendFrame({"challenge", serverNonce})) {
                fail();
                return;
            }
        }
    }
    while (!done) {
        QByteArray payload;
        const int state = readFrame(payload);
        if (state == 0)
            return;
        QList<QByteArray> fields;
        if (state < 0 || !WireFormat::unpackFields(payload, fields)) {
            fail();
            return;
        }
        if (!authenticated) {
            if (fields.size() != 3 || fields[0] != "proof" || fields[1].size() != Authenticator::NonceSize
                || !Authenticator::equal(fields[2], Authenticator::clientProof(*secret, serverNonce, fields[1]))
                || !sendFrame({"proof", Authenticator::serverProof(*secret, serverNonce, fields[1])})) {
                fail();
                return;
            }
            authenticated = true;
            continue;
        }
        finish();
        emit introduced(this, fields);
    }
}

void IncomingHandshake::finish()
{
    done = true;
    timeout.stop();
    readable->setEnabled(false);
    writable->setEnabled(false);
}

void IncomingHandshake::fail()
{
    if (done)
        return;
    finish();
    emit failed(this);
}
