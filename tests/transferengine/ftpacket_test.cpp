// SPDX-License-Identifier: MIT
#include "transferengine/ftpacket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the hex text two digits at a time and skips spaces between pairs. The loop needs two
// characters left, so a lone trailing digit is dropped. A space inside a pair is not skipped and
// gives a wrong byte.
std::vector<char> fromHex(const std::string &hex)
{
    std::vector<char> bytes;
    for (size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return bytes;
}

// One packet's field values together with the exact bytes it must encode to, written in hex.
struct Row {
    const char *label;
    uint8_t type;
    uint64_t fileID;
    uint64_t size;
    uint32_t attributes;
    uint64_t modifiedTime;
    std::string name;
    uint8_t errorType;
    uint64_t position;
    std::string data;
    const char *hex;
};

void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.label;
}

// The data pointer points into row.data's own buffer, so the packet is good only while the row
// lives. Empty data gives a null pointer and a length of 0.
FTPacket packetOf(const Row &row)
{
    FTPacket packet;
    packet.type = row.type;
    packet.fileID = row.fileID;
    packet.size = row.size;
    packet.attributes = row.attributes;
    packet.modifiedTime = row.modifiedTime;
    packet.name = row.name;
    packet.errorType = row.errorType;
    packet.position = row.position;
    packet.data = row.data.empty() ? nullptr : row.data.data();
    packet.dataLength = static_cast<uint32_t>(row.data.size());
    return packet;
}

// Multi-byte fields are little-endian. For example, size 2571 is 0x0A0B and is written
// 0B0A000000000000, and the 3-byte name "a\\b" follows its length 03000000. In the second row an
// empty name is written with length FFFFFFFF. Each type carries its own subset of fields, down to
// the single type byte of the last four rows.
const Row rows[] = {
    {"HeaderAndData", 5, 0x0102030405060708ull, 2571, 0x20, 1600000000, "a\\b", 0, 0, "xyz",
     "05 0807060504030201 02 0B0A000000000000 20000000 00105E5F00000000 03000000 615C62 "
     "0000000000000000 03000000 78797A"},
    {"EmptyFileEmptyName", 9, 1, 0, 0xFFFFFFFF, 0, "", 0, 0, "",
     "09 0100000000000000 02 0000000000000000 FFFFFFFF 0000000000000000 FFFFFFFF 0000000000000000"},
    {"ResumedHeaderWithDataAndEnd", 15, 2, 20481, 0x21, 7, "f", 0, 20480, std::string("\0", 1),
     "0F 0200000000000000 02 0150000000000000 21000000 0700000000000000 01000000 66 "
     "0050000000000000 01000000 00"},
    {"Data", 4, 0x2A, 0, 0, 0, "", 0, 20480, "\x01\xFF",
     "04 2A00000000000000 0050000000000000 02000000 01FF"},
    {"EndOnly", 8, 7, 0, 0, 0, "", 0, 40960, "", "08 0700000000000000 00A0000000000000"},
    {"Acknowledgement", 16, 0x2A, 0, 0, 0, "", 0, 20480, "", "10 2A00000000000000 0050000000000000"},
    {"PauseAll", 32, 0xFFFFFFFFFFFFFFFFull, 0, 0, 0, "", 0, 0, "", "20 FFFFFFFFFFFFFFFF"},
    {"Resume", 2, 7, 0, 0, 0, "", 0, 0, "", "02 0700000000000000 0000000000000000"},
    {"Error", 64, 7, 0, 0, 0, "", 0, 0, "", "40 0700000000000000 00"},
    {"KeepAlive", 127, 0, 0, 0, 0, "", 0, 0, "", "7F"},
    {"Cancel", 128, 0, 0, 0, 0, "", 0, 0, "", "80"},
    {"CancelAcknowledgement", 192, 0, 0, 0, 0, "", 0, 0, "", "C0"},
    {"Finished", 224, 0, 0, 0, 0, "", 0, 0, "", "E0"},
    {"KeepAliveReply", 255, 0, 0, 0, 0, "", 0, 0, "", "FF"},
};

class FTPacketLayout : public ::testing::TestWithParam<Row>
{
};

} // namespace

TEST_P(FTPacketLayout, EncodesByteForByte)
{
    const Row &row = GetParam();
    std::vector<char> out;
    packetOf(row).encode(out);
    EXPECT_EQ(out, fromHex(row.hex));
}

// The extra 0x55 byte after the packet must be left unread: re-encoding gives back only the first
// length bytes. The file ID and header fields are compared only for types that carry them.
TEST_P(FTPacketLayout, DecodesWhatItEncodesAndIgnoresTrailingBytes)
{
    const Row &row = GetParam();
    std::vector<char> bytes = fromHex(row.hex);
    const size_t length = bytes.size();
    bytes.push_back('\x55');
    FTPacket packet;
    packet.decode(bytes.data(), bytes.size());
    EXPECT_EQ(packet.type, row.type);
    if (FTPacket::hasFileID(row.type)) {
        EXPECT_EQ(packet.fileID, row.fileID);
    }
    if (FTPacket::hasHeader(row.type)) {
        EXPECT_EQ(packet.size, row.size);
        EXPECT_EQ(packet.attributes, row.attributes);
        EXPECT_EQ(packet.modifiedTime, row.modifiedTime);
    }
    EXPECT_EQ(packet.name, row.name);
    EXPECT_EQ(packet.position, row.position);
    EXPECT_EQ(packet.errorType, row.errorType);
    ASSERT_EQ(packet.data != nullptr, !row.data.empty());
    EXPECT_EQ(std::string(packet.data ? packet.data : "", packet.dataLength), row.data);

    std::vector<char> again;
    packet.encode(again);
    EXPECT_EQ(again, std::vector<char>(bytes.begin(), bytes.begin() + static_cast<long>(length)));
}

// The sender reads a chunk straight into place behind the head: head and data together
// must be the packet, and headSize must say where the data begin.
TEST_P(FTPacketLayout, HeadThenDataIsThePacket)
{
    // encodeHead writes everything before the data, so headSize is the offset where the data
    // begin. For the first row that is 52 - 3 = 49.
    const FTPacket packet = packetOf(GetParam());
    std::vector<char> head;
    packet.encodeHead(head);
    EXPECT_EQ(head.size(), packet.headSize());
    head.insert(head.end(), GetParam().data.begin(), GetParam().data.end());
    EXPECT_EQ(head, fromHex(GetParam().hex));
}

INSTANTIATE_TEST_SUITE_P(Types, FTPacketLayout, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row> &info) { return std::string(info.param.label); });

// Every prefix of a full header-and-data message: a field is read only when all its bytes
// are there, the rest keep their reset values, and nothing is read past the prefix.
TEST(FTPacketDecode, TruncatedMessagesKeepMissingFieldsAtResetValues)
{
    Row row = rows[0];
    std::vector<char> full = fromHex(row.hex);
    // The first row has 52 bytes: type 1, fileID 8, kind 1, size 8, attributes 4, time 8, name
    // length 4, name 3, position 8, data length 4 and data 3.
    ASSERT_EQ(full.size(), 52u);
    for (size_t n = 0; n <= full.size(); ++n) {
        SCOPED_TRACE(n);
        // An exact-size heap copy, so that the sanitizer sees any read past it.
        std::vector<char> prefix(full.begin(), full.begin() + static_cast<long>(n));
        FTPacket packet;
        packet.decode(prefix.data(), prefix.size());
        // Each threshold is the offset where a field ends. For example, fileID needs bytes 1 to 8,
        // so n >= 9, and size ends at 18 because the kind byte sits at offset 9.
        EXPECT_EQ(packet.type, n >= 1 ? 5 : 0);
        EXPECT_EQ(packet.fileID, n >= 9 ? row.fileID : 0u);
        EXPECT_EQ(packet.kind, 2);
        EXPECT_EQ(packet.size, n >= 18 ? row.size : 0u);
        // Attributes reset to all ones, not zero, so a short message reads as having unknown
        // attributes.
        EXPECT_EQ(packet.attributes, n >= 22 ? row.attributes : 0xFFFFFFFFu);
        EXPECT_EQ(packet.modifiedTime, n >= 30 ? row.modifiedTime : 0u);
        EXPECT_EQ(packet.nameLength, n >= 34 ? 3u : 0u);
        EXPECT_EQ(packet.name, n >= 37 ? row.name : std::string());
        // Position stays 0 at every n only because this row's position is 0 itself.
        EXPECT_EQ(packet.position, 0u);
        EXPECT_EQ(packet.dataLength, n >= 49 ? 3u : 0u);
        EXPECT_EQ(packet.data != nullptr, n >= 52);
    }
}

// The second decode must clear what the first one filled, including kind, which is set to 9 by
// hand and must come back as 2.
TEST(FTPacketDecode, ResetsEveryFieldBeforeReading)
{
    const std::vector<char> full = fromHex(rows[0].hex);
    FTPacket packet;
    packet.decode(full.data(), full.size());
    packet.kind = 9;
    const char keepAlive = '\x7F';
    packet.decode(&keepAlive, 1);
    EXPECT_EQ(packet.type, 127);
    EXPECT_EQ(packet.fileID, 0u);
    EXPECT_EQ(packet.kind, 2);
    EXPECT_EQ(packet.size, 0u);
    EXPECT_EQ(packet.attributes, 0xFFFFFFFFu);
    EXPECT_TRUE(packet.name.empty());
    EXPECT_EQ(packet.data, nullptr);
    EXPECT_EQ(packet.dataLength, 0u);
}

TEST(FTPacketDecode, ZeroNameLengthReadsAsEmptyName)
{
    std::vector<char> bytes = fromHex(rows[1].hex);
    // Bytes 30 to 33 hold the name length in this row, which has no name bytes. Writing 0 there in
    // place of FFFFFFFF must still read as an empty name.
    for (int i = 30; i < 34; ++i)
        bytes[static_cast<size_t>(i)] = 0;
    FTPacket packet;
    packet.decode(bytes.data(), bytes.size());
    EXPECT_EQ(packet.type, 9);
    EXPECT_TRUE(packet.name.empty());
    EXPECT_EQ(packet.nameLength, 0u);
}

TEST(FTPacketDecode, HugeLengthsAreNotTaken)
{
    // A name length of 0x7FFFFFFF in a message of a few bytes.
    const std::vector<char> bytes = fromHex("01 0100000000000000 02 0000000000000000 00000000 0000000000000000 FFFFFF7F 41");
    FTPacket packet;
    packet.decode(bytes.data(), bytes.size());
    // The length is kept as read, but with only one byte after it the name is not taken, and
    // position is not read from bytes beyond the message.
    EXPECT_EQ(packet.nameLength, 0x7FFFFFFFu);
    EXPECT_TRUE(packet.name.empty());
    EXPECT_EQ(packet.position, 0u);
}
