// SPDX-License-Identifier: MIT
#include "sessions/commandqueue.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Builds a heap record and hands it to push through the unique_ptr; reserved is left at its
// default.
std::unique_ptr<CommunicatorCommand> command(int32_t kind, uint64_t fileID)
{
    auto record = std::make_unique<CommunicatorCommand>();
    record->kind = kind;
    record->fileID = fileID;
    return record;
}

TEST(CommandQueue, EmptyQueueGivesNothing)
{
    CommandQueue queue;
    EXPECT_TRUE(queue.empty());
    // pop on an empty queue returns null at once rather than waiting.
    EXPECT_EQ(queue.pop(), nullptr);
}

// Sizes around the block boundaries of 256 slots.
class CommandQueueOrder : public ::testing::TestWithParam<int>
{
};

TEST_P(CommandQueueOrder, KeepsOrderAcrossBlocks)
{
    CommandQueue queue;
    const int count = GetParam();
    // The parameter values 1, 255, 256, 257, 512 and 1000 fall just below, on and above multiples
    // of the 256-slot blocks.
    for (int i = 0; i < count; ++i)
        queue.push(command(CommunicatorCommand::Pause, static_cast<uint64_t>(i)));
    for (int i = 0; i < count; ++i) {
        auto record = queue.pop();
        ASSERT_NE(record, nullptr) << i;
        EXPECT_EQ(record->fileID, static_cast<uint64_t>(i));
        // reserved must read back as zero on every popped record, because command() never sets it.
        EXPECT_EQ(record->reserved, 0u);
    }
    EXPECT_TRUE(queue.empty());
    // The queue stays usable after its blocks were freed.
    queue.push(command(CommunicatorCommand::Cancel, 7));
    auto record = queue.pop();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, CommunicatorCommand::Cancel);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CommandQueueOrder, ::testing::Values(1, 255, 256, 257, 512, 1000));

TEST(CommandQueue, InterleavedPushAndPopCrossBoundaries)
{
    CommandQueue queue;
    uint64_t next = 0;
    uint64_t expected = 0;
    // Each round pushes 37 and pops 30, so 7 records pile up per round: after 40 rounds 1480 were
    // pushed and 280 remain, and the reads and writes often sit in different blocks.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 37; ++i)
            queue.push(command(CommunicatorCommand::Resume, next++));
        for (int i = 0; i < 30; ++i)
            ASSERT_EQ(queue.pop()->fileID, expected++);
    }
    // Drains the 280 left over; expected must then equal next, which is 1480.
    while (auto record = queue.pop())
        ASSERT_EQ(record->fileID, expected++);
    EXPECT_EQ(expected, next);
}

TEST(CommandQueue, ClearAndDestructionFreeUnreadRecords)
{
    // Leaks here are what the address sanitizer build reports.
    CommandQueue queue;
    // 600 records span three 256-slot blocks; clear must free them all, and the destructor must
    // free the 300 pushed afterwards.
    for (int i = 0; i < 600; ++i)
        queue.push(command(CommunicatorCommand::Pause, static_cast<uint64_t>(i)));
    queue.clear();
    EXPECT_TRUE(queue.empty());
    for (int i = 0; i < 300; ++i)
        queue.push(command(CommunicatorCommand::Pause, static_cast<uint64_t>(i)));
}

TEST(CommandQueue, OneWriterOneReaderSeeEveryRecordInOrder)
{
    CommandQueue queue;
    constexpr uint64_t count = 100000;
    // pop does not wait, so the reader spins on an empty queue and yields between tries.
    std::thread reader([&] {
        uint64_t expected = 0;
        while (expected < count) {
            auto record = queue.pop();
            if (!record) {
                std::this_thread::yield();
                continue;
            }
            ASSERT_EQ(record->fileID, expected);
            // kind cycles through 1 to 4 alongside the id, so a record read from the wrong slot
            // would show a mismatched pair.
            ASSERT_EQ(record->kind, static_cast<int32_t>(expected % 4 + 1));
            ++expected;
        }
    });
    for (uint64_t i = 0; i < count; ++i)
        queue.push(command(static_cast<int32_t>(i % 4 + 1), i));
    reader.join();
    EXPECT_TRUE(queue.empty());
}

} // namespace
