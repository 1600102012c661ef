// SPDX-License-Identifier: MIT
#pragma once

#include "hosttransport.h"
#include "xmppaccount.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimer>

#include <QXmppByteStreamIq.h>

#include <functional>
#include <memory>
#include <mutex>

class QDomElement;
class QTcpSocket;
class QXmppClient;
class QXmppConfiguration;
class QXmppElement;
class QXmppMessage;
class QXmppPresence;
class QXmppSocksServer;
class HostFrame;
class InBandStream;
class ProfileCertificate;
class StreamHandshake;
class XmppStanzaHook;

// The host as a client of a messaging account. Users are bare addresses, a login is one
// resource ("user@domain/resource" is its key); presence per resource says which logins are
// reachable. Documents and conversation events travel in messages, inside an element of the
// host's own namespace; data connections are SOCKS5 bytestreams, offered by the opener with its
// own addresses and the server's proxy. Lives on the user-interface thread, except isLinked,
// isUserLinked and openDataConnection.
class XmppTransport final : public HostTransport
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XmppTransport)

public:
    explicit XmppTransport(XmppAccount account, QObject *parent = nullptr);
    ~XmppTransport() override;

    // Logs in and waits for the account's roster; adds the account's user and every contact to
    // contacts, and keeps contacts in step with the account's roster afterwards (contacts must
    // outlive the transport). False with a reason (never the password).
    bool logIn(Roster &contacts, int boundMs, QString &error);
    const QByteArray &ownUserId() const { return ownId; }
    // The own full address: this login's key.
    const QByteArray &ownLoginKey() const { return ownKey; }
    // The stable decimal id the plugin knows a bare address by.
    static QByteArray userIdFor(const QString &bareJid);

    // Every data connection runs TLS with this certificate inside its bytestream; without one
    // no data connection is made.
    void setIdentity(const ProfileCertificate *certificate) override { identity = certificate; }
    bool listen(QString &error) override;
    void setPluginVersion(const QByteArray &version) override { pluginVersion = version; }
    quint16 port() const override { return 0; }
    bool isLinked(const QByteArray &loginKey) const override;
    bool isUserLinked(const Roster::User &user) const override;
    // A plain chat message, as any other client of the network shows it.
    void sendChat(const Roster::User &user, const QString &text) override;
    // The contact's vCard photo; callable from any thread.
    QImage userPicture(const Roster::User &user) const override;
    void closeAll() override;
    qelvan::IModuleConnection *openDataConnection(const QByteArray &partnerLoginKey, const QByteArray &sessionId,
                                                  const QByteArray &version) override;

    static constexpr int MaxDocumentBytes = 64 * 1024;
    static constexpr int MaxChatCharacters = 16 * 1024;
    static constexpr int MaxPhotoBytes = 512 * 1024;
    static constexpr int PictureSize = 96;
    static constexpr int OfferTimeoutMs = 20000;
    static constexpr int CandidateTimeoutMs = 5000;
    static constexpr int MaxReconnectDelayMs = 30000;
    static constexpr int HandshakeTimeoutMs = 10000;

    // The hook's way in: true when the stanza was this transport's to handle.
    bool handleStanza(const QDomElement &stanza);

private:
    struct Opened;
    struct Outgoing;
    struct Incoming;

    // The account's server, TLS required and checked against its authorities; false without
    // a certificate in the named authority file.
    bool configure(QXmppConfiguration &configuration, QString &error) const;
    // Connects and waits at most boundMs for the roster; the reason it did not come, else empty.
    QString awaitRoster(const QXmppConfiguration &configuration, int boundMs);
    void onConnected();
    void onDisconnected();
    void onMessage(const QXmppMessage &message);
    // The plugin's own elements in a message from a subscribed contact's client.
    void receiveFrame(const QXmppElement &element, const QString &from);
    void receiveOffer(const QXmppElement &element, const QString &from);
    void acceptOffer(const QString &sid, const QString &to);
    void receiveAccept(const QXmppElement &element, const QString &from);
    void onPresence(const QXmppPresence &presence);
    // A login counts as linked while it is available and its user may send to this one.
    void refreshLinks();
    // Brings the contacts in line with the account's roster: users come, change and go.
    void syncContacts();
    // Asks for the vCards of every contact; their photos become the contacts' pictures.
    void requestPictures();
    bool mayDeliver(const QString &bareJid) const;
    void dropOnce(const QString &bareJid, const QString &why);
    void setLinked(const QByteArray &key, bool up);
    void sendFrame(const QString &to, const QList<QByteArray> &fields);
    void sendToUser(const Roster::User &user, const HostFrame &frame) override;
    QString sendIq(const QXmppIq &iq, std::function<void(const QDomElement &)> answer);
    void discoverProxy();
    // Counts the discovery questions still open; offers wait until none is.
    void discoveryStep(int change);
    QString sendDiscoveryIq(const QXmppIq &iq, std::function<void(const QDomElement &)> answer);
    // Announces the data connection to the partner's login, then starts opening its stream.
    void sendOffer(const std::shared_ptr<Outgoing> &outgoing, const QByteArray &sessionId, const QByteArray &version);
    // TLS over the stream the partner opened; the connection only when the partner proves the
    // certificate its answer announced, else the stream is closed.
    qelvan::IModuleConnection *secureOutgoing(const Opened &opened, const QByteArray &partnerLoginKey,
                                              const QByteArray &sessionId);
    void offer(const std::shared_ptr<Outgoing> &outgoing);
    void onOfferAnswer(const std::shared_ptr<Outgoing> &outgoing, const QDomElement &answer);
    void finishOutgoing(const std::shared_ptr<Outgoing> &outgoing, QTcpSocket *socket);
    // Hands the stream (fd < 0: none) to the waiting opener.
    void deliverOutgoing(const std::shared_ptr<Outgoing> &outgoing, int fd, const QByteArray &leftover);
    void openInBand(const std::shared_ptr<Outgoing> &outgoing);
    // A socket pair whose one end the new stream bridges; partnerEnd is the data connection's.
    InBandStream *makeInBand(const QString &sid, const QString &peer, int &partnerEnd);
    void onInBandIq(const QDomElement &stanza);
    void answerIq(const QString &id, const QString &to, bool ok);
    void onStreamOffer(const QDomElement &stanza);
    void tryCandidate(const std::shared_ptr<Incoming> &incoming, int index);
    // Hands the stream to the plugin once the opener's first frame has come through it.
    void awaitOpening(const std::shared_ptr<Incoming> &incoming, QTcpSocket *socket);
    void refuse(const QDomElement &stanza, const QString &condition);
    // The partner's stream reached this side (fd): TLS first, then the plugin gets it.
    void secureIncoming(const std::shared_ptr<Incoming> &incoming, int fd);
    // The own certificate's fingerprint for offers and answers; empty without one.
    QString ownFingerprint() const;

    XmppAccount account;
    const ProfileCertificate *identity = nullptr;
    Roster *contacts = nullptr;
    QXmppClient *client = nullptr;
    XmppStanzaHook *hook = nullptr;
    QXmppSocksServer *socksServer = nullptr;
    QByteArray ownId;
    QByteArray ownKey;
    QByteArray pluginVersion;
    QTimer reconnectTimer;
    int reconnectAttempts = 0;
    bool closing = false;
    bool started = false;
    mutable std::mutex pictureLock;
    QHash<QString, QImage> pictures; // bare address -> photo
    mutable std::mutex linkedLock;
    QSet<QByteArray> linked;
    QSet<QString> available; // full addresses that announced themselves
    QSet<QString> dropped; // bare addresses already logged once
    QHash<QString, std::function<void(const QDomElement &)>> answers; // IQ id -> handler
    QList<QXmppByteStreamIq::StreamHost> proxies;
    int discovering = 0;
    QList<std::shared_ptr<Outgoing>> waitingOffers;
    QHash<QString, std::shared_ptr<Outgoing>> outgoing; // stream id -> own offer
    QHash<QString, std::shared_ptr<Incoming>> incoming; // stream id -> a partner's open offer
    QHash<QString, InBandStream *> inband;              // stream id -> in-band stream
};
