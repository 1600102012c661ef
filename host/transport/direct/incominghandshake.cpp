// SPDX-License-Identifier: MIT
#include "incominghandshake.h"

#include "authenticator.h"
#include "wireformat.h"

#include <QTcpSocket>

IncomingHandshake::IncomingHandshake(QTcpSocket *socket, const QByteArray *secretBytes, QObject *parent)
    : QObject(parent), connection(socket), secret(secretBytes)
{
    socket->setParent(this);
    authenticated = !secret;
    if (secret) {
        serverNonce = Authenticator::nonce();
        socket->write(WireFormat::frame(WireFormat::packFields({"challenge", serverNonce})));
    }
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, this, &IncomingHandshake::fail);
    timeout.start(TimeoutMs);
    connect(socket, &QTcpSocket::readyRead, this, &IncomingHandshake::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &IncomingHandshake::fail);
    onReadyRead();
}

QByteArray IncomingHandshake::takeLeftover()
{
    QByteArray rest = buffer + connection->readAll();
    buffer.clear();
    return rest;
}

void IncomingHandshake::onReadyRead()
{
    if (done)
        return;
    // Only the frames of the handshake are read here; the rest stays in the socket.
    while (!done) {
        if (buffer.size() < 4)
            buffer.append(connection->read(4 - buffer.size()));
        if (buffer.size() < 4)
            return;
        const quint32 length = (quint32(quint8(buffer[0])) << 24) | (quint32(quint8(buffer[1])) << 16)
                               | (quint32(quint8(buffer[2])) << 8) | quint32(quint8(buffer[3]));
        if (length > 4096) {
            fail();
            return;
        }
        buffer.append(connection->read(4 + length - buffer.size()));
        QByteArray payload;
        if (WireFormat::takeFrame(buffer, 4096, payload) != 1)
            return;
        QList<QByteArray> fields;
        if (!WireFormat::unpackFields(payload, fields)) {
            fail();
            return;
        }
        if (!authenticated) {
            if (fields.size() != 3 || fields[0] != "proof" || fields[1].size() != Authenticator::NonceSize
                || !Authenticator::equal(fields[2], Authenticator::clientProof(*secret, serverNonce, fields[1]))) {
                fail();
                return;
            }
            authenticated = true;
            connection->write(WireFormat::frame(
                WireFormat::packFields({"proof", Authenticator::serverProof(*secret, serverNonce, fields[1])})));
            continue;
        }
        done = true;
        timeout.stop();
        disconnect(connection, nullptr, this, nullptr);
        emit introduced(this, fields);
    }
}

void IncomingHandshake::fail()
{
    if (done)
        return;
    done = true;
    timeout.stop();
    disconnect(connection, nullptr, this, nullptr);
    connection->abort();
    emit failed(this);
}
