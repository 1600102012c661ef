// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

class QTcpSocket;

// The listening side of a new connection between hosts: the challenge when the roster asks
// for one, then the introduction. Reports either outcome once; the socket stays with it.
class IncomingHandshake final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IncomingHandshake)

public:
    // secret is null when the roster needs no authentication.
    IncomingHandshake(QTcpSocket *socket, const QByteArray *secret, QObject *parent = nullptr);

    QTcpSocket *socket() const { return connection; }
    // Bytes read past the introduction.
    QByteArray takeLeftover();

    static constexpr int TimeoutMs = 10000;

signals:
    void introduced(IncomingHandshake *handshake, const QList<QByteArray> &introduction);
    void failed(IncomingHandshake *handshake);

private:
    void onReadyRead();
    void fail();

    QTcpSocket *connection = nullptr;
    const QByteArray *secret = nullptr;
    QByteArray serverNonce;
    QByteArray buffer;
    bool authenticated = false;
    bool done = false;
    QTimer timeout;
};
