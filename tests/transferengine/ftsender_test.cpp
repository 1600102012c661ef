// SPDX-License-Identifier: MIT
// The sending engine against a real receiver through the pipe: the window, pause and
// resume of one file and of all, keep-alive, files that change under it, and files
// never announced twice.
#include "enginefixture.h"

#include <QFile>

#include <ctime>

namespace {

using R = RecordingListener;
constexpr auto SenderSide = MemoryPipe::SenderSide;
constexpr auto ReceiverSide = MemoryPipe::ReceiverSide;

class Sender : public EngineFixture
{
protected:
    // The sender's file packets as (relative name by fileID, type, position).
    struct FilePacket {
        uint64_t fileID;
        uint8_t type;
        uint64_t position;
        bool operator==(const FilePacket &o) const
        {
            return fileID == o.fileID && type == o.type && position == o.position;
        }
    };
    std::vector<FilePacket> filePackets() const
    {
        std::vector<FilePacket> result;
        for (const auto &p : sentBy(SenderSide)) {
            if (FTPacket::isFileType(p.type) && p.type != FTPacket::Resume)
                result.push_back({p.fileID, p.type, p.position});
        }
        return result;
    }
    size_t headersOf(uint64_t fileID) const
    {
        size_t n = 0;
        for (const auto &p : filePackets())
            n += p.fileID == fileID && (p.type & FTPacket::Header);
        return n;
    }
    size_t count(MemoryPipe::Side side, uint8_t type) const
    {
        const auto types = typesSentBy(side);
        return static_cast<size_t>(std::count(types.begin(), types.end(), type));
    }
    // The sender's user pauses the file and resumes it at once; then the transfer runs.
    uint64_t pauseResumeAndRun(const std::string &name)
    {
        const uint64_t fileID = senderEvents.idOf(name);
        sender->pauseFile(fileID, true, true);
        sender->pauseFile(fileID, false, true);
        run();
        return fileID;
    }
    void drain(FTSender *s, FTReceiver *r)
    {
        while (s && s->receivePump() > 0) {
        }
        while (r && r->receivePump() > 0) {
        }
    }
};

// A pause made by the sender's user (false) or by the receiver's (true).
class PausedBySide : public Sender, public ::testing::WithParamInterface<bool>
{
};

std::string sideName(const ::testing::TestParamInfo<bool> &info)
{
    return info.param ? "ByReceiver" : "BySender";
}

class PauseOneFile : public PausedBySide
{
};

class PauseAll : public PausedBySide
{
};

} // namespace

TEST_F(Sender, FileIDsCarryTheStartTimeAndASequence)
{
    const uint64_t before = static_cast<uint64_t>(std::time(nullptr));
    writeFile(src() + QStringLiteral("/a"), "a");
    writeFile(src() + QStringLiteral("/b"), "b");
    FTSender fresh(pipe.end(SenderSide), &senderEvents);
    fresh.start({fileEntry(src() + QStringLiteral("/a"), "a"), fileEntry(src() + QStringLiteral("/b"), "b")});
    receiver->start(lib(dst()), true);
    MemoryPipe::runUntilIdle(&fresh, receiver.get());
    const uint64_t a = senderEvents.idOf("a");
    const uint64_t b = senderEvents.idOf("b");
    EXPECT_EQ(a & 0xFFFFFFFFu, 1u);
    EXPECT_EQ(b & 0xFFFFFFFFu, 2u);
    EXPECT_EQ(a >> 32, b >> 32);
    EXPECT_GE(a >> 32, before);
    EXPECT_LE(a >> 32, static_cast<uint64_t>(std::time(nullptr)));
}

TEST_F(Sender, WindowHoldsAt101UnacknowledgedDataPackets)
{
    writeFile(src() + QStringLiteral("/big"), pattern(150 * 20480, 5));
    startTransfer({fileEntry(src() + QStringLiteral("/big"), "big")}, dst());

    int sent = 0;
    while (sender->sendPump(-1) > 0)
        ++sent;
    EXPECT_EQ(sent, 101);
    EXPECT_EQ(sender->unacknowledgedCount(), 101u);
    EXPECT_EQ(sender->sendPump(-1), 0);
    EXPECT_EQ(sender->sendPump(50), 0);
    EXPECT_EQ(pipe.pending(ReceiverSide), 101u);

    // One acknowledgement lets exactly one more data packet out.
    ASSERT_GT(receiver->receivePump(), 0);
    ASSERT_GT(sender->receivePump(), 0);
    EXPECT_EQ(sender->unacknowledgedCount(), 100u);
    EXPECT_GT(sender->sendPump(-1), 0);
    EXPECT_EQ(sender->sendPump(-1), 0);
    EXPECT_EQ(sender->unacknowledgedCount(), 101u);

    run();
    EXPECT_TRUE(readFile(dst() + QStringLiteral("/big")) == pattern(150 * 20480, 5));
    EXPECT_TRUE(sender->isFinished());
    EXPECT_EQ(sender->unacknowledgedCount(), 0u);
}

// The paused file is continued only after every file not yet started, re-announced
// with the resume flag at its next chunk; the finished packet waits for it.
TEST_P(PauseOneFile, ContinuesAfterNewFilesWithTheResumeFlag)
{
    const bool byPeer = GetParam();
    writeFile(src() + QStringLiteral("/A"), pattern(10 * 20480, 1));
    writeFile(src() + QStringLiteral("/B"), pattern(100, 2));
    writeFile(src() + QStringLiteral("/C"), pattern(30000, 3));
    startTransfer({fileEntry(src() + QStringLiteral("/A"), "A"), fileEntry(src() + QStringLiteral("/B"), "B"),
                   fileEntry(src() + QStringLiteral("/C"), "C")},
                  dst());
    for (int i = 0; i < 3; ++i)
        ASSERT_GT(sender->sendPump(-1), 0);
    const uint64_t a = senderEvents.idOf("A");
    drain(nullptr, receiver.get());
    if (byPeer)
        receiver->pauseFile(a, true);
    else
        sender->pauseFile(a, true, true);
    run();

    const uint64_t b = senderEvents.idOf("B");
    const uint64_t c = senderEvents.idOf("C");
    EXPECT_EQ(readFile(dst() + QStringLiteral("/B")), pattern(100, 2));
    EXPECT_EQ(readFile(dst() + QStringLiteral("/C")), pattern(30000, 3));
    EXPECT_FALSE(QFileInfo::exists(dst() + QStringLiteral("/A")));
    EXPECT_EQ(count(SenderSide, FTPacket::Finished), 0u);
    EXPECT_FALSE(sender->isFinished());

    if (byPeer)
        receiver->pauseFile(a, false);
    else
        sender->pauseFile(a, false, true);
    run();

    std::vector<FilePacket> expected = {{a, 5, 0}, {a, 4, 20480}, {a, 4, 40960}, {b, 13, 0}, {c, 5, 0}, {c, 12, 20480},
                                        {a, 7, 61440}};
    for (uint64_t chunk = 4; chunk < 9; ++chunk)
        expected.push_back({a, 4, chunk * 20480});
    expected.push_back({a, 12, 9 * 20480});
    EXPECT_EQ(filePackets(), expected);
    EXPECT_EQ(readFile(dst() + QStringLiteral("/A")), pattern(10 * 20480, 1));
    EXPECT_EQ(count(SenderSide, FTPacket::Finished), 1u);
    EXPECT_TRUE(sender->isFinished());

    // Both sides heard of the pause and of the resume, each from its own point of view.
    const auto pausedOf = [a](const RecordingListener &events, bool byLocal) {
        std::vector<bool> states;
        for (const auto &e : events.of(R::Paused)) {
            if (e.fileID == a && e.byLocal == byLocal)
                states.push_back(e.paused);
        }
        return states;
    };
    const std::vector<bool> pauseThenResume{true, false};
    EXPECT_EQ(pausedOf(byPeer ? receiverEvents : senderEvents, true), pauseThenResume);
    EXPECT_EQ(pausedOf(byPeer ? senderEvents : receiverEvents, false).front(), true);
    EXPECT_EQ(pausedOf(byPeer ? senderEvents : receiverEvents, false).back(), false);
    EXPECT_EQ(std::count_if(receiverEvents.events.begin(), receiverEvents.events.end(),
                            [a](const R::Event &e) { return e.kind == R::Started && e.fileID == a; }),
              2);
}

INSTANTIATE_TEST_SUITE_P(Side, PauseOneFile, ::testing::Values(false, true), sideName);

TEST_P(PauseAll, StopsDataAndKeepsAliveAtMostOncePer5000Ms)
{
    const bool byPeer = GetParam();
    writeFile(src() + QStringLiteral("/A"), pattern(200 * 20480, 6));
    startTransfer({fileEntry(src() + QStringLiteral("/A"), "A")}, dst());
    tick = 100000;
    ASSERT_GT(sender->sendPump(-1), 0);
    ASSERT_GT(sender->sendPump(-1), 0);

    // Pausing twice sends one pause packet and reports once.
    if (byPeer) {
        receiver->pauseAll(true);
        receiver->pauseAll(true);
        drain(sender.get(), nullptr);
    } else {
        sender->pauseAll(true);
        sender->pauseAll(true);
    }
    const MemoryPipe::Side pauser = byPeer ? ReceiverSide : SenderSide;
    EXPECT_EQ(count(pauser, FTPacket::Pause), 1u);
    EXPECT_EQ(senderEvents.count(R::PausedAll), 1u);
    const size_t dataBefore = filePackets().size();

    const std::vector<std::pair<uint32_t, int>> steps = {
        {100000, 0}, {104999, 0}, {105000, 1}, {105001, 0}, {109999, 0}, {110000, 1}, {130000, 1}, {130000, 0}};
    for (const auto &[at, bytes] : steps) {
        tick = at;
        EXPECT_EQ(sender->sendPump(-1), bytes) << "at " << at;
        drain(sender.get(), receiver.get());
    }
    EXPECT_EQ(count(SenderSide, FTPacket::KeepAlive), 3u);
    EXPECT_EQ(count(ReceiverSide, FTPacket::KeepAliveReply), 3u);
    EXPECT_EQ(filePackets().size(), dataBefore);

    if (byPeer) {
        receiver->pauseAll(false);
        drain(sender.get(), nullptr);
    } else {
        sender->pauseAll(false);
    }
    run();
    EXPECT_TRUE(sender->isFinished());
    EXPECT_EQ(readFile(dst() + QStringLiteral("/A")), pattern(200 * 20480, 6));
    const auto all = senderEvents.of(R::PausedAll);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].byLocal, !byPeer);
    EXPECT_TRUE(all[0].paused);
    EXPECT_FALSE(all[1].paused);
}

INSTANTIATE_TEST_SUITE_P(Side, PauseAll, ::testing::Values(false, true), sideName);

// Paused and resumed before a send step left it, the file is still the one being sent:
// it must not also be queued for resumption and announced a second time.
TEST_F(Sender, FileResumedBeforeItWasLeftIsNotAnnouncedAgain)
{
    writeFile(src() + QStringLiteral("/A"), pattern(5 * 20480, 7));
    startTransfer({fileEntry(src() + QStringLiteral("/A"), "A")}, dst());
    ASSERT_GT(sender->sendPump(-1), 0);
    ASSERT_GT(sender->sendPump(-1), 0);
    const uint64_t a = pauseResumeAndRun("A");
    EXPECT_EQ(headersOf(a), 1u);
    EXPECT_EQ(readFile(dst() + QStringLiteral("/A")), pattern(5 * 20480, 7));
    EXPECT_EQ(senderEvents.count(R::Completed), 2u); // the file, then the transfer
}

// A file whose end already went out has nothing left to continue.
TEST_F(Sender, FileResumedWhileAwaitingAcknowledgementsIsNotAnnouncedAgain)
{
    writeFile(src() + QStringLiteral("/A"), pattern(100, 8));
    writeFile(src() + QStringLiteral("/B"), pattern(100, 9));
    startTransfer({fileEntry(src() + QStringLiteral("/A"), "A"), fileEntry(src() + QStringLiteral("/B"), "B")}, dst());
    ASSERT_GT(sender->sendPump(-1), 0);
    const uint64_t a = pauseResumeAndRun("A");
    EXPECT_EQ(headersOf(a), 1u);
    EXPECT_TRUE(sender->isFinished());
    EXPECT_EQ(readFile(dst() + QStringLiteral("/A")), pattern(100, 8));
    EXPECT_EQ(readFile(dst() + QStringLiteral("/B")), pattern(100, 9));
}

// Paused before its first chunk, the peer has never heard of the file: it is announced
// as new, never as a resumed file the receiver would append to.
TEST_F(Sender, FilePausedBeforeItsFirstChunkIsAnnouncedAsNew)
{
    writeFile(src() + QStringLiteral("/A"), pattern(3 * 20480, 10));
    writeFile(dst() + QStringLiteral("/A.part"), "stale bytes of an older attempt");
    senderEvents.onStarted = [this](FileManager *f) { sender->pauseFile(f->fileID, true, true); };
    startTransfer({fileEntry(src() + QStringLiteral("/A"), "A")}, dst());
    run();
    const uint64_t a = senderEvents.idOf("A");
    EXPECT_EQ(headersOf(a), 0u);
    senderEvents.onStarted = nullptr;
    sender->pauseFile(a, false, true);
    run();
    const auto packets = filePackets();
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets.front(), (FilePacket{a, 5, 0}));
    EXPECT_EQ(headersOf(a), 1u);
    EXPECT_EQ(readFile(dst() + QStringLiteral("/A")), pattern(3 * 20480, 10));
}

namespace {

struct ShrinkRow {
    qint64 newSize;
    std::vector<uint8_t> types;
};

void PrintTo(const ShrinkRow &row, std::ostream *os)
{
    *os << "to " << row.newSize;
}

class ShrunkFile : public Sender, public ::testing::WithParamInterface<ShrinkRow>
{
};

} // namespace

// A file that became shorter after it was announced ends early, and still completes on
// both sides: no acknowledgement is awaited for chunks that were never sent.
TEST_P(ShrunkFile, EndsEarlyAndCompletes)
{
    const ShrinkRow &row = GetParam();
    const QByteArray bytes = pattern(3 * 20480, 11);
    writeFile(src() + QStringLiteral("/A"), bytes);
    startTransfer({fileEntry(src() + QStringLiteral("/A"), "A")}, dst());
    ASSERT_GT(sender->sendPump(-1), 0);
    ASSERT_TRUE(QFile::resize(src() + QStringLiteral("/A"), row.newSize));
    run();
    std::vector<uint8_t> types;
    for (const auto &p : filePackets())
        types.push_back(p.type);
    EXPECT_EQ(types, row.types);
    EXPECT_EQ(readFile(dst() + QStringLiteral("/A")), bytes.left(static_cast<int>(row.newSize)));
    EXPECT_TRUE(sender->isFinished());
    EXPECT_TRUE(receiver->isFinished());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShrunkFile,
                         ::testing::Values(ShrinkRow{20480 + 100, {5, 12}}, ShrinkRow{20480, {5, 8}}));

// ---- a partner that goes silent

enum class Quiet { Silent, PausedWhole, PausedFile };

class SilentPartner : public Sender, public ::testing::WithParamInterface<Quiet>
{
};

// Mended: a receiver that never acknowledged kept the sender waiting for ever. Only data
// outstanding and a partner silent for the whole limit count; a paused transfer never does.
TEST_P(SilentPartner, StallsOnlyWhenDataIsOwedAndNothingIsPaused)
{
    writeFile(src() + QStringLiteral("/A"), pattern(50 * 20480, 9));
    startTransfer({fileEntry(src() + QStringLiteral("/A"), "A")}, dst());
    ASSERT_GT(sender->sendPump(-1), 0);
    ASSERT_GT(sender->sendPump(-1), 0);
    ASSERT_GT(sender->unacknowledgedCount(), 0u);
    if (GetParam() == Quiet::PausedWhole)
        sender->pauseAll(true);
    if (GetParam() == Quiet::PausedFile)
        sender->pauseFile(senderEvents.idOf("A"), true, true);

    const bool paused = GetParam() != Quiet::Silent;
    tick += FTSender::DefaultSilenceLimit - 1;
    sender->sendPump(-1);
    EXPECT_FALSE(sender->isStalled());
    tick += 1;
    sender->sendPump(-1);
    EXPECT_EQ(sender->isStalled(), !paused);
    tick += 10 * FTSender::DefaultSilenceLimit;
    EXPECT_EQ(sender->sendPump(-1) == 0 && sender->isStalled(), !paused);
    if (!paused)
        return;

    // Resumed after the long pause: the silence counts from now, and any answer resets it.
    if (GetParam() == Quiet::PausedWhole)
        sender->pauseAll(false);
    else
        sender->pauseFile(senderEvents.idOf("A"), false, true);
    tick += FTSender::DefaultSilenceLimit - 1;
    sender->sendPump(-1);
    EXPECT_FALSE(sender->isStalled());
    drain(nullptr, receiver.get());
    drain(sender.get(), nullptr);
    tick += FTSender::DefaultSilenceLimit - 1;
    sender->sendPump(-1);
    EXPECT_FALSE(sender->isStalled());
}

INSTANTIATE_TEST_SUITE_P(Cases, SilentPartner, ::testing::Values(Quiet::Silent, Quiet::PausedWhole, Quiet::PausedFile),
                         [](const ::testing::TestParamInfo<Quiet> &info) {
                             return std::string(info.param == Quiet::Silent        ? "Silent"
                                                : info.param == Quiet::PausedWhole ? "PausedWhole"
                                                                                   : "PausedFile");
                         });
