// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// One message of a fuzz input, pointing into the input.
struct FuzzMessage {
    const char *data;
    size_t size;
};

// Messages follow one another, each a 16-bit little-endian length and that many bytes; the
// last is cut short where the input ends.
inline std::vector<FuzzMessage> splitMessages(const uint8_t *data, size_t size)
{
    std::vector<FuzzMessage> messages;
    for (size_t at = 0; at + 2 <= size;) {
        size_t length = data[at] | (size_t(data[at + 1]) << 8);
        at += 2;
        length = std::min(length, size - at);
        messages.push_back({reinterpret_cast<const char *>(data + at), length});
        at += length;
    }
    return messages;
}
