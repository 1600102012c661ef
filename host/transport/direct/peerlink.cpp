// SPDX-License-Identifier: MIT
#include "peerlink.h"

#include "wireformat.h"

#include <QTcpSocket>
#include <QTimer>

PeerLink::PeerLink(QTcpSocket *socket, QByteArray loginKey, const QByteArray &leftover, QObject *parent)
    : QObject(parent), connection(socket), key(std::move(loginKey)), buffer(leftover)
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &PeerLink::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &PeerLink::onGone);
    connect(socket, &QTcpSocket::errorOccurred, this, &PeerLink::onGone);
    // Frames that came with the handshake are read once the owner has connected its slots.
    QTimer::singleShot(0, this, &PeerLink::onReadyRead);
}

bool PeerLink::send(const QList<QByteArray> &fields)
{
    if (gone)
        return false;
    connection->write(WireFormat::frame(WireFormat::packFields(fields)));
    return true;
}

void PeerLink::close()
{
    if (gone)
        return;
    connection->flush();
    connection->disconnectFromHost();
    onGone();
}

void PeerLink::onReadyRead()
{
    if (gone)
        return;
    buffer.append(connection->readAll());
    for (;;) {
        QByteArray payload;
        const int taken = WireFormat::takeFrame(buffer, WireFormat::MaxLinkFrame, payload);
        if (taken == 0)
            return;
        QList<QByteArray> fields;
        if (taken < 0 || !WireFormat::unpackFields(payload, fields) || fields.isEmpty()) {
            connection->abort();
            onGone();
            return;
        }
        emit frameReceived(this, fields);
        if (gone)
            return;
    }
}

void PeerLink::onGone()
{
    if (gone)
        return;
    gone = true;
    emit closed(this);
}
