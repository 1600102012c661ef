// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

// How hosts frame what they say to each other: every frame is a 32-bit big-endian length and
// that many bytes; a frame of fields is a sequence of (32-bit big-endian length, bytes).
class WireFormat final
{
public:
    // Frames of the links between hosts; plugin documents are far smaller.
    static constexpr int MaxLinkFrame = 4 << 20;
    // Frames of a data connection: a packet of the transfer engines and its header.
    static constexpr int MaxDataFrame = 1 << 20;

    static QByteArray frame(const QByteArray &payload);
    static QByteArray packFields(const QList<QByteArray> &fields);
    // False when the payload is not exactly a sequence of fields.
    static bool unpackFields(const QByteArray &payload, QList<QByteArray> &fields);
    // Takes one whole frame off the front of buffer. Returns 1 with a frame, 0 when more bytes
    // are needed, -1 when the announced length exceeds limit.
    static int takeFrame(QByteArray &buffer, int limit, QByteArray &payload);
};
