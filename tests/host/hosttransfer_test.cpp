// SPDX-License-Identifier: MIT
// Transfers between two real ft-host processes on loopback, and a hostile peer that speaks
// the hosts' own protocol.
#include "capturingrelay.h"
#include "clienthandshake.h"
#include "hostprocess.h"
#include "profilecertificate.h"
#include "tlssession.h"
#include "testfiles.h"
#include "twohosts.h"
#include "wireformat.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPair>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <vector>
#include <thread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <atomic>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace TestFiles;

// A packet of the transfer engines as a hostile sender builds it: little-endian fields, the
// header fields only with the header bit, position unless pause or error, data with the data bit.
QByteArray filePacket(quint8 type, quint64 fileID, const QByteArray &name = QByteArray(), quint64 size = 0,
                      quint64 position = 0, const QByteArray &data = QByteArray())
{
    QByteArray packet;
    auto put = [&packet](quint64 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            packet.append(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    put(type, 1);
    put(fileID, 8);
    if (type & 0x01) {
        put(2, 1);          // kind
        put(size, 8);
        put(0x20, 4);       // attributes
        put(1700000000, 8); // modified time
        put(static_cast<quint64>(name.size()), 4);
        packet.append(name);
    }
    if (type == 32 || type == 64)
        return packet;
    put(position, 8);
    if (type & 0x04) {
        put(static_cast<quint64>(data.size()), 4);
        packet.append(data);
    }
    return packet;
}

// A key and certificate the test's own peers present: no login of the roster holds it.
const ProfileCertificate &strangerIdentity()
{
    static const QTemporaryDir folder;
    static ProfileCertificate identity;
    QString error;
    if (identity.isNull())
        identity.loadOrCreate(folder.path(), QStringLiteral("stranger"), error);
    return identity;
}

// A connection the test opens to a host as a login of the roster would, through TLS.
class TestConnection
{
public:
    ~TestConnection()
    {
        tls.reset();
        if (fd >= 0)
            ::close(fd);
    }

    bool open(quint16 port, const QList<QByteArray> &introduction, const QByteArray *secret = nullptr,
              const ProfileCertificate &identity = strangerIdentity())
    {
        ClientHandshake::Target target;
        target.address = QHostAddress::LocalHost;
        target.port = port;
        target.identity = &identity;
        target.secret = secret;
        ClientHandshake::Result result;
        if (!ClientHandshake::run(target, introduction, 10000, result))
            return false;
        fd = result.fd;
        tls = std::move(result.tls);
        buffer = result.leftover;
        return true;
    }

    bool sendBytes(const QByteArray &bytes)
    {
        int done = 0;
        while (done < bytes.size()) {
            const ssize_t written = tls->write(bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (written > 0) {
                done += static_cast<int>(written);
                continue;
            }
            pollfd entry{fd, POLLOUT, 0};
            if (written == 0 || errno != EAGAIN || ::poll(&entry, 1, 10000) <= 0)
                return false;
        }
        return true;
    }

    // Reads what has come within boundMs into buffer; false at the end of the stream or the bound.
    bool readMore(int boundMs)
    {
        for (;;) {
            char chunk[4096];
            const ssize_t count = tls->read(chunk, sizeof(chunk));
            if (count > 0) {
                buffer.append(chunk, static_cast<int>(count));
                return true;
            }
            pollfd entry{fd, POLLIN, 0};
            if (count == 0 || errno != EAGAIN || boundMs <= 0 || ::poll(&entry, 1, boundMs) <= 0)
                return false;
        }
    }

    int fd = -1;
    std::unique_ptr<TlsSession> tls;
    QByteArray buffer;
};

// One login of the roster played by the test itself: it links to a host as that login would.
class FakePeer : public TestConnection
{
public:
    bool link(quint16 port, const QList<QByteArray> &introduction, const QByteArray *secret = nullptr,
              const ProfileCertificate &identity = strangerIdentity())
    {
        return open(port, introduction, secret, identity);
    }

    bool send(const QList<QByteArray> &fields) { return sendBytes(WireFormat::frame(WireFormat::packFields(fields))); }

    // The next frame, or an empty list when none comes within boundMs.
    QList<QByteArray> next(int boundMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            QByteArray payload;
            QList<QByteArray> fields;
            if (WireFormat::takeFrame(buffer, WireFormat::MaxLinkFrame, payload) == 1
                && WireFormat::unpackFields(payload, fields))
                return fields;
            if (!readMore(boundMs - static_cast<int>(clock.elapsed())))
                return {};
        }
    }
};

// The data connection of a session, played by the test as the sending plugin's engine.
class DataPeer : public TestConnection
{
public:
    bool open(quint16 port, const QByteArray &sessionId)
    {
        return TestConnection::open(port, {"data", "1001", "alice-1", "bob-1", sessionId, "3.0"});
    }

    bool send(const QByteArray &packet) { return sendBytes(WireFormat::frame(packet)); }

    // Waits for the receiver's packet of that type about that file; false when the connection
    // ends or the bound passes first.
    bool await(quint8 type, quint64 fileID, int boundMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            QByteArray payload;
            while (WireFormat::takeFrame(buffer, WireFormat::MaxDataFrame, payload) == 1) {
                quint64 id = 0;
                for (int i = 0; i < 8 && 1 + i < payload.size(); ++i)
                    id |= quint64(static_cast<quint8>(payload[1 + i])) << (8 * i);
                if (!payload.isEmpty() && static_cast<quint8>(payload[0]) == type && id == fileID)
                    return true;
            }
            if (!readMore(boundMs - static_cast<int>(clock.elapsed())))
                return false;
        }
    }

    // The receiver's next packet, or empty when the connection ends or the bound passes first.
    QByteArray nextPacket(int boundMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            QByteArray payload;
            if (WireFormat::takeFrame(buffer, WireFormat::MaxDataFrame, payload) == 1)
                return payload;
            // The data connection runs TLS: its bytes come through the session.
            if (!readMore(boundMs - static_cast<int>(clock.elapsed())))
                return QByteArray();
        }
    }

    // Whether the receiver closes the connection within boundMs.
    bool closedWithin(int boundMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const int left = boundMs - static_cast<int>(clock.elapsed());
            if (left <= 0)
                return false;
            char chunk[4096];
            const ssize_t count = tls->read(chunk, sizeof(chunk));
            if (count == 0 || (count < 0 && errno != EAGAIN))
                return true;
            pollfd entry{fd, POLLIN, 0};
            if (count < 0 && ::poll(&entry, 1, left) <= 0)
                return false;
        }
    }
};

constexpr quint8 Acknowledged = 16;
constexpr quint8 Failed = 64;

QByteArray requestDocument(const QByteArray &sessionId, const QList<QPair<QByteArray, qint64>> &listed, quint64 totalFiles,
                           quint64 totalSize)
{
    QByteArray document = "<xml command=\"REQUEST_SEND_FILES\" version=\"2.0\" session_id=\"" + sessionId
                          + "\" login_session_key=\"alice-1\" total_size=\"" + QByteArray::number(totalSize)
                          + "\" total_files_count=\"" + QByteArray::number(totalFiles) + "\"><files>";
    for (int i = 0; i < listed.size(); ++i)
        document += "<" + QByteArray::number(i) + " rel_file_path=\"" + listed[i].first + "\" modified_time=\"1\" size=\""
                    + QByteArray::number(listed[i].second) + "\"/>";
    return document + "</files></xml>";
}

int openDescriptors(qint64 pid)
{
    return QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

// User and system time the process has used, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which may hold spaces, start after its ")".
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// A request of count distinct, empty entries: each "<n/>".
QByteArray floodRequest(const QByteArray &sessionId, int count)
{
    QByteArray document = "<xml command=\"REQUEST_SEND_FILES\" version=\"2.0\" session_id=\"" + sessionId
                          + "\" login_session_key=\"alice-1\" total_size=\"1\" total_files_count=\"1\"><files>";
    document.reserve(document.size() + count * 8 + 32);
    for (int i = 0; i < count; ++i)
        document += "<" + QByteArray::number(i) + "/>";
    return document + "</files></xml>";
}

class HostTransfer : public TwoHosts
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        writeRoster("127.0.0.1", QByteArray());
    }

    // With pinned, every login names the certificate fingerprint of its profile.
    void writeRoster(const QByteArray &address, const QByteArray &secret, bool pinned = false)
    {
        auto pin = [this, pinned](const char *profile) {
            return pinned ? R"(, "fingerprint": ")" + fingerprintOf(profile) + "\"" : QByteArray();
        };
        ASSERT_TRUE(writeFile(rosterPath(), R"({"secret": ")" + secret + R"(", "users": [
 {"id": "1001", "login": "alice", "displayName": "Alice", "status": 1, "kind": 0,
  "logins": [{"key": "alice-1", "address": ")" + address + R"(:0")" + pin("alice") + R"(}]},
 {"id": "1002", "login": "bob", "displayName": "Bob", "status": 1, "kind": 0,
  "logins": [{"key": "bob-1", "address": ")" + address + R"(:0")" + pin("bob") + R"(}]},
 {"id": "1003", "login": "carol", "displayName": "Carol", "status": 1, "kind": 0,
  "logins": [{"key": "carol-1", "address": ")" + address + R"(:0")" + pin("carol") + R"(}]}]})"));
    }

    // Alice sends the one file to bob through capture, and both hosts end well.
    void sendThroughCapture(CapturingRelay &capture, const QString &fileName);

    // What "ft-host --fingerprint" prints for the profile, which it makes on first use.
    QByteArray fingerprintOf(const char *profile) const
    {
        QProcess process;
        process.start(QStringLiteral(FT_HOST_PATH),
                      {QStringLiteral("--fingerprint"), QStringLiteral("--profile"), path(QString::fromLatin1(profile))});
        process.waitForFinished(60000);
        return process.readAllStandardOutput().trimmed();
    }

    // The profile's own key, for a test peer that plays its login.
    ProfileCertificate identityOf(const char *profile) const
    {
        ProfileCertificate identity;
        QString error;
        identity.loadOrCreate(path(QString::fromLatin1(profile)), QString::fromLatin1(profile), error);
        return identity;
    }

    QString rosterPath() const { return work.filePath(QStringLiteral("roster.json")); }
    QStringList hostArguments(const char *user, const char *profile) const
    {
        return {QStringLiteral("--roster"), rosterPath(), QStringLiteral("--user"), QString::fromLatin1(user),
                QStringLiteral("--profile"), path(QString::fromLatin1(profile)), QStringLiteral("--timeout"),
                QStringLiteral("150")};
    }
    // Bob receives with the given answer; Alice sends paths once Bob listens.
    void startBoth(const QStringList &bobExtra, const QStringList &aliceExtra, const QStringList &paths)
    {
        bob.start(hostArguments("1002", "bob") + bobExtra);
        ASSERT_FALSE(bob.waitForLine(QStringLiteral("listening")).isEmpty()) << bob.transcript().toStdString();
        alice.start(hostArguments("1001", "alice") + aliceExtra + QStringList{QStringLiteral("--send-to"), QStringLiteral("1002")}
                    + paths);
    }
    void startSending(const QStringList &bobExtra, const QStringList &aliceExtra, const QStringList &paths) override
    {
        startBoth(bobExtra, aliceExtra, paths);
    }
};

TEST_F(HostTransfer, AFolderTreeArrivesByteForByteWithItsNamesAndTimes)
{
    const QString tree = path(QStringLiteral("tree"));
    struct Entry {
        QString name;
        qint64 size;
        qint64 modified;
    };
    const QList<Entry> entries{{QStringLiteral("top.bin"), 3 * 1024 * 1024 + 17, 1600000000},
                               {QStringLiteral("empty.txt"), 0, 1500000000},
                               {QStringLiteral("with space/inner file.txt"), 20480, 1400000000},
                               {QString::fromUtf8("Ünïcödé ✓/ñame.dat"), 20481, 1300000000},
                               {QStringLiteral("a/b/c/deep.bin"), 100000, 1200000000},
                               {QStringLiteral(".hidden"), 5, 1100000000}};
    int seed = 0;
    for (const Entry &entry : entries)
        ASSERT_TRUE(writeFile(tree + QLatin1Char('/') + entry.name, patternBytes(entry.size, ++seed), entry.modified));

    startBoth({}, {}, {tree});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_TRUE(alice.hasLine(QStringLiteral("transfer "))) << transcripts();

    EXPECT_EQ(filesUnder(received(QStringLiteral("tree"))), filesUnder(tree)) << "no .part file is left, nothing else arrives";
    seed = 0;
    for (const Entry &entry : entries) {
        const QString arrived = received(QStringLiteral("tree/") + entry.name);
        EXPECT_EQ(readFile(arrived), patternBytes(entry.size, ++seed)) << entry.name.toStdString();
        EXPECT_EQ(QFileInfo(arrived).lastModified().toSecsSinceEpoch(), entry.modified) << entry.name.toStdString();
    }
}

TEST_F(HostTransfer, ARejectedRequestWritesNothing)
{
    ASSERT_NO_FATAL_FAILURE(rejectTheRequest());
    EXPECT_TRUE(bob.hasLine(QStringLiteral("event: You rejected the file transfer"))) << transcripts();
}

TEST_F(HostTransfer, ASingleFileIsSavedUnderAnotherName)
{
    const QByteArray bytes = patternBytes(70000, 7);
    ASSERT_TRUE(writeFile(path(QStringLiteral("original.bin")), bytes, 1700000000));
    const QString target = path(QStringLiteral("chosen/renamed.bin"));
    QDir().mkpath(path(QStringLiteral("chosen")));
    startBoth({QStringLiteral("--answer"), QStringLiteral("save-as"), QStringLiteral("--target"), target}, {},
              {path(QStringLiteral("original.bin"))});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(readFile(target), bytes);
    EXPECT_EQ(filesUnder(path(QStringLiteral("chosen"))), QStringList{QStringLiteral("renamed.bin")});
}

TEST_F(HostTransfer, HostsBeyondLoopbackProveTheRosterSecretBothWays)
{
    // Listening on every address is beyond loopback: every connection must prove the secret.
    const QByteArray secret = "the roster's secret 7f3a9c";
    writeRoster("0.0.0.0", secret, true);
    ASSERT_TRUE(writeFile(path(QStringLiteral("note.txt")), "proved"));
    bob.start(hostArguments("1002", "bob"));
    const QString listening = bob.waitForLine(QStringLiteral("listening "));
    ASSERT_FALSE(listening.isEmpty()) << bob.transcript().toStdString();
    const quint16 port = static_cast<quint16>(listening.mid(10).toUInt());
    const QList<QByteArray> introduction{"link", "1001", "alice-1", "bob-1"};
    const QByteArray wrong = "not the roster's secret 000";
    // Alice's own certificate: only the secret is missing.
    const ProfileCertificate aliceIdentity = identityOf("alice");
    EXPECT_FALSE(FakePeer().link(port, introduction, nullptr, aliceIdentity)) << "a peer without the secret is closed";
    EXPECT_FALSE(FakePeer().link(port, introduction, &wrong, aliceIdentity)) << "a peer with another secret is closed";

    alice.start(hostArguments("1001", "alice") + QStringList{QStringLiteral("--send-to"), QStringLiteral("1002"),
                                                               path(QStringLiteral("note.txt"))});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(readFile(received(QStringLiteral("note.txt"))), "proved");
    EXPECT_FALSE(transcripts().find(secret.toStdString()) != std::string::npos) << "the secret is never shown";
}

// A listening socket on loopback at a port of the system's choice; -1 when none could be made.
int listenOnLoopback(quint16 &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), size) != 0 || ::listen(fd, 16) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Stands where a host should be and answers with a certificate of its own, as a man in the
// middle on the path would: counts the connections it took and the bytes it could decrypt.
class TerminatingRelay
{
public:
    explicit TerminatingRelay(const ProfileCertificate &identity) : identity(identity)
    {
        listener = listenOnLoopback(listeningPort);
        worker = std::thread([this] { run(); });
    }
    ~TerminatingRelay()
    {
        stopping = true;
        worker.join();
        ::close(listener);
    }
    quint16 port() const { return listeningPort; }
    // Whether count connections have been taken and dropped within boundMs.
    bool waitForAccepted(int count, int boundMs)
    {
        std::unique_lock<std::mutex> guard(lock);
        return acceptedChanged.wait_for(guard, std::chrono::milliseconds(boundMs),
                                        [&] { return acceptedCount >= count; });
    }
    qint64 decrypted() const { return decryptedBytes; }

private:
    void run()
    {
        while (!stopping) {
            pollfd entry{listener, POLLIN, 0};
            if (::poll(&entry, 1, 100) <= 0)
                continue;
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            TlsSession tls(identity, fd, TlsSession::Role::Server);
            if (tls.handshake(5000)) {
                char chunk[4096];
                for (int idle = 0; idle < 50 && !stopping;) {
                    const ssize_t count = tls.read(chunk, sizeof(chunk));
                    if (count > 0)
                        decryptedBytes += count;
                    else if (count == 0 || errno != EAGAIN)
                        break;
                    pollfd more{fd, POLLIN, 0};
                    if (count < 0 && ::poll(&more, 1, 100) == 0)
                        ++idle;
                }
            }
            ::close(fd);
            {
                std::lock_guard<std::mutex> guard(lock);
                ++acceptedCount;
            }
            acceptedChanged.notify_all();
        }
    }

    const ProfileCertificate &identity;
    int listener = -1;
    quint16 listeningPort = 0;
    std::atomic<bool> stopping{false};
    std::mutex lock;
    std::condition_variable acceptedChanged;
    int acceptedCount = 0;
    std::atomic<qint64> decryptedBytes{0};
    std::thread worker;
};

// Tells a host where a login listens through its own run folder, so that a relay can stand there.
void publishPort(const QString &runFolder, const char *loginKey, quint16 port)
{
    ASSERT_TRUE(writeFile(runFolder + QLatin1Char('/') + QLatin1String(loginKey) + QStringLiteral(".port"),
                          QByteArray::number(port)));
}

// Puts the relay in front of bob once he listens: a host dialling bob from runFolder reaches
// him through it.
bool captureInFrontOfBob(HostProcess &bob, CapturingRelay &capture, const QString &runFolder)
{
    const QString listening = bob.waitForLine(QStringLiteral("listening "));
    if (listening.isEmpty()
        || !capture.start(QStringLiteral("127.0.0.1"), 0, static_cast<quint16>(listening.mid(10).toUInt())))
        return false;
    publishPort(runFolder, "bob-1", capture.port());
    return true;
}

void HostTransfer::sendThroughCapture(CapturingRelay &capture, const QString &fileName)
{
    bob.start(hostArguments("1002", "bob"));
    const QString runFolder = path(QStringLiteral("alice-run"));
    ASSERT_TRUE(captureInFrontOfBob(bob, capture, runFolder)) << bob.transcript().toStdString();
    alice.start(hostArguments("1001", "alice") + QStringList{QStringLiteral("--run-dir"), runFolder, QStringLiteral("--send-to"),
                                                               QStringLiteral("1002"), path(fileName)});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
}

// Fault: any holder of the roster could link or open a data connection as any of its logins.
TEST_F(HostTransfer, OnlyTheCertificateOfTheClaimedLoginIsWelcomed)
{
    writeRoster("127.0.0.1", QByteArray(), true);
    bob.start(hostArguments("1002", "bob"));
    const QString listening = bob.waitForLine(QStringLiteral("listening "));
    ASSERT_FALSE(listening.isEmpty()) << bob.transcript().toStdString();
    const quint16 port = static_cast<quint16>(listening.mid(10).toUInt());
    const ProfileCertificate alice = identityOf("alice");
    const ProfileCertificate carol = identityOf("carol");
    struct Case {
        const char *who;
        const ProfileCertificate &identity;
        bool welcomed;
    };
    const Case cases[] = {{"alice's own certificate", alice, true},
                          {"carol's certificate", carol, false},
                          {"a self-signed stranger", strangerIdentity(), false}};
    const QList<QByteArray> introductions[] = {{"link", "1001", "alice-1", "bob-1"},
                                               {"data", "1001", "alice-1", "bob-1", "1001_alice-1_5_1", "3.0"}};
    for (const Case &row : cases) {
        for (const QList<QByteArray> &introduction : introductions) {
            SCOPED_TRACE(std::string(row.who) + " on a " + introduction[0].toStdString() + " as alice-1");
            FakePeer peer;
            EXPECT_EQ(peer.link(port, introduction, nullptr, row.identity), row.welcomed);
        }
    }
    // Without TLS the introduction is never read, whatever it claims.
    for (const QList<QByteArray> &introduction : introductions) {
        SCOPED_TRACE("no TLS on a " + introduction[0].toStdString());
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        const QByteArray plain = WireFormat::frame(WireFormat::packFields(introduction));
        ::send(fd, plain.constData(), static_cast<size_t>(plain.size()), MSG_NOSIGNAL);
        QByteArray answer;
        char chunk[4096];
        pollfd entry{fd, POLLIN, 0};
        while (::poll(&entry, 1, 10000) > 0) {
            const ssize_t count = ::recv(fd, chunk, sizeof(chunk), 0);
            if (count <= 0)
                break;
            answer.append(chunk, static_cast<int>(count));
        }
        EXPECT_FALSE(answer.contains("welcome"));
        ::close(fd);
    }
    EXPECT_FALSE(bob.hasLine(QStringLiteral("online 1001"))) << bob.transcript().toStdString();
    bob.write("quit");
    EXPECT_EQ(bob.finish(), 0) << bob.transcript().toStdString();
}

TEST_F(HostTransfer, AHostInTheMiddleWithItsOwnCertificateIsRefused)
{
    writeRoster("127.0.0.1", QByteArray(), true);
    const QString runFolder = path(QStringLiteral("alice-run"));
    for (const char *profile : {"stranger", "carol"}) {
        SCOPED_TRACE(std::string("the middle answers with the certificate of ") + profile);
        const ProfileCertificate middleIdentity = identityOf(profile);
        TerminatingRelay middle(middleIdentity);
        publishPort(runFolder, "bob-1", middle.port());
        HostProcess host;
        host.start(hostArguments("1001", "alice") + QStringList{QStringLiteral("--run-dir"), runFolder});
        // Alice tries again and again; the second attempt shows the first one is over.
        EXPECT_TRUE(middle.waitForAccepted(2, 60000)) << host.transcript().toStdString();
        host.write("quit");
        EXPECT_EQ(host.finish(), 0) << host.transcript().toStdString();
        EXPECT_EQ(middle.decrypted(), 0) << "alice said something to the middle";
        EXPECT_FALSE(host.hasLine(QStringLiteral("online 1002"))) << host.transcript().toStdString();
    }
}

TEST_F(HostTransfer, ACaptureOnThePathHoldsNoneOfTheFilesBytes)
{
    writeRoster("127.0.0.1", QByteArray(), true);
    QByteArray marker = "distinctive plaintext 6b1f0c93 ";
    QByteArray contents;
    while (contents.size() < 3 * 1024 * 1024)
        contents += marker;
    ASSERT_TRUE(writeFile(path(QStringLiteral("secret.txt")), contents));
    CapturingRelay capture;
    ASSERT_NO_FATAL_FAILURE(sendThroughCapture(capture, QStringLiteral("secret.txt")));
    EXPECT_EQ(readFile(received(QStringLiteral("secret.txt"))), contents);
    const QByteArray recorded = capture.captured();
    EXPECT_GT(recorded.size(), contents.size()) << "the transfer went past the capture";
    EXPECT_FALSE(recorded.contains(marker.left(16)));
    // Each side says to which certificate the transfer was encrypted.
    EXPECT_TRUE(alice.waitForLine(QStringLiteral("encrypted ")).endsWith(QString::fromLatin1(fingerprintOf("bob"))))
        << transcripts();
    EXPECT_TRUE(bob.waitForLine(QStringLiteral("encrypted ")).endsWith(QString::fromLatin1(fingerprintOf("alice"))))
        << transcripts();
}

class HostCancel : public HostTransfer, public ::testing::WithParamInterface<bool>
{
};

TEST_P(HostCancel, EitherSideCancelsARunningTransfer)
{
    const bool bySender = GetParam();
    ASSERT_NO_FATAL_FAILURE(cancelARunningTransfer(bySender ? alice : bob));
    EXPECT_TRUE(alice.hasLine(QStringLiteral("transfer "))) << transcripts();
}

INSTANTIATE_TEST_SUITE_P(Sides, HostCancel, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "BySender" : "ByReceiver");
                         });

TEST_F(HostTransfer, APausedTransferResumesAndCompletes)
{
    pauseAndResume();
}

TEST_F(HostTransfer, OneFilePausedAndResumedCompletesWithTheOthers)
{
    const qint64 size = 2 * 1000 * 1000;
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(writeFile(path(QStringLiteral("pair/f%1.bin").arg(i)), patternBytes(size, 10 + i)));
    startBoth({}, slowLink, {path(QStringLiteral("pair"))});
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("notice: A file transfer with")).isEmpty()) << transcripts();
    QString paused;
    for (int attempt = 0; attempt < 500 && !paused.endsWith(QLatin1String(" done")); ++attempt) {
        // The row takes its file id once the file has started.
        alice.write("file Pause 0");
        paused = alice.waitForLine(QStringLiteral("file Pause"));
        if (paused.isEmpty())
            break;
    }
    ASSERT_EQ(paused.toStdString(), "file Pause 0 done") << transcripts();
    alice.write("file Resume 0");
    EXPECT_EQ(alice.waitForLine(QStringLiteral("file Resume")).toStdString(), "file Resume 0 done") << transcripts();
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(readFile(received(QStringLiteral("pair/f%1.bin").arg(i))), patternBytes(size, 10 + i)) << i;
}

TEST_F(HostTransfer, AKilledReceiverLeavesThePartFileAndTheSenderEndsOffline)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("big.bin")), patternBytes(SlowFileSize, 5)));
    startBoth({}, slowLink, {path(QStringLiteral("big.bin"))});
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("notice: A file transfer with")).isEmpty()) << transcripts();
    // Killed once data has arrived, so that there is a partial file to keep.
    const QString part = received(QStringLiteral("big.bin.part"));
    QElapsedTimer clock;
    clock.start();
    while (QFileInfo(part).size() == 0 && clock.elapsed() < 60000)
        QThread::msleep(10);
    bob.kill();
    EXPECT_EQ(alice.finish(), 1) << "the sender ends by itself, without a crash\n" << transcripts();
    const QString outcome = alice.waitForLine(QStringLiteral("transfer "), 0);
    EXPECT_TRUE(outcome.endsWith(QLatin1String(" offline")) || outcome.endsWith(QLatin1String(" failed")))
        << transcripts();
    EXPECT_GT(QFileInfo(part).size(), 0) << transcripts();
    EXPECT_FALSE(QFileInfo::exists(received(QStringLiteral("big.bin"))));
}

class HostilePeer : public HostTransfer
{
protected:
    // Bob runs alone; the test plays Alice's login.
    void startBob(const QStringList &extra)
    {
        bob.start(hostArguments("1002", "bob") + extra);
        const QString listening = bob.waitForLine(QStringLiteral("listening "));
        ASSERT_FALSE(listening.isEmpty()) << bob.transcript().toStdString();
        port = static_cast<quint16>(listening.mid(10).toUInt());
        ASSERT_TRUE(peer.link(port, {"link", "1001", "alice-1", "bob-1"}));
        ASSERT_FALSE(bob.waitForLine(QStringLiteral("online 1001")).isEmpty()) << bob.transcript().toStdString();
    }

    quint16 port = 0;
    FakePeer peer;
};

TEST_F(HostilePeer, AnotherProtocolVersionIsRefused)
{
    startBob({});
    ASSERT_TRUE(peer.send({"message", "<xml command=\"REQUEST_SEND_FILES\" version=\"1.0\" session_id=\"1001_alice-1_1_1\" "
                                      "login_session_key=\"alice-1\" total_size=\"1\" total_files_count=\"1\">"
                                      "<files><0 rel_file_path=\"a.txt\" modified_time=\"1\" size=\"1\"/></files></xml>"}));
    const QList<QByteArray> answer = peer.next(60000);
    ASSERT_EQ(answer.value(0), "message") << bob.transcript().toStdString();
    EXPECT_TRUE(answer.value(1).contains("reply=\"2\"")) << answer.value(1).toStdString();
    EXPECT_TRUE(answer.value(1).contains("version=\"2.0\"")) << answer.value(1).toStdString();
    EXPECT_EQ(bob.finish(), 1) << bob.transcript().toStdString();
    EXPECT_TRUE(bob.hasLine(QStringLiteral("transfer 1001_alice-1_1_1 version-mismatch")));
}

TEST_F(HostilePeer, APartnersDragDropOrderNeverReachesThePlugin)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("secret.txt")), "private"));
    startBob({});
    const QByteArray order = "<xml command=\"DRAG_DROP_FILES\"><users 1001=\"\"/><files " + path(QStringLiteral("secret.txt")).toUtf8()
                             + "=\"\"/></xml>";
    ASSERT_TRUE(peer.send({"message", order}));
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("dropped: ")).isEmpty()) << bob.transcript().toStdString();
    EXPECT_TRUE(peer.next(2000).isEmpty()) << "no request goes out";
    bob.write("quit");
    EXPECT_EQ(bob.finish(), 0) << bob.transcript().toStdString();
    EXPECT_FALSE(bob.hasLine(QStringLiteral("started"))) << bob.transcript().toStdString();
}

TEST_F(HostilePeer, NamesThatClimbOutOfTheFolderWriteNothingOutsideIt)
{
    startBob({});
    // Names shown in the request and its notification are escaped for the terminal too.
    ASSERT_TRUE(peer.send({"message", "<xml command=\"REQUEST_SEND_FILES\" version=\"2.0\" session_id=\"1001_alice-1_1_2\" "
                                      "login_session_key=\"alice-1\" total_size=\"3\" total_files_count=\"3\"><files>"
                                      "<0 rel_file_path=\"..\\..\\..\\escaped.txt\" modified_time=\"1\" size=\"1\"/>"
                                      "<1 rel_file_path=\"\\tmp\\absolute.txt\" modified_time=\"1\" size=\"1\"/>"
                                      "<2 rel_file_path=\"\x1b]0;owned\x07.txt\" modified_time=\"1\" size=\"1\"/>"
                                      "</files></xml>"}));
    const QString notification = bob.waitForLine(QStringLiteral("notification: "));
    ASSERT_FALSE(notification.isEmpty()) << bob.transcript().toStdString();
    EXPECT_TRUE(notification.contains(QLatin1String("\\x1b]0;owned\\x07.txt"))) << notification.toStdString();
    for (const QString &line : bob.lines())
        EXPECT_FALSE(line.contains(QChar(0x1b)) || line.contains(QChar(7))) << line.toStdString();
    // Whatever the plugin answers, nothing may appear outside the profile's received folder.
    peer.next(5000);
    // A data connection for the session with names of its own is the next hostile step.
    FakePeer connection;
    if (connection.open(port, {"data", "1001", "alice-1", "bob-1", "1001_alice-1_1_2", "3.0"})) {
        // Header and data packets whose own names climb out, for the files the request listed.
        for (quint32 sequence = 1; sequence <= 3; ++sequence) {
            const QByteArray name = sequence == 1 ? "..\\..\\..\\escaped.txt" : sequence == 2 ? "\\tmp\\absolute.txt"
                                                                                        : "..\\escaped2.txt";
            connection.sendBytes(WireFormat::frame(filePacket(0x05, (quint64(1700000000) << 32) | sequence, name, 1, 0, "X")));
        }
        connection.next(5000); // the receiver's first answer: it has read the packets
    }
    bob.write("quit");
    // The hostile files never complete, so the host ends with its failure code; any other code
    // (a crash, a sanitizer's) is a fault.
    EXPECT_EQ(bob.finish(), 1) << bob.transcript().toStdString();
    const QStringList everything = filesUnder(work.path());
    for (const QString &file : everything) {
        EXPECT_FALSE(file.contains(QLatin1String("escaped")) && !file.startsWith(QLatin1String("bob/Documents/Received Files/")))
            << file.toStdString();
        EXPECT_FALSE(file.contains(QLatin1String("absolute")) && !file.startsWith(QLatin1String("bob/Documents/Received Files/")))
            << file.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absolute.txt")));
}

// ---- outcomes told truthfully: what each side says agrees with what is on disk

// A small file system of its own for a folder, so that it can be full or read-only for root
// too; unmounted when the test ends.
class ScopedMount
{
public:
    ScopedMount(const QString &folder, const char *options) : folder(folder)
    {
        QDir().mkpath(folder);
        mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) == 0;
        if (!mounted)
            error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~ScopedMount()
    {
        if (mounted)
            ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }

    QString folder;
    bool mounted = false;
    QString error;
};

class HostOutcome : public HostTransfer
{
protected:
    // The line "transfer <session> <outcome>" of a host, reduced to its outcome.
    static QString outcomeOf(HostProcess &host)
    {
        const QString line = host.waitForLine(QStringLiteral("transfer "), 0);
        return line.section(QLatin1Char(' '), 2);
    }
    static bool printed(HostProcess &host, const QString &text)
    {
        for (const QString &line : host.lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

    // The steps of the test that kills a receiver and sends the same selection again.
    void startResumableSend(const QString &runFolder, QString &session);
    void killBobAtSixtyPercent(const QString &part, qint64 &heldAtKill);
    void checkTreeAndTamperOne(std::vector<ino_t> &inodes);
    void sendAgainTo(HostProcess &bobAgain, CapturingRelay &capture, const QString &runFolder, const QString &session);
    void expectTreeKeptBut(const std::vector<ino_t> &inodes, int tampered);
};

TEST_F(HostOutcome, ANameHoldingABackslashFailsAloneAndEveryOtherFileArrives)
{
    const QString tree = path(QStringLiteral("mixed"));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/first.bin"), patternBytes(50000, 1)));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/back\\slash.txt"), "cannot be named to the peer"));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/sub/second.bin"), patternBytes(30000, 2)));
    startBoth({}, {}, {tree});
    EXPECT_EQ(alice.finish(60000), 1) << transcripts();
    EXPECT_EQ(bob.finish(60000), 1) << transcripts();
    EXPECT_EQ(outcomeOf(alice), QStringLiteral("completed-with-errors")) << transcripts();
    EXPECT_EQ(outcomeOf(bob), QStringLiteral("completed-with-errors")) << transcripts();
    EXPECT_TRUE(printed(alice, QStringLiteral("chat: Sending files to Bob: Completed with errors"))) << transcripts();
    EXPECT_TRUE(printed(bob, QStringLiteral("chat: Receiving files from Alice: Completed with errors"))) << transcripts();
    EXPECT_FALSE(printed(bob, QStringLiteral("Communication error"))) << "the connection is never broken by it";
    EXPECT_EQ(filesUnder(received(QStringLiteral("mixed"))),
              (QStringList{QStringLiteral("first.bin"), QStringLiteral("sub/second.bin")}));
    EXPECT_EQ(readFile(received(QStringLiteral("mixed/first.bin"))), patternBytes(50000, 1));
    EXPECT_EQ(readFile(received(QStringLiteral("mixed/sub/second.bin"))), patternBytes(30000, 2));
}

// Mended: a full disk left a ".part" file, hung, and was reported as received and scanned.
TEST_F(HostOutcome, AFileThatDoesNotFitFailsAloneAndTheTransferGoesOn)
{
    ScopedMount small(received(QString()), "size=2m");
    if (!small.mounted)
        GTEST_SKIP() << "cannot mount a small file system here: " << small.error.toStdString();
    const QString tree = path(QStringLiteral("pair"));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/big.bin"), patternBytes(5 * 1000 * 1000, 3)));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/small.bin"), patternBytes(100000, 4)));
    startBoth({}, {}, {tree});
    EXPECT_EQ(alice.finish(60000), 1) << transcripts();
    EXPECT_EQ(bob.finish(60000), 1) << transcripts();
    EXPECT_EQ(outcomeOf(alice), QStringLiteral("completed-with-errors")) << transcripts();
    EXPECT_EQ(outcomeOf(bob), QStringLiteral("completed-with-errors")) << transcripts();
    EXPECT_FALSE(printed(bob, QStringLiteral("Virus scan"))) << "a failed file is never scanned\n" << transcripts();
    EXPECT_EQ(filesUnder(received(QStringLiteral("pair"))), QStringList{QStringLiteral("small.bin")})
        << "no .part file is left";
    EXPECT_EQ(readFile(received(QStringLiteral("pair/small.bin"))), patternBytes(100000, 4));
}

// Mended: nothing was said, the sender called it completed and the receiver waited.
TEST_F(HostOutcome, AReadOnlyReceiveFolderIsRefusedBeforeAnythingIsWritten)
{
    ScopedMount readOnly(received(QString()), "ro,size=1m");
    if (!readOnly.mounted)
        GTEST_SKIP() << "cannot mount a read-only file system here: " << readOnly.error.toStdString();
    ASSERT_TRUE(writeFile(path(QStringLiteral("note.txt")), "kept"));
    startBoth({}, {}, {path(QStringLiteral("note.txt"))});
    EXPECT_EQ(alice.finish(60000), 1) << transcripts();
    EXPECT_EQ(bob.finish(60000), 1) << transcripts();
    EXPECT_TRUE(printed(bob, QStringLiteral("Files cannot be saved in ") + received(QString()).chopped(1)))
        << transcripts();
    EXPECT_TRUE(printed(bob, QStringLiteral("error: the files cannot be saved there, the request is refused")))
        << transcripts();
    EXPECT_EQ(outcomeOf(alice), QStringLiteral("rejected")) << transcripts();
    EXPECT_TRUE(filesUnder(received(QString())).isEmpty());
}

struct MissingCase {
    const char *name;
    QStringList present;
    QStringList missing;
};

class HostMissingPaths : public HostOutcome, public ::testing::WithParamInterface<MissingCase>
{
};

// Mended: a missing path went out in the request, broke the transfer and was called completed.
TEST_P(HostMissingPaths, AreNamedAndNeverRequested)
{
    const MissingCase &c = GetParam();
    QStringList paths;
    for (const QString &name : c.present) {
        ASSERT_TRUE(writeFile(path(name), name.toUtf8()));
        paths << path(name);
    }
    for (const QString &name : c.missing)
        paths << path(name);
    startBoth({}, {}, paths);
    const int aliceCode = alice.finish(60000);
    for (const QString &name : c.missing)
        EXPECT_TRUE(printed(alice, QStringLiteral("box: ")) && printed(alice, path(name))) << transcripts();
    if (c.present.isEmpty()) {
        EXPECT_EQ(aliceCode, 1) << transcripts();
        EXPECT_TRUE(printed(alice, QStringLiteral("error: none of the paths exists, nothing was sent"))) << transcripts();
        EXPECT_FALSE(printed(alice, QStringLiteral("started "))) << "no request went out\n" << transcripts();
        bob.write("quit");
        EXPECT_EQ(bob.finish(60000), 0) << transcripts();
        EXPECT_FALSE(printed(bob, QStringLiteral("notification: "))) << transcripts();
        return;
    }
    EXPECT_EQ(aliceCode, 0) << transcripts();
    EXPECT_EQ(bob.finish(60000), 0) << transcripts();
    for (const QString &name : c.present)
        EXPECT_EQ(readFile(received(name)), name.toUtf8());
    EXPECT_EQ(filesUnder(received(QString())).size(), c.present.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostMissingPaths,
                         ::testing::Values(MissingCase{"OneOfTwo", {QStringLiteral("here.txt")}, {QStringLiteral("gone.txt")}},
                                           MissingCase{"All", {}, {QStringLiteral("gone.txt"), QStringLiteral("gone-dir")}}),
                         [](const ::testing::TestParamInfo<MissingCase> &info) { return std::string(info.param.name); });

// How long the tests let a receiver stay silent; the product waits a minute.
const QString shortSilence = QStringLiteral("3000");

// Mended: a receiver that never acknowledged kept the sender waiting until the user cancelled.
TEST_F(HostOutcome, ASilentReceiverEndsTheTransferAsACommunicationError)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("big.bin")), patternBytes(SlowFileSize, 6)));
    alice.setVariable(QStringLiteral("FT_SILENCE_LIMIT_MS"), shortSilence);
    startBoth({}, slowLink, {path(QStringLiteral("big.bin"))});
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("notice: A file transfer with")).isEmpty()) << transcripts();
    // Bob's host stops answering but keeps its connections, as a hung peer does.
    ASSERT_EQ(::kill(static_cast<pid_t>(bob.pid()), SIGSTOP), 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(alice.finish(60000), 1) << transcripts();
    ::kill(static_cast<pid_t>(bob.pid()), SIGCONT);
    EXPECT_LT(clock.elapsed(), 30000) << "ended by the silence limit, not by a time-out";
    EXPECT_TRUE(alice.hasLine(QStringLiteral("notice: Communication error occurred with Bob."))) << transcripts();
    EXPECT_EQ(outcomeOf(alice), QStringLiteral("failed")) << transcripts();
    EXPECT_FALSE(alice.hasLine(QStringLiteral("chat: Sending files completed"))) << transcripts();
}

TEST_F(HostOutcome, APauseLongerThanTheSilenceLimitIsNoStall)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("big.bin")), patternBytes(3 * 1000 * 1000, 7)));
    alice.setVariable(QStringLiteral("FT_SILENCE_LIMIT_MS"), shortSilence);
    startBoth({}, slowLink, {path(QStringLiteral("big.bin"))});
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("notice: A file transfer with")).isEmpty()) << transcripts();
    alice.write("click Pause");
    ASSERT_EQ(alice.waitForLine(QStringLiteral("clicked")).toStdString(), "clicked Pause") << transcripts();
    // Paused for twice the limit: the time is the point here, there is no event to wait for.
    QThread::msleep(2 * shortSilence.toULong());
    alice.write("click Pause");
    ASSERT_EQ(alice.waitForLine(QStringLiteral("clicked")).toStdString(), "clicked Pause") << transcripts();
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_FALSE(alice.hasLine(QStringLiteral("notice: Communication error"))) << transcripts();
    EXPECT_EQ(readFile(received(QStringLiteral("big.bin"))), patternBytes(3 * 1000 * 1000, 7));
}

// Mended: "--answer save-as --target FOLDER" wrote into the folder's parent.
TEST_F(HostOutcome, SaveAsIntoAFolderKeepsTheFilesName)
{
    const QByteArray bytes = patternBytes(40000, 8);
    ASSERT_TRUE(writeFile(path(QStringLiteral("original.bin")), bytes));
    const QString folder = path(QStringLiteral("chosen"));
    QDir().mkpath(folder);
    startBoth({QStringLiteral("--answer"), QStringLiteral("save-as"), QStringLiteral("--target"), folder}, {},
              {path(QStringLiteral("original.bin"))});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(bob.waitForLine(QStringLiteral("chooser: "), 0), QStringLiteral("chooser: ") + folder + QStringLiteral("/original.bin"));
    EXPECT_EQ(readFile(folder + QStringLiteral("/original.bin")), bytes);
    EXPECT_EQ(filesUnder(work.path()).filter(QStringLiteral("original.bin")).size(), 2) << "the source and the copy";
}

// Mended: an unknown or offline contact waited for --timeout; malformed options were taken.
TEST_F(HostOutcome, ASendToAnOfflineContactEndsAtOnce)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("note.txt")), "never sent"));
    QElapsedTimer clock;
    clock.start();
    alice.start(hostArguments("1001", "alice") + QStringList{QStringLiteral("--send-to"), QStringLiteral("1002"),
                                                               path(QStringLiteral("note.txt"))});
    EXPECT_EQ(alice.finish(60000), 1) << transcripts();
    EXPECT_LT(clock.elapsed(), 30000) << "not the 150 s time-out";
    EXPECT_TRUE(alice.hasLine(QStringLiteral("error: contact 1002 is offline, nothing was sent"))) << transcripts();
}

struct OptionCase {
    const char *name;
    QStringList arguments;
    int exitCode;
    const char *said; // on standard output or error
};

class HostOptions : public HostOutcome, public ::testing::WithParamInterface<OptionCase>
{
};

TEST_P(HostOptions, AreCheckedBeforeAnythingRuns)
{
    const OptionCase &c = GetParam();
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QStringLiteral("ROSTER"), rosterPath());
    arguments.replaceInStrings(QStringLiteral("PROFILE"), path(QStringLiteral("alice")));
    // As a person starts it: no display and no platform chosen by hand.
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(FT_HOST_PATH), arguments);
    ASSERT_TRUE(host.waitForFinished(30000));
    const QString output = QString::fromUtf8(host.readAllStandardOutput() + host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(host.exitCode(), c.exitCode) << output.toStdString();
    EXPECT_TRUE(output.contains(QString::fromUtf8(c.said))) << output.toStdString();
}

const QStringList headless{QStringLiteral("--headless"), QStringLiteral("--roster"), QStringLiteral("ROSTER"),
                           QStringLiteral("--user"), QStringLiteral("1001"), QStringLiteral("--profile"),
                           QStringLiteral("PROFILE")};

INSTANTIATE_TEST_SUITE_P(
    Cases, HostOptions,
    ::testing::Values(
        OptionCase{"Help", {QStringLiteral("--help")}, 0, "--send-to <id>"},
        OptionCase{"Version", {QStringLiteral("--version")}, 0, "ft-host 3.0"},
        OptionCase{"UnknownContact", headless + QStringList{QStringLiteral("--send-to"), QStringLiteral("4242"), QStringLiteral("x")},
                   64, "--send-to: no contact 4242 in the roster"},
        OptionCase{"TimeoutNotANumber", headless + QStringList{QStringLiteral("--timeout"), QStringLiteral("abc")}, 64,
                   "--timeout takes a number of seconds, not \"abc\""},
        OptionCase{"NegativeTimeout", headless + QStringList{QStringLiteral("--timeout"), QStringLiteral("-5")}, 64,
                   "--timeout takes a number of seconds"},
        OptionCase{"RateNotANumber", headless + QStringList{QStringLiteral("--rate-limit"), QStringLiteral("fast")}, 64,
                   "--rate-limit takes a number of bytes"},
        OptionCase{"UnknownAnswer", headless + QStringList{QStringLiteral("--answer"), QStringLiteral("maybe")}, 64,
                   "--answer takes save, save-as, reject or none"},
        OptionCase{"SaveAsWithoutTarget", headless + QStringList{QStringLiteral("--answer"), QStringLiteral("save-as")}, 64,
                   "--answer save-as needs --target"},
        OptionCase{"UnknownOption", headless + QStringList{QStringLiteral("--no-such-option")}, 1, "Unknown option"}),
    [](const ::testing::TestParamInfo<OptionCase> &info) { return std::string(info.param.name); });

// Fault: any header on the data connection made a file, replaced any file and took any size.
TEST_F(HostilePeer, OnlyTheAcceptedFilesAreWrittenAndOnlyWhereTheyStand)
{
    ASSERT_TRUE(writeFile(received(QStringLiteral("precious.txt")), "precious"));
    ASSERT_TRUE(writeFile(received(QStringLiteral("older/report.doc")), "report"));
    startBob({});
    const QByteArray session = "1001_alice-1_1_7";
    // Ten files announced, so that the failures below do not end the transfer.
    ASSERT_TRUE(peer.send({"message", requestDocument(session, {{"new1.txt", 5}, {"new2.txt", 40960}, {"dir\\a.txt", 5}},
                                                      10, 40960 + 20)}));
    ASSERT_TRUE(peer.next(60000).value(1).contains("reply=\"1\"")) << bob.transcript().toStdString();
    DataPeer data;
    ASSERT_TRUE(data.open(port, session));
    const quint64 base = quint64(1700000000) << 32;
    const QByteArray chunk = patternBytes(20480, 9);

    struct Refused {
        const char *what;
        QByteArray packet;
    };
    const QList<Refused> refused{
        {"an unlisted name replacing a file", filePacket(0x0D, base | 1, "precious.txt", 3, 0, "bad")},
        {"an unlisted folder replacing a file", filePacket(0x0D, base | 2, "older\\report.doc", 3, 0, "bad")},
        {"a listed name with another size", filePacket(0x05, base | 3, "new1.txt", 6, 0, "badbad")},
        {"more bytes than the request announced", filePacket(0x01, base | 4, "dir\\b.bin", 20 << 20, 0)},
        {"a sparse terabyte", filePacket(0x05, base | 5, "dir\\huge.bin", quint64(1) << 40, 0, "x")},
    };
    for (int i = 0; i < refused.size(); ++i) {
        ASSERT_TRUE(data.send(refused[i].packet));
        EXPECT_TRUE(data.await(Failed, base | static_cast<quint64>(i + 1))) << refused[i].what << "\n"
                                                                           << bob.transcript().toStdString();
    }

    // A listed file arrives; a file under a listed folder fits in what is left of the total.
    ASSERT_TRUE(data.send(filePacket(0x0D, base | 6, "new1.txt", 5, 0, "hello")));
    EXPECT_TRUE(data.await(Acknowledged, base | 6)) << bob.transcript().toStdString();
    ASSERT_TRUE(data.send(filePacket(0x0D, base | 7, "dir\\c.bin", 5, 0, "fits!")));
    EXPECT_TRUE(data.await(Acknowledged, base | 7)) << bob.transcript().toStdString();
    // A chunk that leaves a hole fails its file.
    ASSERT_TRUE(data.send(filePacket(0x05, base | 8, "new2.txt", 40960, 0, chunk)));
    EXPECT_TRUE(data.await(Acknowledged, base | 8)) << bob.transcript().toStdString();
    ASSERT_TRUE(data.send(filePacket(0x04, base | 8, QByteArray(), 0, 30000, chunk.left(100))));
    EXPECT_TRUE(data.await(Failed, base | 8)) << bob.transcript().toStdString();

    bob.write("quit");
    EXPECT_EQ(bob.finish(), 1) << bob.transcript().toStdString();
    EXPECT_EQ(readFile(received(QStringLiteral("precious.txt"))), "precious");
    EXPECT_EQ(readFile(received(QStringLiteral("older/report.doc"))), "report");
    EXPECT_EQ(readFile(received(QStringLiteral("new1.txt"))), "hello");
    EXPECT_EQ(readFile(received(QStringLiteral("dir/c.bin"))), "fits!");
    // The file the hole failed leaves nothing behind, neither its partial file nor a sparse one.
    EXPECT_EQ(filesUnder(received(QString())),
              (QStringList{QStringLiteral("dir/c.bin"), QStringLiteral("new1.txt"), QStringLiteral("older/report.doc"),
                           QStringLiteral("precious.txt")}));
}

// Fault: a third contact's reply 1 made the sender print "accepted", its reply 0 aborted.
TEST_F(HostTransfer, OnlyThePartnerAnswersARequest)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("note.txt")), "note"));
    startBoth({QStringLiteral("--answer"), QStringLiteral("none")}, {}, {path(QStringLiteral("note.txt"))});
    const QString listening = alice.waitForLine(QStringLiteral("listening "));
    const QString started = alice.waitForLine(QStringLiteral("started "));
    ASSERT_FALSE(started.isEmpty()) << transcripts();
    const QByteArray session = started.section(QLatin1Char(' '), 1, 1).toUtf8();
    FakePeer carol;
    ASSERT_TRUE(carol.link(static_cast<quint16>(listening.mid(10).toUInt()), {"link", "1003", "carol-1", "alice-1"}));
    for (const char *reply : {"1", "0"})
        ASSERT_TRUE(carol.send({"message", "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"" + session
                                               + "\" login_session_key=\"bob-1\" reply=\"" + reply + "\"/>"}));
    // Carol's own request comes after her replies on the same link: once it shows, they were read.
    ASSERT_TRUE(carol.send({"message", requestDocument("1003_carol-1_1_1", {{"marker.txt", 1}}, 1, 1)}));
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("notification: ")).isEmpty()) << transcripts();
    for (const QString &line : alice.lines()) {
        EXPECT_FALSE(line.contains(QLatin1String("accepted your file transfer"))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QLatin1String("transfer ") + QString::fromUtf8(session))) << line.toStdString();
    }
    alice.write("quit");
    bob.write("quit");
    alice.finish();
    bob.finish();
}

// Fault: a third contact re-showed a pending request under its id with a file of its own.
TEST_F(HostilePeer, ARequestIdHeldByAnotherContactIsIgnored)
{
    startBob({QStringLiteral("--answer"), QStringLiteral("none")});
    const QByteArray session = "1001_alice-1_1_9";
    ASSERT_TRUE(peer.send({"message", requestDocument(session, {{"report.pdf", 1}}, 1, 1)}));
    ASSERT_TRUE(bob.waitForLine(QStringLiteral("notification: ")).contains(QLatin1String("report.pdf")))
        << bob.transcript().toStdString();
    FakePeer carol;
    ASSERT_TRUE(carol.link(port, {"link", "1003", "carol-1", "bob-1"}));
    QByteArray spoofed = requestDocument(session, {{"invoice.pdf.exe", 1}}, 1, 1);
    spoofed.replace("login_session_key=\"alice-1\"", "login_session_key=\"carol-1\"");
    ASSERT_TRUE(carol.send({"message", spoofed}));
    ASSERT_TRUE(carol.send({"message", requestDocument("1003_carol-1_1_2", {{"marker.txt", 1}}, 1, 1)}));
    ASSERT_TRUE(bob.waitForLine(QStringLiteral("notification: ")).contains(QLatin1String("marker.txt")))
        << bob.transcript().toStdString();
    for (const QString &line : bob.lines())
        EXPECT_FALSE(line.contains(QLatin1String("invoice"))) << line.toStdString();
    bob.write("quit");
    bob.finish();
}

// Fault: a planted "<name>.part" link led the single-file "Save as" write outside the folder.
TEST_F(HostTransfer, APlantedPartLinkIsNeverWrittenThrough)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("original.bin")), "payload"));
    QDir().mkpath(path(QStringLiteral("chosen")));
    const QString outside = path(QStringLiteral("outside.txt"));
    ASSERT_TRUE(QFile::link(outside, path(QStringLiteral("chosen/renamed.bin.part"))));
    startBoth({QStringLiteral("--answer"), QStringLiteral("save-as"), QStringLiteral("--target"),
               path(QStringLiteral("chosen/renamed.bin"))},
              {}, {path(QStringLiteral("original.bin"))});
    EXPECT_EQ(alice.finish(), 1) << transcripts();
    EXPECT_EQ(bob.finish(), 1) << transcripts();
    EXPECT_FALSE(QFileInfo::exists(outside)) << transcripts();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("chosen/renamed.bin.part"))).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("chosen/renamed.bin"))));
}

// Fault: "innocent.txt -> ../private/id_key" inside a picked folder delivered the key.
TEST_F(HostTransfer, LinksInsideAPickedFolderAreSkippedAndShown)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("private/id_key")), "secret key"));
    ASSERT_TRUE(writeFile(path(QStringLiteral("tree/real.txt")), "real"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../private/id_key"), path(QStringLiteral("tree/innocent.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../private"), path(QStringLiteral("tree/linked"))));
    // A link the user picks is sent as the file it names.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("tree/real.txt")), path(QStringLiteral("picked.txt"))));
    startBoth({}, {}, {path(QStringLiteral("tree"))});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(filesUnder(received(QString())), QStringList{QStringLiteral("tree/real.txt")}) << transcripts();
    const QString shown = alice.lines().filter(QStringLiteral("Skipped")).join(QLatin1Char('\n'));
    EXPECT_TRUE(shown.contains(QLatin1String("innocent.txt")) && shown.contains(QLatin1String("linked"))) << transcripts();

    HostProcess again;
    HostProcess receiver;
    receiver.start(hostArguments("1002", "bob2"));
    ASSERT_FALSE(receiver.waitForLine(QStringLiteral("listening")).isEmpty()) << receiver.transcript().toStdString();
    again.start(hostArguments("1001", "alice2") + QStringList{QStringLiteral("--send-to"), QStringLiteral("1002"),
                                                                path(QStringLiteral("picked.txt"))});
    EXPECT_EQ(again.finish(), 0) << again.transcript().toStdString();
    EXPECT_EQ(receiver.finish(), 0) << receiver.transcript().toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("bob2/Documents/Received Files/picked.txt"))), "real");
}

// Fault: one event frame from a third contact made the host print "completed" and exit 0.
TEST_F(HostilePeer, APartnersEventNeverCompletesATransfer)
{
    startBob({});
    const QByteArray session = "1001_alice-1_1_11";
    ASSERT_TRUE(peer.send({"message", requestDocument(session, {{"a.txt", 1}}, 1, 1)}));
    ASSERT_TRUE(peer.next(60000).value(1).contains("reply=\"1\"")) << bob.transcript().toStdString();
    FakePeer carol;
    ASSERT_TRUE(carol.link(port, {"link", "1003", "carol-1", "bob-1"}));
    const QByteArray completion = ":3\nSending file completed\n1\n1\n" + session + "\na.txt";
    ASSERT_TRUE(carol.send({"event", completion, session}));
    ASSERT_TRUE(peer.send({"event", completion, session}));
    ASSERT_TRUE(carol.send({"message", requestDocument("1003_carol-1_1_3", {{"marker.txt", 1}}, 1, 1)}));
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("started 1003_carol-1_1_3")).isEmpty()) << bob.transcript().toStdString();
    EXPECT_FALSE(bob.hasLine(QStringLiteral("transfer ") + QString::fromUtf8(session))) << bob.transcript().toStdString();
    bob.write("quit");
    EXPECT_EQ(bob.finish(), 1) << bob.transcript().toStdString();
    EXPECT_FALSE(QFileInfo::exists(received(QStringLiteral("a.txt"))));
}

// Fault: the request reader looked every entry up by name: 100,000 entries took 22 s of the
// window's thread, 300,000 froze it for over a minute.
TEST_F(HostilePeer, AHugeRequestIsReadInLinearTimeOrDroppedAtTheLink)
{
    startBob({QStringLiteral("--answer"), QStringLiteral("none")});
    const qint64 before = cpuTicks(bob.pid());
    ASSERT_TRUE(peer.send({"message", floodRequest("1001_alice-1_1_20", 300000)}));
    EXPECT_FALSE(bob.waitForLine(QStringLiteral("dropped: a document of")).isEmpty()) << bob.transcript().toStdString();
    ASSERT_TRUE(peer.send({"message", floodRequest("1001_alice-1_1_21", 100000)}));
    EXPECT_FALSE(bob.waitForLine(QStringLiteral("notification: "), 20000).isEmpty()) << bob.transcript().toStdString();
    const qint64 used = cpuTicks(bob.pid()) - before;
    EXPECT_LT(used, 3 * sysconf(_SC_CLK_TCK)) << "CPU ticks used: " << used;
    bob.write("quit");
    bob.finish();
}

// Fault: every request of a flood got its own window: 2,000 of them took 1.5 GiB.
TEST_F(HostilePeer, WaitingRequestsArePerPartnerCapped)
{
    startBob({QStringLiteral("--answer"), QStringLiteral("none")});
    FakePeer carol;
    ASSERT_TRUE(carol.link(port, {"link", "1003", "carol-1", "bob-1"}));
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(peer.send({"message", requestDocument("1001_alice-1_2_" + QByteArray::number(i), {{"a.txt", 1}}, 1, 1)}));
    ASSERT_TRUE(carol.send({"message", requestDocument("1003_carol-1_1_1", {{"marker.txt", 1}}, 1, 1)}));
    // The flood came first on its own link; wait for Carol's request, then for the flood's end.
    QElapsedTimer clock;
    clock.start();
    while (!bob.hasLine(QStringLiteral("started 1001_alice-1_2_1999")) && clock.elapsed() < 60000)
        bob.waitForLine(QStringLiteral("started "), 1000);
    const QStringList lines = bob.lines();
    EXPECT_EQ(lines.filter(QStringLiteral("notification: ")).filter(QStringLiteral("a.txt")).size(), 10) << bob.transcript().toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("notification: ")).filter(QStringLiteral("marker.txt")).size(), 1);
    int refused = 0;
    for (QList<QByteArray> frame = peer.next(5000); !frame.isEmpty(); frame = peer.next(2000))
        refused += frame.value(1).contains("reply=\"0\"") ? 1 : 0;
    EXPECT_EQ(refused, 1990) << "each request past the cap is refused, not left waiting";
    bob.write("quit");
    bob.finish();
}

// Fault: a data connection for an unknown session lived until shutdown: 3,000 of them held
// 3,000 descriptors.
TEST_F(HostilePeer, DataConnectionsForUnknownSessionsAreClosed)
{
    startBob({});
    const int descriptors = openDescriptors(bob.pid());
    for (int i = 0; i < 300; ++i) {
        DataPeer data;
        ASSERT_TRUE(data.open(port, "1001_alice-1_9_" + QByteArray::number(i))) << i;
        ASSERT_TRUE(data.closedWithin(10000)) << "connection " << i;
    }
    EXPECT_LT(openDescriptors(bob.pid()), descriptors + 20);
    bob.write("quit");
    EXPECT_GE(bob.finish(), 0) << bob.transcript().toStdString();
}

} // namespace

// ---- verification: two hosts of this project check every file end to end

TEST_F(HostOutcome, EveryFileArrivesVerifiedOnBothSides)
{
    const QString tree = path(QStringLiteral("checked"));
    const QList<QPair<QString, qint64>> files{{QStringLiteral("empty.txt"), 0},
                                              {QStringLiteral("one chunk.bin"), 20480},
                                              {QStringLiteral("sub/larger.bin"), 3 * 1024 * 1024 + 5}};
    int seed = 0;
    for (const auto &file : files)
        ASSERT_TRUE(writeFile(tree + QLatin1Char('/') + file.first, patternBytes(file.second, ++seed)));
    startBoth({}, {}, {tree});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    for (HostProcess *host : {&alice, &bob}) {
        const QString verified = host->waitForLine(QStringLiteral("verified "), 0);
        EXPECT_TRUE(verified.endsWith(QLatin1String(" 3 files"))) << transcripts();
        EXPECT_EQ(outcomeOf(*host), QStringLiteral("completed")) << transcripts();
    }
    seed = 0;
    for (const auto &file : files)
        EXPECT_EQ(readFile(received(QStringLiteral("checked/") + file.first)), patternBytes(file.second, ++seed))
            << file.first.toStdString();
}

// A byte changed on the way: that file fails on both sides and nothing takes its name,
// while the rest of the transfer goes on.
TEST_F(HostOutcome, AFileChangedOnTheWayFailsAndNothingTakesItsName)
{
    const QString tree = path(QStringLiteral("damaged"));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/big.bin"), patternBytes(50000, 1)));
    // Its one packet is shorter than the test hook's threshold: it arrives unharmed.
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/s.txt"), "small"));
    bob.setVariable(QStringLiteral("FT_TEST_CORRUPT_RECEIVED_DATA"), QStringLiteral("1"));
    startBoth({}, {}, {tree});
    EXPECT_EQ(alice.finish(), 1) << transcripts();
    EXPECT_EQ(bob.finish(), 1) << transcripts();
    for (HostProcess *host : {&alice, &bob}) {
        // In the order printed: the lines are read on from the last one found.
        EXPECT_TRUE(host->waitForLine(QStringLiteral("verified "), 0).endsWith(QLatin1String(" 1 files"))) << transcripts();
        EXPECT_TRUE(host->waitForLine(QStringLiteral("content-mismatch "), 0).endsWith(QLatin1String(" 1 files")))
            << transcripts();
        EXPECT_EQ(outcomeOf(*host), QStringLiteral("completed-with-errors")) << transcripts();
    }
    EXPECT_EQ(filesUnder(received(QStringLiteral("damaged"))), QStringList{QStringLiteral("s.txt")});
    EXPECT_EQ(readFile(received(QStringLiteral("damaged/s.txt"))), "small");
}

// A partner without the extensions never announces: the transfer runs as before, and no
// file is marked verified.
TEST_F(HostOutcome, APlainReceiverGetsEveryFileUnverified)
{
    const QString tree = path(QStringLiteral("plain"));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/a.bin"), patternBytes(70000, 3)));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/b.txt"), "b"));
    bob.setVariable(QStringLiteral("FT_TEST_PLAIN_ENGINE"), QStringLiteral("1"));
    startBoth({}, {}, {tree});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_FALSE(alice.hasLine(QStringLiteral("verified ")) || bob.hasLine(QStringLiteral("verified "))) << transcripts();
    EXPECT_EQ(readFile(received(QStringLiteral("plain/a.bin"))), patternBytes(70000, 3));
    EXPECT_EQ(readFile(received(QStringLiteral("plain/b.txt"))), "b");
}

// The test plays a sender that speaks only the plain packets: the receiver's one extra
// packet is its announcement, first; every other answer is the plain one, byte for byte.
TEST_F(HostilePeer, APlainSenderGetsThePlainAnswersAfterTheAnnouncement)
{
    startBob({});
    const QByteArray session = "1001_alice-1_1_18";
    ASSERT_TRUE(peer.send({"message", requestDocument(session, {{"a.bin", 30000}, {"e.txt", 0}}, 2, 30000)}));
    ASSERT_TRUE(peer.next(60000).value(1).contains("reply=\"1\"")) << bob.transcript().toStdString();
    DataPeer data;
    ASSERT_TRUE(data.open(port, session));
    const quint64 base = quint64(1700000000) << 32;
    const QByteArray content = patternBytes(30000, 5);
    ASSERT_TRUE(data.send(filePacket(0x05, base | 1, "a.bin", 30000, 0, content.left(20480))));
    ASSERT_TRUE(data.send(filePacket(0x0C, base | 1, QByteArray(), 0, 20480, content.mid(20480))));
    ASSERT_TRUE(data.send(filePacket(0x09, base | 2, "e.txt", 0, 0)));
    ASSERT_TRUE(data.send(QByteArray(1, char(224))));

    QList<QByteArray> answers;
    for (QByteArray packet = data.nextPacket(); !packet.isEmpty(); packet = data.nextPacket()) {
        answers << packet;
        if (static_cast<quint8>(packet[0]) == 224)
            break;
    }
    const auto acknowledgement = [](quint64 fileID, quint64 position) {
        return filePacket(Acknowledged, fileID, QByteArray(), 0, position);
    };
    // Type 0x44, fileID all ones, the features offered (verification 1, resume 2), the digest's name.
    const QByteArray announcement = QByteArray::fromHex("44ffffffffffffffff0300000000000000") + QByteArray::fromHex("08000000")
                                    + "xxh3-128";
    const QList<QByteArray> expected{announcement, acknowledgement(base | 1, 0), acknowledgement(base | 1, 20480),
                                     acknowledgement(base | 2, 0), QByteArray(1, char(224))};
    EXPECT_EQ(answers, expected) << bob.transcript().toStdString();
    EXPECT_EQ(bob.finish(), 0) << bob.transcript().toStdString();
    EXPECT_FALSE(bob.hasLine(QStringLiteral("verified "))) << bob.transcript().toStdString();
    EXPECT_EQ(readFile(received(QStringLiteral("a.bin"))), content);
    EXPECT_EQ(readFile(received(QStringLiteral("e.txt"))), QByteArray());
}

// ---- resume: a broken transfer sent again continues what the receiver holds of it

namespace {

ino_t inodeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// What the resume test sends twice: a tree of small files, one of which the receiver later
// holds as a stranger's ".part", and a big file in a folder of its own.
constexpr qint64 ResumeBigSize = 200 * 1024 * 1024;
constexpr int ResumeTreeFiles = 1000;
constexpr int ResumeTampered = 7;

QString resumeTreeName(int i)
{
    return QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
}

qint64 resumeTreeSize(int i)
{
    return i == ResumeTampered ? qint64(100000) : qint64(100 + 7 * i);
}

} // namespace

void HostOutcome::startResumableSend(const QString &runFolder, QString &session)
{
    bob.start(hostArguments("1002", "bob"));
    const QString listening = bob.waitForLine(QStringLiteral("listening "));
    ASSERT_FALSE(listening.isEmpty()) << bob.transcript().toStdString();
    publishPort(runFolder, "bob-1", static_cast<quint16>(listening.mid(10).toUInt()));
    alice.start(hostArguments("1001", "alice")
                + QStringList{QStringLiteral("--run-dir"), runFolder, QStringLiteral("--keep-running"),
                              QStringLiteral("--rate-limit"), QStringLiteral("60000000"), QStringLiteral("--send-to"),
                              QStringLiteral("1002"), path(QStringLiteral("many")), path(QStringLiteral("zbig"))});
    const QString started = alice.waitForLine(QStringLiteral("started "));
    ASSERT_FALSE(started.isEmpty()) << transcripts();
    session = started.section(QLatin1Char(' '), 1, 1);
}

void HostOutcome::killBobAtSixtyPercent(const QString &part, qint64 &heldAtKill)
{
    QElapsedTimer clock;
    clock.start();
    while (QFileInfo(part).size() < ResumeBigSize * 6 / 10 && clock.elapsed() < 120000)
        QThread::msleep(5);
    bob.kill();
    heldAtKill = QFileInfo(part).size();
    ASSERT_GE(QFileInfo(part).size(), ResumeBigSize * 6 / 10) << transcripts();
    ASSERT_LT(QFileInfo(part).size(), ResumeBigSize) << transcripts();
    // Alice notices the loss in her own time: her line is waited for.
    const QString firstOutcome = alice.waitForLine(QStringLiteral("transfer ")).section(QLatin1Char(' '), 2);
    EXPECT_TRUE(firstOutcome == QLatin1String("offline") || firstOutcome == QLatin1String("failed")) << transcripts();
}

void HostOutcome::checkTreeAndTamperOne(std::vector<ino_t> &inodes)
{
    for (int i = 0; i < ResumeTreeFiles; ++i) {
        const QString arrived = received(QStringLiteral("many/") + resumeTreeName(i));
        ASSERT_EQ(readFile(arrived), patternBytes(resumeTreeSize(i), i)) << i;
        inodes.push_back(inodeOf(arrived));
    }
    const QString tampered = received(QStringLiteral("many/") + resumeTreeName(ResumeTampered));
    ASSERT_TRUE(QFile::remove(tampered));
    ASSERT_TRUE(writeFile(tampered + QStringLiteral(".part"), patternBytes(61440, 99)));
}

void HostOutcome::sendAgainTo(HostProcess &bobAgain, CapturingRelay &capture, const QString &runFolder,
                              const QString &session)
{
    bobAgain.start(hostArguments("1002", "bob"));
    ASSERT_TRUE(captureInFrontOfBob(bobAgain, capture, runFolder)) << bobAgain.transcript().toStdString();
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("online 1002")).isEmpty()) << transcripts();
    QString answer;
    for (int attempt = 0; attempt < 50 && !answer.endsWith(QLatin1String(" done")); ++attempt) {
        alice.write("send-again " + session.toUtf8());
        answer = alice.waitForLine(QStringLiteral("send-again "));
        if (!answer.endsWith(QLatin1String(" done")))
            QThread::msleep(100);
    }
    ASSERT_TRUE(answer.endsWith(QLatin1String(" done"))) << transcripts();
    EXPECT_EQ(bobAgain.finish(), 0) << bobAgain.transcript().toStdString();
    EXPECT_EQ(alice.waitForLine(QStringLiteral("transfer ")).section(QLatin1Char(' '), 2), QStringLiteral("completed"))
        << transcripts();
    alice.write("quit");
    alice.finish();
}

void HostOutcome::expectTreeKeptBut(const std::vector<ino_t> &inodes, int tampered)
{
    for (int i = 0; i < ResumeTreeFiles; ++i) {
        const QString arrived = received(QStringLiteral("many/") + resumeTreeName(i));
        ASSERT_EQ(readFile(arrived), patternBytes(resumeTreeSize(i), i)) << i;
        if (i != tampered) {
            EXPECT_EQ(inodeOf(arrived), inodes[i]) << "a finished file was sent again: " << i;
        }
    }
}

// A receiver killed at 60% of a big file, after a tree of small ones: restarted and sent
// the same selection again, it gets only what it lacks. The tree's files stay as they are,
// the big file goes on from its ".part", and a recorded ".part" whose bytes differ from the
// sender's is sent from the start; everything ends byte for byte and verified.
TEST_F(HostOutcome, AKilledReceiverSentAgainGetsOnlyWhatItLacks)
{
    constexpr qint64 BigSize = ResumeBigSize;
    constexpr int TreeFiles = ResumeTreeFiles;
    constexpr int Tampered = ResumeTampered;
    for (int i = 0; i < TreeFiles; ++i)
        ASSERT_TRUE(writeFile(path(QStringLiteral("many/") + resumeTreeName(i)), patternBytes(resumeTreeSize(i), i)));
    const QByteArray bigBytes = patternBytes(BigSize, 4242);
    ASSERT_TRUE(writeFile(path(QStringLiteral("zbig/big.bin")), bigBytes));

    const QString runFolder = path(QStringLiteral("alice-run"));
    QString session;
    ASSERT_NO_FATAL_FAILURE(startResumableSend(runFolder, session));
    const QString part = received(QStringLiteral("zbig/big.bin.part"));
    qint64 heldAtKill = 0;
    ASSERT_NO_FATAL_FAILURE(killBobAtSixtyPercent(part, heldAtKill));
    // The tree arrived whole before the kill; one of its files is turned into a ".part"
    // that is not what the sender has.
    std::vector<ino_t> inodes;
    ASSERT_NO_FATAL_FAILURE(checkTreeAndTamperOne(inodes));
    const QString tampered = received(QStringLiteral("many/") + resumeTreeName(Tampered));

    // Bob again, behind a relay that counts what crosses.
    HostProcess bobAgain;
    CapturingRelay capture;
    ASSERT_NO_FATAL_FAILURE(sendAgainTo(bobAgain, capture, runFolder, session));

    const qint64 wire = capture.captured().size();
    std::cout << "[ figures  ] sent again: " << wire << " bytes on the wire for a " << BigSize << "-byte file of which "
              << heldAtKill << " were held" << std::endl;
    EXPECT_LT(wire, BigSize * 45 / 100) << "the big file was sent again from the start";
    EXPECT_TRUE(readFile(received(QStringLiteral("zbig/big.bin"))) == bigBytes);
    EXPECT_FALSE(QFileInfo::exists(part));
    ASSERT_NO_FATAL_FAILURE(expectTreeKeptBut(inodes, Tampered));
    EXPECT_FALSE(QFileInfo::exists(tampered + QStringLiteral(".part")));
    // Guards a fault: a verified file that had lost its shared row to a later file went uncounted.
    EXPECT_TRUE(bobAgain.waitForLine(QStringLiteral("verified "), 0).endsWith(QStringLiteral(" %1 files").arg(TreeFiles + 1)))
        << bobAgain.transcript().toStdString();
    EXPECT_FALSE(bobAgain.hasLine(QStringLiteral("content-mismatch ")));
}

// A ".part" file under a name the receiver has no record of is a stranger's: even holding
// exactly the sender's first bytes, it is replaced, never continued.
TEST_F(HostOutcome, AStrangersPartFileIsNeverContinued)
{
    constexpr qint64 Size = 4 * 1024 * 1024;
    const QByteArray bytes = patternBytes(Size, 31);
    ASSERT_TRUE(writeFile(path(QStringLiteral("x.bin")), bytes));
    ASSERT_TRUE(writeFile(received(QStringLiteral("x.bin.part")), bytes.left(Size * 6 / 10)));
    CapturingRelay capture;
    ASSERT_NO_FATAL_FAILURE(sendThroughCapture(capture, QStringLiteral("x.bin")));
    EXPECT_TRUE(readFile(received(QStringLiteral("x.bin"))) == bytes);
    EXPECT_FALSE(QFileInfo::exists(received(QStringLiteral("x.bin.part"))));
    EXPECT_GT(capture.captured().size(), Size) << "the stranger's bytes were taken for the sender's";
}
