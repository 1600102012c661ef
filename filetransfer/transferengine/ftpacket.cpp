// SPDX-License-Identifier: MIT
#include "ftpacket.h"

#include <cstring>

namespace {

// Writes the value's low byte first, whatever the host's byte order: a uint32_t of 0x01020304 goes
// out as 04 03 02 01.
template<typename T>
void put(std::vector<char> &out, T value)
{
    char bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<char>(static_cast<uint64_t>(value) >> (8 * i));
    out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Reads little-endian fields from a message and refuses any that would run past it.
class Reader
{
public:
    Reader(const char *message, size_t length) : message(message), length(length) {}

    template<typename T>
    bool get(T &value)
    {
        // The offset never passes length, so the subtraction cannot wrap. Comparing what is left,
        // rather than offset plus size against length, cannot overflow either.
        if (length - offset < sizeof(T))
            return false;
        uint64_t v = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            v |= static_cast<uint64_t>(static_cast<unsigned char>(message[offset + i])) << (8 * i);
        // Only sizeof(T) bytes were gathered, so the cast keeps every bit read: one byte for
        // uint8_t, eight for uint64_t.
        value = static_cast<T>(v);
        offset += sizeof(T);
        return true;
    }

    const char *take(size_t count)
    {
        if (length - offset < count)
            return nullptr;
        const char *block = message + offset;
        offset += count;
        return block;
    }

private:
    const char *message;
    size_t length;
    size_t offset = 0;
};

} // namespace

bool FTPacket::hasFileID(uint8_t type)
{
    return type != KeepAlive && type != Cancel && type != CancelAcknowledgement && type != Finished
        && type != KeepAliveReply;
}

// The header fields ride on packets that name a file; 127 and 255 carry nothing at all.
bool FTPacket::hasHeader(uint8_t type)
{
    // Bit 0x01 alone would also catch 127 and 255, which hasFileID excludes.
    return hasFileID(type) && (type & Header);
}

bool FTPacket::hasPosition(uint8_t type)
{
    // Pause and Error name a file but carry no position, and so no data block either.
    return hasFileID(type) && type != Pause && type != Error;
}

bool FTPacket::hasData(uint8_t type)
{
    return hasPosition(type) && (type & Data);
}

void FTPacket::reset()
{
    // The defaults are those of the declaration, kept in one place.
    *this = FTPacket();
}

size_t FTPacket::headSize() const
{
    // Counts exactly the fields encodeHead writes, in the same cases; a field added to one must be
    // added to the other.
    size_t bytes = sizeof(type);
    if (!hasFileID(type))
        return bytes;
    bytes += sizeof(fileID);
    if (hasHeader(type))
        bytes += sizeof(kind) + sizeof(size) + sizeof(attributes) + sizeof(modifiedTime) + sizeof(nameLength)
                 + name.size();
    if (type == Error)
        bytes += sizeof(errorType);
    if (!hasPosition(type))
        return bytes;
    bytes += sizeof(position);
    if (hasData(type))
        bytes += sizeof(dataLength);
    return bytes;
}

void FTPacket::encode(std::vector<char> &out) const
{
    encodeHead(out);
    // A null data pointer sends no bytes, matching the zero length encodeHead writes for it.
    const uint32_t length = hasData(type) && data ? dataLength : 0;
    if (length) {
        const size_t at = out.size();
        out.resize(at + length);
        std::memcpy(out.data() + at, data, length);
    }
}

void FTPacket::encodeHead(std::vector<char> &out) const
{
    put(out, type);
    if (!hasFileID(type))
        return;
    put(out, fileID);
    if (hasHeader(type)) {
        put(out, kind);
        put(out, size);
        put(out, attributes);
        put(out, modifiedTime);
        // An empty name goes out as EmptyName rather than 0. Decode takes both as no name, and
        // either way no name bytes follow.
        put(out, name.empty() ? EmptyName : static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
    }
    if (type == Error)
        put(out, errorType);
    if (!hasPosition(type))
        return;
    put(out, position);
    if (!hasData(type))
        return;
    put<uint32_t>(out, data ? dataLength : 0u);
}

void FTPacket::decode(const char *message, size_t length)
{
    reset();
    if (!message)
        return;
    Reader in(message, length);
    // A type without a file ID ends the packet after its first byte. A message cut short anywhere
    // leaves the fields not yet read at their defaults.
    if (!in.get(type) || !hasFileID(type) || !in.get(fileID))
        return;
    if (hasHeader(type)) {
        if (!in.get(kind) || !in.get(size) || !in.get(attributes) || !in.get(modifiedTime)
            || !in.get(nameLength))
            return;
        if (nameLength != 0 && nameLength != EmptyName) {
            const char *bytes = in.take(nameLength);
            if (!bytes)
                return;
            name.assign(bytes, nameLength);
        }
    }
    if (type == Error && !in.get(errorType))
        return;
    if (!hasPosition(type) || !in.get(position))
        return;
    if (!hasData(type) || !in.get(dataLength) || dataLength == 0)
        return;
    // A block running past the message leaves data null while dataLength stays nonzero. Readers
    // tell a cut-short block from an empty one by that pair.
    data = in.take(dataLength);
}
