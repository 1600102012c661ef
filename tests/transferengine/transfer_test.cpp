// SPDX-License-Identifier: MIT
// Both engines joined by the in-memory pipe: whole transfers, the packets they use,
// errors on either side and the cancellation handshake.
#include "enginefixture.h"
#include "transferengine/ifiletransfermanagerlistener.h"

#include <lib_qelvan/filesystem.h>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using R = RecordingListener;
// Names for the two ends of the pipe, used to select which packets a side sent.
constexpr auto SenderSide = MemoryPipe::SenderSide;
constexpr auto ReceiverSide = MemoryPipe::ReceiverSide;

class Transfer : public EngineFixture
{
};

} // namespace

// Sizes straddle the 20480-byte chunk used on the wire: 0, 1, one byte short, exact, one byte
// over, and multi-megabyte files, together with nested folders and non-ASCII names.
TEST_F(Transfer, FolderTreeArrivesByteForByteWithTimesAndReadOnly)
{
    const QString tree = src() + QStringLiteral("/tree");
    struct Item {
        QString path;
        qint64 size;
    };
    const std::vector<Item> items = {
        {QStringLiteral("empty.bin"), 0},
        {QStringLiteral("one byte"), 1},
        {QStringLiteral("just under.bin"), 20479},
        {QStringLiteral("sub folder/exact chunk.bin"), 20480},
        {QStringLiteral("sub folder/just over.bin"), 20481},
        {QStringLiteral("sub folder/deeper/naïve façade.txt"), 3},
        {QStringLiteral("Ünïcödé/日本語 ファイル.dat"), 5 * 1024 * 1024 + 123},
        {QStringLiteral("large.bin"), 3 * 1024 * 1024},
    };
    int64_t time = 1500000000;
    for (const Item &item : items) {
        writeFile(tree + QLatin1Char('/') + item.path, pattern(item.size, static_cast<int>(item.size)));
        // The time is advanced before use, so the first file gets 1500003600 and each later one an
        // hour more; the check loop resets to the same start to repeat the sequence.
        ASSERT_TRUE(qelvan::fs::setModifiedTime(lib(tree + QLatin1Char('/') + item.path), time += 3600));
    }
    QDir().mkpath(tree + QStringLiteral("/empty folder"));
    // Only "one byte" is made read-only, so the attribute must be carried for that file and stay
    // clear for the others.
    ASSERT_EQ(::chmod(QFile::encodeName(tree + QStringLiteral("/one byte")).constData(), 0444), 0);

    startTransfer({folderEntry(tree, "tree")}, dst());
    run();

    time = 1500000000;
    for (const Item &item : items) {
        SCOPED_TRACE(item.path.toStdString());
        const QString sent = tree + QLatin1Char('/') + item.path;
        const QString received = dst() + QStringLiteral("/tree/") + item.path;
        EXPECT_TRUE(readFile(received) == readFile(sent));
        EXPECT_EQ(qelvan::fs::modifiedTime(lib(received)), time += 3600);
        EXPECT_EQ(qelvan::fs::windowsAttributes(lib(received)) & qelvan::fs::WinReadOnly,
                  qelvan::fs::windowsAttributes(lib(sent)) & qelvan::fs::WinReadOnly);
    }
    // Matching the sent attribute alone would pass if both were clear, so this confirms the
    // read-only bit actually arrived.
    EXPECT_TRUE(qelvan::fs::windowsAttributes(lib(dst() + QStringLiteral("/tree/one byte"))) & qelvan::fs::WinReadOnly);
    // No ".part" is left, and an empty folder sends nothing.
    for (const QString &entry : listTree(dst()))
        EXPECT_FALSE(entry.endsWith(QStringLiteral(".part")) || entry.contains(QStringLiteral("empty folder")))
            << entry.toStdString();

    EXPECT_EQ(senderEvents.count(R::Error) + receiverEvents.count(R::Error), 0u) << senderEvents.dump();
    // One completion per file plus a final one with fileID 0 for the whole transfer, so the 8
    // items give 9.
    EXPECT_EQ(senderEvents.count(R::Completed), items.size() + 1);
    EXPECT_EQ(receiverEvents.count(R::Completed), items.size() + 1);
    EXPECT_EQ(senderEvents.events.back().kind, R::Completed);
    EXPECT_EQ(senderEvents.events.back().fileID, 0u);
    EXPECT_EQ(receiverEvents.events.back().fileID, 0u);
    EXPECT_TRUE(sender->isFinished());
    EXPECT_TRUE(receiver->isFinished());
    // The finished packet goes once each way.
    const auto count224 = [this](MemoryPipe::Side side) {
        const auto types = typesSentBy(side);
        return std::count(types.begin(), types.end(), FTPacket::Finished);
    };
    EXPECT_EQ(count224(SenderSide), 1);
    EXPECT_EQ(count224(ReceiverSide), 1);
}

// The folder is listed first, yet the lone file "f" is sent before any of its contents, and "d\\x"
// precedes the deeper "d\\sub\\y".
TEST_F(Transfer, PlainFilesOfTheListGoFirstThenFoldersBreadthFirst)
{
    writeFile(src() + QStringLiteral("/d/x"), "x");
    writeFile(src() + QStringLiteral("/d/sub/y"), "y");
    writeFile(src() + QStringLiteral("/f"), "f");
    startTransfer({folderEntry(src() + QStringLiteral("/d"), "d"), fileEntry(src() + QStringLiteral("/f"), "f")}, dst());
    run();
    std::vector<std::string> names;
    for (const auto &p : sentBy(SenderSide)) {
        // The type is a set of flags, so any packet carrying the Header flag opens a file,
        // whatever other flags it also carries.
        if (p.type & FTPacket::Header)
            names.push_back(p.name);
    }
    // Wire names use backslash separators whatever the local separator is.
    EXPECT_EQ(names, (std::vector<std::string>{"f", "d\\x", "d\\sub\\y"}));
    EXPECT_EQ(readFile(dst() + QStringLiteral("/d/sub/y")), "y");
}

namespace {

// types and positions list one entry per packet, in order; positions are the file offset each
// packet starts at.
struct TypesRow {
    qint64 size;
    std::vector<uint8_t> types; // sent by the sender for the file, then 224
    std::vector<uint64_t> positions;
};

void PrintTo(const TypesRow &row, std::ostream *os)
{
    *os << row.size << " bytes";
}

class PacketTypes : public EngineFixture, public ::testing::WithParamInterface<TypesRow>
{
};

} // namespace

TEST_P(PacketTypes, OfEachFileSize)
{
    const TypesRow &row = GetParam();
    writeFile(src() + QStringLiteral("/f"), pattern(row.size, 1));
    startTransfer({fileEntry(src() + QStringLiteral("/f"), "f")}, dst());
    run();

    // Finished is appended because every transfer closes with it after the file's own packets.
    std::vector<uint8_t> expected = row.types;
    expected.push_back(FTPacket::Finished);
    EXPECT_EQ(typesSentBy(SenderSide), expected);
    std::vector<uint64_t> positions;
    for (const auto &p : sentBy(SenderSide)) {
        EXPECT_TRUE(p.exact) << "packet of type " << int(p.type) << " at " << p.position;
        if (p.type != FTPacket::Finished)
            positions.push_back(p.position);
    }
    EXPECT_EQ(positions, row.positions);

    // One acknowledgement per data packet, with its position; one at 0 for an empty file.
    std::vector<uint64_t> acks;
    for (const auto &p : sentBy(ReceiverSide)) {
        if (p.type == FTPacket::Acknowledgement)
            acks.push_back(p.position);
    }
    // Each acknowledgement echoes the position of the packet it answers, so the list equals
    // positions; an empty file still gets one at 0.
    EXPECT_EQ(acks, row.positions);
    EXPECT_EQ(typesSentBy(ReceiverSide).back(), FTPacket::Finished);
    EXPECT_TRUE(readFile(dst() + QStringLiteral("/f")) == pattern(row.size, 1));

    // Progress on the sending side always counts a whole chunk.
    const auto progress = senderEvents.of(R::Progress);
    // Progress is reported once per data packet, and its byte count is always 20480, even for a
    // 1-byte file.
    ASSERT_EQ(progress.size(), row.positions.size());
    for (const auto &event : progress)
        EXPECT_EQ(event.bytes, 20480);
}

// Up to 20480 bytes fit in one packet at offset 0; 20481 needs a second packet at 20480, while
// 40960 still takes exactly two. At 40961 a third appears, and the first, middle and last packets
// of a file each carry a different type.
INSTANTIATE_TEST_SUITE_P(Sizes, PacketTypes,
                         ::testing::Values(TypesRow{0, {9}, {0}}, TypesRow{1, {13}, {0}},
                                           TypesRow{20479, {13}, {0}}, TypesRow{20480, {13}, {0}},
                                           TypesRow{20481, {5, 12}, {0, 20480}},
                                           TypesRow{40960, {5, 12}, {0, 20480}},
                                           TypesRow{40961, {5, 4, 12}, {0, 20480, 40960}}),
                         [](const ::testing::TestParamInfo<TypesRow> &info) {
                             // Produces test names such as "Size20481".
                             return "Size" + std::to_string(info.param.size);
                         });

// The file "a" fails, but "b" must still arrive and the file in the way must remain unchanged.
TEST_F(Transfer, UnwritableTargetFailsTheFileOnBothSides)
{
    writeFile(src() + QStringLiteral("/sub/a"), "aaaa");
    writeFile(src() + QStringLiteral("/b"), "bbbb");
    // A plain file where the receiver needs a folder.
    writeFile(dst() + QStringLiteral("/sub"), "in the way");
    // Relative names use the wire's backslash form, so "sub\\a" asks the receiver to create the
    // folder "sub".
    startTransfer({fileEntry(src() + QStringLiteral("/sub/a"), "sub\\a"), fileEntry(src() + QStringLiteral("/b"), "b")},
                  dst());
    run();

    const uint64_t a = senderEvents.idOf("sub\\a");
    ASSERT_NE(a, 0u);
    // The receiver fails locally when it cannot make the folder, and the sender learns of it from
    // the peer, hence the opposite byLocal values.
    ASSERT_EQ(receiverEvents.count(R::Error), 1u) << receiverEvents.dump();
    EXPECT_EQ(receiverEvents.of(R::Error)[0].fileID, a);
    EXPECT_TRUE(receiverEvents.of(R::Error)[0].byLocal);
    ASSERT_EQ(senderEvents.count(R::Error), 1u) << senderEvents.dump();
    EXPECT_EQ(senderEvents.of(R::Error)[0].fileID, a);
    EXPECT_FALSE(senderEvents.of(R::Error)[0].byLocal);
    EXPECT_EQ(readFile(dst() + QStringLiteral("/sub")), "in the way");
    EXPECT_EQ(readFile(dst() + QStringLiteral("/b")), "bbbb");
    // A failed file is settled too: the transfer still ends with the finished handshake.
    EXPECT_TRUE(sender->isFinished());
    EXPECT_TRUE(receiver->isFinished());
}

namespace {

// Four ways a listed entry cannot be read: it vanished, its name contains a backslash, it is a
// FIFO, or it is a link back to its own folder.
enum class Unreadable { Missing, BackslashInName, Fifo, LinkedFolder };

class UnreadableSource : public EngineFixture, public ::testing::WithParamInterface<Unreadable>
{
};

} // namespace

TEST_P(UnreadableSource, FailsLikeAnUnreadableFileAndTheRestGoesOn)
{
    const QString dir = src() + QStringLiteral("/d");
    writeFile(dir + QStringLiteral("/good"), "good");
    std::vector<FileInfo> entries{folderEntry(dir, "d")};
    std::string badName;
    size_t headersNamedBad = 0;
    switch (GetParam()) {
    case Unreadable::Missing:
        // The entry is built while the file still exists, then the file is removed before the
        // transfer starts.
        writeFile(src() + QStringLiteral("/gone"), "soon gone");
        entries.insert(entries.begin(), fileEntry(src() + QStringLiteral("/gone"), "gone"));
        QFile::remove(src() + QStringLiteral("/gone"));
        badName = "gone";
        break;
    case Unreadable::BackslashInName:
        // On this platform a backslash is an ordinary character in a file name, so the wire name
        // "d\\back\\slash" cannot represent this file.
        writeFile(dir + QStringLiteral("/back\\slash"), "unsendable");
        // A real file under the name the "\\" would otherwise resolve to: it is sent
        // once, in its own right, and never in place of the other.
        writeFile(dir + QStringLiteral("/back/slash"), "other file");
        badName = "d\\back\\slash";
        // The real file "back/slash" legitimately sends its header under that same wire name, so
        // exactly one packet may carry it.
        headersNamedBad = 1;
        break;
    case Unreadable::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/pipe")).constData(), 0600), 0);
        badName = "d\\pipe";
        break;
    case Unreadable::LinkedFolder:
        // A link to its own parent folder; following it would recurse without end.
        ASSERT_TRUE(QFile::link(dir, dir + QStringLiteral("/loop")));
        badName = "d\\loop";
        break;
    }
    startTransfer(entries, dst());
    run();

    ASSERT_EQ(senderEvents.count(R::Error), 1u) << senderEvents.dump();
    const auto error = senderEvents.of(R::Error)[0];
    EXPECT_TRUE(error.byLocal);
    // errorType: why the row failed; a file that vanished is no entry that cannot be sent.
    EXPECT_EQ(error.seekPos, GetParam() == Unreadable::Missing ? 0 : IFileTransferManagerListener::UnsendableEntry);
    // The peer hears the error for a file it never saw announced, and counts it as failed.
    const auto sent = sentBy(SenderSide);
    // The failure travels as an Error packet carrying the same fileID the local listener saw.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const WirePacket &p) {
        return p.type == FTPacket::Error && p.fileID == error.fileID;
    }));
    // The unreadable entry never produces a packet under its name; the only exception is the
    // backslash case, where the other file accounts for the single count.
    EXPECT_EQ(static_cast<size_t>(std::count_if(sent.begin(), sent.end(),
                                                [&](const WirePacket &p) { return p.name == badName; })),
              headersNamedBad);
    ASSERT_EQ(receiverEvents.count(R::Error), 1u) << receiverEvents.dump();
    EXPECT_EQ(receiverEvents.of(R::Error)[0].fileID, error.fileID);
    EXPECT_FALSE(receiverEvents.of(R::Error)[0].byLocal);
    // The sibling file in the same folder still arrives intact.
    EXPECT_EQ(readFile(dst() + QStringLiteral("/d/good")), "good");
    EXPECT_TRUE(sender->isFinished()) << "the failed file does not hold the end back";
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSource,
                         ::testing::Values(Unreadable::Missing, Unreadable::BackslashInName, Unreadable::Fifo,
                                           Unreadable::LinkedFolder));

// A file that fails reading in the middle is reported to the local listener too, and
// no longer holds anything back: the other files go on and the sender runs dry.
TEST_F(Transfer, ReadFailureInTheMiddleIsReportedOnBothSides)
{
    // Ten chunks, so the read can fail well before the end of the file.
    writeFile(src() + QStringLiteral("/big"), pattern(10 * 20480, 3));
    writeFile(src() + QStringLiteral("/next"), "next");
    FileManager *big = nullptr;
    // The pointer is captured while it is valid, so that its open handle can be swapped out below.
    senderEvents.onStarted = [&](FileManager *f) {
        if (f->relativePath == "big")
            big = f;
    };
    startTransfer({fileEntry(src() + QStringLiteral("/big"), "big"), fileEntry(src() + QStringLiteral("/next"), "next")},
                  dst());
    // Three pumps, each of which must send something, so "big" is open and partly sent before its
    // handle is broken.
    for (int i = 0; i < 3; ++i)
        ASSERT_GT(sender->sendPump(-1), 0);
    ASSERT_NE(big, nullptr);
    // Swap a folder in under the open handle: the next read fails.
    const int folder = ::open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    // dup2 replaces the descriptor behind the QFile with one open on a directory, so reading from
    // it fails from then on.
    ASSERT_GE(::dup2(folder, big->file.fileHandle()), 0);
    ::close(folder);
    run();

    const uint64_t id = senderEvents.idOf("big");
    ASSERT_EQ(senderEvents.count(R::Error), 1u) << senderEvents.dump();
    EXPECT_EQ(senderEvents.of(R::Error)[0].fileID, id);
    EXPECT_TRUE(senderEvents.of(R::Error)[0].byLocal);
    ASSERT_EQ(receiverEvents.count(R::Error), 1u) << receiverEvents.dump();
    EXPECT_EQ(receiverEvents.of(R::Error)[0].fileID, id);
    EXPECT_FALSE(receiverEvents.of(R::Error)[0].byLocal);
    // The receiver deleted the partial file the sender gave up.
    EXPECT_FALSE(QFileInfo::exists(dst() + QStringLiteral("/big.part")));
    EXPECT_FALSE(QFileInfo::exists(dst() + QStringLiteral("/big")));
    EXPECT_EQ(readFile(dst() + QStringLiteral("/next")), "next");
    EXPECT_TRUE(sender->isFinished());
    // Nothing of the failed file is still awaiting acknowledgement, so nothing remains to hold the
    // sender open.
    EXPECT_EQ(sender->unacknowledgedCount(), 0u);
}

namespace {

// Which side calls cancel; Both makes the two cancel requests cross on the wire.
enum class Canceller { Sender, Receiver, Both };

class Cancellation : public EngineFixture, public ::testing::WithParamInterface<Canceller>
{
};

} // namespace

TEST_P(Cancellation, EndsWithBothFlagsSetOnBothSides)
{
    // More than the window, so that the first pass leaves the file unfinished.
    writeFile(src() + QStringLiteral("/big"), pattern(300 * 20480, 4));
    startTransfer({fileEntry(src() + QStringLiteral("/big"), "big")}, dst());
    run(1);
    const Canceller who = GetParam();
    if (who != Canceller::Receiver)
        sender->cancel();
    if (who != Canceller::Sender)
        receiver->cancel();
    // Marks where to begin checking what the sender sent after the cancel.
    const size_t sentBeforeCancel = sentBy(SenderSide).size();
    run();

    EXPECT_TRUE(sender->isCancelRequested());
    EXPECT_TRUE(sender->isCancelAcknowledged());
    EXPECT_TRUE(receiver->isCancelRequested());
    EXPECT_TRUE(receiver->isCancelAcknowledged());

    // Counts Canceled events whose byLocal flag matches the one given.
    const auto canceled = [](const RecordingListener &events, bool byLocal) {
        const auto list = events.of(R::Canceled);
        return std::count_if(list.begin(), list.end(), [&](const R::Event &e) { return e.byLocal == byLocal; });
    };
    // For example, with Sender the sender records one local and no remote cancel, and the receiver
    // records one remote and no local cancel; with Both, all four counts are 1.
    EXPECT_EQ(canceled(senderEvents, true), who != Canceller::Receiver ? 1 : 0);
    EXPECT_EQ(canceled(receiverEvents, true), who != Canceller::Sender ? 1 : 0);
    // The side that did not cancel hears it from the peer; with crossing cancels the
    // sender also answers the receiver's cancel, and so does the receiver, whose
    // acknowledgement had not yet arrived.
    EXPECT_EQ(canceled(senderEvents, false), who != Canceller::Sender ? 1 : 0);
    EXPECT_EQ(canceled(receiverEvents, false), who != Canceller::Receiver ? 1 : 0);

    // After its own cancel the sender sends nothing but the answer to a crossing cancel.
    const auto sent = sentBy(SenderSide);
    for (size_t i = sentBeforeCancel; i < sent.size(); ++i)
        EXPECT_TRUE(sent[i].type == FTPacket::Cancel || sent[i].type == FTPacket::CancelAcknowledgement)
            << int(sent[i].type);
    EXPECT_FALSE(QFileInfo::exists(dst() + QStringLiteral("/big")));

    // Nothing moves any more, whatever arrives.
    sendToReceiver(header(FTPacket::Header | FTPacket::Data | FTPacket::EndOfFile, 99, "late", 1, 0, "x"));
    sendToSender(header(FTPacket::Cancel, 0, "", 0));
    const size_t events = senderEvents.events.size() + receiverEvents.events.size();
    EXPECT_EQ(sender->receivePump(), 0);
    EXPECT_EQ(receiver->receivePump(), 0);
    EXPECT_EQ(sender->sendPump(-1), 0);
    // No side reported anything about the late packets.
    EXPECT_EQ(senderEvents.events.size() + receiverEvents.events.size(), events);
    EXPECT_FALSE(QFileInfo::exists(dst() + QStringLiteral("/late.part")));
}

INSTANTIATE_TEST_SUITE_P(Sides, Cancellation, ::testing::Values(Canceller::Sender, Canceller::Receiver, Canceller::Both),
                         [](const ::testing::TestParamInfo<Canceller> &info) {
                             // Both is named "Crossing" in test names.
                             return std::string(info.param == Canceller::Sender     ? "Sender"
                                                : info.param == Canceller::Receiver ? "Receiver"
                                                                                    : "Crossing");
                         });

TEST_F(Transfer, EverythingAfterTheFinishIsIgnored)
{
    writeFile(src() + QStringLiteral("/f"), "done");
    startTransfer({fileEntry(src() + QStringLiteral("/f"), "f")}, dst());
    run();
    ASSERT_TRUE(sender->isFinished());
    ASSERT_TRUE(receiver->isFinished());
    // The tree, event counts and wire size are captured once the transfer is done, so that later
    // changes can be detected.
    const QStringList before = listTree(root);
    const size_t events = senderEvents.events.size() + receiverEvents.events.size();
    const size_t packets = wire.size();

    // Seven packets of various kinds go to both sides, including a new file, a cancel and a pause.
    sendToReceiver(header(FTPacket::Header | FTPacket::Data | FTPacket::EndOfFile, 5, "new", 1, 0, "n"));
    sendToReceiver(header(FTPacket::KeepAlive, 0, "", 0));
    sendToReceiver(header(FTPacket::Cancel, 0, "", 0));
    sendToReceiver(header(FTPacket::Finished, 0, "", 0));
    sendToSender(header(FTPacket::Acknowledgement, 1, "", 0));
    sendToSender(header(FTPacket::Cancel, 0, "", 0));
    sendToSender(header(FTPacket::Pause, FTPacket::AllFiles, "", 0));
    EXPECT_EQ(receiver->receivePump(), 0);
    EXPECT_EQ(sender->receivePump(), 0);
    EXPECT_EQ(sender->sendPump(-1), 0);
    // Cancelling after the finish is also ignored, so the cancel flags checked at 644 stay false.
    sender->cancel();
    receiver->cancel();
    run();

    EXPECT_EQ(senderEvents.events.size() + receiverEvents.events.size(), events);
    // The engines answered none of the seven packets.
    EXPECT_EQ(wire.size(), packets + 7); // only what the test itself injected
    EXPECT_EQ(listTree(root), before);
    EXPECT_FALSE(receiver->isCancelRequested());
    EXPECT_FALSE(sender->isCancelRequested());
}
