// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/ifiletransfermanagerlistener.h"

#include <cstdint>

// Takes every engine report and keeps only the file the peer paused last.
class QuietListener final : public IFileTransferManagerListener
{
public:
    // Each report other than the per-file receiving pause has an empty body, so the engine's calls
    // have no effect here.
    void sendingStarted(FileManager *) override {}
    void sendingProgress(uint64_t, int64_t, int64_t) override {}
    void sendingCompleted(uint64_t) override {}
    void sendingCanceled(bool) override {}
    void sendingPaused(bool, bool) override {}
    void sendingPaused(uint64_t, bool, bool) override {}
    void sendingError(uint64_t, bool, uint8_t) override {}
    void receivingStarted(FileManager *) override {}
    void receivingProgress(uint64_t, int64_t, int64_t) override {}
    void receivingCompleted(uint64_t) override {}
    void receivingCanceled(bool) override {}
    void receivingPaused(bool, bool) override {}
    // Overwritten on each peer pause, so it holds the most recent file ID. The receiver fuzzer
    // then pauses or resumes that file.
    void receivingPaused(uint64_t fileID, bool, bool) override { lastPaused = fileID; }
    void receivingError(uint64_t, bool, uint8_t) override {}

    // Stays 0 until the peer pauses a file. The receiver fuzzer acts on it only when it is
    // nonzero.
    uint64_t lastPaused = 0;
};
