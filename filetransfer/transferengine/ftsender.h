// SPDX-License-Identifier: MIT
#pragma once

#include "filedigest.h"
#include "fileinfo.h"
#include "ftextensions.h"
#include "ftpacket.h"
#include "spinlock.h"

#include <lib_qelvan/tickcounter.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class FileManager;
class IFileTransferCommunicator;
class IFileTransferManagerListener;

// The sending engine. It walks the files and folders it was started with, reads each file
// in chunks, keeps at most 101 data packets unacknowledged and reports every step to its
// listener. No thread of its own: the connection thread pumps it and passes commands on.
class FTSender final
{
public:
    static constexpr uint32_t Window = 100;
    static constexpr uint64_t KeepAliveInterval = 5000;
    // How long data may stay unacknowledged while the partner says nothing at all.
    static constexpr uint64_t DefaultSilenceLimit = 60000;
    // How long the end of a file waits to learn whether the partner announces extensions.
    static constexpr uint64_t PartnerWaitLimit = 2000;

    FTSender(IFileTransferCommunicator *communicator, IFileTransferManagerListener *listener,
             qelvan::TickCounter::TickSource tickSource = nullptr);
    ~FTSender();
    FTSender(const FTSender &) = delete;
    FTSender &operator=(const FTSender &) = delete;

    // Before the first pump: the extension features this engine announces (none: it sends
    // only the plain packets).
    void offerExtensions(uint64_t features) { extensions.offer(features); }
    bool isAgreed(FTExtensions::Feature feature) const { return extensions.isAgreed(feature); }
    void start(const std::vector<FileInfo> &entries);
    // Handles at most one waiting message; its length, or below 1 when none was read.
    int receivePump();
    // -1 runs one send step; n > 0 runs up to n steps and returns the bytes sent. A step
    // returns -1 when nothing is left to send.
    int sendPump(int steps);
    void pauseAll(bool paused);
    void pauseFile(uint64_t fileID, bool paused, bool byLocal);
    void cancel();

    // Read by the connection thread's owner while it waits to close the connection.
    bool isCancelRequested() const { return cancelRequested.load(); }
    bool isCancelAcknowledged() const { return cancelAcknowledged.load(); }
    bool isFinished() const { return finishedReceived; }
    uint32_t unacknowledgedCount() const { return unackedDataPackets; }
    void setSilenceLimit(uint64_t milliseconds) { silenceLimit = milliseconds; }
    // True once data was outstanding and the partner silent for the silence limit while
    // the transfer was not paused; the connection is then to be given up.
    bool isStalled() const { return stalled.load(); }

private:
    // A file waiting to be opened; unsendable when its name cannot be expressed as a
    // library path or it is no plain file.
    struct PendingFile {
        FileInfo info;
        bool unsendable = false;
    };

    int sendStep();
    // Makes the next file to send current, opening it; true when it continues after a pause.
    // Files that cannot be opened fail on the way, their error packets counted in sent.
    bool takeNextFile(int &sent);
    int openForSending(FileManager *file);
    // With no file to send: the end of the transfer once every file is settled; -1 when
    // nothing is left to do.
    int finishWhenSettled(int sent);
    int sendChunk(FileManager *file, bool resumed);
    void fillHead(FTPacket &packet, const FileManager *file, int64_t offset, bool resumed);
    // Marks the last chunk of a file; true when the file then awaits no acknowledgement.
    bool markEndOfFile(FTPacket &packet, FileManager *file, int read);
    FileManager *nextFile();
    void listFolder(FileInfo folder);
    FileManager *findFile(uint64_t fileID) const;
    bool isCancelling() const { return cancelRequested || cancelAcknowledged; }
    int sendPacket(const FTPacket &packet);
    // Sends a data packet whose data were read into packetBuffer behind its head.
    int sendInPlace(const FTPacket &packet, size_t head);
    int sendControl(uint8_t type, uint64_t fileID = 0);
    bool holdsEndForPartner(const FileManager *file);
    bool holdsStartForPartner();
    void takeOffer(const FTPacket &packet);
    void continueOffered(FileManager *file);
    int sendDigest(FileManager *file);
    void handleAcknowledgement(uint64_t fileID, int64_t position);
    void failFile(FileManager *file, bool byLocal, uint8_t errorType);
    void completeFile(FileManager *file);
    void forget(FileManager *file);
    bool everyFilePaused() const;
    void checkSilence(uint64_t now, bool paused);

    IFileTransferCommunicator *communicator;
    IFileTransferManagerListener *listener;
    uint32_t unackedDataPackets = 0;
    uint32_t window = Window;
    FileManager *ackFile = nullptr;
    FileManager *currentFile = nullptr;
    qelvan::TickCounter clock;
    uint64_t lastSendTime = 0;
    uint64_t lastHeardTime = 0;
    uint64_t silenceLimit = DefaultSilenceLimit;
    std::atomic<bool> stalled{false};
    bool pausedAllByLocal = false;
    bool pausedAllByPeer = false;
    std::atomic<bool> cancelRequested{false};
    std::atomic<bool> cancelAcknowledged{false};
    bool finishedSent = false;
    bool finishedReceived = false;
    uint64_t filesCompleted = 0;
    uint64_t filesFailed = 0;
    uint64_t filesTotal = 0;
    FTExtensions extensions;
    uint64_t announcedTime = 0;
    // The receiver's partial-file offers by name: the bytes it holds and their digest.
    struct PartialOffer {
        int64_t length = 0;
        FileDigest::Value digest{};
    };
    std::unordered_map<std::string, PartialOffer> offers;
    FTPacket dataPacket;
    FTPacket digestPacket;
    FTPacket controlPacket;
    std::vector<char> outputBuffer;
    std::vector<char> inputBuffer;
    std::vector<char> packetBuffer; // a data packet: its head, then the chunk read into place
    SpinLock lock;
    std::vector<std::unique_ptr<FileManager>> activeFiles;
    std::vector<std::unique_ptr<FileManager>> finishedFiles;
    std::deque<FileManager *> resumeQueue;
    std::vector<FileManager *> pausedFiles;
    uint64_t fileIDBase = 0;
    uint64_t fileSequence = 0;
    std::deque<PendingFile> fileQueue;
    std::deque<FileInfo> folderQueue;
    std::deque<FileInfo> subfolderQueue;
    std::vector<std::string> listing;
};
