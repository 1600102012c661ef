// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class FileManager;

// What the engines report to their session, on the connection thread. A fileID of 0 in
// a completed report means the whole transfer finished. byLocal tells whether this side
// or the peer caused the event.
class IFileTransferManagerListener
{
public:
    virtual ~IFileTransferManagerListener() = default;

    // The errorType of an error packet and of the error reports. Plain engines send only
    // AccessFailed.
    enum ErrorType : uint8_t {
        // The file could not be opened, read or written.
        AccessFailed = 0,
        // Reported locally when the entry could not be sent at all (a name holding "\", a
        // linked folder, a device); the peer is sent AccessFailed.
        UnsendableEntry = 1,
        // On the wire too: a received file's content did not match the digest its sender
        // announced. Only partners that agreed to verification send or get it.
        ContentMismatch = 2,
    };

    // The pointer stays valid until the file completes or the engine is destroyed.
    virtual void sendingStarted(FileManager *fileManager) = 0;
    // bytesTransferred is always the chunk size, the last shorter chunk included.
    virtual void sendingProgress(uint64_t fileID, int64_t seekPos, int64_t bytesTransferred) = 0;
    virtual void sendingCompleted(uint64_t fileID) = 0;
    virtual void sendingCanceled(bool byLocal) = 0;
    virtual void sendingPaused(bool byLocal, bool paused) = 0;
    virtual void sendingPaused(uint64_t fileID, bool byLocal, bool paused) = 0;
    virtual void sendingError(uint64_t fileID, bool byLocal, uint8_t errorType) = 0;

    virtual void receivingStarted(FileManager *fileManager) = 0;
    virtual void receivingProgress(uint64_t fileID, int64_t seekPos, int64_t bytesTransferred) = 0;
    virtual void receivingCompleted(uint64_t fileID) = 0;
    virtual void receivingCanceled(bool byLocal) = 0;
    virtual void receivingPaused(bool byLocal, bool paused) = 0;
    virtual void receivingPaused(uint64_t fileID, bool byLocal, bool paused) = 0;
    virtual void receivingError(uint64_t fileID, bool byLocal, uint8_t errorType) = 0;
};
