// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

class QHostAddress;
class Roster;

// Where the logins of the roster listen: at the roster's address and port, or, for a login
// whose roster port is 0, at the port it published as "<login key>.port" in the run folder.
// locate is callable from any thread.
class PortDirectory final
{
public:
    PortDirectory(const Roster &roster, QString runFolder);

    // Writes this login's port file; false with a reason.
    bool publish(const QByteArray &loginKey, quint16 port, QString &error);
    // Removes the file publish wrote, if any.
    void withdraw();
    // False when the login is not in the roster or has published no usable port.
    bool locate(const QByteArray &loginKey, QHostAddress &address, quint16 &port) const;

private:
    QString fileOf(const QByteArray &loginKey) const;

    const Roster &roster;
    QString runFolder;
    QString published;
};
