// SPDX-License-Identifier: MIT
#pragma once

#include "lib_qelvan/thread.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class IEntryIndexerListener;
struct stat;

// Walks the chosen files and folders on its own thread and reports every plain file below
// them, with its path relative to the folder holding the first chosen item. Items are
// examined in the order given, folders breadth-first. A chosen link is followed; a link
// found inside a chosen folder is reported as skipped, never followed.
class FileIndexer final : public qelvan::Thread
{
public:
    FileIndexer() = default;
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
    // Device and inode of a folder: a folder reached twice (through links) is walked once.
    using FolderIdentity = std::pair<uint64_t, uint64_t>;
    // What one look at a path tells.
    struct PathState {
        // Special: a pipe, socket or device, which cannot be sent. Link: only when not followed.
        enum Kind { Missing, File, Folder, Special, Link } kind = Missing;
        int64_t size = 0;     // plain files only
        int64_t modified = 0; // seconds since 1970
        uint32_t attributes = 0xFFFFFFFF;
        FolderIdentity identity;
    };
    struct QueuedPath {
        std::string path;
        // Length of the root its relative path is taken after; npos for a chosen item,
        // whose root is decided when it is examined.
        size_t rootLength = std::string::npos;
        // Entries found in a folder are looked at while it is open: no path is resolved
        // again from the root for each of them.
        bool looked = false;
        PathState state;
    };
    struct FolderEntry {
        std::string name;
        PathState state;
    };

    bool mayGoOn() const { return running.load() && !stopRequested(); }
    void walk();
    void examineFolder(const QueuedPath &item, const PathState &state);
    // Takes the item's path for the entry it reports.
    void examineFile(QueuedPath &item, const PathState &state);
    // Platform layer.
    static PathState pathState(const std::string &path);
    static PathState stateOf(const struct stat &st, const std::string &name);
    // The entries of a folder, each looked at relative to the one open folder handle.
    static std::vector<FolderEntry> listFolder(const std::string &path);

    IEntryIndexerListener *listener = nullptr;
    // Written by the creator (stop) and by the body.
    std::atomic<bool> running{false};
    // Written by the body only.
    std::atomic<bool> done{false};
    std::deque<QueuedPath> queue; // before start: the creator; then the body only
    int32_t queued = 0;
    std::atomic<uint64_t> total{0};
    std::string root; // ends with "\"; empty until the first path is examined
    std::set<FolderIdentity> visitedFolders;
};
