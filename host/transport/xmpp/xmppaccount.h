// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// How this login reaches its messaging account. A JSON file in the profile:
//   {"jid": "alice@example.org/desk", "passwordFile": "password.txt", "host": "", "port": 5222,
//    "caFile": "", "directCandidates": true, "bytestreams": true}
// The password comes from passwordFile (relative to the account file) or from "password";
// never from the command line. host and port default to the JID's domain and 5222; caFile,
// when set, is the only authority the server's certificate may chain to, else the system's.
struct XmppAccount {
    QString jid;
    QString password;
    QString host;
    quint16 port = 5222;
    QString caFile;
    // Offer this machine's own addresses for data connections, not only the server's proxy.
    bool directCandidates = true;
    // Use bytestreams at all; without them data goes in-band.
    bool bytestreams = true;

    // False with a reason when the file cannot be read or lacks a JID or a password.
    bool load(const QString &path, QString &error);
};
