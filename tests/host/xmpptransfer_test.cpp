// SPDX-License-Identifier: MIT
// Two ft-host processes that are clients of a private XMPP server: transfers over bytestreams,
// and what the hosts refuse from the network.
#include "capturingrelay.h"
#include "eventpump.h"
#include "hostprocess.h"
#include "privateprosody.h"
#include "profilecertificate.h"
#include "tlssession.h"
#include "wireformat.h"
#include "testfiles.h"
#include "twohosts.h"
#include "roster.h"
#include "xmppaccount.h"
#include "xmpptransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QBuffer>
#include <QDomElement>
#include <QImage>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <QXmppByteStreamIq.h>
#include <QXmppClient.h>
#include <QXmppClientExtension.h>
#include <QXmppElement.h>
#include <QXmppMessage.h>
#include <QXmppRosterManager.h>
#include <QXmppSocks.h>
#include <QXmppVCardIq.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace TestFiles;

// Catches the answer to one IQ the test sends.
class IqAnswer final : public QXmppClientExtension
{
public:
    // Claims only the iq whose id is the one ask() waits for and records its type; any other
    // stanza returns false and is left to the client's normal handling.
    bool handleStanza(const QDomElement &stanza) override
    {
        if (stanza.tagName() != QLatin1String("iq") || stanza.attribute(QStringLiteral("id")) != waitedId)
            return false;
        type = stanza.attribute(QStringLiteral("type"));
        return true;
    }
    // Set by ask() before each request is sent.
    QString waitedId;
    // Empty until the matching answer arrives; ask() polls it.
    QString type;
};

// A client the test itself logs in with, to speak to a host as some account would.
class TestClient
{
public:
    // Waits at most 20 s for the first of connected or error. With acceptSubscriptions true, the
    // login agrees to subscription requests on its own, as a person on a phone would.
    bool logIn(const PrivateProsody &server, const QString &jid, const QString &password, bool acceptSubscriptions = false)
    {
        client.addExtension(answer);
        QXmppConfiguration configuration;
        configuration.setAutoAcceptSubscriptions(acceptSubscriptions);
        configuration.setJid(jid);
        configuration.setPassword(password);
        configuration.setHost(QStringLiteral("127.0.0.1"));
        configuration.setPort(server.clientPort());
        configuration.setStreamSecurityMode(QXmppConfiguration::TLSRequired);
        // Without reconnection, a failed login ends at the error signal and does not retry until
        // the timer fires.
        configuration.setAutoReconnectionEnabled(false);
        // The private server's certificate is checked against its own CA, and TLS is required.
        configuration.setCaCertificates(QSslCertificate::fromPath(server.caFile()));
        QEventLoop wait;
        QObject::connect(&client, &QXmppClient::connected, &wait, &QEventLoop::quit);
        QObject::connect(&client, &QXmppClient::error, &wait, &QEventLoop::quit);
        QTimer::singleShot(20000, &wait, &QEventLoop::quit);
        client.connectToServer(configuration);
        wait.exec();
        // The result is false when the error or the 20 s timer ended the wait before
        // authentication.
        return client.isAuthenticated();
    }

    // The type of the answer ("result" or "error"), empty when none came in time.
    QString ask(QXmppIq &iq)
    {
        // The id is recorded before sending, so an answer handled by the event loop during the
        // wait is already matched.
        answer->waitedId = iq.id();
        // Clearing the type keeps an earlier answer from being taken for this one.
        answer->type.clear();
        client.sendPacket(iq);
        QEventLoop wait;
        QTimer poll;
        // The extension has no signal, so the loop checks every 20 ms. It ends on the first answer
        // or after 10 s, and in that case the type is still empty.
        QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
            if (!answer->type.isEmpty())
                wait.quit();
        });
        poll.start(20);
        QTimer::singleShot(10000, &wait, &QEventLoop::quit);
        wait.exec();
        return answer->type;
    }

    QXmppClient client;
    // The client receives it in logIn() and hands it the incoming stanzas.
    IqAnswer *answer = new IqAnswer;
};

// What a login sends before it opens a stream to another: the stream's sid, its session and
// the certificate it will prove.
QXmppMessage streamAnnouncement(const QString &to, const QString &sid, const QString &fingerprint)
{
    // The session is fixed at "s1"; the tests look for "encrypted s1" in Bob's output, which ties
    // them to this attribute.
    QXmppElement offer;
    offer.setTagName(QStringLiteral("offer"));
    offer.setAttribute(QStringLiteral("xmlns"), QStringLiteral("urn:tavrin:ft-host:0"));
    offer.setAttribute(QStringLiteral("sid"), sid);
    offer.setAttribute(QStringLiteral("session"), QStringLiteral("s1"));
    offer.setAttribute(QStringLiteral("version"), QStringLiteral("1"));
    offer.setAttribute(QStringLiteral("fingerprint"), fingerprint);
    QXmppMessage announcement;
    announcement.setTo(to);
    announcement.setExtensions({offer});
    return announcement;
}

// The request that opens stream sid to `to` through one stream host.
std::unique_ptr<QXmppByteStreamIq> streamOpen(const QString &to, const QString &sid, const QString &hostJid, quint16 port)
{
    auto open = std::make_unique<QXmppByteStreamIq>();
    open->setType(QXmppIq::Set);
    open->setTo(to);
    open->setSid(sid);
    QXmppByteStreamIq::StreamHost host;
    host.setJid(hostJid);
    host.setHost(QStringLiteral("127.0.0.1"));
    host.setPort(port);
    open->setStreamHosts({host});
    return open;
}

// Two network namespaces, each joined to this machine by its own veth pair, that reach this
// machine's addresses but not each other (nothing forwards between them).
class SeparateNetworks
{
public:
    ~SeparateNetworks()
    {
        // Only namespaces that were actually added are deleted, including when setUp() stopped
        // part-way. Removing a namespace also removes the veth end inside it, and with it that
        // end's peer.
        for (const QString &name : qAsConst(made))
            ip({QStringLiteral("netns"), QStringLiteral("del"), name});
    }

    // Empty when both namespaces are up; otherwise why they could not be made.
    QString setUp()
    {
        // The pid keeps names and subnets apart between concurrent test processes. Example: pid
        // 12345 gives 45, so subnet 100; side A uses 10.231.100.x and side B 10.231.101.x. Because
        // of the doubling, each process owns two adjacent third octets, from 10 up to 209.
        const qint64 pid = QCoreApplication::applicationPid();
        subnet = 10 + static_cast<int>(pid % 100) * 2;
        for (int side = 0; side < 2; ++side) {
            // For pid 12345, side A gives the namespace ftA12345, the inside link vA12345 and the
            // host end vA12345h.
            const QString name = QStringLiteral("ft%1%2").arg(side ? 'B' : 'A').arg(pid);
            const QString inside = QStringLiteral("v%1%2").arg(side ? 'B' : 'A').arg(pid);
            const QString outside = inside + QLatin1Char('h');
            // The first failure returns at once with the ip output; made lists the namespace only
            // after it exists, so the destructor never deletes one that was never made.
            if (!ip({QStringLiteral("netns"), QStringLiteral("add"), name}))
                return QStringLiteral("ip netns add failed (not root, or no namespaces here): ") + why;
            made << name;
            // Each side gets a /30 link: .1 on this machine's end and .2 inside. The default route
            // via .1 lets the namespace reach this machine's addresses.
            const QString net = QStringLiteral("10.231.%1.").arg(subnet + side);
            const QString in = QStringLiteral("exec");
            // The && chain stops at the first failing command, so why holds that command's output.
            const bool ok = ip({QStringLiteral("link"), QStringLiteral("add"), inside, QStringLiteral("type"), QStringLiteral("veth"),
                                QStringLiteral("peer"), QStringLiteral("name"), outside})
                            && ip({QStringLiteral("link"), QStringLiteral("set"), inside, QStringLiteral("netns"), name})
                            && ip({QStringLiteral("addr"), QStringLiteral("add"), net + QStringLiteral("1/30"), QStringLiteral("dev"), outside})
                            && ip({QStringLiteral("link"), QStringLiteral("set"), outside, QStringLiteral("up")})
                            && ip({QStringLiteral("netns"), in, name, QStringLiteral("ip"), QStringLiteral("addr"), QStringLiteral("add"),
                                   net + QStringLiteral("2/30"), QStringLiteral("dev"), inside})
                            && ip({QStringLiteral("netns"), in, name, QStringLiteral("ip"), QStringLiteral("link"), QStringLiteral("set"),
                                   inside, QStringLiteral("up")})
                            && ip({QStringLiteral("netns"), in, name, QStringLiteral("ip"), QStringLiteral("link"), QStringLiteral("set"),
                                   QStringLiteral("lo"), QStringLiteral("up")})
                            && ip({QStringLiteral("netns"), in, name, QStringLiteral("ip"), QStringLiteral("route"), QStringLiteral("add"),
                                   QStringLiteral("default"), QStringLiteral("via"), net + QStringLiteral("1")});
            if (!ok)
                return QStringLiteral("cannot join the namespace to this machine: ") + why;
        }
        // An empty string means both sides are up.
        return QString();
    }

    // This machine's address as the side's namespace reaches it.
    QString serverAddress(int side) const { return QStringLiteral("10.231.%1.1").arg(subnet + side); }
    // A prefix that runs a host inside the side's namespace; made.value() gives an empty name for
    // a side that was never made.
    QStringList launcher(int side) const
    {
        return {QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"), made.value(side)};
    }

private:
    // Success needs the ip command to finish within 10 s, exit normally and return code 0.
    // Otherwise, why gets Qt's error string followed by whatever ip printed, since both channels
    // are merged.
    bool ip(const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("ip"), arguments);
        const bool ok = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
                        && process.exitCode() == 0;
        if (!ok)
            why = process.errorString() + QLatin1Char(' ') + QString::fromUtf8(process.readAll()).trimmed();
        return ok;
    }

    QStringList made;
    QString why;
    int subnet = 0;
};

// %1 is filled with the account name, so every account has its own password. accountFile writes
// the same text into each login's password file.
const QString Secret = QStringLiteral("pass-%1-7f3a");

class XmppTransfer : public TwoHosts
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        startServer();
    }

    void startServer()
    {
        const QString why = server.start();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        // Four accounts are created. Only alice and bob are put in each other's rosters, under the
        // names "Bob" and "Alice"; mallory and carol start with no contacts.
        for (const char *name : {"alice", "bob", "mallory", "carol"}) {
            const QString account = QString::fromLatin1(name);
            const QString added = server.addAccount(account, Secret.arg(account));
            ASSERT_TRUE(added.isEmpty()) << added.toStdString();
        }
        ASSERT_TRUE(server.addContact(QStringLiteral("alice"), QStringLiteral("bob@localhost"), QStringLiteral("Bob")));
        ASSERT_TRUE(server.addContact(QStringLiteral("bob"), QStringLiteral("alice@localhost"), QStringLiteral("Alice")));
    }

    // The account file of a login; extra holds further JSON members.
    QString accountFile(const QString &user, const QString &resource, const QByteArray &extra = QByteArray(),
                        const QString &caFile = QString(), const QString &serverAddress = QStringLiteral("127.0.0.1"))
    {
        const QString folder = path(user + QLatin1Char('-') + resource);
        EXPECT_TRUE(writeFile(folder + QStringLiteral("/password"), Secret.arg(user).toUtf8() + "\n"));
        const QString file = folder + QStringLiteral("/account.json");
        EXPECT_TRUE(writeFile(file, "{\"jid\": \"" + user.toUtf8() + "@localhost/" + resource.toUtf8()
                                        + "\", \"passwordFile\": \"password\", \"host\": \"" + serverAddress.toUtf8()
                                        + "\", \"port\": "
                                        + QByteArray::number(server.clientPort()) + ", \"caFile\": \""
                                        + (caFile.isEmpty() ? server.caFile() : caFile).toUtf8() + "\"" + extra + "}"));
        return file;
    }

    QStringList hostArguments(const QString &user, const QByteArray &extra = QByteArray())
    {
        // The resource is always "host", so hosts log in as user@localhost/host, the login the
        // stream tests address. The profile folder path(user) is also where received() looks.
        return {QStringLiteral("--xmpp"), accountFile(user, QStringLiteral("host"), extra), QStringLiteral("--profile"),
                path(user), QStringLiteral("--timeout"), QStringLiteral("150")};
    }

    void startBoth(const QStringList &bobExtra, const QByteArray &accountExtra, const QStringList &paths,
                   const QStringList &aliceExtra = {})
    {
        // Bob must be listening before Alice starts, so that her --send-to finds him online.
        bob.start(hostArguments(QStringLiteral("bob"), accountExtra) + bobExtra);
        ASSERT_FALSE(bob.waitForLine(QStringLiteral("listening")).isEmpty()) << bob.transcript().toStdString();
        // Alice's arguments are the base ones, then aliceExtra, then --send-to bob@localhost, then
        // the paths to send.
        alice.start(hostArguments(QStringLiteral("alice"), accountExtra) + aliceExtra
                    + QStringList{QStringLiteral("--send-to"), QStringLiteral("bob@localhost")} + paths);
    }

    // Bob logged in inside the test process; contacts must outlive the transport.
    std::unique_ptr<XmppTransport> logInInProcess(Roster &contacts)
    {
        XmppAccount account;
        QString error;
        // The "inproc" resource keeps this login apart from a host running as bob@localhost/host.
        // On failure the test records a non-fatal failure and gets nullptr, so callers must assert
        // non-null.
        if (!account.load(accountFile(QStringLiteral("bob"), QStringLiteral("inproc")), error)) {
            ADD_FAILURE() << error.toStdString();
            return nullptr;
        }
        auto transport = std::make_unique<XmppTransport>(account);
        if (!transport->logIn(contacts, 20000, error)) {
            ADD_FAILURE() << error.toStdString();
            return nullptr;
        }
        return transport;
    }

    // The fingerprint of the certificate a host made in its profile.
    QByteArray profileFingerprint(const QString &user)
    {
        ProfileCertificate identity;
        QString error;
        // This loads the same profile folder the host used, so after the host has run it reads
        // that host's own certificate.
        EXPECT_TRUE(identity.loadOrCreate(path(user), user, error)) << error.toStdString();
        return identity.fingerprint();
    }

    void startSending(const QStringList &bobExtra, const QStringList &aliceExtra, const QStringList &paths) override
    {
        startBoth(bobExtra, QByteArray(), paths, aliceExtra);
    }

    // The server's log is added because a failed transfer may be explained only on the server
    // side.
    std::string transcripts() override { return TwoHosts::transcripts() + "\nserver:\n" + server.log().toStdString(); }

    // The hosts go before the server they are clients of.
    void TearDown() override
    {
        // The server member is destroyed after TearDown returns, so killing the hosts here stops
        // them before it.
        alice.kill();
        bob.kill();
    }

    PrivateProsody server;
};

struct PathCase {
    const char *name;
    const char *account; // extra account members
};

class XmppPaths : public XmppTransfer, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(XmppPaths, AFolderTreeArrivesByteForByte)
{
    const QString tree = path(QStringLiteral("tree"));
    // The entries are a file just over 3 MiB, an empty file, non-ASCII names in a subfolder, and a
    // file three folders deep. Seeds 1 to 4 give each its own pattern, so swapped files would
    // show.
    const QList<QPair<QString, qint64>> entries{{QStringLiteral("top.bin"), 3 * 1024 * 1024 + 17},
                                                {QStringLiteral("empty.txt"), 0},
                                                {QString::fromUtf8("Ünïcödé ✓/ñame.dat"), 20481},
                                                {QStringLiteral("a/b/c/deep.bin"), 100000}};
    int seed = 0;
    for (const auto &entry : entries)
        ASSERT_TRUE(writeFile(tree + QLatin1Char('/') + entry.first, patternBytes(entry.second, ++seed)));

    startBoth({}, GetParam().account, {tree});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    // The lists of files are compared before the contents, so a missing or extra file is reported
    // as such.
    EXPECT_EQ(filesUnder(received(QStringLiteral("tree"))), filesUnder(tree)) << transcripts();
    // The seeds restart so the same patterns are produced again for the comparison.
    seed = 0;
    for (const auto &entry : entries)
        EXPECT_EQ(readFile(received(QStringLiteral("tree/") + entry.first)), patternBytes(entry.second, ++seed))
            << entry.first.toStdString();
    // Each side says to whom the data was encrypted: the other one's own certificate.
    EXPECT_TRUE(alice.waitForLine(QStringLiteral("encrypted "), 0).endsWith(QString::fromLatin1(profileFingerprint(QStringLiteral("bob")))))
        << transcripts();
    EXPECT_TRUE(bob.waitForLine(QStringLiteral("encrypted "), 0).endsWith(QString::fromLatin1(profileFingerprint(QStringLiteral("alice")))))
        << transcripts();
}

// "Direct" keeps the defaults, "ThroughTheProxy" turns off direct candidates, and "InBand" turns
// off bytestreams. Each case's name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Streams, XmppPaths,
                         ::testing::Values(PathCase{"Direct", ""},
                                           PathCase{"ThroughTheProxy", ", \"directCandidates\": false"},
                                           PathCase{"InBand", ", \"bytestreams\": false"}),
                         [](const ::testing::TestParamInfo<PathCase> &info) { return std::string(info.param.name); });

struct DeadProxyCase {
    const char *name;
    const char *address; // where the proxy is advertised; the real one listens on 127.0.0.1 only
    bool silentListener; // something takes connections there and never answers
};

class XmppDeadCandidates : public XmppTransfer, public ::testing::WithParamInterface<DeadProxyCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        // The advertised address is set before startServer(), so the server starts with the proxy
        // announced there.
        server.listenAlsoOn({}, QString::fromLatin1(GetParam().address));
        startServer();
    }
};

TEST_P(XmppDeadCandidates, WhenNoCandidateWorksTheDataGoesInBand)
{
    QTcpServer silent;
    // "Silent" binds the proxy's port on the advertised address, so connections are accepted and
    // never answered. "Refusing" leaves nothing there, so connections are refused.
    if (GetParam().silentListener) {
        ASSERT_TRUE(silent.listen(QHostAddress(QString::fromLatin1(GetParam().address)), server.proxyPort()))
            << silent.errorString().toStdString();
    }
    // 300,007 bytes with seed 41.
    const QByteArray bytes = patternBytes(300 * 1000 + 7, 41);
    ASSERT_TRUE(writeFile(path(QStringLiteral("tree/only.bin")), bytes));
    // Only the proxy is offered, and it cannot be reached where it says it is.
    startBoth({}, ", \"directCandidates\": false", {path(QStringLiteral("tree"))});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(readFile(received(QStringLiteral("tree/only.bin"))), bytes);
    // Alice's transcript must name the in-band fallback, so a proxy that somehow worked would fail
    // this check.
    EXPECT_TRUE(alice.transcript().contains(QStringLiteral("the data goes in-band"))) << transcripts();
}

INSTANTIATE_TEST_SUITE_P(Proxies, XmppDeadCandidates,
                         ::testing::Values(DeadProxyCase{"Refusing", "127.0.0.2", false},
                                           DeadProxyCase{"Silent", "127.0.0.3", true}),
                         [](const ::testing::TestParamInfo<DeadProxyCase> &info) { return std::string(info.param.name); });

TEST_F(XmppTransfer, ARejectedRequestWritesNothing)
{
    rejectTheRequest();
}

class XmppCancel : public XmppTransfer, public ::testing::WithParamInterface<bool>
{
};

TEST_P(XmppCancel, EitherSideCancelsARunningTransfer)
{
    // true makes Alice, the sender, cancel; false makes Bob cancel.
    const bool bySender = GetParam();
    cancelARunningTransfer(bySender ? alice : bob);
}

INSTANTIATE_TEST_SUITE_P(Sides, XmppCancel, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &info) {
    return std::string(info.param ? "BySender" : "ByReceiver");
});

TEST_F(XmppTransfer, APausedTransferResumesAndCompletes)
{
    pauseAndResume();
}

TEST_F(XmppTransfer, AReceiverGoingOfflineEndsTheTransferOnTheSender)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("big.bin")), patternBytes(SlowFileSize, 5)));
    startSending({}, slowLink, {path(QStringLiteral("big.bin"))});
    // Bob is killed only after he has seen the notice, so the transfer is running when he
    // disappears.
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("notice: A file transfer with")).isEmpty()) << transcripts();
    bob.kill();
    EXPECT_EQ(alice.finish(), 1) << transcripts();
    const QString outcome = alice.waitForLine(QStringLiteral("transfer "), 0);
    // Either ending is accepted: Alice may report Bob offline or the transfer failed.
    EXPECT_TRUE(outcome.endsWith(QLatin1String(" offline")) || outcome.endsWith(QLatin1String(" failed"))) << transcripts();
    // The interrupted file must not be left under its name in Bob's received folder.
    EXPECT_FALSE(QFileInfo::exists(received(QStringLiteral("big.bin"))));
}

TEST_F(XmppTransfer, AUserWithTwoLoginsReceivesOnTheOneThatAnswers)
{
    // Bob's second login sees the request but leaves it unanswered.
    HostProcess bobElsewhere;
    // A second login of bob with its own profile folder; --answer none lets it see the request
    // without answering it.
    bobElsewhere.start({QStringLiteral("--xmpp"), accountFile(QStringLiteral("bob"), QStringLiteral("laptop")), QStringLiteral("--profile"),
                        path(QStringLiteral("bob-laptop-profile")), QStringLiteral("--answer"), QStringLiteral("none"),
                        QStringLiteral("--timeout"), QStringLiteral("150")});
    ASSERT_FALSE(bobElsewhere.waitForLine(QStringLiteral("listening")).isEmpty()) << bobElsewhere.transcript().toStdString();
    ASSERT_TRUE(writeFile(path(QStringLiteral("note.txt")), "to both logins"));
    // Alice sends to the bare bob@localhost, which reaches both logins.
    startBoth({}, {}, {path(QStringLiteral("note.txt"))});
    EXPECT_EQ(alice.finish(), 0) << transcripts() << bobElsewhere.transcript().toStdString();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(readFile(received(QStringLiteral("note.txt"))), "to both logins");
    // Only the login that answered, bob/host, may write the file.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("bob-laptop-profile/Documents/Received Files/note.txt"))));
    // TearDown kills only alice and bob, so this extra host is stopped here.
    bobElsewhere.kill();
}

class XmppApart : public XmppTransfer
{
protected:
    // The server starts once the namespaces exist: it listens on their side of the links too.
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        // Without namespaces (for example, when not running as root) the test is skipped rather
        // than failed.
        const QString why = networks.setUp();
        if (!why.isEmpty())
            GTEST_SKIP() << "no separate network namespaces: " << why.toStdString();
        // The server also listens on both host-side addresses, so each namespace reaches it
        // through its own link. The proxy is advertised at side 0's host address, which side 1
        // also reaches because it is an address of this machine.
        server.listenAlsoOn({networks.serverAddress(0), networks.serverAddress(1)}, networks.serverAddress(0));
        startServer();
    }

    SeparateNetworks networks;
};

TEST_F(XmppApart, HostsThatCannotReachEachOtherSendThroughTheProxy)
{
    const QByteArray bytes = patternBytes(2 * 1024 * 1024 + 3, 21);
    ASSERT_TRUE(writeFile(path(QStringLiteral("apart.bin")), bytes));
    // Each side's account file names the host address that its own namespace reaches.
    const auto arguments = [this](const QString &user, int side) {
        return QStringList{QStringLiteral("--xmpp"),
                           accountFile(user, QStringLiteral("host"), QByteArray(), QString(), networks.serverAddress(side)),
                           QStringLiteral("--profile"), path(user), QStringLiteral("--timeout"), QStringLiteral("150")};
    };
    // The launcher runs Bob inside namespace 1 and Alice inside namespace 0, so neither can reach
    // the other's address. The test checks only that the bytes arrive.
    bob.setLauncher(networks.launcher(1));
    bob.start(arguments(QStringLiteral("bob"), 1));
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("listening")).isEmpty()) << bob.transcript().toStdString();
    alice.setLauncher(networks.launcher(0));
    alice.start(arguments(QStringLiteral("alice"), 0)
                + QStringList{QStringLiteral("--send-to"), QStringLiteral("bob@localhost"), path(QStringLiteral("apart.bin"))});
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(readFile(received(QStringLiteral("apart.bin"))), bytes);
}

TEST_F(XmppTransfer, AfterTheServerReturnsTheHostsLogInAgainAndSeeEachOther)
{
    bob.start(hostArguments(QStringLiteral("bob")));
    alice.start(hostArguments(QStringLiteral("alice")));
    // Alice has seen Bob online before the server goes down.
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("online ")).isEmpty()) << transcripts();
    server.stop();
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("offline ")).isEmpty()) << transcripts();
    const QString why = server.restart();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    // Up to 60 s are allowed for both hosts to log in again by themselves and see each other
    // online.
    EXPECT_FALSE(alice.waitForLine(QStringLiteral("online "), 60000).isEmpty()) << transcripts();
    EXPECT_FALSE(bob.waitForLine(QStringLiteral("online "), 60000).isEmpty()) << transcripts();
    alice.kill();
    bob.kill();
}

TEST_F(XmppTransfer, PlainMessagesGoBothWaysWithAnyClientOfTheNetwork)
{
    bob.start(hostArguments(QStringLiteral("bob")));
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("listening")).isEmpty()) << bob.transcript().toStdString();
    // A plain XMPP client logged in as alice/phone stands in for any other client of the network.
    TestClient alice2;
    ASSERT_TRUE(alice2.logIn(server, QStringLiteral("alice@localhost/phone"), Secret.arg(QStringLiteral("alice"))));
    QString replied;
    QObject::connect(&alice2.client, &QXmppClient::messageReceived, [&replied](const QXmppMessage &message) {
        if (message.type() == QXmppMessage::Chat)
            replied = message.body();
    });
    QXmppMessage hello;
    hello.setTo(QStringLiteral("bob@localhost"));
    hello.setType(QXmppMessage::Chat);
    // The markup must arrive as text, unchanged.
    hello.setBody(QStringLiteral("hello <b>bob</b>"));
    alice2.client.sendPacket(hello);
    QString arrived;
    // Up to 100 rounds of 100 ms (10 s). The test's client only sends and receives while an event
    // loop runs.
    for (int waited = 0; waited < 100 && arrived.isEmpty(); ++waited) {
        QEventLoop pump; // the test's client sends from this event loop
        QTimer::singleShot(100, &pump, &QEventLoop::quit);
        pump.exec();
        arrived = bob.waitForLine(QStringLiteral("message from "), 0);
    }
    ASSERT_TRUE(arrived.endsWith(QLatin1String(": hello <b>bob</b>"))) << bob.transcript().toStdString();
    // Example: from "message from abc: hello <b>bob</b>", section 2 is "abc:" and chopped(1) drops
    // the colon, leaving "abc".
    const QString aliceId = arrived.section(QLatin1Char(' '), 2, 2).chopped(1);
    // Bob's host is told to answer on the same id.
    bob.write("say " + aliceId.toUtf8() + " hi back");
    for (int waited = 0; waited < 100 && replied.isEmpty(); ++waited) {
        QEventLoop pump;
        QTimer::singleShot(100, &pump, &QEventLoop::quit);
        pump.exec();
    }
    // replied is filled only from chat-type messages.
    EXPECT_EQ(replied.toStdString(), "hi back") << bob.transcript().toStdString();
    bob.kill();
}

TEST_F(XmppTransfer, AContactsVCardPhotoBecomesItsPicture)
{
    // A 32×32 PNG of one colour, so the centre pixel identifies it.
    QImage photo(32, 32, QImage::Format_ARGB32);
    photo.fill(QColor(200, 30, 40));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && photo.save(&buffer, "PNG"));
    TestClient alice2;
    ASSERT_TRUE(alice2.logIn(server, QStringLiteral("alice@localhost/phone"), Secret.arg(QStringLiteral("alice"))));
    QXmppVCardIq card;
    card.setType(QXmppIq::Set);
    card.setPhoto(png);
    card.setPhotoType(QStringLiteral("image/png"));
    // Alice's phone publishes the photo as her vCard; the server must accept it.
    ASSERT_EQ(alice2.ask(card).toStdString(), "result");

    Roster contacts;
    const std::unique_ptr<XmppTransport> transport = logInInProcess(contacts);
    ASSERT_NE(transport, nullptr);
    // Bob logs in inside the test process, so his roster and pictures can be read directly.
    const Roster::User *alice = contacts.findUser(XmppTransport::userIdFor(QStringLiteral("alice@localhost")));
    ASSERT_NE(alice, nullptr);
    // The name comes from the roster entry made in startServer(), not from the vCard.
    EXPECT_EQ(alice->displayName.toStdString(), "Alice") << "the roster's name";
    QImage picture;
    // The picture may not be there right after login, so it is polled for up to 10 s.
    for (int waited = 0; waited < 100 && picture.isNull(); ++waited) {
        QEventLoop pump;
        QTimer::singleShot(100, &pump, &QEventLoop::quit);
        pump.exec();
        picture = transport->userPicture(*alice);
    }
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(200, 30, 40));
}

// A contact added after login used to appear only after a restart.
TEST_F(XmppTransfer, AContactAddedAfterLoginComesOnlineAndReceivesFiles)
{
    const QByteArray bytes = patternBytes(1024 * 1024 + 5, 31);
    ASSERT_TRUE(writeFile(path(QStringLiteral("late.bin")), bytes));
    // carol is in no roster when both hosts log in.
    HostProcess carol;
    alice.start(hostArguments(QStringLiteral("alice")));
    carol.start(hostArguments(QStringLiteral("carol")));
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("listening")).isEmpty()) << transcripts();
    ASSERT_FALSE(carol.waitForLine(QStringLiteral("listening")).isEmpty()) << carol.transcript().toStdString();
    const QString carolId = QString::fromUtf8(XmppTransport::userIdFor(QStringLiteral("carol@localhost")));
    const QString aliceId = QString::fromUtf8(XmppTransport::userIdFor(QStringLiteral("alice@localhost")));

    // Other logins of both people agree to the subscription, as a person would on a phone.
    TestClient alicePhone;
    TestClient carolPhone;
    // Both phones agree to subscriptions automatically; only Alice's phone asks, and Carol's
    // accepts.
    ASSERT_TRUE(alicePhone.logIn(server, QStringLiteral("alice@localhost/phone"), Secret.arg(QStringLiteral("alice")), true));
    ASSERT_TRUE(carolPhone.logIn(server, QStringLiteral("carol@localhost/phone"), Secret.arg(QStringLiteral("carol")), true));
    ASSERT_TRUE(alicePhone.client.findExtension<QXmppRosterManager>()->subscribe(QStringLiteral("carol@localhost")));
    // Each host must see the other online without restarting.
    ASSERT_TRUE(pumpUntil([&] {
        return alice.hasLine(QStringLiteral("online ") + carolId) && carol.hasLine(QStringLiteral("online ") + aliceId);
    })) << transcripts() << "\ncarol:\n" << carol.transcript().toStdString();
    // subscribe() was given no name, yet the contact line shows carol.
    EXPECT_TRUE(alice.hasLine(QStringLiteral("contact %1: carol").arg(carolId))) << transcripts();

    // Alice has no --send-to, so she is told over standard input to send to Carol's id. Her exit
    // code 0 means the transfer completed.
    alice.write("send " + carolId.toUtf8() + ' ' + path(QStringLiteral("late.bin")).toUtf8());
    EXPECT_EQ(alice.finish(), 0) << transcripts() << "\ncarol:\n" << carol.transcript().toStdString();
    EXPECT_EQ(carol.finish(), 0) << carol.transcript().toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("carol/Documents/Received Files/late.bin"))), bytes);
}

// Renamed and removed contacts used to stay as they were until a restart.
TEST_F(XmppTransfer, AContactRenamedOrRemovedAfterLoginChangesAtOnce)
{
    alice.start(hostArguments(QStringLiteral("alice")));
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("listening")).isEmpty()) << alice.transcript().toStdString();
    Roster contacts;
    const std::unique_ptr<XmppTransport> inProcess = logInInProcess(contacts);
    ASSERT_NE(inProcess, nullptr);
    XmppTransport &transport = *inProcess;
    QString error;
    ASSERT_TRUE(transport.listen(error)) << error.toStdString();
    const QByteArray aliceId = XmppTransport::userIdFor(QStringLiteral("alice@localhost"));
    // Link keys are full logins, and Alice's host logs in with the "host" resource.
    const QByteArray aliceLogin = "alice@localhost/host";
    QList<QByteArray> changes;
    bool aliceLinked = false;
    // Goes before the locals the handlers use: the transport still reports while it shuts down.
    QObject watcher;
    QObject::connect(&transport, &HostTransport::contactChanged, &watcher, [&](const QByteArray &id) { changes << id; });
    // |= keeps the flag once set, whatever other logins report.
    QObject::connect(&transport, &HostTransport::linkUp, &watcher,
                     [&](const QByteArray &key) { aliceLinked |= key == aliceLogin; });
    QObject::connect(&transport, &HostTransport::linkDown, &watcher, [&](const QByteArray &key) {
        if (key == aliceLogin) {
            aliceLinked = false;
            // Reported offline while the plugin can still look the contact up.
            EXPECT_NE(contacts.findUser(aliceId), nullptr);
        }
    });
    // Alice's host must be linked before the roster is edited, so the link checks below mean
    // something.
    ASSERT_TRUE(pumpUntil([&] { return aliceLinked; }));

    TestClient bobPhone;
    // A second login of bob edits bob's roster on the server, which then reaches the in-process
    // login.
    ASSERT_TRUE(bobPhone.logIn(server, QStringLiteral("bob@localhost/phone"), Secret.arg(QStringLiteral("bob"))));
    auto *roster = bobPhone.client.findExtension<QXmppRosterManager>();
    // Edits are made only after this client has received its roster.
    ASSERT_TRUE(pumpUntil([&] { return roster->isRosterReceived(); }));
    ASSERT_TRUE(roster->renameItem(QStringLiteral("alice@localhost"), QStringLiteral("Alice Liddell")));
    ASSERT_TRUE(pumpUntil([&] {
        const Roster::User *user = contacts.findUser(aliceId);
        return user && user->displayName == QLatin1String("Alice Liddell");
    }));
    // The rename must report a contact change while the link stays up.
    EXPECT_TRUE(changes.contains(aliceId));
    EXPECT_TRUE(aliceLinked) << "a new name keeps the login";

    // Clearing the list makes the next check count only the removal, which must report exactly one
    // change for Alice.
    changes.clear();
    ASSERT_TRUE(roster->removeItem(QStringLiteral("alice@localhost")));
    EXPECT_TRUE(pumpUntil([&] { return contacts.findUser(aliceId) == nullptr; }));
    EXPECT_EQ(changes, QList<QByteArray>{aliceId});
    // Removing the contact drops its link; the linkDown handler checked that Alice could still be
    // found at that moment.
    EXPECT_FALSE(aliceLinked);
    EXPECT_FALSE(transport.isLinked(aliceLogin));
    alice.kill();
}

// Advertises the proxy at an address where a relay that records everything stands.
class XmppCapturedProxy : public XmppTransfer
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work.isValid());
        server.listenAlsoOn({}, QStringLiteral("127.0.0.4"));
        startServer();
        ASSERT_TRUE(relay.start(QStringLiteral("127.0.0.4"), server.proxyPort(), server.proxyPort()));
    }

    CapturingRelay relay;
};

TEST_F(XmppCapturedProxy, TheProxySideHoldsNoneOfTheFilesBytes)
{
    QByteArray contents;
    // Lines carry their own offset, so the text never repeats exactly. The first line,
    // "plain-text-marker-0\n", is 20 bytes, so the second is "plain-text-marker-20\n". It stops at
    // 2 MiB or more.
    while (contents.size() < 2 * 1024 * 1024)
        contents += "plain-text-marker-" + QByteArray::number(contents.size()) + '\n';
    ASSERT_TRUE(writeFile(path(QStringLiteral("tree/marked.txt")), contents));
    // With direct candidates off, the data has to go through the advertised proxy.
    startBoth({}, ", \"directCandidates\": false", {path(QStringLiteral("tree"))});
    // The relay runs on its own thread; the hosts are separate processes.
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(readFile(received(QStringLiteral("tree/marked.txt"))), contents);
    const QByteArray seen = relay.captured();
    // More captured bytes than the file holds shows the transfer really went through the relay.
    EXPECT_GT(seen.size(), contents.size()) << "the transfer went through the captured proxy";
    EXPECT_FALSE(seen.contains("plain-text-marker-")) << "the proxy saw the file's bytes";
    EXPECT_FALSE(seen.contains("marked.txt")) << "the proxy saw the file's name";
}

// How the test's own opener answers the receiver's TLS handshake.
enum class OpenerTls { AnnouncedCertificate, AnotherCertificate, None };

struct OpenerCase {
    const char *name;
    OpenerTls tls;
};

class XmppStreamPeer : public XmppTransfer, public ::testing::WithParamInterface<OpenerCase>
{
protected:
    // Alice's login offers a stream to bob, as her host would, from the test's own SOCKS
    // server, and opens it; fd is then the stream's bare descriptor, which the test speaks on.
    void openStreamToBob(const ProfileCertificate &announced, int &fd)
    {
        // alice is in bob's roster, so a stream from this login is one Bob's host may accept.
        const QString own = QStringLiteral("alice@localhost/fake");
        const QString bobLogin = QStringLiteral("bob@localhost/host");
        ASSERT_TRUE(opener.logIn(server, own, Secret.arg(QStringLiteral("alice"))));
        // Port 0 lets the system choose; the open request below carries the chosen port.
        ASSERT_TRUE(socks.listen(0));
        // Bob's host connecting to this SOCKS server is what shows that he accepted the stream.
        QObject::connect(&socks, &QXmppSocksServer::newConnection,
                         [this](QTcpSocket *socket, const QString &, quint16) { reached = socket; });
        // The offer announces the fingerprint that the TLS peer must later prove.
        opener.client.sendPacket(streamAnnouncement(bobLogin, StreamSid, QString::fromLatin1(announced.fingerprint())));
        ASSERT_EQ(opener.ask(*streamOpen(bobLogin, StreamSid, own, socks.serverPort())).toStdString(), "result");
        ASSERT_TRUE(pumpUntil([&] { return reached != nullptr; }));

        // The first frame names the sid the stream belongs to.
        const QByteArray opening = WireFormat::frame(WireFormat::packFields({"open", StreamSid.toUtf8()}));
        ASSERT_EQ(reached->write(opening), opening.size());
        // The frame is flushed before the descriptor is taken over, so it is not lost.
        ASSERT_TRUE(reached->waitForBytesWritten(5000));
        // The duplicate keeps the connection open after abort() closes Qt's descriptor, so the
        // test can speak raw bytes on it.
        fd = ::dup(static_cast<int>(reached->socketDescriptor()));
        ASSERT_GE(fd, 0);
        reached->abort();
    }

    // Answers the receiver's TLS handshake as the case says: with either certificate, or not at all.
    void answerHandshake(int fd, const ProfileCertificate &announced, const ProfileCertificate &other)
    {
        // With no TLS, the test waits up to 10 s for Bob's first bytes, his TLS opening, reads
        // them, and answers with a plain "hello" frame instead.
        if (GetParam().tls == OpenerTls::None) {
            pollfd hello{fd, POLLIN, 0};
            ASSERT_EQ(::poll(&hello, 1, 10000), 1) << "the receiver starts TLS";
            char chunk[4096];
            ASSERT_GT(::recv(fd, chunk, sizeof(chunk), 0), 0);
            const QByteArray plain = WireFormat::frame(WireFormat::packFields({"hello"}));
            ASSERT_EQ(::send(fd, plain.constData(), static_cast<size_t>(plain.size()), MSG_NOSIGNAL), plain.size());
        } else {
            // TLS runs as the server side with either the announced or the other certificate. The
            // handshake's result is not checked, because Bob may abort it.
            TlsSession tls(GetParam().tls == OpenerTls::AnnouncedCertificate ? announced : other, fd, TlsSession::Role::Server);
            ASSERT_TRUE(tls.isValid());
            tls.handshake(10000);
        }
    }

    // The receiver refused the stream, never used it, and closed its end (after a goodbye
    // alert, when TLS got that far).
    void expectRefusedAndClosed(int fd)
    {
        // The expected refusal reason depends on how far the handshake got.
        const QString refused = GetParam().tls == OpenerTls::None
                                    ? QStringLiteral("did not complete TLS; refused")
                                    : QStringLiteral("proved another certificate than its offer announced; refused");
        EXPECT_TRUE(pumpUntil([&] { return bob.transcript().contains(refused); })) << bob.transcript().toStdString();
        EXPECT_FALSE(bob.hasLine(QStringLiteral("encrypted s1"))) << bob.transcript().toStdString();
        char chunk[4096];
        pollfd closed{fd, POLLIN, 0};
        ssize_t count = 1;
        // The socket is drained until recv returns 0 or fails. If poll times out first, count
        // stays positive and the check fails, since Bob never closed his end.
        while (count > 0 && ::poll(&closed, 1, 10000) == 1)
            count = ::recv(fd, chunk, sizeof(chunk), 0);
        EXPECT_LE(count, 0);
    }

    // 32 hex characters.
    const QString StreamSid = QStringLiteral("00112233445566778899aabbccddeeff");
    TestClient opener;
    QXmppSocksServer socks;
    // Set by the SOCKS server's newConnection handler.
    QTcpSocket *reached = nullptr;
};

TEST_P(XmppStreamPeer, AStreamIsUsedOnlyWhenThePartnerProvesTheAnnouncedCertificate)
{
    bob.start(hostArguments(QStringLiteral("bob")));
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("listening")).isEmpty()) << bob.transcript().toStdString();
    ProfileCertificate announced;
    ProfileCertificate other;
    QString error;
    ASSERT_TRUE(announced.loadOrCreate(path(QStringLiteral("announced")), QStringLiteral("announced"), error));
    ASSERT_TRUE(other.loadOrCreate(path(QStringLiteral("other")), QStringLiteral("other"), error));
    int fd = -1;
    // The helpers use ASSERT, which returns only from the helper, so their fatal failures are
    // carried up here.
    ASSERT_NO_FATAL_FAILURE(openStreamToBob(announced, fd));
    ASSERT_NO_FATAL_FAILURE(answerHandshake(fd, announced, other));
    // s1 is the session that streamAnnouncement() puts in every offer.
    const QString encrypted = QStringLiteral("encrypted s1 to ") + QString::fromLatin1(announced.fingerprint());
    if (GetParam().tls == OpenerTls::AnnouncedCertificate)
        EXPECT_TRUE(pumpUntil([&] { return bob.hasLine(encrypted); })) << bob.transcript().toStdString();
    else
        expectRefusedAndClosed(fd);
    ::close(fd);
    bob.kill();
}

INSTANTIATE_TEST_SUITE_P(Openers, XmppStreamPeer,
                         ::testing::Values(OpenerCase{"AnnouncedCertificate", OpenerTls::AnnouncedCertificate},
                                           OpenerCase{"AnotherCertificate", OpenerTls::AnotherCertificate},
                                           OpenerCase{"NoTls", OpenerTls::None}),
                         [](const ::testing::TestParamInfo<OpenerCase> &info) { return std::string(info.param.name); });

TEST_F(XmppTransfer, AServerWhoseCertificateIsNotTrustedIsRefused)
{
    // Another authority than the one that signed the server's certificate.
    PrivateProsody other;
    ASSERT_TRUE(other.start().isEmpty());
    const QString account = accountFile(QStringLiteral("bob"), QStringLiteral("host"), QByteArray(), other.caFile());
    bob.start({QStringLiteral("--xmpp"), account, QStringLiteral("--profile"), path(QStringLiteral("bob"))});
    // No --timeout is passed; the failed login must end the process with code 64 within 30 s.
    EXPECT_EQ(bob.finish(30000), 64) << bob.transcript().toStdString();
    EXPECT_TRUE(bob.transcript().contains(QStringLiteral("not trusted"))) << bob.transcript().toStdString();
}

TEST_F(XmppTransfer, AWrongPasswordIsRefusedAndNeverShown)
{
    const QString account = accountFile(QStringLiteral("bob"), QStringLiteral("host"));
    // The password file is overwritten after accountFile() wrote the right one.
    ASSERT_TRUE(writeFile(path(QStringLiteral("bob-host/password")), "not-the-password-91c"));
    bob.start({QStringLiteral("--xmpp"), account, QStringLiteral("--profile"), path(QStringLiteral("bob"))});
    EXPECT_EQ(bob.finish(30000), 64) << bob.transcript().toStdString();
    EXPECT_TRUE(bob.transcript().contains(QStringLiteral("refused the login"))) << bob.transcript().toStdString();
    // The wrong password must not appear anywhere in Bob's output.
    EXPECT_FALSE(bob.transcript().contains(QStringLiteral("not-the-password")));
}

TEST_F(XmppTransfer, DocumentsAndStreamOffersFromStrangersAreRefused)
{
    bob.start(hostArguments(QStringLiteral("bob")));
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("listening")).isEmpty()) << bob.transcript().toStdString();
    const QString bobLogin = QStringLiteral("bob@localhost/host");

    // mallory is not in bob's roster: a document from there never reaches the plugin.
    TestClient mallory;
    // mallory can log in, but bob's roster does not hold her.
    ASSERT_TRUE(mallory.logIn(server, QStringLiteral("mallory@localhost/x"), Secret.arg(QStringLiteral("mallory"))));
    QXmppElement frame;
    frame.setTagName(QStringLiteral("frame"));
    frame.setAttribute(QStringLiteral("xmlns"), QStringLiteral("urn:tavrin:ft-host:0"));
    frame.setValue(QStringLiteral("AAAAB21lc3NhZ2UAAAAFPHgvPg=="));
    QXmppMessage message;
    message.setTo(bobLogin);
    message.setExtensions({frame});
    mallory.client.sendPacket(message);
    const QString dropped = QStringLiteral("xmpp: dropped a stanza from mallory@localhost");
    QString errors; // the warning goes to the error output, which each transcript drains
    // Up to 50 rounds of 100 ms. Each round appends what follows the last "[stderr] " marker in
    // Bob's transcript.
    for (int waited = 0; waited < 50 && !errors.contains(dropped); ++waited) {
        // The test's own client sends from this event loop.
        QEventLoop pump;
        QTimer::singleShot(100, &pump, &QEventLoop::quit);
        pump.exec();
        errors += bob.transcript().section(QStringLiteral("\n[stderr] "), -1);
    }
    EXPECT_TRUE(errors.contains(dropped)) << errors.toStdString();

    TestClient alice2;
    ASSERT_TRUE(alice2.logIn(server, QStringLiteral("alice@localhost/other"), Secret.arg(QStringLiteral("alice"))));
    const QString announced = QStringLiteral("0123456789abcdef0123456789abcdef");
    // Each open names the server's proxy as the only stream host.
    const auto throughProxy = [&](const QString &sid) {
        return streamOpen(bobLogin, sid, QStringLiteral("proxy.localhost"), server.proxyPort());
    };
    // A stream nobody announced is refused, to a contact and to a stranger alike.
    const QString unknown = QStringLiteral("fedcba9876543210fedcba9876543210");
    // No offer was announced for this sid, so Bob's host answers with an error.
    EXPECT_EQ(alice2.ask(*throughProxy(unknown)).toStdString(), "error");
    EXPECT_EQ(mallory.ask(*throughProxy(unknown)).toStdString(), "error");

    // A stream the contact announced opens only for that very login.
    alice2.client.sendPacket(
        streamAnnouncement(bobLogin, announced, QString(QStringLiteral("AB:")).repeated(31) + QStringLiteral("AB")));
    // The offer came from alice/other, so mallory cannot open its sid.
    EXPECT_EQ(mallory.ask(*throughProxy(announced)).toStdString(), "error");
    EXPECT_EQ(alice2.ask(*throughProxy(announced)).toStdString(), "result") << "the offer was still open";
    // The offer is used up by the first open, so the same sid is refused the second time.
    EXPECT_EQ(alice2.ask(*throughProxy(announced)).toStdString(), "error") << "an offer opens one stream";
    bob.kill();
}

} // namespace
