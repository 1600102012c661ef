// SPDX-License-Identifier: MIT
// The extension layer: the announcement, a partner that never announces, and the digest
// that verifies every file end to end.
#include "enginefixture.h"
#include "transferengine/filedigest.h"
#include "transferengine/ftextensions.h"
#include "transferengine/ifiletransfermanagerlistener.h"

#include <QDir>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

using R = RecordingListener;
constexpr auto SenderSide = MemoryPipe::SenderSide;
constexpr auto ReceiverSide = MemoryPipe::ReceiverSide;
constexpr uint64_t Verify = FTExtensions::Verify;
constexpr uint64_t Resume = FTExtensions::Resume;

FileDigest::Value digestOf(const QByteArray &bytes)
{
    FileDigest digest;
    digest.add(0, bytes.constData(), static_cast<size_t>(bytes.size()), std::string());
    return digest.value();
}

// One sender and one receiver on their own pipe, each offering the features given, with
// every message kept as it went over the wire.
struct Rig {
    Rig(uint64_t senderFeatures, uint64_t receiverFeatures)
        : sender(pipe.end(SenderSide), &senderEvents, [this] { return tick; })
        , receiver(pipe.end(ReceiverSide), &receiverEvents)
    {
        sender.offerExtensions(senderFeatures);
        receiver.offerExtensions(receiverFeatures);
        pipe.setTap([this](MemoryPipe::Side from, const char *data, size_t length) {
            messages[from].emplace_back(data, data + length);
        });
        senderEvents.onStarted = [this](FileManager *f) { senderFiles.push_back(f); };
        receiverEvents.onStarted = [this](FileManager *f) { receiverFiles.push_back(f); };
    }

    // Runs to the end; a sender waiting for a partner that never speaks is let go by time.
    void transfer(const std::vector<FileInfo> &entries, const std::string &target)
    {
        sender.start(entries);
        receiver.start(target, true);
        for (int round = 0; round < 50 && !(sender.isFinished() && receiver.isFinished()); ++round) {
            MemoryPipe::runUntilIdle(&sender, &receiver);
            tick += FTSender::PartnerWaitLimit;
        }
    }

    // The messages one side sent, its announcement left out and the start time in each
    // fileID masked, so that two runs compare byte for byte.
    std::vector<std::vector<char>> plainMessages(MemoryPipe::Side side) const
    {
        std::vector<std::vector<char>> result;
        for (std::vector<char> message : messages[side]) {
            const auto type = static_cast<uint8_t>(message.at(0));
            if (type == FTPacket::Announcement)
                continue;
            if (FTPacket::hasFileID(type) && message.size() >= 9 && std::memcmp(message.data() + 1, "\xff\xff\xff\xff\xff\xff\xff\xff", 8) != 0)
                std::fill(message.begin() + 5, message.begin() + 9, 0);
            result.push_back(std::move(message));
        }
        return result;
    }

    size_t announcementsFrom(MemoryPipe::Side side) const
    {
        return static_cast<size_t>(std::count_if(messages[side].begin(), messages[side].end(), [](const std::vector<char> &m) {
            return static_cast<uint8_t>(m.at(0)) == FTPacket::Announcement;
        }));
    }

    uint32_t tick = 100000;
    MemoryPipe pipe;
    RecordingListener senderEvents;
    RecordingListener receiverEvents;
    FTSender sender;
    FTReceiver receiver;
    std::vector<std::vector<char>> messages[2];
    std::vector<FileManager *> senderFiles; // in the order they started
    std::vector<FileManager *> receiverFiles;
};

class Extensions : public EngineFixture
{
protected:
    // Files that exercise every way a file ends: empty, one short chunk, one exact chunk,
    // a chunk and a byte, several chunks.
    std::vector<FileInfo> makeTree()
    {
        const QString tree = src() + QStringLiteral("/tree");
        const std::vector<std::pair<QString, qint64>> items = {
            {QStringLiteral("a empty.bin"), 0},          {QStringLiteral("b one.bin"), 1},
            {QStringLiteral("c exact.bin"), 20480},      {QStringLiteral("d over.bin"), 20481},
            {QStringLiteral("sub/e large.bin"), 200000},
        };
        for (const auto &item : items)
            writeFile(tree + QLatin1Char('/') + item.first, pattern(item.second, static_cast<int>(item.second)));
        sources = items.size();
        return {folderEntry(tree, "tree")};
    }

    FTPacket announcement(uint64_t features, const char *digestName = FileDigest::AlgorithmName)
    {
        FTPacket packet;
        packet.type = FTPacket::Announcement;
        packet.fileID = FTPacket::AllFiles;
        packet.position = features;
        dataKeeper.push_back(QByteArray(digestName));
        packet.data = dataKeeper.back().constData();
        packet.dataLength = static_cast<uint32_t>(dataKeeper.back().size());
        return packet;
    }

    FTPacket digestPacket(uint64_t fileID, uint64_t covered, const FileDigest::Value &value)
    {
        FTPacket packet;
        packet.type = FTPacket::FileDigest;
        packet.fileID = fileID;
        packet.position = covered;
        dataKeeper.push_back(QByteArray(reinterpret_cast<const char *>(value.data()), static_cast<int>(value.size())));
        packet.data = dataKeeper.back().constData();
        packet.dataLength = static_cast<uint32_t>(value.size());
        return packet;
    }

    FTPacket acknowledgement(uint64_t fileID, uint64_t position = 0) const
    {
        FTPacket packet;
        packet.type = FTPacket::Acknowledgement;
        packet.fileID = fileID;
        packet.position = position;
        return packet;
    }

    FTPacket contentMismatch(uint64_t fileID) const
    {
        FTPacket packet;
        packet.type = FTPacket::Error;
        packet.fileID = fileID;
        packet.errorType = IFileTransferManagerListener::ContentMismatch;
        return packet;
    }

    FTPacket partialOffer(const std::string &name, uint64_t position, const FileDigest::Value &digest)
    {
        FTPacket packet;
        packet.type = FTPacket::PartialOffer;
        packet.name = name;
        packet.position = position;
        dataKeeper.push_back(QByteArray(reinterpret_cast<const char *>(digest.data()), 16));
        packet.data = dataKeeper.back().constData();
        packet.dataLength = 16;
        return packet;
    }

    // Hands the receiver one file in one or two chunks, its digest (covering coveredDelta
    // bytes more than the file) before the packet that ends it.
    void sendFileWithDigest(uint64_t fileID, const QByteArray &content, const FileDigest::Value &value, int64_t coveredDelta)
    {
        const auto size = static_cast<uint64_t>(content.size());
        if (content.isEmpty()) {
            sendToReceiver(digestPacket(fileID, 0, value));
            sendToReceiver(header(FTPacket::Header | FTPacket::EndOfFile, fileID, "f.bin", 0));
            return;
        }
        sendToReceiver(header(FTPacket::Header | FTPacket::Data, fileID, "f.bin", size, 0, content.left(20480)));
        sendToReceiver(digestPacket(fileID, size + coveredDelta, value));
        sendToReceiver(header(FTPacket::Data | FTPacket::EndOfFile, fileID, std::string(), 0, 20480, content.mid(20480)));
    }

    // Pumps a lone receiver to its end; the sender's Finished arrives after the first pump.
    void receiveToEnd(FTReceiver &engine)
    {
        for (int i = 0; i < 100 && !engine.isFinished(); ++i) {
            while (engine.receivePump() > 0) {
            }
            if (i == 0) {
                FTPacket finished;
                finished.type = FTPacket::Finished;
                sendToReceiver(finished);
            }
        }
    }

    // A lone sender, pumped as often as it takes to send what it can.
    static void pumpAlone(FTSender &engine)
    {
        for (int i = 0; i < 10; ++i)
            MemoryPipe::pump(&engine, nullptr);
    }

    // Takes what waits at one end of the pipe as that side's engine would; the wire log
    // keeps it.
    void drainAt(MemoryPipe::Side side)
    {
        std::vector<char> message;
        while (pipe.end(side)->receive(message, side == ReceiverSide) > 0) {
        }
    }

    // The receiver failed the file by its own check and told the sender why.
    void expectMismatchReportedByReceiver()
    {
        const std::vector<R::Event> errors = receiverEvents.of(R::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].byLocal);
        EXPECT_EQ(errors[0].seekPos, IFileTransferManagerListener::ContentMismatch);
        const std::vector<WirePacket> answers = sentBy(ReceiverSide);
        const auto error = std::find_if(answers.begin(), answers.end(), [](const WirePacket &p) { return p.type == FTPacket::Error; });
        ASSERT_NE(error, answers.end());
        EXPECT_EQ(error->errorType, IFileTransferManagerListener::ContentMismatch);
    }

    // How the partner of a sender of one two-chunk file answers.
    enum class Partner { Announces, AcknowledgesFirst, Silent };
    struct PartnerCase {
        const char *name;
        Partner partner;
        bool contentMatched;
        std::vector<uint8_t> types; // what the sender sent by the time it ended the file
    };

    static std::vector<PartnerCase> partnerCases()
    {
        const uint8_t first = FTPacket::Header | FTPacket::Data;
        const uint8_t last = FTPacket::Data | FTPacket::EndOfFile;
        return {
            {"announces, content matched", Partner::Announces, true, {FTPacket::Announcement, first, FTPacket::FileDigest, last}},
            {"announces, content differed", Partner::Announces, false, {FTPacket::Announcement, first, FTPacket::FileDigest, last}},
            {"acknowledges first", Partner::AcknowledgesFirst, true, {FTPacket::Announcement, first, last}},
            {"silent", Partner::Silent, true, {FTPacket::Announcement, first, last}},
        };
    }

    // Offers a partner may send a sender of content as "f.bin", and where the sender starts.
    struct Offer {
        std::string name;
        uint64_t position;
        FileDigest::Value digest;
    };
    enum class When { BeforeAnnouncement, AfterAnnouncement };
    struct HostileOffers {
        const char *name;
        std::vector<Offer> offers;
        When when;
        uint64_t partnerFeatures;
        uint64_t from;
    };

    static std::vector<HostileOffers> hostileOffers(const QByteArray &content)
    {
        const FileDigest::Value first40960 = digestOf(content.left(40960));
        return {
            {"matching", {{"f.bin", 40960, first40960}}, When::BeforeAnnouncement, Verify | Resume, 40960},
            {"past the file", {{"f.bin", 122880, digestOf(content)}}, When::BeforeAnnouncement, Verify | Resume, 0},
            {"the whole file and more", {{"f.bin", 100001, digestOf(content)}}, When::BeforeAnnouncement, Verify | Resume, 0},
            {"wrong digest", {{"f.bin", 40960, digestOf(content.left(40959))}}, When::BeforeAnnouncement, Verify | Resume, 0},
            {"between chunks", {{"f.bin", 40000, digestOf(content.left(40000))}}, When::BeforeAnnouncement, Verify | Resume, 0},
            {"a name not sent", {{"g.bin", 40960, first40960}}, When::BeforeAnnouncement, Verify | Resume, 0},
            {"climbing name", {{"..\\f.bin", 40960, first40960}}, When::BeforeAnnouncement, Verify | Resume, 0},
            {"duplicate: the first counts",
             {{"f.bin", 40960, first40960}, {"f.bin", 81920, digestOf(content.left(81920))}},
             When::BeforeAnnouncement, Verify | Resume, 40960},
            {"duplicate: a bad first is not replaced",
             {{"f.bin", 20480, first40960}, {"f.bin", 40960, first40960}},
             When::BeforeAnnouncement, Verify | Resume, 0},
            {"after the announcement", {{"f.bin", 40960, first40960}}, When::AfterAnnouncement, Verify | Resume, 0},
            {"partner without resume", {{"f.bin", 40960, first40960}}, When::BeforeAnnouncement, Verify, 0},
        };
    }

    // One file of a broken transfer: the sender's content, what the receiver holds of it,
    // and how the sender goes on with it.
    struct HeldFile {
        const char *name;
        qint64 size;
        QByteArray content;
        QByteArray part;  // this side's ".part" file, if any
        QByteArray whole; // the file under its own name, if any
        bool recorded;
        uint8_t firstType;
        uint64_t from;
    };

    static std::vector<HeldFile> heldFiles()
    {
        const uint8_t fresh = FTPacket::Header | FTPacket::Data;
        const uint8_t continued = FTPacket::Header | FTPacket::ResumeFlag | FTPacket::Data;
        const uint8_t confirmed = FTPacket::Header | FTPacket::ResumeFlag | FTPacket::EndOfFile;
        const QByteArray big = pattern(200000, 1);
        const QByteArray done = pattern(30000, 2);
        const QByteArray stranger = pattern(100000, 4);
        return {
            // 100000 bytes held: continued from the last whole chunk below, the rest cut off.
            {"big.bin", 200000, big, big.left(100000), {}, true, continued, 81920},
            {"done.bin", 30000, done, {}, done, true, confirmed, 30000},
            {"changed.bin", 100000, pattern(100000, 3), pattern(50000, 9), {}, true, fresh, 0},
            {"stranger.bin", 100000, stranger, stranger.left(61440), {}, false, fresh, 0},
            {"part gone.bin", 30000, pattern(30000, 5), {}, {}, true, fresh, 0},
        };
    }

    // Writes each file at the sender and what the receiver holds of it below target;
    // recorded gets the names the receiver knows as its own.
    std::vector<FileInfo> writeHeldFiles(const std::vector<HeldFile> &files, const QString &target,
                                         std::vector<std::string> &recorded)
    {
        std::vector<FileInfo> entries;
        for (const HeldFile &c : files) {
            const QString name = QString::fromLatin1(c.name);
            writeFile(src() + QLatin1Char('/') + name, c.content);
            entries.push_back(fileEntry(src() + QLatin1Char('/') + name, c.name));
            if (!c.part.isEmpty())
                writeFile(target + QLatin1Char('/') + name + QStringLiteral(".part"), c.part);
            if (!c.whole.isEmpty())
                writeFile(target + QLatin1Char('/') + name, c.whole);
            if (c.recorded)
                recorded.push_back(c.name);
        }
        return entries;
    }

    size_t sources = 0;
};

// The answers of a receiver to one file: the announcement, an acknowledgement per chunk
// that counted, and an error with its reason in place of the last one when the content
// differs.
std::vector<uint8_t> answersToOneFile(bool hasData, bool completes)
{
    std::vector<uint8_t> expected = {FTPacket::Announcement};
    if (hasData)
        expected.push_back(FTPacket::Acknowledgement);
    expected.push_back(completes ? FTPacket::Acknowledgement : FTPacket::Error);
    expected.push_back(FTPacket::Finished);
    return expected;
}

} // namespace

// A partner that never announces sees exactly the packets two plain engines exchange,
// and this side answers it with exactly the plain packets; the one extra message is
// this side's announcement, which the plain engine ignores.
TEST_F(Extensions, PlainPartnerSeesThePlainPacketsByteForByte)
{
    const std::vector<FileInfo> entries = makeTree();
    Rig plain(0, 0);
    plain.transfer(entries, lib(dst() + QStringLiteral("/plain")));
    ASSERT_TRUE(plain.sender.isFinished() && plain.receiver.isFinished()) << plain.senderEvents.dump();
    ASSERT_EQ(plain.announcementsFrom(SenderSide) + plain.announcementsFrom(ReceiverSide), 0u);

    struct Case {
        const char *name;
        uint64_t senderFeatures;
        uint64_t receiverFeatures;
    };
    for (const Case &c : {Case{"announcing sender", Verify, 0}, Case{"announcing receiver", 0, Verify}}) {
        SCOPED_TRACE(c.name);
        const QString target = dst() + QLatin1Char('/') + QLatin1String(c.name);
        Rig mixed(c.senderFeatures, c.receiverFeatures);
        mixed.transfer(entries, lib(target));
        ASSERT_TRUE(mixed.sender.isFinished() && mixed.receiver.isFinished()) << mixed.senderEvents.dump();
        EXPECT_FALSE(mixed.sender.isAgreed(FTExtensions::Verify) || mixed.receiver.isAgreed(FTExtensions::Verify));
        EXPECT_EQ(mixed.announcementsFrom(c.senderFeatures ? SenderSide : ReceiverSide), 1u);
        EXPECT_EQ(mixed.messages[c.senderFeatures ? SenderSide : ReceiverSide].front().at(0),
                  static_cast<char>(FTPacket::Announcement));
        EXPECT_TRUE(mixed.plainMessages(SenderSide) == plain.plainMessages(SenderSide));
        EXPECT_TRUE(mixed.plainMessages(ReceiverSide) == plain.plainMessages(ReceiverSide));
        EXPECT_EQ(mixed.senderEvents.count(R::Error) + mixed.receiverEvents.count(R::Error), 0u);
        EXPECT_EQ(listTree(target), listTree(dst() + QStringLiteral("/plain")));
    }
}

TEST_F(Extensions, BothAnnouncingVerifiesEveryFileWithADigestBeforeItsEnd)
{
    sender->offerExtensions(Verify);
    receiver->offerExtensions(Verify);
    std::vector<FileManager *> files;
    senderEvents.onStarted = [&files](FileManager *f) { files.push_back(f); };
    receiverEvents.onStarted = [&files](FileManager *f) { files.push_back(f); };
    startTransfer(makeTree(), dst());
    run();

    ASSERT_TRUE(sender->isFinished() && receiver->isFinished()) << senderEvents.dump() << receiverEvents.dump();
    EXPECT_TRUE(sender->isAgreed(FTExtensions::Verify) && receiver->isAgreed(FTExtensions::Verify));
    EXPECT_EQ(senderEvents.count(R::Error) + receiverEvents.count(R::Error), 0u);
    ASSERT_EQ(files.size(), 2 * sources);
    for (FileManager *file : files)
        EXPECT_TRUE(file->verified) << file->relativePath;
    for (const QString &name : listTree(src())) {
        if (!name.endsWith(QLatin1Char('/'))) {
            EXPECT_TRUE(readFile(dst() + QLatin1Char('/') + name) == readFile(src() + QLatin1Char('/') + name));
        }
    }

    // Each side announces first; every packet that ends a file follows that file's digest.
    const std::vector<WirePacket> sent = sentBy(SenderSide);
    EXPECT_EQ(sent.front().type, FTPacket::Announcement);
    EXPECT_EQ(sentBy(ReceiverSide).front().type, FTPacket::Announcement);
    size_t ends = 0;
    for (size_t i = 0; i < sent.size(); ++i) {
        if (!FTPacket::isFileType(sent[i].type) || !(sent[i].type & FTPacket::EndOfFile))
            continue;
        ++ends;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(sent[i - 1].type, FTPacket::FileDigest);
        EXPECT_EQ(sent[i - 1].fileID, sent[i].fileID);
    }
    EXPECT_EQ(ends, sources);
}

// The receiver compares before the file takes its name: a digest that does not match
// leaves neither the file nor its ".part", withholds the last acknowledgement and tells
// the sender why.
TEST_F(Extensions, ReceiverComparesTheDigestBeforeTheFileTakesItsName)
{
    struct Case {
        const char *name;
        qint64 size;
        bool flipDigest;
        int64_t coveredDelta;
        const char *partnerDigest;
        bool completes;
        bool verified;
    };
    const Case cases[] = {
        {"matching", 30000, false, 0, FileDigest::AlgorithmName, true, true},
        {"matching empty", 0, false, 0, FileDigest::AlgorithmName, true, true},
        {"one bit off", 30000, true, 0, FileDigest::AlgorithmName, false, false},
        {"empty, one bit off", 0, true, 0, FileDigest::AlgorithmName, false, false},
        {"covers less", 30000, false, -1, FileDigest::AlgorithmName, false, false},
        // Not agreed: the digest is not taken and the file completes as before, unmarked.
        {"other algorithm", 30000, true, 0, "sha-256", true, false},
    };
    uint64_t fileID = 0x100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wire.clear();
        receiverEvents.events.clear();
        const QString target = dst() + QLatin1Char('/') + QString::number(fileID);
        QDir().mkpath(target);
        FTReceiver engine(pipe.end(ReceiverSide), &receiverEvents);
        engine.offerExtensions(Verify);
        engine.start(lib(target), true);
        FileManager *file = nullptr;
        receiverEvents.onStarted = [&file](FileManager *f) { file = f; };

        const QByteArray content = pattern(c.size, static_cast<int>(fileID));
        FileDigest::Value value = digestOf(content);
        if (c.flipDigest)
            value[7] ^= 0x01;
        sendToReceiver(announcement(Verify, c.partnerDigest));
        sendFileWithDigest(fileID, content, value, c.coveredDelta);
        receiveToEnd(engine);
        drainAt(SenderSide); // the receiver's answers, kept in wire

        const QString final = target + QStringLiteral("/f.bin");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->verified.load(), c.verified);
        EXPECT_EQ(receiverEvents.count(R::Completed), c.completes ? 2u : 1u) << receiverEvents.dump();
        EXPECT_EQ(QFileInfo::exists(final), c.completes);
        EXPECT_FALSE(QFileInfo::exists(final + QStringLiteral(".part")));
        if (c.completes)
            EXPECT_TRUE(readFile(final) == content);
        else
            expectMismatchReportedByReceiver();
        EXPECT_EQ(typesSentBy(ReceiverSide), answersToOneFile(c.size > 0, c.completes));
        ++fileID;
    }
}

// The sender learns whether its partner announces before it ends a file, so that the
// digest can go first; a partner that says nothing is taken for a plain one after a while.
TEST_F(Extensions, SenderEndsAFileOnlyOnceItKnowsThePartner)
{
    const uint8_t first = FTPacket::Header | FTPacket::Data;
    writeFile(src() + QStringLiteral("/two chunks.bin"), pattern(30000, 2));
    for (const PartnerCase &c : partnerCases()) {
        SCOPED_TRACE(c.name);
        wire.clear();
        senderEvents.events.clear();
        FTSender engine(pipe.end(SenderSide), &senderEvents, [this] { return tick; });
        engine.offerExtensions(Verify);
        FileManager *file = nullptr;
        senderEvents.onStarted = [&file](FileManager *f) { file = f; };
        engine.start({fileEntry(src() + QStringLiteral("/two chunks.bin"), "two chunks.bin")});
        pumpAlone(engine);
        // The end waits: the partner has said nothing yet.
        ASSERT_EQ(typesSentBy(SenderSide), (std::vector<uint8_t>{FTPacket::Announcement, first}));
        ASSERT_NE(file, nullptr);
        const uint64_t fileID = file->fileID;
        FTPacket ack = acknowledgement(fileID);
        switch (c.partner) {
        case Partner::Announces:
            sendToSender(announcement(Verify));
            sendToSender(ack);
            break;
        case Partner::AcknowledgesFirst:
            sendToSender(ack);
            break;
        case Partner::Silent:
            tick += FTSender::PartnerWaitLimit - 1;
            pumpAlone(engine);
            EXPECT_EQ(typesSentBy(SenderSide).size(), 2u);
            tick += 1;
            break;
        }
        pumpAlone(engine);
        EXPECT_EQ(typesSentBy(SenderSide), c.types);
        if (c.contentMatched) {
            if (c.partner == Partner::Silent)
                sendToSender(ack);
            ack.position = 20480;
            sendToSender(ack);
        } else {
            sendToSender(contentMismatch(fileID));
        }
        pumpAlone(engine);
        const std::vector<R::Event> errors = senderEvents.of(R::Error);
        EXPECT_EQ(senderEvents.count(R::Completed), c.contentMatched ? 1u : 0u) << senderEvents.dump();
        EXPECT_EQ(errors.size(), c.contentMatched ? 0u : 1u);
        if (!errors.empty()) {
            EXPECT_FALSE(errors[0].byLocal);
            EXPECT_EQ(errors[0].seekPos, IFileTransferManagerListener::ContentMismatch);
        }
        EXPECT_EQ(file->verified.load(), c.contentMatched && c.partner == Partner::Announces);
        drainAt(ReceiverSide);
    }
}

// ---- resume: the receiver offers what it holds, the sender continues what matches

namespace {

// What the sender sent of each file, by name, from the messages on the wire.
struct SentFile {
    uint8_t firstType = 0;
    uint64_t firstPosition = 0;
    uint64_t dataBytes = 0;
};

std::map<std::string, SentFile> sentFiles(const std::vector<std::vector<char>> &messages)
{
    std::map<uint64_t, std::string> names;
    std::map<std::string, SentFile> files;
    for (const std::vector<char> &message : messages) {
        FTPacket packet;
        packet.decode(message.data(), message.size());
        if (!FTPacket::isFileType(packet.type))
            continue;
        if (packet.type & FTPacket::Header) {
            names[packet.fileID] = packet.name;
            files[packet.name] = {packet.type, packet.position, 0};
        }
        files[names[packet.fileID]].dataBytes += packet.dataLength;
    }
    return files;
}

size_t offersFrom(const std::vector<std::vector<char>> &messages)
{
    return static_cast<size_t>(std::count_if(messages.begin(), messages.end(), [](const std::vector<char> &m) {
        return static_cast<uint8_t>(m.at(0)) == FTPacket::PartialOffer;
    }));
}

} // namespace

// A receiver holding this partner's files offers them before its announcement; the sender
// continues each whose bytes are its own first bytes and sends the rest from the start, and
// every file ends byte for byte and verified over its whole content.
TEST_F(Extensions, ABrokenTransferContinuesWhatTheReceiverHoldsOfItsOwn)
{
    const std::vector<HeldFile> cases = heldFiles();
    const QString target = dst() + QStringLiteral("/resumed");
    std::vector<std::string> recorded;
    const std::vector<FileInfo> entries = writeHeldFiles(cases, target, recorded);

    Rig rig(Verify | Resume, Verify | Resume);
    rig.receiver.holdPartials(recorded);
    rig.transfer(entries, lib(target));
    ASSERT_TRUE(rig.sender.isFinished() && rig.receiver.isFinished()) << rig.senderEvents.dump() << rig.receiverEvents.dump();
    EXPECT_EQ(rig.senderEvents.count(R::Error) + rig.receiverEvents.count(R::Error), 0u) << rig.receiverEvents.dump();

    // Three offers (big, done, changed), all before the receiver's announcement.
    const auto &answers = rig.messages[ReceiverSide];
    EXPECT_EQ(offersFrom(answers), 3u);
    ASSERT_GE(answers.size(), 4u);
    EXPECT_EQ(static_cast<uint8_t>(answers[3].at(0)), FTPacket::Announcement);

    const std::map<std::string, SentFile> sent = sentFiles(rig.messages[SenderSide]);
    for (const HeldFile &c : cases) {
        SCOPED_TRACE(c.name);
        const QString final = target + QLatin1Char('/') + QString::fromLatin1(c.name);
        EXPECT_TRUE(readFile(final) == c.content);
        EXPECT_FALSE(QFileInfo::exists(final + QStringLiteral(".part")));
        ASSERT_EQ(sent.count(c.name), 1u);
        EXPECT_EQ(sent.at(c.name).firstType, c.firstType);
        EXPECT_EQ(sent.at(c.name).firstPosition, c.from);
        EXPECT_EQ(sent.at(c.name).dataBytes, static_cast<uint64_t>(c.size) - c.from) << "only what was missing is sent";
    }
    // Both sides verified; the receiver's bar at each file's end.
    const std::vector<FileManager *> &received = rig.receiverFiles;
    const std::vector<FileManager *> &sentFrom = rig.senderFiles;
    ASSERT_EQ(received.size(), std::size(cases));
    ASSERT_EQ(sentFrom.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(received[i]->verified && sentFrom[i]->verified) << received[i]->relativePath;
        EXPECT_EQ(received[i]->position.load(), received[i]->size) << received[i]->relativePath;
    }
}

// A partner that does not agree to resume hears no offer, and everything goes from the start.
TEST_F(Extensions, WithoutAgreementNothingIsOfferedOrContinued)
{
    const QByteArray content = pattern(100000, 7);
    writeFile(src() + QStringLiteral("/f.bin"), content);
    for (const uint64_t senderFeatures : {uint64_t(0), Verify}) {
        SCOPED_TRACE(senderFeatures);
        const QString target = dst() + QLatin1Char('/') + QString::number(senderFeatures);
        writeFile(target + QStringLiteral("/f.bin.part"), content.left(40960));
        Rig rig(senderFeatures, Verify | Resume);
        rig.receiver.holdPartials({"f.bin"});
        rig.transfer({fileEntry(src() + QStringLiteral("/f.bin"), "f.bin")}, lib(target));
        ASSERT_TRUE(rig.sender.isFinished() && rig.receiver.isFinished()) << rig.receiverEvents.dump();
        EXPECT_EQ(offersFrom(rig.messages[ReceiverSide]), 0u);
        EXPECT_EQ(static_cast<uint8_t>(rig.messages[ReceiverSide].front().at(0)), FTPacket::Announcement);
        EXPECT_EQ(sentFiles(rig.messages[SenderSide]).at("f.bin").dataBytes, 100000u);
        EXPECT_TRUE(readFile(target + QStringLiteral("/f.bin")) == content);
    }
}

// Offers come from a partner and are checked against the sender's own file: none of these
// makes the sender skip a byte the receiver does not hold.
TEST_F(Extensions, HostileOffersNeverMakeTheSenderSkipBytes)
{
    const QByteArray content = pattern(100000, 8);
    writeFile(src() + QStringLiteral("/f.bin"), content);
    for (const HostileOffers &c : hostileOffers(content)) {
        SCOPED_TRACE(c.name);
        wire.clear();
        FTSender engine(pipe.end(SenderSide), &senderEvents, [this] { return tick; });
        engine.offerExtensions(Verify | Resume);
        engine.start({fileEntry(src() + QStringLiteral("/f.bin"), "f.bin")});
        pumpAlone(engine);
        // Nothing of the file goes before the receiver announced.
        ASSERT_EQ(typesSentBy(SenderSide), std::vector<uint8_t>{FTPacket::Announcement});
        const auto sendOffers = [&] {
            for (const Offer &offer : c.offers)
                sendToSender(partialOffer(offer.name, offer.position, offer.digest));
        };
        if (c.when == When::BeforeAnnouncement)
            sendOffers();
        sendToSender(announcement(c.partnerFeatures));
        if (c.when == When::AfterAnnouncement)
            sendOffers();
        pumpAlone(engine);
        const std::vector<WirePacket> sent = sentBy(SenderSide);
        const auto firstFile = std::find_if(sent.begin(), sent.end(), [](const WirePacket &p) { return FTPacket::isFileType(p.type); });
        ASSERT_NE(firstFile, sent.end());
        EXPECT_EQ(firstFile->type, c.from ? FTPacket::Header | FTPacket::ResumeFlag | FTPacket::Data : FTPacket::Header | FTPacket::Data);
        EXPECT_EQ(firstFile->position, c.from);
        drainAt(ReceiverSide);
    }
}

// A resume header is followed only for a file this side offered, at exactly the offered
// length: anything else fails that file and leaves what is on disk as it was.
TEST_F(Extensions, TheReceiverContinuesOnlyWhatItOfferedWhereItOfferedIt)
{
    const uint8_t continued = FTPacket::Header | FTPacket::ResumeFlag | FTPacket::Data;
    struct Case {
        const char *name;
        uint8_t type;
        const char *file;
        uint64_t position;
    };
    const Case cases[] = {
        {"another position", continued, "own.bin", 20480},
        {"a name not offered", continued, "stranger.bin", 40960},
        {"data for a whole file", continued | FTPacket::EndOfFile, "whole.bin", 30000},
        {"a whole file short of its end", FTPacket::Header | FTPacket::ResumeFlag | FTPacket::EndOfFile, "whole.bin", 20480},
        {"a size below what is held", continued, "own.bin", 40960},
    };
    const QByteArray own = pattern(100000, 11);
    const QByteArray whole = pattern(30000, 12);
    uint64_t fileID = 0x200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wire.clear();
        receiverEvents.events.clear();
        const QString target = dst() + QLatin1Char('/') + QString::number(fileID);
        writeFile(target + QStringLiteral("/own.bin.part"), own.left(40960));
        writeFile(target + QStringLiteral("/stranger.bin.part"), own.left(40960));
        writeFile(target + QStringLiteral("/whole.bin"), whole);
        FTReceiver engine(pipe.end(ReceiverSide), &receiverEvents);
        engine.offerExtensions(Verify | Resume);
        engine.start(lib(target), true);
        engine.holdPartials({"own.bin", "whole.bin"});
        sendToReceiver(announcement(Verify | Resume));
        const uint64_t size = std::string(c.file) == "whole.bin"             ? 30000
                              : std::string(c.name) == "a size below what is held" ? 20480
                                                                                     : 100000;
        sendToReceiver(header(c.type, fileID, c.file, size, c.position, pattern(20480, 11)));
        while (engine.receivePump() > 0) {
        }
        EXPECT_EQ(typesSentBy(ReceiverSide),
                  (std::vector<uint8_t>{FTPacket::PartialOffer, FTPacket::PartialOffer, FTPacket::Announcement, FTPacket::Error}));
        EXPECT_EQ(receiverEvents.count(R::Error), 1u) << receiverEvents.dump();
        EXPECT_TRUE(readFile(target + QStringLiteral("/own.bin.part")) == own.left(40960));
        EXPECT_TRUE(readFile(target + QStringLiteral("/stranger.bin.part")) == own.left(40960));
        EXPECT_TRUE(readFile(target + QStringLiteral("/whole.bin")) == whole);
        drainAt(SenderSide);
        ++fileID;
    }
}
