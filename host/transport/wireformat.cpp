// SPDX-License-Identifier: MIT
#include "wireformat.h"

#include <QtEndian>

namespace {

// Writes length as four bytes, most significant first, so 5 becomes 00 00 00 05; frame, packFields
// and the readers all depend on this order.
void appendLength(QByteArray &out, quint32 length)
{
    const quint32 big = qToBigEndian(length);
    out.append(reinterpret_cast<const char *>(&big), 4);
}

// Reads four bytes starting at at as a big-endian length. memcpy avoids an unaligned load. Each
// caller checks beforehand that four bytes remain.
quint32 readLength(const char *at)
{
    quint32 big = 0;
    memcpy(&big, at, 4);
    return qFromBigEndian(big);
}

} // namespace

QByteArray WireFormat::frame(const QByteArray &payload)
{
    QByteArray out;
    out.reserve(payload.size() + 4);
    appendLength(out, static_cast<quint32>(payload.size()));
    out.append(payload);
    return out;
}

QByteArray WireFormat::packFields(const QList<QByteArray> &fields)
{
    QByteArray out;
    for (const QByteArray &field : fields) {
        appendLength(out, static_cast<quint32>(field.size()));
        out.append(field);
    }
    return out;
}

bool WireFormat::unpackFields(const QByteArray &payload, QList<QByteArray> &fields)
{
    fields.clear();
    qint64 at = 0;
    const qint64 size = payload.size();
    // An empty payload yields no fields and returns true.
    while (at < size) {
        if (size - at < 4)
            return false;
        const quint32 length = readLength(payload.constData() + at);
        at += 4;
        // Compared in 64 bits so a length near 4 GiB cannot wrap. For example, with size 10 and at
        // 4 after the header, a length of 7 fails because only 6 bytes remain.
        if (length > static_cast<quint64>(size - at))
            return false;
        fields.append(payload.mid(static_cast<int>(at), static_cast<int>(length)));
        at += length;
    }
    return true;
}

int WireFormat::takeFrame(QByteArray &buffer, int limit, QByteArray &payload)
{
    if (buffer.size() < 4)
        return 0;
    const quint32 length = readLength(buffer.constData());
    // The limit is checked as soon as the header is there, so a huge announced length is refused
    // at once rather than buffered until its body arrives.
    if (length > static_cast<quint32>(limit))
        return -1;
    if (static_cast<quint32>(buffer.size() - 4) < length)
        return 0;
    payload = buffer.mid(4, static_cast<int>(length));
    buffer.remove(0, static_cast<int>(length) + 4);
    return 1;
}
