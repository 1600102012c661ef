// SPDX-License-Identifier: MIT
#include "transferengine/folderlistqueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

std::atomic<int> listedCount{0};

// Stands in for reading a folder: records one entry per time the folder is listed.
void fakeList(FolderListing &listing, std::vector<char> &, const std::atomic<bool> &abandon)
{
    if (abandon.load())
        return;
    listing.opened = true;
    listing.entries.emplace_back();
    listing.names = listing.path + " listed";
    listedCount.fetch_add(1);
}

std::unique_ptr<FolderListing> folder(int number)
{
    auto listing = std::make_unique<FolderListing>();
    listing->path = std::to_string(number);
    return listing;
}

TEST(FolderListQueue, EveryFolderIsListedOnceAndTakenInQueueOrder)
{
    listedCount = 0;
    FolderListQueue queue(&fakeList);
    // Folders are added while others are taken, as a walk adds the folders it finds.
    int pushed = 0;
    for (; pushed < 50; ++pushed)
        queue.push(folder(pushed));
    for (int taken = 0; taken < 400; ++taken) {
        ASSERT_FALSE(queue.empty());
        const FolderListing &first = queue.front();
        ASSERT_EQ(first.path, std::to_string(taken));
        EXPECT_TRUE(first.opened);
        EXPECT_EQ(first.entries.size(), 1u) << "listed more than once";
        EXPECT_EQ(first.names, first.path + " listed");
        queue.pop();
        for (int more = taken % 4 == 0 ? 2 : 1; more > 0 && pushed < 400; --more)
            queue.push(folder(pushed++));
    }
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(listedCount.load(), 400);
}

TEST(FolderListQueue, EndingWithFoldersStillQueuedReturns)
{
    auto queue = std::make_unique<FolderListQueue>(&fakeList);
    for (int i = 0; i < 1000; ++i)
        queue->push(folder(i));
    EXPECT_EQ(queue->front().path, "0");
    queue.reset(); // the helper ends without listing the rest
}

} // namespace
