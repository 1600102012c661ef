// SPDX-License-Identifier: MIT
#pragma once

#include "sessions/commandqueue.h"
#include "transferengine/fileinfo.h"
#include "transferengine/ifiletransfercommunicator.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class FTReceiver;
class FTSender;
class FTSession;
class IPluginHost;
namespace qelvan {
class IModuleConnection;
}

// The connection thread of one session: opens or takes the data connection, owns and
// pumps the session's engine and carries the user's commands to it.
//
// Threads: the user-interface thread calls everything public except send and receive,
// which the engine calls on this thread. state and connection are written by both.
class FTCommunicator final : public QThread, public IFileTransferCommunicator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FTCommunicator)

public:
    enum State : int32_t { Idle = 0, ConnectRequested = 1, Pumping = 2, Stopping = 3 };

    // Longest time stop() waits for the partner to acknowledge a cancel.
    static constexpr int CancelWaitLimitMs = 3000;

    explicit FTCommunicator(FTSession *session);
    ~FTCommunicator() override;

    void setupEngines(const std::vector<FileInfo> &entries);
    void requestConnect();
    void startPumping();
    void setConnection(qelvan::IModuleConnection *connection);
    void pauseAll(bool paused);
    void pauseFile(uint64_t fileID, bool paused);
    void cancelTransfer();
    void shutdown();
    // Ends the thread; the engine stays until this object goes. whileWaiting runs on every
    // step of the waits, so that the caller can serve what the thread may be blocked on.
    void stop(const std::function<void()> &whileWaiting = {});

    State state() const { return static_cast<State>(currentState.load(std::memory_order_acquire)); }
    bool hasConnection() const { return connection.load(std::memory_order_acquire) != nullptr; }
    bool hasEngine() const { return sender.load() || receiver.load(); }

    // IFileTransferCommunicator, called by the engine on this thread.
    bool send(const char *data, size_t length, bool flag) override;
    int receive(std::vector<char> &buffer, bool flag) override;
    // Lends the connection's own bytes: a data packet is written to its file from there.
    int receiveMessage(std::vector<char> &storage, const char *&message, bool flag) override;

signals:
    void connectionSuccess();
    void connectingFailed();
    void connectionError();

protected:
    void run() override;

private:
    void enqueue(int32_t kind, uint64_t fileID);
    void connectToPartner();
    void pumpOnce();
    bool pumpEngines(qelvan::IModuleConnection *link);
    void runCommands();
    void connectionBroken();
    void closeConnection();
    void closeBrokenConnection();
    // Wakes this thread out of the idle wait and out of waitForMessage.
    void signalThread(bool wakeConnection);
    void idleWait(int timeoutMs);
    bool setStateUnlessStopping(int32_t to);

    FTSession *session;
    std::atomic<int32_t> currentState{Idle};
    std::atomic<qelvan::IModuleConnection *> connection{nullptr};
    // A connection that failed during a pass, closed once the pass is over: the engine may
    // still hold a message it lent. This thread's only, or after it ended.
    qelvan::IModuleConnection *brokenConnection = nullptr;
    std::atomic<FTSender *> sender{nullptr};
    std::atomic<FTReceiver *> receiver{nullptr};
    CommandQueue commands;

    // Set when the engine is made; read on this thread.
    std::atomic<bool> sending{false};
    // Taken by requestConnect for the connect attempt on this thread.
    IPluginHost *connectHost = nullptr;
    std::string connectPartnerId;
    std::string connectPartnerKey;
    std::string connectSessionId;

    // Held by whoever closes the connection and by the user-interface thread while it
    // wakes it, so that a wake never reaches a closed connection.
    std::mutex connectionLock;
    // The idle wait of this thread; a signal is kept until the thread has seen it.
    std::mutex signalLock;
    std::condition_variable signalCondition;
    bool signalled = false;
    // A waiting message that the engine does not take must not keep this thread spinning.
    bool messageNotTaken = false;
    // Test hook FT_TEST_CORRUPT_RECEIVED_DATA: the receiving side flips the last byte of the
    // first message longer than 100 bytes (file data), as a faulty link would.
    bool corruptionPending = qEnvironmentVariableIsSet("FT_TEST_CORRUPT_RECEIVED_DATA");
    // Ticks after every pass, for stop() waiting on the cancel handshake.
    std::mutex passLock;
    std::condition_variable passCondition;
    bool stopped = false;
};
