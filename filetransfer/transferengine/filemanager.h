// SPDX-License-Identifier: MIT
#pragma once

#include "filedigest.h"
#include "fileinfo.h"

#include <lib_qelvan/file.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// One file in transfer: its description, the open file and the counters. Used by both
// engines and owned by the one that made it. The frame reads position and ackedPosition
// from the user-interface thread, hence atomics; everything else belongs to the
// connection thread.
class FileManager final : public FileInfo
{
public:
    enum class OpenMode { None, Read, Create, Append };

    static constexpr int64_t ChunkSize = 20480;
    // How far ahead of the chunk being read the disk is kept busy.
    static constexpr int64_t ReadAheadSpan = 4 << 20;
    // Received data go to the disk in steps of this size while the rest arrives, so that the
    // sync before a big file takes its name has little left to wait for.
    static constexpr int64_t WritebackStep = 8 << 20;

    explicit FileManager(const FileInfo &info);
    FileManager(const FileManager &) = delete;
    FileManager &operator=(const FileManager &) = delete;

    bool isOpen() const { return file.isOpen(); }

    // Sending.
    bool openForReading();
    // Bytes read into buffer (0 when the file holds nothing more), or -1 on failure.
    int readChunk(char *buffer, int64_t capacity);
    void acknowledge(int64_t position);

    // Receiving. mode is Create or Append; the data go to localPath + ".part".
    bool open(OpenMode mode, bool usePart);
    // Opens this side's own ".part" file to continue it after its first length bytes; what
    // it holds beyond them goes. False when it holds fewer.
    bool continuePart(int64_t length);
    bool writeAt(int64_t position, const char *data, int64_t length);
    void close();
    // For a file written to its end whose data were synced (dataSynced): closes it, moves
    // the ".part" file to its final name, then restores the modification time and
    // attributes. False when the data did not reach the disk or the name could not be
    // taken; the ".part" file then stays.
    bool finishReceived();
    // Closes and deletes the ".part" file. A final name is never deleted here: this
    // object may not have written it.
    void remove();

    qelvan::File file;
    std::string partPath;
    std::atomic<int64_t> position{0};
    std::atomic<int64_t> ackedPosition{0};
    int64_t nextChunk = 0;
    int64_t chunkCount = 0;
    int64_t chunksUnacked = 0;
    OpenMode openMode = OpenMode::None;
    bool failed = false;
    bool pausedByLocal = false;
    bool pausedByPeer = false;
    bool allAcknowledged = false;
    bool dataSynced = false;
    int64_t chunkSize = ChunkSize;

    // Sender bookkeeping: the end of the file has been sent, data packets sent and not
    // yet acknowledged, and an entry that must not be read (a name holding "\", a
    // linked folder, a device or pipe).
    bool endSent = false;
    int64_t packetsInFlight = 0;
    bool unsendable = false;
    // The partner held the first continuedFrom bytes already: the file goes on from there,
    // announced again with the resume flag (headerDue until that packet is sent).
    int64_t continuedFrom = 0;
    bool headerDue = false;
    // Receiver: the partner's whole file stood here under its final name already; nothing
    // is written, its end is only confirmed.
    bool heldWhole = false;

    // Verification, on a side that offers it: the digest of the content read or written
    // so far; on the receiver the digest the sender announced for the whole file.
    std::unique_ptr<FileDigest> digest;
    bool digestSent = false;
    bool hasExpectedDigest = false;
    FileDigest::Value expectedDigest{};
    int64_t expectedLength = 0;
    // The partner confirmed the content byte for byte. Read by the frame once the file
    // completed.
    std::atomic<bool> verified{false};

private:
    int64_t readAheadEnd = 0;  // end of the stretch last asked for
    int64_t writebackStart = 0; // where the data not yet handed to the disk begin
    void resetCounters();
    void restoreTimeAndAttributes();
    bool closeFile(bool flush);
};
