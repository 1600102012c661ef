// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QDomElement;
class QSocketNotifier;
class QXmppIq;

// One in-band bytestream: the data of a data connection as base64 blocks in IQs through the
// server, for when no SOCKS5 path works. The data connection holds one end of a local socket
// pair, this object the other, so the connection reads and waits as on any stream. Blocks are
// acknowledged one by one: at most Window are in flight, and an incoming block is acknowledged
// only once the local end has taken it, which slows the sender to the reader's pace.
// Lives on the client's thread.
class InBandStream final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InBandStream)

public:
    using SendIq = std::function<void(const QXmppIq &, std::function<void(const QDomElement &)>)>;
    using SendAnswer = std::function<void(const QString &id, const QString &to, bool ok)>;

    static constexpr int BlockSize = 4096;
    static constexpr int Window = 16;

    // Takes localFd, the socket pair's end this side bridges.
    InBandStream(QString sid, QString peer, int localFd, SendIq sendIq, SendAnswer sendAnswer, QObject *parent = nullptr);
    ~InBandStream() override;

    const QString &sid() const { return streamId; }
    const QString &peer() const { return partner; }
    // A data or close IQ of this stream from its peer; a block out of order ends the stream.
    void onData(const QDomElement &stanza);
    void onClose(const QDomElement &stanza);
    // Ends the stream at once: the data connection sees the end of its stream.
    void abort();
    // Before the client goes away: what the data connection wrote and this side has not yet
    // read goes out now, past the window, then the close.
    void sendRemaining();

signals:
    void finished(InBandStream *stream);

private:
    void pump();
    void sendBlock(const char *block, int size);
    void sendClose();
    void drain();
    void closeLocal();

    QString streamId;
    QString partner;
    int fd = -1;
    SendIq sendIq;
    SendAnswer sendAnswer;
    QSocketNotifier *readable = nullptr;
    QSocketNotifier *writable = nullptr;
    int inFlight = 0;
    quint16 nextOut = 0;
    quint16 nextIn = 0;
    bool localEnded = false;  // the data connection will send no more
    bool remoteEnded = false; // the partner closed the stream
    bool closeSent = false;
    struct Pending {
        QString id;
        QByteArray bytes;
    };
    QList<Pending> unwritten; // received blocks the local end has not yet taken
};
