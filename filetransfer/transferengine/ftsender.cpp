// SPDX-License-Identifier: MIT
#include "ftsender.h"

#include "filemanager.h"
#include "ifiletransfercommunicator.h"
#include "ifiletransfermanagerlistener.h"

#include <lib_qelvan/filesystem.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

template<typename List>
void removeFrom(List &list, FileManager *file)
{
    list.erase(std::remove(list.begin(), list.end(), file), list.end());
}

template<typename List>
bool contains(const List &list, FileManager *file)
{
    return std::find(list.begin(), list.end(), file) != list.end();
}

bool isSymLink(const std::string &libraryPath)
{
    return QFileInfo(QFile::decodeName(qelvan::fs::toSystemPath(libraryPath).c_str())).isSymLink();
}

// Reads what the file system says now; a path that is gone keeps size and time 0.
bool refresh(FileInfo &info)
{
    const uint32_t bits = qelvan::fs::attributes(info.localPath);
    info.isDirectory = bits & qelvan::fs::Directory;
    info.modifiedTime = bits ? qelvan::fs::modifiedTime(info.localPath) : 0;
    info.size = 0;
    if (bits & qelvan::fs::PlainFile) {
        info.size = qelvan::fs::size(info.localPath);
        info.attributes = qelvan::fs::windowsAttributes(info.localPath);
    }
    // A device, a pipe or a socket would block or never end: only plain files are read.
    return !bits || (bits & (qelvan::fs::PlainFile | qelvan::fs::Directory));
}

} // namespace

FTSender::FTSender(IFileTransferCommunicator *communicator, IFileTransferManagerListener *listener,
                   qelvan::TickCounter::TickSource tickSource)
    : communicator(communicator)
    , listener(listener)
    , clock(std::move(tickSource))
    , fileIDBase(static_cast<uint64_t>(std::time(nullptr)) << 32)
{
    lastSendTime = lastHeardTime = clock.now();
}

FTSender::~FTSender() = default;

void FTSender::start(const std::vector<FileInfo> &entries)
{
    std::lock_guard<SpinLock> guard(lock);
    for (const FileInfo &entry : entries) {
        if (entry.isDirectory) {
            folderQueue.push_back(entry);
        } else {
            fileQueue.push_back({entry, false});
            ++filesTotal;
        }
    }
}

int FTSender::sendPacket(const FTPacket &packet)
{
    outputBuffer.clear();
    packet.encode(outputBuffer);
    communicator->send(outputBuffer.data(), outputBuffer.size(), false);
    return static_cast<int>(outputBuffer.size());
}

int FTSender::sendInPlace(const FTPacket &packet, size_t head)
{
    outputBuffer.clear();
    packet.encodeHead(outputBuffer);
    std::memcpy(packetBuffer.data(), outputBuffer.data(), head);
    const size_t length = head + packet.dataLength;
    communicator->send(packetBuffer.data(), length, false);
    return static_cast<int>(length);
}

int FTSender::sendControl(uint8_t type, uint64_t fileID)
{
    controlPacket.reset();
    controlPacket.type = type;
    controlPacket.fileID = fileID;
    return sendPacket(controlPacket);
}

FileManager *FTSender::findFile(uint64_t fileID) const
{
    for (const auto &file : activeFiles) {
        if (file->fileID == fileID)
            return file.get();
    }
    return nullptr;
}

void FTSender::listFolder(FileInfo folder)
{
    for (std::string *path : {&folder.localPath, &folder.relativePath}) {
        if (!path->empty() && path->back() != '\\')
            path->push_back('\\');
    }
    listing = qelvan::fs::list(folder.localPath);
    for (const std::string &name : listing) {
        PendingFile entry;
        FileInfo &info = entry.info;
        info.localPath = folder.localPath + name;
        info.relativePath = folder.relativePath + name;
        // A "\" inside a name would read as a separator: such a file cannot be sent.
        // A link inside a chosen folder may lead anywhere (a linked folder to a parent
        // would loop): it is never followed. A file's size, time and attributes are read
        // when it is taken, not twice.
        if (name.find('\\') != std::string::npos) {
            entry.unsendable = true;
        } else if (isSymLink(info.localPath)) {
            entry.unsendable = true;
            info.isDirectory = (qelvan::fs::attributes(info.localPath) & qelvan::fs::Directory) != 0;
        } else {
            const uint32_t bits = qelvan::fs::attributes(info.localPath);
            if (bits & qelvan::fs::Directory) {
                info.isDirectory = true;
                info.modifiedTime = qelvan::fs::modifiedTime(info.localPath);
                info.localPath.push_back('\\');
                info.relativePath.push_back('\\');
                subfolderQueue.push_back(std::move(info));
                continue;
            } else if (bits && !(bits & qelvan::fs::PlainFile)) {
                entry.unsendable = true;
            }
        }
        fileQueue.push_back(std::move(entry));
        ++filesTotal;
    }
    listing.clear();
}

FileManager *FTSender::nextFile()
{
    while (fileQueue.empty()) {
        if (subfolderQueue.empty() && folderQueue.empty())
            return nullptr;
        std::deque<FileInfo> &queue = subfolderQueue.empty() ? folderQueue : subfolderQueue;
        FileInfo folder = std::move(queue.front());
        queue.pop_front();
        listFolder(std::move(folder));
    }
    PendingFile entry = std::move(fileQueue.front());
    fileQueue.pop_front();
    entry.info.fileID = fileIDBase | ++fileSequence;
    if (!entry.unsendable)
        entry.unsendable = !refresh(entry.info) || entry.info.isDirectory;
    auto file = std::make_unique<FileManager>(entry.info);
    file->unsendable = entry.unsendable;
    activeFiles.push_back(std::move(file));
    return activeFiles.back().get();
}

int FTSender::sendPump(int steps)
{
    if (finishedReceived || cancelRequested || cancelAcknowledged)
        return 0;
    std::lock_guard<SpinLock> guard(lock);
    if (extensions.takeAnnouncement(controlPacket)) {
        announcedTime = lastSendTime = clock.now();
        return sendPacket(controlPacket);
    }
    checkSilence(clock.now(), pausedAllByLocal || pausedAllByPeer || everyFilePaused());
    if (stalled)
        return 0;
    if (pausedAllByLocal || pausedAllByPeer) {
        const uint64_t now = clock.now();
        if (now - lastSendTime < KeepAliveInterval)
            return 0;
        lastSendTime = now;
        return sendControl(FTPacket::KeepAlive);
    }
    int result = 0;
    if (steps == -1) {
        result = sendStep();
    } else {
        for (int i = 0; i < steps; ++i) {
            const int sent = sendStep();
            if (sent < 1)
                break;
            result += sent;
        }
    }
    if (result > 0)
        lastSendTime = clock.now();
    return result;
}

bool FTSender::everyFilePaused() const
{
    return !pausedFiles.empty() && !currentFile && resumeQueue.empty() && fileQueue.empty() && folderQueue.empty()
           && subfolderQueue.empty();
}

// The silence clock runs only while the partner owes an answer: a pause stops it, so a
// transfer paused for hours is never taken for a dead one.
void FTSender::checkSilence(uint64_t now, bool paused)
{
    if (paused || unackedDataPackets == 0) {
        lastHeardTime = now;
        return;
    }
    if (now - lastHeardTime >= silenceLimit)
        stalled = true;
}

int FTSender::sendStep()
{
    if (unackedDataPackets > window)
        return 0;
    if (!currentFile && holdsStartForPartner())
        return 0;

    int sent = 0;
    const bool resumed = takeNextFile(sent);
    if (!currentFile)
        return finishWhenSettled(sent);
    FileManager *file = currentFile;
    if (file->pausedByLocal || file->pausedByPeer || file->failed) {
        currentFile = nullptr;
        return sent;
    }
    if (holdsEndForPartner(file))
        return sent;
    return sent + sendChunk(file, resumed);
}

bool FTSender::takeNextFile(int &sent)
{
    bool resumed = false;
    while (!currentFile) {
        FileManager *file = nextFile();
        resumed = false;
        if (!file) {
            // resumeQueue holds only files that are paused by nobody, have not failed
            // and still have chunks to send (pauseFile and failFile keep it so).
            if (resumeQueue.empty())
                break;
            file = resumeQueue.front();
            resumeQueue.pop_front();
            // Paused before its first chunk went out, the peer has never heard of it.
            resumed = file->nextChunk > 0;
        }
        currentFile = file;
        if (file->isOpen())
            break;
        sent += openForSending(file);
    }
    return resumed;
}

int FTSender::openForSending(FileManager *file)
{
    const bool unsendable = file->unsendable;
    const bool opened = file->openForReading();
    // Hashed unless the partner is known not to want the digest.
    if (opened && (extensions.offeredFeatures() & FTExtensions::Verify)
        && (!extensions.isPartnerKnown() || extensions.isAgreed(FTExtensions::Verify)))
        file->digest = std::make_unique<FileDigest>();
    if (opened)
        continueOffered(file);
    // Reported started either way, so that its row learns its id and can show the failure.
    listener->sendingStarted(file);
    if (opened)
        return 0;
    const int sent = sendControl(FTPacket::Error, file->fileID);
    failFile(file, true, unsendable ? IFileTransferManagerListener::UnsendableEntry : IFileTransferManagerListener::AccessFailed);
    return sent;
}

int FTSender::finishWhenSettled(int sent)
{
    // Failed files count as settled: the receiver hears of the end either way.
    if (!finishedSent && filesCompleted + filesFailed == filesTotal && fileQueue.empty() && folderQueue.empty()
        && subfolderQueue.empty() && resumeQueue.empty() && pausedFiles.empty()) {
        sent += sendControl(FTPacket::Finished);
        finishedSent = true;
    }
    if (sent == 0 && resumeQueue.empty() && pausedFiles.empty())
        return -1;
    return sent;
}

int FTSender::sendChunk(FileManager *file, bool resumed)
{
    // A file the receiver holds whole ends where it stands.
    const int64_t offset = std::min(file->nextChunk * file->chunkSize, std::max<int64_t>(file->size, 0));
    FTPacket &packet = dataPacket;
    fillHead(packet, file, offset, resumed || file->headerDue);
    file->headerDue = false;
    // The chunk is read straight into its place behind the packet's head: no copy of it
    // is made on the way to the connection.
    const size_t head = packet.headSize();
    const int64_t capacity = std::max(file->chunkSize, FileManager::ChunkSize);
    if (packetBuffer.size() < head + static_cast<size_t>(capacity))
        packetBuffer.resize(head + static_cast<size_t>(capacity));
    const int read = file->readChunk(packetBuffer.data() + head, capacity);
    if (read < 0) {
        const int sent = sendControl(FTPacket::Error, file->fileID);
        failFile(file, true, IFileTransferManagerListener::AccessFailed);
        return sent;
    }
    if (file->digest && read > 0)
        file->digest->add(offset, packetBuffer.data() + head, static_cast<size_t>(read), file->localPath);
    packet.data = nullptr;
    packet.dataLength = 0;
    if (read > 0) {
        packet.data = packetBuffer.data() + head;
        packet.dataLength = static_cast<uint32_t>(read);
        ++unackedDataPackets;
        ++file->packetsInFlight;
    } else {
        packet.type = static_cast<uint8_t>(packet.type & ~FTPacket::Data);
    }
    const bool nothingToAwait = markEndOfFile(packet, file, read);
    int sent = 0;
    if (packet.type & FTPacket::EndOfFile)
        sent += sendDigest(file);
    sent += read > 0 ? sendInPlace(packet, head) : sendPacket(packet);
    if (nothingToAwait)
        completeFile(file);
    return sent;
}

void FTSender::fillHead(FTPacket &packet, const FileManager *file, int64_t offset, bool resumed)
{
    packet.type = resumed ? (FTPacket::Header | FTPacket::ResumeFlag) : (offset == 0 ? FTPacket::Header : 0);
    packet.type |= FTPacket::Data;
    packet.fileID = file->fileID;
    packet.position = static_cast<uint64_t>(offset);
    if (packet.type & FTPacket::Header) {
        packet.kind = static_cast<uint8_t>(file->kind);
        packet.size = static_cast<uint64_t>(file->size);
        packet.attributes = file->attributes;
        packet.modifiedTime = static_cast<uint64_t>(file->modifiedTime);
        packet.name = file->relativePath;
    }
}

bool FTSender::markEndOfFile(FTPacket &packet, FileManager *file, int read)
{
    if (read >= file->chunkSize && file->nextChunk < file->chunkCount)
        return false;
    packet.type |= FTPacket::EndOfFile;
    file->endSent = true;
    currentFile = nullptr;
    // A file that became shorter than announced ends early; chunks never sent will never
    // be acknowledged, and the receiver acknowledges no end without data unless the file
    // was announced empty.
    const int64_t chunksSent = read > 0 ? file->nextChunk : file->nextChunk - 1;
    if (file->size <= 0 || chunksSent >= file->chunkCount)
        return false;
    file->chunksUnacked = std::max<int64_t>(0, file->chunksUnacked - (file->chunkCount - chunksSent));
    file->chunkCount = chunksSent;
    return file->chunksUnacked == 0;
}

// The digest must precede the end of a file; whether the partner wants it is known once it
// has said anything at all (an announcement comes first). A partner that stays silent is
// taken for a plain one after a while, so that a one-packet file is not held for ever.
bool FTSender::holdsEndForPartner(const FileManager *file)
{
    if (!(extensions.offeredFeatures() & FTExtensions::Verify) || extensions.isPartnerKnown())
        return false;
    if (file->nextChunk + 1 < file->chunkCount)
        return false;
    return clock.now() - announcedTime < PartnerWaitLimit;
}

// Whether the receiver holds part of a file is known once it announced: its offers come
// before its announcement. A partner that stays silent is taken for a plain one after a
// while, as for the end of a file.
bool FTSender::holdsStartForPartner()
{
    if (!(extensions.offeredFeatures() & FTExtensions::Resume) || extensions.isPartnerKnown())
        return false;
    return clock.now() - announcedTime < PartnerWaitLimit;
}

// Offers count only before the receiver's announcement, each name once, and only from a
// side this one offered to resume with. Which file they fit is settled when it is taken.
void FTSender::takeOffer(const FTPacket &packet)
{
    if (!(extensions.offeredFeatures() & FTExtensions::Resume) || extensions.hasPartnerAnnounced()
        || offers.size() >= FTExtensions::MaxPartialOffers)
        return;
    PartialOffer offer;
    if (!packet.data || packet.dataLength != offer.digest.size() || packet.position > static_cast<uint64_t>(INT64_MAX)
        || packet.name.size() > FTExtensions::MaxOfferedNameBytes)
        return;
    std::copy(packet.data, packet.data + packet.dataLength, offer.digest.begin());
    offer.length = static_cast<int64_t>(packet.position);
    std::string name = packet.name;
    std::replace(name.begin(), name.end(), '/', '\\');
    offers.emplace(std::move(name), offer);
}

// The file goes on after the bytes the receiver holds when they are this file's own first
// bytes, byte for byte by their digest, and end at a chunk boundary or at the file's end.
// Anything else is sent from the start.
void FTSender::continueOffered(FileManager *file)
{
    const auto found = offers.find(file->relativePath);
    if (found == offers.end())
        return;
    const PartialOffer offer = found->second;
    offers.erase(found);
    if (!extensions.isAgreed(FTExtensions::Resume) || offer.length <= 0 || offer.length > file->size
        || (offer.length % file->chunkSize != 0 && offer.length != file->size))
        return;
    // The digest of the whole file starts with the held bytes; without verification a
    // digest of them alone does.
    FileDigest own;
    FileDigest &prefix = file->digest ? *file->digest : own;
    if (!prefix.catchUp(offer.length, file->localPath) || prefix.value() != offer.digest) {
        prefix.reset();
        return;
    }
    file->continuedFrom = offer.length;
    file->headerDue = true;
    file->nextChunk = (offer.length + file->chunkSize - 1) / file->chunkSize;
    file->chunksUnacked = file->chunkCount - file->nextChunk;
    // The bar starts where the receiver stands; position stays where the file was read,
    // so that the first chunk is read from its place.
    file->ackedPosition = offer.length;
}

int FTSender::sendDigest(FileManager *file)
{
    if (!file->digest || file->digest->length() < 0 || !extensions.isAgreed(FTExtensions::Verify))
        return 0;
    const FileDigest::Value value = file->digest->value();
    FTPacket &packet = digestPacket;
    packet.reset();
    packet.type = FTPacket::FileDigest;
    packet.fileID = file->fileID;
    packet.position = static_cast<uint64_t>(file->digest->length());
    packet.data = reinterpret_cast<const char *>(value.data());
    packet.dataLength = static_cast<uint32_t>(value.size());
    file->digestSent = true;
    return sendPacket(packet);
}

int FTSender::receivePump()
{
    if (finishedReceived || (cancelRequested && cancelAcknowledged))
        return 0;
    const char *message = nullptr;
    const int length = communicator->receiveMessage(inputBuffer, message, false);
    if (length < 1)
        return length;
    std::lock_guard<SpinLock> guard(lock);
    lastHeardTime = clock.now();
    FTPacket &packet = controlPacket;
    packet.decode(message, static_cast<size_t>(length));
    if (extensions.note(packet))
        return length;
    switch (packet.type) {
    case FTPacket::Cancel:
        sendControl(FTPacket::CancelAcknowledgement);
        cancelRequested = true;
        cancelAcknowledged = true;
        listener->sendingCanceled(false);
        break;
    case FTPacket::CancelAcknowledgement:
        cancelAcknowledged = true;
        break;
    case FTPacket::Finished:
        finishedReceived = true;
        listener->sendingCompleted(0);
        break;
    case FTPacket::Error:
        if (FileManager *file = findFile(packet.fileID); file && !file->failed)
            failFile(file, false, packet.errorType);
        break;
    case FTPacket::Pause:
    case FTPacket::Resume:
        if (packet.fileID == FTPacket::AllFiles) {
            pausedAllByPeer = packet.type == FTPacket::Pause;
            listener->sendingPaused(false, pausedAllByPeer);
        } else {
            pauseFile(packet.fileID, packet.type == FTPacket::Pause, false);
        }
        break;
    case FTPacket::Acknowledgement:
        handleAcknowledgement(packet.fileID, static_cast<int64_t>(packet.position));
        break;
    case FTPacket::PartialOffer:
        takeOffer(packet);
        break;
    default:
        break;
    }
    return length;
}

void FTSender::handleAcknowledgement(uint64_t fileID, int64_t position)
{
    FileManager *file = ackFile && ackFile->fileID == fileID ? ackFile : findFile(fileID);
    if (!file)
        return;
    // Only what was sent and is still awaited counts: a failed file's packets already
    // left the window, and a stray acknowledgement must not open it further.
    if (file->failed || (file->continuedFrom < file->size ? file->packetsInFlight == 0 : !file->endSent))
        return;
    ackFile = file;
    file->acknowledge(position);
    listener->sendingProgress(fileID, position, file->chunkSize);
    if (file->packetsInFlight > 0) {
        --file->packetsInFlight;
        if (unackedDataPackets > 0)
            --unackedDataPackets;
    }
    if (file->allAcknowledged)
        completeFile(file);
}

void FTSender::forget(FileManager *file)
{
    if (currentFile == file)
        currentFile = nullptr;
    if (ackFile == file)
        ackFile = nullptr;
    removeFrom(resumeQueue, file);
    removeFrom(pausedFiles, file);
    unackedDataPackets -= static_cast<uint32_t>(std::min<int64_t>(file->packetsInFlight, unackedDataPackets));
    file->packetsInFlight = 0;
}

// A failed file is out of every queue and the window at once, so it can neither be
// announced again nor hold back the rest; it stays in activeFiles for its frame row.
void FTSender::failFile(FileManager *file, bool byLocal, uint8_t errorType)
{
    ++filesFailed; // each file fails once: no caller passes a file this engine failed before
    file->failed = true;
    file->close();
    forget(file);
    listener->sendingError(file->fileID, byLocal, errorType);
}

void FTSender::completeFile(FileManager *file)
{
    file->close();
    // The receiver acknowledges the last chunk of a file it checked only once it matched; a
    // file that ended early completes without that word.
    file->verified = file->digestSent && file->allAcknowledged;
    ++filesCompleted;
    const uint64_t fileID = file->fileID;
    forget(file);
    listener->sendingCompleted(fileID);
    // The frame may still read the completed file's counters: it lives on with the engine.
    const auto owner = std::find_if(activeFiles.begin(), activeFiles.end(),
                                    [file](const std::unique_ptr<FileManager> &f) { return f.get() == file; });
    finishedFiles.push_back(std::move(*owner));
    activeFiles.erase(owner);
}

void FTSender::pauseAll(bool paused)
{
    if (pausedAllByLocal == paused)
        return;
    pausedAllByLocal = paused;
    if (!isCancelling())
        sendControl(paused ? FTPacket::Pause : FTPacket::Resume, FTPacket::AllFiles);
    listener->sendingPaused(true, paused);
}

void FTSender::pauseFile(uint64_t fileID, bool paused, bool byLocal)
{
    FileManager *file = findFile(fileID);
    if (!file || file->failed)
        return;
    (byLocal ? file->pausedByLocal : file->pausedByPeer) = paused;
    listener->sendingPaused(fileID, byLocal, paused);
    if (byLocal && !isCancelling())
        sendControl(paused ? FTPacket::Pause : FTPacket::Resume, fileID);
    if (paused) {
        if (!contains(pausedFiles, file))
            pausedFiles.push_back(file);
        removeFrom(resumeQueue, file);
        return;
    }
    if (file->pausedByLocal || file->pausedByPeer)
        return;
    removeFrom(pausedFiles, file);
    // The file being sent was never left, and a file whose end went out has nothing to
    // continue: neither is announced again.
    if (file != currentFile && !file->endSent && !contains(resumeQueue, file))
        resumeQueue.push_back(file);
}

void FTSender::cancel()
{
    if (finishedReceived || cancelRequested)
        return;
    cancelRequested = true;
    sendControl(FTPacket::Cancel);
    listener->sendingCanceled(true);
}
