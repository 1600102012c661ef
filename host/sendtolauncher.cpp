// SPDX-License-Identifier: MIT
#include "sendtolauncher.h"

#include "sendtolistener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QVariantMap>

#include <cstdio>

namespace {

// Each wait below (connect, write, every read wait and the desktop notification call) gets this
// bound on its own, so one hand-over can take several times this long in total.
constexpr int AnswerBoundMs = 5000;

} // namespace

// Counts as taken only when the listener's first answer byte is "1". A failed connect, a write or
// read that times out, or any other byte returns false, so the caller can try the next socket.
bool SendToLauncher::handOverTo(const QString &socketPath, const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(AnswerBoundMs))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(AnswerBoundMs))
        return false;
    // Only one answer byte matters, so this waits just until at least one byte is there.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(AnswerBoundMs))
            return false;
    }
    return socket.read(1) == "1";
}

bool SendToLauncher::handOver(const QStringList &paths, const QString &profileFolder)
{
    const QByteArray message = SendToListener::encode(paths);
    if (!profileFolder.isEmpty())
        return handOverTo(SendToListener::socketPath(profileFolder), message);
    // QDir::System lists the socket files and QDir::Time sorts them newest first, so the most
    // recently made socket is tried first. The loop stops at the first host that answers "1".
    const QFileInfoList sockets = QDir(SendToListener::socketFolder()).entryInfoList(QDir::System, QDir::Time);
    for (const QFileInfo &socket : sockets) {
        if (handOverTo(socket.absoluteFilePath(), message))
            return true;
    }
    return false;
}

QString SendToLauncher::noHostMessage()
{
    return tr("No ft-host is running. Start it, then send the files again.");
}

void SendToLauncher::tellNoHost()
{
    std::fprintf(stderr, "ft-host: %s\n", qPrintable(noHostMessage()));
    // Without a session bus, the standard error line is all the user gets.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("/org/freedesktop/Notifications"),
                                                         QStringLiteral("org.freedesktop.Notifications"),
                                                         QStringLiteral("Notify"));
    // These are the Notify arguments in freedesktop order: app name, replace id 0 for a new
    // notification, icon, summary, body, no actions, no hints and expiry -1 for the server's
    // default.
    notify << QStringLiteral("ft-host") << 0u << QStringLiteral("document-send") << tr("Send to contact")
           << noHostMessage() << QStringList() << QVariantMap() << -1;
    // Blocks for at most AnswerBoundMs; the reply is not looked at.
    bus.call(notify, QDBus::Block, AnswerBoundMs);
}
