// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

// One order for the connection thread.
struct CommunicatorCommand {
    enum Kind : int32_t { Pause = 1, Resume = 2, Cancel = 3, Shutdown = 4 };
    static constexpr uint64_t AllFiles = 0xFFFFFFFFFFFFFFFFull;

    int32_t kind = 0;
    uint64_t fileID = AllFiles;
    uint64_t reserved = 0;
};

// Lock-free first-in-first-out queue for exactly one writer thread and one reader thread.
// Records live in a chain of blocks of 256 pointers: the writer fills the tail block and
// links a fresh one as soon as it is full; the reader frees a block once it has read its
// last slot.
class CommandQueue final
{
public:
    static constexpr uint32_t BlockSlots = 256;

    CommandQueue();
    ~CommandQueue();
    CommandQueue(const CommandQueue &) = delete;
    CommandQueue &operator=(const CommandQueue &) = delete;

    // Writer only. Raises qelvan::MemoryException when a block cannot be allocated.
    void push(std::unique_ptr<CommunicatorCommand> command);
    // Reader only. Null when the queue is empty.
    std::unique_ptr<CommunicatorCommand> pop();
    // Reader only: nothing written is left unread.
    bool empty() const;
    // Reader only: frees every record not yet read.
    void clear();

private:
    struct Block {
        CommunicatorCommand *records[BlockSlots] = {};
        Block *next = nullptr;
    };

    static Block *newBlock();

    // Writer's side.
    Block *tail = nullptr;
    uint64_t written = 0;
    // Reader's side.
    Block *head = nullptr;
    uint64_t read = 0;
    // Published by the writer with release once the record and any new block are in place.
    std::atomic<uint64_t> writePosition{0};
};
