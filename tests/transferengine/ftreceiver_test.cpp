// SPDX-License-Identifier: MIT
// The receiving engine fed packets by hand: where files go, names from a hostile peer,
// repeated headers and chunks it must not write.
#include "enginefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using R = RecordingListener;
constexpr auto ReceiverSide = MemoryPipe::ReceiverSide;
constexpr uint8_t HeaderDataEnd = FTPacket::Header | FTPacket::Data | FTPacket::EndOfFile;

class Receiver : public EngineFixture
{
protected:
    void pumpReceiver()
    {
        while (receiver->receivePump() > 0) {
        }
    }
    std::vector<uint8_t> replies() const { return typesSentBy(ReceiverSide); }
};

struct TargetRow {
    const char *label;
    const char *target; // below dst(), "" for dst() itself
    bool targetIsFolder;
    const char *name;
    const char *result; // below dst()
};

void PrintTo(const TargetRow &row, std::ostream *os)
{
    *os << row.label;
}

class ReceiverTarget : public Receiver, public ::testing::WithParamInterface<TargetRow>
{
};

} // namespace

TEST_P(ReceiverTarget, WritesThroughAPartFileToTheFinalName)
{
    const TargetRow &row = GetParam();
    const QString target = dst() + (*row.target ? QStringLiteral("/") + QString::fromUtf8(row.target) : QString());
    // What was there under the final name is replaced once the new file is opened.
    writeFile(dst() + QLatin1Char('/') + QString::fromUtf8(row.result), "old content");
    receiver->start(lib(target), row.targetIsFolder);

    sendToReceiver(header(FTPacket::Header | FTPacket::Data, 7, row.name, 20481, 0, pattern(20480, 1)));
    pumpReceiver();
    const QString result = dst() + QLatin1Char('/') + QString::fromUtf8(row.result);
    EXPECT_FALSE(QFileInfo::exists(result));
    EXPECT_TRUE(QFileInfo::exists(result + QStringLiteral(".part")));

    sendToReceiver(header(FTPacket::Data | FTPacket::EndOfFile, 7, "", 0, 20480, "z"));
    pumpReceiver();
    EXPECT_EQ(readFile(result), pattern(20480, 1) + "z");
    EXPECT_FALSE(QFileInfo::exists(result + QStringLiteral(".part")));
    EXPECT_EQ(receiverEvents.count(R::Completed), 1u);
    EXPECT_EQ(receiverEvents.count(R::Error), 0u) << receiverEvents.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ReceiverTarget,
    ::testing::Values(TargetRow{"FolderAndNestedName", "", true, "a\\b.txt", "a/b.txt"},
                      TargetRow{"SlashIsASeparator", "", true, "a/b/c.txt", "a/b/c.txt"},
                      TargetRow{"FolderWithoutTrailingSeparator", "in", true, "x", "in/x"},
                      TargetRow{"FileTargetIgnoresTheName", "copy.txt", false, "whatever\\name.txt", "copy.txt"},
                      TargetRow{"FileTargetIgnoresAHostileName", "copy2.txt", false, "..\\..\\evil", "copy2.txt"}),
    [](const ::testing::TestParamInfo<TargetRow> &info) { return std::string(info.param.label); });

namespace {

struct HostileRow {
    const char *label;
    std::string name;
};

void PrintTo(const HostileRow &row, std::ostream *os)
{
    *os << row.label;
}

class HostileName : public Receiver, public ::testing::WithParamInterface<HostileRow>
{
};

} // namespace

// The name comes from the peer. One that could leave the target folder is never
// written: the file fails as if it could not be opened, and nothing changes on disk.
TEST_P(HostileName, IsRefusedAndTouchesNothing)
{
    const std::string name = GetParam().name;
    writeFile(root + QStringLiteral("/outside/victim"), "keep me");
    writeFile(root + QStringLiteral("/victim"), "keep me");
    QDir().mkpath(dst() + QStringLiteral("/in"));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/outside"), dst() + QStringLiteral("/in/link")));
    const QStringList before = listTree(root);
    receiver->start(lib(dst() + QStringLiteral("/in")), true);

    sendToReceiver(header(HeaderDataEnd, 11, name, 7, 0, "payload"));
    // A repeated header and more data for the failed file change nothing either.
    sendToReceiver(header(FTPacket::Header | FTPacket::Data, 11, name, 7, 0, "payload"));
    sendToReceiver(header(FTPacket::Error, 11, "", 0));
    pumpReceiver();

    EXPECT_EQ(listTree(root), before);
    EXPECT_EQ(readFile(root + QStringLiteral("/outside/victim")), "keep me");
    EXPECT_EQ(readFile(root + QStringLiteral("/victim")), "keep me");
    EXPECT_EQ(replies(), std::vector<uint8_t>{FTPacket::Error});
    ASSERT_EQ(receiverEvents.events.size(), 1u) << receiverEvents.dump();
    EXPECT_EQ(receiverEvents.events[0].kind, R::Error);
    EXPECT_EQ(receiverEvents.events[0].fileID, 11u);
    EXPECT_TRUE(receiverEvents.events[0].byLocal);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostileName,
    ::testing::Values(HostileRow{"Empty", ""}, HostileRow{"Absolute", "\\victim"},
                      HostileRow{"AbsoluteWithSlash", "/victim"}, HostileRow{"Drive", "C:\\victim"},
                      HostileRow{"DriveRelative", "c:victim"}, HostileRow{"ParentOnly", ".."},
                      HostileRow{"Dot", "."}, HostileRow{"ParentInside", "a\\..\\..\\victim"},
                      HostileRow{"ParentWithSlashes", "../../victim"}, HostileRow{"ParentAtTheEnd", "a\\.."},
                      HostileRow{"DotComponent", "a\\.\\b"}, HostileRow{"EmptyComponent", "a\\\\b"},
                      HostileRow{"TrailingSeparator", "a\\"}, HostileRow{"ControlByte", "a\x01" "b"},
                      HostileRow{"NewLine", "victim\n"}, HostileRow{"Tab", "\tx"},
                      HostileRow{"ThroughALinkToOutside", "link\\victim"},
                      HostileRow{"DeeperThroughALink", "link\\new\\file"}),
    [](const ::testing::TestParamInfo<HostileRow> &info) { return std::string(info.param.label); });

TEST(ReceiverNames, OrdinaryNamesAreSafe)
{
    for (const char *name : {"a", "a\\b\\c.txt", "with blank.txt", "naïve\\日本", ".hidden", "a..b", "...", "ab:c", "1:x"})
        EXPECT_TRUE(FTReceiver::isSafeName(name)) << name;
}

// A second header for a file already open, under its own or another fileID, must not
// reopen or truncate what has been written.
TEST_F(Receiver, RepeatedHeaderNeverReopensAnOpenFile)
{
    receiver->start(lib(dst()), true);
    sendToReceiver(header(FTPacket::Header | FTPacket::Data, 1, "x", 40960, 0, pattern(20480, 2)));
    sendToReceiver(header(FTPacket::Header, 1, "x", 40960));
    sendToReceiver(header(FTPacket::Header | FTPacket::ResumeFlag, 1, "x", 40960));
    sendToReceiver(header(FTPacket::Header, 2, "x", 5));
    pumpReceiver();
    EXPECT_EQ(readFile(dst() + QStringLiteral("/x.part")), pattern(20480, 2));
    // The other fileID failed; the first file goes on.
    const auto errors = receiverEvents.of(R::Error);
    ASSERT_EQ(errors.size(), 1u) << receiverEvents.dump();
    EXPECT_EQ(errors[0].fileID, 2u);
    const auto paused = receiverEvents.of(R::Paused);
    ASSERT_EQ(paused.size(), 1u);
    EXPECT_FALSE(paused[0].paused);
    EXPECT_EQ(receiverEvents.count(R::Started), 3u);

    sendToReceiver(header(FTPacket::Data | FTPacket::EndOfFile, 1, "", 0, 20480, pattern(20480, 3)));
    pumpReceiver();
    EXPECT_EQ(readFile(dst() + QStringLiteral("/x")), pattern(20480, 2) + pattern(20480, 3));
}

// A header with the resume flag once opened any ".part" of that name for appending: a
// peer could add to a file that was never its own.
TEST_F(Receiver, AResumeHeaderNeverAppendsToAPartFileThisTransferDidNotOpen)
{
    writeFile(dst() + QStringLiteral("/x.part"), "a stranger's bytes");
    receiver->start(lib(dst()), true);
    for (uint8_t type : {uint8_t(FTPacket::Header | FTPacket::ResumeFlag | FTPacket::Data),
                         uint8_t(FTPacket::Header | FTPacket::ResumeFlag | FTPacket::Data | FTPacket::EndOfFile)})
        sendToReceiver(header(type, 5, "x", 40960, 20480, pattern(20480, 6)));
    sendToReceiver(header(FTPacket::Data | FTPacket::EndOfFile, 5, "", 0, 20480, pattern(20480, 6)));
    pumpReceiver();
    EXPECT_EQ(readFile(dst() + QStringLiteral("/x.part")), "a stranger's bytes");
    EXPECT_FALSE(QFileInfo::exists(dst() + QStringLiteral("/x")));
    EXPECT_EQ(replies(), std::vector<uint8_t>{FTPacket::Error});
    const auto errors = receiverEvents.of(R::Error);
    ASSERT_EQ(errors.size(), 1u) << receiverEvents.dump();
    EXPECT_TRUE(errors[0].byLocal);
    EXPECT_EQ(receiverEvents.count(R::Completed), 0u);
}

// The design leaves such a file unfailed after the error; it now fails like any write
// that cannot be made, so that it cannot complete after its error was reported.
TEST_F(Receiver, ChunkPastTheAnnouncedSizeFailsTheFile)
{
    receiver->start(lib(dst()), true);
    sendToReceiver(header(FTPacket::Header | FTPacket::Data, 3, "small", 10, 0, "0123456789abc"));
    sendToReceiver(header(FTPacket::Data | FTPacket::EndOfFile, 3, "", 0, 0, "0123456789"));
    pumpReceiver();
    EXPECT_EQ(replies(), std::vector<uint8_t>{FTPacket::Error});
    const auto errors = receiverEvents.of(R::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].fileID, 3u);
    EXPECT_TRUE(errors[0].byLocal);
    EXPECT_EQ(receiverEvents.count(R::Completed), 0u);
    EXPECT_EQ(receiverEvents.count(R::Progress), 0u);
    EXPECT_FALSE(QFileInfo::exists(dst() + QStringLiteral("/small")));
    EXPECT_FALSE(QFileInfo::exists(dst() + QStringLiteral("/small.part"))) << "what failed is not left behind";
}

// An error for a file never announced is a file the sender could not start: it fails here
// too, so that this side does not wait for it. Everything else for unknown files is ignored.
TEST_F(Receiver, AnErrorForAFileNeverAnnouncedFailsIt)
{
    receiver->start(lib(dst()), true);
    sendToReceiver(header(FTPacket::Error, 42, "", 0, 0, ""));
    pumpReceiver();
    const auto errors = receiverEvents.of(R::Error);
    ASSERT_EQ(errors.size(), 1u) << receiverEvents.dump();
    EXPECT_EQ(errors[0].fileID, 42u);
    EXPECT_FALSE(errors[0].byLocal);
    EXPECT_TRUE(replies().empty());
    EXPECT_TRUE(listTree(dst()).isEmpty());
}

TEST_F(Receiver, PacketsForUnknownFilesAreIgnored)
{
    receiver->start(lib(dst()), true);
    for (uint8_t type : {uint8_t(FTPacket::Data), uint8_t(FTPacket::Data | FTPacket::EndOfFile),
                         uint8_t(FTPacket::Pause), uint8_t(FTPacket::Resume), uint8_t(FTPacket::EndOfFile),
                         uint8_t(FTPacket::Acknowledgement)})
        sendToReceiver(header(type, 42, "", 0, 0, "data"));
    // Unlisted types with header bits are not file packets.
    sendToReceiver(header(0x21, 43, "x", 1, 0, ""));
    sendToReceiver(header(0x11, 44, "y", 1, 0, ""));
    pumpReceiver();
    EXPECT_TRUE(receiverEvents.events.empty()) << receiverEvents.dump();
    EXPECT_TRUE(replies().empty());
    EXPECT_TRUE(listTree(dst()).isEmpty());
}

TEST_F(Receiver, ErrorFromTheSenderDeletesThePartialFile)
{
    receiver->start(lib(dst()), true);
    sendToReceiver(header(FTPacket::Header | FTPacket::Data, 4, "p", 40960, 0, pattern(20480, 4)));
    sendToReceiver(header(FTPacket::Error, 4, "", 0));
    sendToReceiver(header(FTPacket::Error, 4, "", 0));
    sendToReceiver(header(FTPacket::Data | FTPacket::EndOfFile, 4, "", 0, 20480, pattern(20480, 5)));
    pumpReceiver();
    EXPECT_TRUE(listTree(dst()).isEmpty());
    const auto errors = receiverEvents.of(R::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].byLocal);
    EXPECT_EQ(receiverEvents.count(R::Completed), 0u);
}

TEST_F(Receiver, EmptyFileIsAcknowledgedOnceAtPositionZero)
{
    receiver->start(lib(dst()), true);
    sendToReceiver(header(FTPacket::Header | FTPacket::EndOfFile, 5, "empty", 0));
    pumpReceiver();
    EXPECT_TRUE(QFileInfo::exists(dst() + QStringLiteral("/empty")));
    EXPECT_EQ(QFileInfo(dst() + QStringLiteral("/empty")).size(), 0);
    EXPECT_EQ(replies(), std::vector<uint8_t>{FTPacket::Acknowledgement});
    EXPECT_EQ(sentBy(ReceiverSide)[0].position, 0u);
}

TEST_F(Receiver, FinishedIsEchoedOnlyWithoutACancel)
{
    receiver->start(lib(dst()), true);
    sendToReceiver(header(FTPacket::KeepAlive, 0, "", 0));
    pumpReceiver();
    receiver->cancel();
    sendToReceiver(header(FTPacket::KeepAlive, 0, "", 0));
    sendToReceiver(header(FTPacket::Finished, 0, "", 0));
    pumpReceiver();
    EXPECT_EQ(replies(), (std::vector<uint8_t>{FTPacket::KeepAliveReply, FTPacket::Cancel}));
    EXPECT_TRUE(receiver->isFinished());
    EXPECT_EQ(receiverEvents.events.back().kind, R::Completed);
    EXPECT_EQ(receiverEvents.events.back().fileID, 0u);
}
