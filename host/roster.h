// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QVector>

// The users this host knows and where each of their logins listens. A JSON file:
//   {"secret": "...", "users": [{"id": "1001", "login": "alice", "displayName": "Alice",
//     "firstName": "", "lastName": "", "status": 1, "kind": 0,
//     "logins": [{"key": "alice-1", "address": "127.0.0.1:0", "fingerprint": "AB:01:..."}]}]}
// Port 0 means the login picks a free port and publishes it in the run folder.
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
        bool fromAccount = false; // named by a messaging account, see addAccountUser
    };

    // False with a reason when the file cannot be read or is not a valid roster.
    bool load(const QString &path, QString &error);
    bool parse(const QByteArray &json, QString &error);

    // Adds a contact that a messaging account's own roster names; its logins come and go with
    // the network, so it lists none and its login keys are "<login>/<resource>".
    void addAccountUser(User user)
    {
        user.fromAccount = true;
        user.logins.clear();
        userList.push_back(std::move(user));
    }

    const QVector<User> &users() const { return userList; }
    const User *findUser(const QByteArray &id) const;
    // The user that owns the login key, or null.
    const User *ownerOfLogin(const QByteArray &key) const;
    const Login *findLogin(const QByteArray &key) const;
    // Hosts must prove the secret to each other: some login listens beyond loopback.
    bool needsAuthentication() const;
    const QByteArray &secret() const { return sharedSecret; }

private:
    QVector<User> userList;
    QByteArray sharedSecret;
};
