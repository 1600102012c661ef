// SPDX-License-Identifier: MIT
#pragma once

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
    // No connection overrides it; all bits set means the peer states no limits.
    virtual uint32_t capabilities() { return 0xFFFFFFFF; }
};
