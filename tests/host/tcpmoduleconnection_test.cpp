// SPDX-License-Identifier: MIT
#include "profilecertificate.h"
#include "tcpmoduleconnection.h"
#include "tlssession.h"
#include "wireformat.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <thread>
#include <tuple>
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

const ProfileCertificate &testIdentity()
{
    static QTemporaryDir folder;
    static const ProfileCertificate identity = [] {
        ProfileCertificate made;
        QString error;
        EXPECT_TRUE(made.loadOrCreate(folder.path(), QStringLiteral("alice-1"), error)) << qPrintable(error);
        return made;
    }();
    return identity;
}

// Two ends of a TCP connection on loopback, without Nagle's delay as the hosts' are; a record
// the kernel is told to hold back for more shows only on TCP.
bool loopbackPair(int fds[2])
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool ok = listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr *>(&address), size) == 0
              && ::listen(listener, 1) == 0 && ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &size) == 0;
    fds[0] = ok ? ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
    ok = ok && fds[0] >= 0 && ::connect(fds[0], reinterpret_cast<sockaddr *>(&address), size) == 0;
    fds[1] = ok ? ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
    if (listener >= 0)
        ::close(listener);
    const int on = 1;
    for (int i = 0; ok && i < 2; ++i)
        ok = fds[i] >= 0 && ::fcntl(fds[i], F_SETFL, O_NONBLOCK) == 0
             && ::setsockopt(fds[i], IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) == 0;
    return ok;
}

// Both ends through TLS, as every data connection between hosts runs.
Pair securedPair()
{
    int fds[2] = {-1, -1};
    EXPECT_TRUE(loopbackPair(fds));
    auto client = std::make_unique<TlsSession>(testIdentity(), fds[0], TlsSession::Role::Client);
    auto server = std::make_unique<TlsSession>(testIdentity(), fds[1], TlsSession::Role::Server);
    bool serverDone = false;
    std::thread serverSide([&] { serverDone = server->handshake(10000); });
    const bool clientDone = client->handshake(10000);
    serverSide.join();
    EXPECT_TRUE(clientDone && serverDone);
    const QByteArray fingerprint = testIdentity().fingerprint();
    return {std::make_unique<TcpModuleConnection>(fds[0], std::move(client), fingerprint, "session", "3.0", QByteArray()),
            std::make_unique<TcpModuleConnection>(fds[1], std::move(server), fingerprint, "session", "3.0", QByteArray())};
}

Pair pairOf(bool secured)
{
    return secured ? securedPair() : connectedPair();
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

class MessageStreams : public ::testing::TestWithParam<std::tuple<StreamRow, bool>>
{
};

} // namespace

TEST_P(MessageStreams, ArriveWholeAndInOrder)
{
    Pair pair = pairOf(std::get<1>(GetParam()));
    const std::vector<int> &lengths = std::get<0>(GetParam()).lengths;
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
    ::testing::Combine(::testing::Values(StreamRow{"OneByte", {1}},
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
                                }()},
                      // Through TLS a message is cut into records of 16 KiB behind a shorter first one
                      // that carries the header: lengths on either side of those cuts.
                      StreamRow{"AroundRecordSizes", [] {
                                    std::vector<int> lengths;
                                    for (int records = 1; records <= 3; ++records)
                                        for (int offset = -5; offset <= 5; ++offset)
                                            lengths.push_back(records * 16384 + offset);
                                    return lengths;
                                }()}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<StreamRow, bool>> &info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "OverTls" : "Plain");
    });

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
class LentMessage : public ::testing::TestWithParam<bool>
{
};

TEST_P(LentMessage, OutlastsSendsThatReadMeanwhile)
{
    Pair pair = pairOf(GetParam());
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

INSTANTIATE_TEST_SUITE_P(Connections, LentMessage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "OverTls" : "Plain"; });

namespace {

// How the end that answers lets go after answering the first of two messages that came together.
enum class LetGo { ReadsOnUntilNoneWaits, AnswersTheSecond, Waits, Closes };

struct AnswerRow {
    const char *name;
    LetGo letGo;
};

void PrintTo(const AnswerRow &row, std::ostream *os)
{
    *os << row.name;
}

class HeldAnswers : public ::testing::TestWithParam<std::tuple<AnswerRow, bool>>
{
};

} // namespace

// An answer sent while another message waits to be read is held back to leave with the next
// ones; it must still reach the partner, in order, whatever the answering end does next.
TEST_P(HeldAnswers, ReachThePartnerInOrder)
{
    Pair pair = pairOf(std::get<1>(GetParam()));
    const std::vector<char> first = messageBytes(1, 100);
    const std::vector<char> second = messageBytes(2, 100);
    pair.a->send(first.data(), static_cast<int>(first.size()), 0);
    pair.a->send(second.data(), static_cast<int>(second.size()), 0);
    ASSERT_EQ(nextMessage(*pair.b), first);
    const std::vector<char> answer = messageBytes(3, 17);
    const std::vector<char> secondAnswer = messageBytes(4, 17);
    pair.b->send(answer.data(), static_cast<int>(answer.size()), 0);
    switch (std::get<0>(GetParam()).letGo) {
    case LetGo::ReadsOnUntilNoneWaits:
        ASSERT_EQ(nextMessage(*pair.b), second);
        EXPECT_EQ(pair.b->receive(0), 0);
        break;
    case LetGo::AnswersTheSecond:
        ASSERT_EQ(nextMessage(*pair.b), second);
        pair.b->send(secondAnswer.data(), static_cast<int>(secondAnswer.size()), 0);
        break;
    case LetGo::Waits:
        EXPECT_TRUE(pair.b->waitForMessage(0));
        break;
    case LetGo::Closes:
        pair.b.release()->close();
        break;
    }
    EXPECT_EQ(nextMessage(*pair.a), answer);
    if (std::get<0>(GetParam()).letGo == LetGo::AnswersTheSecond) {
        EXPECT_EQ(nextMessage(*pair.a), secondAnswer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, HeldAnswers,
    ::testing::Combine(::testing::Values(AnswerRow{"ReadsOnUntilNoneWaits", LetGo::ReadsOnUntilNoneWaits},
                                         AnswerRow{"AnswersTheSecond", LetGo::AnswersTheSecond},
                                         AnswerRow{"Waits", LetGo::Waits}, AnswerRow{"Closes", LetGo::Closes}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<AnswerRow, bool>> &info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "OverTls" : "Plain");
    });
