// SPDX-License-Identifier: MIT
#include "sessions/ftcommunicator.h"

#include "pathconvert.h"
#include "plugincontext.h"
#include "pluginapi/imoduleconnection.h"
#include "pluginapi/ipluginhost.h"
#include "sessions/ftsession.h"
#include "transferengine/ftreceiver.h"
#include "transferengine/ftsender.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>

namespace {

// Longest sleep of an idle pass, and of a pumping pass that has no connection or engine yet.
constexpr int IdleWaitMs = 50;
// Bound on a quiet pumping pass's wait for a message.
constexpr int QuietPassWaitMs = 20;
// Step of stop()'s waits, between calls of its whileWaiting callback.
constexpr int StopStepMs = 10;

// The extension features both engines announce. Tests set FT_TEST_PLAIN_ENGINE to play a
// partner that speaks only the plain packets.
uint64_t offeredExtensions()
{
    // Being set at all counts, even with an empty value.
    if (qEnvironmentVariableIsSet("FT_TEST_PLAIN_ENGINE"))
        return 0;
    return FTExtensions::Verify | FTExtensions::Resume;
}

} // namespace

FTCommunicator::FTCommunicator(FTSession *session) : session(session) {}

FTCommunicator::~FTCommunicator()
{
    stop();
    // The engine outlives the thread: the frame may still hold its file objects until the
    // session, which the frame outlives, goes.
    delete sender.exchange(nullptr);
    delete receiver.exchange(nullptr);
}

void FTCommunicator::setupEngines(const std::vector<FileInfo> &entries)
{
    // Engines are made only once; a second call does nothing.
    if (sender.load() || receiver.load())
        return;
    sending.store(session->isSender());
    if (sending.load()) {
        auto engine = std::make_unique<FTSender>(this, session);
        // Tests shorten the partner's allowed silence; a bad value keeps the default.
        bool shortened = false;
        // The flag is false when the variable is unset or not a number, and zero or a negative
        // limit also keeps the default.
        const qint64 limit = qEnvironmentVariableIntValue("FT_SILENCE_LIMIT_MS", &shortened);
        if (shortened && limit > 0)
            engine->setSilenceLimit(static_cast<uint64_t>(limit));
        engine->offerExtensions(offeredExtensions());
        engine->start(entries);
        // Published with release only after start, so the thread's acquire loads see a started
        // engine.
        sender.store(engine.release(), std::memory_order_release);
    } else {
        auto engine = std::make_unique<FTReceiver>(this, session);
        // The count is clamped at zero before the unsigned cast, so -1 becomes 0 rather than
        // wrapping.
        const bool several = session->totalFilesCount() >= 2;
        engine->start(pathconvert::toLibraryPath(session->saveFolder()), several,
                      AcceptedRequest(entries, static_cast<uint64_t>(std::max<int32_t>(session->totalFilesCount(), 0)),
                                      session->totalSize(), !several));
        engine->offerExtensions(offeredExtensions());
        engine->holdPartials(session->recordedPartials());
        receiver.store(engine.release(), std::memory_order_release);
    }
    // Wakes only the thread; there is no connection to wake yet.
    signalThread(false);
}

void FTCommunicator::requestConnect()
{
    // Only from Idle and only without a connection.
    if (hasConnection() || state() != Idle)
        return;
    PluginContext *context = PluginContext::instance();
    // Copied on the calling thread so the connect attempt reads no session data.
    connectHost = context ? context->host : nullptr;
    connectPartnerId = session->partner().id();
    connectPartnerKey = session->partnerKey();
    connectSessionId = session->sessionId();
    int32_t expected = Idle;
    // The release makes the copies above visible to the connect attempt.
    if (currentState.compare_exchange_strong(expected, ConnectRequested, std::memory_order_acq_rel))
        signalThread(false);
}

void FTCommunicator::startPumping()
{
    if (!hasConnection())
        return;
    // A stop that is already under way is never overwritten by Pumping.
    if (setStateUnlessStopping(Pumping))
        signalThread(false);
}

void FTCommunicator::setConnection(qelvan::IModuleConnection *link)
{
    {
        std::lock_guard<std::mutex> guard(connectionLock);
        // Under connectionLock, which connectedEncryption also takes, so the fingerprint and flag
        // are read together.
        noteEncryption(link);
        connection.store(link, std::memory_order_release);
    }
    signalThread(false);
}

void FTCommunicator::noteEncryption(const qelvan::IModuleConnection *link)
{
    if (!link)
        return;
    // Stays true after the link is gone, so connectedEncryption goes on reporting the last link's
    // fingerprint; a null fingerprint is stored as empty.
    everConnected = true;
    const char *fingerprint = link->peerFingerprint();
    connectedFingerprint = fingerprint ? fingerprint : "";
}

bool FTCommunicator::connectedEncryption(std::string &fingerprint) const
{
    std::lock_guard<std::mutex> guard(connectionLock);
    fingerprint = connectedFingerprint;
    return everConnected;
}

void FTCommunicator::pauseAll(bool paused)
{
    enqueue(paused ? CommunicatorCommand::Pause : CommunicatorCommand::Resume, CommunicatorCommand::AllFiles);
}

void FTCommunicator::pauseFile(uint64_t fileID, bool paused)
{
    enqueue(paused ? CommunicatorCommand::Pause : CommunicatorCommand::Resume, fileID);
}

void FTCommunicator::cancelTransfer()
{
    enqueue(CommunicatorCommand::Cancel, CommunicatorCommand::AllFiles);
}

void FTCommunicator::shutdown()
{
    enqueue(CommunicatorCommand::Shutdown, CommunicatorCommand::AllFiles);
}

void FTCommunicator::enqueue(int32_t kind, uint64_t fileID)
{
    auto command = std::make_unique<CommunicatorCommand>();
    command->kind = kind;
    command->fileID = fileID;
    commands.push(std::move(command));
    // Also wakes the link, so a thread blocked in waitForMessage returns and runs the command.
    signalThread(true);
}

void FTCommunicator::signalThread(bool wakeConnection)
{
    {
        std::lock_guard<std::mutex> guard(signalLock);
        // The flag is set under the lock, so a signal sent before idleWait starts waiting is seen
        // by its predicate and not lost.
        signalled = true;
    }
    signalCondition.notify_one();
    if (!wakeConnection)
        return;
    std::lock_guard<std::mutex> guard(connectionLock);
    qelvan::IModuleConnection *link = connection.load(std::memory_order_acquire);
    if (link)
        link->wake();
}

void FTCommunicator::idleWait(int timeoutMs)
{
    std::unique_lock<std::mutex> guard(signalLock);
    signalCondition.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return signalled; });
    // Cleared whether the wait ended by signal or by timeout, so several signals make one wake-up.
    signalled = false;
}

bool FTCommunicator::setStateUnlessStopping(int32_t to)
{
    int32_t current = currentState.load(std::memory_order_acquire);
    // On failure compare_exchange_weak reloads current, so the loop ends either by storing the new
    // state or by seeing Stopping; spurious failures only retry.
    while (current != Stopping) {
        if (currentState.compare_exchange_weak(current, to, std::memory_order_acq_rel))
            return true;
    }
    return false;
}

void FTCommunicator::run()
{
    // The state is not reset here: a stop or a connect request may come before this runs.
    for (;;) {
        switch (state()) {
        case Idle:
            idleWait(IdleWaitMs);
            break;
        case ConnectRequested:
            connectToPartner();
            break;
        case Pumping:
            pumpOnce();
            break;
        case Stopping:
            // Nothing to do here; commands still run and the check below ends the loop.
            break;
        }
        // Runs after each step, so a Shutdown sets Stopping and the loop ends in this same pass.
        if (!commands.empty())
            runCommands();
        {
            // Taking and dropping passLock before notifying means a stop() caller that holds the
            // lock is already waiting when the notify comes.
            std::lock_guard<std::mutex> guard(passLock);
        }
        passCondition.notify_all();
        if (state() == Stopping) {
            // The link is closed on this thread before it ends.
            closeConnection();
            break;
        }
    }
    // Pairs with the lock taken in stop() after the join, which the thread sanitizer
    // cannot see through QThread::wait.
    std::lock_guard<std::mutex> guard(passLock);
}

void FTCommunicator::connectToPartner()
{
    qelvan::IModuleConnection *link = nullptr;
    if (connectHost)
        link = connectHost->openModuleConnection(connectPartnerId.c_str(), connectPartnerKey.c_str(),
                                                 connectSessionId.c_str());
    if (link) {
        std::lock_guard<std::mutex> guard(connectionLock);
        noteEncryption(link);
        connection.store(link, std::memory_order_release);
    }
    int32_t expected = ConnectRequested;
    // Only a state still ConnectRequested becomes Pumping; a stop stored during
    // openModuleConnection makes this fail even when a link came back.
    if (link && currentState.compare_exchange_strong(expected, Pumping, std::memory_order_acq_rel)) {
        emit connectionSuccess();
        return;
    }
    // No connection, or a stop came while the host was connecting.
    currentState.store(Stopping, std::memory_order_release);
    closeConnection();
    emit connectingFailed();
}

void FTCommunicator::pumpOnce()
{
    qelvan::IModuleConnection *link = connection.load(std::memory_order_acquire);
    if (!link || (!sender.load(std::memory_order_acquire) && !receiver.load(std::memory_order_acquire))) {
        idleWait(IdleWaitMs);
        return;
    }
    const bool moved = pumpEngines(link);
    // Closes on this thread a link that connectionBroken set aside during the pass.
    closeBrokenConnection();
    if (moved) {
        messageNotTaken = false;
        return;
    }
    // Pending commands or a changed state go to the next pass without a wait.
    if (!commands.empty() || state() != Pumping)
        return;
    if (messageNotTaken) {
        // A message waits that the engine no longer reads (it finished or the cancel
        // handshake is over): only bound the wait.
        idleWait(QuietPassWaitMs);
        messageNotTaken = false;
        return;
    }
    // The connection may have been lost during the pass; it is only used while held.
    link = connection.load(std::memory_order_acquire);
    if (link)
        messageNotTaken = link->waitForMessage(QuietPassWaitMs);
}

bool FTCommunicator::pumpEngines(qelvan::IModuleConnection *)
{
    bool moved = false;
    if (FTSender *engine = sender.load(std::memory_order_acquire)) {
        int received = 0;
        for (;;) {
            // Repeats until a call returns zero or less, so every waiting message is read before
            // the send pump runs.
            const int count = engine->receivePump();
            if (count <= 0)
                break;
            received += count;
        }
        const int sent = engine->sendPump(-1);
        moved = received > 0 || sent > 0;
        // A stalled sender is handled as a broken connection, and the pass counts as not moved.
        if (engine->isStalled()) {
            connectionBroken();
            return false;
        }
    }
    if (FTReceiver *engine = receiver.load(std::memory_order_acquire))
        moved = engine->receivePump() > 0 || moved;
    return moved;
}

void FTCommunicator::runCommands()
{
    while (std::unique_ptr<CommunicatorCommand> command = commands.pop()) {
        if (command->kind == CommunicatorCommand::Shutdown) {
            // Commands queued after a Shutdown are dropped unread.
            commands.clear();
            currentState.store(Stopping, std::memory_order_release);
            return;
        }
        const bool isSending = sending.load();
        FTSender *sendingEngine = isSending ? sender.load(std::memory_order_acquire) : nullptr;
        FTReceiver *receivingEngine = isSending ? nullptr : receiver.load(std::memory_order_acquire);
        // A command that comes before setupEngines, or for an engine not present, is dropped.
        if (!sendingEngine && !receivingEngine)
            continue;
        const bool all = command->fileID == CommunicatorCommand::AllFiles;
        switch (command->kind) {
        case CommunicatorCommand::Pause:
        case CommunicatorCommand::Resume: {
            const bool paused = command->kind == CommunicatorCommand::Pause;
            if (sendingEngine) {
                if (all)
                    sendingEngine->pauseAll(paused);
                else
                    sendingEngine->pauseFile(command->fileID, paused, true);
            } else {
                if (all)
                    receivingEngine->pauseAll(paused);
                else
                    receivingEngine->pauseFile(command->fileID, paused);
            }
            break;
        }
        case CommunicatorCommand::Cancel:
            if (sendingEngine)
                sendingEngine->cancel();
            else
                receivingEngine->cancel();
            break;
        default:
            break;
        }
    }
}

bool FTCommunicator::send(const char *data, size_t length, bool)
{
    qelvan::IModuleConnection *link = connection.load(std::memory_order_acquire);
    // The link takes an int length, so longer messages are refused rather than cut short.
    if (!link || length > static_cast<size_t>(INT_MAX))
        return false;
    try {
        link->send(data, static_cast<int>(length), 0);
    } catch (const qelvan::IModuleConnection::ConnectionException &) {
        // A send failure puts the connection into the broken state instead of throwing to the
        // engine.
        connectionBroken();
        return false;
    }
    return true;
}

int FTCommunicator::receive(std::vector<char> &buffer, bool flag)
{
    const char *message = nullptr;
    const int count = receiveMessage(buffer, message, flag);
    if (count < 1) {
        buffer.clear();
        return 0;
    }
    // A message still in the link's data is copied into buffer; after the test hook it is already
    // there.
    if (message != buffer.data())
        buffer.assign(message, message + count);
    return count;
}

int FTCommunicator::receiveMessage(std::vector<char> &storage, const char *&message, bool receiving)
{
    message = nullptr;
    qelvan::IModuleConnection *link = connection.load(std::memory_order_acquire);
    if (!link)
        return 0;
    try {
        const int count = link->receive(0);
        if (count < 1)
            return 0;
        message = static_cast<const char *>(link->receivedData());
        if (!message)
            return 0;
        // The test hook flips a byte on the way in, as a faulty link would.
        if (receiving && corruptionPending && count > 100) {
            corruptionPending = false;
            storage.assign(message, message + count);
            storage.back() ^= 0x01;
            message = storage.data();
        }
        return count;
    } catch (const qelvan::IModuleConnection::ConnectionException &) {
        connectionBroken();
        return 0;
    }
}

void FTCommunicator::connectionBroken()
{
    // Idle until stopped; a stop that came meanwhile is kept.
    int32_t current = currentState.load(std::memory_order_acquire);
    // Goes to Idle unless the state is Stopping; a spurious or lost compare only retries.
    while (current != Stopping && !currentState.compare_exchange_weak(current, Idle, std::memory_order_acq_rel)) {
    }
    // Any link set aside earlier is closed first; the current one is then taken out of connection
    // and set aside, to be closed by the next closeBrokenConnection after the pass that used it.
    closeBrokenConnection();
    {
        std::lock_guard<std::mutex> guard(connectionLock);
        brokenConnection = connection.exchange(nullptr, std::memory_order_acq_rel);
    }
    emit connectionError();
}

void FTCommunicator::closeBrokenConnection()
{
    if (brokenConnection)
        brokenConnection->close();
    brokenConnection = nullptr;
}

void FTCommunicator::closeConnection()
{
    closeBrokenConnection();
    qelvan::IModuleConnection *link = nullptr;
    {
        std::lock_guard<std::mutex> guard(connectionLock);
        // Taken out under connectionLock so signalThread cannot wake a link while it is being
        // closed.
        link = connection.exchange(nullptr, std::memory_order_acq_rel);
    }
    if (link)
        link->close();
}

void FTCommunicator::stop(const std::function<void()> &whileWaiting)
{
    // Runs once; the destructor's later call returns here.
    if (stopped)
        return;
    stopped = true;

    // Let a cancel handshake finish before the connection goes, within a limit: a partner
    // that never answers must not hold the user interface.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CancelWaitLimitMs);
    auto cancelPending = [this] {
        if (FTSender *engine = sender.load(std::memory_order_acquire))
            return engine->isCancelRequested() && !engine->isCancelAcknowledged();
        if (FTReceiver *engine = receiver.load(std::memory_order_acquire))
            return engine->isCancelRequested() && !engine->isCancelAcknowledged();
        return false;
    };
    if (isRunning()) {
        // Waits only while a pumping engine has a cancel not yet acknowledged and the deadline has
        // not passed. Each step waits up to StopStepMs for a pass to end, then runs whileWaiting.
        while (cancelPending() && state() == Pumping && std::chrono::steady_clock::now() < deadline) {
            std::unique_lock<std::mutex> guard(passLock);
            passCondition.wait_for(guard, std::chrono::milliseconds(StopStepMs));
            guard.unlock();
            if (whileWaiting)
                whileWaiting();
        }
    }

    currentState.store(Stopping, std::memory_order_release);
    // Also wakes the link, so a thread blocked in waitForMessage sees Stopping.
    signalThread(true);
    // Waits in steps so whileWaiting keeps running while the thread ends.
    while (isRunning() && !wait(StopStepMs)) {
        if (whileWaiting)
            whileWaiting();
    }
    // Waits without a limit, so the thread has ended before its connection and queue are touched.
    wait();
    {
        std::lock_guard<std::mutex> guard(passLock);
    }
    // A connection handed over to a thread that never ran is still ours to close.
    closeConnection();
    // The thread has ended, so this thread can act as the reader and free any commands left
    // unread.
    commands.clear();
}
