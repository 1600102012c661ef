// SPDX-License-Identifier: MIT
#include "inbandstream.h"

#include <QDomElement>
#include <QSocketNotifier>

#include <QXmppIbbIq.h>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

InBandStream::InBandStream(QString sid, QString peer, int localFd, SendIq iqSender, SendAnswer answerSender,
                           QObject *parent)
    : QObject(parent), streamId(std::move(sid)), partner(std::move(peer)), fd(localFd), sendIq(std::move(iqSender)),
      sendAnswer(std::move(answerSender))
{
    readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    writable = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    // Reading starts at once. Writing is watched only while drain holds blocks the local end could
    // not take yet.
    writable->setEnabled(false);
    connect(readable, &QSocketNotifier::activated, this, &InBandStream::pump);
    connect(writable, &QSocketNotifier::activated, this, &InBandStream::drain);
}

InBandStream::~InBandStream()
{
    closeLocal();
}

void InBandStream::closeLocal()
{
    if (fd < 0)
        return;
    // The notifiers are switched off before the descriptor is closed, so they never watch a closed
    // or reused number; fd of -1 then makes later calls return early.
    readable->setEnabled(false);
    writable->setEnabled(false);
    ::close(fd);
    fd = -1;
}

void InBandStream::abort()
{
    closeLocal();
    // The owner's handler for finished drops this object from its map and deletes it later.
    emit finished(this);
}

void InBandStream::pump()
{
    // Reads at most Window blocks ahead of the acknowledgements. Each acknowledgement calls pump
    // again, which refills the window.
    while (fd >= 0 && !localEnded && inFlight < Window) {
        char block[BlockSize];
        const ssize_t count = ::recv(fd, block, sizeof(block), MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            break;
        // Zero from recv is the local end's orderly close; any other error is taken as its end as
        // well.
        if (count <= 0) {
            localEnded = true;
            break;
        }
        sendBlock(block, static_cast<int>(count));
    }
    // With the window full, reading pauses; the socket pair then buffers, and the data
    // connection's writes eventually wait.
    if (fd >= 0)
        readable->setEnabled(!localEnded && inFlight < Window);
    // Everything this side sent has been taken: tell the partner the stream is over.
    if (localEnded && inFlight == 0)
        sendClose();
}

void InBandStream::sendRemaining()
{
    // Ignores the window. Blocks go out without waiting for acknowledgements, and the close
    // follows even while blocks are still in flight.
    while (fd >= 0 && !localEnded) {
        char block[BlockSize];
        const ssize_t count = ::recv(fd, block, sizeof(block), MSG_DONTWAIT);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        sendBlock(block, static_cast<int>(count));
    }
    sendClose();
}

void InBandStream::sendBlock(const char *block, int size)
{
    QXmppIbbDataIq data;
    data.setType(QXmppIq::Set);
    data.setTo(partner);
    data.setSid(streamId);
    // Sequence numbers are 16-bit and wrap from 65535 to 0, just as nextIn does on the receiving
    // side.
    data.setSequence(nextOut++);
    data.setPayload(QByteArray(block, size));
    ++inFlight;
    // Each answer frees a window slot. An error answer ends the whole stream; a result lets pump
    // read on.
    sendIq(data, [this](const QDomElement &answer) {
        --inFlight;
        if (answer.attribute(QStringLiteral("type")) != QLatin1String("result")) {
            abort();
            return;
        }
        pump();
    });
}

void InBandStream::sendClose()
{
    // The close goes out at most once, whether it comes from pump or from sendRemaining.
    if (closeSent)
        return;
    closeSent = true;
    QXmppIbbCloseIq close;
    close.setType(QXmppIq::Set);
    close.setTo(partner);
    close.setSid(streamId);
    sendIq(close, [this](const QDomElement &) {
        // Once the partner has closed too, or the local end is gone, nothing more can flow, so the
        // stream ends.
        if (remoteEnded || fd < 0)
            abort();
    });
}

void InBandStream::onData(const QDomElement &stanza)
{
    QXmppIbbDataIq data;
    data.parse(stanza);
    const QString id = stanza.attribute(QStringLiteral("id"));
    // Blocks come in order and no larger than agreed; anything else ends the stream.
    if (remoteEnded || fd < 0 || data.sequence() != nextIn || data.payload().size() > BlockSize) {
        // Refuses the offending block before ending the stream, so the partner's IQ still gets an
        // answer.
        sendAnswer(id, partner, false);
        abort();
        return;
    }
    ++nextIn;
    // The block is acknowledged only in drain, once it is fully written; this is what holds the
    // sender to the reader's pace.
    unwritten.append({id, data.payload()});
    drain();
}

void InBandStream::drain()
{
    while (fd >= 0 && !unwritten.isEmpty()) {
        Pending &head = unwritten.first();
        if (!head.bytes.isEmpty()) {
            // A partial send keeps the rest in head. For example, 4096 bytes with 1000 taken
            // leaves 3096, which is retried at once and waits for the write notifier when the
            // socket is full.
            const ssize_t count = ::send(fd, head.bytes.constData(), static_cast<size_t>(head.bytes.size()),
                                         MSG_DONTWAIT | MSG_NOSIGNAL);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                break;
            if (count < 0) {
                sendAnswer(head.id, partner, false);
                abort();
                return;
            }
            head.bytes.remove(0, static_cast<int>(count));
            if (!head.bytes.isEmpty())
                continue;
        }
        // Also reached for an empty block, which is acknowledged without writing anything.
        sendAnswer(head.id, partner, true);
        unwritten.removeFirst();
    }
    if (fd >= 0)
        writable->setEnabled(!unwritten.isEmpty());
    if (remoteEnded && unwritten.isEmpty() && fd >= 0) {
        // The data connection reads what is left, then sees the end of its stream.
        ::shutdown(fd, SHUT_WR);
        // The stream ends here only if this side is done too; otherwise pump keeps reading until
        // the local end ends and the close goes out, and that close's answer then aborts.
        if (localEnded || closeSent)
            abort();
    }
}

void InBandStream::onClose(const QDomElement &stanza)
{
    // The end is marked first, so that drain shuts the local write side once the queued blocks are
    // taken.
    remoteEnded = true;
    sendAnswer(stanza.attribute(QStringLiteral("id")), partner, true);
    drain();
}
