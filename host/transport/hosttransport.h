// SPDX-License-Identifier: MIT
#pragma once

#include "roster.h"

#include "pluginapi/imoduleconnection.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class HostFrame;
class ProfileCertificate;

// What the host needs from a network: which logins of its contacts are reachable, delivering
// frames (plugin documents, conversation events, plain messages) to a login or a user, and
// opening and accepting data connections. Lives on the user-interface thread, except isLinked,
// isUserLinked and openDataConnection, which the plugin calls from its connection threads.
class HostTransport : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HostTransport)

public:
    using QObject::QObject;
    ~HostTransport() override = default;

    // The profile's key and certificate, which end-to-end encryption presents to partners; set
    // before listen, and outlives the transport.
    virtual void setIdentity(const ProfileCertificate *identity) { Q_UNUSED(identity) }
    // Starts reaching the other logins; false with a reason.
    virtual bool listen(QString &error) = 0;
    // The version this side's plugin answers to data connections.
    virtual void setPluginVersion(const QByteArray &version) = 0;
    // The local port others connect to, 0 when the backend has none.
    virtual quint16 port() const = 0;
    virtual bool isLinked(const QByteArray &loginKey) const = 0;
    // Whether some login of the user other than this one is reachable; callable from any thread.
    virtual bool isUserLinked(const Roster::User &user) const = 0;
    // The sends reach every reachable login of the user but this one.
    void sendDocument(const Roster::User &user, const QByteArray &document);
    // The partner's client keeps the conversation's events too.
    void sendEvent(const Roster::User &user, const QByteArray &text, const QByteArray &sessionId);
    // A plain conversation message from the person.
    virtual void sendChat(const Roster::User &user, const QString &text);
    // The picture the network holds for the user; null when it has none.
    virtual QImage userPicture(const Roster::User &) const { return QImage(); }
    virtual void closeAll() = 0;
    // Blocking. Null when the partner login cannot be reached.
    virtual qelvan::IModuleConnection *openDataConnection(const QByteArray &partnerLoginKey,
                                                          const QByteArray &sessionId,
                                                          const QByteArray &version) = 0;

signals:
    void linkUp(const QByteArray &loginKey);
    void linkDown(const QByteArray &loginKey);
    // The network added, changed or removed the contact in the roster the backend was given.
    void contactChanged(const QByteArray &userId);
    void documentArrived(const QByteArray &loginKey, const QByteArray &document);
    void chatArrived(const QByteArray &loginKey, const QString &text);
    void eventArrived(const QByteArray &loginKey, const QByteArray &text, const QByteArray &sessionId);
    // A partner opened a data connection; the receiver takes it.
    void dataConnectionArrived(const QByteArray &fromUserId, qelvan::IModuleConnection *connection);
    // A data connection of the session is end-to-end encrypted to the partner certificate with
    // this fingerprint; may come from any thread.
    void dataConnectionEncrypted(const QByteArray &sessionId, const QByteArray &fingerprint);

protected:
    // Carries the frame to every reachable login of the user but this one.
    virtual void sendToUser(const Roster::User &user, const HostFrame &frame) = 0;
    // Reports what a login sent as the signal of its kind.
    void deliver(const QByteArray &loginKey, const HostFrame &frame);
};
