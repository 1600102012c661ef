// SPDX-License-Identifier: MIT
#include "clienthandshake.h"

#include "authenticator.h"
#include "introduction.h"
#include "profilecertificate.h"
#include "socketcalls.h"
#include "tlssession.h"
#include "wireformat.h"

#include <QElapsedTimer>

namespace {

// One time budget shared by every step of the handshake; left() is never negative and reaches 0
// once the budget is spent.
class Deadline
{
public:
    explicit Deadline(int ms) : total(ms) { clock.start(); }
    int left() const { return static_cast<int>(qMax<qint64>(0, total - clock.elapsed())); }

private:
    QElapsedTimer clock;
    qint64 total;
};

// Repeats partial writes until every byte is out. On would-block it waits for whichever direction
// TLS wants; a zero write, an error or a timeout returns false.
bool writeAll(TlsSession &tls, int fd, const QByteArray &bytes, const Deadline &deadline)
{
    qint64 at = 0;
    while (at < bytes.size()) {
        const ssize_t written = tls.write(bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
        if (written > 0) {
            at += written;
            continue;
        }
        if (written < 0 && SocketCalls::wouldBlock() && SocketCalls::waitFor(fd, tls.wantsWrite(), deadline.left()))
            continue;
        return false;
    }
    return true;
}

bool readFrame(TlsSession &tls, int fd, QByteArray &buffer, QByteArray &payload, const Deadline &deadline)
{
    for (;;) {
        // Frames already buffered are taken before reading again. A negative result fails, and
        // zero means more bytes are needed.
        const int taken = WireFormat::takeFrame(buffer, WireFormat::MaxLinkFrame, payload);
        if (taken != 0)
            return taken > 0;
        char chunk[4096];
        const ssize_t count = tls.read(chunk, sizeof(chunk));
        if (count > 0) {
            buffer.append(chunk, static_cast<int>(count));
            continue;
        }
        // A TLS read may first need to write, so the wait follows wantsWrite(). A read of zero
        // bytes, such as a closed connection, returns false.
        if (count < 0 && SocketCalls::wouldBlock() && SocketCalls::waitFor(fd, tls.wantsWrite(), deadline.left()))
            continue;
        return false;
    }
}

bool readFields(TlsSession &tls, int fd, QByteArray &buffer, QList<QByteArray> &fields, const Deadline &deadline)
{
    QByteArray payload;
    // Bytes past the frame stay in buffer for the next read.
    return readFrame(tls, fd, buffer, payload, deadline) && WireFormat::unpackFields(payload, fields);
}

} // namespace

ClientHandshake::Result::Result() = default;
ClientHandshake::Result::~Result() = default;

bool ClientHandshake::run(const Target &target, const QList<QByteArray> &introduction, int timeoutMs, Result &result)
{
    const Deadline deadline(timeoutMs);
    const int fd = SocketCalls::connectTo(target.address, target.port, deadline.left());
    if (fd < 0)
        return false;
    auto tls = std::make_unique<TlsSession>(*target.identity, fd, TlsSession::Role::Client);
    QByteArray buffer;
    QList<QByteArray> fields;
    // Each step is chained through ok, so the first failure skips the rest while all steps draw on
    // the one deadline.
    bool ok = tls->handshake(deadline.left());
    // A login named with a fingerprint must prove that certificate; the rest is only encrypted.
    const QByteArray peerFingerprint = ok ? tls->peerFingerprint() : QByteArray();
    // An empty target fingerprint accepts any certificate.
    ok = ok && (target.fingerprint.isEmpty() || ProfileCertificate::sameFingerprint(peerFingerprint, target.fingerprint));
    if (ok && target.secret) {
        // With a secret, the server first sends "challenge" and a 32-byte nonce. The client
        // answers "proof", its own nonce and the client proof, then accepts only a "proof" whose
        // server proof matches.
        ok = readFields(*tls, fd, buffer, fields, deadline) && fields.size() == 2 && fields[0] == "challenge"
             && fields[1].size() == Authenticator::NonceSize;
        const QByteArray serverNonce = ok ? fields[1] : QByteArray();
        const QByteArray clientNonce = Authenticator::nonce();
        const QByteArray &secret = *target.secret;
        ok = ok
             && writeAll(*tls, fd,
                         WireFormat::frame(WireFormat::packFields(
                             {"proof", clientNonce, Authenticator::clientProof(secret, serverNonce, clientNonce)})),
                         deadline)
             && readFields(*tls, fd, buffer, fields, deadline) && fields.size() == 2 && fields[0] == "proof"
             && Authenticator::equal(fields[1], Authenticator::serverProof(secret, serverNonce, clientNonce));
    }
    // Last comes the introduction, and the answer must be a welcome.
    ok = ok && writeAll(*tls, fd, WireFormat::frame(WireFormat::packFields(introduction)), deadline)
         && readFields(*tls, fd, buffer, fields, deadline) && Introduction::isWelcome(fields);
    if (!ok) {
        // The TLS session is torn down while its socket is still open, and only then is the
        // descriptor closed.
        tls.reset();
        SocketCalls::close(fd);
        return false;
    }
    result.fd = fd;
    result.tls = std::move(tls);
    result.peerFingerprint = peerFingerprint;
    result.answer = fields;
    // Bytes already read past the welcome frame go to the caller, so none of the stream is lost.
    result.leftover = buffer;
    return true;
}
