// SPDX-License-Identifier: MIT
#include "peerlink.h"

#include "tlssession.h"
#include "wireformat.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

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
    ::close(fd);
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
    flush();
    return !gone;
}

void PeerLink::close()
{
    if (gone)
        return;
    flush();
    tls->shutdown();
    ::shutdown(fd, SHUT_WR);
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
        if (written < 0 && errno == EAGAIN)
            break;
        onGone();
    }
    watch();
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
    while (!gone && buffer.size() <= WireFormat::MaxLinkFrame + 4) {
        char chunk[16384];
        const ssize_t count = tls->read(chunk, sizeof(chunk));
        if (count > 0) {
            buffer.append(chunk, static_cast<int>(count));
            continue;
        }
        ended = !(count < 0 && errno == EAGAIN);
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
    // A full buffer stopped the reading above; what TLS holds still is read on the next turn.
    if (!gone && tls->hasBuffered())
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
