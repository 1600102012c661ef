// SPDX-License-Identifier: MIT
#include "memorypipe.h"

#include "ftreceiver.h"
#include "ftsender.h"

#include <climits>

namespace {
// Caps how many used message buffers are kept for reuse; past it, a received message's old buffer
// is simply dropped.
constexpr size_t MaxSpare = 512;
// Bounds the send steps of one pass, so the receiver gets its turn even while the sender could
// keep sending.
constexpr int MaxStepsPerPass = 256;
}

MemoryPipe::MemoryPipe()
{
    for (int side = 0; side < 2; ++side) {
        ends[side].pipe = this;
        ends[side].side = static_cast<Side>(side);
    }
}

bool MemoryPipe::End::send(const char *data, size_t length, bool)
{
    // Lengths above INT_MAX are refused because receive reports a message's length as an int.
    if (length > INT_MAX)
        return false;
    if (pipe->tap)
        pipe->tap(side, data, length);
    std::vector<char> message;
    // A spare buffer keeps its capacity, so the assign below usually needs no allocation; the
    // message then goes to the other end's inbox.
    if (!pipe->spare.empty()) {
        message = std::move(pipe->spare.back());
        pipe->spare.pop_back();
    }
    message.assign(data, data + length);
    pipe->ends[side == SenderSide ? ReceiverSide : SenderSide].inbox.push_back(std::move(message));
    return true;
}

int MemoryPipe::End::receive(std::vector<char> &buffer, bool)
{
    if (inbox.empty()) {
        // An empty inbox yields 0 with an empty buffer, which pump reads as nothing moved.
        buffer.clear();
        return 0;
    }
    // The engine's previous buffer becomes a spare one for the next message sent.
    std::vector<char> &front = inbox.front();
    buffer.swap(front);
    if (front.capacity() != 0 && pipe->spare.size() < MaxSpare)
        pipe->spare.push_back(std::move(front));
    inbox.pop_front();
    return static_cast<int>(buffer.size());
}

bool MemoryPipe::pump(FTSender *sender, FTReceiver *receiver)
{
    bool moved = false;
    if (sender) {
        while (sender->receivePump() > 0)
            moved = true;
        for (int i = 0; i < MaxStepsPerPass && sender->sendPump(-1) > 0; ++i)
            moved = true;
    }
    if (receiver) {
        while (receiver->receivePump() > 0)
            moved = true;
    }
    return moved;
}

long MemoryPipe::runUntilIdle(FTSender *sender, FTReceiver *receiver, long maxPasses)
{
    long passes = 0;
    // The pass that moves nothing is counted too, so an idle pipe returns 1; a maxPasses of 0 runs
    // no pass and returns 0.
    while (maxPasses < 0 || passes < maxPasses) {
        ++passes;
        if (!pump(sender, receiver))
            break;
    }
    return passes;
}
