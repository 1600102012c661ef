// SPDX-License-Identifier: MIT
#include "sessionfixture.h"

#include "pathconvert.h"

#include <QDir>
#include <QSignalSpy>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

class Communicator : public SessionFixture
{
};

// Fault: a connection for an unknown session made a session that held it until shutdown.
TEST_F(Communicator, AnUnknownSessionsConnectionIsClosedAtOnce)
{
    // Only our end is handed to the plugin, under a session id that names no session in the
    // registry.
    auto pair = MemoryModuleConnection::makePair("100_pk_x_1");
    TestUser contact = *partner;
    plugin->onIncomingConnection(&contact, pair.first.get());
    EXPECT_EQ(context().sessions.session("100_pk_x_1"), nullptr);
    // The plugin must close the connection exactly once and must not create a session for it.
    EXPECT_EQ(pair.first->closes(), 1);
}

TEST_F(Communicator, AnotherUsersConnectionForASessionIsRefused)
{
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/a.txt"), "a")});
    ASSERT_NE(session, nullptr);
    // A second contact, who is not the session's partner, offers a connection under a real session
    // id.
    host.addUser("200", u"Stranger");
    TestUser stranger = host.users["200"];
    auto pair = MemoryModuleConnection::makePair(session->sessionId());
    plugin->onIncomingConnection(&stranger, pair.first.get());
    EXPECT_TRUE(pair.first->isClosed());
    // The connection is closed and the session is left without one.
    EXPECT_FALSE(session->hasConnection());
}

TEST_F(Communicator, StartPumpingWithoutConnectionDoesNothing)
{
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/a.txt"), "a")});
    ASSERT_NE(session, nullptr);
    // With no connection attached, startPumping leaves the communicator Idle.
    session->communicator().startPumping();
    EXPECT_EQ(session->communicator().state(), FTCommunicator::Idle);
}

TEST_F(Communicator, ShutdownDiscardsTheCommandsBehindIt)
{
    connectOnRequest();
    // The file is 3 << 20 bytes (3 MiB), large enough that the transfer is still under way when
    // the commands are queued.
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/big.bin"), pattern(3 << 20, 'k'))});
    ASSERT_NE(session, nullptr);
    // Responding with reply 1 leads the plugin to connect, and connectOnRequest hands it a fresh
    // in-memory pair.
    respond(session->sessionId(), 1);
    ASSERT_TRUE(waitPartnerEnd());
    // Waits until our end has sent at least one packet of type 5 before any command is queued.
    ASSERT_TRUE(waitUntil([&] { return ourEnd()->sentOfType(5) > 0; }));
    FTCommunicator &communicator = session->communicator();
    // shutdown is queued first; the cancel and pause queued behind it must not send their packets
    // (types 128 and 32), and our end must end up closed.
    communicator.shutdown();
    communicator.cancelTransfer();
    communicator.pauseAll(true);
    ASSERT_TRUE(waitUntil([&] { return communicator.isFinished(); }));
    EXPECT_EQ(ourEnd()->sentOfType(128), 0);
    EXPECT_EQ(ourEnd()->sentOfType(32), 0);
    EXPECT_TRUE(ourEnd()->isClosed());
}

TEST_F(Communicator, QueuedCommandsWakeAWaitingConnection)
{
    connectOnRequest();
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/big.bin"), pattern(3 << 20, 'm'))});
    ASSERT_NE(session, nullptr);
    respond(session->sessionId(), 1);
    std::shared_ptr<MemoryModuleConnection> theirs = waitPartnerEnd();
    ASSERT_TRUE(theirs);
    QDir().mkpath(path(QStringLiteral("in")));
    // The partner receives into the in folder but is not pumped yet, so our side fills its window
    // and waits on the connection.
    peer = PartnerPeer::receiving(theirs, pathconvert::toLibraryPath(path(QStringLiteral("in"))) + "\\", false,
                                  false);
    ASSERT_TRUE(waitUntil([&] { return ourEnd()->sentOfType(5) > 0; }));
    // Each command queued on the communicator must call wake once on our end, so the two commands
    // raise the count by two.
    const int before = ourEnd()->wakes();
    session->communicator().pauseFile(1, true);
    session->communicator().cancelTransfer();
    EXPECT_EQ(ourEnd()->wakes(), before + 2);
    // The window is full and the partner silent: the thread waits on the connection.
    EXPECT_TRUE(waitUntil([&] { return ourEnd()->sentOfType(128) == 1; }));
    // Releasing the partner lets it read the cancel and report it.
    peer->setPumping(true);
    EXPECT_TRUE(peer->waitFor([](const PartnerPeer::Report &r) { return r.canceled; }));
}

TEST_F(Communicator, ClosingDuringAConnectEndsWithOneConnectingFailed)
{
    std::mutex gate;
    std::condition_variable moved;
    bool entered = false;
    auto late = MemoryModuleConnection::makePair("late");
    std::atomic<FTCommunicator *> watched{nullptr};
    // The connector signals that it was entered, then holds the connect until the watched
    // communicator reaches Stopping, so stop() arrives while the connect is still pending.
    host.setConnector([&](const TestHost::ConnectRequest &) -> qelvan::IModuleConnection * {
        {
            std::lock_guard<std::mutex> guard(gate);
            entered = true;
        }
        moved.notify_all();
        // The host answers only once the session is closing.
        while (!watched.load() || watched.load()->state() != FTCommunicator::Stopping)
            std::this_thread::yield();
        return late.first.get();
    });
    FTSession *session = sendToPartner({makeFile(QStringLiteral("out/a.txt"), "a")});
    ASSERT_NE(session, nullptr);
    FTCommunicator &communicator = session->communicator();
    QSignalSpy failed(&communicator, &FTCommunicator::connectingFailed);
    QSignalSpy succeeded(&communicator, &FTCommunicator::connectionSuccess);
    // watched is set only once the session exists; until then the connector keeps yielding.
    watched = &communicator;
    respond(session->sessionId(), 1);
    {
        std::unique_lock<std::mutex> guard(gate);
        ASSERT_TRUE(moved.wait_for(guard, std::chrono::seconds(20), [&] { return entered; }));
    }
    // Stopping mid-connect must emit connectingFailed once and connectionSuccess never, and must
    // close the late connection once instead of keeping it.
    communicator.stop();
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(succeeded.count(), 0);
    EXPECT_EQ(communicator.state(), FTCommunicator::Stopping);
    EXPECT_FALSE(communicator.hasConnection());
    EXPECT_EQ(late.first->closes(), 1);
}

} // namespace
