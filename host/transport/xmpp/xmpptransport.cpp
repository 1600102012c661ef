// SPDX-License-Identifier: MIT
#include "xmpptransport.h"

#include "hostframe.h"
#include "inbandstream.h"
#include "profilecertificate.h"
#include "streamhandshake.h"
#include "tcpmoduleconnection.h"
#include "tlssession.h"
#include "wireformat.h"
#include "xmppstanzahook.h"

#include "lib_qelvan/handover.h"

#include <QCryptographicHash>
#include <QDomElement>
#include <QEventLoop>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QThread>

#include <QXmppClient.h>
#include <QXmppDiscoveryIq.h>
#include <QXmppElement.h>
#include <QXmppIbbIq.h>
#include <QXmppMessage.h>
#include <QXmppPresence.h>
#include <QXmppRosterManager.h>
#include <QXmppSocks.h>
#include <QXmppUtils.h>
#include <QXmppVCardIq.h>
#include <QXmppVCardManager.h>

#include <condition_variable>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString Namespace = QStringLiteral("urn:tavrin:ft-host:0");

// 128 bits from the system generator, written as 32 hex digits; receiveOffer accepts only sids of
// exactly that length.
QString randomStreamId()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof(words)).toHex());
}

// Hex SHA-1 of the sid, initiator and target joined together. Both sides compute it from the same
// three strings, and it serves as the destination address by which a SOCKS5 host pairs the two
// connections.
QString socksAddress(const QString &sid, const QString &initiator, const QString &target)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((sid + initiator + target).toUtf8(), QCryptographicHash::Sha1).toHex());
}

// A fingerprint as announced through the server, in one spelling; empty when it is none.
QByteArray announcedFingerprint(const QString &text)
{
    // Parsing and then re-spelling the fingerprint makes different spellings of one fingerprint
    // compare equal, as upper-case hex pairs joined by colons.
    const QByteArray bytes = ProfileCertificate::parseFingerprint(text.toLatin1());
    return bytes.isEmpty() ? QByteArray() : bytes.toHex(':').toUpper();
}

// Takes the stream out of Qt's hands: the data connection reads it on its own thread.
bool detach(QTcpSocket *socket, int &fd, QByteArray &leftover)
{
    // The duplicate descriptor outlives the socket, which abort then closes. Bytes Qt had already
    // buffered cannot be read from fd again, so they are handed back as leftover.
    fd = ::dup(static_cast<int>(socket->socketDescriptor()));
    // TLS writes a frame's header and body as records of their own: Nagle's wait for the
    // partner's delayed acknowledgement would stall each frame.
    const int on = 1;
    if (fd >= 0)
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    leftover = socket->readAll();
    socket->abort();
    socket->deleteLater();
    // False when dup failed. The socket is discarded in either case.
    return fd >= 0;
}

} // namespace

// What the opener's thread waits on.
struct XmppTransport::Opened {
    std::mutex lock;
    std::condition_variable ready;
    // Set once, by deliverOutgoing, under lock. The opener waits on ready until it is set.
    bool done = false;
    // Set by the opener when its wait times out; deliverOutgoing then closes a late descriptor
    // instead of handing it over.
    bool abandoned = false;
    int fd = -1;
    QByteArray leftover;
    QByteArray remoteVersion;
    QByteArray remoteFingerprint;
};

struct XmppTransport::Outgoing {
    QString sid;
    QString partner;
    QByteArray remoteVersion;
    QByteArray remoteFingerprint; // from the partner's answer to the offer
    QString dstAddr;
    std::shared_ptr<Opened> opened;
    QHash<QString, QTcpSocket *> direct; // streams that reached the own SOCKS server
};

struct XmppTransport::Incoming {
    QString sid;
    QString from;
    QByteArray session;
    QByteArray version;
    QByteArray fingerprint; // the certificate the opener announced
    QString iqId;
    QString dstAddr;
    QList<QXmppByteStreamIq::StreamHost> hosts;
    bool busy = false; // its candidates are being tried
};

XmppTransport::XmppTransport(XmppAccount settings, QObject *parent)
    : HostTransport(parent), account(std::move(settings))
{
    client = new QXmppClient(this);
    hook = new XmppStanzaHook([this](const QDomElement &stanza) { return handleStanza(stanza); });
    // Inserted at index 0, so that handleStanza sees each stanza before the client's other
    // extensions do.
    client->insertExtension(0, hook);
    auto *roster = client->findExtension<QXmppRosterManager>();
    // Contacts added, renamed, removed or (un)subscribed after login count at once.
    connect(roster, &QXmppRosterManager::rosterReceived, this, &XmppTransport::syncContacts);
    connect(roster, &QXmppRosterManager::rosterReceived, this, &XmppTransport::requestPictures);
    connect(roster, &QXmppRosterManager::itemAdded, this, &XmppTransport::syncContacts);
    connect(roster, &QXmppRosterManager::itemChanged, this, &XmppTransport::syncContacts);
    connect(roster, &QXmppRosterManager::itemRemoved, this, &XmppTransport::syncContacts);
    // A new contact's picture is asked for at once; all others are requested after the roster
    // arrives.
    connect(roster, &QXmppRosterManager::itemAdded, this, [this](const QString &bare) {
        if (auto *cards = client->findExtension<QXmppVCardManager>())
            cards->requestVCard(bare);
    });
    if (auto *cards = client->findExtension<QXmppVCardManager>()) {
        connect(cards, &QXmppVCardManager::vCardReceived, this, [this](const QXmppVCardIq &card) {
            const QString bare = QXmppUtils::jidToBareJid(card.from());
            // A picture is kept only from the own account or a subscribed contact, and only when
            // it is no larger than MaxPhotoBytes. A photo that does not decode is ignored.
            if (bare.isEmpty() || card.photo().isEmpty() || card.photo().size() > MaxPhotoBytes || !mayDeliver(bare))
                return;
            QImage photo;
            if (!photo.loadFromData(card.photo()))
                return;
            photo = photo.scaled(PictureSize, PictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32);
            // pictures is shared with userPicture, so both sides go through pictureLock.
            std::lock_guard<std::mutex> guard(pictureLock);
            pictures.insert(bare, photo);
        });
    }
    connect(client, &QXmppClient::connected, this, &XmppTransport::onConnected);
    connect(client, &QXmppClient::disconnected, this, &XmppTransport::onDisconnected);
    // A reconnection that fails before the stream is up reports only an error.
    connect(client, &QXmppClient::error, this, [this] {
        if (!client->isConnected())
            onDisconnected();
    });
    connect(client, &QXmppClient::messageReceived, this, &XmppTransport::onMessage);
    connect(client, &QXmppClient::presenceReceived, this, &XmppTransport::onPresence);
    reconnectTimer.setSingleShot(true);
    // Reconnects with the last configuration unless closeAll has begun.
    connect(&reconnectTimer, &QTimer::timeout, this, [this] {
        if (!closing)
            client->connectToServer(client->configuration());
    });
}

XmppTransport::~XmppTransport()
{
    closeAll();
}

QByteArray XmppTransport::userIdFor(const QString &bareJid)
{
    // 48 bits of a hash: decimal, stable across runs, and far from colliding in one roster.
    const QByteArray digest = QCryptographicHash::hash(bareJid.toLower().toUtf8(), QCryptographicHash::Sha256);
    // The first six digest bytes form the value; for example, 00 00 00 00 01 02 gives 258 and the
    // id "259". Adding 1 keeps the id from ever being 0.
    quint64 value = 0;
    for (int i = 0; i < 6; ++i)
        value = (value << 8) | static_cast<quint8>(digest[i]);
    return QByteArray::number(value + 1);
}

bool XmppTransport::logIn(Roster &contacts, int boundMs, QString &error)
{
    QXmppConfiguration configuration;
    if (!configure(configuration, error))
        return false;
    // Blocks in a local event loop until the roster arrives, an error occurs, or boundMs passes.
    // On failure the client is disconnected.
    const QString failure = awaitRoster(configuration, boundMs);
    if (!failure.isEmpty()) {
        error = failure;
        client->disconnectFromServer();
        return false;
    }
    // ownKey is the configured full JID; frames and presences carrying it are this login's own.
    // ownId comes from the bare JID.
    ownKey = client->configuration().jid().toUtf8();
    ownId = userIdFor(client->configuration().jidBare());
    // contacts is kept so that later roster signals can update it; syncContacts does nothing until
    // it is set.
    this->contacts = &contacts;
    syncContacts();
    return true;
}

bool XmppTransport::configure(QXmppConfiguration &configuration, QString &error) const
{
    configuration.setJid(account.jid);
    configuration.setPassword(account.password);
    if (!account.host.isEmpty())
        configuration.setHost(account.host);
    configuration.setPort(account.port);
    configuration.setStreamSecurityMode(QXmppConfiguration::TLSRequired);
    // Automatic reconnection is off, because onDisconnected reconnects with its own backoff.
    configuration.setAutoReconnectionEnabled(false);
    configuration.setIgnoreSslErrors(false);
    if (!account.caFile.isEmpty()) {
        const QList<QSslCertificate> authorities = QSslCertificate::fromPath(account.caFile);
        // A caFile that holds no certificate is an error, not a fallback to the system's
        // authorities.
        if (authorities.isEmpty()) {
            error = QStringLiteral("no certificate in %1").arg(account.caFile);
            return false;
        }
        configuration.setCaCertificates(authorities);
    }
    return true;
}

QString XmppTransport::awaitRoster(const QXmppConfiguration &configuration, int boundMs)
{
    auto *roster = client->findExtension<QXmppRosterManager>();
    QEventLoop wait;
    bool received = false;
    QString failure;
    const auto rosterDone = connect(roster, &QXmppRosterManager::rosterReceived, &wait, [&] {
        received = true;
        wait.quit();
    });
    // An SSL error only records the reason. The error signal that follows ends the wait and keeps
    // this reason.
    const auto sslDone = connect(client, &QXmppClient::sslErrors, &wait, [&](const QList<QSslError> &errors) {
        failure = QStringLiteral("the server's certificate is not trusted: %1")
                      .arg(errors.isEmpty() ? QString() : errors.first().errorString());
    });
    const auto errorDone = connect(client, &QXmppClient::error, &wait, [&](QXmppClient::Error kind) {
        if (failure.isEmpty())
            failure = kind == QXmppClient::XmppStreamError ? QStringLiteral("the server refused the login")
                                                           : QStringLiteral("cannot reach the server");
        wait.quit();
    });
    // The timer is parented to wait, so it goes away together with the loop.
    QTimer::singleShot(boundMs, &wait, &QEventLoop::quit);
    client->connectToServer(configuration);
    wait.exec();
    // The temporary connections are removed so that later signals cannot reach the lambdas that
    // captured these locals.
    disconnect(rosterDone);
    disconnect(sslDone);
    disconnect(errorDone);
    if (received)
        return QString();
    // Returns empty on success, the recorded reason after an error, and the timeout text when
    // boundMs ran out with nothing recorded.
    return failure.isEmpty() ? QStringLiteral("no answer from the server in time") : failure;
}

void XmppTransport::syncContacts()
{
    if (!contacts)
        return;
    auto *roster = client->findExtension<QXmppRosterManager>();
    const QString ownBare = client->configuration().jidBare();
    QSet<QByteArray> listed;
    QList<QByteArray> changed;
    Roster::User self;
    self.id = ownId;
    self.login = ownBare.toUtf8();
    self.displayName = QXmppUtils::jidToUser(ownBare);
    // The own account is listed as a user too, but it is never reported as changed.
    contacts->putAccountUser(self);
    listed.insert(ownId);
    for (const QString &bare : roster->getRosterBareJids()) {
        if (bare == ownBare)
            continue;
        const QXmppRosterIq::Item item = roster->getRosterEntry(bare);
        Roster::User user;
        user.id = userIdFor(bare);
        user.login = bare.toUtf8();
        user.displayName = item.name().isEmpty() ? QXmppUtils::jidToUser(bare) : item.name();
        listed.insert(user.id);
        // Only when putAccountUser reports a change does the contact get a contactChanged.
        if (contacts->putAccountUser(user))
            changed << user.id;
    }
    // Logins come and go with the subscriptions; a contact about to go is reported offline
    // while it is still known.
    refreshLinks();
    for (const Roster::User &user : contacts->users()) {
        // Only users that came from the account are removed; other users in contacts stay.
        if (user.fromAccount && !listed.contains(user.id) && contacts->removeUser(user.id))
            changed << user.id;
    }
    for (const QByteArray &id : qAsConst(changed))
        emit contactChanged(id);
}

bool XmppTransport::listen(QString &error)
{
    // The own SOCKS5 server runs only when bytestreams and direct candidates are both enabled.
    // Port 0 lets the system choose the port.
    if (account.bytestreams && account.directCandidates) {
        socksServer = new QXmppSocksServer(this);
        if (!socksServer->listen(0)) {
            error = QStringLiteral("cannot listen for direct bytestreams");
            return false;
        }
        connect(socksServer, &QXmppSocksServer::newConnection, this,
                [this](QTcpSocket *socket, const QString &hostName, quint16) {
                    // An incoming SOCKS5 connection is kept by the outgoing offer whose dstAddr it
                    // names, and only the first one per offer. Every other connection is dropped.
                    for (const std::shared_ptr<Outgoing> &open : qAsConst(outgoing)) {
                        if (open->dstAddr == hostName && !open->direct.contains(hostName)) {
                            socket->setParent(this);
                            open->direct.insert(hostName, socket);
                            return;
                        }
                    }
                    socket->abort();
                    socket->deleteLater();
                });
    }
    // started gates the handling of messages and stream requests, rediscovery on connect, and
    // reconnection.
    started = true;
    discoverProxy();
    // Logins that came online before the plugin was ready count once the caller is set up,
    // as links of the direct transport come up after listen returns.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QList<QByteArray> up;
            {
                std::lock_guard<std::mutex> guard(linkedLock);
                up = linked.values();
            }
            for (const QByteArray &key : up)
                emit linkUp(key);
        },
        Qt::QueuedConnection);
    return true;
}

void XmppTransport::onConnected()
{
    // A successful connection resets the reconnection backoff.
    reconnectAttempts = 0;
    if (started)
        discoverProxy();
}

void XmppTransport::refreshLinks()
{
    // Recomputes the link of each resource seen online, for example after a subscription has
    // changed.
    for (const QString &full : qAsConst(available)) {
        const QByteArray key = full.toUtf8();
        setLinked(key, key != ownKey && mayDeliver(QXmppUtils::jidToBareJid(full)));
    }
}

void XmppTransport::requestPictures()
{
    auto *cards = client->findExtension<QXmppVCardManager>();
    if (!cards)
        return;
    const QString ownBare = client->configuration().jidBare();
    for (const QString &bare : client->findExtension<QXmppRosterManager>()->getRosterBareJids()) {
        if (bare != ownBare)
            cards->requestVCard(bare);
    }
}

QImage XmppTransport::userPicture(const Roster::User &user) const
{
    std::lock_guard<std::mutex> guard(pictureLock);
    // Pictures are keyed by bare JID, which is the user's login.
    return pictures.value(QString::fromUtf8(user.login));
}

void XmppTransport::onDisconnected()
{
    available.clear();
    // Nothing asked on the old connection will be answered.
    answers.clear();
    // Pending discovery answers are gone with the connection, so the count starts again from zero.
    discovering = 0;
    // Offers held back for discovery are moved into outgoing, so finishOutgoing below releases
    // their openers with no stream.
    for (const std::shared_ptr<Outgoing> &open : std::exchange(waitingOffers, {}))
        outgoing.insert(open->sid, open);
    for (const std::shared_ptr<Outgoing> &open : outgoing.values())
        finishOutgoing(open, nullptr);
    incoming.clear();
    // abort emits finished, and its handler removes the stream from inband, so a copy of the
    // values is walked.
    for (InBandStream *stream : inband.values())
        stream->abort();
    QList<QByteArray> gone;
    {
        std::lock_guard<std::mutex> guard(linkedLock);
        gone = linked.values();
    }
    for (const QByteArray &key : gone)
        setLinked(key, false);
    // No reconnection happens while closing, before listen, or when one is already scheduled.
    if (closing || !started || reconnectTimer.isActive())
        return;
    // The delay doubles from one second: 1, 2, 4, 8, 16 and 32 s, then stays at 32 s, or at
    // MaxReconnectDelayMs when that is smaller.
    const int delay = qMin(MaxReconnectDelayMs, 1000 << qMin(reconnectAttempts, 5));
    ++reconnectAttempts;
    reconnectTimer.start(delay);
}

void XmppTransport::closeAll()
{
    // A second call, such as the one from the destructor, returns at once.
    if (closing)
        return;
    closing = true;
    reconnectTimer.stop();
    if (socksServer)
        socksServer->close();
    if (client && client->isConnected()) {
        // A data connection closed just before may have left its last packets (the answer
        // to the partner's "finished") in its in-band stream.
        for (InBandStream *stream : inband.values())
            stream->sendRemaining();
        QEventLoop wait;
        connect(client, &QXmppClient::disconnected, &wait, &QEventLoop::quit);
        // Waits at most two seconds for the server to confirm the disconnection.
        QTimer::singleShot(2000, &wait, &QEventLoop::quit);
        client->disconnectFromServer();
        wait.exec();
    }
    std::lock_guard<std::mutex> guard(linkedLock);
    // Links are cleared without emitting linkDown.
    linked.clear();
}

void XmppTransport::setLinked(const QByteArray &key, bool up)
{
    {
        std::lock_guard<std::mutex> guard(linkedLock);
        // Signals only on a real change. Marking an already linked key as up, or an unlinked key
        // as down, does nothing. The signals are emitted after the lock is released.
        if (linked.contains(key) == up)
            return;
        if (up)
            linked.insert(key);
        else
            linked.remove(key);
    }
    if (up)
        emit linkUp(key);
    else
        emit linkDown(key);
}

bool XmppTransport::isLinked(const QByteArray &loginKey) const
{
    std::lock_guard<std::mutex> guard(linkedLock);
    return linked.contains(loginKey);
}

bool XmppTransport::isUserLinked(const Roster::User &user) const
{
    // A login's keys are its full JIDs, so matching bare plus '/' finds any of its resources. For
    // example, a@x/desk matches a@x, but a@xy/desk does not.
    const QByteArray prefix = user.login + '/';
    std::lock_guard<std::mutex> guard(linkedLock);
    for (const QByteArray &key : linked) {
        if (key.startsWith(prefix) && key != ownKey)
            return true;
    }
    return false;
}

bool XmppTransport::mayDeliver(const QString &bareJid) const
{
    // The own account may always deliver, which lets this login's other resources link.
    if (bareJid == client->configuration().jidBare())
        return true;
    auto *roster = client->findExtension<QXmppRosterManager>();
    if (!roster->getRosterBareJids().contains(bareJid))
        return false;
    // A roster entry alone is not enough; it needs a subscription type other than None or NotSet.
    return roster->getRosterEntry(bareJid).subscriptionType() != QXmppRosterIq::Item::None
           && roster->getRosterEntry(bareJid).subscriptionType() != QXmppRosterIq::Item::NotSet;
}

void XmppTransport::dropOnce(const QString &bareJid, const QString &why)
{
    // Warns once per bare JID for the lifetime of this object.
    if (dropped.contains(bareJid))
        return;
    dropped.insert(bareJid);
    qWarning("xmpp: dropped a stanza from %s (%s); later ones are dropped silently", qPrintable(bareJid),
             qPrintable(why));
}

void XmppTransport::onPresence(const QXmppPresence &presence)
{
    const QString from = presence.from();
    // Presences without a resource, and this login's own presence, are ignored, because links
    // exist per resource.
    if (QXmppUtils::jidToResource(from).isEmpty() || from.toUtf8() == ownKey)
        return;
    if (presence.type() == QXmppPresence::Available)
        available.insert(from);
    else if (presence.type() == QXmppPresence::Unavailable || presence.type() == QXmppPresence::Error)
        available.remove(from);
    else
        return;
    // A resource counts as linked only while it is available and allowed to deliver. Other
    // presence types returned earlier without any change.
    setLinked(from.toUtf8(), available.contains(from) && mayDeliver(QXmppUtils::jidToBareJid(from)));
}

void XmppTransport::sendFrame(const QString &to, const QList<QByteArray> &fields)
{
    QXmppElement frame;
    frame.setTagName(QStringLiteral("frame"));
    frame.setAttribute(QStringLiteral("xmlns"), Namespace);
    // The fields are length-prefixed and then base64-encoded as the element's text; receiveFrame
    // reverses both steps.
    frame.setValue(QString::fromLatin1(WireFormat::packFields(fields).toBase64()));
    QXmppMessage message;
    message.setTo(to);
    message.setType(QXmppMessage::Normal);
    message.setExtensions({frame});
    client->sendPacket(message);
}

void XmppTransport::sendToUser(const Roster::User &user, const HostFrame &frame)
{
    // Sent to the user's bare JID, and only while one of its resources is linked; otherwise the
    // frame is dropped without notice.
    if (isUserLinked(user))
        sendFrame(QString::fromUtf8(user.login), frame.fields());
}



void XmppTransport::sendChat(const Roster::User &user, const QString &text)
{
    QXmppMessage message;
    message.setTo(QString::fromUtf8(user.login));
    message.setType(QXmppMessage::Chat);
    message.setBody(text);
    client->sendPacket(message);
}

void XmppTransport::onMessage(const QXmppMessage &message)
{
    // Messages that arrive before listen are ignored, as are error bounces.
    if (!started || message.type() == QXmppMessage::Error)
        return;
    const QString from = message.from();
    const QString bare = QXmppUtils::jidToBareJid(from);
    if (from.toUtf8() == ownKey)
        return;
    // Only the first element in this namespace is handled. An unknown tag in it is skipped, and it
    // still ends the handling of the message.
    for (const QXmppElement &element : message.extensions()) {
        if (element.attribute(QStringLiteral("xmlns")) != Namespace)
            continue;
        // Namespaced elements need a subscribed contact and a full JID, because links and streams
        // are tied to a resource.
        if (!mayDeliver(bare) || QXmppUtils::jidToResource(from).isEmpty()) {
            dropOnce(bare, QStringLiteral("not a subscribed contact"));
            return;
        }
        if (element.tagName() == QLatin1String("frame"))
            receiveFrame(element, from);
        else if (element.tagName() == QLatin1String("offer"))
            receiveOffer(element, from);
        else if (element.tagName() == QLatin1String("accept"))
            receiveAccept(element, from);
        return;
    }
    // A person's message: from other clients of the network as much as from ft-host.
    if (message.type() == QXmppMessage::Chat && !message.body().isEmpty()) {
        if (!mayDeliver(bare) || QXmppUtils::jidToResource(from).isEmpty()) {
            dropOnce(bare, QStringLiteral("not a subscribed contact"));
            return;
        }
        // Long chats are cut to MaxChatCharacters.
        emit chatArrived(from.toUtf8(), message.body().left(MaxChatCharacters));
    }
}

void XmppTransport::receiveFrame(const QXmppElement &element, const QString &from)
{
    const QString text = element.value();
    // Base64 grows by a third: reject the oversized before decoding them.
    QList<QByteArray> fields;
    // Bounds the text of a document plus 1024 bytes of other fields. Were MaxDocumentBytes 3072,
    // the limit would be 4096 / 3 * 4 + 4 = 5464 characters. value(1) is empty when there is no
    // second field.
    if (text.size() > (MaxDocumentBytes + 1024) / 3 * 4 + 4
        || !WireFormat::unpackFields(QByteArray::fromBase64(text.toLatin1()), fields)
        || fields.value(1).size() > MaxDocumentBytes) {
        dropOnce(QXmppUtils::jidToBareJid(from), QStringLiteral("an oversized or malformed document"));
        return;
    }
    // A frame that does not parse is dropped without a warning.
    if (const std::optional<HostFrame> frame = HostFrame::parse(fields))
        deliver(from.toUtf8(), *frame);
}

void XmppTransport::receiveOffer(const QXmppElement &element, const QString &from)
{
    const QString sid = element.attribute(QStringLiteral("sid"));
    const QByteArray fingerprint = announcedFingerprint(element.attribute(QStringLiteral("fingerprint")));
    // Without both certificates the data connection could not be verified, so the offer is
    // dropped.
    if (fingerprint.isEmpty() || !identity) {
        dropOnce(QXmppUtils::jidToBareJid(from), QStringLiteral("a stream offer without a certificate to encrypt to"));
        return;
    }
    // Sids of the wrong length, repeated sids, and offers beyond 64 open at once are ignored
    // without a warning.
    if (sid.size() != 32 || incoming.contains(sid) || incoming.size() >= 64)
        return;
    auto open = std::make_shared<Incoming>();
    open->sid = sid;
    open->from = from;
    // Attributes are capped at 256 bytes.
    open->session = element.attribute(QStringLiteral("session")).toUtf8().left(256);
    open->version = element.attribute(QStringLiteral("version")).toUtf8().left(256);
    open->fingerprint = fingerprint;
    incoming.insert(sid, open);
    // Answers at once with this side's version and fingerprint; the opener checks that fingerprint
    // in secureOutgoing.
    acceptOffer(sid, from);
    // An offer nobody opens expires.
    QTimer::singleShot(OfferTimeoutMs, this, [this, sid, open] {
        // Comparing open keeps this timer from removing a later offer that reused the same sid.
        if (incoming.value(sid) == open)
            incoming.remove(sid);
    });
}

void XmppTransport::acceptOffer(const QString &sid, const QString &to)
{
    QXmppElement accept;
    accept.setTagName(QStringLiteral("accept"));
    accept.setAttribute(QStringLiteral("xmlns"), Namespace);
    accept.setAttribute(QStringLiteral("sid"), sid);
    accept.setAttribute(QStringLiteral("version"), QString::fromUtf8(pluginVersion));
    accept.setAttribute(QStringLiteral("fingerprint"), ownFingerprint());
    QXmppMessage answer;
    answer.setTo(to);
    answer.setType(QXmppMessage::Normal);
    answer.setExtensions({accept});
    client->sendPacket(answer);
}

// The partner's plugin version and certificate; its answer to the stream offer follows. The
// offer may still wait for the proxy's discovery.
void XmppTransport::receiveAccept(const QXmppElement &element, const QString &from)
{
    const QString sid = element.attribute(QStringLiteral("sid"));
    std::shared_ptr<Outgoing> open = outgoing.value(sid);
    // waitingOffers is searched too, because an offer held for discovery is not yet in outgoing.
    for (const std::shared_ptr<Outgoing> &waiting : qAsConst(waitingOffers)) {
        if (!open && waiting->sid == sid)
            open = waiting;
    }
    // Only the partner the offer went to may set its version and fingerprint.
    if (open && open->partner == from) {
        open->remoteVersion = element.attribute(QStringLiteral("version")).toUtf8().left(256);
        open->remoteFingerprint = announcedFingerprint(element.attribute(QStringLiteral("fingerprint")));
    }
}

QString XmppTransport::sendIq(const QXmppIq &iq, std::function<void(const QDomElement &)> answer)
{
    // The handler runs at most once, from handleStanza, when a result or error with this id
    // arrives. onDisconnected drops all pending handlers.
    answers.insert(iq.id(), std::move(answer));
    client->sendPacket(iq);
    return iq.id();
}

bool XmppTransport::handleStanza(const QDomElement &stanza)
{
    if (stanza.tagName() != QLatin1String("iq"))
        return false;
    const QString type = stanza.attribute(QStringLiteral("type"));
    if (type == QLatin1String("result") || type == QLatin1String("error")) {
        const auto handler = answers.take(stanza.attribute(QStringLiteral("id")));
        // Answers to IQs that did not go through sendIq pass on to the client's other extensions.
        if (!handler)
            return false;
        handler(stanza);
        return true;
    }
    // Every bytestream and in-band set is claimed here, so the client's own managers never see any
    // of them.
    if (type == QLatin1String("set") && QXmppByteStreamIq::isByteStreamIq(stanza)) {
        onStreamOffer(stanza);
        return true;
    }
    if (type == QLatin1String("set")
        && stanza.firstChildElement().namespaceURI() == QLatin1String("http://jabber.org/protocol/ibb")) {
        onInBandIq(stanza);
        return true;
    }
    return false;
}

void XmppTransport::discoveryStep(int change)
{
    // discovering counts unanswered discovery IQs, and held offers go out only at zero. For
    // example, the items query makes it 1; its answer sends two info queries, raising it to 3,
    // before dropping it to 2.
    discovering += change;
    if (discovering > 0)
        return;
    // Offers made while the proxy was being looked up go out now.
    const auto waiting = std::move(waitingOffers);
    // Cleared after the move, so that waitingOffers is empty whatever state the move left behind.
    waitingOffers.clear();
    for (const std::shared_ptr<Outgoing> &open : waiting)
        offer(open);
}

QString XmppTransport::sendDiscoveryIq(const QXmppIq &iq, std::function<void(const QDomElement &)> answer)
{
    discoveryStep(1);
    return sendIq(iq, [this, answer = std::move(answer)](const QDomElement &stanza) {
        // The answer runs before the count drops, so any follow-up queries it sends keep
        // discovering above zero.
        answer(stanza);
        discoveryStep(-1);
    });
}

void XmppTransport::discoverProxy()
{
    // Proxies found earlier are forgotten, and the list is rebuilt from the server's items.
    proxies.clear();
    QXmppDiscoveryIq items;
    items.setType(QXmppIq::Get);
    items.setQueryType(QXmppDiscoveryIq::ItemsQuery);
    items.setTo(client->configuration().domain());
    sendDiscoveryIq(items, [this](const QDomElement &answer) {
        QXmppDiscoveryIq found;
        found.parse(answer);
        for (const QXmppDiscoveryIq::Item &item : found.items()) {
            QXmppDiscoveryIq info;
            info.setType(QXmppIq::Get);
            info.setQueryType(QXmppDiscoveryIq::InfoQuery);
            info.setTo(item.jid());
            sendDiscoveryIq(info, [this, jid = item.jid()](const QDomElement &infoAnswer) {
                QXmppDiscoveryIq described;
                described.parse(infoAnswer);
                bool isProxy = false;
                // An item is a proxy when any of its identities has category proxy and type
                // bytestreams.
                for (const QXmppDiscoveryIq::Identity &identity : described.identities())
                    isProxy = isProxy || (identity.category() == QLatin1String("proxy") && identity.type() == QLatin1String("bytestreams"));
                if (!isProxy)
                    return;
                QXmppByteStreamIq ask;
                ask.setType(QXmppIq::Get);
                ask.setTo(jid);
                sendDiscoveryIq(ask, [this](const QDomElement &hostAnswer) {
                    QXmppByteStreamIq hosts;
                    hosts.parse(hostAnswer);
                    // Only a successful answer adds stream hosts.
                    if (hosts.type() == QXmppIq::Result)
                        proxies += hosts.streamHosts();
                });
            });
        }
    });
}

qelvan::IModuleConnection *XmppTransport::openDataConnection(const QByteArray &partnerLoginKey,
                                                             const QByteArray &sessionId, const QByteArray &version)
{
    // The offer runs on this object's thread; waiting there for it would never end.
    if (QThread::currentThread() == thread() || !identity)
        return nullptr;
    auto open = std::make_shared<Outgoing>();
    open->sid = randomStreamId();
    open->partner = QString::fromUtf8(partnerLoginKey);
    open->opened = std::make_shared<Opened>();
    // The opener holds its own reference to opened, and deliverOutgoing still finds it after a
    // timeout.
    const std::shared_ptr<Opened> opened = open->opened;
    // sendOffer runs later on this object's thread while the caller blocks below.
    QMetaObject::invokeMethod(
        this, handedOver([this, open, sessionId, version] { sendOffer(open, sessionId, version); }),
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> guard(opened->lock);
    // Waits up to OfferTimeoutMs. On timeout, abandoned tells deliverOutgoing to close a stream
    // that arrives too late.
    if (!opened->ready.wait_for(guard, std::chrono::milliseconds(OfferTimeoutMs), [&] { return opened->done; })) {
        opened->abandoned = true;
        return nullptr;
    }
    // A negative descriptor means that every path failed.
    if (opened->fd < 0)
        return nullptr;
    // The TLS handshake runs on the calling thread, not on this object's.
    return secureOutgoing(*opened, partnerLoginKey, sessionId);
}

void XmppTransport::sendOffer(const std::shared_ptr<Outgoing> &open, const QByteArray &sessionId,
                              const QByteArray &version)
{
    QXmppElement element;
    element.setTagName(QStringLiteral("offer"));
    // The message carries the session, the version and the fingerprint; the bytestream IQ from
    // offer goes out right after it.
    element.setAttribute(QStringLiteral("xmlns"), Namespace);
    element.setAttribute(QStringLiteral("sid"), open->sid);
    element.setAttribute(QStringLiteral("session"), QString::fromUtf8(sessionId));
    element.setAttribute(QStringLiteral("version"), QString::fromUtf8(version));
    element.setAttribute(QStringLiteral("fingerprint"), ownFingerprint());
    QXmppMessage message;
    message.setTo(open->partner);
    message.setType(QXmppMessage::Normal);
    message.setExtensions({element});
    client->sendPacket(message);
    offer(open);
}

qelvan::IModuleConnection *XmppTransport::secureOutgoing(const Opened &opened, const QByteArray &partnerLoginKey,
                                                         const QByteArray &sessionId)
{
    // This side answers the TLS handshake: the partner starts it once the stream is through,
    // so nothing may have come before it.
    auto tls = std::make_unique<TlsSession>(*identity, opened.fd, TlsSession::Role::Server);
    // Any leftover byte means the partner wrote before the handshake, which fails the check.
    const bool secured = opened.leftover.isEmpty() && tls->isValid() && tls->handshake(HandshakeTimeoutMs);
    const QByteArray fingerprint = secured ? tls->peerFingerprint() : QByteArray();
    if (!secured || !ProfileCertificate::sameFingerprint(fingerprint, opened.remoteFingerprint)) {
        qWarning("xmpp: the data connection to %s did not prove the certificate its answer announced; closed",
                 partnerLoginKey.constData());
        if (tls->isValid())
            tls->shutdown();
        // The session is released before its descriptor is closed.
        tls.reset();
        ::close(opened.fd);
        return nullptr;
    }
    reportEncrypted(sessionId, fingerprint);
    // The descriptor and the TLS session are handed to the new connection.
    return new TcpModuleConnection(opened.fd, std::move(tls), fingerprint, sessionId.toStdString(),
                                   opened.remoteVersion.toStdString(), QByteArray());
}

QString XmppTransport::ownFingerprint() const
{
    return identity ? QString::fromLatin1(identity->fingerprint()) : QString();
}

void XmppTransport::offer(const std::shared_ptr<Outgoing> &open)
{
    // Without bytestreams the offer goes straight to in-band, and the offer timeout still bounds
    // it.
    if (!account.bytestreams) {
        outgoing.insert(open->sid, open);
        QTimer::singleShot(OfferTimeoutMs, this, [this, open] { finishOutgoing(open, nullptr); });
        openInBand(open);
        return;
    }
    // Offers wait until discovery is done so that the proxy list is complete; discoveryStep sends
    // them on.
    if (discovering > 0) {
        waitingOffers << open;
        return;
    }
    const QString own = QString::fromUtf8(ownKey);
    // Computed with this side as initiator; onStreamOffer on the partner's side gives the same
    // value with the roles as received.
    open->dstAddr = socksAddress(open->sid, own, open->partner);
    outgoing.insert(open->sid, open);
    QList<QXmppByteStreamIq::StreamHost> hosts;
    if (socksServer) {
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            // Only IPv4 addresses that are not link-local are offered, each with the own SOCKS5
            // server's port. The server's proxies follow them in the list.
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLinkLocal())
                continue;
            QXmppByteStreamIq::StreamHost host;
            host.setJid(own);
            host.setHost(address.toString());
            host.setPort(socksServer->serverPort());
            hosts << host;
        }
    }
    hosts += proxies;
    QXmppByteStreamIq iq;
    iq.setType(QXmppIq::Set);
    iq.setTo(open->partner);
    iq.setSid(open->sid);
    iq.setMode(QXmppByteStreamIq::Tcp);
    iq.setStreamHosts(hosts);
    sendIq(iq, [this, open](const QDomElement &answer) { onOfferAnswer(open, answer); });
    // A timeout that fires after the stream was delivered finds the offer gone from outgoing, and
    // deliverOutgoing only closes its empty result.
    QTimer::singleShot(OfferTimeoutMs, this, [this, open] { finishOutgoing(open, nullptr); });
}

void XmppTransport::onOfferAnswer(const std::shared_ptr<Outgoing> &open, const QDomElement &answer)
{
    QXmppByteStreamIq result;
    result.parse(answer);
    // An answer from anyone but the partner ends the offer with no stream.
    if (result.from() != open->partner) {
        finishOutgoing(open, nullptr);
        return;
    }
    // No candidate worked for the partner: the data goes in-band.
    if (result.type() != QXmppIq::Result) {
        qInfo("xmpp: no bytestream candidate reached %s; the data goes in-band", qPrintable(open->partner));
        openInBand(open);
        return;
    }
    const QString used = result.streamHostUsed();
    // The partner reached this side's own server, so the socket that came in for dstAddr is taken.
    // If none came, finishOutgoing receives null.
    if (used == QString::fromUtf8(ownKey)) {
        finishOutgoing(open, open->direct.take(open->dstAddr));
        return;
    }
    for (const QXmppByteStreamIq::StreamHost &proxy : qAsConst(proxies)) {
        if (proxy.jid() != used)
            continue;
        // Through a proxy, this side connects to the proxy as well and then asks it to activate
        // the stream for the partner.
        auto *socket = new QXmppSocksClient(proxy.host(), proxy.port(), this);
        connect(socket, &QXmppSocksClient::ready, this, [this, open, socket, used] {
            QXmppByteStreamIq activate;
            activate.setType(QXmppIq::Set);
            activate.setTo(used);
            activate.setSid(open->sid);
            activate.setActivate(open->partner);
            sendIq(activate, [this, open, socket](const QDomElement &activated) {
                // Only a result from the proxy hands the socket over.
                finishOutgoing(open, activated.attribute(QStringLiteral("type")) == QLatin1String("result") ? socket : nullptr);
            });
        });
        // The proxy socket closing first ends the offer.
        connect(socket, &QTcpSocket::disconnected, this, [this, open] { finishOutgoing(open, nullptr); });
        socket->connectToHost(open->dstAddr, 0);
        return;
    }
    // A streamhost-used that names no known host ends the offer.
    finishOutgoing(open, nullptr);
}

void XmppTransport::finishOutgoing(const std::shared_ptr<Outgoing> &open, QTcpSocket *socket)
{
    int fd = -1;
    QByteArray leftover;
    if (socket) {
        // Signals are cut so that the socket's later close cannot call finishOutgoing again.
        disconnect(socket, nullptr, this, nullptr);
        if (!detach(socket, fd, leftover))
            fd = -1;
    }
    // The stream is through: the partner may now start its data connection.
    const QByteArray opening = WireFormat::frame(WireFormat::packFields({"open", open->sid.toUtf8()}));
    // The open frame is sent in the clear, before TLS, and a short send drops the stream. A
    // 32-digit sid frames to 4 + (4 + 4) + (4 + 32) = 48 bytes.
    if (fd >= 0
        && ::send(fd, opening.constData(), static_cast<size_t>(opening.size()), MSG_NOSIGNAL) != opening.size()) {
        ::close(fd);
        fd = -1;
    }
    deliverOutgoing(open, fd, leftover);
}

void XmppTransport::deliverOutgoing(const std::shared_ptr<Outgoing> &open, int fd, const QByteArray &leftover)
{
    // Only the first outcome counts. A later one, such as from the timeout, closes its descriptor
    // and returns.
    if (outgoing.value(open->sid) != open) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    outgoing.remove(open->sid);
    // Direct sockets that arrived but were not used are closed.
    for (QTcpSocket *unused : qAsConst(open->direct)) {
        unused->abort();
        unused->deleteLater();
    }
    // The fields are written under the opener's lock, so all of them are in place when it sees
    // done.
    std::lock_guard<std::mutex> guard(open->opened->lock);
    if (open->opened->abandoned) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    open->opened->fd = fd;
    open->opened->leftover = leftover;
    open->opened->remoteVersion = open->remoteVersion;
    open->opened->remoteFingerprint = open->remoteFingerprint;
    open->opened->done = true;
    open->opened->ready.notify_all();
}

// Any condition other than not-acceptable is sent as item-not-found.
void XmppTransport::refuse(const QDomElement &stanza, const QString &condition)
{
    QXmppIq error(QXmppIq::Error);
    error.setId(stanza.attribute(QStringLiteral("id")));
    error.setTo(stanza.attribute(QStringLiteral("from")));
    QXmppStanza::Error reason(QXmppStanza::Error::Cancel, condition == QLatin1String("not-acceptable")
                                                              ? QXmppStanza::Error::NotAcceptable
                                                              : QXmppStanza::Error::ItemNotFound);
    error.setError(reason);
    client->sendPacket(error);
}

void XmppTransport::onStreamOffer(const QDomElement &stanza)
{
    QXmppByteStreamIq iq;
    iq.parse(stanza);
    // Only the login that announced the stream may open it, and only while the offer is open.
    const std::shared_ptr<Incoming> open = incoming.value(iq.sid());
    // Refused unless the sender announced this sid, no candidate search is running for it, and
    // listen has run.
    if (!open || open->from != iq.from() || open->busy || !started) {
        refuse(stanza, QStringLiteral("not-acceptable"));
        return;
    }
    // The offer stays open for an in-band stream should no candidate work.
    open->busy = true;
    open->iqId = iq.id();
    // Here the partner is the initiator and this side the target, which matches the opener's
    // dstAddr.
    open->dstAddr = socksAddress(open->sid, open->from, QString::fromUtf8(ownKey));
    open->hosts = iq.streamHosts();
    tryCandidate(open, 0);
}

void XmppTransport::tryCandidate(const std::shared_ptr<Incoming> &open, int index)
{
    // All candidates failed. The error lets the opener fall back to in-band, and clearing busy
    // lets that in-band open be accepted.
    if (index >= open->hosts.size()) {
        open->busy = false;
        // refuse reads only the id and from attributes, so a bare iq element is enough.
        QDomDocument document;
        QDomElement stanza = document.createElement(QStringLiteral("iq"));
        stanza.setAttribute(QStringLiteral("id"), open->iqId);
        stanza.setAttribute(QStringLiteral("from"), open->from);
        refuse(stanza, QStringLiteral("item-not-found"));
        return;
    }
    const QXmppByteStreamIq::StreamHost host = open->hosts.at(index);
    auto *socket = new QXmppSocksClient(host.host(), host.port(), this);
    // The timer is a child of the socket and goes away with it.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    // A failure, close or timeout drops this candidate and tries the next. Disconnecting first
    // keeps a second signal from skipping a candidate.
    auto next = [this, open, index, socket, timer] {
        timer->stop();
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        socket->deleteLater();
        tryCandidate(open, index + 1);
    };
    connect(timer, &QTimer::timeout, this, next);
    connect(socket, &QTcpSocket::disconnected, this, next);
    connect(socket, &QAbstractSocket::errorOccurred, this, next);
    connect(socket, &QXmppSocksClient::ready, this, [this, open, socket, host, timer] {
        timer->stop();
        disconnect(socket, nullptr, this, nullptr);
        // The offer closes once a candidate works, so no in-band open can follow for it.
        if (incoming.value(open->sid) == open)
            incoming.remove(open->sid);
        QXmppByteStreamIq used;
        used.setType(QXmppIq::Result);
        used.setId(open->iqId);
        used.setTo(open->from);
        used.setStreamHostUsed(host.jid());
        client->sendPacket(used);
        // The streamhost-used answer goes first, because the opener must activate the stream and
        // send its open frame before anything arrives here.
        awaitOpening(open, socket);
    });
    timer->start(CandidateTimeoutMs);
    socket->connectToHost(open->dstAddr, 0);
}

void XmppTransport::awaitOpening(const std::shared_ptr<Incoming> &open, QTcpSocket *socket)
{
    // A proxy drops what this side writes before the opener has activated the stream: the
    // data connection starts only once the opener's first frame says the stream is through.
    auto *buffer = new QByteArray;
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    // The buffer is a heap object shared by the lambdas. giveUp deletes it, and so does the
    // success path after copying what followed the frame.
    auto giveUp = [socket, buffer, timer] {
        timer->stop();
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->abort();
        socket->deleteLater();
        delete buffer;
    };
    connect(timer, &QTimer::timeout, this, giveUp);
    connect(socket, &QTcpSocket::disconnected, this, giveUp);
    connect(socket, &QTcpSocket::readyRead, this, [this, open, socket, buffer, timer, giveUp] {
        buffer->append(socket->readAll());
        QByteArray payload;
        // Frames longer than 256 bytes end the wait.
        const int taken = WireFormat::takeFrame(*buffer, 256, payload);
        if (taken == 0)
            return;
        QList<QByteArray> fields;
        // The first frame must be exactly the two fields open and this sid.
        if (taken < 0 || !WireFormat::unpackFields(payload, fields) || fields != QList<QByteArray>{"open", open->sid.toUtf8()}) {
            giveUp();
            return;
        }
        timer->stop();
        disconnect(socket, nullptr, this, nullptr);
        const QByteArray rest = *buffer;
        delete buffer;
        int fd = -1;
        QByteArray leftover;
        // A failed dup drops the stream.
        if (!detach(socket, fd, leftover))
            return;
        // The opener waits for this side's TLS handshake: anything else first is not ours.
        if (!rest.isEmpty() || !leftover.isEmpty()) {
            ::close(fd);
            return;
        }
        secureIncoming(open, fd);
    });
    timer->start(OfferTimeoutMs);
    // Bytes that arrived before these connections were made raise no new readyRead, so one is
    // queued.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
}

InBandStream *XmppTransport::makeInBand(const QString &sid, const QString &peer, int &partnerEnd)
{
    int pair[2];
    // pair[0] stays with the InBandStream; pair[1] goes back for the data connection.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0)
        return nullptr;
    partnerEnd = pair[1];
    auto *stream = new InBandStream(
        sid, peer, pair[0],
        [this](const QXmppIq &iq, std::function<void(const QDomElement &)> answer) { sendIq(iq, std::move(answer)); },
        [this](const QString &id, const QString &to, bool ok) { answerIq(id, to, ok); }, this);
    inband.insert(sid, stream);
    // Checking the value keeps a newer stream with the same sid in the map.
    connect(stream, &InBandStream::finished, this, [this](InBandStream *done) {
        if (inband.value(done->sid()) == done)
            inband.remove(done->sid());
        done->deleteLater();
    });
    return stream;
}

void XmppTransport::openInBand(const std::shared_ptr<Outgoing> &open)
{
    QXmppIbbOpenIq request;
    request.setType(QXmppIq::Set);
    request.setTo(open->partner);
    request.setSid(open->sid);
    // Announces the largest block that onData accepts.
    request.setBlockSize(InBandStream::BlockSize);
    sendIq(request, [this, open](const QDomElement &answer) {
        if (answer.attribute(QStringLiteral("type")) != QLatin1String("result")
            || answer.attribute(QStringLiteral("from")) != open->partner || inband.contains(open->sid)) {
            // A failed answer, an answer from someone else, or a sid already in use releases the
            // opener with no stream.
            deliverOutgoing(open, -1, QByteArray());
            return;
        }
        int fd = -1;
        // If the socket pair cannot be made, fd stays -1 and the opener gets no stream.
        makeInBand(open->sid, open->partner, fd);
        deliverOutgoing(open, fd, QByteArray());
    });
}

void XmppTransport::answerIq(const QString &id, const QString &to, bool ok)
{
    QXmppIq answer(ok ? QXmppIq::Result : QXmppIq::Error);
    answer.setId(id);
    answer.setTo(to);
    if (!ok)
        answer.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound));
    client->sendPacket(answer);
}

void XmppTransport::onInBandIq(const QDomElement &stanza)
{
    const QString from = stanza.attribute(QStringLiteral("from"));
    const QString id = stanza.attribute(QStringLiteral("id"));
    if (QXmppIbbOpenIq::isIbbOpenIq(stanza)) {
        QXmppIbbOpenIq request;
        request.parse(stanza);
        // The open is accepted only from the announcer of an open offer with no candidate search
        // running, and only with a block size from 1 to BlockSize.
        const std::shared_ptr<Incoming> open = incoming.value(request.sid());
        if (!open || open->from != from || open->busy || inband.contains(request.sid()) || !started
            || request.blockSize() <= 0 || request.blockSize() > InBandStream::BlockSize) {
            refuse(stanza, QStringLiteral("not-acceptable"));
            return;
        }
        // The offer is used up before the stream is made, so a repeated open is refused.
        incoming.remove(request.sid());
        int fd = -1;
        if (!makeInBand(open->sid, from, fd)) {
            refuse(stanza, QStringLiteral("not-acceptable"));
            return;
        }
        // The open is answered first; the TLS handshake then runs through the new stream, with
        // this side as client.
        answerIq(id, from, true);
        secureIncoming(open, fd);
        return;
    }
    const QDomElement child = stanza.firstChildElement();
    InBandStream *stream = inband.value(child.attribute(QStringLiteral("sid")));
    // Data and close IQs must name a live stream and come from that stream's peer.
    if (!stream || stream->peer() != from) {
        answerIq(id, from, false);
        return;
    }
    if (child.tagName() == QLatin1String("data"))
        stream->onData(stanza);
    else if (child.tagName() == QLatin1String("close"))
        stream->onClose(stanza);
    else
        answerIq(id, from, false);
}

void XmppTransport::secureIncoming(const std::shared_ptr<Incoming> &open, int fd)
{
    if (!identity) {
        ::close(fd);
        return;
    }
    // The handshake checks the peer against the certificate that the offer announced.
    auto *handshake = new StreamHandshake(fd, *identity, open->fingerprint, this);
    connect(handshake, &StreamHandshake::failed, this, [open](StreamHandshake *done, bool refused) {
        qWarning("xmpp: a data connection from %s %s; refused", qPrintable(open->from),
                 refused ? "proved another certificate than its offer announced" : "did not complete TLS");
        done->deleteLater();
    });
    connect(handshake, &StreamHandshake::succeeded, this, [this, open](StreamHandshake *done) {
        // deleteLater leaves done valid for the rest of this lambda.
        done->deleteLater();
        const QByteArray fingerprint = done->peerFingerprint();
        // The session and descriptor are taken out of the handshake for the new connection.
        std::unique_ptr<TlsSession> tls = done->takeSession();
        const int socket = done->takeDescriptor();
        reportEncrypted(open->session, fingerprint);
        // The connection is reported under the user id derived from the opener's bare JID.
        emit dataConnectionArrived(userIdFor(QXmppUtils::jidToBareJid(open->from)),
                                   new TcpModuleConnection(socket, std::move(tls), fingerprint, open->session.toStdString(),
                                                           open->version.toStdString(), QByteArray()));
    });
}
