// SPDX-License-Identifier: MIT
#include "folderlistqueue.h"

#include <algorithm>
#include <system_error>

FolderListQueue::~FolderListQueue()
{
    if (!helperStarted)
        return;
    abandon.store(true);
    {
        std::lock_guard<std::mutex> guard(lock);
        quit = true;
    }
    work.notify_one();
    helper.join();
}

void FolderListQueue::push(std::unique_ptr<FolderListing> listing)
{
    if (!helperStarted) {
        try {
            helper = std::thread(&FolderListQueue::run, this);
            helperStarted = true;
        } catch (const std::system_error &) {
            // No helper: the walk lists every folder itself.
        }
    }
    bool wake;
    {
        std::lock_guard<std::mutex> guard(lock);
        queue.push_back({std::move(listing), false});
        wake = helperShouldWake();
    }
    if (wake)
        work.notify_one();
}

bool FolderListQueue::empty()
{
    std::lock_guard<std::mutex> guard(lock);
    return queue.empty();
}

FolderListing &FolderListQueue::front()
{
    std::unique_lock<std::mutex> guard(lock);
    // Stays in place while folders are added behind it; only pop() removes it.
    Queued &first = queue.front();
    while (!first.listed) {
        if (nextToList >= listable()) {
            // The helper is at the first one, and every other within reach is taken too.
            listed.wait(guard, [&first] { return first.listed; });
            break;
        }
        // Rather than wait for the helper, list the next folder nobody has taken: the
        // first one itself, or one further on while the helper is at the first.
        Queued &taken = queue[nextToList - firstNumber];
        ++nextToList;
        guard.unlock();
        list(*taken.listing, buffer, abandon);
        guard.lock();
        taken.listed = true;
    }
    return *first.listing;
}

void FolderListQueue::pop()
{
    bool wake;
    {
        std::lock_guard<std::mutex> guard(lock);
        queue.pop_front();
        ++firstNumber;
        // One more folder within the helper's reach.
        wake = helperShouldWake();
    }
    if (wake)
        work.notify_one();
}

uint64_t FolderListQueue::listable() const
{
    return firstNumber + std::min<uint64_t>(queue.size(), MaxAhead);
}

bool FolderListQueue::helperShouldWake() const
{
    // Woken for several folders at a time rather than for each one the walk takes.
    return nextToList + WakeFor <= listable();
}

void FolderListQueue::run()
{
    std::vector<char> ownBuffer;
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        work.wait(guard, [this] { return quit || helperShouldWake(); });
        while (!quit && nextToList < listable()) {
            Queued &taken = queue[nextToList - firstNumber];
            ++nextToList;
            FolderListing &listing = *taken.listing;
            guard.unlock();
            try {
                list(listing, ownBuffer, abandon);
            } catch (...) {
                // Out of memory: the folder counts as one that could not be opened.
                listing.opened = false;
                listing.entries.clear();
            }
            guard.lock();
            taken.listed = true;
            listed.notify_one();
        }
        if (quit)
            return;
    }
}
