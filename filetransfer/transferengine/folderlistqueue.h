// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/folderlisting.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The folders a walk is still to go through, in order. A helper thread lists them ahead of
// the walk (opens each, reads its entries, looks at each entry: most of a walk's time);
// the walk lists the next one itself when the helper has not taken it, so a helper that is
// slow to wake or gets no processor costs nothing. What the walk sees is the same either way.
class FolderListQueue final
{
public:
    // Fills in what listing a folder finds. The buffer is the calling thread's own; a set
    // abandon flag allows it to give up early, as nobody will read the listing.
    using ListFunction = void (*)(FolderListing &listing, std::vector<char> &buffer,
                                  const std::atomic<bool> &abandon);

    explicit FolderListQueue(ListFunction list) : list(list) {}
    // Ends the helper; the folders still queued are dropped.
    ~FolderListQueue();
    FolderListQueue(const FolderListQueue &) = delete;
    FolderListQueue &operator=(const FolderListQueue &) = delete;

    // The walking thread only, for all four.
    void push(std::unique_ptr<FolderListing> listing);
    bool empty();
    // The first queued folder, listed (waiting for the helper if it is at it).
    FolderListing &front();
    void pop();

    // Folders listed ahead of the walk at most: the others wait as paths, and a listing is
    // still warm in the cache when the walk reads it.
    static constexpr uint64_t MaxAhead = 32;
    // A waiting helper is woken when this many folders are there to list: the walk lists
    // the last few itself.
    static constexpr uint64_t WakeFor = 8;

private:
    struct Queued {
        std::unique_ptr<FolderListing> listing;
        bool listed = false; // under the lock
    };

    void run();
    // Under the lock: the number of the first folder too far ahead to be listed yet.
    uint64_t listable() const;
    bool helperShouldWake() const;

    const ListFunction list;
    std::mutex lock;
    std::condition_variable work;   // the helper waits for a folder to list or the end
    std::condition_variable listed; // the walk waits for the helper to finish the first one
    // Under the lock: folders are numbered in queue order; each is taken by one thread.
    std::deque<Queued> queue;
    uint64_t firstNumber = 0;
    uint64_t nextToList = 0;
    bool quit = false;
    std::atomic<bool> abandon{false};
    std::vector<char> buffer; // the walking thread's
    bool helperStarted = false; // the walking thread only
    std::thread helper;
};
