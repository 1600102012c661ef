// SPDX-License-Identifier: MIT
#include "completionworker.h"

#include "filemanager.h"

#include <algorithm>
#include <chrono>

// The thread starts in the member initializer list. It is declared last in the class, so the lock,
// condition variable, queues and stopping already exist when run() begins using them.
CompletionWorker::CompletionWorker() : thread([this] { run(); }) {}

CompletionWorker::~CompletionWorker()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // Set under the lock so that run()'s wait cannot check its predicate and then miss this
        // change before it sleeps.
        stopping = true;
    }
    changed.notify_all();
    // run() returns only when it finds waiting empty, so every file added before destruction is
    // synced and finished first.
    thread.join();
}

void CompletionWorker::add(std::unique_ptr<FileManager> file)
{
    std::unique_lock<std::mutex> guard(lock);
    // Blocks the caller while MaxWaiting (256) files are queued. run() frees it when it takes the
    // queue as a batch and notifies.
    changed.wait(guard, [this] { return waiting.size() < MaxWaiting; });
    waiting.push_back(std::move(file));
    // One condition variable serves every predicate (the worker, blocked adders and idle waiters),
    // so all of them are woken, not just one.
    changed.notify_all();
}

std::vector<CompletionWorker::Result> CompletionWorker::takeResults()
{
    std::lock_guard<std::mutex> guard(lock);
    std::vector<Result> taken;
    // The swap hands over every result in the order it was pushed and leaves results empty for the
    // next batch.
    taken.swap(results);
    return taken;
}

bool CompletionWorker::isIdle() const
{
    std::lock_guard<std::mutex> guard(lock);
    return waiting.empty() && inProgress.empty();
}

void CompletionWorker::waitUntilIdle()
{
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return waiting.empty() && inProgress.empty(); });
}

void CompletionWorker::waitForResults(int timeoutMs)
{
    std::unique_lock<std::mutex> guard(lock);
    // Also returns when the timeout expires with nothing to take, so the caller has to check what
    // takeResults() gives.
    changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                     [this] { return !results.empty() || (waiting.empty() && inProgress.empty()); });
}

bool CompletionWorker::isPending(const std::string &localPath) const
{
    std::lock_guard<std::mutex> guard(lock);
    const auto named = [&localPath](const std::unique_ptr<FileManager> &file) { return file->localPath == localPath; };
    // run() resizes inProgress only while holding the lock, so a file counts as pending from add()
    // until its result is pushed.
    return std::any_of(waiting.begin(), waiting.end(), named)
        || std::any_of(inProgress.begin(), inProgress.end(), named);
}

void CompletionWorker::run()
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return stopping || !waiting.empty(); });
        // Reached with an empty queue only when stopping is set; a non-empty queue is still
        // finished before the thread ends.
        if (waiting.empty())
            return;
        // The whole queue becomes one batch, so a batch holds at most MaxWaiting files and shares
        // one sync pass.
        inProgress.assign(std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
        waiting.clear();
        changed.notify_all();
        // The disk work runs unlocked so that add, takeResults and isPending are not held up;
        // meanwhile inProgress is only read.
        guard.unlock();

        syncBatch(inProgress);
        std::vector<bool> completed;
        completed.reserve(inProgress.size());
        for (const std::unique_ptr<FileManager> &file : inProgress)
            completed.push_back(file->finishReceived());

        guard.lock();
        for (size_t i = 0; i < inProgress.size(); ++i)
            results.push_back({std::move(inProgress[i]), completed[i]});
        inProgress.clear();
        // Wakes waitUntilIdle and waitForResults, whose predicates now see a result or an idle
        // worker.
        changed.notify_all();
    }
}

// One file is synced alone. Many are synced with one call per file system they lie on,
// which costs about what syncing one file does; should that fail, each of its files is
// synced on its own so that only those whose data did not reach the disk fail.
void CompletionWorker::syncBatch(const std::vector<std::unique_ptr<FileManager>> &batch)
{
    if (batch.size() == 1) {
        batch.front()->dataSynced = batch.front()->file.syncData();
        return;
    }
    std::vector<std::pair<uint64_t, bool>> systems; // device, synced whole
    for (const std::unique_ptr<FileManager> &file : batch) {
        const uint64_t device = file->file.device();
        auto known = std::find_if(systems.begin(), systems.end(),
                                  [device](const std::pair<uint64_t, bool> &s) { return s.first == device; });
        if (known == systems.end()) {
            // For files on devices 5, 5 and 7, syncFileSystem runs twice: once when device 5 is
            // first seen and once for device 7. The second file on device 5 reuses the cached
            // outcome.
            systems.emplace_back(device, file->file.syncFileSystem());
            known = systems.end() - 1;
        }
        // Falls back to syncing this file alone only when its device's whole sync failed.
        file->dataSynced = known->second || file->file.syncData();
    }
}
