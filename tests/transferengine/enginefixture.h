// SPDX-License-Identifier: MIT
#pragma once

#include "recordinglistener.h"

#include "transferengine/fileinfo.h"
#include "transferengine/filemanager.h"
#include "transferengine/ftpacket.h"
#include "transferengine/ftreceiver.h"
#include "transferengine/ftsender.h"
#include "transferengine/memorypipe.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A sender and a receiver joined by an in-memory pipe, a temporary folder with "src"
// and "dst" in it, a tick the test moves by hand, and a log of every packet sent.
class EngineFixture : public ::testing::Test
{
protected:
    struct WirePacket {
        MemoryPipe::Side from = MemoryPipe::SenderSide;
        uint8_t type = 0;
        uint64_t fileID = 0;
        uint64_t position = 0;
        uint64_t size = 0;
        uint32_t dataLength = 0;
        std::string name;
        uint8_t errorType = 0;
        bool exact = false; // the message is the packet's encoding, not a byte more or less
    };

    EngineFixture();

    // Qt path ("/") to library path ("\") and back.
    static std::string lib(const QString &path);
    static QString qt(const std::string &libraryPath);

    QString src() const { return root + QStringLiteral("/src"); }
    QString dst() const { return root + QStringLiteral("/dst"); }
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
    // Bytes that differ per position and per seed, so misplaced chunks show.
    static QByteArray pattern(qint64 size, int seed);
    // Every entry below dir, folders with a trailing "/", sorted.
    static QStringList listTree(const QString &dir);

    FileInfo fileEntry(const QString &path, const std::string &relativePath) const;
    FileInfo folderEntry(const QString &path, const std::string &relativePath) const;

    // Starts both engines: the sender with entries, the receiver into target.
    void startTransfer(const std::vector<FileInfo> &entries, const QString &target, bool targetIsFolder = true);
    long run(long maxPasses = -1) { return MemoryPipe::runUntilIdle(sender.get(), receiver.get(), maxPasses); }

    // Hands a packet to the receiver (or to the sender) as if the peer had sent it.
    void sendToReceiver(const FTPacket &packet);
    void sendToSender(const FTPacket &packet);
    // The packet's data stay valid as long as the fixture.
    FTPacket header(uint8_t type, uint64_t fileID, const std::string &name, uint64_t size,
                           uint64_t position = 0, const QByteArray &data = QByteArray());

    std::vector<WirePacket> sentBy(MemoryPipe::Side side) const;
    std::vector<uint8_t> typesSentBy(MemoryPipe::Side side) const;

    QTemporaryDir tmp;
    QString root;
    uint32_t tick = 100000;
    MemoryPipe pipe;
    RecordingListener senderEvents;
    RecordingListener receiverEvents;
    std::unique_ptr<FTSender> sender;
    std::unique_ptr<FTReceiver> receiver;
    std::vector<WirePacket> wire;
    std::vector<QByteArray> dataKeeper; // QByteArray data do not move with the vector
};
