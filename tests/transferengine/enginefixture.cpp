// SPDX-License-Identifier: MIT
#include "enginefixture.h"

#include "testfiles.h"

#include <lib_qelvan/filesystem.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

EngineFixture::EngineFixture()
{
    // root must be set before the folders are made, since src() and dst() build on it.
    root = tmp.path();
    QDir().mkpath(src());
    QDir().mkpath(dst());
    // The sender reads time only through this lambda, so a test moves it on by changing tick.
    sender = std::make_unique<FTSender>(pipe.end(MemoryPipe::SenderSide), &senderEvents, [this] { return tick; });
    receiver = std::make_unique<FTReceiver>(pipe.end(MemoryPipe::ReceiverSide), &receiverEvents);
    // Every message through the pipe, from either end, is decoded and logged in send order;
    // re-encoding it and comparing with the bytes sent sets exact, which is false when the message
    // is not exactly the packet's encoding.
    pipe.setTap([this](MemoryPipe::Side from, const char *data, size_t length) {
        FTPacket packet;
        packet.decode(data, length);
        std::vector<char> again;
        packet.encode(again);
        wire.push_back(WirePacket{from, packet.type, packet.fileID, packet.position, packet.size,
                                  packet.dataLength, packet.name, packet.errorType,
                                  again == std::vector<char>(data, data + length)});
    });
}

std::string EngineFixture::lib(const QString &path)
{
    // The path goes through the system's file-name encoding before the library converts it.
    return qelvan::fs::fromSystemPath(QFile::encodeName(path).toStdString());
}

QString EngineFixture::qt(const std::string &libraryPath)
{
    return QFile::decodeName(qelvan::fs::toSystemPath(libraryPath).c_str());
}

void EngineFixture::writeFile(const QString &path, const QByteArray &bytes)
{
    // On failure the test stops here and the message names the path.
    ASSERT_TRUE(TestFiles::writeFile(path, bytes)) << path.toStdString();
}

QByteArray EngineFixture::readFile(const QString &path)
{
    return TestFiles::readFile(path);
}

QByteArray EngineFixture::pattern(qint64 size, int seed)
{
    return TestFiles::patternBytes(size, seed);
}

// Lists hidden and system entries too, walking into subfolders.
QStringList EngineFixture::listTree(const QString &dir)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(dir).relativeFilePath(path);
        // A symlink to a folder is listed without the trailing "/", like a file.
        entries << (it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? relative + QLatin1Char('/') : relative);
    }
    // Sorting makes two trees comparable however the iterator ordered them.
    entries.sort();
    return entries;
}

// Size and modified time are read from disk now, so the file must already exist and later writes
// are not reflected.
FileInfo EngineFixture::fileEntry(const QString &path, const std::string &relativePath) const
{
    const std::string local = lib(path);
    return FileInfo(local, relativePath, qelvan::fs::size(local), qelvan::fs::modifiedTime(local), false);
}

FileInfo EngineFixture::folderEntry(const QString &path, const std::string &relativePath) const
{
    // Folders carry size 0 and time 0.
    return FileInfo(lib(path), relativePath, 0, 0, true);
}

void EngineFixture::startTransfer(const std::vector<FileInfo> &entries, const QString &target, bool targetIsFolder)
{
    // The sender starts before the receiver; neither runs until the test pumps them.
    sender->start(entries);
    receiver->start(lib(target), targetIsFolder);
}

void EngineFixture::sendToReceiver(const FTPacket &packet)
{
    std::vector<char> bytes;
    packet.encode(bytes);
    pipe.end(MemoryPipe::SenderSide)->send(bytes.data(), bytes.size(), false);
}

void EngineFixture::sendToSender(const FTPacket &packet)
{
    std::vector<char> bytes;
    packet.encode(bytes);
    pipe.end(MemoryPipe::ReceiverSide)->send(bytes.data(), bytes.size(), true);
}

// With empty data the packet keeps its default data fields.
FTPacket EngineFixture::header(uint8_t type, uint64_t fileID, const std::string &name, uint64_t size,
                               uint64_t position, const QByteArray &data)
{
    FTPacket packet;
    packet.type = type;
    packet.fileID = fileID;
    packet.name = name;
    packet.size = size;
    packet.position = position;
    if (!data.isEmpty()) {
        // The packet points into this stored copy, not into the caller's array, which may be a
        // temporary.
        dataKeeper.push_back(data);
        packet.data = dataKeeper.back().constData();
        packet.dataLength = static_cast<uint32_t>(data.size());
    }
    return packet;
}

// Keeps the order in which the log received the packets.
std::vector<EngineFixture::WirePacket> EngineFixture::sentBy(MemoryPipe::Side side) const
{
    std::vector<WirePacket> result;
    for (const WirePacket &p : wire) {
        if (p.from == side)
            result.push_back(p);
    }
    return result;
}

std::vector<uint8_t> EngineFixture::typesSentBy(MemoryPipe::Side side) const
{
    std::vector<uint8_t> types;
    for (const WirePacket &p : sentBy(side))
        types.push_back(p.type);
    return types;
}
