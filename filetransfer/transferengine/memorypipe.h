// SPDX-License-Identifier: MIT
#pragma once

#include "ifiletransfercommunicator.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <vector>

class FTReceiver;
class FTSender;

// Two connected in-memory connection ends with message boundaries, for joining a sender
// and a receiver in one thread (tests, benchmarks, fuzzing). Not thread-safe.
class MemoryPipe final
{
public:
    enum Side { SenderSide = 0, ReceiverSide = 1 };
    // Sees every message as it is sent, before the other side can take it.
    using Tap = std::function<void(Side from, const char *data, size_t length)>;

    MemoryPipe();
    MemoryPipe(const MemoryPipe &) = delete;
    MemoryPipe &operator=(const MemoryPipe &) = delete;

    IFileTransferCommunicator *end(Side side) { return &ends[side]; }
    // Messages waiting to be received by side.
    size_t pending(Side side) const { return ends[side].inbox.size(); }
    void setTap(Tap tap) { this->tap = std::move(tap); }

    // One pass of a connection thread for each engine: the sender takes every waiting
    // message and sends as far as its window lets it, then the receiver takes every
    // waiting message. Either engine may be null. Returns whether anything moved.
    static bool pump(FTSender *sender, FTReceiver *receiver);
    // Passes until one moves nothing, at most maxPasses (-1: no limit); the passes run.
    static long runUntilIdle(FTSender *sender, FTReceiver *receiver, long maxPasses = -1);

private:
    class End final : public IFileTransferCommunicator
    {
    public:
        bool send(const char *data, size_t length, bool flag) override;
        int receive(std::vector<char> &buffer, bool flag) override;

        MemoryPipe *pipe = nullptr;
        Side side = SenderSide;
        std::deque<std::vector<char>> inbox;
    };

    End ends[2];
    // Message buffers come back here once read, so steady traffic allocates nothing.
    std::vector<std::vector<char>> spare;
    Tap tap;
};
