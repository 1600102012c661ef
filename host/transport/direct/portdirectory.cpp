// SPDX-License-Identifier: MIT
#include "portdirectory.h"

#include "roster.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSaveFile>

// Nothing is done here beyond storing the roster reference and the run folder; the port file is
// written only by publish.
PortDirectory::PortDirectory(const Roster &rosterData, QString folder) : roster(rosterData), runFolder(std::move(folder))
{
}

QString PortDirectory::fileOf(const QByteArray &loginKey) const
{
    // For folder "/run/x" and key "ab" this gives "/run/x/ab.port"; the key's bytes are read as
    // UTF-8.
    return runFolder + QLatin1Char('/') + QString::fromUtf8(loginKey) + QStringLiteral(".port");
}

bool PortDirectory::publish(const QByteArray &loginKey, quint16 port, QString &error)
{
    QDir().mkpath(runFolder);
    // Remembered before writing, so withdraw later removes this path; a second publish replaces
    // the path withdraw will remove.
    published = fileOf(loginKey);
    // QSaveFile writes a temporary file and renames it on commit, so locate never reads a
    // half-written number.
    QSaveFile file(published);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(port)) < 0 || !file.commit()) {
        error = QStringLiteral("cannot write %1").arg(published);
        return false;
    }
    return true;
}

void PortDirectory::withdraw()
{
    if (!published.isEmpty())
        QFile::remove(published);
}

bool PortDirectory::locate(const QByteArray &loginKey, QHostAddress &address, quint16 &port) const
{
    const Roster::Login *login = roster.findLogin(loginKey);
    if (!login)
        return false;
    address = login->address;
    port = login->port;
    // A roster port other than 0 is used as it stands; the port file is consulted only for port 0.
    if (port != 0)
        return true;
    QFile file(fileOf(loginKey));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool ok = false;
    // At most 16 bytes, with whitespace trimmed: "8080\n" gives 8080, while "0", "70000" or text
    // give false.
    const uint number = file.read(16).trimmed().toUInt(&ok);
    if (!ok || number == 0 || number > 65535)
        return false;
    port = static_cast<quint16>(number);
    return true;
}
