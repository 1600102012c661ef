// SPDX-License-Identifier: MIT
#include "hostnetwork.h"

#include "profilecertificate.h"
#include "roster.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

// Fault: the transport's shutdown waited for every task of the process's global thread pool,
// not only its own handshakes, and hung while the plugin or anyone else had work there.
TEST(HostNetwork, ShutsDownWithoutWaitingForOtherWorkOnTheGlobalPool)
{
    QTemporaryDir folder;
    ProfileCertificate identity;
    QString error;
    ASSERT_TRUE(identity.loadOrCreate(folder.filePath(QStringLiteral("alice")), QStringLiteral("alice-1"), error))
        << error.toStdString();
    // Bob hangs up at once: alice's handshakes to him come and go while she shuts down.
    QTcpServer silentBob;
    ASSERT_TRUE(silentBob.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&silentBob, &QTcpServer::newConnection, &silentBob, [&silentBob] {
        while (QTcpSocket *socket = silentBob.nextPendingConnection())
            socket->abort();
    });
    Roster roster;
    ASSERT_TRUE(roster.parse(R"({"users": [
          {"id": "1001", "login": "alice", "displayName": "Alice", "status": 1, "kind": 0,
           "logins": [{"key": "alice-1", "address": "127.0.0.1:0"}]},
          {"id": "1002", "login": "bob", "displayName": "Bob", "status": 1, "kind": 0,
           "logins": [{"key": "bob-1", "address": "127.0.0.1:)"
                                 + QByteArray::number(silentBob.serverPort()) + R"("}]}]})",
                             error))
        << error.toStdString();

    std::promise<void> release;
    std::future<void> released = release.get_future();
    std::promise<bool> outcome;
    std::future<bool> endedByRelease = outcome.get_future();
    QThreadPool::globalInstance()->start([&released, &outcome] {
        // Far longer than a transport may take to shut down; ends early when released.
        outcome.set_value(released.wait_for(std::chrono::seconds(60)) == std::future_status::ready);
    });

    auto network = std::make_unique<HostNetwork>(roster, "1001", "alice-1", folder.filePath(QStringLiteral("run")));
    network->setIdentity(&identity);
    ASSERT_TRUE(network->listen(error)) << error.toStdString();
    QEventLoop settle;
    QObject::connect(&silentBob, &QTcpServer::newConnection, &settle, &QEventLoop::quit);
    QTimer::singleShot(20000, &settle, &QEventLoop::quit);
    settle.exec();
    network.reset();
    release.set_value();
    EXPECT_TRUE(endedByRelease.get()) << "the transport waited for a task that was not its own";
}
