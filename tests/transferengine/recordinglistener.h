// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/ifiletransfermanagerlistener.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Keeps every engine report in order, for tests to inspect.
class RecordingListener final : public IFileTransferManagerListener
{
public:
    enum Kind { Started, Progress, Completed, Canceled, PausedAll, Paused, Error };
    struct Event {
        bool sending = false;
        Kind kind = Started;
        uint64_t fileID = 0;
        bool byLocal = false;
        bool paused = false;
        int64_t seekPos = 0;
        int64_t bytes = 0;
        std::string name; // relative path, for Started
    };

    void sendingStarted(FileManager *fileManager) override;
    void sendingProgress(uint64_t fileID, int64_t seekPos, int64_t bytesTransferred) override;
    void sendingCompleted(uint64_t fileID) override;
    void sendingCanceled(bool byLocal) override;
    void sendingPaused(bool byLocal, bool paused) override;
    void sendingPaused(uint64_t fileID, bool byLocal, bool paused) override;
    void sendingError(uint64_t fileID, bool byLocal, uint8_t errorType) override;
    void receivingStarted(FileManager *fileManager) override;
    void receivingProgress(uint64_t fileID, int64_t seekPos, int64_t bytesTransferred) override;
    void receivingCompleted(uint64_t fileID) override;
    void receivingCanceled(bool byLocal) override;
    void receivingPaused(bool byLocal, bool paused) override;
    void receivingPaused(uint64_t fileID, bool byLocal, bool paused) override;
    void receivingError(uint64_t fileID, bool byLocal, uint8_t errorType) override;

    std::vector<Event> of(Kind kind) const;
    size_t count(Kind kind) const { return of(kind).size(); }
    // The fileID reported started under this relative path; 0 when none was.
    uint64_t idOf(const std::string &relativePath) const;
    // One line per event, for failure messages.
    std::string dump() const;

    std::vector<Event> events;
    // Called with each started file while the pointer is valid.
    std::function<void(FileManager *)> onStarted;
    // Called with each receiving completion as it is reported.
    std::function<void(uint64_t fileID)> onReceivingCompleted;
};
