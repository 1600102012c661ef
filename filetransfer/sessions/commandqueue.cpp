// SPDX-License-Identifier: MIT
#include "commandqueue.h"

#include <lib_qelvan/exception.h>

#include <new>

CommandQueue::CommandQueue()
{
    // One empty block from the start keeps head and tail non-null, so neither push nor pop checks
    // for null.
    head = tail = newBlock();
}

CommandQueue::~CommandQueue()
{
    clear();
    // clear pops through every block the writer linked, so head is the only block left to free.
    delete head;
}

CommandQueue::Block *CommandQueue::newBlock()
{
    Block *block = new (std::nothrow) Block;
    if (!block)
        QELVAN_RAISE(qelvan::MemoryException);
    return block;
}

void CommandQueue::push(std::unique_ptr<CommunicatorCommand> command)
{
    // When slot is 255 the next block is allocated before the command is released. If allocation
    // throws, the unique_ptr still owns the command and nothing is published.
    const uint32_t slot = static_cast<uint32_t>(written % BlockSlots);
    // Link the next block before the last slot is published, so the reader can free this
    // one the moment it has read that slot.
    Block *next = slot == BlockSlots - 1 ? newBlock() : nullptr;
    tail->records[slot] = command.release();
    if (next) {
        tail->next = next;
        tail = next;
    }
    ++written;
    // The release store makes the slot and any new link visible to the reader's acquire loads.
    writePosition.store(written, std::memory_order_release);
}

std::unique_ptr<CommunicatorCommand> CommandQueue::pop()
{
    if (read == writePosition.load(std::memory_order_acquire))
        return nullptr;
    const uint32_t slot = static_cast<uint32_t>(read % BlockSlots);
    std::unique_ptr<CommunicatorCommand> command(head->records[slot]);
    head->records[slot] = nullptr;
    ++read;
    // The writer linked head->next before publishing this slot, so it is set when the reader gets
    // here.
    if (slot == BlockSlots - 1) {
        Block *done = head;
        head = head->next;
        delete done;
    }
    return command;
}

bool CommandQueue::empty() const
{
    return read == writePosition.load(std::memory_order_acquire);
}

void CommandQueue::clear()
{
    while (pop()) {
    }
}
