// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>

class QSocketNotifier;
class TlsSession;

// The lasting link to one login of another host: plugin documents, conversation events and,
// by its very existence, presence. Every byte passes through its TLS session.
class PeerLink final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PeerLink)

public:
    // Takes fd (non-blocking) and its session; leftover holds bytes already read past the handshake.
    PeerLink(int fd, std::unique_ptr<TlsSession> tls, QByteArray loginKey, const QByteArray &leftover,
             QObject *parent = nullptr);
    ~PeerLink() override;

    const QByteArray &loginKey() const { return key; }
    bool send(const QList<QByteArray> &fields);
    void close();

    // Unsent bytes a link holds at most for a peer that stopped reading.
    static constexpr int MaxUnsent = 64 << 20;
    // Bytes read from one link before the event loop serves the others.
    static constexpr int ReadBudget = 64 << 10;
    // How long closing waits for room to send what is still unsent.
    static constexpr int CloseDrainMs = 2000;

signals:
    void frameReceived(PeerLink *link, const QList<QByteArray> &fields);
    void closed(PeerLink *link);

private:
    void onReadable();
    void flush();
    void drainUnsent();
    void watch();
    void onGone();

    int fd = -1;
    std::unique_ptr<TlsSession> tls;
    QSocketNotifier *readable = nullptr;
    QSocketNotifier *writable = nullptr;
    QByteArray key;
    QByteArray buffer;
    QByteArray unsent;
    bool gone = false;
};
