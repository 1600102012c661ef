// SPDX-License-Identifier: MIT
// The same cases against every backend of the host's transport: what the layers above may
// count on, whichever network carries them.
#include "eventpump.h"
#include "hostnetwork.h"
#include "hosttransport.h"
#include "memorytransport.h"
#include "privateprosody.h"
#include "profilecertificate.h"
#include "roster.h"
#include "testfiles.h"
#include "xmppaccount.h"
#include "xmpptransport.h"

#include "pluginapi/imoduleconnection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

using qelvan::IModuleConnection;

// Each side gets its own version, so a data connection's ends can be checked to report the
// opposite side's.
constexpr const char *AliceVersion = "3.0-alice";
constexpr const char *BobVersion = "3.0-bob";

// Runs blocking work off the event loop, which keeps turning meanwhile: a backend may need it
// to open or carry a data connection.
bool offTheLoop(const std::function<void()> &work, int boundMs = 60000)
{
    // Atomic because the worker writes it while the pump reads it.
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        work();
        finished = true;
    });
    // When the bound expires, done is false, but join still blocks until the work ends.
    const bool done = pumpUntil([&] { return finished.load(); }, boundMs);
    worker.join();
    return done;
}

// Two logins of two users that reach each other through one backend.
class TransportPair
{
public:
    // start fills in the pointers and keys below; they stay null or empty until it does.
    virtual ~TransportPair() = default;
    // Empty when both transports listen; otherwise why not.
    virtual QString start() = 0;
    // Each user as the other side's roster knows it.
    virtual const Roster::User &bobForAlice() const = 0;
    virtual const Roster::User &aliceForBob() const = 0;

    // Not owned: they point at transports that live in the subclass, and only as long as the pair
    // does.
    HostTransport *alice = nullptr;
    HostTransport *bob = nullptr;
    QByteArray aliceId;
    QByteArray aliceLogin;
    QByteArray bobLogin;

protected:
    // Versions are set before listening. If alice fails to listen, bob is not tried, and error
    // holds alice's reason.
    QString listenBoth()
    {
        alice->setPluginVersion(AliceVersion);
        bob->setPluginVersion(BobVersion);
        QString error;
        if (!alice->listen(error) || !bob->listen(error))
            return error;
        return QString();
    }
};

// A user whose login name is its id, with one login under the given key.
Roster::User memoryUser(const QByteArray &id, const QByteArray &loginKey)
{
    Roster::User user;
    user.id = id;
    user.login = id;
    Roster::Login login;
    login.key = loginKey;
    user.logins << login;
    return user;
}

class MemoryPair final : public TransportPair
{
public:
    QString start() override
    {
        aliceId = "1001";
        aliceLogin = "alice-1";
        bobLogin = "bob-1";
        alice = &aliceSide;
        bob = &bobSide;
        return listenBoth();
    }
    const Roster::User &bobForAlice() const override { return bobUser; }
    const Roster::User &aliceForBob() const override { return aliceUser; }

private:
    // Declared before the transports, so it is destroyed after them and outlives them while their
    // destructors leave it.
    MemoryNetwork network;
    Roster::User aliceUser = memoryUser("1001", "alice-1");
    Roster::User bobUser = memoryUser("1002", "bob-1");
    MemoryTransport aliceSide{network, "1001", "alice-1"};
    MemoryTransport bobSide{network, "1002", "bob-1"};
};

// A pair whose hosts prove who they are: each has its own key and certificate, made in a
// folder that lasts as long as the pair.
class CertifiedPair : public TransportPair
{
protected:
    // Empty when both identities are loaded (made on first use); otherwise why not.
    QString loadIdentities(const QString &aliceName, const QString &bobName)
    {
        QString error;
        if (!aliceIdentity.loadOrCreate(folder.filePath(QStringLiteral("alice")), aliceName, error)
            || !bobIdentity.loadOrCreate(folder.filePath(QStringLiteral("bob")), bobName, error))
            return error;
        return QString();
    }

    // Declared before the identities whose files it holds, so it is removed after them.
    QTemporaryDir folder;
    ProfileCertificate aliceIdentity;
    ProfileCertificate bobIdentity;
};

// Both hosts in this process, on loopback, each pinned to the other's certificate.
class DirectPair final : public CertifiedPair
{
public:
    QString start() override
    {
        QString error = loadIdentities(QStringLiteral("alice-1"), QStringLiteral("bob-1"));
        if (!error.isEmpty())
            return error;
        // Each login carries its certificate's fingerprint, so each host can check the other.
        const QByteArray json = R"({"users": [
          {"id": "1001", "login": "alice", "displayName": "Alice", "status": 1, "kind": 0,
           "logins": [{"key": "alice-1", "address": "127.0.0.1:0", "fingerprint": ")"
                                + aliceIdentity.fingerprint() + R"("}]},
          {"id": "1002", "login": "bob", "displayName": "Bob", "status": 1, "kind": 0,
           "logins": [{"key": "bob-1", "address": "127.0.0.1:0", "fingerprint": ")"
                                + bobIdentity.fingerprint() + R"("}]}]})";
        if (!roster.parse(json, error))
            return error;
        aliceId = "1001";
        aliceLogin = "alice-1";
        bobLogin = "bob-1";
        // Both hosts are given the same run folder.
        const QString run = folder.filePath(QStringLiteral("run"));
        aliceSide = std::make_unique<HostNetwork>(roster, "1001", "alice-1", run);
        bobSide = std::make_unique<HostNetwork>(roster, "1002", "bob-1", run);
        aliceSide->setIdentity(&aliceIdentity);
        bobSide->setIdentity(&bobIdentity);
        alice = aliceSide.get();
        bob = bobSide.get();
        return listenBoth();
    }
    // Not checked for null: start parsed both users before this can be called.
    const Roster::User &bobForAlice() const override { return *roster.findUser("1002"); }
    const Roster::User &aliceForBob() const override { return *roster.findUser("1001"); }

private:
    // Declared before both hosts, which are built with it, so it outlives them.
    Roster roster;
    std::unique_ptr<HostNetwork> aliceSide;
    std::unique_ptr<HostNetwork> bobSide;
};

// Both hosts in this process as clients of a private server, each with the other as contact.
class XmppPair final : public CertifiedPair
{
public:
    QString start() override
    {
        // Each step runs only while error is still empty, so the first failure is the one
        // reported.
        QString error = loadIdentities(QStringLiteral("alice"), QStringLiteral("bob"));
        if (error.isEmpty())
            error = server.start();
        for (const QString &name : {QStringLiteral("alice"), QStringLiteral("bob")}) {
            if (error.isEmpty())
                error = server.addAccount(name, password(name));
        }
        if (!error.isEmpty())
            return error;
        // Each account lists the other as a contact.
        if (!server.addContact(QStringLiteral("alice"), QStringLiteral("bob@localhost"), QStringLiteral("Bob"))
            || !server.addContact(QStringLiteral("bob"), QStringLiteral("alice@localhost"), QStringLiteral("Alice")))
            return QStringLiteral("cannot add the contacts");
        // logIn returns null at once if error is already set, so alice's failure also skips bob's
        // login.
        aliceSide = logIn(QStringLiteral("alice"), aliceIdentity, aliceContacts, error);
        bobSide = logIn(QStringLiteral("bob"), bobIdentity, bobContacts, error);
        if (!aliceSide || !bobSide)
            return error;
        // The user id is derived from the bare address, while each login key comes from the
        // transport after login.
        aliceId = XmppTransport::userIdFor(QStringLiteral("alice@localhost"));
        aliceLogin = aliceSide->ownLoginKey();
        bobLogin = bobSide->ownLoginKey();
        alice = aliceSide.get();
        bob = bobSide.get();
        return listenBoth();
    }
    const Roster::User &bobForAlice() const override
    {
        return *aliceContacts.findUser(XmppTransport::userIdFor(QStringLiteral("bob@localhost")));
    }
    const Roster::User &aliceForBob() const override
    {
        return *bobContacts.findUser(XmppTransport::userIdFor(QStringLiteral("alice@localhost")));
    }

private:
    // The same password goes into the server account and the client's password file.
    static QString password(const QString &name) { return QStringLiteral("contract-%1-51c2").arg(name); }

    std::unique_ptr<XmppTransport> logIn(const QString &name, ProfileCertificate &identity, Roster &contacts,
                                         QString &error)
    {
        if (!error.isEmpty())
            return nullptr;
        const QString account = folder.filePath(name + QStringLiteral("/account.json"));
        // The password file ends in a newline, and the account refers to it by the relative name
        // "password". The account also points at the server's client port and CA file.
        if (!TestFiles::writeFile(folder.filePath(name + QStringLiteral("/password")), password(name).toUtf8() + "\n")
            || !TestFiles::writeFile(account, "{\"jid\": \"" + name.toUtf8()
                                                  + "@localhost/contract\", \"passwordFile\": \"password\", \"host\": "
                                                    "\"127.0.0.1\", \"port\": "
                                                  + QByteArray::number(server.clientPort()) + ", \"caFile\": \""
                                                  + server.caFile().toUtf8() + "\"}")) {
            error = error.isEmpty() ? QStringLiteral("cannot write the account of %1").arg(name) : error;
            return nullptr;
        }
        XmppAccount settings;
        if (!settings.load(account, error))
            return nullptr;
        auto transport = std::make_unique<XmppTransport>(settings);
        transport->setIdentity(&identity);
        // Waits up to 20 seconds for the login, filling the given roster with the account's
        // contacts.
        if (!transport->logIn(contacts, 20000, error))
            return nullptr;
        return transport;
    }

    // Declared first, so the server is destroyed after the transports and contact lists.
    PrivateProsody server;
    // Before the transports: they keep them in step until they go.
    Roster aliceContacts;
    Roster bobContacts;
    std::unique_ptr<XmppTransport> aliceSide;
    std::unique_ptr<XmppTransport> bobSide;
};

// make builds a fresh pair for each test, and name becomes the test's suffix.
struct Backend {
    const char *name;
    std::function<std::unique_ptr<TransportPair>()> make;
};

void PrintTo(const Backend &backend, std::ostream *out)
{
    *out << backend.name;
}

// What one side of the pair reported, in order.
class Arrivals final : public QObject
{
public:
    // Entries read "kind key rest", and an event puts the session before the text, as in "event
    // alice-1 1001_alice-1_5_1 :1 a.txt". Each lambda has this object as context, so recording
    // stops once it is destroyed.
    explicit Arrivals(HostTransport &transport)
    {
        connect(&transport, &HostTransport::linkUp, this, [this](const QByteArray &key) { seen << "up " + key; });
        connect(&transport, &HostTransport::linkDown, this, [this](const QByteArray &key) { seen << "down " + key; });
        connect(&transport, &HostTransport::documentArrived, this,
                [this](const QByteArray &key, const QByteArray &document) { seen << "document " + key + ' ' + document; });
        connect(&transport, &HostTransport::chatArrived, this,
                [this](const QByteArray &key, const QString &text) { seen << "chat " + key + ' ' + text.toUtf8(); });
        connect(&transport, &HostTransport::eventArrived, this,
                [this](const QByteArray &key, const QByteArray &text, const QByteArray &session) {
                    seen << "event " + key + ' ' + session + ' ' + text;
                });
        connect(&transport, &HostTransport::dataConnectionArrived, this,
                [this](const QByteArray &fromUserId, IModuleConnection *connection) {
                    seen << "data " + fromUserId;
                    // Keeps only the most recently offered connection.
                    accepted = connection;
                });
    }

    QList<QByteArray> seen;
    IModuleConnection *accepted = nullptr;
};

class TransportContract : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override
    {
        pair = GetParam().make();
        const QString why = pair->start();
        ASSERT_TRUE(why.isEmpty()) << why.toStdString();
        aliceSaw = std::make_unique<Arrivals>(*pair->alice);
        bobSaw = std::make_unique<Arrivals>(*pair->bob);
        // Presence may arrive on later loop turns (queued calls in the memory backend), so SetUp
        // pumps until each side has seen the other's linkUp.
        ASSERT_TRUE(pumpUntil([this] {
            return aliceSaw->seen.contains("up " + pair->bobLogin) && bobSaw->seen.contains("up " + pair->aliceLogin);
        })) << "the two logins never saw each other";
    }

    // Opens a data connection from alice to bob; the first message, which some backends need
    // before the partner is told, is "hello".
    void openAliceToBob(const QByteArray &sessionId)
    {
        // Opening may wait on the event loop, so it runs on a worker while the loop keeps turning.
        ASSERT_TRUE(offTheLoop([&] {
            opened = pair->alice->openDataConnection(pair->bobLogin, sessionId, AliceVersion);
            if (opened)
                opened->send("hello", 5, 0);
        }));
        ASSERT_NE(opened, nullptr);
        // The partner is told through a signal, which may come only after the first message.
        ASSERT_TRUE(pumpUntil([this] { return bobSaw->accepted != nullptr; })) << "bob was never given the connection";
        accepted = bobSaw->accepted;
        EXPECT_EQ(receiveOne(*accepted), "hello");
    }

    // Waits for the next message off the event loop; "<failed>" with ConnectionException.
    static QByteArray receiveOne(IModuleConnection &connection)
    {
        // Stays "<nothing>" if 300 waits of 100 ms, about 30 seconds, bring no message. That is
        // well inside offTheLoop's 60-second bound.
        QByteArray message = "<nothing>";
        offTheLoop([&] {
            try {
                for (int attempt = 0; attempt < 300; ++attempt) {
                    connection.waitForMessage(100);
                    // A positive size means a message is now readable through receivedData.
                    const int size = connection.receive(0);
                    if (size > 0) {
                        message = QByteArray(static_cast<const char *>(connection.receivedData()), size);
                        return;
                    }
                }
            } catch (const IModuleConnection::ConnectionException &) {
                message = "<failed>";
            }
        });
        return message;
    }

    // Pointers that a test has set to null are not closed again.
    void TearDown() override
    {
        // The connections' owners close them, as the plugin does.
        if (opened)
            opened->close();
        if (accepted)
            accepted->close();
    }

    std::unique_ptr<TransportPair> pair;
    std::unique_ptr<Arrivals> aliceSaw;
    std::unique_ptr<Arrivals> bobSaw;
    IModuleConnection *opened = nullptr;
    IModuleConnection *accepted = nullptr;
};

TEST_P(TransportContract, EachSideSeesTheOtherComeAndGo)
{
    EXPECT_TRUE(pair->alice->isLinked(pair->bobLogin));
    EXPECT_TRUE(pair->bob->isLinked(pair->aliceLogin));
    EXPECT_TRUE(pair->alice->isUserLinked(pair->bobForAlice()));
    EXPECT_TRUE(pair->bob->isUserLinked(pair->aliceForBob()));

    // Bob leaving must reach alice as linkDown, after which both link queries turn false.
    pair->bob->closeAll();
    EXPECT_TRUE(pumpUntil([this] { return aliceSaw->seen.contains("down " + pair->bobLogin); }));
    EXPECT_FALSE(pair->alice->isLinked(pair->bobLogin));
    EXPECT_FALSE(pair->alice->isUserLinked(pair->bobForAlice()));
}

// One frame of each kind, sent in order from alice to bob, must arrive in the same order tagged
// with alice's login. The chat text is not ASCII, which checks that it survives as UTF-8.
TEST_P(TransportContract, DocumentsChatAndEventsArriveInOrderFromTheSendingLogin)
{
    struct Row {
        std::function<void(HostTransport &, const Roster::User &)> send;
        QByteArray arrives; // after the kind and the sender's login
    };
    const Row rows[] = {
        {[](HostTransport &t, const Roster::User &to) { t.sendDocument(to, "<command>REQUEST</command>"); },
         "<command>REQUEST</command>"},
        {[](HostTransport &t, const Roster::User &to) { t.sendChat(to, QStringLiteral("Gr\u00fc\u00dfe \u2713")); },
         QStringLiteral("Gr\u00fc\u00dfe \u2713").toUtf8()},
        {[](HostTransport &t, const Roster::User &to) { t.sendEvent(to, ":1 a.txt", "1001_alice-1_5_1"); },
         "1001_alice-1_5_1 :1 a.txt"},
    };
    const QByteArray kinds[] = {"document ", "chat ", "event "};
    QList<QByteArray> expected;
    for (int i = 0; i < 3; ++i) {
        rows[i].send(*pair->alice, pair->bobForAlice());
        expected << kinds[i] + pair->aliceLogin + ' ' + rows[i].arrives;
    }
    // Drops presence entries, so only frames are compared.
    auto arrivals = [this] {
        QList<QByteArray> frames;
        for (const QByteArray &entry : qAsConst(bobSaw->seen)) {
            if (!entry.startsWith("up ") && !entry.startsWith("down "))
                frames << entry;
        }
        return frames;
    };
    EXPECT_TRUE(pumpUntil([&] { return arrivals().size() >= 3; }));
    EXPECT_EQ(arrivals(), expected);
    // Alice's log must hold nothing but presence going up: no frame is echoed to the sender.
    for (const QByteArray &entry : qAsConst(aliceSaw->seen))
        EXPECT_TRUE(entry.startsWith("up ")) << "nothing comes back to the sender: " << entry.toStdString();
}

TEST_P(TransportContract, ADataConnectionCarriesWholeMessagesBothWays)
{
    ASSERT_NO_FATAL_FAILURE(openAliceToBob("1001_alice-1_5_1"));
    // The data entry names alice's user id, not her login key.
    EXPECT_EQ(bobSaw->seen.last(), "data " + pair->aliceId);
    EXPECT_STREQ(opened->sessionId(), "1001_alice-1_5_1");
    EXPECT_STREQ(accepted->sessionId(), "1001_alice-1_5_1");
    // Each end reports the version the other side set.
    EXPECT_STREQ(opened->remoteVersion(), BobVersion);
    EXPECT_STREQ(accepted->remoteVersion(), AliceVersion);

    // A 300 KiB message followed by a one-byte one checks that message boundaries and order both
    // survive.
    const QByteArray large = TestFiles::patternBytes(300 * 1024, 7);
    // All three sends run in one job, before anything is received.
    offTheLoop([&] {
        opened->send(large.constData(), large.size(), 0);
        opened->send("x", 1, 0);
        accepted->send("reply", 5, 0);
    });
    EXPECT_EQ(receiveOne(*accepted), large) << "a large message arrives whole";
    EXPECT_EQ(receiveOne(*accepted), "x");
    EXPECT_EQ(receiveOne(*opened), "reply");
    EXPECT_TRUE(opened->isUsable());
    EXPECT_TRUE(accepted->isUsable());
}

TEST_P(TransportContract, WakeEndsAWaitForMessages)
{
    ASSERT_NO_FATAL_FAILURE(openAliceToBob("1001_alice-1_6_1"));
    // Starts true, so only a false return from waitForMessage can make the check pass.
    bool arrived = true;
    std::atomic<bool> waiting{false};
    std::thread waiter([&] {
        waiting = true;
        // Far longer than the test may run: only the wake ends it.
        arrived = accepted->waitForMessage(24 * 3600 * 1000);
    });
    // Spins until the thread has started, before calling wake.
    while (!waiting)
        std::this_thread::yield();
    accepted->wake();
    waiter.join();
    EXPECT_FALSE(arrived);
}

TEST_P(TransportContract, APartnerThatClosesShowsAsConnectionException)
{
    ASSERT_NO_FATAL_FAILURE(openAliceToBob("1001_alice-1_7_1"));
    // Nulled so TearDown does not close it a second time.
    opened->close();
    opened = nullptr;
    // "<failed>" means receive raised ConnectionException once the partner had gone.
    EXPECT_EQ(receiveOne(*accepted), "<failed>");
    EXPECT_FALSE(accepted->isUsable());
    bool raised = false;
    offTheLoop([&] {
        try {
            accepted->send("late", 4, 0);
        } catch (const IModuleConnection::ConnectionException &) {
            raised = true;
        }
    });
    EXPECT_TRUE(raised) << "a send on a failed connection raises";
}

TEST_P(TransportContract, NoDataConnectionOpensToALoginThatIsNotThere)
{
    IModuleConnection *none = nullptr;
    // Runs off the loop, like any open, since a backend may wait on the loop while it looks for
    // the login.
    ASSERT_TRUE(offTheLoop([&] { none = pair->alice->openDataConnection("nobody-1", "1001_alice-1_8_1", AliceVersion); }));
    EXPECT_EQ(none, nullptr);
}

// The Xmpp pair starts a private server. If that or any other start fails, SetUp fails with the
// reason start returned.
INSTANTIATE_TEST_SUITE_P(
    Backends, TransportContract,
    ::testing::Values(Backend{"Memory", [] { return std::unique_ptr<TransportPair>(new MemoryPair); }},
                      Backend{"Direct", [] { return std::unique_ptr<TransportPair>(new DirectPair); }},
                      Backend{"Xmpp", [] { return std::unique_ptr<TransportPair>(new XmppPair); }}),
    [](const ::testing::TestParamInfo<Backend> &info) { return std::string(info.param.name); });

} // namespace
