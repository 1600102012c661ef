// SPDX-License-Identifier: MIT
#include "peerlink.h"

#include "socketcalls.h"
#include "tlssession.h"
#include "wireformat.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

PeerLink::PeerLink(int socket, std::unique_ptr<TlsSession> session, QByteArray loginKey, const QByteArray &leftover,
                   QObject *parent)
    : QObject(parent), fd(socket), tls(std::move(session)), readable(new QSocketNotifier(socket, QSocketNotifier::Read, this)),
      writable(new QSocketNotifier(socket, QSocketNotifier::Write, this)), key(std::move(loginKey)), buffer(leftover)
{
    writable->setEnabled(false);
    connect(readable, &QSocketNotifier::activated, this, &PeerLink::onReadable);
    connect(writable, &QSocketNotifier::activated, this, &PeerLink::onReadable);
    // Frames that came with the handshake are read once the owner has connected its slots.
    QTimer::singleShot(0, this, &PeerLink::onReadable);
}

PeerLink::~PeerLink()
{
    readable->setEnabled(false);
    writable->setEnabled(false);
    tls.reset();
    SocketCalls::close(fd);
}

bool PeerLink::send(const QList<QByteArray> &fields)
{
    if (gone)
        return false;
    unsent.append(WireFormat::frame(WireFormat::packFields(fields)));
    if (unsent.size() > MaxUnsent) {
        onGone();
        return false;
    }
    // Written on the next turn of the event loop, so that what one turn sends travels together:
    // fewer TLS records, and a peer reads a reply and the event about it in one go.
    watch();
    return true;
}

void PeerLink::close()
{
    if (gone)
        return;
    flush();
    drainUnsent();
    tls->shutdown();
    SocketCalls::shutdownWrite(fd);
    onGone();
}

void PeerLink::flush()
{
    while (!gone && !unsent.isEmpty()) {
        const ssize_t written = tls->write(unsent.constData(), static_cast<size_t>(unsent.size()));
        if (written > 0) {
            unsent.remove(0, static_cast<int>(written));
            continue;
        }
        if (written < 0 && SocketCalls::wouldBlock())
            break;
        onGone();
    }
    watch();
}

void PeerLink::drainUnsent()
{
    // Closing is the last chance for what the peer has not been sent yet (often the last word
    // of a host shutting down): wait a moment for room rather than drop it.
    QElapsedTimer clock;
    clock.start();
    while (!gone && !unsent.isEmpty() && clock.elapsed() < CloseDrainMs) {
        SocketCalls::waitFor(fd, tls->wantsWrite(), static_cast<int>(CloseDrainMs - clock.elapsed()));
        flush();
    }
}

void PeerLink::watch()
{
    writable->setEnabled(!gone && !unsent.isEmpty());
    readable->setEnabled(!gone);
}

void PeerLink::onReadable()
{
    if (gone)
        return;
    flush();
    bool ended = false;
    bool stoppedEarly = true;
    // A bounded share per turn: a link sending a long burst must not keep the others unread.
    int budget = ReadBudget;
    while (!gone && budget > 0 && buffer.size() <= WireFormat::MaxLinkFrame + 4) {
        char chunk[16384];
        const ssize_t count = tls->read(chunk, sizeof(chunk));
        if (count > 0) {
            buffer.append(chunk, static_cast<int>(count));
            budget -= static_cast<int>(count);
            continue;
        }
        ended = !(count < 0 && SocketCalls::wouldBlock());
        stoppedEarly = false;
        break;
    }
    for (;;) {
        QByteArray payload;
        const int taken = WireFormat::takeFrame(buffer, WireFormat::MaxLinkFrame, payload);
        if (taken == 0)
            break;
        QList<QByteArray> fields;
        if (taken < 0 || !WireFormat::unpackFields(payload, fields) || fields.isEmpty()) {
            onGone();
            return;
        }
        emit frameReceived(this, fields);
        if (gone)
            return;
    }
    if (ended) {
        onGone();
        return;
    }
    // A full buffer or the spent share stopped the reading above: what TLS holds still, which the
    // socket's notifier does not see, is read on the next turn. (After EAGAIN it holds at most
    // part of a record, and the socket wakes us for the rest.)
    if (!gone && stoppedEarly)
        QTimer::singleShot(0, this, &PeerLink::onReadable);
    watch();
}

void PeerLink::onGone()
{
    if (gone)
        return;
    gone = true;
    readable->setEnabled(false);
    writable->setEnabled(false);
    emit closed(this);
}
