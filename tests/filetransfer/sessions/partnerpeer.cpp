// SPDX-License-Identifier: MIT
#include "partnerpeer.h"

#include "transferengine/ftreceiver.h"
#include "transferengine/ftsender.h"

#include <chrono>
#include <cstring>

PartnerPeer::PartnerPeer(std::shared_ptr<MemoryModuleConnection> link) : link(std::move(link)) {}

std::unique_ptr<PartnerPeer> PartnerPeer::sending(std::shared_ptr<MemoryModuleConnection> link,
                                                  const std::vector<FileInfo> &files, bool pumping)
{
    // The constructor is private, so make_unique cannot be used here.
    std::unique_ptr<PartnerPeer> peer(new PartnerPeer(std::move(link)));
    peer->pumping = pumping;
    // The peer is both the communicator and the listener of its own engine.
    peer->sender = std::make_unique<FTSender>(peer.get(), peer.get());
    peer->sender->start(files);
    // The engine is started before the pump thread exists, so run never sees an unset engine of
    // the chosen kind.
    peer->pump = std::thread(&PartnerPeer::run, peer.get());
    return peer;
}

std::unique_ptr<PartnerPeer> PartnerPeer::receiving(std::shared_ptr<MemoryModuleConnection> link,
                                                    const std::string &targetPath, bool severalFiles,
                                                    bool pumping)
{
    std::unique_ptr<PartnerPeer> peer(new PartnerPeer(std::move(link)));
    peer->pumping = pumping;
    peer->receiver = std::make_unique<FTReceiver>(peer.get(), peer.get());
    peer->receiver->start(targetPath, severalFiles);
    peer->pump = std::thread(&PartnerPeer::run, peer.get());
    return peer;
}

PartnerPeer::~PartnerPeer()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // stopping is set under the lock so that run's wait predicate sees it; wake() also frees a
        // pump blocked in waitForMessage, and join then waits for run to return.
        stopping = true;
    }
    changed.notify_all();
    link->wake();
    pump.join();
}

void PartnerPeer::setPumping(bool value)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        pumping = value;
    }
    changed.notify_all();
    link->wake();
}

void PartnerPeer::post(std::function<void(FTSender *, FTReceiver *)> task)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // Tasks run on the pump thread in the order posted, at the start of its next pass.
        tasks.push_back(std::move(task));
    }
    changed.notify_all();
    link->wake();
}

bool PartnerPeer::waitFor(const std::function<bool(const Report &)> &condition, int timeoutMs)
{
    std::unique_lock<std::mutex> guard(lock);
    // condition is re-checked under the lock after each notify from record; the result is false if
    // it still fails when the timeout ends.
    return changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return condition(current); });
}

PartnerPeer::Report PartnerPeer::report() const
{
    std::lock_guard<std::mutex> guard(lock);
    return current;
}

void PartnerPeer::run()
{
    for (;;) {
        std::vector<std::function<void(FTSender *, FTReceiver *)>> pending;
        bool active = false;
        {
            std::unique_lock<std::mutex> guard(lock);
            // Sleeps while held and idle, but posted tasks still run while pumping is off.
            changed.wait(guard, [this] { return stopping || pumping || !tasks.empty(); });
            if (stopping)
                return;
            // The tasks are swapped out and run without the lock, so listener calls reached from
            // them can take it through record.
            pending.swap(tasks);
            active = pumping;
        }
        for (auto &task : pending)
            task(sender.get(), receiver.get());
        if (!active)
            continue;
        bool moved = false;
        if (sender) {
            // A sender first drains every incoming packet, then makes one sendPump(-1) call per
            // pass.
            while (sender->receivePump() > 0)
                moved = true;
            moved = sender->sendPump(-1) > 0 || moved;
        } else {
            moved = receiver->receivePump() > 0;
        }
        if (!moved)
            link->waitForMessage(20);
    }
}

bool PartnerPeer::send(const char *data, size_t length, bool)
{
    // A connection failure reaches the engine as a false return, not as an exception.
    try {
        link->send(data, static_cast<int>(length), 0);
        return true;
    } catch (const qelvan::IModuleConnection::ConnectionException &) {
        return false;
    }
}

int PartnerPeer::receive(std::vector<char> &buffer, bool)
{
    try {
        const int count = link->receive(0);
        // A count below 1 means nothing to read; a failure also returns 0, so the engine sees no
        // data rather than an error.
        if (count < 1)
            return 0;
        buffer.resize(static_cast<size_t>(count));
        // Copied out because the link replaces receivedData on its next receive.
        std::memcpy(buffer.data(), link->receivedData(), static_cast<size_t>(count));
        return count;
    } catch (const qelvan::IModuleConnection::ConnectionException &) {
        return 0;
    }
}

void PartnerPeer::record(const std::function<void(Report &)> &change)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        // The report changes under the lock; every waiter re-checks its condition after the
        // notify.
        change(current);
    }
    changed.notify_all();
}

void PartnerPeer::sendingCompleted(uint64_t fileID)
{
    // fileID 0 marks the whole transfer as finished; any other id counts one completed file.
    record([fileID](Report &r) { fileID == 0 ? void(r.finished = true) : void(++r.filesCompleted); });
}

void PartnerPeer::sendingCanceled(bool byLocal)
{
    record([byLocal](Report &r) {
        r.canceled = true;
        r.canceledByLocal = byLocal;
    });
}

void PartnerPeer::sendingPaused(bool, bool)
{
    // Only the pause of all files is counted, because the per-file overload does nothing.
    record([](Report &r) { ++r.pausesAll; });
}

void PartnerPeer::sendingError(uint64_t, bool, uint8_t)
{
    record([](Report &r) { ++r.errors; });
}

void PartnerPeer::receivingCompleted(uint64_t fileID)
{
    // Receiving reports go into the same fields as sending ones, since a peer has either a sender
    // or a receiver.
    sendingCompleted(fileID);
}

void PartnerPeer::receivingCanceled(bool byLocal)
{
    sendingCanceled(byLocal);
}

void PartnerPeer::receivingPaused(bool byLocal, bool paused)
{
    sendingPaused(byLocal, paused);
}

void PartnerPeer::receivingError(uint64_t fileID, bool byLocal, uint8_t errorType)
{
    sendingError(fileID, byLocal, errorType);
}
