// SPDX-License-Identifier: MIT
#include "peerlink.h"

#include "eventpump.h"
#include "profilecertificate.h"
#include "tlssession.h"
#include "wireformat.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One certificate per name is made on first use in a folder shared by the whole test process;
// later calls return the same entry. A failed creation is reported, but the entry is still
// returned.
const ProfileCertificate &identity(const QString &name)
{
    static QTemporaryDir folder;
    static std::map<QString, ProfileCertificate> made;
    ProfileCertificate &entry = made[name];
    QString error;
    if (entry.isNull()) {
        EXPECT_TRUE(entry.loadOrCreate(folder.filePath(name), name, error)) << error.toStdString();
    }
    return entry;
}

// A four-byte big-endian length, for example 10 as 00 00 00 0A, used to build malformed frames by
// hand.
QByteArray lengthPrefix(quint32 length)
{
    const quint32 big = qToBigEndian(length);
    return QByteArray(reinterpret_cast<const char *>(&big), 4);
}

QByteArray frameOf(const QList<QByteArray> &fields)
{
    return WireFormat::frame(WireFormat::packFields(fields));
}

// A link on one end of a socket pair, both ends through TLS; the test speaks on the far end.
class PeerLinkTest : public ::testing::Test
{
protected:
    // leftover stands for bytes that arrived together with the handshake, so the link must deliver
    // them before anything read later. Both sockets are non-blocking, so the two sessions are
    // stepped in turn. A state of 1 means done, a negative one fails the test, and a side that is
    // done is not stepped again.
    void makeLink(const QByteArray &leftover = QByteArray())
    {
        int fds[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds), 0);
        farFd = fds[1];
        auto near = std::make_unique<TlsSession>(identity(QStringLiteral("alice")), fds[0], TlsSession::Role::Client);
        far = std::make_unique<TlsSession>(identity(QStringLiteral("bob")), farFd, TlsSession::Role::Server);
        int nearState = 0;
        int farState = 0;
        for (int round = 0; round < 10000 && (nearState != 1 || farState != 1); ++round) {
            nearState = nearState == 1 ? 1 : near->handshakeStep();
            farState = farState == 1 ? 1 : far->handshakeStep();
            ASSERT_GE(nearState, 0);
            ASSERT_GE(farState, 0);
        }
        ASSERT_EQ(nearState, 1);
        ASSERT_EQ(farState, 1);
        link = std::make_unique<PeerLink>(fds[0], std::move(near), "bob-1", leftover);
        // The link is the context of these connections, so they end when the link is destroyed.
        QObject::connect(link.get(), &PeerLink::frameReceived, link.get(),
                         [this](PeerLink *, const QList<QByteArray> &fields) { frames << fields; });
        QObject::connect(link.get(), &PeerLink::closed, link.get(), [this] { closed = true; });
    }

    void TearDown() override
    {
        // The link goes first, then the far session, and only then the descriptor that session was
        // built on.
        link.reset();
        far.reset();
        if (farFd >= 0)
            ::close(farFd);
    }

    // Writes all of bytes, resuming after short writes. Any failure other than a full socket fails
    // the test; a full socket gets 10 ms of event-loop time so the link can drain it.
    void farWrite(const QByteArray &bytes)
    {
        int at = 0;
        while (at < bytes.size()) {
            const ssize_t written = far->write(bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
            if (written > 0) {
                at += static_cast<int>(written);
                continue;
            }
            ASSERT_TRUE(written < 0 && errno == EAGAIN);
            // The link reads on the event loop: let it make room.
            pumpUntil([] { return false; }, 10);
        }
    }

    // What reaches the far end until it has count frames or the stream ends; ended says which.
    QList<QList<QByteArray>> farRead(int count, bool *ended = nullptr)
    {
        QList<QList<QByteArray>> got;
        QByteArray buffer;
        bool end = false;
        pumpUntil([&] {
            char chunk[16384];
            for (;;) {
                // Reads until nothing is left for now. A return of 0 is end of stream, and any
                // error other than EAGAIN also counts as the end.
                const ssize_t read = far->read(chunk, sizeof(chunk));
                if (read <= 0) {
                    end = read == 0 || errno != EAGAIN;
                    break;
                }
                buffer.append(chunk, static_cast<int>(read));
            }
            QByteArray payload;
            // Takes out only whole frames; a partial one stays in buffer until a later pump brings
            // the rest.
            while (WireFormat::takeFrame(buffer, WireFormat::MaxLinkFrame, payload) > 0) {
                QList<QByteArray> fields;
                WireFormat::unpackFields(payload, fields);
                got << fields;
            }
            return end || got.size() >= count;
        });
        if (ended)
            *ended = end;
        return got;
    }

    int farFd = -1;
    std::unique_ptr<TlsSession> far;
    std::unique_ptr<PeerLink> link;
    QList<QList<QByteArray>> frames;
    bool closed = false;
};

} // namespace

TEST_F(PeerLinkTest, FramesArriveWholeAndInOrderWhatCameWithTheHandshakeFirst)
{
    // The frame passed as leftover must come out first, ahead of frames written after the
    // handshake.
    ASSERT_NO_FATAL_FAILURE(makeLink(frameOf({"message", "one"})));
    ASSERT_NO_FATAL_FAILURE(farWrite(frameOf({"message", "two"}) + frameOf({"event", "three", "session"})));
    // Three megabytes spans many TLS records, so the link must join many reads into one frame.
    const QByteArray large(3 * 1024 * 1024, 'L');
    ASSERT_NO_FATAL_FAILURE(farWrite(frameOf({"message", large})));
    ASSERT_TRUE(pumpUntil([this] { return frames.size() >= 4; }));
    const QList<QList<QByteArray>> expected{{"message", "one"}, {"message", "two"}, {"event", "three", "session"},
                                            {"message", large}};
    EXPECT_EQ(frames, expected);
    EXPECT_FALSE(closed);

    EXPECT_TRUE(link->send({"chat", "reply"}));
    // The same link also carries a frame back to the far end.
    EXPECT_EQ(farRead(1), (QList<QList<QByteArray>>{{"chat", "reply"}}));
}

// Input that must close the link without emitting any frame.
struct HostileRow {
    const char *name;
    QByteArray bytes; // empty: the far end closes instead
};

void PrintTo(const HostileRow &row, std::ostream *out)
{
    *out << row.name;
}

class PeerLinkHostile : public PeerLinkTest, public ::testing::WithParamInterface<HostileRow>
{
};

TEST_P(PeerLinkHostile, EndsTheLinkWithoutAFrame)
{
    ASSERT_NO_FATAL_FAILURE(makeLink());
    // An empty row stands for a clean end: TLS close, then the far socket's write side shut down.
    if (GetParam().bytes.isEmpty()) {
        far->shutdown();
        ::shutdown(farFd, SHUT_WR);
    } else {
        ASSERT_NO_FATAL_FAILURE(farWrite(GetParam().bytes));
    }
    // After closing, send must refuse further frames.
    EXPECT_TRUE(pumpUntil([this] { return closed; }));
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_FALSE(link->send({"message", "after"})) << "a gone link takes nothing more";
}

// In order, the rows are: a length one past the limit, a frame whose only field claims 10 bytes
// while 3 follow, a frame with an empty payload, and a plain end of stream.
INSTANTIATE_TEST_SUITE_P(
    Input, PeerLinkHostile,
    ::testing::Values(HostileRow{"AnOversizedLength", lengthPrefix(WireFormat::MaxLinkFrame + 1) + "abc"},
                      HostileRow{"AFieldPastTheFramesEnd", WireFormat::frame(lengthPrefix(10) + "abc")},
                      HostileRow{"AFrameWithoutFields", WireFormat::frame(QByteArray())},
                      HostileRow{"TheEndOfTheStream", QByteArray()}),
    [](const ::testing::TestParamInfo<HostileRow> &info) { return std::string(info.param.name); });

TEST_F(PeerLinkTest, ClosingSendsWhatIsStillUnsentThenEndsTheStream)
{
    ASSERT_NO_FATAL_FAILURE(makeLink());
    // Sent and closed in one turn of the event loop: nothing was written yet.
    EXPECT_TRUE(link->send({"event", "last words", "session"}));
    // closed fires within close itself, not on a later loop turn.
    link->close();
    EXPECT_TRUE(closed);
    bool ended = false;
    // Asking for two frames keeps reading past the one that was sent until the stream ends, which
    // shows close both flushed the queued frame and ended the stream.
    EXPECT_EQ(farRead(2, &ended), (QList<QList<QByteArray>>{{"event", "last words", "session"}}));
    EXPECT_TRUE(ended);
}
