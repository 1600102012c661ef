// SPDX-License-Identifier: MIT
// Input: one option byte, then messages, each a 16-bit little-endian length and that many
// bytes: what a receiver answers, partial-file offers (0x55) among them. The sender sends
// two files of a temporary folder. Every file packet it sends must follow a header for that
// file, every data block must be that file's own bytes at its position, and a file may start
// past its first byte only where an offer before the receiver's announcement named that
// position and the digest of exactly those bytes; otherwise the target aborts.
//   option bit 0: the sender offers resume as well as verification
//   option bit 1: the receiver's answers come before the sender's first pump
#include "transferengine/filedigest.h"
#include "fuzzmessages.h"
#include "quietlistener.h"
#include "scratchfolder.h"
#include "transferengine/fileinfo.h"
#include "transferengine/ftextensions.h"
#include "transferengine/ftpacket.h"
#include "transferengine/ftsender.h"
#include "transferengine/memorypipe.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Source {
    ScratchFolder folder{"sender-fuzz"};
    std::map<std::string, QByteArray> files;

    Source()
    {
        // Sizes at, below and past chunk boundaries.
        const std::pair<const char *, int> made[] = {{"f.bin", 100000}, {"g.bin", 40960}};
        for (const auto &entry : made) {
            QByteArray bytes(entry.second, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<char>((i * 131 + entry.second) >> 3);
            QFile out(folder.path() + QLatin1Char('/') + QLatin1String(entry.first));
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                std::abort();
            files[entry.first] = bytes;
        }
    }

    std::vector<FileInfo> entries() const
    {
        std::vector<FileInfo> list;
        for (const auto &file : files) {
            FileInfo info;
            info.localPath = folder.libraryPath(QString::fromStdString(file.first));
            info.relativePath = file.first;
            info.size = file.second.size();
            list.push_back(info);
        }
        return list;
    }
};

Source &source()
{
    static Source s;
    return s;
}

[[noreturn]] void fail(const char *what, const std::string &name, uint64_t position)
{
    std::fprintf(stderr, "%s: %s at %llu\n", what, name.c_str(), static_cast<unsigned long long>(position));
    source().folder.remove();
    std::abort();
}

// The offers a sender could rightly follow: those before the first announcement.
class RightfulOffers final
{
public:
    RightfulOffers(const Source &files, const std::vector<FuzzMessage> &messages) : files(files)
    {
        for (const FuzzMessage &message : messages) {
            FTPacket packet;
            packet.decode(message.data, message.size);
            if (packet.type == FTPacket::Announcement)
                break;
            if (packet.type == FTPacket::PartialOffer && packet.data && packet.dataLength == 16)
                offers.push_back(packet);
        }
    }

    // Whether an offer named this position of the file and the digest of its bytes up to it.
    bool covers(const std::string &name, uint64_t position) const
    {
        const auto file = files.files.find(name);
        if (file == files.files.end() || position > static_cast<uint64_t>(file->second.size()))
            return false;
        for (const FTPacket &offer : offers) {
            if (offer.name != name || offer.position != position)
                continue;
            FileDigest digest;
            digest.add(0, file->second.constData(), static_cast<size_t>(position), std::string());
            const FileDigest::Value value = digest.value();
            if (std::memcmp(value.data(), offer.data, 16) == 0)
                return true;
        }
        return false;
    }

private:
    const Source &files;
    std::vector<FTPacket> offers;
};

// Checks every packet the sender sent since the last call.
class SentPacketChecker final
{
public:
    SentPacketChecker(const Source &files, const RightfulOffers &offers, IFileTransferCommunicator *receiverEnd)
        : files(files), offers(offers), receiverEnd(receiverEnd)
    {
    }

    void checkSent()
    {
        while (receiverEnd->receive(sent, true) > 0) {
            FTPacket packet;
            packet.decode(sent.data(), sent.size());
            if (FTPacket::isFileType(packet.type))
                checkFilePacket(packet);
        }
    }

private:
    void checkFilePacket(const FTPacket &packet)
    {
        if (packet.type & FTPacket::Header) {
            const bool known = started.count(packet.fileID) > 0;
            started[packet.fileID] = packet.name;
            if (!known && packet.position > 0 && !offers.covers(packet.name, packet.position))
                fail("a file started past bytes the receiver was not shown to hold", packet.name, packet.position);
        }
        const auto name = started.find(packet.fileID);
        if (name == started.end())
            fail("a file packet before the file's header", std::string(), packet.position);
        if (!(packet.type & FTPacket::Data) || !packet.data)
            return;
        const QByteArray &bytes = files.files.at(name->second);
        if (packet.position + packet.dataLength > static_cast<uint64_t>(bytes.size())
            || std::memcmp(bytes.constData() + packet.position, packet.data, packet.dataLength) != 0)
            fail("data that are not the file's own bytes at their position", name->second, packet.position);
    }

    const Source &files;
    const RightfulOffers &offers;
    IFileTransferCommunicator *receiverEnd;
    std::map<uint64_t, std::string> started; // fileID -> name
    std::vector<char> sent;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const Source &files = source();
    const uint8_t options = data[0];
    const std::vector<FuzzMessage> messages = splitMessages(data + 1, size - 1);
    const RightfulOffers offers(files, messages);

    MemoryPipe pipe;
    QuietListener listener;
    uint32_t tick = 1000;
    FTSender sender(pipe.end(MemoryPipe::SenderSide), &listener, [&tick] { return tick; });
    sender.offerExtensions(FTExtensions::Verify | ((options & 1) ? FTExtensions::Resume : 0));
    sender.start(files.entries());
    IFileTransferCommunicator *receiverEnd = pipe.end(MemoryPipe::ReceiverSide);
    SentPacketChecker checker(files, offers, receiverEnd);

    if (!(options & 2))
        sender.sendPump(4);
    for (const FuzzMessage &message : messages) {
        receiverEnd->send(message.data, message.size, true);
        while (sender.receivePump() > 0) {
        }
        sender.sendPump(4);
        checker.checkSent();
        tick += 300;
    }
    for (int i = 0; i < 64; ++i) {
        tick += 300;
        sender.sendPump(8);
        checker.checkSent();
    }
    return 0;
}
