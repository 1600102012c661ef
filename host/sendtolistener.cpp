// SPDX-License-Identifier: MIT
#include "sendtolistener.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

SendToListener::SendToListener(QObject *parent) : QObject(parent) {}

SendToListener::~SendToListener()
{
    if (server)
        server->close();
}

QString SendToListener::socketFolder()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An unset or relative XDG_RUNTIME_DIR is ignored in favour of Qt's runtime location.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return base + QStringLiteral("/ft-host");
}

QString SendToListener::socketPath(const QString &profileFolder)
{
    // The name is the first 32 hex digits of the SHA-256 of the absolute profile path. Each folder
    // therefore maps to one short fixed name however long its path, and a relative and an absolute
    // spelling of the same folder meet at one socket.
    const QByteArray key = QDir(profileFolder).absolutePath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    return socketFolder() + QLatin1Char('/') + QString::fromLatin1(digest);
}

QByteArray SendToListener::encode(const QStringList &paths)
{
    QByteArray message;
    for (const QString &path : paths)
        message += QUrl::fromLocalFile(path).toEncoded() + '\n';
    return message + '\n';
}

bool SendToListener::decode(const QByteArray &message, QStringList &paths)
{
    paths.clear();
    // Until the closing empty line arrives the message is partial and false is returned, so the
    // caller keeps collecting bytes. A lone "\n" is a complete empty list.
    if (message != "\n" && !message.endsWith("\n\n"))
        return false;
    const QList<QByteArray> lines = message.split('\n');
    for (const QByteArray &line : lines) {
        // Lines that are not strict local file URLs are dropped one by one rather than failing the
        // whole message.
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (!line.isEmpty() && url.isLocalFile())
            paths << url.toLocalFile();
    }
    return true;
}

SendToListener::Outcome SendToListener::listen(const QString &profileFolder)
{
    const QString folder = socketFolder();
    if (!QDir().mkpath(folder))
        return Outcome::Unavailable;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString path = socketPath(profileFolder);
    {
        // A server that answers here means another host of this profile is running. The path is
        // reclaimed only when nothing answers within a second.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(1000))
            return Outcome::ProfileTaken;
    }
    // What is left at the path belongs to a host that has ended.
    QLocalServer::removeServer(path);
    server = new QLocalServer(this);
    // UserAccessOption restricts connections to the same user.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &SendToListener::onConnection);
    return server->listen(path) ? Outcome::Listening : Outcome::Unavailable;
}

void SendToListener::onConnection()
{
    // Drains every pending connection; each socket deletes itself once it disconnects.
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadable(socket); });
    }
}

void SendToListener::onReadable(QLocalSocket *socket)
{
    // Data that arrives in pieces piles up in the socket's own "message" property, so each
    // connection keeps its partial message without any table in the listener.
    QByteArray message = socket->property("message").toByteArray() + socket->readAll();
    // Past MaxMessageBytes the connection is dropped without an answer, so the launcher never sees
    // "1".
    if (message.size() > MaxMessageBytes) {
        socket->abort();
        return;
    }
    socket->setProperty("message", message);
    QStringList paths;
    if (!decode(message, paths))
        return;
    // "1" is written only after the whole message decodes. An empty list is acknowledged but emits
    // nothing.
    socket->write("1");
    socket->flush();
    socket->disconnectFromServer();
    if (!paths.isEmpty())
        emit pathsReceived(paths);
}
