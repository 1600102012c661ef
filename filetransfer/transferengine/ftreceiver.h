// SPDX-License-Identifier: MIT
#pragma once

#include "acceptedrequest.h"
#include "completionworker.h"
#include "filedigest.h"
#include "ftextensions.h"
#include "ftpacket.h"
#include "ifiletransfermanagerlistener.h"
#include "spinlock.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class FileManager;
class IFileTransferCommunicator;

// The receiving engine. It writes each announced file as a ".part" file at the positions
// the packets give and acknowledges every chunk written. A complete file goes to the
// completion worker, which syncs it, renames it and restores its time and attributes;
// its completion is reported from the pump once that is done. Otherwise no thread of its
// own: the connection thread pumps it, and every listener call is made there.
class FTReceiver final
{
public:
    FTReceiver(IFileTransferCommunicator *communicator, IFileTransferManagerListener *listener);
    // Files not completed stay on disk under their ".part" names; files written to their
    // end are still finished.
    ~FTReceiver();
    FTReceiver(const FTReceiver &) = delete;
    FTReceiver &operator=(const FTReceiver &) = delete;

    // Files open at once; the peer's further files fail until one is done.
    static constexpr size_t MaxOpenFiles = 16;

    // targetPath is a folder, or with one file saved under a chosen name that file's path.
    // Only files that accepted admits are written.
    void start(const std::string &targetPath, bool targetIsFolder, AcceptedRequest accepted = AcceptedRequest());
    // Before the first pump: the extension features this engine announces (none: it sends
    // only the plain packets).
    void offerExtensions(uint64_t features) { extensions.offer(features); }
    bool isAgreed(FTExtensions::Feature feature) const { return extensions.isAgreed(feature); }
    // Before the first pump: the names below the target recorded as this partner's own from
    // an earlier transfer. Once the partner agreed to resume, each one this request may
    // carry and that is still there is offered for the sender to continue.
    void holdPartials(std::vector<std::string> recordedNames) { recordedPartials = std::move(recordedNames); }
    // Handles at most one waiting message and reports the files completed meanwhile. The
    // message's length; 1 when none was read but files were or are being completed;
    // below 1 when there was nothing to do.
    int receivePump();
    void pauseAll(bool paused);
    void pauseFile(uint64_t fileID, bool paused);
    void cancel();

    // Read by the connection thread's owner while it waits to close the connection.
    bool isCancelRequested() const { return cancelRequested.load(); }
    bool isCancelAcknowledged() const { return cancelAcknowledged.load(); }
    bool isFinished() const { return finished; }

    // Whether a name from the peer may be written below the target folder: relative,
    // no empty, "." or ".." component, no drive, no control character. "\" separates.
    static bool isSafeName(const std::string &name);

private:
    static constexpr int CompletionPollMs = 2;

    void handle(const FTPacket &packet);
    void handleCancel();
    void handleCancelAcknowledgement();
    void handleFinished();
    void handlePause(const FTPacket &packet);
    void handlePeerError(const FTPacket &packet);
    void handleFilePacket(const FTPacket &packet);
    void notePeerPausedAll(bool paused);
    void notePeerPaused(FileManager *file, bool paused);
    FileManager *admitFile(const FTPacket &packet);
    // Opens the file a header announces; false when it failed.
    bool startFile(FileManager *file, bool resumeFlag);
    // Writes a data block; false when it failed.
    bool writeChunk(FileManager *file, const FTPacket &packet);
    void acknowledge(uint64_t fileID, uint64_t position);
    FileManager *findFile(uint64_t fileID) const;
    FileManager *createFile(const FTPacket &packet);
    // continueFrom >= 0: this side's own ".part" file is continued after that many bytes.
    bool openAnnounced(FileManager *file, int64_t continueFrom = -1);
    bool staysInside(const std::string &relative);
    bool isCancelling() const { return cancelRequested || cancelAcknowledged; }
    void send(const FTPacket &packet);
    void sendControl(uint8_t type, uint64_t fileID = 0,
                     uint8_t errorType = IFileTransferManagerListener::AccessFailed);
    void announce(bool now);
    void offerPartials();
    FileManager *continueOffered(const FTPacket &packet, const std::string &name);
    void completeHeldWhole(FileManager *file);
    void takeDigest(const FTPacket &packet);
    void applyDigestAhead(FileManager *file);
    bool contentMatches(FileManager *file) const;
    void failWrite(FileManager *file, uint8_t errorType = IFileTransferManagerListener::AccessFailed);
    void failLocally(uint64_t fileID, uint8_t errorType = IFileTransferManagerListener::AccessFailed);
    bool wouldReplaceUnasked(const FileManager *file) const;
    void completeFile(FileManager *file);
    // Reports the files the worker has finished; with wait, after it finished them all.
    // Whether there were any.
    bool reportCompletions(bool wait);
    void finishTransfer();

    IFileTransferCommunicator *communicator;
    IFileTransferManagerListener *listener;
    std::vector<char> outputBuffer;
    std::vector<char> inputBuffer;
    std::string targetPath;
    AcceptedRequest accepted;
    FTExtensions extensions;
    FTPacket announcementPacket;
    FTPacket offerPacket;
    std::vector<std::string> recordedPartials; // until the announcement went out
    struct OfferedPartial {
        int64_t length = 0;
        bool whole = false; // the file under its final name, not a ".part"
    };
    std::unordered_map<std::string, OfferedPartial> offeredPartials; // until continued
    std::unordered_set<std::string> offeredNames; // this partner's own files here
    struct ExpectedDigest {
        bool present = false;
        uint64_t fileID = 0;
        int64_t length = 0;
        FileDigest::Value value{};
    };
    ExpectedDigest digestAhead; // the last digest taken, until its file has it
    FTPacket acknowledgementPacket;
    FTPacket workingPacket;
    FileManager *currentFile = nullptr;
    SpinLock lock;
    bool pausedAllByLocal = false;
    bool pausedAllByPeer = false;
    std::atomic<bool> cancelRequested{false};
    std::atomic<bool> cancelAcknowledged{false};
    bool finished = false;
    bool finishPending = false; // the sender finished; files are still being completed
    uint32_t filesCompleted = 0;
    std::vector<std::unique_ptr<FileManager>> files;
    // Completed or failed at completion. The frame may still read their counters, so they
    // live as long as the engine.
    std::vector<std::unique_ptr<FileManager>> finishedFiles;
    CompletionWorker completions;
    std::string checkedFolder; // relative folder last found free of links
};
