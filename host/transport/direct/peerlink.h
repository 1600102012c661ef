// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class QTcpSocket;

// The lasting link to one login of another host: plugin documents, conversation events and,
// by its very existence, presence.
class PeerLink final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PeerLink)

public:
    // Takes the socket; leftover holds bytes already read past the handshake.
    PeerLink(QTcpSocket *socket, QByteArray loginKey, const QByteArray &leftover, QObject *parent = nullptr);

    const QByteArray &loginKey() const { return key; }
    bool send(const QList<QByteArray> &fields);
    void close();

signals:
    void frameReceived(PeerLink *link, const QList<QByteArray> &fields);
    void closed(PeerLink *link);

private:
    void onReadyRead();
    void onGone();

    QTcpSocket *connection = nullptr;
    QByteArray key;
    QByteArray buffer;
    bool gone = false;
};
