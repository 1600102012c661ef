// SPDX-License-Identifier: MIT
// Received files are completed by the worker: synced, renamed and given their times away
// from the connection thread, yet reported in order and never before their final name.
#include "enginefixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using R = RecordingListener;
constexpr auto ReceiverSide = MemoryPipe::ReceiverSide;
constexpr uint8_t HeaderDataEnd = FTPacket::Header | FTPacket::Data | FTPacket::EndOfFile;
constexpr int64_t Stamp = 1600000000; // 2020-09-13, far from any test's own clock

class Completion : public EngineFixture
{
protected:
    // Every test starts the receiver on lib(dst()) before any packet is sent.
    void SetUp() override { receiver->start(lib(dst()), true); }

    // One whole file in one packet, announced with the test's time.
    void sendFile(uint64_t fileID, const std::string &name, int seed)
    {
        // Header, Data and EndOfFile in one packet deliver a whole 4096-byte file, which can be
        // checked against pattern(4096, seed).
        FTPacket packet = header(HeaderDataEnd, fileID, name, 4096, 0, pattern(4096, seed));
        // Stamp is the modification time the receiver must give the finished file.
        packet.modifiedTime = static_cast<uint64_t>(Stamp);
        sendToReceiver(packet);
    }
    void pumpReceiver()
    {
        // Pumping stops at the first call that reports no work, so every queued packet has been
        // handled.
        while (receiver->receivePump() > 0) {
        }
    }
    // fileID 0 marks the completion of the whole transfer, reported after the files.
    std::vector<uint64_t> completedIds() const
    {
        std::vector<uint64_t> ids;
        for (const R::Event &event : receiverEvents.of(R::Completed))
            ids.push_back(event.fileID);
        return ids;
    }
    std::vector<uint8_t> replies() const { return typesSentBy(ReceiverSide); }
    QString target(const QString &name) const { return dst() + QLatin1Char('/') + name; }
};

TEST_F(Completion, ABatchIsRenamedInOrderWithItsTimesAndThenFinished)
{
    constexpr int Files = 40;
    std::vector<uint64_t> expected;
    for (int i = 1; i <= Files; ++i) {
        // Names use backslash separators; the files arrive as d/f<i> under dst, as checked below.
        sendFile(static_cast<uint64_t>(i), "d\\f" + std::to_string(i), i);
        expected.push_back(static_cast<uint64_t>(i));
    }
    sendToReceiver(header(FTPacket::Finished, 0, "", 0));
    pumpReceiver();

    // The Finished packet shows up as a Completed event with id 0, after all 40 files in the order
    // they were sent.
    expected.push_back(0);
    EXPECT_EQ(completedIds(), expected) << receiverEvents.dump();
    EXPECT_TRUE(receiver->isFinished());
    EXPECT_EQ(replies().back(), FTPacket::Finished);
    for (int i = 1; i <= Files; ++i) {
        const QFileInfo file(target(QStringLiteral("d/f%1").arg(i)));
        ASSERT_TRUE(file.exists()) << file.filePath().toStdString();
        EXPECT_EQ(readFile(file.filePath()), pattern(4096, i));
        EXPECT_EQ(file.lastModified().toSecsSinceEpoch(), Stamp);
    }
    // No .part file remains once every rename has been done.
    EXPECT_EQ(listTree(dst()).filter(QStringLiteral(".part")), QStringList());
}

TEST_F(Completion, TheTransferIsFinishedOnlyAfterItsLastRename)
{
    constexpr int Files = 300;
    int filesBeforeFinish = -1;
    bool allInPlace = false;
    // Runs when the transfer-level completion (id 0) is reported; it counts the file completions
    // so far and checks that every file already has its final name at that moment.
    receiverEvents.onReceivingCompleted = [&](uint64_t fileID) {
        if (fileID != 0)
            return;
        // The count already includes this id-0 event, hence the minus one.
        filesBeforeFinish = static_cast<int>(receiverEvents.count(R::Completed)) - 1;
        allInPlace = true;
        for (int i = 1; i <= Files; ++i)
            allInPlace = allInPlace && QFileInfo::exists(target(QStringLiteral("g%1").arg(i)));
    };
    for (int i = 1; i <= Files; ++i)
        sendFile(static_cast<uint64_t>(i), "g" + std::to_string(i), i);
    sendToReceiver(header(FTPacket::Finished, 0, "", 0));
    pumpReceiver();

    EXPECT_TRUE(receiver->isFinished());
    EXPECT_EQ(filesBeforeFinish, Files);
    EXPECT_TRUE(allInPlace);
}

TEST_F(Completion, AFileThatCannotTakeItsNameFailsAloneInsideTheBatch)
{
    sendFile(1, "a", 1);
    // File 2 is begun with half of its 4096 bytes, so it is still open as b.part while the folder
    // is made.
    FTPacket start = header(FTPacket::Header | FTPacket::Data, 2, "b", 4096, 0, pattern(2048, 2));
    sendToReceiver(start);
    pumpReceiver();
    // A folder with something in it now holds b's name: the rename cannot replace it.
    ASSERT_TRUE(QDir().mkpath(target(QStringLiteral("b/inside"))));
    // The rest of b arrives, and its rename to b fails.
    sendToReceiver(header(FTPacket::Data | FTPacket::EndOfFile, 2, "", 0, 2048, pattern(2048, 3)));
    sendFile(3, "c", 3);
    sendToReceiver(header(FTPacket::Finished, 0, "", 0));
    pumpReceiver();

    // Files 1 and 3 complete and the batch still finishes; only file 2 is reported, as a local
    // error, and an Error packet with its id is sent to the peer.
    EXPECT_EQ(completedIds(), (std::vector<uint64_t>{1, 3, 0})) << receiverEvents.dump();
    const auto errors = receiverEvents.of(R::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].fileID, 2u);
    EXPECT_TRUE(errors[0].byLocal);
    const auto sent = sentBy(ReceiverSide);
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const WirePacket &p) {
        return p.type == FTPacket::Error && p.fileID == 2;
    }));
    EXPECT_TRUE(QFileInfo::exists(target(QStringLiteral("a"))));
    EXPECT_TRUE(QFileInfo::exists(target(QStringLiteral("c"))));
    // The failed file keeps its data under .part, and the folder keeps the name.
    EXPECT_TRUE(QFileInfo::exists(target(QStringLiteral("b.part"))));
    EXPECT_TRUE(QFileInfo(target(QStringLiteral("b"))).isDir());
}

struct CancelCase {
    const char *name;
    bool byPeer;
};

class CompletionCancel : public Completion, public ::testing::WithParamInterface<CancelCase>
{
};

TEST_P(CompletionCancel, FilesWrittenToTheirEndAreCompletedBeforeTheCancel)
{
    constexpr int Files = 60;
    for (int i = 1; i <= Files; ++i)
        sendFile(static_cast<uint64_t>(i), "k" + std::to_string(i), i);
    // One more file is only begun: it keeps its ".part" name as before.
    sendToReceiver(header(FTPacket::Header | FTPacket::Data, 99, "open", 8192, 0, pattern(4096, 99)));
    // byPeer sends a Cancel packet; otherwise the local side cancels once the receiver has started
    // all 61 files.
    if (GetParam().byPeer) {
        sendToReceiver(header(FTPacket::Cancel, 0, "", 0));
        pumpReceiver();
    } else {
        // The receiver reads every packet before the cancel; the worker may still be busy.
        while (receiverEvents.count(R::Started) < static_cast<size_t>(Files + 1) && receiver->receivePump() > 0) {
        }
        receiver->cancel();
    }

    // Every fully sent file must have Completed before the first Canceled event.
    const auto canceled = std::find_if(receiverEvents.events.begin(), receiverEvents.events.end(),
                                       [](const R::Event &e) { return e.kind == R::Canceled; });
    ASSERT_NE(canceled, receiverEvents.events.end()) << receiverEvents.dump();
    // fileID 0 is left out because it is the transfer-level completion, not a file.
    const long before = std::count_if(receiverEvents.events.begin(), canceled,
                                      [](const R::Event &e) { return e.kind == R::Completed && e.fileID != 0; });
    EXPECT_EQ(before, Files) << receiverEvents.dump();
    for (int i = 1; i <= Files; ++i)
        EXPECT_TRUE(QFileInfo::exists(target(QStringLiteral("k%1").arg(i)))) << i;
    // Once the receiver is destroyed, the file that was only begun exists only as open.part.
    receiver.reset();
    EXPECT_TRUE(QFileInfo::exists(target(QStringLiteral("open.part"))));
    EXPECT_FALSE(QFileInfo::exists(target(QStringLiteral("open"))));
}

INSTANTIATE_TEST_SUITE_P(Cancels, CompletionCancel,
                         ::testing::Values(CancelCase{"ByPeer", true}, CancelCase{"ByLocal", false}),
                         [](const ::testing::TestParamInfo<CancelCase> &info) { return info.param.name; });

} // namespace
