// SPDX-License-Identifier: MIT
#pragma once

#include "memorymoduleconnection.h"

#include "transferengine/fileinfo.h"
#include "transferengine/ifiletransfercommunicator.h"
#include "transferengine/ifiletransfermanagerlistener.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FTReceiver;
class FTSender;

// The partner's side of a transfer, played by the test: one engine over its end of an
// in-memory connection, pumped on a thread of its own that the test can hold still.
class PartnerPeer final : public IFileTransferCommunicator, public IFileTransferManagerListener
{
public:
    // What the partner's engine reported.
    struct Report {
        int filesCompleted = 0;
        bool finished = false;
        bool canceled = false;
        bool canceledByLocal = false;
        int errors = 0;
        int pausesAll = 0;
    };

    // A partner that sends the files (library paths) to us.
    static std::unique_ptr<PartnerPeer> sending(std::shared_ptr<MemoryModuleConnection> link,
                                                const std::vector<FileInfo> &files, bool pumping = true);
    // A partner that receives into targetPath (library path; a folder ends with "\").
    static std::unique_ptr<PartnerPeer> receiving(std::shared_ptr<MemoryModuleConnection> link,
                                                  const std::string &targetPath, bool severalFiles,
                                                  bool pumping = true);
    ~PartnerPeer() override;

    // While held, the engine is not pumped: our side runs into its window and waits.
    void setPumping(bool pumping);
    // Runs task on the pump thread with the engine (one of the two is null).
    void post(std::function<void(FTSender *, FTReceiver *)> task);
    // Waits until the report satisfies condition.
    bool waitFor(const std::function<bool(const Report &)> &condition, int timeoutMs = 20000);
    Report report() const;

    bool send(const char *data, size_t length, bool flag) override;
    int receive(std::vector<char> &buffer, bool flag) override;

private:
    explicit PartnerPeer(std::shared_ptr<MemoryModuleConnection> link);
    void run();
    void record(const std::function<void(Report &)> &change);

    void sendingStarted(FileManager *) override {}
    void sendingProgress(uint64_t, int64_t, int64_t) override {}
    void sendingCompleted(uint64_t fileID) override;
    void sendingCanceled(bool byLocal) override;
    void sendingPaused(bool, bool) override;
    void sendingPaused(uint64_t, bool, bool) override {}
    void sendingError(uint64_t, bool, uint8_t) override;
    void receivingStarted(FileManager *) override {}
    void receivingProgress(uint64_t, int64_t, int64_t) override {}
    void receivingCompleted(uint64_t fileID) override;
    void receivingCanceled(bool byLocal) override;
    void receivingPaused(bool, bool) override;
    void receivingPaused(uint64_t, bool, bool) override {}
    void receivingError(uint64_t, bool, uint8_t) override;

    std::shared_ptr<MemoryModuleConnection> link;
    std::unique_ptr<FTSender> sender;
    std::unique_ptr<FTReceiver> receiver;
    mutable std::mutex lock;
    std::condition_variable changed;
    Report current;
    bool pumping = true;
    bool stopping = false;
    std::vector<std::function<void(FTSender *, FTReceiver *)>> tasks;
    std::thread pump;
};
