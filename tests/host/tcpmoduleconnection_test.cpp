// SPDX-License-Identifier: MIT
#include "tcpmoduleconnection.h"
#include "wireformat.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Message number index of a stream: its length and every byte tell it apart from its neighbours.
std::vector<char> messageBytes(int index, int length)
{
    std::vector<char> bytes(static_cast<size_t>(length));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(index * 31 + static_cast<int>(i % 251));
    return bytes;
}

struct Pair {
    std::unique_ptr<TcpModuleConnection> a;
    std::unique_ptr<TcpModuleConnection> b;
};

Pair connectedPair(const QByteArray &leftoverForB = QByteArray())
{
    int fds[2] = {-1, -1};
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    return {std::make_unique<TcpModuleConnection>(fds[0], "session", "3.0", QByteArray()),
            std::make_unique<TcpModuleConnection>(fds[1], "session", "3.0", leftoverForB)};
}

// Receives the next message, waiting for it; 0 when none came.
int receiveNext(TcpModuleConnection &connection)
{
    for (int tries = 0; tries < 500; ++tries) {
        const int length = connection.receive(0);
        if (length > 0)
            return length;
        connection.waitForMessage(20);
    }
    return 0;
}

std::vector<char> nextMessage(TcpModuleConnection &connection)
{
    const int length = receiveNext(connection);
    const char *bytes = static_cast<const char *>(connection.receivedData());
    return length > 0 ? std::vector<char>(bytes, bytes + length) : std::vector<char>();
}

struct StreamRow {
    const char *name;
    std::vector<int> lengths;
};

void PrintTo(const StreamRow &row, std::ostream *os)
{
    *os << row.lengths.size() << " messages";
}

class MessageStreams : public ::testing::TestWithParam<StreamRow>
{
};

} // namespace

TEST_P(MessageStreams, ArriveWholeAndInOrder)
{
    Pair pair = connectedPair();
    const std::vector<int> &lengths = GetParam().lengths;
    std::thread writer([&] {
        for (size_t i = 0; i < lengths.size(); ++i) {
            const std::vector<char> bytes = messageBytes(static_cast<int>(i), lengths[i]);
            pair.a->send(bytes.data(), static_cast<int>(bytes.size()), 0);
        }
    });
    for (size_t i = 0; i < lengths.size(); ++i)
        ASSERT_EQ(nextMessage(*pair.b), messageBytes(static_cast<int>(i), lengths[i])) << "message " << i;
    writer.join();
    EXPECT_EQ(pair.b->receive(0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, MessageStreams,
    ::testing::Values(StreamRow{"OneByte", {1}},
                      StreamRow{"LargestFrame", {WireFormat::MaxDataFrame, 3, WireFormat::MaxDataFrame}},
                      StreamRow{"DataPacketsAndAcknowledgements", [] {
                                    std::vector<int> lengths;
                                    for (int i = 0; i < 3000; ++i)
                                        lengths.push_back(i % 3 == 2 ? 17 : 20502);
                                    return lengths;
                                }()},
                      StreamRow{"GrowingLengths", [] {
                                    std::vector<int> lengths;
                                    for (int length = 1; length <= WireFormat::MaxDataFrame; length = length * 3 + 1)
                                        lengths.push_back(length);
                                    return lengths;
                                }()}),
    [](const ::testing::TestParamInfo<StreamRow> &info) { return std::string(info.param.name); });

TEST(TcpModuleConnection, BytesReadPastTheHandshakeComeFirst)
{
    const std::vector<char> first = messageBytes(1, 40);
    QByteArray leftover;
    leftover.append(char(0)).append(char(0)).append(char(0)).append(char(first.size()));
    leftover.append(first.data(), static_cast<int>(first.size()));
    Pair pair = connectedPair(leftover);
    const std::vector<char> second = messageBytes(2, 30000);
    pair.a->send(second.data(), static_cast<int>(second.size()), 0);
    EXPECT_EQ(nextMessage(*pair.b), first);
    EXPECT_EQ(nextMessage(*pair.b), second);
}

// The receiving engine writes a data packet from the connection's own buffer and sends its
// acknowledgement before it lets go of it. A send that waits for room reads what the partner
// sends meanwhile: that must not move or overwrite the message still in use.
TEST(TcpModuleConnection, AMessageInUseOutlastsSendsThatReadMeanwhile)
{
    Pair pair = connectedPair();
    const std::vector<char> lent = messageBytes(7, 20502);
    pair.b->send(lent.data(), static_cast<int>(lent.size()), 0);
    ASSERT_EQ(receiveNext(*pair.a), static_cast<int>(lent.size()));
    const char *inUse = static_cast<const char *>(pair.a->receivedData());

    // Far more each way than the two sockets hold: a's sends must wait and read b's
    // messages into its buffer, which grows well past its first size.
    constexpr int Count = 24;
    constexpr int Length = 1 << 20;
    std::thread partner([&] {
        for (int i = 0; i < Count; ++i) {
            const std::vector<char> bytes = messageBytes(100 + i, Length);
            pair.b->send(bytes.data(), Length, 0);
        }
        for (int i = 0; i < Count; ++i)
            EXPECT_EQ(nextMessage(*pair.b), messageBytes(200 + i, Length)) << "to b, message " << i;
    });
    for (int i = 0; i < Count; ++i) {
        const std::vector<char> bytes = messageBytes(200 + i, Length);
        pair.a->send(bytes.data(), Length, 0);
    }
    EXPECT_EQ(std::memcmp(inUse, lent.data(), lent.size()), 0);
    EXPECT_EQ(pair.a->receivedData(), inUse);
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(nextMessage(*pair.a), messageBytes(100 + i, Length)) << "to a, message " << i;
    partner.join();
}
