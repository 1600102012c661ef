// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The data connection as the engines see it: whole messages with preserved boundaries.
// The receiving engine passes true as flag, the sending engine false.
class IFileTransferCommunicator
{
public:
    virtual ~IFileTransferCommunicator() = default;
    // Sends one message. The engines neither retry nor look at the result.
    virtual bool send(const char *data, size_t length, bool flag) = 0;
    // Replaces buffer's content with the next whole message and returns its length;
    // below 1 when none is waiting. Must not block for long.
    virtual int receive(std::vector<char> &buffer, bool flag) = 0;
    // The next whole message without a copy where the connection can lend its bytes:
    // message points to them until the next receive of either form, sends included.
    // storage is where a connection that cannot lend puts them.
    virtual int receiveMessage(std::vector<char> &storage, const char *&message, bool flag)
    {
        const int length = receive(storage, flag);
        message = storage.data();
        return length < 1 ? length : static_cast<int>(std::min(static_cast<size_t>(length), storage.size()));
    }
    // No connection overrides it; all bits set means the peer states no limits.
    virtual uint32_t capabilities() { return 0xFFFFFFFF; }
};
