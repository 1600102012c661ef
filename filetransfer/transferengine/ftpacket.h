// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One unit of the data connection: one packet per message, little-endian, packed.
// Which fields travel depends on the type alone; a decoded packet's data points into
// the message it was decoded from and is valid only as long as that message.
class FTPacket final
{
public:
    enum Type : uint8_t {
        Header = 0x01,
        ResumeFlag = 0x02,
        Data = 0x04,
        EndOfFile = 0x08,
        Resume = 2,
        Acknowledgement = 16,
        Pause = 32,
        Error = 64,
        KeepAlive = 127,
        Cancel = 128,
        CancelAcknowledgement = 192,
        Finished = 224,
        KeepAliveReply = 255,
        // Extension types. Unlisted among the plain types, so a plain peer decodes them by
        // the layout rules (bit 0x01: header fields; bit 0x04: a data block) and ignores them.
        Announcement = 0x44,  // fileID (all ones), position: feature bits, data: digest name
        FileDigest = 0x54,    // fileID, position: bytes covered, data: the file's digest
        PartialOffer = 0x55,  // fileID, header (name, full size, time), position: bytes held,
                              // data: digest of those bytes
    };

    static constexpr uint64_t AllFiles = 0xFFFFFFFFFFFFFFFFull;
    static constexpr uint32_t EmptyName = 0xFFFFFFFF;

    // Appends the packet's wire form to out. The name length is taken from name, the
    // data from data and dataLength.
    void encode(std::vector<char> &out) const;
    // Appends everything before the data block; with the data bytes behind it, the same as
    // encode. headSize() is its length, so data can be read into place behind it.
    void encodeHead(std::vector<char> &out) const;
    size_t headSize() const;
    // Resets every field, then reads what the message holds; never reads past length.
    void decode(const char *message, size_t length);
    void reset();

    static bool hasFileID(uint8_t type);
    static bool hasHeader(uint8_t type);
    static bool hasPosition(uint8_t type);
    static bool hasData(uint8_t type);
    // Types 1 to 15 combine the four file flags; every other type is a single value.
    static bool isFileType(uint8_t type) { return type >= 1 && type <= 15; }

    uint8_t type = 0;
    uint64_t fileID = 0;
    uint8_t kind = 2;
    uint64_t size = 0;
    uint32_t attributes = 0xFFFFFFFF;
    uint64_t modifiedTime = 0;
    uint32_t nameLength = 0;
    std::string name;
    uint8_t errorType = 0;
    uint64_t position = 0;
    uint32_t dataLength = 0;
    // dataLength bytes when the data block was present in full; null otherwise.
    const char *data = nullptr;
};
