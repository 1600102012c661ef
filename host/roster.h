// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSet>
#include <QString>
#include <QVector>

#include <deque>
#include <mutex>

class QJsonObject;

// The users this host knows and where each of their logins listens. A JSON file:
//   {"secret": "...", "users": [{"id": "1001", "login": "alice", "displayName": "Alice",
//     "firstName": "", "lastName": "", "status": 1, "kind": 0,
//     "logins": [{"key": "alice-1", "address": "127.0.0.1:0", "fingerprint": "AB:01:..."}]}]}
// Port 0 means the login picks a free port and publishes it in the run folder.
// Safe to use from any thread: a user handed out stays valid and unchanged while the network
// adds, replaces or removes users.
class Roster final
{
public:
    struct Login {
        QByteArray key;
        QHostAddress address;
        quint16 port = 0;
        // The SHA-256 fingerprint of the login's certificate ("AB:01:..."); may be empty only
        // when every login listens on loopback.
        QByteArray fingerprint;
    };
    struct User {
        QByteArray id;
        QByteArray login;
        QString displayName;
        QString firstName;
        QString lastName;
        unsigned status = 1;
        unsigned kind = 0;
        QVector<Login> logins;
        bool fromAccount = false; // named by a messaging account, see putAccountUser
    };

    // False with a reason when the file cannot be read or is not a valid roster.
    bool load(const QString &path, QString &error);
    bool parse(const QByteArray &json, QString &error);

    Roster() = default;
    Q_DISABLE_COPY_MOVE(Roster)

    // Adds a contact that a messaging account's own roster names, or replaces the one with its
    // id; its logins come and go with the network, so it lists none and its login keys are
    // "<login>/<resource>". True when something changed.
    bool putAccountUser(User user);
    // True when the user was there.
    bool removeUser(const QByteArray &id);

    // A copy of the users as they are now.
    QVector<User> users() const;
    const User *findUser(const QByteArray &id) const;
    // The user that owns the login key, or null.
    const User *ownerOfLogin(const QByteArray &key) const;
    const Login *findLogin(const QByteArray &key) const;
    // Hosts must prove the secret to each other: some login listens beyond loopback.
    bool needsAuthentication() const;
    const QByteArray &secret() const { return sharedSecret; }

private:
    const User *findUserLocked(const QByteArray &id) const;
    // Each false with the reason in error; ids and keys collect those taken so far.
    static bool readUser(const QJsonObject &object, QSet<QByteArray> &ids, QSet<QByteArray> &keys, User &user,
                         QString &error);
    static bool readLogin(const QJsonObject &object, QSet<QByteArray> &keys, Login &login, QString &error);
    // Beyond loopback a roster needs a secret and every login's fingerprint.
    bool checkAuthentication(QString &error) const;

    mutable std::mutex lock;
    // Every entry ever made stays where it is, so that no reader's pointer is left dangling.
    std::deque<User> entries;
    QVector<const User *> current;
    QByteArray sharedSecret;
};
