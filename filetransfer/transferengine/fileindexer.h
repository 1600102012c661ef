// SPDX-License-Identifier: MIT
#pragma once

#include "lib_qelvan/thread.h"
#include "transferengine/folderlisting.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FolderListQueue;
class IEntryIndexerListener;
struct stat;

// Walks the chosen files and folders on its own thread and reports every plain file below
// them, with its path relative to the folder holding the first chosen item. Items are
// examined in the order given, folders breadth-first. A chosen link is followed; a link
// found inside a chosen folder is reported as skipped, never followed.
class FileIndexer final : public qelvan::Thread
{
public:
    FileIndexer();
    ~FileIndexer() override;

    // Both before start(). The listener is not owned and must outlive the thread's body.
    void setListener(IEntryIndexerListener *newListener) { listener = newListener; }
    // Library paths ("\" separators), appended in order.
    void addPaths(const std::vector<std::string> &paths);

    // Ends the walk at its next check; indexing finished is still reported. Does not wait.
    void stop();
    bool isRunning() const { return running.load(); }
    bool isDone() const { return done.load(); }
    // Valid once done.
    uint64_t totalSize() const { return total.load(); }

    void run() override;
    bool autoDelete() override { return false; }

    // Test seam: called on the indexer's thread with each path just before it is examined.
    static void setExamineHookForTesting(std::function<void(const std::string &path)> hook);

private:
    using PathState = FolderListing::State;

    bool mayGoOn() const { return running.load() && !stopRequested(); }
    void walk();
    void examineChosen(std::string path);
    void examineListed(const FolderListing &listing, const FolderListing::Entry &entry);
    void examine(std::string path, size_t rootLength, const PathState &state, bool chosen);
    void examineFile(std::string path, size_t rootLength, const PathState &state);
    // Platform layer.
    static PathState pathState(const std::string &path);
    static PathState stateOf(const struct stat &st, std::string_view name);
    // Opens the folder (a link only when chosen) and reads its entries, each looked at
    // relative to the one open folder handle. Runs on either of the walk's threads.
    static void listFolder(FolderListing &listing, std::vector<char> &buffer, const std::atomic<bool> &abandon);

    IEntryIndexerListener *listener = nullptr;
    // Written by the creator (stop) and by the body.
    std::atomic<bool> running{false};
    // Written by the body only.
    std::atomic<bool> done{false};
    std::deque<std::string> chosenPaths; // before start: the creator; then the body only
    // The body only, while it runs; walked after every chosen path.
    std::unique_ptr<FolderListQueue> folders;
    std::atomic<uint64_t> total{0};
    std::string root; // ends with "\"; empty until the first path is examined
    std::set<std::pair<uint64_t, uint64_t>> visitedFolders; // device and inode
};
