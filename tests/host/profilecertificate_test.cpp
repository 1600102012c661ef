// SPDX-License-Identifier: MIT
#include "profilecertificate.h"
#include "tlssession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

ProfileCertificate makeIdentity(const QTemporaryDir &folder, const QString &name)
{
    ProfileCertificate identity;
    QString error;
    EXPECT_TRUE(identity.loadOrCreate(folder.filePath(name), name, error)) << qPrintable(error);
    return identity;
}

} // namespace

TEST(ProfileCertificate, IsMadeOnceReadableByItsOwnerOnlyAndKeepsItsFingerprint)
{
    QTemporaryDir folder;
    const ProfileCertificate first = makeIdentity(folder, QStringLiteral("alice-1"));
    ASSERT_FALSE(first.isNull());
    const QByteArray fingerprint = first.fingerprint();
    EXPECT_EQ(fingerprint.size(), 32 * 3 - 1) << fingerprint.constData();
    EXPECT_FALSE(ProfileCertificate::parseFingerprint(fingerprint).isEmpty());

    const QString path = folder.filePath(QStringLiteral("alice-1/") + QLatin1String(ProfileCertificate::FileName));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_EQ(makeIdentity(folder, QStringLiteral("alice-1")).fingerprint(), fingerprint) << "loaded, not made again";
    EXPECT_NE(makeIdentity(folder, QStringLiteral("bob-1")).fingerprint(), fingerprint);
}

TEST(ProfileCertificate, ADamagedFileIsReportedAndNeverReplaced)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QLatin1String(ProfileCertificate::FileName));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-----BEGIN PRIVATE KEY-----\ncut short\n");
    file.close();
    ProfileCertificate identity;
    QString error;
    EXPECT_FALSE(identity.loadOrCreate(folder.path(), QStringLiteral("alice-1"), error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("-----BEGIN PRIVATE KEY-----\ncut short\n"));
}

struct FingerprintCase {
    const char *name;
    QByteArray text;
    bool valid;
};

class FingerprintText : public ::testing::TestWithParam<FingerprintCase>
{
};

TEST_P(FingerprintText, NamesExactlyThirtyTwoBytes)
{
    const QByteArray canonical = QByteArray(32, '\xab').toHex(':').toUpper();
    EXPECT_EQ(ProfileCertificate::sameFingerprint(GetParam().text, canonical), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FingerprintText,
    ::testing::Values(FingerprintCase{"Colons", QByteArray(32, '\xab').toHex(':').toUpper(), true},
                      FingerprintCase{"BareLowerCase", QByteArray(32, '\xab').toHex(), true},
                      FingerprintCase{"OtherBytes", QByteArray(32, '\xac').toHex(), false},
                      FingerprintCase{"TooShort", QByteArray(31, '\xab').toHex(), false},
                      FingerprintCase{"NotHex", QByteArray(64, 'g'), false},
                      FingerprintCase{"Empty", QByteArray(), false}),
    [](const ::testing::TestParamInfo<FingerprintCase> &info) { return std::string(info.param.name); });

TEST(TlsSession, BothEndsProveTheirCertificatesAndCarryBytesBothWays)
{
    QTemporaryDir folder;
    const ProfileCertificate alice = makeIdentity(folder, QStringLiteral("alice-1"));
    const ProfileCertificate bob = makeIdentity(folder, QStringLiteral("bob-1"));
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
    TlsSession client(alice, ends[0], TlsSession::Role::Client);
    TlsSession server(bob, ends[1], TlsSession::Role::Server);
    bool serverDone = false;
    std::thread serverSide([&] { serverDone = server.handshake(10000); });
    const bool clientDone = client.handshake(10000);
    serverSide.join();
    ASSERT_TRUE(clientDone && serverDone);
    EXPECT_EQ(client.peerFingerprint(), bob.fingerprint());
    EXPECT_EQ(server.peerFingerprint(), alice.fingerprint());

    EXPECT_EQ(client.write("ping", 4), 4);
    char received[8] = {};
    ssize_t count = -1;
    for (int attempt = 0; attempt < 1000 && count < 0; ++attempt)
        count = server.read(received, sizeof(received));
    EXPECT_EQ(QByteArray(received, static_cast<int>(count)), QByteArray("ping"));
    client.shutdown();
    ::close(ends[0]);
    count = -1;
    for (int attempt = 0; attempt < 1000 && count < 0 && errno == EAGAIN; ++attempt)
        count = server.read(received, sizeof(received));
    EXPECT_LE(count, 0) << "the end of the stream reads as such";
    ::close(ends[1]);
}

// The Qt side (as a messaging transport uses it) and the descriptor-level session speak the
// same TLS, and a Qt socket pinned to another fingerprint never gets through.
TEST(TlsSession, AQtSocketPinnedToAFingerprintReachesOnlyThatPeer)
{
    QTemporaryDir folder;
    const ProfileCertificate alice = makeIdentity(folder, QStringLiteral("alice-1"));
    const ProfileCertificate bob = makeIdentity(folder, QStringLiteral("bob-1"));
    const ProfileCertificate carol = makeIdentity(folder, QStringLiteral("carol-1"));
    for (const ProfileCertificate *expected : {&bob, &carol}) {
        const bool isBob = expected == &bob;
        SCOPED_TRACE(isBob ? "pinned to the peer" : "pinned to another login");
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        QSslSocket client;
        alice.pin(client, expected->fingerprint());
        QSignalSpy encrypted(&client, &QSslSocket::encrypted);
        QSignalSpy failed(&client, &QSslSocket::errorOccurred);
        client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), listener.serverPort());
        ASSERT_TRUE(listener.waitForNewConnection(10000));
        QTcpSocket *accepted = listener.nextPendingConnection();
        const int fd = ::dup(static_cast<int>(accepted->socketDescriptor()));
        accepted->abort();
        TlsSession server(bob, fd, TlsSession::Role::Server);
        std::atomic<bool> serverFinished{false};
        bool serverDone = false;
        std::thread serverSide([&] {
            serverDone = server.handshake(10000);
            serverFinished = true;
        });
        QEventLoop outcome;
        QObject::connect(&client, &QSslSocket::encrypted, &outcome, &QEventLoop::quit);
        QObject::connect(&client, &QSslSocket::errorOccurred, &outcome, &QEventLoop::quit);
        QObject::connect(&client, &QSslSocket::disconnected, &outcome, &QEventLoop::quit);
        QTimer::singleShot(10000, &outcome, &QEventLoop::quit);
        if (encrypted.isEmpty() && failed.isEmpty())
            outcome.exec();
        // The client's last handshake bytes leave through the event loop.
        while (!serverFinished)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        serverSide.join();
        EXPECT_EQ(encrypted.count() == 1 && client.isEncrypted(), isBob);
        EXPECT_EQ(ProfileCertificate::peerMatches(client, bob.fingerprint()), isBob);
        if (isBob) {
            EXPECT_TRUE(serverDone);
            EXPECT_EQ(server.peerFingerprint(), alice.fingerprint());
        }
        ::close(fd);
    }
}
