// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FileManager;

// Finishes received files away from the connection thread: their data reach the disk,
// then each ".part" file takes its final name, then its time and attributes. Files given
// while a batch is being finished wait and form the next batch, which is synced at once.
// Results come back in the order the files were given.
class CompletionWorker final
{
public:
    struct Result {
        std::unique_ptr<FileManager> file;
        bool completed = false; // false: the file keeps its ".part" name
    };

    CompletionWorker();
    // Finishes everything already given before it returns.
    ~CompletionWorker();
    CompletionWorker(const CompletionWorker &) = delete;
    CompletionWorker &operator=(const CompletionWorker &) = delete;

    // Takes a file written to its end and still open. Waits only while MaxWaiting files
    // are already waiting, each holding an open file.
    void add(std::unique_ptr<FileManager> file);
    // The files finished since the last call, in order.
    std::vector<Result> takeResults();
    // No file waiting or being finished (results may still be there to take).
    bool isIdle() const;
    void waitUntilIdle();
    // Waits at most timeoutMs for a result to take or for the worker to fall idle.
    void waitForResults(int timeoutMs);
    // Whether a file waiting or being finished will take this final name.
    bool isPending(const std::string &localPath) const;

    static constexpr size_t MaxWaiting = 256;

private:
    void run();
    static void syncBatch(const std::vector<std::unique_ptr<FileManager>> &batch);

    mutable std::mutex lock;
    std::condition_variable changed;
    std::deque<std::unique_ptr<FileManager>> waiting;
    std::vector<std::unique_ptr<FileManager>> inProgress; // read under the lock for isPending
    std::vector<Result> results;
    bool stopping = false;
    std::thread thread;
};
