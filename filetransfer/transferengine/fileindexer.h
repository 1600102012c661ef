// SPDX-License-Identifier: MIT
#pragma once

#include "lib_qelvan/thread.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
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
        enum Kind : uint8_t { Missing, File, Folder, Special, Link } kind = Missing;
        uint32_t attributes = 0xFFFFFFFF;
        int64_t size = 0;     // plain files only
        int64_t modified = 0; // seconds since 1970
    };
    // The entries of one listed folder, waiting their turn in listing order. A whole
    // folder is one queue item, its names kept in one string: 100,000 files are not
    // 100,000 queued paths.
    struct Listing {
        struct Entry {
            uint32_t nameOffset = 0; // into names, where the name ends with a 0
            uint32_t nameLength = 0;
            PathState state;
        };
        std::string folder; // ends with ""
        // Length of the root the entries' relative paths are taken after.
        size_t rootLength = 0;
        std::string names;
        std::vector<Entry> entries;
    };

    bool mayGoOn() const { return running.load() && !stopRequested(); }
    void walk();
    void examineChosen(std::string path);
    void examineListed(const Listing &listing, const Listing::Entry &entry);
    void examine(std::string path, size_t rootLength, const PathState &state, bool chosen);
    void examineFile(std::string path, size_t rootLength, const PathState &state);
    // Platform layer.
    static PathState pathState(const std::string &path);
    static PathState stateOf(const struct stat &st, std::string_view name);
    // Opens the folder (a link only when chosen), and queues its entries, each looked at
    // relative to the one open folder handle, unless the folder was walked before.
    void listFolder(const std::string &path, size_t rootLength, bool chosen);

    IEntryIndexerListener *listener = nullptr;
    // Written by the creator (stop) and by the body.
    std::atomic<bool> running{false};
    // Written by the body only.
    std::atomic<bool> done{false};
    std::deque<std::string> chosenPaths; // before start: the creator; then the body only
    std::deque<Listing> listings;        // the body only; walked after every chosen path
    std::vector<char> listBuffer;        // the body only
    std::atomic<uint64_t> total{0};
    std::string root; // ends with "\"; empty until the first path is examined
    std::set<FolderIdentity> visitedFolders;
};
