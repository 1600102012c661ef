// SPDX-License-Identifier: MIT
#include "ui/filelocator.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

// One name serves as both the bus service and the interface name in the method call built below.
const char fileManagerService[] = "org.freedesktop.FileManager1";
const char fileManagerPath[] = "/org/freedesktop/FileManager1";

// True when a file manager on the session bus took the request.
bool askFileManager(const QString &method, const QString &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString service = QLatin1String(fileManagerService);
    // The request goes out only when a file manager is running or can be activated on demand.
    // Otherwise the caller falls back at once.
    if (!bus.interface()->isServiceRegistered(service).value()
        && !bus.interface()->activatableServiceNames().value().contains(service))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service, QLatin1String(fileManagerPath), service, method);
    // Both methods take a list of file URIs and a startup-id string, which is sent here empty.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // send does not wait for a reply, so true only means the message was queued.
    return bus.send(call);
}

} // namespace

void FileLocator::showItem(const QString &path)
{
    // Without a file manager on the bus, the containing folder opens instead, and the item itself
    // is not selected.
    if (!askFileManager(QStringLiteral("ShowItems"), path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void FileLocator::showFolder(const QString &folder)
{
    if (!askFileManager(QStringLiteral("ShowFolders"), folder))
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
