// SPDX-License-Identifier: MIT
#include "incominghandshake.h"

#include "authenticator.h"
#include "socketcalls.h"
#include "tlssession.h"
#include "wireformat.h"

namespace {

// Caps a handshake frame's payload; the read chunk below is sized to this plus the 4-byte length
// header.
constexpr int MaxHandshakeFrame = 4096;

} // namespace

// With no secret the handshake starts out authenticated, so the first frame read is taken as the
// introduction.
IncomingHandshake::IncomingHandshake(int socket, const ProfileCertificate &identity, const QByteArray *secretBytes,
                                     QObject *parent)
    : TlsHandshake(socket, identity, TlsSession::Role::Server, TimeoutMs, parent), secret(secretBytes),
      authenticated(!secretBytes)
{
}

int IncomingHandshake::readFrame(QByteArray &payload)
{
    // Only the frames of the handshake are read here; the rest stays for the connection's owner.
    for (;;) {
        // wanted is the number of bytes still missing from the 4-byte length header; only once the
        // header is complete is a whole frame attempted.
        const int wanted = buffer.size() < 4 ? 4 - buffer.size() : 0;
        if (wanted == 0) {
            const int taken = WireFormat::takeFrame(buffer, MaxHandshakeFrame, payload);
            // Any nonzero result from takeFrame, either a frame or a rejection, ends the call.
            if (taken != 0)
                return taken;
        }
        // Big-endian length: header bytes 00 00 01 00 give 256, so with 4 bytes buffered, missing
        // is 260 - 4 = 256.
        const quint32 length = buffer.size() < 4 ? 0
                                                 : (quint32(quint8(buffer[0])) << 24) | (quint32(quint8(buffer[1])) << 16)
                                                       | (quint32(quint8(buffer[2])) << 8) | quint32(quint8(buffer[3]));
        const int missing = wanted > 0 ? wanted : static_cast<int>(4 + length) - buffer.size();
        char chunk[MaxHandshakeFrame + 4];
        // Reads no more than the current frame still needs, so bytes of later traffic are left in
        // the TLS session.
        const ssize_t count = session().read(chunk, static_cast<size_t>(missing));
        if (count > 0) {
            buffer.append(chunk, static_cast<int>(count));
            continue;
        }
        // A would-block means wait for more data; end of stream (0) or any other error fails the
        // handshake.
        return count < 0 && SocketCalls::wouldBlock() ? 0 : -1;
    }
}

bool IncomingHandshake::sendFrame(const QList<QByteArray> &fields)
{
    // A handshake frame is far smaller than the socket's buffer: it goes out whole or the peer
    // is not reading at all.
    const QByteArray bytes = WireFormat::frame(WireFormat::packFields(fields));
    // A short write counts as failure, the same as an error.
    return session().write(bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
}

void IncomingHandshake::onEncrypted()
{
    // With no secret there is no challenge, and the peer goes straight to its introduction.
    if (!secret)
        return;
    // A fresh nonce for each connection ties the peer's proof to this handshake.
    serverNonce = Authenticator::nonce();
    if (!sendFrame({"challenge", serverNonce}))
        fail();
}

bool IncomingHandshake::answerChallenge(const QList<QByteArray> &proof)
{
    // The proof frame must be exactly "proof", a client nonce of NonceSize bytes, and the client
    // proof over both nonces; after that this side proves it knows the secret too.
    return proof.size() == 3 && proof[0] == "proof" && proof[1].size() == Authenticator::NonceSize
           && Authenticator::equal(proof[2], Authenticator::clientProof(*secret, serverNonce, proof[1]))
           && sendFrame({"proof", Authenticator::serverProof(*secret, serverNonce, proof[1])});
}

void IncomingHandshake::onReadable()
{
    // Several frames can arrive in one read, for example a proof and then the introduction, so the
    // loop runs until the handshake ends or has to wait.
    while (!isFinished()) {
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
            if (!answerChallenge(fields)) {
                fail();
                return;
            }
            authenticated = true;
            continue;
        }
        // finish comes before the signal, so the loop stops; an introduction that does not parse
        // is still reported, as nullopt.
        finish();
        emit introduced(this, Introduction::parse(fields));
    }
}
