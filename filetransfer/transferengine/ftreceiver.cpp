// SPDX-License-Identifier: MIT
#include "ftreceiver.h"

#include "filemanager.h"
#include "ifiletransfercommunicator.h"
#include "ifiletransfermanagerlistener.h"

#include <lib_qelvan/filesystem.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

bool isSymLink(const std::string &libraryPath)
{
    return QFileInfo(QFile::decodeName(qelvan::fs::toSystemPath(libraryPath).c_str())).isSymLink();
}

} // namespace

FTReceiver::FTReceiver(IFileTransferCommunicator *communicator, IFileTransferManagerListener *listener)
    : communicator(communicator)
    , listener(listener)
{
    acknowledgementPacket.type = FTPacket::Acknowledgement;
}

FTReceiver::~FTReceiver()
{
    completions.waitUntilIdle();
    for (const auto &file : files)
        file->close();
}

void FTReceiver::start(const std::string &targetPath, bool targetIsFolder, AcceptedRequest request)
{
    accepted = std::move(request);
    this->targetPath = targetPath;
    std::replace(this->targetPath.begin(), this->targetPath.end(), '/', '\\');
    if (targetIsFolder && (this->targetPath.empty() || this->targetPath.back() != '\\'))
        this->targetPath.push_back('\\');
}

bool FTReceiver::isSafeName(const std::string &name)
{
    if (name.empty() || name.front() == '\\')
        return false;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')
        return false;
    size_t from = 0;
    for (;;) {
        const size_t slash = name.find('\\', from);
        const std::string part = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (std::any_of(part.begin(), part.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
            return false;
        if (slash == std::string::npos)
            return true;
        from = slash + 1;
    }
}

void FTReceiver::send(const FTPacket &packet)
{
    // Nothing goes ahead of the announcement.
    if (packet.type != FTPacket::Announcement && packet.type != FTPacket::PartialOffer)
        announce(true);
    outputBuffer.clear();
    packet.encode(outputBuffer);
    communicator->send(outputBuffer.data(), outputBuffer.size(), true);
}

void FTReceiver::sendControl(uint8_t type, uint64_t fileID, uint8_t errorType)
{
    workingPacket.reset();
    workingPacket.type = type;
    workingPacket.fileID = fileID;
    workingPacket.errorType = errorType;
    send(workingPacket);
}

// Goes out before anything else this side sends, so that the sender hears it before any
// acknowledgement and can tell an announcing partner from a plain one. With partial files
// to offer it waits for the sender's first word (now: no longer): the offers go only to a
// sender that agreed, and all of them before the announcement, so that a sender holding
// the announcement holds every offer.
void FTReceiver::announce(bool now)
{
    if (!now && !recordedPartials.empty() && !extensions.isPartnerKnown())
        return;
    if (!extensions.takeAnnouncement(announcementPacket))
        return;
    if (extensions.isAgreed(FTExtensions::Resume))
        offerPartials();
    recordedPartials.clear();
    send(announcementPacket);
}

// Each recorded file the request may carry, if it is still a plain file of this side's:
// a ".part" file from its start up to a whole number of the sender's chunks (or to the
// listed size), else the completed file at its listed size.
void FTReceiver::offerPartials()
{
    const bool inFolder = !targetPath.empty() && targetPath.back() == '\\';
    for (const std::string &name : recordedPartials) {
        if (offeredPartials.size() >= FTExtensions::MaxPartialOffers)
            break;
        if (name.size() > FTExtensions::MaxOfferedNameBytes)
            continue;
        if (offeredPartials.count(name) || !isSafeName(name) || !accepted.mayAdmit(name)
            || (inFolder && !staysInside(name)))
            continue;
        const std::string local = inFolder ? targetPath + name : targetPath;
        const int64_t listed = accepted.listedSize(name);
        OfferedPartial held;
        std::string holder = local + ".part";
        if (qelvan::fs::entryAttributes(holder) & qelvan::fs::PlainFile) {
            held.length = qelvan::fs::size(holder);
            if (listed >= 0 && held.length > listed)
                continue;
            if (held.length != listed)
                held.length -= held.length % FileManager::ChunkSize;
        } else if (qelvan::fs::entryAttributes(local) & qelvan::fs::PlainFile) {
            holder = local;
            held.whole = true;
            held.length = qelvan::fs::size(local);
            if (listed >= 0 && held.length != listed)
                continue;
        } else {
            continue;
        }
        FileDigest::Value value;
        if (held.length <= 0 || !FileDigest::ofFile(holder, held.length, value))
            continue;
        offerPacket.reset();
        offerPacket.type = FTPacket::PartialOffer;
        offerPacket.size = static_cast<uint64_t>(std::max<int64_t>(listed, 0));
        offerPacket.name = name;
        offerPacket.position = static_cast<uint64_t>(held.length);
        offerPacket.data = reinterpret_cast<const char *>(value.data());
        offerPacket.dataLength = static_cast<uint32_t>(value.size());
        send(offerPacket);
        offeredPartials.emplace(name, held);
        offeredNames.insert(name);
    }
}

int FTReceiver::receivePump()
{
    if (finished || (cancelRequested && cancelAcknowledged))
        return 0;
    std::lock_guard<SpinLock> guard(lock);
    announce(false);
    const bool reported = reportCompletions(false);
    if (finishPending && completions.isIdle()) {
        finishTransfer();
        return 1;
    }
    const char *message = nullptr;
    const int length = communicator->receiveMessage(inputBuffer, message, true);
    if (length < 1) {
        if (reported)
            return 1;
        if (completions.isIdle())
            return length;
        // Nothing to read while files are being completed: a short wait for them, and the
        // pump counts as busy so that its caller comes back without idling.
        completions.waitForResults(CompletionPollMs);
        return 1;
    }
    // The data are written from where the connection received them.
    workingPacket.decode(message, static_cast<size_t>(length));
    handle(workingPacket);
    return length;
}

FileManager *FTReceiver::findFile(uint64_t fileID) const
{
    if (currentFile && currentFile->fileID == fileID)
        return currentFile;
    for (const auto &file : files) {
        if (file->fileID == fileID)
            return file.get();
    }
    return nullptr;
}

FileManager *FTReceiver::createFile(const FTPacket &packet)
{
    FileInfo info;
    info.fileID = packet.fileID;
    info.kind = packet.kind;
    info.size = static_cast<int64_t>(packet.size);
    info.attributes = packet.attributes;
    info.modifiedTime = static_cast<int64_t>(packet.modifiedTime);
    info.relativePath = packet.name;
    std::replace(info.relativePath.begin(), info.relativePath.end(), '/', '\\');
    if (targetPath.empty() || targetPath.back() != '\\') {
        info.localPath = targetPath;
    } else if (isSafeName(info.relativePath)) {
        info.localPath = targetPath + info.relativePath;
    }
    // else: the name would leave the folder. No path at all, so it cannot be opened.
    files.push_back(std::make_unique<FileManager>(info));
    return files.back().get();
}

// A link already inside the target folder could lead a write elsewhere: every folder
// on the way and the ".part" name must be real entries (or not exist yet). Files of one
// folder follow each other, so the folder last found clean is not checked again.
bool FTReceiver::staysInside(const std::string &relative)
{
    const size_t last = relative.rfind('\\');
    const std::string folder = last == std::string::npos ? std::string() : relative.substr(0, last);
    if (folder != checkedFolder) {
        for (size_t slash = relative.find('\\'); slash != std::string::npos && slash <= last;
             slash = relative.find('\\', slash + 1)) {
            if (isSymLink(targetPath + relative.substr(0, slash)))
                return false;
        }
        checkedFolder = folder;
    }
    return !isSymLink(targetPath + relative + ".part");
}

// The user was asked about replacing the names the request listed (or the one file saved
// under a chosen name); any other name must not take the place of an existing entry.
bool FTReceiver::wouldReplaceUnasked(const FileManager *file) const
{
    const bool inFolder = !targetPath.empty() && targetPath.back() == '\\';
    // This partner's own file from before is no stranger's.
    if (!inFolder || accepted.isListed(file->relativePath) || offeredNames.count(file->relativePath) > 0)
        return false;
    return qelvan::fs::entryAttributes(file->localPath) != 0 || qelvan::fs::entryAttributes(file->localPath + ".part") != 0;
}

bool FTReceiver::openAnnounced(FileManager *file, int64_t continueFrom)
{
    if (file->localPath.empty())
        return false;
    const bool inFolder = !targetPath.empty() && targetPath.back() == '\\';
    if (inFolder && !staysInside(file->relativePath))
        return false;
    if (wouldReplaceUnasked(file))
        return false;
    // Another file open under the same name would be truncated under its writer.
    size_t open = 0;
    for (const auto &other : files) {
        if (other.get() != file && other->isOpen() && other->localPath == file->localPath)
            return false;
        open += other->isOpen() ? 1 : 0;
    }
    // One still being completed under the same name is done before this one replaces it.
    if (completions.isPending(file->localPath))
        reportCompletions(true);
    if (open >= MaxOpenFiles)
        return false;
    if (continueFrom >= 0)
        return file->continuePart(continueFrom);
    return file->open(FileManager::OpenMode::Create, true);
}

// A write that cannot be made (disk full, I/O error, quota), or content that does not match
// its digest, fails the file for good. What was written of it is no file anyone can use
// and only takes room from the next ones.
void FTReceiver::failWrite(FileManager *file, uint8_t errorType)
{
    file->remove();
    file->failed = true;
    failLocally(file->fileID, errorType);
}

// This side gives the file up: the sender is told unless the transfer is being cancelled.
void FTReceiver::failLocally(uint64_t fileID, uint8_t errorType)
{
    if (!isCancelling())
        sendControl(FTPacket::Error, fileID, errorType);
    listener->receivingError(fileID, true, errorType);
}

// Only a partner that agreed sends digests; one of another size is not taken, and its
// file then completes unverified. A file whose first packet also ends it has its digest
// sent ahead of its header: that one digest waits for it.
void FTReceiver::takeDigest(const FTPacket &packet)
{
    if (!extensions.isAgreed(FTExtensions::Verify))
        return;
    ExpectedDigest expected;
    if (!packet.data || packet.dataLength != expected.value.size())
        return;
    std::copy(packet.data, packet.data + packet.dataLength, expected.value.begin());
    expected.fileID = packet.fileID;
    expected.length = static_cast<int64_t>(packet.position);
    expected.present = true;
    digestAhead = expected;
    if (FileManager *file = findFile(packet.fileID))
        applyDigestAhead(file);
}

void FTReceiver::applyDigestAhead(FileManager *file)
{
    if (!digestAhead.present || digestAhead.fileID != file->fileID)
        return;
    digestAhead.present = false;
    if (file->failed)
        return;
    file->expectedDigest = digestAhead.value;
    file->expectedLength = digestAhead.length;
    file->hasExpectedDigest = true;
}

// A file with no digest announced completes as before, unmarked.
bool FTReceiver::contentMatches(FileManager *file) const
{
    if (!file->hasExpectedDigest)
        return true;
    const bool matches = file->digest && file->digest->length() == file->position
                         && file->expectedLength == file->position && file->digest->value() == file->expectedDigest;
    file->verified = matches;
    return matches;
}

// Completed files are reported from here only, on the connection thread, in order. A
// file whose data or name could not be made final fails alone, keeping its ".part" file.
bool FTReceiver::reportCompletions(bool wait)
{
    if (wait)
        completions.waitUntilIdle();
    std::vector<CompletionWorker::Result> results = completions.takeResults();
    for (CompletionWorker::Result &result : results) {
        const uint64_t fileID = result.file->fileID;
        finishedFiles.push_back(std::move(result.file));
        if (result.completed) {
            ++filesCompleted;
            listener->receivingCompleted(fileID);
            continue;
        }
        finishedFiles.back()->failed = true;
        failLocally(fileID);
    }
    return !results.empty();
}

// The transfer is finished for the sender only once every file has its final name.
void FTReceiver::finishTransfer()
{
    finishPending = false;
    finished = true;
    // Reported before the answer leaves: the sender may close as soon as it has it, and
    // this side must have ended by then, not take the closing for the partner leaving.
    listener->receivingCompleted(0);
    if (!isCancelling())
        sendControl(FTPacket::Finished);
}

// A file first announced with the resume flag continues what this side offered of it, from
// exactly the offered length and once; no other ".part" file is appended to on a peer's
// word. Null when the request does not admit the file; a file that cannot be continued
// is returned unopened, and its header fails it.
FileManager *FTReceiver::continueOffered(const FTPacket &packet, const std::string &name)
{
    const auto offer = offeredPartials.find(name);
    const bool offered = offer != offeredPartials.end() && packet.position == static_cast<uint64_t>(offer->second.length);
    OfferedPartial held;
    if (offered) {
        held = offer->second;
        offeredPartials.erase(offer);
    }
    if (!accepted.admit(name, packet.size))
        return nullptr;
    FileManager *file = createFile(packet);
    // A whole file only has its end confirmed; a ".part" is never cut by a smaller size.
    if (!offered || packet.size < packet.position
        || (held.whole && (packet.position != packet.size || (packet.type & FTPacket::Data))))
        return file;
    file->continuedFrom = held.length;
    if (held.whole) {
        file->heldWhole = (qelvan::fs::entryAttributes(file->localPath) & qelvan::fs::PlainFile)
                          && qelvan::fs::size(file->localPath) == held.length;
        file->position = held.length;
    } else {
        openAnnounced(file, held.length);
    }
    file->failed = false;
    return file;
}

// Nothing was written: the file stands under its name as it was offered.
void FTReceiver::completeHeldWhole(FileManager *file)
{
    if (currentFile == file)
        currentFile = nullptr;
    const auto owner = std::find_if(files.begin(), files.end(),
                                    [file](const std::unique_ptr<FileManager> &f) { return f.get() == file; });
    finishedFiles.push_back(std::move(*owner));
    files.erase(owner);
    ++filesCompleted;
    listener->receivingCompleted(file->fileID);
}

void FTReceiver::completeFile(FileManager *file)
{
    if (currentFile == file)
        currentFile = nullptr;
    const auto owner = std::find_if(files.begin(), files.end(),
                                    [file](const std::unique_ptr<FileManager> &f) { return f.get() == file; });
    std::unique_ptr<FileManager> taken = std::move(*owner);
    files.erase(owner);
    completions.add(std::move(taken));
}

void FTReceiver::handle(const FTPacket &packet)
{
    const bool announcement = extensions.note(packet);
    announce(false);
    if (announcement)
        return;
    switch (packet.type) {
    case FTPacket::Cancel:
        handleCancel();
        return;
    case FTPacket::CancelAcknowledgement:
        handleCancelAcknowledgement();
        return;
    case FTPacket::KeepAlive:
        if (!isCancelling())
            sendControl(FTPacket::KeepAliveReply);
        return;
    case FTPacket::Finished:
        handleFinished();
        return;
    case FTPacket::FileDigest:
        takeDigest(packet);
        return;
    case FTPacket::Pause:
        handlePause(packet);
        return;
    case FTPacket::Error:
        handlePeerError(packet);
        return;
    default:
        break;
    }
    // Types the sender never sends to a receiver are ignored.
    if (FTPacket::isFileType(packet.type))
        handleFilePacket(packet);
}

void FTReceiver::handleCancel()
{
    // Files already written to their end are completed, as before the cancel came.
    reportCompletions(true);
    if (!cancelAcknowledged)
        sendControl(FTPacket::CancelAcknowledgement);
    cancelRequested = true;
    cancelAcknowledged = true;
    listener->receivingCanceled(false);
}

void FTReceiver::handleCancelAcknowledgement()
{
    // The pump stops here: what is left to complete is reported now.
    reportCompletions(true);
    cancelAcknowledged = true;
}

void FTReceiver::handleFinished()
{
    reportCompletions(false);
    if (completions.isIdle())
        finishTransfer();
    else
        finishPending = true;
}

void FTReceiver::handlePause(const FTPacket &packet)
{
    if (packet.fileID == FTPacket::AllFiles) {
        notePeerPausedAll(true);
        return;
    }
    FileManager *file = findFile(packet.fileID);
    if (!file)
        return;
    currentFile = file;
    notePeerPaused(file, true);
}

void FTReceiver::handlePeerError(const FTPacket &packet)
{
    FileManager *file = findFile(packet.fileID);
    if (!file) {
        // A file the sender could not even start (its name cannot be sent, it could not be
        // opened) fails here too, so that this side does not wait for it.
        if (!isCancelling())
            listener->receivingError(packet.fileID, false, packet.errorType);
        return;
    }
    currentFile = file;
    if (file->failed)
        return;
    file->failed = true;
    file->remove();
    listener->receivingError(file->fileID, false, IFileTransferManagerListener::AccessFailed);
}

void FTReceiver::notePeerPausedAll(bool paused)
{
    pausedAllByPeer = paused;
    listener->receivingPaused(false, pausedAllByPeer);
}

void FTReceiver::notePeerPaused(FileManager *file, bool paused)
{
    file->pausedByPeer = paused;
    listener->receivingPaused(file->fileID, false, file->pausedByPeer);
}

// Header, data and end of file, in this order, as the flags of one packet combine them.
void FTReceiver::handleFilePacket(const FTPacket &packet)
{
    const uint8_t type = packet.type;
    const bool resumeFlag = type & FTPacket::ResumeFlag;
    if (resumeFlag && packet.fileID == FTPacket::AllFiles) {
        notePeerPausedAll(false);
        return;
    }
    FileManager *file = findFile(packet.fileID);
    if (!file && (type & FTPacket::Header))
        file = admitFile(packet);
    if (!file)
        return;
    currentFile = file;
    if (resumeFlag)
        notePeerPaused(file, false);
    // A failed file is never written again.
    if (file->failed)
        return;
    if ((type & FTPacket::Header) && !startFile(file, resumeFlag))
        return;
    if ((type & FTPacket::Data) && !writeChunk(file, packet))
        return;
    const bool ends = type & FTPacket::EndOfFile;
    // The chunk that ends a file is acknowledged only once its content matched: the
    // sender counts the file complete when this side does.
    if (ends && !contentMatches(file)) {
        failWrite(file, IFileTransferManagerListener::ContentMismatch);
        return;
    }
    if (type & FTPacket::Data) {
        acknowledge(file->fileID, packet.position);
        listener->receivingProgress(file->fileID, static_cast<int64_t>(packet.position), packet.dataLength);
    }
    if (ends) {
        // An end without data is acknowledged when nothing was left to send: an empty
        // file, or one this side held already.
        if (file->continuedFrom >= file->size && !(type & FTPacket::Data))
            acknowledge(file->fileID, packet.position);
        if (file->heldWhole)
            completeHeldWhole(file);
        else
            completeFile(file);
    }
}

// A header for a file not seen yet: made only when the user accepted its name and size.
FileManager *FTReceiver::admitFile(const FTPacket &packet)
{
    std::string name = packet.name;
    std::replace(name.begin(), name.end(), '/', '\\');
    FileManager *file = nullptr;
    if (packet.type & FTPacket::ResumeFlag)
        file = continueOffered(packet, name);
    else if (accepted.admit(name, packet.size))
        file = createFile(packet);
    if (!file) {
        // Nothing is made for it, and its data find no file.
        failLocally(packet.fileID);
        return nullptr;
    }
    applyDigestAhead(file);
    return file;
}

bool FTReceiver::startFile(FileManager *file, bool resumeFlag)
{
    // An open file is never reopened: that would truncate what was written. A file
    // continued after a pause is open here. A ".part" this engine did not open may be
    // anyone's: it is never appended to on a peer's word.
    if (!file->isOpen() && !file->heldWhole && (resumeFlag || !openAnnounced(file))) {
        file->failed = true;
        failLocally(file->fileID);
        return false;
    }
    if (!file->digest && extensions.isAgreed(FTExtensions::Verify)) {
        // A partial file opened for appending is hashed from its start.
        file->digest = std::make_unique<FileDigest>();
        file->digest->catchUp(file->position, file->heldWhole ? file->localPath : file->partPath);
    }
    listener->receivingStarted(file);
    return true;
}

bool FTReceiver::writeChunk(FileManager *file, const FTPacket &packet)
{
    // A data block cut short by the message is no chunk to write.
    if ((packet.dataLength != 0 && !packet.data)
        || !file->writeAt(static_cast<int64_t>(packet.position), packet.data, packet.dataLength)) {
        failWrite(file);
        return false;
    }
    if (file->digest)
        file->digest->add(static_cast<int64_t>(packet.position), packet.data, packet.dataLength, file->partPath);
    return true;
}

void FTReceiver::acknowledge(uint64_t fileID, uint64_t position)
{
    if (isCancelling())
        return;
    acknowledgementPacket.fileID = fileID;
    acknowledgementPacket.position = position;
    send(acknowledgementPacket);
}

void FTReceiver::pauseAll(bool paused)
{
    if (pausedAllByLocal == paused)
        return;
    pausedAllByLocal = paused;
    if (!isCancelling())
        sendControl(paused ? FTPacket::Pause : FTPacket::Resume, FTPacket::AllFiles);
    listener->receivingPaused(true, paused);
}

void FTReceiver::pauseFile(uint64_t fileID, bool paused)
{
    FileManager *file = nullptr;
    for (const auto &f : files) {
        if (f->fileID == fileID)
            file = f.get();
    }
    if (!file)
        return;
    file->pausedByLocal = paused;
    if (!isCancelling())
        sendControl(paused ? FTPacket::Pause : FTPacket::Resume, fileID);
    listener->receivingPaused(fileID, true, paused);
}

void FTReceiver::cancel()
{
    if (finished || cancelRequested || cancelAcknowledged)
        return;
    std::lock_guard<SpinLock> guard(lock);
    reportCompletions(true);
    cancelRequested = true;
    sendControl(FTPacket::Cancel);
    listener->receivingCanceled(true);
}
